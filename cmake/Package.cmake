# A Debian package of the installed game: `cpack -G DEB` in a Release build configured with
# -DCMAKE_INSTALL_PREFIX=/usr (README.md, "Install").

set(CPACK_PACKAGE_NAME kutyapik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package's own revision of the game's version (1.5-1): a package made again from the same
# game, with a fault of its own mended, takes the next. packaging/debian/changelog names it in
# its newest entry, which install.debian_package holds it to.
set(KUTYAPIK_DEBIAN_REVISION 1)
set(KUTYAPIK_DEBIAN_VERSION ${PROJECT_VERSION}-${KUTYAPIK_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KUTYAPIK_DEBIAN_REVISION})
set(CPACK_PACKAGE_VENDOR "Kutyapik maintainers")
set(CPACK_PACKAGE_CONTACT "Kutyapik maintainers <kutyapik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "counting game for young children: adding and subtracting to 20")
# Debian shows the description as it is written: lines short enough for a terminal, a paragraph
# apart from the next by an empty line.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Kutyapik is a small game in which young children practise adding and\n"
    "subtracting whole numbers up to 20. A plane crosses the sky over the sea\n"
    "and drops a round character that carries a number; the child steers it\n"
    "with the arrow keys onto the ghost that carries the right answer, the\n"
    "character's number plus or minus the number in the side panel.\n"
    "\n"
    "For a child who cannot read yet, the game says each sum aloud. It speaks\n"
    "Russian, the language it was made in, and English, as the desktop asks.\n"
    "\n"
    "Practice chooses the sums a child needs from that child's own record of\n"
    "play; each child of a family may keep a profile of their own; and a\n"
    "progress report shows parents how each child is doing, to be printed\n"
    "or saved as a table. Nothing leaves the computer.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KUTYAPIK_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program and its report module link come from dpkg-shlibdeps, which reads
# every program and library in the package (Qt SQL from the program, Qt Charts from the module).
# Debian's Qt GUI package already holds the X11 platform plugin and the GIF reader; the fonts the
# window draws its texts in, the SQLite driver plugin the record is kept with and SDL2_mixer, which
# the sound thread loads itself, are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, fonts-dejavu-core, libqt6sql6-sqlite, libsdl2-mixer-2.0-0 (>= 2.6)")
# Qt's Wayland platform plugin is a package of its own: without it Qt on a Wayland desktop (GNOME's
# and KDE's by default) falls back to XWayland, whose window the desktop scales up, blurred, at a
# scale above 1, and which a dock ties to the menu entry by its class, not by its desktop id. The
# game still plays under XWayland, so the plugin is recommended, which apt installs by default,
# rather than needed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# What only the Debian package holds beside the install: its changelog and what lintian is told
# to pass over. They are installed by the component "debian", which a plain `cmake --install`
# leaves out, and the package installs the default components and that one.
# Compressed as the manual pages are (Install.cmake), by its Debian name.
set(debian_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.Debian)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${debian_changelog} COPYONLY)
add_custom_command(OUTPUT ${debian_changelog}.gz
    COMMAND ${KUTYAPIK_GZIP} -9nf --keep ${debian_changelog}
    DEPENDS ${debian_changelog}
    COMMENT "Compressing the Debian changelog"
    VERBATIM)
add_custom_target(kutyapik_debian_changelog ALL DEPENDS ${debian_changelog}.gz)
install(FILES ${debian_changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
    COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kutyapik
    COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/" "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")

# Read by cpack before it packs: it refuses builds that would not work once installed.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake)
set(CPACK_KUTYAPIK_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_KUTYAPIK_TEST_BUILD "${KUTYAPIK_TEST_BUILD}")
set(CPACK_KUTYAPIK_DEBIAN_VERSION "${KUTYAPIK_DEBIAN_VERSION}")
set(CPACK_KUTYAPIK_CHANGELOG "${PROJECT_SOURCE_DIR}/packaging/debian/changelog")

include(CPack)
