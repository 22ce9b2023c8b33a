# Run by CTest as it reads the tests (TEST_INCLUDE_FILES, see kutyapik_add_tests): adds one test
# per suite of a test program, which runs that suite's cases in one process. The program is asked
# for its cases only when it is newer than the list made the last time.
#
# Set by the file that includes this one:
#   KUTYAPIK_TEST_PROGRAM      the test program
#   KUTYAPIK_TEST_LABEL        the label of its tests
#   KUTYAPIK_TEST_PROCESSORS   the CTest slots each of its tests takes
#   KUTYAPIK_TEST_ENVIRONMENT  the environment of its tests, a list of VAR=VALUE
#   KUTYAPIK_TEST_LIST         the file that keeps the tests made from its list of cases
# Leaves the names of the tests it added in <program name>_SUITES.

get_filename_component(program_name "${KUTYAPIK_TEST_PROGRAM}" NAME)
if(NOT EXISTS "${KUTYAPIK_TEST_PROGRAM}")
    # Fails, and says what is missing, like gtest_discover_tests.
    add_test("${program_name}_NOT_BUILT" "${program_name}_NOT_BUILT")
    set(${program_name}_SUITES "${program_name}_NOT_BUILT")
    return()
endif()

if(NOT EXISTS "${KUTYAPIK_TEST_LIST}" OR "${KUTYAPIK_TEST_PROGRAM}" IS_NEWER_THAN "${KUTYAPIK_TEST_LIST}")
    execute_process(COMMAND "${KUTYAPIK_TEST_PROGRAM}" --gtest_list_tests
        OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
    if(NOT status EQUAL 0)
        # A test that cannot run stands for its tests, so that the run counts it among its failures.
        message(WARNING "${program_name} --gtest_list_tests failed (${status}):\n${listing}${errors}")
        add_test("${program_name}_LIST_FAILED" "${program_name}_LIST_FAILED")
        set(${program_name}_SUITES "${program_name}_LIST_FAILED")
        return()
    endif()
    # A suite's line names it and ends with a dot ("Suite." or "Instance/Suite.", perhaps followed by
    # "  # TypeParam = ..."); its cases follow, indented.
    string(REPLACE ";" "," listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(suites)
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
            list(APPEND suites "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT suites)
        message(WARNING "${program_name} lists no tests:\n${listing}")
        add_test("${program_name}_LISTS_NO_TESTS" "${program_name}_LISTS_NO_TESTS")
        set(${program_name}_SUITES "${program_name}_LISTS_NO_TESTS")
        return()
    endif()
    set(script "set(${program_name}_SUITES [==[${suites}]==])\n")
    foreach(suite IN LISTS suites)
        string(APPEND script
            "add_test([==[${suite}]==] [==[${KUTYAPIK_TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
            "set_tests_properties([==[${suite}]==] PROPERTIES LABELS ${KUTYAPIK_TEST_LABEL}"
            " PROCESSORS ${KUTYAPIK_TEST_PROCESSORS}")
        if(KUTYAPIK_TEST_ENVIRONMENT)
            string(APPEND script " ENVIRONMENT [==[${KUTYAPIK_TEST_ENVIRONMENT}]==]")
        endif()
        string(APPEND script ")\n")
    endforeach()
    file(WRITE "${KUTYAPIK_TEST_LIST}" "${script}")
endif()
include("${KUTYAPIK_TEST_LIST}")
