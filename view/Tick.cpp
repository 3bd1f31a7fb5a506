// The frame cycle: pacing and the fixed order of the stages.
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
