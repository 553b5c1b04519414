# Runs the core fuzzer for SECONDS on a copy of the seed corpus in WORK; fails when it
# reports anything: a crash, a failed check, a sanitizer report, a leak, a hang (an input
# that takes more than 5 s) or running out of memory.
foreach(var FUZZER CORPUS DICTIONARY WORK SECONDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunFuzzer.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
file(GLOB seeds "${CORPUS}/*")
file(COPY ${seeds} DESTINATION "${WORK}/corpus")

execute_process(
  COMMAND "${FUZZER}" -max_total_time=${SECONDS} -timeout=5 -rss_limit_mb=2048
          -dict=${DICTIONARY} -artifact_prefix=${WORK}/artifacts/ -print_final_stats=1
          "${WORK}/corpus"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status)

file(GLOB findings "${WORK}/artifacts/*")
if(NOT status EQUAL 0 OR findings)
  message(FATAL_ERROR "The fuzzer reported a fault (exit status ${status}); inputs: ${findings}\n"
                      "Replay one with: ${FUZZER} <input>")
endif()
