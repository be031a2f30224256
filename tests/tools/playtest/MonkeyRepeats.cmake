# Plays the monkey twice from one seed, each run in a folder of its own, through restarts of the game, and checks that
# both runs end in the same state: the same form at the same frame, with the same park, world checksum and texts.
file(REMOVE_RECURSE ${WORK})
foreach(run first second)
  file(MAKE_DIRECTORY ${WORK}/${run})
  execute_process(COMMAND ${PLAYTEST} --seed ${SEED} --data-dir ${WORK}/${run} -
                  INPUT_FILE ${CMAKE_CURRENT_LIST_DIR}/monkey-repeats.txt OUTPUT_VARIABLE seen RESULT_VARIABLE played)
  if(NOT played EQUAL 0)
    message(FATAL_ERROR "the ${run} run failed: ${seen}")
  endif()
  string(REGEX MATCH "([0-9]+) restarts" restarts "${seen}")
  if(CMAKE_MATCH_1 LESS 1)
    message(FATAL_ERROR "the ${run} run never started the game again: ${seen}")
  endif()
  string(REGEX MATCH "\n{\"form\"[^\n]*" end_${run} "${seen}")
endforeach()
if(NOT end_first STREQUAL end_second OR end_first STREQUAL "")
  message(FATAL_ERROR "the runs ended apart:${end_first}${end_second}")
endif()
