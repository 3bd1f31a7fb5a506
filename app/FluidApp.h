// The application object: start-up and the idle-driven animation.
#pragma once

#include "framework/Afx.h"

class CFluidView;

class CFluidApp : public CWinApp {
public:
    CFluidApp();
    ~CFluidApp() override;

    BOOL InitInstance() override;
    BOOL OnIdle(LONG lCount) override;

    afx_msg void OnAppAbout();
    afx_msg void OnViewPause();

    // The view to tick; set by the frame as it creates the view's window.
    CFluidView* m_pView = nullptr;
    // No frames run while paused; the picture stays on screen.
    bool m_paused = false;

protected:
    DECLARE_MESSAGE_MAP()
};

extern CFluidApp theApp;
