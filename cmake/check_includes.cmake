# Usage: cmake -P check_includes.cmake -- STAMP FILE...
# Fails when a FILE includes a header of the project by a path rather than by its name alone;
# otherwise touches STAMP.

set(arguments)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
    if(after_dashes)
        list(APPEND arguments "${CMAKE_ARGV${index}}")
    elseif(CMAKE_ARGV${index} STREQUAL "--")
        set(after_dashes TRUE)
    endif()
endforeach()
list(POP_FRONT arguments stamp)

set(failed FALSE)
foreach(file IN LISTS arguments)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/")
    foreach(include IN LISTS includes)
        message(SEND_ERROR "${file}: ${include}\n"
                           "Include the header by its name alone; the library must link the "
                           "library whose folder holds it.")
        set(failed TRUE)
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "Includes that name a folder reach past the layers a library links.")
endif()
file(WRITE ${stamp} "")
