# Extras of the native build. The ordinary native tree also builds the benchmark of the
# file-format core (not a test: its figures mean something only in a Release tree without
# sanitizers). A tree configured with clang and TOVARUNE_FUZZ=ON builds the core's
# libFuzzer target instead and registers one timed fuzzing run as its only test.
option(TOVARUNE_FUZZ "Build the libFuzzer target of the file-format core (needs clang)" OFF)
set(TOVARUNE_FUZZ_SECONDS 60 CACHE STRING "How long the fuzz.core test fuzzes")

if(TOVARUNE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TOVARUNE_FUZZ needs clang: -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback from the core itself, not only from the fuzz target.
  target_compile_options(tovarune_core PRIVATE -fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)

  add_executable(tovarune_core_fuzzer tests/fuzz/CoreFuzzer.cpp)
  target_compile_options(tovarune_core_fuzzer PRIVATE -fsanitize=fuzzer)
  target_link_options(tovarune_core_fuzzer PRIVATE -fsanitize=fuzzer)
  target_link_libraries(tovarune_core_fuzzer PRIVATE tovarune_core)

  # The core tests run in the native tree; here they are neither built nor registered, so
  # that the combined CTest run counts them once. Native.cmake has already asked for their
  # discovery, which this directory property would otherwise carry into CTest.
  set_target_properties(tovarune_core_tests PROPERTIES EXCLUDE_FROM_ALL TRUE)
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES "")

  # Fuzzes a fresh copy of the seed corpus, so the committed corpus never grows.
  add_test(NAME fuzz.core
           COMMAND ${CMAKE_COMMAND}
                   -DFUZZER=$<TARGET_FILE:tovarune_core_fuzzer>
                   -DCORPUS=${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/corpus
                   -DDICTIONARY=${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/core.dict
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/fuzz-run
                   -DSECONDS=${TOVARUNE_FUZZ_SECONDS}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/RunFuzzer.cmake)
  math(EXPR fuzz_timeout "${TOVARUNE_FUZZ_SECONDS} + 120")
  set_tests_properties(fuzz.core PROPERTIES TIMEOUT ${fuzz_timeout}
                       ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1;ASAN_OPTIONS=detect_leaks=1")
else()
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_executable(tovarune_core_bench tests/bench/CoreBench.cpp)
    target_link_libraries(tovarune_core_bench PRIVATE tovarune_core benchmark::benchmark)
  else()
    message(STATUS "Google Benchmark not found: tovarune_core_bench is not built")
  endif()
endif()
