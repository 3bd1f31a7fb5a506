// What the picture harness's files share.
#pragma once

namespace harness {
// The canvas the harness page draws into.
constexpr const char* kCanvas = "#view";
// The WebGL version asked for (0: the best the browser offers).
int WebGLVersion();
}
