# Renders the manual page of each of PROGRAMS (MAN_DIR/<program>.1.gz) as man does, in a plain
# and a UTF-8 locale, and fails on any warning of man or groff. Every option the program's
# --help names must be in its page.
foreach(program IN LISTS PROGRAMS)
  get_filename_component(name ${program} NAME)
  set(page ${MAN_DIR}/${name}.1.gz)
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "${name} has no manual page ${page}")
  endif()
  foreach(locale C C.UTF-8)
    # Wide enough that no option is broken across lines.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} MANWIDTH=1000
                    man --warnings=w -l ${page}
      RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
      message(FATAL_ERROR "man -l ${page} in ${locale} (status ${rc}):\n${err}")
    endif()
  endforeach()
  if(NOT text MATCHES "\nNAME\n +${name} - ")
    message(FATAL_ERROR "${page} has no NAME line for ${name}:\n${text}")
  endif()

  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${program} --help
    RESULT_VARIABLE rc OUTPUT_VARIABLE help ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} --help (status ${rc}):\n${err}")
  endif()
  # Brackets would split the list wrongly: options are words after a space once they go.
  string(REGEX REPLACE "[][|,=]" " " help "${help}")
  string(REGEX MATCHALL "(^|[ \n])--?[A-Za-z][A-Za-z-]*" options "${help}")
  list(TRANSFORM options STRIP)
  list(REMOVE_DUPLICATES options)
  if(NOT options)
    message(FATAL_ERROR "${name} --help names no option:\n${help}")
  endif()
  foreach(option IN LISTS options)
    string(REGEX REPLACE "([.+*?|()^$[])" "\\\\\\1" pattern "${option}")
    if(NOT text MATCHES "(^|[^A-Za-z-])${pattern}([^A-Za-z-]|$)")
      message(FATAL_ERROR "${name} --help names ${option}, its manual page does not")
    endif()
  endforeach()
endforeach()
