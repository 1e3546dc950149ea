# Runs one playtest script on a fresh save folder; the script's own expects decide the result.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GAME} --headless --seed 1 --save-dir ${WORK}/save --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "playtest failed with status ${rc}")
endif()
