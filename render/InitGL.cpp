// Creation of the view's rendering context, once, on the first frame.
#include "view/FluidView.h"

#include "framework/Gdi.h"

#include <GL/gl.h>

#include <cstdlib>

namespace {

// Double-buffered RGBA window drawing with 24 colour and 32 depth bits; nothing else.
const PIXELFORMATDESCRIPTOR kPixelFormat = {
    sizeof(PIXELFORMATDESCRIPTOR), 1,
    PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_GENERIC_ACCELERATED,
    PFD_TYPE_RGBA, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, PFD_MAIN_PLANE, 0, 0, 0, 0,
};

} // namespace

void CFluidView::InitGL()
{
    if (m_hglrc != nullptr) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(m_hglrc);
        m_hglrc = nullptr;
    }

    CClientDC dc(this);
    // A format that cannot be chosen or set shows as a failed context creation.
    const int format = ChoosePixelFormat(dc.GetSafeHdc(), &kPixelFormat);
    SetPixelFormat(dc.GetSafeHdc(), format, &kPixelFormat);
    m_hglrc = wglCreateContext(dc.GetSafeHdc());
    if (m_hglrc == nullptr) {
        AfxMessageBox("OpenGLの初期化に失敗しました", MB_OK | MB_ICONEXCLAMATION);
        std::exit(1);
    }
    wglMakeCurrent(dc.GetSafeHdc(), m_hglrc);

    glClearDepth(1.0);
    glDepthFunc(GL_LESS);
    glCullFace(GL_FRONT);
}
