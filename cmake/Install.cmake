# Installs the game as a desktop program: the program, the files it reads while it runs, its menu
# entry, its icon in every size menus and docks ask for, and the metadata software centres show.

# The desktop id names the menu entry, the icon and the metadata alike, so that desktops and
# software centres can tie them together.
set(KUTYAPIK_APP_ID io.github.kutyapik.Kutyapik)
# The menu entry starts the program by this name, found on the PATH wherever it is installed.
set(KUTYAPIK_PROGRAM kutyapik)
set(KUTYAPIK_ICON_SIZES 16 32 48 64 128 256)

# Debian's policy, like the FHS, puts the programs of games in /usr/games (and /usr/local/games),
# which Debian puts on every user's PATH (/etc/profile, /etc/login.defs), so that the menu entry
# still starts the program by its name; lintian holds a package filed as a game that has none
# there for a fault; the game looks for its data and its report module in folders named on the
# prefix, never beside itself alone, so nothing else moves with it. Any other prefix, a user's
# ~/.local for instance, has no games folder on the PATH: there the program goes to bin. As
# GNUInstallDirs does for the libraries' folder, a folder that was only the default follows a new
# prefix, while one set by hand stays.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR CMAKE_INSTALL_PREFIX STREQUAL "/usr/local")
    set(program_dir_default games)
else()
    set(program_dir_default ${CMAKE_INSTALL_BINDIR})
endif()
if(DEFINED KUTYAPIK_INSTALL_PROGRAMDIR AND
   KUTYAPIK_INSTALL_PROGRAMDIR STREQUAL "${KUTYAPIK_PROGRAMDIR_DEFAULT}")
    set_property(CACHE KUTYAPIK_INSTALL_PROGRAMDIR PROPERTY VALUE ${program_dir_default})
endif()
set(KUTYAPIK_INSTALL_PROGRAMDIR ${program_dir_default} CACHE STRING
    "The folder under the prefix that the program is installed to")
set(KUTYAPIK_PROGRAMDIR_DEFAULT ${program_dir_default} CACHE INTERNAL
    "The default KUTYAPIK_INSTALL_PROGRAMDIR was last given")

install(TARGETS kutyapik RUNTIME DESTINATION ${KUTYAPIK_INSTALL_PROGRAMDIR})
# The progress report's window, which the program loads from there when the report is first asked
# for (KUTYAPIK_MODULE_DIR); like a library, readable but not executable.
install(TARGETS kutyapik_report_module LIBRARY DESTINATION ${KUTYAPIK_MODULE_DIR}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# The sounds and the plane picture go to the folder the program was built to look in when neither
# the current folder nor its own folder has them (KUTYAPIK_DATA_DIR in src/).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kutyapik)

# The icons are rendered from the drawings at build time; 16 pixels has a drawing of its own, as
# the large one's thin lines blur at that size.
add_executable(kutyapik_render_icon ${PROJECT_SOURCE_DIR}/packaging/render_icon.cpp)
target_link_libraries(kutyapik_render_icon PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(kutyapik_render_icon PROPERTIES
    OUTPUT_NAME render-icon RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)

set(icon_folder ${PROJECT_BINARY_DIR}/packaging/icons)
set(rendered_icons)
foreach(size IN LISTS KUTYAPIK_ICON_SIZES)
    if(size EQUAL 16)
        set(drawing ${PROJECT_SOURCE_DIR}/assets/pictures/lifebuoy-16.svg)
    else()
        set(drawing ${PROJECT_SOURCE_DIR}/assets/pictures/lifebuoy.svg)
    endif()
    set(icon ${icon_folder}/${size}x${size}/${KUTYAPIK_APP_ID}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_folder}/${size}x${size}
        COMMAND kutyapik_render_icon ${drawing} ${icon} ${size}
        DEPENDS kutyapik_render_icon ${drawing}
        COMMENT "Rendering the ${size} pixel icon"
        VERBATIM)
    list(APPEND rendered_icons ${icon})
    install(FILES ${icon}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(kutyapik_icons ALL DEPENDS ${rendered_icons})
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/lifebuoy.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${KUTYAPIK_APP_ID}.svg)

# The screenshot lies on the game's web page, whether or not its address ends in "/".
string(REGEX REPLACE "/+$" "" homepage_without_slash "${KUTYAPIK_HOMEPAGE}")
set(KUTYAPIK_SCREENSHOT_URL "${homepage_without_slash}/screenshot.png")

set(desktop_entry ${PROJECT_BINARY_DIR}/packaging/${KUTYAPIK_APP_ID}.desktop)
set(metainfo ${PROJECT_BINARY_DIR}/packaging/${KUTYAPIK_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/desktop-entry.in ${desktop_entry} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages, in English and in Russian, name the folders this build looks in; man reads
# them compressed, as Debian's policy asks, and -n leaves out the time, so that a build made again
# gives the same file.
find_program(KUTYAPIK_GZIP gzip REQUIRED)
set(KUTYAPIK_FULL_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/kutyapik)
set(KUTYAPIK_FULL_MODULE_DIR ${CMAKE_INSTALL_PREFIX}/${KUTYAPIK_MODULE_DIR})
set(manual_pages)
foreach(language IN ITEMS en ru)
    if(language STREQUAL en)
        set(page_source ${PROJECT_SOURCE_DIR}/packaging/kutyapik.6.in)
        set(page_folder man6)
    else()
        set(page_source ${PROJECT_SOURCE_DIR}/packaging/kutyapik.${language}.6.in)
        set(page_folder ${language}/man6)
    endif()
    set(page ${PROJECT_BINARY_DIR}/packaging/man/${page_folder}/kutyapik.6)
    configure_file(${page_source} ${page} @ONLY)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${KUTYAPIK_GZIP} -9nf --keep ${page}
        DEPENDS ${page}
        COMMENT "Compressing the manual page ${page_folder}/kutyapik.6"
        VERBATIM)
    list(APPEND manual_pages ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${page_folder})
endforeach()
add_custom_target(kutyapik_manual_pages ALL DEPENDS ${manual_pages})

# Who made what the install holds and under which licence, in the form Debian's tools read
# (copyright-format 1.0).
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in
    ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
