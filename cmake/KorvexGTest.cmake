# korvex_gtest(target [TEST_FILTER filter] [TEST_SUFFIX suffix] [SHARDS n] [PROPERTIES ...])
#
# Registers a GoogleTest executable's tests with ctest.
# - By default each test is a ctest test of its own (gtest_discover_tests, with NO_PRETTY_VALUES:
#   a parameterized test's name is the one its name generator gives, not the printed bytes or
#   addresses of its parameter, which differ from run to run).
# - With KORVEX_TEST_SHARDS (the sanitizer presets), the executable runs as n shards, each one
#   process that runs every n-th test (GoogleTest's own sharding). Under a sanitizer, starting an
#   instrumented program costs about a fifth of a second, more than most tests; CI runs the whole
#   suite this way, and a failing shard's output names the failing test. GTEST_FILTER in the
#   environment still narrows a shard to the tests at hand.
include(GoogleTest)
option(KORVEX_TEST_SHARDS "Run each test executable as a few shards rather than one process a test" OFF)

function(korvex_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_FILTER;TEST_SUFFIX;SHARDS" "PROPERTIES")
  if(NOT KORVEX_TEST_SHARDS)
    set(extra "")
    if(arg_TEST_FILTER)
      list(APPEND extra TEST_FILTER "${arg_TEST_FILTER}")
    endif()
    if(arg_TEST_SUFFIX)
      list(APPEND extra TEST_SUFFIX "${arg_TEST_SUFFIX}")
    endif()
    if(arg_PROPERTIES)
      list(APPEND extra PROPERTIES ${arg_PROPERTIES})
    endif()
    gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 ${extra})
    return()
  endif()
  set(shards 1)
  if(arg_SHARDS)
    set(shards ${arg_SHARDS})
  endif()
  set(filter "")
  if(arg_TEST_FILTER)
    set(filter "--gtest_filter=${arg_TEST_FILTER}")
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    set(name "${target}${arg_TEST_SUFFIX}/shard${i}of${shards}")
    add_test(NAME ${name} COMMAND ${target} ${filter})
    if(arg_PROPERTIES)
      set_tests_properties(${name} PROPERTIES ${arg_PROPERTIES})
    endif()
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
                 "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()
