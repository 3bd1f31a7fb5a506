// The frame cycle: pacing and the fixed order of the stages, and the last frame's picture
// drawn again.
#include "view/FluidView.h"

#include "framework/Gdi.h"
#include "framework/System.h"

#include <GL/gl.h>

DWORD CFluidView::s_lastFrameTime = 0;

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
    if (m_glInitPending) {
        InitGL();
        m_glInitPending = 0;
        SeedParticles();
    }
    SetupRenderState();
    BuildDensityField();
    FindCrossings();
    ComputeNodeNormals();
    ComputeCrossingNormals();
    DrawWallCaps();
    DrawInteriorCells();
    DrawContainer();

    glFinish();
    SwapBuffers(dc.GetSafeHdc());
}

void CFluidView::Redraw()
{
    if (m_hglrc == nullptr || !AfxIsWindowDrawable(m_hWnd))
        return;
    CClientDC dc(this);
    // SetupRenderState places the light under the camera the last frame left; that frame
    // placed it under the one before, which a held key may have turned. The light goes
    // back to where the frame had it, in eye coordinates; the camera stays, as the next
    // frame expects it.
    GLfloat light[4];
    glGetLightfv(GL_LIGHT0, GL_POSITION, light);
    SetupRenderState();
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    glPopMatrix();
    DrawWallCaps();
    DrawInteriorCells();
    DrawContainer();

    glFinish();
    SwapBuffers(dc.GetSafeHdc());
}
