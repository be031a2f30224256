# Saves a grown park, whose notices keep coming, and continues it in a second run on the same folder: it must be the park
# that was saved, with as many visitors and the same figures.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PLAYTEST} --data-dir ${WORK} - INPUT_FILE ${CMAKE_CURRENT_LIST_DIR}/saved-grown-park.txt
                OUTPUT_VARIABLE saved RESULT_VARIABLE played)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the save failed: ${saved}")
endif()
execute_process(COMMAND ${PLAYTEST} --data-dir ${WORK} - INPUT_FILE ${CMAKE_CURRENT_LIST_DIR}/continued-park.txt
                OUTPUT_VARIABLE continued RESULT_VARIABLE played)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the saved park could not be continued: ${continued}")
endif()
foreach(figure year season money popularity rank)
  string(REGEX MATCH "\"${figure}\":[-0-9]+" saved_figure "${saved}")
  string(REGEX MATCH "\"${figure}\":[-0-9]+" continued_figure "${continued}")
  if(saved_figure STREQUAL "" OR NOT saved_figure STREQUAL continued_figure)
    message(FATAL_ERROR "the continued park is not the saved one:\n${saved}\n${continued}")
  endif()
endforeach()
