# Plays the same short script twice, each run in a folder of its own, and checks that both runs end at the same frame
# and draw the same pixels: an attraction's window, whose page arrows sway with the frame count, over a grown park.
file(REMOVE_RECURSE ${WORK})
foreach(run first second)
  file(MAKE_DIRECTORY ${WORK}/${run})
  file(WRITE ${WORK}/${run}.txt "new\ngrow\nopen AttractionInfo\nframes 25\nshot ${WORK}/${run}/window.png\nprint\n")
  execute_process(COMMAND ${PLAYTEST} --gpu --seed 5 --size 1280x800 --data-dir ${WORK}/${run} ${WORK}/${run}.txt
                  OUTPUT_VARIABLE seen_${run} RESULT_VARIABLE played)
  if(NOT played EQUAL 0)
    message(FATAL_ERROR "the ${run} run failed: ${seen_${run}}")
  endif()
  file(SHA256 ${WORK}/${run}/window.png pixels_${run})
endforeach()
if(NOT seen_first STREQUAL seen_second)
  message(FATAL_ERROR "the runs ended apart:\n${seen_first}\n${seen_second}")
endif()
if(NOT pixels_first STREQUAL pixels_second)
  message(FATAL_ERROR "the runs drew different pixels: compare ${WORK}/first/window.png and ${WORK}/second/window.png")
endif()
