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
# The font and the GL driver by name; the rest found in the programs' shared libraries: the
# toolkit's of aquabox, OSMesa, libpng and the encoders' of aquabox-offscreen.
foreach(package fonts-ipafont-gothic libgl1-mesa-dri libc6 libstdc\\+\\+6 libwxgtk3\\.2-1 libwxgtk-gl3\\.2-1 libx11-6
                libosmesa6 libpng16-16 libavcodec[0-9]+ libavformat[0-9]+ libswscale[0-9]+
                libwebpmux[0-9]+)
  if(NOT depends MATCHES "(^|, )${package}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${package}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -c ${deb} OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
set(shipped usr/bin/aquabox usr/bin/aquabox-offscreen usr/share/applications/aquabox.desktop
  usr/share/man/man1/aquabox.1.gz usr/share/man/man1/aquabox-offscreen.1.gz
  usr/share/metainfo/${METAINFO_NAME}
  usr/share/doc/aquabox/copyright usr/share/doc/aquabox/changelog.gz)
foreach(size IN LISTS SIZES)
  list(APPEND shipped usr/share/icons/hicolor/${size}x${size}/apps/aquabox.png)
endforeach()
foreach(file IN LISTS shipped)
  if(NOT contents MATCHES " \\./${file}\n")
    message(FATAL_ERROR "the package does not ship /${file}")
  endif()
endforeach()
