// The view's construction and its window aspects: creation, size tracking, background.
#include "view/FluidView.h"

#include "framework/Gdi.h"
#include "framework/System.h"

#include <new>

BEGIN_MESSAGE_MAP(CFluidView, CWnd)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

// The scene of the default tank; the camera and iso level take their defaults and
// everything else starts zero, which the first frame's particle step and the never-written
// last grid layers rely on.
CFluidView::CFluidView()
    : m_hglrc(nullptr), m_glInitPending(0), m_cx(0), m_cy(0), m_scene(DEFAULT_TANK), m_dragging(0), m_lastMouseX(0),
      m_lastMouseY(0), m_distanceKeyStep(0.0f), m_dragScale(0.0f)
{
    ScaleInputToTank();
}

CFluidView::~CFluidView() = default;

void CFluidView::ResetWindowState()
{
    crt::srand(1);
    m_glInitPending = 1;
    m_dragging = 0;
    m_lastMouseX = 0;
    m_lastMouseY = 0;
    ScaleInputToTank();
}

void CFluidView::Reset()
{
    m_scene.Reset();
    ResetWindowState();
}

// The new scene is made whole before it replaces the old one, so a tank whose arrays
// cannot be had leaves everything as it was.
bool CFluidView::ResetIntoTank(int tank)
{
    if (tank < DEFAULT_TANK || tank > MAX_TANK)
        return false;
    if (tank == m_scene.Tank()) {
        Reset();
        return true;
    }
    try {
        FluidScene made(tank);
        // The big tanks draw their surface from vertex arrays, whose room is made here.
        PolygonArrays polygons;
        if (tank != DEFAULT_TANK)
            polygons.Make(made.m_nx, made.m_ny, made.m_nz);
        m_scene = std::move(made);
        m_polygons = std::move(polygons);
    } catch (const std::bad_alloc&) {
        return false;
    }
    ResetWindowState();
    return true;
}

BOOL CFluidView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CWnd::PreCreateWindow(cs))
        return FALSE;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~static_cast<LONG>(WS_BORDER);
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW),
                                       AfxBrushFromColor(COLOR_WINDOW + 1), nullptr);
    // The first tick creates the context.
    m_glInitPending = 1;
    return TRUE;
}

// The context goes with the window: released from the thread first, then deleted.
void CFluidView::OnDestroy()
{
    if (m_hglrc != nullptr) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(m_hglrc);
        m_hglrc = nullptr;
    }
}

// A minimised window reports a zero size; the last real size stays for the projection.
void CFluidView::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx != 0 && cy != 0) {
        m_cx = cx;
        m_cy = cy;
    }
}

// The picture is renewed by the next frame, or drawn again on a paint; erasing would only
// make it flicker.
BOOL CFluidView::OnEraseBkgnd(CDC*)
{
    return FALSE;
}

void CFluidView::OnPaint()
{
    Redraw();
}
