# Build for the browser and for node with Debian's emscripten (3.1.6): WebAssembly, run by
# node for the tests and the tools (CMAKE_CROSSCOMPILING_EMULATOR), by a browser for the page.
# scripts/build-web configures with it.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
find_program(AQUABOX_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${AQUABOX_NODE} CACHE FILEPATH "runs the wasm programs" FORCE)
