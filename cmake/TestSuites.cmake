# Run after a test program is built: lists its tests and registers one CTest test per test suite, which
# runs the suite's tests in one process. A process of a sanitized program over the shared libraries
# costs a large part of a second to start (and a window test a virtual X server), so one per suite
# rather than one per test keeps the run short while suites still run side by side.
#
# -D TEST_EXECUTABLE=<program> -D TEST_EMULATOR=<wrapper or empty> -D TEST_LABELS=<labels>
# -D TEST_ENVIRONMENT=<VAR=value;...> -D TEST_WORKING_DIR=<folder> -D CTEST_FILE=<file to write>
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${TEST_WORKING_DIR}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${listing}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # A suite's line starts in the first column ("Suite." or "Prefix/Suite/0.  # TypeParam = ...");
  # its tests' lines are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([==[${suite}]==] ${TEST_EMULATOR} [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]"
      " SKIP_RETURN_CODE 77")
    if(TEST_LABELS)
      string(APPEND script " LABELS [==[${TEST_LABELS}]==]")
    endif()
    if(TEST_ENVIRONMENT)
      string(APPEND script " ENVIRONMENT [==[${TEST_ENVIRONMENT}]==]")
    endif()
    string(APPEND script ")\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
