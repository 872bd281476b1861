# Runs the orchard program as the build does: two runs of the shipped scene
# give the same bytes, the picture file has its size, and a malformed scene
# and a bad command line are refused.
#   cmake -DORCHARD=... -DSCENE=... -DWORK_DIR=... -P orchard_program.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

foreach(run 1 2)
  execute_process(
    COMMAND ${ORCHARD} --scale=2 ${SCENE} ${WORK_DIR}/run${run}.scr
            ${WORK_DIR}/run${run}.png
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${status}): ${errors}")
  endif()
endforeach()
foreach(kind scr png)
  file(SHA256 ${WORK_DIR}/run1.${kind} first)
  file(SHA256 ${WORK_DIR}/run2.${kind} second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "two runs wrote different .${kind} files")
  endif()
endforeach()
file(SIZE ${WORK_DIR}/run1.scr size)
if(NOT size EQUAL 16391)
  message(FATAL_ERROR "frutteto.scr is ${size} bytes, not 16391")
endif()
file(READ ${WORK_DIR}/run1.scr header LIMIT 7 HEX)
if(NOT header STREQUAL "fd00b800000040")
  message(FATAL_ERROR "bad header ${header}")
endif()

# A scene whose third line is malformed: refused, naming that line, and no
# picture written.
file(WRITE ${WORK_DIR}/bad.scene
     "sky colour=black\nhorizon y=100 vanish=160\nground colour=mauve\n")
execute_process(
  COMMAND ${ORCHARD} ${WORK_DIR}/bad.scene ${WORK_DIR}/bad.scr
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0 OR NOT errors MATCHES "bad.scene: line 3: 'colour' expects")
  message(FATAL_ERROR "malformed scene: status ${status}, said: ${errors}")
endif()
if(EXISTS ${WORK_DIR}/bad.scr)
  message(FATAL_ERROR "a picture was written from a malformed scene")
endif()

foreach(arguments "" "${SCENE}" "--scale=0;${SCENE};${WORK_DIR}/x.scr"
                  "--frob;${SCENE};${WORK_DIR}/x.scr")
  execute_process(COMMAND ${ORCHARD} ${arguments}
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 2 OR NOT errors MATCHES "usage: orchard")
    message(FATAL_ERROR "arguments '${arguments}': status ${status}: ${errors}")
  endif()
endforeach()

execute_process(
  COMMAND ${ORCHARD} ${WORK_DIR}/missing.scene ${WORK_DIR}/x.scr
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0 OR NOT errors MATCHES "cannot read")
  message(FATAL_ERROR "missing scene: status ${status}: ${errors}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
