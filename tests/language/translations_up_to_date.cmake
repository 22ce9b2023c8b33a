# Fails when a translation file misses a text that the sources mark for translation, or keeps one
# they no longer mark: lupdate refreshes a copy of each file the way the build's
# update_translations target refreshes the file itself, and the copy must come out unchanged.
#
# cmake -DLUPDATE=<lupdate> -DSOURCE_LIST=<file naming a source a line> "-DOPTIONS=<options>"
#       -DWORK=<scratch folder> -DFILES=<.ts;...> -P translations_up_to_date.cmake
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(stale)
foreach(file IN LISTS FILES)
    cmake_path(GET file FILENAME name)
    file(COPY_FILE ${file} ${WORK}/${name})
    execute_process(COMMAND ${LUPDATE} ${options} @${SOURCE_LIST} -ts ${WORK}/${name}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
    endif()
    file(SHA256 ${file} before)
    file(SHA256 ${WORK}/${name} after)
    if(NOT before STREQUAL after)
        list(APPEND stale ${name})
        message("${name}: ${output}")
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "Out of date with the texts the sources mark: ${stale}. Refresh with "
                        "`cmake --build <build> --target update_translations`, then translate "
                        "every entry still unfinished.")
endif()
