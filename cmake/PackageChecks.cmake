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
