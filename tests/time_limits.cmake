# Every test has a time limit: a test that hangs or spins fails at its limit
# instead of holding the suite. A folder's tests that set no TIMEOUT of their
# own get QUIRNALDO_TEST_TIMEOUT seconds once the folder has been read;
# gtest_discover_tests passes its limit itself.
set(QUIRNALDO_TEST_TIMEOUT 120)
# The in-memory suite's cases take milliseconds, the slowest a few seconds;
# under the sanitizers the slowest took 37 s (a 10 MB field quoted).
if(QUIRNALDO_SANITIZE)
  set(QUIRNALDO_UNIT_TEST_TIMEOUT 180)
else()
  set(QUIRNALDO_UNIT_TEST_TIMEOUT 60)
endif()

function(quirnaldo_limit_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT limit)
    if(NOT limit)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${QUIRNALDO_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()

# Gives the tests of the folder being read their limits at its end.
macro(quirnaldo_limit_tests_of_this_folder)
  cmake_language(DEFER CALL quirnaldo_limit_tests)
endmacro()
