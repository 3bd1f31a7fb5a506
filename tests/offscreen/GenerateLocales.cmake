# Generates each locale of LOCALES (NAME.CHARSET) into DIR, where LOCPATH points the C
# library, from the system's definitions (Debian's locales package), so that the tests can
# run the programs under a language the machine has not generated. One already there stays
# while the same C library is installed: another version may not read what this one made.
execute_process(COMMAND ${LOCALEDEF} --version OUTPUT_VARIABLE version)
string(REGEX MATCH "^[^\n]*" version "${version}")
file(MAKE_DIRECTORY ${DIR})
foreach(locale IN LISTS LOCALES)
  set(stamp ${DIR}/${locale}/made-by)
  if(EXISTS ${DIR}/${locale}/LC_CTYPE AND EXISTS ${stamp})
    file(READ ${stamp} made)
    if(made STREQUAL version)
      continue()
    endif()
  endif()
  file(REMOVE_RECURSE ${DIR}/${locale})
  string(REGEX MATCH "^[^.]+" name "${locale}")
  string(REGEX REPLACE "^[^.]+\\." "" charset "${locale}")
  # localedef returns 1 for warnings about a definition's own oddities alone.
  execute_process(COMMAND ${LOCALEDEF} -i ${name} -f ${charset} ${DIR}/${locale}
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT EXISTS ${DIR}/${locale}/LC_CTYPE)
    file(REMOVE_RECURSE ${DIR}/${locale})
    message(FATAL_ERROR "localedef could not make ${locale} (Debian's locales package has the definitions): ${output}")
  endif()
  file(WRITE ${stamp} "${version}")
endforeach()
