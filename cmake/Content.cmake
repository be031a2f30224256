# Turns content/ into the game's packs (Data/) and the C++ ids of pictures and table rows (generated/).

set(MERROW_PYTHON /usr/bin/python3 CACHE FILEPATH "A Python with numpy and PIL")
set(content_builder ${MERROW_PYTHON} -B tools/content/build.py --out ${CMAKE_BINARY_DIR})

file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS content/* tools/content/*)
list(FILTER content_sources EXCLUDE REGEX "__pycache__")

# The ids are made while configuring, so that compiling need not wait for the art. A header is rewritten only when it
# changes.
set(id_sources ${content_sources})
list(FILTER id_sources INCLUDE REGEX "/content/(art/packs|tables|events|builder)/")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${id_sources})
execute_process(COMMAND ${content_builder} --only ids,xls WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/content.stamp
  COMMAND ${content_builder}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/content.stamp
  DEPENDS ${content_sources} settings.toml
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building the content"
  VERBATIM)
add_custom_target(content ALL DEPENDS ${CMAKE_BINARY_DIR}/content.stamp)

install(DIRECTORY ${CMAKE_BINARY_DIR}/Data DESTINATION share/merrow-hill)
