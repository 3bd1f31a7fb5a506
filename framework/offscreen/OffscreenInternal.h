// What the offscreen backend's files share: the native side of a window.
#pragma once

#include "framework/Afx.h"
#include "framework/Resources.h"

#include <cstdint>
#include <vector>

struct HDC__ {
    HWND__* window;
};

struct HWND__ {
    CWnd* owner = nullptr;
    HWND__* parent = nullptr;
    bool inUse = false;
    bool visible = false;
    int clientWidth = 0;
    int clientHeight = 0;
    LPCTSTR title = nullptr;
    const AfxMenuResource* menu = nullptr;
    HDC__ dc{};
    int pixelFormat = 0;
    // Drawing buffer and presented picture, RGBA rows bottom up; allocated when the
    // window's size changes, never per frame.
    std::vector<std::uint8_t> backBuffer;
    std::vector<std::uint8_t> frontBuffer;
};

namespace offscreen::detail {
// The view's buffers follow its client size; the context is rebound if it draws there.
void ResizeBuffers(HWND__* window);
void ReportEvent(const char* what, const char* text);
}
