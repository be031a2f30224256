# Plays a new park through a day with the default settings under strace, and fails when the game opened any socket
# other than a local one. Given: STRACE, PLAYTEST, SCRIPT and LOG.

if(NOT STRACE)
  message(FATAL_ERROR "strace is missing (packages.txt lists it)")
endif()
execute_process(COMMAND ${STRACE} -f -qq -e trace=socket,execve -o ${LOG} ${PLAYTEST} --lang en ${SCRIPT}
                RESULT_VARIABLE played)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "The game did not play its day: ${played}")
endif()

# The start of the game itself shows that the trace saw it.
file(STRINGS ${LOG} started REGEX "^[0-9]+ +execve\\(")
if(NOT started)
  message(FATAL_ERROR "The trace in ${LOG} did not see the game start")
endif()
file(STRINGS ${LOG} sockets REGEX "^[0-9]+ +socket\\(")
list(FILTER sockets EXCLUDE REGEX "^[0-9]+ +socket\\(AF_(UNIX|LOCAL),")
if(sockets)
  list(JOIN sockets "\n" listed)
  message(FATAL_ERROR "The game opened network sockets:\n${listed}")
endif()
