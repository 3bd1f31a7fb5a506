#include "app/FluidApp.h"

#include "app/AboutDialog.h"
#include "app/MainFrame.h"
#include "app/ResourceIds.h"
#include "framework/Session.h"
#include "view/FluidView.h"
#include "view/StateDump.h"

BEGIN_MESSAGE_MAP(CFluidApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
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
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    return TRUE;
}

// Every idle call ticks the view, and asks for more idle time so that ticks run back to back.
BOOL CFluidApp::OnIdle(LONG lCount)
{
    const BOOL more = CWinApp::OnIdle(lCount);
    if (m_pView == nullptr)
        return more;
    m_pView->Tick();
    return TRUE;
}

void CFluidApp::OnAppAbout()
{
    CAboutDialog aboutDlg;
    aboutDlg.DoModal();
}
