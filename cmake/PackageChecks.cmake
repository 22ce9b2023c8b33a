# cpack reads this before it makes a package (CPACK_PROJECT_CONFIG_FILE in Package.cmake).

# The program was built to look for its sounds and plane picture under its install prefix; a
# package that puts them anywhere else gives a silent game without its plane picture.
if(NOT CPACK_KUTYAPIK_INSTALL_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
    message(FATAL_ERROR
        "This build looks for its data under ${CPACK_KUTYAPIK_INSTALL_PREFIX}, but the package "
        "installs to ${CPACK_PACKAGING_INSTALL_PREFIX}: configure it with "
        "-DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX}.")
endif()

# A sanitized program runs several times slower and ends at the first fault it finds: a program for
# the tests, not for players.
if(CPACK_KUTYAPIK_TEST_BUILD)
    message(FATAL_ERROR
        "This is a test build with sanitizers: package a build configured with "
        "-DCMAKE_BUILD_TYPE=Release and without KUTYAPIK_TEST_BUILD.")
endif()

# A package whose changelog does not begin with its version tells apt and its users nothing of what
# changed, and lintian's readers the wrong version: a new version or revision needs its entry.
file(STRINGS "${CPACK_KUTYAPIK_CHANGELOG}" newest_entry LIMIT_COUNT 1)
set(newest_version "none")
if(newest_entry MATCHES "^kutyapik \\(([^)]+)\\)")
    set(newest_version "${CMAKE_MATCH_1}")
endif()
if(NOT newest_version STREQUAL CPACK_KUTYAPIK_DEBIAN_VERSION)
    message(FATAL_ERROR
        "The package is version ${CPACK_KUTYAPIK_DEBIAN_VERSION}, but the newest entry of "
        "${CPACK_KUTYAPIK_CHANGELOG} is version ${newest_version}: add an entry for it first.")
endif()
