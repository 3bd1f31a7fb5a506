# The resource script writer, a program for the build machine, built with its compiler:
# AQUABOX_RESOURCE_SCRIPT_TOOL names it. Included by the Windows backend's build, whose
# resource script it writes.
find_program(AQUABOX_HOST_CXX NAMES c++ g++ REQUIRED)
set(AQUABOX_RESOURCE_SCRIPT_TOOL ${CMAKE_CURRENT_BINARY_DIR}/aquabox-resource-script)
add_custom_command(OUTPUT ${AQUABOX_RESOURCE_SCRIPT_TOOL}
  COMMAND ${AQUABOX_HOST_CXX} -std=c++17 -Wall -Wextra -I${CMAKE_SOURCE_DIR}
    ${CMAKE_CURRENT_LIST_DIR}/ResourceScript.cpp ${CMAKE_SOURCE_DIR}/app/Resources.cpp
    -o ${AQUABOX_RESOURCE_SCRIPT_TOOL}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ResourceScript.cpp ${CMAKE_SOURCE_DIR}/framework/win32/ResourceIds.h
    ${CMAKE_SOURCE_DIR}/app/Resources.cpp ${CMAKE_SOURCE_DIR}/framework/Resources.h
  COMMENT "Building the resource script writer for the build machine")
