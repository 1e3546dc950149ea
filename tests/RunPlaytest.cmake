# Runs one playtest script in a fresh folder of its own, so two runs of the suite at once never share
# a save; the script's own expects decide the result. The last finished run's folder (its
# screenshots) is kept as ${WORK}. A script may ask for more options on a line "# args: ...", and a
# script that must fail says how: "# expect-status: N" and "# expect-output: TEXT" (a part of what
# the run prints).
get_filename_component(parent ${WORK} DIRECTORY)
file(MAKE_DIRECTORY ${parent})
execute_process(COMMAND mktemp -d ${WORK}.run-XXXXXX OUTPUT_VARIABLE run OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "could not make a fresh folder beside ${WORK}")
endif()

set(extra)
set(want_status 0)
set(want_output)
file(STRINGS ${SCRIPT} header REGEX "^# (args|expect-status|expect-output): ")
foreach(l ${header})
  if(l MATCHES "^# args: (.*)$")
    separate_arguments(more UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND extra ${more})
  elseif(l MATCHES "^# expect-status: ([0-9]+)$")
    set(want_status ${CMAKE_MATCH_1})
  elseif(l MATCHES "^# expect-output: (.*)$")
    set(want_output "${CMAKE_MATCH_1}")
  endif()
endforeach()

execute_process(COMMAND ${GAME} --headless --seed 1 --save-dir ${run}/save ${extra} --script ${SCRIPT}
                WORKING_DIRECTORY ${run} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")

# Keep this run's pictures where the last run's were; another run may be doing the same at this
# moment, and then one of the two keeps its folder and the other drops its own.
file(REMOVE_RECURSE ${WORK})
file(RENAME ${run} ${WORK} RESULT moved)
if(NOT moved EQUAL 0)
  file(REMOVE_RECURSE ${run})
endif()

if(NOT rc EQUAL want_status)
  message(FATAL_ERROR "playtest ended with status ${rc}, expected ${want_status}")
endif()
if(want_output)
  string(FIND "${out}" "${want_output}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "playtest output does not say \"${want_output}\"")
  endif()
endif()
