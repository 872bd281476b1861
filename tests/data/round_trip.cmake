# Dump of each built data file gives its source back in the normal form.
# Run with -DTOOL=quirnaldo-dat -DSOURCE_DIR=data -DDATA_DIR=build/data.
set(pairs
    frutta.txt:FRUTTA.DAT carafru.txt:CARAFRU.DAT affefru.txt:AFFEFRU.DAT
    elecofru.txt:Elecofru.dat carefru.txt:CAREFRU.DAT)
set(failed "")
foreach(pair IN LISTS pairs)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 binary)
  execute_process(COMMAND ${TOOL} normalize ${SOURCE_DIR}/${source}
                  OUTPUT_VARIABLE normal RESULT_VARIABLE normal_status)
  execute_process(COMMAND ${TOOL} dump --source=${SOURCE_DIR}
                          ${DATA_DIR}/${binary}
                  OUTPUT_VARIABLE dumped RESULT_VARIABLE dump_status)
  if(NOT normal_status EQUAL 0 OR NOT dump_status EQUAL 0)
    message(SEND_ERROR "${source}: normalize or dump failed")
    list(APPEND failed ${source})
  elseif(NOT normal STREQUAL dumped)
    message(SEND_ERROR "${binary} does not dump back to ${source}")
    list(APPEND failed ${source})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "round trip failed for: ${failed}")
endif()
