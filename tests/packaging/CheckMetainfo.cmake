# The AppStream metainfo passes appstreamcli's validation, pedantic checks included, with
# nothing to report.
find_program(APPSTREAMCLI appstreamcli)
if(NOT APPSTREAMCLI)
  message("appstreamcli is not installed")
  return()
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${METAINFO}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EWIP]: ")
  message(FATAL_ERROR "appstreamcli validate ${METAINFO} (status ${rc}):\n${out}")
endif()
