# Test registration of the cross build. Every program start under the emulator
# costs far more than a native one, so each test program is one test that runs
# all of its cases in one process, or a few shards (QV_TEST_SHARDS), so that
# the longest program does not run alone at the end; the program prints every
# failing case.
include(${CMAKE_ROOT}/Modules/GoogleTest.cmake)

function(gtest_discover_tests target)
  add_test(NAME ${target} COMMAND ${target} --gtest_color=no)
endfunction()
