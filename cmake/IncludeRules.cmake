# The rules that keep each library to the layers below it (see src/CMakeLists.txt): an include
# names the header alone, a header name means one file, and the Qt-free layers link no Qt.

# Stops the configure step when two headers of the given targets share a name.
function(kutyapik_check_header_names)
    set(seen)
    foreach(target IN LISTS ARGN)
        get_target_property(sources ${target} SOURCES)
        get_target_property(folder ${target} SOURCE_DIR)
        foreach(source IN LISTS sources)
            if(NOT source MATCHES "\\.h$")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE header)
            cmake_path(GET header FILENAME name)
            if(name IN_LIST seen)
                message(FATAL_ERROR "More than one header is named ${name} (one is ${header}): "
                                    "an include names a header alone, so give it another name.")
            endif()
            list(APPEND seen ${name})
        endforeach()
    endforeach()
endfunction()

# Stops the configure step when `target` links Qt or a library that is not Qt-free itself.
function(kutyapik_check_qt_free target)
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
        if(link MATCHES "^Qt" OR (TARGET ${link} AND NOT link IN_LIST KUTYAPIK_QT_FREE_LIBRARIES))
            message(FATAL_ERROR "${target} is to build without Qt but links ${link}.")
        endif()
    endforeach()
    set(KUTYAPIK_QT_FREE_LIBRARIES ${KUTYAPIK_QT_FREE_LIBRARIES} ${target} PARENT_SCOPE)
endfunction()

# Fails the build of `target` when one of its files includes a header by a path
# (`#include "qt/sdl_sound.h"`, `#include "../game/game_window.h"`), which reaches past the include
# folders the target links.
function(kutyapik_check_includes target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    set(files)
    foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(h|cpp)$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE file)
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${file} generated)
        if(NOT generated)
            list(APPEND files ${file})
        endif()
    endforeach()
    set(check ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/include-rules/${target}.checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -P ${check} -- ${stamp} ${files}
        DEPENDS ${files} ${check}
        COMMENT "Checking the includes of ${target}"
        VERBATIM)
    add_custom_target(${target}_include_rules DEPENDS ${stamp})
    add_dependencies(${target} ${target}_include_rules)
endfunction()
