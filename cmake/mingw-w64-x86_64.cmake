# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads).
# Only the compilers, the resource compiler and the search roots are set here; the
# project's own options (-ffp-contract=off and the rest) apply unchanged.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One static program: only the system's own DLLs at run time.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# <windows.h> as every file of the program sees it: no min/max macros, the lean subset,
# and the narrow (UTF-8) names, since the framework's texts are UTF-8; the backend calls
# the wide functions by name.
set(CMAKE_C_FLAGS_INIT "-DWIN32_LEAN_AND_MEAN -DNOMINMAX")
set(CMAKE_CXX_FLAGS_INIT "-DWIN32_LEAN_AND_MEAN -DNOMINMAX")

# The test programs run under Wine: through the test harness's wrapper (its own prefix,
# fonts and locale), else Wine as it is.
get_filename_component(AQUABOX_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(EXISTS ${AQUABOX_SOURCE_ROOT}/tests/wine/run)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${AQUABOX_SOURCE_ROOT}/tests/wine/run)
else()
  find_program(AQUABOX_WINE NAMES wine wine64)
  if(AQUABOX_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${AQUABOX_WINE})
  endif()
endif()
