// The native side of a window for the backends that keep their windows themselves, with no
// window system below them: the offscreen backend and the page. Only their files include
// it; the other backends' handles are the toolkit's windows or the system's own.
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
    // The client area; in the page in device pixels, for the frame and the view the page
    // below its menu bar.
    int clientWidth = 0;
    int clientHeight = 0;
    // The view's picture. Offscreen: the last client size with no side of zero, RGBA rows
    // bottom up. In the page: the canvas's drawing buffer, the size the scene was given
    // last, which is the client area but while a text plays, and then is shown scaled to
    // fit it.
    int pictureWidth = 0;
    int pictureHeight = 0;
    bool doubleClicks = false; // CS_DBLCLKS: a second press arrives as WM_LBUTTONDBLCLK
    int pixelFormat = 0;
    HDC__ dc{};

    // Offscreen only: the title and the menu a window system would show, for the tests and
    // the runner to read, and the buffers the view draws into.
    LPCTSTR title = nullptr;
    const AfxMenuResource* menu = nullptr;
    std::vector<UINT> checkedItems; // the commands whose menu items show a check mark
    std::vector<std::uint8_t> frontBuffer; // the presented picture
    // The buffer a context draws into, bound x bound pixels with the picture in its lower
    // left corner. It only grows, and then by half at least: Mesa keeps memory each time
    // a context is bound at another size. Allocated when the window's size changes, never
    // per frame.
    int boundWidth = 0;
    int boundHeight = 0;
    std::vector<std::uint8_t> backBuffer;
};
