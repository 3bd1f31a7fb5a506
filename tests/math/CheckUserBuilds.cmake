# math/*.cpp compiled by each compiler with a user's flags alone, as in
# `g++ -std=gnu++17 -O3 -march=native -c math/*.cpp`: either the checkers linked with those
# objects find every result correctly rounded, or the compiler refuses the files with the
# reason. A compiler that is not installed is left out.
set(cases
  # compiler | flags | what must happen
  "GXX|-std=gnu++17 -O3 -march=native|checked"
  "GXX|-std=gnu++17 -O2 -march=native -ffp-contract=fast -fno-math-errno|checked"
  "CLANGXX|-std=gnu++17 -O3 -march=native -ffp-contract=fast|checked"
  "GXX|-std=gnu++17 -O2 -ffast-math|refused"
  "GXX|-std=c++17 -O3 -funsafe-math-optimizations|refused"
  "CLANGXX|-std=gnu++17 -Ofast|refused")
file(GLOB sources ${SOURCE_DIR}/math/*.cpp)
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 compiler_var)
  list(GET fields 1 flags)
  list(GET fields 2 want)
  set(compiler ${${compiler_var}})
  if(NOT compiler)
    message("${compiler_var} is not installed: ${flags} left out")
    continue()
  endif()
  math(EXPR index "${index} + 1")
  set(dir ${WORK_DIR}/${index})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  separate_arguments(flag_list UNIX_COMMAND "${flags}")
  execute_process(COMMAND ${compiler} ${flag_list} -I${SOURCE_DIR} -c ${sources}
    WORKING_DIRECTORY ${dir} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(want STREQUAL "refused")
    if(rc EQUAL 0 OR NOT out MATCHES "math/ needs strict IEEE arithmetic")
      message(FATAL_ERROR "${compiler} ${flags} compiled math/ without our refusal (status ${rc}):\n${out}")
    endif()
    message("${compiler} ${flags}: refused")
    continue()
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${compiler} ${flags} cannot compile math/ (status ${rc}):\n${out}")
  endif()
  file(GLOB objects ${dir}/*.o)
  foreach(checker IN ITEMS atan2 sincos)
    if(checker STREQUAL "atan2")
      set(main ${ATAN2_MAIN})
      set(run --quick --threads 2)
    else()
      set(main ${SINCOS_MAIN})
      set(run --edge --threads 2)
    endif()
    execute_process(COMMAND ${compiler} -o ${dir}/check-${checker} ${main} ${objects} ${LIBRARIES} -pthread
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "cannot link check-${checker} with math/ built by ${compiler} ${flags}:\n${out}")
    endif()
    execute_process(COMMAND ${dir}/check-${checker} ${run} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "math/ built by ${compiler} ${flags} rounds wrongly (check-${checker} ${run}):\n${out}")
    endif()
  endforeach()
  message("${compiler} ${flags}: every result correctly rounded")
endforeach()
