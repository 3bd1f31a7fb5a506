# Makes the Debian package with CPack and checks what it depends on and what it ships.
find_program(SHLIBDEPS dpkg-shlibdeps)
if(NOT SHLIBDEPS)
  message("dpkg-shlibdeps is not installed")
  return()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${WORK_DIR}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB deb ${WORK_DIR}/aquabox_*.deb)
if(NOT rc EQUAL 0 OR NOT deb)
  message(FATAL_ERROR "cpack made no aquabox_*.deb (status ${rc}):\n${out}")
endif()

execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
# The font and the GL driver by name; the rest found in the program's shared libraries.
foreach(package fonts-ipafont-gothic libgl1-mesa-dri libc6 libstdc\\+\\+6 libwxgtk3\\.2-1 libwxgtk-gl3\\.2-1 libx11-6)
  if(NOT depends MATCHES "(^|, )${package}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${package}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -c ${deb} OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
set(shipped usr/bin/aquabox usr/share/applications/aquabox.desktop)
foreach(size IN LISTS SIZES)
  list(APPEND shipped usr/share/icons/hicolor/${size}x${size}/apps/aquabox.png)
endforeach()
foreach(file IN LISTS shipped)
  if(NOT contents MATCHES " \\./${file}\n")
    message(FATAL_ERROR "the package does not ship /${file}")
  endif()
endforeach()
