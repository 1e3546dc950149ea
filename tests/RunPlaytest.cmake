# Runs one playtest script on a fresh save folder; the script's own expects decide the result.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# A script may ask for more options on a line "# args: ...".
file(STRINGS ${SCRIPT} arg_lines REGEX "^# args: ")
set(extra)
foreach(l ${arg_lines})
  string(REGEX REPLACE "^# args: " "" l "${l}")
  separate_arguments(more UNIX_COMMAND "${l}")
  list(APPEND extra ${more})
endforeach()
execute_process(COMMAND ${GAME} --headless --seed 1 --save-dir ${WORK}/save ${extra} --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "playtest failed with status ${rc}")
endif()
