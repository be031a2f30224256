# Ends a park in English, then starts the next one in LANGUAGE on the same folder and checks that it carries over.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${PLAYTEST} --data-dir ${WORK} ${SCRIPT} RESULT_VARIABLE ended)
if(NOT ended EQUAL 0)
  message(FATAL_ERROR "the park did not reach its ending")
endif()
execute_process(COMMAND ${PLAYTEST} --lang ${LANGUAGE} --data-dir ${WORK} -
                INPUT_FILE ${NEXT_SCRIPT} OUTPUT_VARIABLE next RESULT_VARIABLE started)
if(NOT started EQUAL 0 OR NOT next MATCHES "\"lap\":2")
  message(FATAL_ERROR "the next park did not start as the second lap: ${next}")
endif()
