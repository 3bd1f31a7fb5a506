// Windows: creation, destruction, message dispatch through the message maps, the frame
// layout and command routing, modal dialogs and message boxes. The native side of every
// call is the backend's (Backend.h).
#include "Afx.h"
#include "Backend.h"
#include "Gdi.h"
#include "Session.h"
#include "Translation.h"

#include <array>
#include <cstring>

namespace {

// What Default() needs to repeat a message's default handling: handlers such as OnSize get
// unpacked arguments, so the raw ones are kept here while WindowProc runs.
struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
CurrentMessage g_current{};

// Live windows and their objects; a program has a handful at most.
std::array<CWnd*, 32> g_windows{};

// Takes the first free slot, so a slot freed by Unregister is used again and the table's order is
// not the order of creation.
void Register(CWnd* pWnd)
{
    for (CWnd*& slot : g_windows) {
        if (slot == nullptr) {
            slot = pWnd;
            return;
        }
    }
}

// Clears the slot in place and moves nothing, so DestroyWindow can keep walking the table while
// the children it destroys leave it.
void Unregister(CWnd* pWnd)
{
    for (CWnd*& slot : g_windows) {
        if (slot == pWnd)
            slot = nullptr;
    }
}

} // namespace

// ---- CWnd ------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWnd, CObject)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// By now the derived parts are gone: virtual calls made from here reach CWnd's own versions, so a
// derived class's WM_DESTROY handler or PostNcDestroy does not run. A class that needs them must
// destroy its window earlier.
CWnd::~CWnd()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    for (CWnd* pWnd : g_windows) {
        if (pWnd != nullptr && pWnd->m_hWnd == hWnd)
            return pWnd;
    }
    return nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext*)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd, nID);
}

// Lets PreCreateWindow adjust the request, makes the native window, then registers the object and
// sends WM_CREATE. On FALSE a frame may already have deleted itself, so the caller must not touch
// it.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, CWnd* pParentWnd, UINT nID)
{
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    if (!PreCreateWindow(cs))
        return FALSE;

    m_hWnd = AfxBackendCreateWindow(this, cs, nID);
    if (m_hWnd == nullptr)
        return FALSE;
    // The ID, parent and table entry are set before WM_CREATE, so that its handler can already use
    // GetDlgItem and FromHandle, and children it creates can name this window as parent.
    m_nID = nID;
    m_pParent = pParentWnd;
    Register(this);
    // Only -1 refuses the window. A class without a WM_CREATE handler gets 0 from DefWindowProc,
    // and creation goes on.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

// Returns FALSE when there is no window, so a second call does nothing. The order matters:
// WM_DESTROY is sent while the handle, parent and table entry still hold, and PostNcDestroy comes
// last because it may delete the object.
BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    CWinApp* pApp = AfxGetApp();
    const bool isMain = pApp != nullptr && pApp->m_pMainWnd == this;
    if (isMain)
        AfxBackendPostQuit(0);
    SendMessage(WM_DESTROY);
    // Children go first, so that each object sees its own window end.
    for (CWnd* pChild : g_windows) {
        if (pChild != nullptr && pChild->m_pParent == this)
            pChild->DestroyWindow();
    }
    HWND hWnd = m_hWnd;
    // Cleared before PostNcDestroy, so that the destructor run by a frame's delete finds no window
    // and does not destroy it twice.
    m_hWnd = nullptr;
    m_pParent = nullptr;
    Unregister(this);
    AfxBackendDestroyWindow(hWnd);
    if (isMain)
        pApp->m_pMainWnd = nullptr;
    // No member may be used after this call; the returned value is a constant.
    PostNcDestroy();
    return TRUE;
}

void CWnd::PostNcDestroy()
{
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    AfxBackendShowWindow(m_hWnd, nCmdShow);
    return TRUE;
}

void CWnd::UpdateWindow()
{
    AfxBackendUpdateWindow(m_hWnd);
}

CWnd* CWnd::SetFocus()
{
    AfxBackendSetFocus(m_hWnd);
    return nullptr;
}

void CWnd::GetClientRect(RECT* lpRect) const
{
    AfxBackendGetClientRect(m_hWnd, lpRect);
}

void CWnd::MoveWindow(const RECT& rect)
{
    AfxBackendMoveWindow(m_hWnd, rect);
}

// Finds direct children only, not grandchildren; with equal IDs the first in the table wins.
CWnd* CWnd::GetDlgItem(UINT nID) const
{
    for (CWnd* pWnd : g_windows) {
        if (pWnd != nullptr && pWnd->m_pParent == this && pWnd->m_nID == nID)
            return pWnd;
    }
    return nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The message being handled, for Default(); kept outside the object, which a handler
    // may delete (a frame goes with its window).
    const CurrentMessage saved = g_current;
    // Messages nest: a WM_SIZE to the frame can move the view, which gets its own WM_SIZE.
    // Restoring the saved message afterwards lets the outer handler still call Default()
    // correctly.
    g_current = {message, wParam, lParam};
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        // Commands skip the message-map lookup by message and DefWindowProc; the result is nonzero
        // when some target on the route handled the ID.
        result = OnCmdMsg(static_cast<UINT>(wParam), 0, nullptr, nullptr);
    } else if (const AFX_MSGMAP_ENTRY* e = FindEntry(GetMessageMap(), message, 0)) {
        result = e->pfn(this, wParam, lParam);
    } else {
        result = DefWindowProc(message, wParam, lParam);
    }
    g_current = saved;
    return result;
}

