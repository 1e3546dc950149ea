execute_process(COMMAND ${GAME} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "--headless")
  message(FATAL_ERROR "expected status 2 and a hint at --headless, got ${rc}: ${err}")
endif()
