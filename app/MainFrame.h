// The main frame: a plain framed window with the menu, holding the view by value.
#pragma once

#include "framework/Afx.h"
#include "view/FluidView.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The tank menu's check mark on the view's tank.
    void ShowTank();

    CFluidView m_wndView;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnFileSavePicture();
    afx_msg void OnFileReset();
    template <int K>
    afx_msg void OnViewTank()
    {
        ResetIntoTank(K);
    }
    void ResetIntoTank(int tank);
    afx_msg void OnViewFullScreen();
    afx_msg void OnViewLeaveFullScreen();
    DECLARE_MESSAGE_MAP()
};
