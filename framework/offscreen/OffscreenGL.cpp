// Offscreen backend: device contexts and OpenGL through OSMesa.
//
// Provides: one pixel format (RGBA, 8 bits a channel, 24-bit depth, double-buffered: the
// frame is drawn into a back buffer that SwapBuffers copies to the presented picture),
// contexts made current on a window's buffer, and the failure of context creation on
// request (AQUABOX_OFFSCREEN_NO_GL set and not empty).
// Leaves out: every other format, stencil, accumulation and auxiliary buffers, sharing
// of contexts.
#include "framework/Backend.h"
#include "framework/Gdi.h"
#include "framework/offscreen/Offscreen.h"
#include "framework/offscreen/OffscreenInternal.h"

#include <GL/osmesa.h>

#include <cstdlib>
#include <cstring>

struct HGLRC__ {
    OSMesaContext context;
};

namespace {

HGLRC__ g_contexts[4];
HGLRC g_current = nullptr;
HWND g_currentWindow = nullptr;

// A buffer needs at least one pixel to bind a context to it.
int BufferWidth(const HWND__* w) { return w->clientWidth > 0 ? w->clientWidth : 1; }
int BufferHeight(const HWND__* w) { return w->clientHeight > 0 ? w->clientHeight : 1; }

bool Bind(HGLRC context, HWND window)
{
    return OSMesaMakeCurrent(context->context, window->backBuffer.data(), GL_UNSIGNED_BYTE,
                             BufferWidth(window), BufferHeight(window)) != 0;
}

} // namespace

void offscreen::detail::ResizeBuffers(HWND__* window)
{
    // A minimised window keeps its buffers; the picture comes back with the window.
    if (window->clientWidth == 0 || window->clientHeight == 0) {
        if (!window->backBuffer.empty())
            return;
    }
    const std::size_t bytes = static_cast<std::size_t>(BufferWidth(window)) * BufferHeight(window) * 4;
    window->backBuffer.assign(bytes, 0);
    window->frontBuffer.assign(bytes, 0);
    if (g_current != nullptr && g_currentWindow == window)
        Bind(g_current, window);
}

HDC AfxBackendGetDC(HWND hWnd)
{
    hWnd->dc.window = hWnd;
    return &hWnd->dc;
}

void AfxBackendReleaseDC(HWND, HDC)
{
}

BOOL AfxIsWindowDrawable(HWND hWnd)
{
    if (hWnd == nullptr)
        return FALSE;
    for (const HWND__* w = hWnd; w != nullptr; w = w->parent) {
        if (!w->visible)
            return FALSE;
    }
    return TRUE;
}

int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* ppfd)
{
    if (hdc == nullptr || ppfd == nullptr)
        return 0;
    const bool supported = (ppfd->dwFlags & PFD_SUPPORT_OPENGL) != 0 && ppfd->iPixelType == PFD_TYPE_RGBA;
    return supported ? 1 : 0;
}

BOOL SetPixelFormat(HDC hdc, int iPixelFormat, const PIXELFORMATDESCRIPTOR*)
{
    if (hdc == nullptr || iPixelFormat != 1)
        return FALSE;
    hdc->window->pixelFormat = iPixelFormat;
    return TRUE;
}

HGLRC wglCreateContext(HDC hdc)
{
    const char* fail = std::getenv(offscreen::kFailContextVariable);
    if (hdc == nullptr || hdc->window->pixelFormat == 0 || (fail != nullptr && *fail != '\0'))
        return nullptr;
    for (HGLRC__& slot : g_contexts) {
        if (slot.context == nullptr) {
            slot.context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
            return slot.context != nullptr ? &slot : nullptr;
        }
    }
    return nullptr;
}

BOOL wglMakeCurrent(HDC hdc, HGLRC hglrc)
{
    if (hglrc == nullptr) {
        g_current = nullptr;
        g_currentWindow = nullptr;
        return TRUE;
    }
    if (hdc == nullptr || !Bind(hglrc, hdc->window))
        return FALSE;
    g_current = hglrc;
    g_currentWindow = hdc->window;
    return TRUE;
}

BOOL wglDeleteContext(HGLRC hglrc)
{
    if (hglrc == nullptr || hglrc->context == nullptr)
        return FALSE;
    if (g_current == hglrc) {
        g_current = nullptr;
        g_currentWindow = nullptr;
    }
    OSMesaDestroyContext(hglrc->context);
    hglrc->context = nullptr;
    return TRUE;
}

namespace {
std::uint64_t g_framesPresented = 0;
const HWND__* g_presentedWindow = nullptr;
}

BOOL SwapBuffers(HDC hdc)
{
    if (hdc == nullptr)
        return FALSE;
    HWND__* w = hdc->window;
    std::memcpy(w->frontBuffer.data(), w->backBuffer.data(), w->backBuffer.size());
    g_presentedWindow = w;
    ++g_framesPresented;
    return TRUE;
}

std::uint64_t offscreen::FramesPresented()
{
    return g_framesPresented;
}

offscreen::Image offscreen::PresentedImage()
{
    Image image;
    if (g_presentedWindow != nullptr && g_presentedWindow->inUse) {
        image.width = BufferWidth(g_presentedWindow);
        image.height = BufferHeight(g_presentedWindow);
        image.rgba = g_presentedWindow->frontBuffer.data();
    }
    return image;
}
