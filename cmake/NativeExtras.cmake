# Extras of the native build. The ordinary native tree also builds the benchmark of the
# file-format core (not a test: its figures mean something only in a Release tree without
# sanitizers). A tree configured with clang and TOVARUNE_FUZZ=ON builds the libFuzzer
# targets instead and registers one timed fuzzing run per target as its tests.
set(TOVARUNE_FUZZ_SECONDS 60 CACHE STRING "How long the fuzz tests fuzz, all targets together")

if(TOVARUNE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TOVARUNE_FUZZ needs clang: -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback from the core itself, not only from the fuzz targets.
  target_compile_options(tovarune_core PRIVATE -fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
  # The CRC-32 is one table loop whose reads depend on nothing but its fixed-length range:
  # built plain, it stops being most of an execution (the native tests run it under the
  # sanitizers).
  set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/savedata/Crc32.cpp PROPERTIES COMPILE_OPTIONS -fno-sanitize=all)
  include(cmake/Fuzzing.cmake)

  # The targets, one line each: the name, the source, the longest input worth trying and the
  # libraries beyond the core. The seeds are tests/fuzz/corpus/<name>/, the dictionary
  # tests/fuzz/<name>.dict when there is one.
  tovarune_fuzzer(core SOURCE tests/fuzz/CoreFuzzer.cpp MAX_LEN 16384)
  tovarune_fuzzer(member SOURCE tests/fuzz/MemberFuzzer.cpp MAX_LEN 8192)
  # The command line's outside input: import's member documents and the argument values.
  tovarune_fuzzer(cli_import SOURCE tests/fuzz/cli/ImportFuzzer.cpp MAX_LEN 8192 LIBRARIES tovarune_cli_parts)
  tovarune_fuzzer(cli_arguments SOURCE tests/fuzz/cli/ArgumentFuzzer.cpp MAX_LEN 8192 LIBRARIES tovarune_cli_parts)

  tovarune_fuzz_tests()
else()
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_executable(tovarune_core_bench tests/bench/CoreBench.cpp)
    target_link_libraries(tovarune_core_bench PRIVATE tovarune_core benchmark::benchmark)
  else()
    message(STATUS "Google Benchmark not found: tovarune_core_bench is not built")
  endif()
endif()
