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
    std::vector<UINT> checkedItems; // the commands whose menu items show a check mark
    HDC__ dc{};
    int pixelFormat = 0;
    // The picture: the last client size with no side of zero, RGBA rows bottom up.
    int pictureWidth = 0;
    int pictureHeight = 0;
    std::vector<std::uint8_t> frontBuffer;
    // The buffer a context draws into, bound x bound pixels with the picture in its lower
    // left corner. It only grows, and then by half at least: Mesa keeps memory each time
    // a context is bound at another size. Allocated when the window's size changes, never
    // per frame.
    int boundWidth = 0;
    int boundHeight = 0;
    std::vector<std::uint8_t> backBuffer;
};

namespace offscreen::detail {
// The view's buffers follow its client size; the context is rebound if it draws there
// and the drawing buffer had to grow.
void ResizeBuffers(HWND__* window);
void ReportEvent(const char* what, const char* text);
}
