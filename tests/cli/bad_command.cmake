# The built program itself: a bad script line stops it with status 2 and the
# line number, and a good script runs to the end.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/bad.gfs "wait 0.5\njump 1 2\n")
execute_process(COMMAND ${PROGRAM} --settings ${CMAKE_CURRENT_BINARY_DIR}/cli.sqlite
  --script ${CMAKE_CURRENT_BINARY_DIR}/bad.gfs
  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "expected exit status 2, got ${status}")
endif()
if(NOT err MATCHES "script line 2: unknown command \"jump\"")
  message(FATAL_ERROR "unexpected error text: ${err}")
endif()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/good.gfs "wait 0.5\ndump\nquit\n")
execute_process(COMMAND ${PROGRAM} --settings ${CMAKE_CURRENT_BINARY_DIR}/cli.sqlite
  --script ${CMAKE_CURRENT_BINARY_DIR}/good.gfs
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "\"scene\"")
  message(FATAL_ERROR "a good script failed (${status}): ${err}")
endif()
