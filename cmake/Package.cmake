# A Debian package of the installed game: `cpack -G DEB` in a Release build configured with
# -DCMAKE_INSTALL_PREFIX=/usr (README.md, "Install").

set(CPACK_PACKAGE_NAME kutyapik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kutyapik maintainers")
set(CPACK_PACKAGE_CONTACT "Kutyapik maintainers <kutyapik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "counting game for young children: adding and subtracting to 20")
# Debian shows the description as it is written: lines short enough for a terminal.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A plane crosses the sky over the sea and drops a round character that\n"
    "carries a number. The child steers it with the arrow keys onto the ghost\n"
    "that carries the right answer: the character's number plus or minus the\n"
    "number in the side panel. The game's texts are in Russian.")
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

# Read by cpack before it packs: it refuses builds that would not work once installed.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake)
set(CPACK_KUTYAPIK_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_KUTYAPIK_TEST_BUILD "${KUTYAPIK_TEST_BUILD}")

include(CPack)
