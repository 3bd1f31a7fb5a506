// What the offscreen backend's files share: the native side of a window (KeptWindow.h).
#pragma once

#include "framework/KeptWindow.h"

namespace offscreen::detail {
// The view's buffers follow its client size; the context is rebound if it draws there
// and the drawing buffer had to grow.
void ResizeBuffers(HWND__* window);
void ReportEvent(const char* what, const char* text);
}
