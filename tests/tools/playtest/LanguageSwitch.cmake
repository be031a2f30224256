# Saves a park in English while a wish is announced, then continues it in Japanese on the same folder: the park must
# announce the next wish in Japanese and show no English of the run before (the player also stops on English drawn in
# Japanese).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PLAYTEST} --lang en --data-dir ${WORK} ${CMAKE_CURRENT_LIST_DIR}/wish-in-english.txt
                OUTPUT_VARIABLE saved RESULT_VARIABLE played)
if(NOT played EQUAL 0 OR NOT saved MATCHES "\"A guest has a wish\"")
  message(FATAL_ERROR "the English park was not saved while a wish was announced: ${saved}")
endif()
execute_process(COMMAND ${PLAYTEST} --lang ja --data-dir ${WORK} ${CMAKE_CURRENT_LIST_DIR}/wish-in-japanese.txt
                OUTPUT_VARIABLE continued ERROR_VARIABLE errors RESULT_VARIABLE played)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the park could not be continued in Japanese: ${continued}${errors}")
endif()
if(NOT continued MATCHES "\"ゲストから要望が届きました\"" OR continued MATCHES "A guest has a wish")
  message(FATAL_ERROR "the continued park did not announce its wish in Japanese alone: ${continued}")
endif()
