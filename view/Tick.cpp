// The frame cycle: pacing and the fixed order of the stages, and the last frame's picture
// drawn again.
#include "view/FluidView.h"

#include "framework/Gdi.h"
#include "framework/System.h"
#include "parallel/Workers.h"

#include <GL/gl.h>

DWORD CFluidView::s_lastFrameTime = 0;

namespace {

// SetupRenderState places the light under the modelview matrix the frame before left, so a
// frame's light stands under the camera of the frame before it: the one a drawing again
// needs. Not set: the identity of a context made in that frame.
struct Camera {
    bool set;
    float azimuth;
    float polar;
    float distance;
};
Camera s_lightCamera{};
Camera s_frameCamera{};

} // namespace

void CFluidView::Tick()
{
    const DWORD now = GetTickCount();
    // The unsigned difference measures the interval across a wrap of the tick count too.
    if (now - s_lastFrameTime <= FRAME_INTERVAL_MS || !AfxIsWindowDrawable(m_hWnd)) {
        Sleep(1);
        return;
    }
    s_lastFrameTime = now;

    PollKeys();
    StepParticles();

    CClientDC dc(this);
    const bool newContext = m_glInitPending != 0;
    if (m_glInitPending) {
        InitGL();
        m_glInitPending = 0;
        SeedParticles();
    }
    s_lightCamera = newContext ? Camera{} : s_frameCamera;
    s_frameCamera = {true, m_scene.m_azimuth, m_scene.m_polar, m_scene.m_distance};
    SetupRenderState();
    BuildDensityField();
    FindCrossings();
    ComputeNodeNormals();
    ComputeCrossingNormals();
    DrawWallCaps();
    DrawInteriorCells();
    workers::Rest();
    DrawContainer();

    glFinish();
    SwapBuffers(dc.GetSafeHdc());
}

void CFluidView::Redraw()
{
    if (m_hglrc == nullptr || !AfxIsWindowDrawable(m_hWnd))
        return;
    CClientDC dc(this);
    // The matrix the last frame placed its light under comes back first: from a setup
    // under that frame's earlier camera, whose values the camera members hold meanwhile
    // and give back bit for bit, or as the identity. The setup that follows places the
    // light there and sets the last frame's camera again, as the next frame expects it.
    if (s_lightCamera.set) {
        FluidScene& s = m_scene;
        const Camera own = {true, s.m_azimuth, s.m_polar, s.m_distance};
        s.m_azimuth = s_lightCamera.azimuth;
        s.m_polar = s_lightCamera.polar;
        s.m_distance = s_lightCamera.distance;
        SetupRenderState();
        s.m_azimuth = own.azimuth;
        s.m_polar = own.polar;
        s.m_distance = own.distance;
    } else {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    SetupRenderState();
    DrawWallCaps();
    DrawInteriorCells();
    workers::Rest();
    DrawContainer();

    glFinish();
    SwapBuffers(dc.GetSafeHdc());
}
