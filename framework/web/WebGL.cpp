// Page backend: device contexts, pixel formats and OpenGL contexts on the canvas's WebGL
// context (our fixed-function layer, gl/).
//
// Provides: a client-area device context of the view, the canvas, whose drawing buffer
// has the picture's size (WebWindows.cpp keeps it so); one pixel format (double-buffered
// RGBA, 8 bits a channel, the depth buffer WebGL gives), which ChoosePixelFormat returns
// for any RGBA request and a window keeps once it is set; a rendering context on the
// canvas, none where the browser offers no WebGL (the program then fails as it does
// without OpenGL); SwapBuffers, which draws what the layer has gathered: the browser
// presents the picture when the animation frame's call returns. A lost WebGL context makes
// the view undrawable until the browser restores it: the scene stands still meanwhile; on
// the restored context the view draws its last frame again at once and the next frame
// goes on from there.
// Leaves out: other formats, stencil, accumulation and auxiliary buffers, contexts of
// windows other than the view, and sharing of contexts.
#include "framework/Backend.h"
#include "framework/BackendCalls.h"
#include "framework/Gdi.h"
#include "framework/web/WebInternal.h"
#include "framework/web/gl/WebGL.h"

// The one context, the canvas's; the layer keeps whether it exists and is current.
struct HGLRC__ {
};

namespace {

constexpr const char* kCanvas = "#canvas";

HGLRC__ g_context;
bool g_lost = false;

void OnLost()
{
    g_lost = true;
}

// A paused view shows its picture again at once; a running one gets it with its next frame.
void OnRestored()
{
    g_lost = false;
    if (CWnd* pView = AfxGetView())
        AfxRedrawWindow(pView);
    aquabox_js_wake();
}

} // namespace

HDC AfxBackendGetDC(HWND hWnd)
{
    return &hWnd->dc;
}

void AfxBackendReleaseDC(HWND, HDC)
{
}

BOOL AfxIsWindowDrawable(HWND hWnd)
{
    return hWnd != nullptr && hWnd->visible && hWnd->pictureWidth > 0 && hWnd->pictureHeight > 0 && !g_lost
               ? TRUE
               : FALSE;
}

int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* ppfd)
{
    return hdc != nullptr && ppfd != nullptr && ppfd->iPixelType == PFD_TYPE_RGBA ? 1 : 0;
}

BOOL SetPixelFormat(HDC hdc, int iPixelFormat, const PIXELFORMATDESCRIPTOR*)
{
    if (hdc == nullptr || iPixelFormat != 1 || hdc->window != web::View())
        return FALSE;
    hdc->window->pixelFormat = iPixelFormat;
    return TRUE;
}

HGLRC wglCreateContext(HDC hdc)
{
    if (hdc == nullptr || hdc->window->pixelFormat == 0 || webgl::ContextVersion() != 0)
        return nullptr;
    if (!webgl::CreateContext(kCanvas))
        return AfxSetGLFailure("the browser gives the canvas no WebGL context"), nullptr;
    webgl::SetContextCallbacks(OnLost, OnRestored);
    return &g_context;
}

BOOL wglMakeCurrent(HDC hdc, HGLRC hglrc)
{
    if (hglrc == nullptr) {
        webgl::ReleaseCurrent();
        return TRUE;
    }
    if (hdc == nullptr || hglrc != &g_context || hdc->window->pixelFormat == 0)
        return FALSE;
    return webgl::MakeCurrent() ? TRUE : FALSE;
}

BOOL wglDeleteContext(HGLRC hglrc)
{
    if (hglrc != &g_context || webgl::ContextVersion() == 0)
        return FALSE;
    webgl::DeleteContext();
    return TRUE;
}

BOOL AfxBackendSwapBuffers(HDC hdc)
{
    if (hdc == nullptr || !webgl::IsCurrent() || !AfxIsWindowDrawable(hdc->window))
        return FALSE;
    webgl::Flush();
    return TRUE;
}

bool web::ReadPicture(HWND hWnd, std::vector<std::uint8_t>& rgba)
{
    if (!webgl::IsCurrent() || g_lost || hWnd->pictureWidth <= 0 || hWnd->pictureHeight <= 0)
        return false;
    rgba.resize(static_cast<std::size_t>(hWnd->pictureWidth) * hWnd->pictureHeight * 4);
    webgl::ReadPixels(hWnd->pictureWidth, hWnd->pictureHeight, rgba.data());
    return true;
}
