# The fuzz targets of the fuzz tree. tovarune_fuzzer() builds one libFuzzer target
# tovarune_<name>_fuzzer; tovarune_fuzz_tests() then registers a timed run of each as the
# test fuzz.<name>, the targets sharing TOVARUNE_FUZZ_SECONDS between them, and writes
# fuzz-targets.txt (name, program, seed corpus, dictionary, longest input; tab-separated)
# for scripts/fuzz-long.sh.

# tovarune_fuzzer(<name> SOURCE <file> [MAX_LEN <bytes>] [LIBRARIES <lib>...])
function(tovarune_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;MAX_LEN" "LIBRARIES")
  if(NOT arg_MAX_LEN)
    set(arg_MAX_LEN 4096)
  endif()
  set(program tovarune_${name}_fuzzer)
  add_executable(${program} ${arg_SOURCE})
  target_compile_options(${program} PRIVATE -fsanitize=fuzzer)
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${program} PRIVATE ${arg_LIBRARIES} tovarune_core)

  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  set(dictionary ${CMAKE_CURRENT_SOURCE_DIR}/${name}.dict)
  if(NOT EXISTS ${dictionary})
    set(dictionary "")
  endif()
  set_property(GLOBAL APPEND PROPERTY TOVARUNE_FUZZERS ${name})
  set_property(GLOBAL PROPERTY TOVARUNE_FUZZER_${name} ${program} ${corpus} "${dictionary}" ${arg_MAX_LEN})
endfunction()

function(tovarune_fuzz_tests)
  get_property(names GLOBAL PROPERTY TOVARUNE_FUZZERS)
  list(LENGTH names count)
  math(EXPR seconds "${TOVARUNE_FUZZ_SECONDS} / ${count}")
  if(seconds LESS 1)
    set(seconds 1)
  endif()
  math(EXPR timeout "${seconds} + 120")
  set(table "")
  foreach(name IN LISTS names)
    get_property(entry GLOBAL PROPERTY TOVARUNE_FUZZER_${name})
    list(GET entry 0 program)
    list(GET entry 1 corpus)
    list(GET entry 2 dictionary)
    list(GET entry 3 max_len)
    # Fuzzes a fresh copy of the seed corpus, so the committed corpus never grows.
    add_test(NAME fuzz.${name}
             COMMAND ${CMAKE_COMMAND}
                     -DFUZZER=$<TARGET_FILE:${program}>
                     -DCORPUS=${corpus}
                     -DDICTIONARY=${dictionary}
                     -DMAX_LEN=${max_len}
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/fuzz-run/${name}
                     -DSECONDS=${seconds}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/RunFuzzer.cmake)
    set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT ${timeout} LABELS fuzz
                         ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1;ASAN_OPTIONS=detect_leaks=1")
    string(APPEND table "${name}\t${CMAKE_BINARY_DIR}/${program}\t${corpus}\t${dictionary}\t${max_len}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets.txt "${table}")
endfunction()
