# Installs the game into a fresh prefix and starts the installed program from / with an empty home. It fails unless the
# game is still running when it is stopped after a few seconds, read its content from the prefix and made its player's
# folder under the home.
# Given: BUILD_DIR, WORK (a scratch folder), TIMEOUT (the command that sends the signal) and STRACE.

foreach(needed STRACE TIMEOUT)
  if(NOT ${needed})
    message(FATAL_ERROR "${needed} is missing (packages.txt lists what the tests need)")
  endif()
endforeach()

set(prefix ${WORK}/prefix)
set(home ${WORK}/home)
set(trace ${WORK}/files.log)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${home})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
set(game ${prefix}/bin/merrow-hill)
if(NOT EXISTS ${game} OR NOT IS_DIRECTORY ${prefix}/share/merrow-hill/Data)
  message(FATAL_ERROR "The install holds no game or no Data folder under ${prefix}")
endif()

# A game that cannot find its data says so and ends at once; 124 is the status of a command that the timeout stopped.
set(stopped 124)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME HOME=${home} SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
          ${TIMEOUT} --kill-after=20 15 ${STRACE} -f -qq -e trace=openat -o ${trace} ${game}
  WORKING_DIRECTORY /
  RESULT_VARIABLE played
  ERROR_VARIABLE errors)
if(NOT played EQUAL stopped)
  message(FATAL_ERROR "The installed game did not run until it was stopped (${played}):\n${errors}")
endif()

file(STRINGS ${trace} opened REGEX "openat\\(.*\"${prefix}/share/merrow-hill/Data/[^\"]+\", O_RDONLY")
if(NOT opened)
  message(FATAL_ERROR "The installed game read nothing from ${prefix}/share/merrow-hill/Data (see ${trace})")
endif()
file(STRINGS ${trace} fromBuild REGEX "openat\\(.*\"${BUILD_DIR}/Data/")
if(fromBuild)
  message(FATAL_ERROR "The installed game read content from the build folder:\n${fromBuild}")
endif()
if(NOT IS_DIRECTORY ${home}/.local/share/merrow-hill)
  message(FATAL_ERROR "The installed game kept no player's folder in ${home}/.local/share/merrow-hill")
endif()
