# Runs one fuzz target for SECONDS on a copy of its seed corpus in WORK; fails when it
# reports anything: a crash, a failed check, a sanitizer report, a leak, a hang (an input
# that takes more than 5 s) or more than 1 GiB of memory. DICTIONARY may be empty.
foreach(var FUZZER CORPUS WORK SECONDS MAX_LEN)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunFuzzer.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
file(GLOB seeds "${CORPUS}/*")
if(seeds)
  file(COPY ${seeds} DESTINATION "${WORK}/corpus")
endif()
set(dictionary_option "")
if(DICTIONARY)
  set(dictionary_option "-dict=${DICTIONARY}")
endif()

execute_process(
  COMMAND "${FUZZER}" -max_total_time=${SECONDS} -timeout=5 -rss_limit_mb=1024 -max_len=${MAX_LEN}
          ${dictionary_option} -artifact_prefix=${WORK}/artifacts/ -print_final_stats=1
          "${WORK}/corpus"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status)

file(GLOB findings "${WORK}/artifacts/*")
if(NOT status EQUAL 0 OR findings)
  message(FATAL_ERROR "The fuzzer reported a fault (exit status ${status}); inputs: ${findings}\n"
                      "Replay one with: ${FUZZER} <input>")
endif()
