#include "app/FluidApp.h"

#include "app/AboutDialog.h"
#include "app/MainFrame.h"
#include "app/ResourceIds.h"
#include "framework/Session.h"
#include "view/FluidView.h"
#include "view/StateDump.h"

BEGIN_MESSAGE_MAP(CFluidApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_VIEW_PAUSE, OnViewPause)
END_MESSAGE_MAP()

CFluidApp theApp;

namespace {

// The end of a session with --dump-state writes the view's scene.
bool DumpViewState(const std::string& dir, std::string& error)
{
    const CFluidView* pView = theApp.m_pView;
    return pView != nullptr ? DumpState(*pView, dir, error) : (error = "the view is gone", false);
}

} // namespace

CFluidApp::CFluidApp() = default;

CFluidApp::~CFluidApp() = default;

BOOL CFluidApp::InitInstance()
{
    SetRegistryKey("Local AppWizard-Generated Applications");
    AfxSetStateDumper(DumpViewState);

    CMainFrame* pFrame = new CMainFrame;
    m_pMainWnd = pFrame;
    pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr);
    // The pause item shows its check mark, clear while the animation runs; the tank's item
    // has it.
    AfxCheckMenuItem(pFrame, ID_VIEW_PAUSE, m_paused ? TRUE : FALSE);
    pFrame->ShowTank();
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    return TRUE;
}

// Every idle call ticks the view, and asks for more idle time so that ticks run back to back.
// Paused, the program waits for the next message instead.
BOOL CFluidApp::OnIdle(LONG lCount)
{
    const BOOL more = CWinApp::OnIdle(lCount);
    if (m_pView == nullptr || m_paused)
        return more;
    m_pView->Tick();
    return TRUE;
}

void CFluidApp::OnAppAbout()
{
    CAboutDialog aboutDlg;
    aboutDlg.DoModal();
}

// The menu item shows the pause with its check mark.
void CFluidApp::OnViewPause()
{
    m_paused = !m_paused;
    AfxCheckMenuItem(m_pMainWnd, ID_VIEW_PAUSE, m_paused ? TRUE : FALSE);
}
