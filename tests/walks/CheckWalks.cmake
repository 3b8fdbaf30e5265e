# Runs random walks from a fixed seed through the simulated host, each checked against the
# host's records, and compares every walk's line (its actions, checks and transcript
# fingerprint) with the one checked in: the same walk must give the same transcript on every
# build. Called by ctest as
#   cmake -DRUNNER="prog args" -DSEED=n -DCOUNT=n -DDPI=n -DEXPECTED=file -DOUTPUT=dir
#         [-DPART=i -DPARTS=n | -DRECORD=ON] -P CheckWalks.cmake
# With PART and PARTS it runs the i-th of n equal parts of the walks SEED to SEED+COUNT-1
# (i from 1), so that the parts can run side by side.
# The walks run on a display at DPI dots per inch (under Wine, CTest gives them a prefix at
# that scale). A
# failing walk is shrunk and saved in OUTPUT; the output names it.
#
# Beside EXPECTED (x.expected) lies x.tar.xz, every walk's transcript as recorded with it. A
# walk whose line differs shows the start of the difference between its recorded transcript
# and this run's, which OUTPUT/transcripts keeps. With -DRECORD=ON the script writes EXPECTED
# and the archive anew from this run, when every walk passed its checks.
cmake_policy(SET CMP0057 NEW)
separate_arguments(RUNNER_ARGS UNIX_COMMAND "${RUNNER}")
if(PARTS)
  if(RECORD)
    message(FATAL_ERROR "EXPECTED is recorded from the whole list: leave out -DPART and -DPARTS")
  endif()
  math(EXPR first "${SEED} + ${COUNT} * (${PART} - 1) / ${PARTS}")
  math(EXPR COUNT "${SEED} + ${COUNT} * ${PART} / ${PARTS} - ${first}")
  set(SEED ${first})
endif()
file(MAKE_DIRECTORY ${OUTPUT})
set(kept ${OUTPUT}/transcripts)
file(REMOVE_RECURSE ${kept})
file(MAKE_DIRECTORY ${kept})
execute_process(COMMAND ${RUNNER_ARGS} --walks ${SEED} ${COUNT} --display ${DPI}
                        --failures ${OUTPUT} --keep ${kept}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
string(REPLACE "\r" "" output "${output}")
file(WRITE ${OUTPUT}/walks.txt "${output}")
message("${output}${errors}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a walk failed (exit code ${result}); see above and ${OUTPUT}")
endif()
string(REGEX MATCHALL "walk [^\n]*" ran "${output}")
list(LENGTH ran count)
if(NOT count EQUAL COUNT)
  message(FATAL_ERROR "${count} walks ran, not ${COUNT}")
endif()

string(REGEX REPLACE "\\.expected$" ".tar.xz" recorded "${EXPECTED}")
if(RECORD)
  file(WRITE ${EXPECTED} "${output}")
  math(EXPR last "${SEED} + ${COUNT} - 1")
  set(transcripts "")
  foreach(seed RANGE ${SEED} ${last})
    list(APPEND transcripts walk-${seed}.txt)
  endforeach()
  # A fixed time and order, so that the same transcripts make the same archive.
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cJf ${recorded} --format=gnutar
                          --mtime=2000-01-01 -- ${transcripts}
                  WORKING_DIRECTORY ${kept} RESULT_VARIABLE packed)
  if(NOT packed EQUAL 0)
    message(FATAL_ERROR "the transcripts could not be packed into ${recorded}")
  endif()
  message("recorded ${EXPECTED} and ${recorded}")
  return()
endif()

# The recorded transcript of the walk whose line is ran_line, against this run's: the first
# lines of a unified diff, or why there is none.
function(show_difference ran_line)
  string(REGEX REPLACE "^walk ([0-9]+):.*" "\\1" seed "${ran_line}")
  set(name walk-${seed}.txt)
  file(REMOVE_RECURSE ${OUTPUT}/recorded)
  file(ARCHIVE_EXTRACT INPUT ${recorded} DESTINATION ${OUTPUT}/recorded PATTERNS ${name})
  if(NOT EXISTS ${OUTPUT}/recorded/${name})
    message("${recorded} holds no transcript of walk ${seed}")
    return()
  endif()
  execute_process(COMMAND diff -u --label "walk ${seed} as recorded"
                          --label "walk ${seed} in this run" ${OUTPUT}/recorded/${name} ${kept}/${name}
                  COMMAND head -n 40
                  OUTPUT_VARIABLE difference)
  if(difference STREQUAL "")
    message("walk ${seed}'s transcript is the one in ${recorded}, so it and ${EXPECTED} were "
            "not recorded from the same run")
  else()
    message("the first lines that differ (this run's whole transcript is ${kept}/${name}):\n"
            "${difference}")
  endif()
endfunction()

file(STRINGS ${EXPECTED} expected REGEX "^walk ")
foreach(line ${ran})
  if(NOT line IN_LIST expected)
    show_difference("${line}")
    message(FATAL_ERROR "this walk's transcript differs from the one in ${EXPECTED}:\n  ${line}\n"
                        "When the change is meant, record the walks anew: this script with "
                        "-DRECORD=ON and the test's other arguments.")
  endif()
endforeach()