// Meaningful only inside a handler, since it works on the message WindowProc stored last.
LRESULT CWnd::Default()
{
    return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam);
}

// What a window does with a message it does not handle: closing destroys it; the native
// side does its own default work for the rest.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM, LPARAM)
{
    if (message == WM_CLOSE)
        DestroyWindow();
    return 0;
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}

SHORT CWnd::GetAsyncKeyState(int vKey)
{
    return AfxSessionGetAsyncKeyState(vKey);
}

BOOL CWnd::SwapBuffers(HDC hdc)
{
    return AfxSessionSwapBuffers(hdc);
}

CWnd* AfxGetView()
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain != nullptr ? pMain->GetDlgItem(AFX_IDW_PANE_FIRST) : nullptr;
}

// Only 0 x 0 counts as minimised: 640 x 0 is still SIZE_RESTORED, so a frame lays out its view for
// it.
UINT AfxSizeType(int cx, int cy)
{
    return cx == 0 && cy == 0 ? SIZE_MINIMIZED : SIZE_RESTORED;
}

// ---- CFrameWnd -------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // LoadFrame passes no class name, so its frames get their window class here.
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, nullptr, AfxBrushFromColor(COLOR_WINDOW + 1));
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext*)
{
    LPCTSTR title = AfxLoadString(nIDResource);
    if (!CreateEx(0, nullptr, title, dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, pParentWnd, 0))
        return FALSE;
    // The menu, icon and accelerators are attached to an existing handle, so this must follow
    // CreateEx.
    AfxBackendSetFrameResources(m_hWnd, AfxFindMenu(nIDResource), AfxFindIcon(nIDResource),
                                AfxFindAccelerators(nIDResource));
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT)
{
    return 0;
}

void CFrameWnd::OnSize(UINT nType, int, int)
{
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd*)
{
    if (CWnd* pView = GetDlgItem(AFX_IDW_PANE_FIRST))
        pView->SetFocus();
}

// The view gets the frame's whole client area. A frame without a view yet, as during its own
// creation, is left alone.
void CFrameWnd::RecalcLayout()
{
    CWnd* pView = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pView == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    pView->MoveWindow(client);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    // The frame's own map comes first, then the application's. ID_APP_EXIT may end here in
    // WM_CLOSE, which deletes the main frame during this call, so nothing of the frame is used
    // afterwards.
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// A frame lives on the heap and goes with its window.
void CFrameWnd::PostNcDestroy()
{
    delete this;
}

// ---- CDialog ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

// Data is exchanged once before the dialog opens and again, with m_bSaveAndValidate set, only
// after IDOK; any other result skips the second pass. A missing template gives -1 before any
// exchange.
INT_PTR CDialog::DoModal()
{
    const AfxDialogResource* tmpl = AfxFindDialog(m_nIDTemplate);
    if (tmpl == nullptr)
        return -1;
    CDataExchange dx;
    DoDataExchange(&dx);
    const INT_PTR result = AfxBackendDoModal(this, *tmpl);
    dx.m_bSaveAndValidate = TRUE;
    if (result == IDOK)
        DoDataExchange(&dx);
    return result;
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

// ---- Message boxes, exceptions, device contexts ----------------------------------------

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    CWinApp* pApp = AfxGetApp();
    // The caption is the application's name, else the title string, else empty; only the text goes
    // through AfxTranslate.
    LPCTSTR caption = pApp != nullptr && pApp->m_pszAppName != nullptr ? pApp->m_pszAppName
                                                                     : AfxLoadString(AFX_IDS_APP_TITLE);
    return AfxBackendMessageBox(AfxTranslate(lpszText), caption != nullptr ? caption : "", nType);
}

void AfxThrowResourceException()
{
    throw CResourceException();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr)
{
    // A null pointer or a window not yet created throws like a failed request. The destructor does
    // not run after a throwing constructor, so it releases only a context that was obtained.
    m_hDC = m_hWnd != nullptr ? AfxBackendGetDC(m_hWnd) : nullptr;
    if (m_hDC == nullptr)
        AfxThrowResourceException();
}

CClientDC::~CClientDC()
{
    AfxBackendReleaseDC(m_hWnd, m_hDC);
}

void AfxCheckMenuItem(CWnd* pFrame, UINT nID, BOOL bChecked)
{
    // Frames without a native window are ignored, here and in the functions below, so the backend
    // gets no null handle from them.
    if (pFrame != nullptr && pFrame->m_hWnd != nullptr)
        AfxBackendCheckMenuItem(pFrame->m_hWnd, nID, bChecked);
}

void AfxSetFullScreen(CWnd* pFrame, BOOL bFullScreen)
{
    if (pFrame != nullptr && pFrame->m_hWnd != nullptr)
        AfxBackendSetFullScreen(pFrame->m_hWnd, bFullScreen);
}

BOOL AfxIsFullScreen(CWnd* pFrame)
{
    return pFrame != nullptr && pFrame->m_hWnd != nullptr ? AfxBackendIsFullScreen(pFrame->m_hWnd) : FALSE;
}

void AfxSaveWindowPicture(CWnd* pWnd, LPCTSTR lpszFileName)
{
    if (pWnd != nullptr && pWnd->m_hWnd != nullptr)
        AfxBackendSaveWindowPicture(pWnd->m_hWnd, lpszFileName);
}
