#include "app/MainFrame.h"

#include "app/FluidApp.h"
#include "app/ResourceIds.h"

#include <cstdlib>

static_assert(MAX_TANK == AFX_TANK_COUNT && DEFAULT_TANK == 1, "a menu item and a script line for every tank");

IMPLEMENT_DYNAMIC(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_COMMAND(ID_FILE_SAVE_PICTURE, OnFileSavePicture)
    ON_COMMAND(ID_FILE_RESET, OnFileReset)
    ON_COMMAND(AfxTankCommand(1), OnViewTank<1>)
    ON_COMMAND(AfxTankCommand(2), OnViewTank<2>)
    ON_COMMAND(AfxTankCommand(3), OnViewTank<3>)
    ON_COMMAND(AfxTankCommand(4), OnViewTank<4>)
    ON_COMMAND(AfxTankCommand(5), OnViewTank<5>)
    ON_COMMAND(ID_VIEW_FULL_SCREEN, OnViewFullScreen)
    ON_COMMAND(ID_VIEW_LEAVE_FULL_SCREEN, OnViewLeaveFullScreen)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The base class runs first, so that the values set below replace its own.
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.cx = 700;
    cs.cy = 700;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    cs.lpszClass = AfxRegisterWndClass(0);
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The application ticks the view from here on.
    static_cast<CFluidApp*>(AfxGetApp())->m_pView = &m_wndView;
    // The frame layout gives the pane the whole client area and keeps it there.
    if (!m_wndView.Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST,
                          nullptr))
        return -1;
    return 0;
}

void CMainFrame::OnSetFocus(CWnd*)
{
    m_wndView.SetFocus();
}

// The view sees every command first, then the frame and the application.
BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_wndView.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMainFrame::OnFileSavePicture()
{
    AfxSaveWindowPicture(&m_wndView, "Aquabox.png");
}

void CMainFrame::OnFileReset()
{
    m_wndView.Reset();
}

// A tank that cannot be made (its arrays cannot be had) ends the program as a failed GL
// context does: what the session wrote so far is on disk already.
void CMainFrame::ResetIntoTank(int tank)
{
    if (!m_wndView.ResetIntoTank(tank)) {
        AfxMessageBox("ﾒﾓﾘが足りないため、このﾀﾝｸを作れません", MB_OK | MB_ICONEXCLAMATION);
        std::exit(1);
    }
    ShowTank();
}

void CMainFrame::ShowTank()
{
    for (int k = 1; k <= MAX_TANK; ++k)
        AfxCheckMenuItem(this, AfxTankCommand(k), k == m_wndView.Tank() ? TRUE : FALSE);
}

void CMainFrame::OnViewFullScreen()
{
    AfxSetFullScreen(this, !AfxIsFullScreen(this));
}

void CMainFrame::OnViewLeaveFullScreen()
{
    // Esc arrives here in a normal window too, where it must change nothing.
    if (AfxIsFullScreen(this))
        AfxSetFullScreen(this, FALSE);
}
