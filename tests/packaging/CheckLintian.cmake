# Runs Debian's lintian on the package the package test made in DEB_DIR: no error, no warning
# and no information tag.
find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message("lintian is not installed")
  return()
endif()
file(GLOB deb ${DEB_DIR}/aquabox_*.deb)
if(NOT deb)
  message(FATAL_ERROR "no aquabox_*.deb in ${DEB_DIR}")
endif()
# Its remark about running as root goes to stderr; the tags go to stdout.
execute_process(COMMAND ${LINTIAN} --display-info --fail-on error,warning,info --tag-display-limit 0 ${deb}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EWI]: ")
  message(FATAL_ERROR "lintian ${deb} (status ${rc}):\n${out}${err}")
endif()
