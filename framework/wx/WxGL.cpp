// Desktop backend: device contexts, pixel formats and OpenGL contexts through the
// toolkit's GL canvas (GLX).
//
// Provides: a client-area device context of every shown and realised window;
// ChoosePixelFormat over a small table of RGBA formats (double or single buffer, 8 bits per
// colour channel, depth 32, 24, 16 or none), returning the closest one that the display
// supports or 0 where it supports none (a display without GLX); SetPixelFormat, which puts
// a GL canvas of that format in place of the child's plain window; rendering contexts that
// are made current on that canvas; SwapBuffers.
// Leaves out: colour depths other than 8 bits per channel, alpha, accumulation, stencil
// and auxiliary buffers, overlay planes, palettes, pixel formats on top-level windows and
// DescribePixelFormat. A window without a GL canvas gets no rendering context.
//
// A window counts as drawable once the window system has shown it on screen and while it
// has its native window: under a window manager a frame is mapped, placed and shown only
// after the manager has answered, well after Show, and its children get their X windows
// then. A context is made current only on a drawable canvas, and buffers are swapped only
// on the canvas whose context is current, so that no GLX request goes to a window without
// one. X errors of GLX requests are ignored rather than left to the toolkit's handler,
// which ends the process.
#include "framework/Backend.h"
#include "framework/Gdi.h"
#include "framework/wx/WxInternal.h"

#include <wx/glcanvas.h>
#include <wx/utils.h>

#include <GL/glx.h>

#include <array>
#include <cstdlib>
#include <memory>

struct HGLRC__ {
    std::unique_ptr<wxGLContext> context;
};

namespace {

struct PixelFormat {
    bool doubleBuffer;
    int depthBits;
};

// The formats the backend can give a window; ChoosePixelFormat's results index it from 1.
constexpr std::array<PixelFormat, 8> kFormats = {{
    {true, 32}, {true, 24}, {true, 16}, {true, 0},
    {false, 32}, {false, 24}, {false, 16}, {false, 0},
}};

wxGLAttributes Attributes(const PixelFormat& format)
{
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().MinRGBA(8, 8, 8, 0);
    if (format.doubleBuffer)
        attributes.DoubleBuffer();
    attributes.Depth(format.depthBits);
    attributes.EndList();
    return attributes;
}

// How far a format is from the request: the buffering first, then the depth buffer, a
// deeper one before a shallower one at the same distance.
int Distance(const PixelFormat& format, const PIXELFORMATDESCRIPTOR& request)
{
    const bool wantDouble = (request.dwFlags & PFD_DOUBLEBUFFER) != 0;
    const int depthGap = std::abs(format.depthBits - request.cDepthBits);
    const int shallower = format.depthBits < request.cDepthBits ? 1 : 0;
    return (format.doubleBuffer != wantDouble ? 1000 : 0) + depthGap * 2 + shallower;
}

// The toolkit asserts when asked about formats on a display without the extension.
bool DisplayHasGlx()
{
    auto* display = static_cast<Display*>(wxGetDisplay());
    int errorBase = 0;
    int eventBase = 0;
    return display != nullptr && glXQueryExtension(display, &errorBase, &eventBase);
}

} // namespace

HDC AfxBackendGetDC(HWND hWnd)
{
    return AfxIsWindowDrawable(hWnd) ? &hWnd->dc : nullptr;
}

void AfxBackendReleaseDC(HWND, HDC)
{
}

BOOL AfxIsWindowDrawable(HWND hWnd)
{
    return hWnd != nullptr && hWnd->exposed && hWnd->window != nullptr && hWnd->window->IsShownOnScreen() &&
                   hWnd->window->GTKGetDrawingWindow() != nullptr
               ? TRUE
               : FALSE;
}

