# The command line's fuzz targets, each with its seeds in corpus/<name>/ and a dictionary
# <name>.dict beside this file: import's JSON reader and the values of the arguments.
set(TOVARUNE_CLI_FUZZ_SECONDS 20 CACHE STRING "How long each fuzz.cli_* test fuzzes")
target_compile_options(tovarune_cli_parts PRIVATE -fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)

foreach(target import arguments)
  set(source ${CMAKE_CURRENT_LIST_DIR}/ImportFuzzer.cpp)
  if(target STREQUAL "arguments")
    set(source ${CMAKE_CURRENT_LIST_DIR}/ArgumentFuzzer.cpp)
  endif()
  set(program tovarune_cli_${target}_fuzzer)
  add_executable(${program} ${source})
  target_compile_options(${program} PRIVATE -fsanitize=fuzzer)
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${program} PRIVATE tovarune_cli_parts)
  add_test(NAME fuzz.cli_${target}
           COMMAND ${CMAKE_COMMAND}
                   -DFUZZER=$<TARGET_FILE:${program}>
                   -DCORPUS=${CMAKE_CURRENT_LIST_DIR}/corpus/${target}
                   -DDICTIONARY=${CMAKE_CURRENT_LIST_DIR}/${target}.dict
                   -DWORK=${CMAKE_BINARY_DIR}/fuzz-run-cli-${target}
                   -DSECONDS=${TOVARUNE_CLI_FUZZ_SECONDS}
                   -DMAX_LEN=8192
                   -P ${CMAKE_SOURCE_DIR}/tests/fuzz/RunFuzzer.cmake)
  math(EXPR timeout "${TOVARUNE_CLI_FUZZ_SECONDS} + 120")
  set_tests_properties(fuzz.cli_${target} PROPERTIES TIMEOUT ${timeout}
                       ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1;ASAN_OPTIONS=detect_leaks=1")
endforeach()
