// The view's construction and its window aspects: creation, size tracking, background.
#include "view/FluidView.h"

#include "framework/Gdi.h"
#include "framework/System.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CFluidView, CWnd)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

// Camera and iso level take their defaults; everything else starts zero, which the first
// frame's particle step and the never-written last grid layers rely on.
CFluidView::CFluidView()
    : m_hglrc(nullptr), m_glInitPending(0), m_cx(0), m_cy(0), m_azimuth(DEFAULT_AZIMUTH),
      m_polar(DEFAULT_POLAR), m_distance(DEFAULT_DISTANCE), m_isoLevel(DEFAULT_ISO_LEVEL), m_density{},
      m_nodePos{}, m_crossX{}, m_crossY{}, m_crossZ{}, m_crossNormalX{}, m_crossNormalY{},
      m_crossNormalZ{}, m_nodeNormal{}, m_hasCrossX{}, m_hasCrossY{}, m_hasCrossZ{}, m_pos{},
      m_prevPos{}, m_vel{}, m_boxMax{}, m_boxMin{}, m_dragging(0), m_lastMouseX(0), m_lastMouseY(0)
{
}

CFluidView::~CFluidView() = default;

namespace {

template <typename T, std::size_t N>
void Clear(T (&values)[N])
{
    std::fill(values, values + N, T{});
}

} // namespace

void CFluidView::Reset()
{
    crt::srand(1);
    m_glInitPending = 1;
    m_azimuth = DEFAULT_AZIMUTH;
    m_polar = DEFAULT_POLAR;
    m_distance = DEFAULT_DISTANCE;
    m_isoLevel = DEFAULT_ISO_LEVEL;
    Clear(m_density);
    Clear(m_nodePos);
    Clear(m_crossX);
    Clear(m_crossY);
    Clear(m_crossZ);
    Clear(m_crossNormalX);
    Clear(m_crossNormalY);
    Clear(m_crossNormalZ);
    Clear(m_nodeNormal);
    Clear(m_hasCrossX);
    Clear(m_hasCrossY);
    Clear(m_hasCrossZ);
    Clear(m_pos);
    Clear(m_prevPos);
    Clear(m_vel);
    m_boxMax = Float3{};
    m_boxMin = Float3{};
    m_dragging = 0;
    m_lastMouseX = 0;
    m_lastMouseY = 0;
}

// Only the default tank can be made so far.
bool CFluidView::ResetIntoTank(int tank)
{
    if (tank != DEFAULT_TANK)
        return false;
    Reset();
    return true;
}

int CFluidView::Tank() const
{
    return DEFAULT_TANK;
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
