// The application framework: application object, windows, message maps, command
// routing, modal dialogs and message boxes. The classes here are backend-neutral;
// the native side of each window lives behind HWND and is provided by the backend
// linked into the program (framework/wx, framework/offscreen or framework/win32).
#pragma once

#include "AfxTypes.h"

class CCmdTarget;
class CWnd;
class CDC;
struct CCreateContext;
struct AFX_CMDHANDLERINFO;

#define afx_msg

// Run-time class information: the class name and its base, nothing more.
struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)
#define DECLARE_DYNAMIC(class_name)                                                        \
public:                                                                                    \
    static const CRuntimeClass class##class_name;                                          \
    const CRuntimeClass* GetRuntimeClass() const override { return &class##class_name; }
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                     \
    const CRuntimeClass class_name::class##class_name = {#class_name, RUNTIME_CLASS(base_class_name)};

// ---- Message maps -------------------------------------------------------------------
// A class's message map is a static table of entries; dispatch walks the table of the
// object's class and then those of its bases. Each entry holds a small function that
// unpacks the message's parameters and calls the handler.

using AFX_PMSG = LRESULT (*)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nID;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;
    const AFX_MSGMAP_ENTRY* lpEntries;
};

namespace afx_thunk {
template <typename T, auto F>
LRESULT Create(CCmdTarget* p, WPARAM, LPARAM l)
{
    return (static_cast<T*>(p)->*F)(reinterpret_cast<LPCREATESTRUCT>(l));
}
template <typename T, auto F>
LRESULT Size(CCmdTarget* p, WPARAM w, LPARAM l)
{
    (static_cast<T*>(p)->*F)(static_cast<UINT>(w), AfxPairLo(l), AfxPairHi(l));
    return 0;
}
template <typename T, auto F>
LRESULT EraseBkgnd(CCmdTarget* p, WPARAM w, LPARAM)
{
    return (static_cast<T*>(p)->*F)(reinterpret_cast<CDC*>(w));
}
template <typename T, auto F>
LRESULT SetFocus(CCmdTarget* p, WPARAM w, LPARAM)
{
    (static_cast<T*>(p)->*F)(reinterpret_cast<CWnd*>(w));
    return 0;
}
template <typename T, auto F>
LRESULT Mouse(CCmdTarget* p, WPARAM w, LPARAM l)
{
    (static_cast<T*>(p)->*F)(static_cast<UINT>(w), CPoint(AfxPairLo(l), AfxPairHi(l)));
    return 0;
}
template <typename T, auto F>
LRESULT Void(CCmdTarget* p, WPARAM, LPARAM)
{
    (static_cast<T*>(p)->*F)();
    return 0;
}
} // namespace afx_thunk

#define DECLARE_MESSAGE_MAP()                                                              \
protected:                                                                                 \
    static const AFX_MSGMAP* GetThisMessageMap();                                          \
    const AFX_MSGMAP* GetMessageMap() const override;

// The entries live in a function so that ThisClass can name the class in the macros below.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                             \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }      \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                        \
    {                                                                                      \
        using ThisClass [[maybe_unused]] = theClass;                                       \
        using TheBaseClass = baseClass;                                                    \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                  \
    {0, 0, nullptr}};                                                                      \
        static const AFX_MSGMAP map = {TheBaseClass::GetThisMessageMap(), &entries[0]};    \
        return &map;                                                                       \
    }

#define AFX_MSG_ENTRY(msg, id, thunk, fn) {msg, id, &afx_thunk::thunk<ThisClass, &ThisClass::fn>},

#define ON_WM_CREATE() AFX_MSG_ENTRY(WM_CREATE, 0, Create, OnCreate)
#define ON_WM_DESTROY() AFX_MSG_ENTRY(WM_DESTROY, 0, Void, OnDestroy)
#define ON_WM_SIZE() AFX_MSG_ENTRY(WM_SIZE, 0, Size, OnSize)
#define ON_WM_ERASEBKGND() AFX_MSG_ENTRY(WM_ERASEBKGND, 0, EraseBkgnd, OnEraseBkgnd)
#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, 0, Void, OnPaint)
#define ON_WM_SETFOCUS() AFX_MSG_ENTRY(WM_SETFOCUS, 0, SetFocus, OnSetFocus)
#define ON_WM_LBUTTONDOWN() AFX_MSG_ENTRY(WM_LBUTTONDOWN, 0, Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MSG_ENTRY(WM_LBUTTONUP, 0, Mouse, OnLButtonUp)
#define ON_WM_MOUSEMOVE() AFX_MSG_ENTRY(WM_MOUSEMOVE, 0, Mouse, OnMouseMove)
#define ON_COMMAND(id, fn) AFX_MSG_ENTRY(WM_COMMAND, id, Void, fn)

