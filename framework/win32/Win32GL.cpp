// Windows backend: device contexts and the present; pixel formats and OpenGL contexts are
// the system's own (WGL).
//
// Provides: the client-area device context of a window (under Wine the view's is its
// frame's), a window counted as drawable while it is shown and its frame is not
// minimised, and SwapBuffers, which first reads the picture that a save asked for.
// Leaves out: pixel formats and contexts of our own: ChoosePixelFormat, SetPixelFormat
// and the wgl functions are the system's.
#include "framework/Backend.h"
#include "framework/Gdi.h"
#include "framework/win32/Win32Internal.h"

HDC AfxBackendGetDC(HWND hWnd)
{
    return GetDC(win32::DrawingWindow(hWnd));
}

void AfxBackendReleaseDC(HWND hWnd, HDC hDC)
{
    if (hDC != nullptr)
        ReleaseDC(win32::DrawingWindow(hWnd), hDC);
}

BOOL AfxIsWindowDrawable(HWND hWnd)
{
    if (hWnd == nullptr || !IsWindowVisible(hWnd))
        return FALSE;
    HWND root = GetAncestor(hWnd, GA_ROOT);
    return root != nullptr && !IsIconic(root);
}

BOOL AfxBackendSwapBuffers(HDC hdc)
{
    win32::KeepPictureIfAsked(hdc);
    return SwapBuffers(hdc);
}
