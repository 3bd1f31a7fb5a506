# GoogleTest built from Debian's sources (googletest) with the compiler of a cross build,
# whose target has no GoogleTest of its own: the Windows and the WebAssembly builds.
macro(aquabox_gtest_from_sources)
  set(GTEST_ROOT /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GTEST_ROOT} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  include(GoogleTest)
endmacro()