// ---- Command targets and windows ----------------------------------------------------

class CObject {
public:
    virtual ~CObject() = default;
    static const CRuntimeClass classCObject;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
    BOOL IsKindOf(const CRuntimeClass* pClass) const;
};

class CCmdTarget : public CObject {
public:
    // Runs the ON_COMMAND handler for nID in this object's message map.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, UINT nMessage, UINT nID);

    friend class CWnd;
};

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  int x, int y, int nWidth, int nHeight, CWnd* pParentWnd, UINT nID);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL DestroyWindow();

    BOOL ShowWindow(int nCmdShow);
    void UpdateWindow();
    CWnd* SetFocus();
    void GetClientRect(RECT* lpRect) const;
    void MoveWindow(const RECT& rect);
    CWnd* GetDlgItem(UINT nID) const;
    UINT GetDlgCtrlID() const { return m_nID; }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // The window and its CWnd object, for backends dispatching native events.
    static CWnd* FromHandle(HWND hWnd);

    // The key polls and presents of a window's code resolve here first, so that the
    // session sees them: the system's GetAsyncKeyState and SwapBuffers, recorded, and the
    // key state answered from the played file while one plays.
    static SHORT GetAsyncKeyState(int vKey);
    static BOOL SwapBuffers(HDC hdc);

    HWND m_hWnd = nullptr;

protected:
    // Default processing of the message being handled.
    LRESULT Default();
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void PostNcDestroy();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nID = 0;
    CWnd* m_pParent = nullptr;
};

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    // Creates the frame with the menu, title and icon of resource nIDResource.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Gives the child AFX_IDW_PANE_FIRST the whole client area.
    void RecalcLayout();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()
};

struct CDataExchange {
    BOOL m_bSaveAndValidate = FALSE;
};

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Runs the dialog of the template modally; the result is the id that ended it.
    virtual INT_PTR DoModal();
    UINT GetTemplateID() const { return m_nIDTemplate; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
};

// ---- The application ------------------------------------------------------------------

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual BOOL OnIdle(LONG lCount);
    virtual int ExitInstance();

    void SetRegistryKey(LPCTSTR lpszRegistryKey);

    CWnd* m_pMainWnd = nullptr;
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;

protected:
    afx_msg void OnAppExit();
    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
// Completes the application object before InitInstance: its name defaults to string
// AFX_IDS_APP_TITLE. Backends call it once at start-up.
void AfxWinInit();
CWnd* AfxGetMainWnd();
// The main frame's view, its child AFX_IDW_PANE_FIRST; null without one.
CWnd* AfxGetView();
// The WM_SIZE type of a client size: a window of no size is minimised.
UINT AfxSizeType(int cx, int cy);

// ---- Window classes, cursors, message boxes, exceptions -------------------------------

struct AfxWndClass {
    UINT nClassStyle;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    HICON hIcon;
};

// Registers (or finds) a window class with these attributes and returns its name.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                            HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);
// The attributes of a class name returned by AfxRegisterWndClass, or null.
const AfxWndClass* AfxLookupWndClass(LPCTSTR lpszClassName);

#ifndef _WIN32
// On Windows the system's own LoadCursor.
HCURSOR LoadCursor(void* hInstance, int idCursor);
#endif

inline HBRUSH AfxBrushFromColor(int colorIndexPlusOne)
{
    return reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(colorIndexPlusOne));
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);

// ---- Desktop services of the main frame and the view ----------------------------------

// Shows or clears the check mark of the frame's menu item of this command.
void AfxCheckMenuItem(CWnd* pFrame, UINT nID, BOOL bChecked);
// The frame over the whole screen without its borders and title, or back as it was.
void AfxSetFullScreen(CWnd* pFrame, BOOL bFullScreen);
BOOL AfxIsFullScreen(CWnd* pFrame);
// Asks the user where to save the window's picture (drawn again for it, as the window shows
// it), proposing the name in the user's pictures folder, and writes it there as PNG; a
// failure is told in a message box with the system's reason.
void AfxSaveWindowPicture(CWnd* pWnd, LPCTSTR lpszFileName);

class CException {
public:
    virtual ~CException() = default;
};
class CResourceException : public CException {};
[[noreturn]] void AfxThrowResourceException();