int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* ppfd)
{
    if (!DisplayHasGlx()) {
        auto* display = static_cast<Display*>(wxGetDisplay());
        AfxSetGLFailure(std::string("the display ") + (display != nullptr ? DisplayString(display) : "") +
                        " has no GLX extension");
        return 0;
    }
    if (hdc == nullptr || ppfd == nullptr || ppfd->iPixelType != PFD_TYPE_RGBA)
        return AfxSetGLFailure("ChoosePixelFormat: no RGBA format was asked for"), 0;
    int best = 0;
    int bestDistance = 0;
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        const int distance = Distance(kFormats[i], *ppfd);
        if ((best == 0 || distance < bestDistance) && wxGLCanvas::IsDisplaySupported(Attributes(kFormats[i]))) {
            best = static_cast<int>(i) + 1;
            bestDistance = distance;
        }
    }
    if (best == 0)
        AfxSetGLFailure("ChoosePixelFormat: GLX offers no double-buffered RGBA visual with a depth buffer");
    return best;
}

// A window keeps the first format it is given, as on the platform whose calls these are.
BOOL SetPixelFormat(HDC hdc, int iPixelFormat, const PIXELFORMATDESCRIPTOR*)
{
    if (hdc == nullptr || iPixelFormat < 1 || iPixelFormat > static_cast<int>(kFormats.size()) || !DisplayHasGlx())
        return FALSE;
    HWND hWnd = hdc->window;
    if (hWnd->topLevel)
        return FALSE;
    if (hWnd->pixelFormat != 0)
        return hWnd->pixelFormat == iPixelFormat ? TRUE : FALSE;
    const wxGLAttributes attributes = Attributes(kFormats[static_cast<std::size_t>(iPixelFormat - 1)]);
    if (!wxGLCanvas::IsDisplaySupported(attributes))
        return FALSE;
    wxWindow* old = hWnd->window;
    auto* canvas = new wxGLCanvas(old->GetParent(), attributes, wxID_ANY, old->GetPosition(), old->GetSize(),
                                  hWnd->wxStyle);
    wxbackend::ReplaceChildWindow(hWnd, canvas);
    hWnd->canvas = canvas;
    hWnd->pixelFormat = iPixelFormat;
    return TRUE;
}

HGLRC wglCreateContext(HDC hdc)
{
    if (hdc == nullptr || hdc->window->canvas == nullptr)
        return AfxSetGLFailure("wglCreateContext: the view has no pixel format"), nullptr;
    auto context = std::make_unique<wxGLContext>(hdc->window->canvas);
    if (!context->IsOK())
        return AfxSetGLFailure("glXCreateContext failed for the view's visual"), nullptr;
    auto* hglrc = new HGLRC__;
    hglrc->context = std::move(context);
    return hglrc;
}

BOOL wglMakeCurrent(HDC hdc, HGLRC hglrc)
{
    if (hglrc == nullptr) {
        if (Display* display = glXGetCurrentDisplay())
            glXMakeCurrent(display, None, nullptr);
        return TRUE;
    }
    if (hdc == nullptr || hdc->window->canvas == nullptr || !AfxIsWindowDrawable(hdc->window))
        return FALSE;
    return hglrc->context->SetCurrent(*hdc->window->canvas) ? TRUE : FALSE;
}

BOOL wglDeleteContext(HGLRC hglrc)
{
    if (hglrc == nullptr)
        return FALSE;
    delete hglrc;
    return TRUE;
}

BOOL AfxBackendSwapBuffers(HDC hdc)
{
    if (hdc == nullptr || hdc->window->canvas == nullptr || !AfxIsWindowDrawable(hdc->window) ||
        glXGetCurrentDrawable() != hdc->window->canvas->GetXWindow())
        return FALSE;
    wxbackend::KeepPictureIfAsked(hdc->window);
    return hdc->window->canvas->SwapBuffers() ? TRUE : FALSE;
}

namespace {

int g_glxOpcode = 0;
XErrorHandler g_toolkitErrorHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error)
{
    if (g_glxOpcode != 0 && error->request_code == g_glxOpcode)
        return 0;
    return g_toolkitErrorHandler != nullptr ? g_toolkitErrorHandler(display, error) : 0;
}

} // namespace

void wxbackend::IgnoreGlxErrors()
{
    auto* display = static_cast<Display*>(wxGetDisplay());
    int eventBase = 0;
    int errorBase = 0;
    if (display == nullptr || !XQueryExtension(display, "GLX", &g_glxOpcode, &eventBase, &errorBase))
        return;
    g_toolkitErrorHandler = XSetErrorHandler(OnXError);
}
