// Offscreen backend: device contexts and OpenGL through OSMesa.
//
// Provides: one pixel format (RGBA, 8 bits a channel, 24-bit depth, double-buffered: the
// frame is drawn into a back buffer that SwapBuffers copies to the presented picture;
// the back buffer may be larger than the window, the picture is its lower left corner,
// which Mesa may then round by one in the last bit of a colour),
// contexts made current on a window's buffer, and the failure of context creation on
// request (AQUABOX_OFFSCREEN_NO_GL set and not empty).
// Leaves out: every other format, stencil, accumulation and auxiliary buffers, sharing
// of contexts.
#include "framework/Backend.h"
#include "framework/BackendCalls.h"
#include "framework/Gdi.h"
#include "framework/offscreen/Offscreen.h"
#include "framework/offscreen/OffscreenInternal.h"

#include <GL/osmesa.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

struct HGLRC__ {
    OSMesaContext context;
};

namespace {

HGLRC__ g_contexts[4];
HGLRC g_current = nullptr;
HWND g_currentWindow = nullptr;

constexpr int kMaxSide = 8192;

bool Bind(HGLRC context, HWND window)
{
    return OSMesaMakeCurrent(context->context, window->backBuffer.data(), GL_UNSIGNED_BYTE, window->boundWidth,
                             window->boundHeight) != 0;
}

// At least needed; when that is more than now, at least half as much again.
int Grown(int now, int needed)
{
    return needed <= now ? now : std::max(needed, std::min(now + now / 2, kMaxSide));
}

} // namespace

void offscreen::detail::ResizeBuffers(HWND__* window)
{
    int width = window->clientWidth;
    int height = window->clientHeight;
    // A side of zero is a minimised window: it keeps its picture, buffers and size, and
    // the picture comes back with the window. A window that starts so gets one pixel.
    if (width <= 0 || height <= 0) {
        if (!window->frontBuffer.empty())
            return;
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    window->pictureWidth = width;
    window->pictureHeight = height;
    window->frontBuffer.assign(static_cast<std::size_t>(width) * height * 4, 0);
    if (width <= window->boundWidth && height <= window->boundHeight)
        return;
    window->boundWidth = Grown(window->boundWidth, width);
    window->boundHeight = Grown(window->boundHeight, height);
    window->backBuffer.assign(static_cast<std::size_t>(window->boundWidth) * window->boundHeight * 4, 0);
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
    if (fail != nullptr && *fail != '\0') {
        AfxSetGLFailure(std::string("no OSMesa context was asked for: ") + offscreen::kFailContextVariable + " is set");
        return nullptr;
    }
    if (hdc == nullptr || hdc->window->pixelFormat == 0)
        return AfxSetGLFailure("wglCreateContext: the window has no pixel format"), nullptr;
    for (HGLRC__& slot : g_contexts) {
        if (slot.context == nullptr) {
            slot.context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
            if (slot.context == nullptr)
                AfxSetGLFailure("OSMesaCreateContextExt failed (RGBA, 24 depth bits)");
            return slot.context != nullptr ? &slot : nullptr;
        }
    }
    return AfxSetGLFailure("wglCreateContext: every context slot is taken"), nullptr;
}

BOOL wglMakeCurrent(HDC hdc, HGLRC hglrc)
{
    if (hglrc == nullptr) {
        // Mesa keeps no pointer to a context that may be deleted next.
        OSMesaMakeCurrent(nullptr, nullptr, GL_UNSIGNED_BYTE, 0, 0);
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

BOOL AfxBackendSwapBuffers(HDC hdc)
{
    if (hdc == nullptr)
        return FALSE;
    HWND__* w = hdc->window;
    const std::size_t row = static_cast<std::size_t>(w->pictureWidth) * 4;
    const std::size_t stride = static_cast<std::size_t>(w->boundWidth) * 4;
    for (int y = 0; y < w->pictureHeight; ++y)
        std::memcpy(&w->frontBuffer[y * row], &w->backBuffer[y * stride], row);
    g_presentedWindow = w;
    if (!AfxInRedraw())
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
        image.width = g_presentedWindow->pictureWidth;
        image.height = g_presentedWindow->pictureHeight;
        image.rgba = g_presentedWindow->frontBuffer.data();
    }
    return image;
}
