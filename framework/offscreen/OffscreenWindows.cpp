// Offscreen backend: windows, the message loop, dialogs and message boxes, without any
// display.
//
// Provides: top-level and child windows with a client size (the main frame's client area
// is the size given to Start; children are laid out by the frame), WM_SIZE on every size
// change, menu commands, modal dialogs that are reported and closed with OK at once,
// message boxes that print their text on stderr, the idle loop with a rising idle count,
// the quit at the end of the main window, and the program's texts in English where the
// environment's language is not Japanese (the catalogue beside the executable).
// Leaves out: painting (a test draws a window again with AfxRedrawWindow), focus, cursors,
// window positions, icons, full screen and saving pictures (reported as an event); the
// menu is only remembered with its check marks, its commands arrive through SendCommand,
// and accelerator keys are not read.
#include "framework/Backend.h"
#include "framework/offscreen/Offscreen.h"
#include "framework/offscreen/OffscreenInternal.h"

#include "framework/Translation.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

std::array<HWND__, 16> g_windows;
int g_frameWidth = 0;
int g_frameHeight = 0;
bool g_quit = false;
int g_exitCode = 0;
LONG g_idleCount = 0;
offscreen::EventSink g_sink = nullptr;

void SetClientSize(HWND hWnd, int cx, int cy)
{
    hWnd->clientWidth = cx;
    hWnd->clientHeight = cy;
    offscreen::detail::ResizeBuffers(hWnd);
    hWnd->owner->SendMessage(WM_SIZE, AfxSizeType(cx, cy), AfxPackPair(cx, cy));
}

} // namespace

void offscreen::detail::ReportEvent(const char* what, const char* text)
{
    if (g_sink != nullptr)
        g_sink(what, text);
}

HWND AfxBackendCreateWindow(CWnd* pWnd, const CREATESTRUCT& cs, UINT)
{
    for (HWND__& w : g_windows) {
        if (!w.inUse) {
            w = HWND__{};
            w.inUse = true;
            w.owner = pWnd;
            w.parent = cs.hwndParent;
            w.visible = (static_cast<DWORD>(cs.style) & WS_VISIBLE) != 0;
            w.title = cs.lpszName;
            return &w;
        }
    }
    return nullptr;
}

void AfxBackendDestroyWindow(HWND hWnd)
{
    *hWnd = HWND__{};
}

void AfxBackendShowWindow(HWND hWnd, int)
{
    hWnd->visible = true;
    // A top-level window gets its client size once it is shown.
    if (hWnd->parent == nullptr && hWnd->clientWidth == 0)
        SetClientSize(hWnd, g_frameWidth, g_frameHeight);
}

void AfxBackendUpdateWindow(HWND)
{
}

void AfxBackendSetFocus(HWND)
{
}

void AfxBackendGetClientRect(HWND hWnd, RECT* lpRect)
{
    *lpRect = CRect(0, 0, hWnd->clientWidth, hWnd->clientHeight);
}

void AfxBackendMoveWindow(HWND hWnd, const RECT& rect)
{
    const int cx = rect.right - rect.left;
    const int cy = rect.bottom - rect.top;
    if (cx != hWnd->clientWidth || cy != hWnd->clientHeight)
        SetClientSize(hWnd, cx, cy);
}

void AfxBackendSetClientSize(HWND hWnd, int cx, int cy)
{
    if (cx != hWnd->clientWidth || cy != hWnd->clientHeight)
        SetClientSize(hWnd, cx, cy);
}

void AfxBackendSetFrameResources(HWND hFrame, const AfxMenuResource* menu, const AfxIconResource*,
                                 const AfxAcceleratorResource*)
{
    hFrame->menu = menu;
}

void AfxBackendCheckMenuItem(HWND hFrame, UINT nID, BOOL bChecked)
{
    std::vector<UINT>& checked = hFrame->checkedItems;
    checked.erase(std::remove(checked.begin(), checked.end(), nID), checked.end());
    if (bChecked)
        checked.push_back(nID);
}

// There is no screen to fill: the view keeps the size the script gives it.
void AfxBackendSetFullScreen(HWND, BOOL)
{
}

BOOL AfxBackendIsFullScreen(HWND)
{
    return FALSE;
}

void AfxBackendSaveWindowPicture(HWND, LPCTSTR lpszFileName)
{
    offscreen::detail::ReportEvent("save picture", lpszFileName);
}

INT_PTR AfxBackendDoModal(CDialog*, const AfxDialogResource& tmpl)
{
    offscreen::detail::ReportEvent("dialog", tmpl.caption);
    return IDOK;
}

// The text alone is the offscreen form of the box; the caption is the program's name.
int AfxBackendMessageBox(LPCTSTR lpszText, LPCTSTR, UINT)
{
    offscreen::detail::ReportEvent("message box", lpszText);
    std::fprintf(stderr, "%s\n", lpszText);
    const std::string cause = AfxTakeGLFailure();
    if (!cause.empty())
        std::fprintf(stderr, "%s\n", cause.c_str());
    std::fflush(stderr);
    return IDOK;
}

void AfxBackendPostQuit(int nExitCode)
{
    g_quit = true;
    g_exitCode = nExitCode;
}

// ---- The driver ------------------------------------------------------------------------

namespace {

// Without its catalogue (a test binary, a moved executable) the program keeps its own texts.
bool UseCatalogForEnvironment()
{
    if (AfxKeepsOwnTexts(AfxEnvironmentLocale()))
        return false;
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    return n > 0 && AfxUseCatalogFile(AfxCatalogPathBeside(std::string(exe, static_cast<std::size_t>(n))));
}

} // namespace

bool offscreen::Start(int width, int height)
{
    g_frameWidth = width;
    g_frameHeight = height;
    g_quit = false;
    g_idleCount = 0;
    static const bool translated = UseCatalogForEnvironment();
    (void)translated;
    AfxWinInit();
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->InitInstance() && AfxGetMainWnd() != nullptr;
}

bool offscreen::Idle()
{
    if (g_quit)
        return false;
    return AfxGetApp()->OnIdle(g_idleCount++) != FALSE;
}

bool offscreen::RunFrame()
{
    const std::uint64_t before = FramesPresented();
    while (FramesPresented() == before) {
        if (!Idle())
            return false;
    }
    return true;
}

void offscreen::Close()
{
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SendMessage(WM_CLOSE);
    g_idleCount = 0;
    if (CWinApp* pApp = AfxGetApp())
        pApp->ExitInstance();
}

bool offscreen::HasQuit()
{
    return g_quit;
}

int offscreen::ExitCode()
{
    return g_exitCode;
}

void offscreen::SendMouse(UINT message, int x, int y)
{
    g_idleCount = 0;
    if (CWnd* pView = AfxGetView())
        pView->SendMessage(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, AfxPackPair(x, y));
}

void offscreen::ResizeView(int cx, int cy)
{
    g_idleCount = 0;
    if (CWnd* pView = AfxGetView())
        SetClientSize(pView->m_hWnd, cx, cy);
}

void offscreen::SendCommand(UINT id)
{
    g_idleCount = 0;
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SendMessage(WM_COMMAND, id);
}

LPCTSTR offscreen::MainWindowTitle()
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain != nullptr ? pMain->m_hWnd->title : nullptr;
}

const AfxMenuResource* offscreen::MainWindowMenu()
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain != nullptr ? pMain->m_hWnd->menu : nullptr;
}

bool offscreen::MenuItemChecked(UINT nID)
{
    CWnd* pMain = AfxGetMainWnd();
    if (pMain == nullptr)
        return false;
    const std::vector<UINT>& checked = pMain->m_hWnd->checkedItems;
    return std::find(checked.begin(), checked.end(), nID) != checked.end();
}

void offscreen::SetEventSink(EventSink sink)
{
    g_sink = sink;
}

void offscreen::Deliver(const ScriptEvent& ev)
{
    switch (ev.action) {
    case ScriptAction::Key:
        SetKeyDown(ev.a, ev.b != 0);
        break;
    case ScriptAction::LButtonDown:
        SendMouse(WM_LBUTTONDOWN, ev.a, ev.b);
        break;
    case ScriptAction::LButtonUp:
        SendMouse(WM_LBUTTONUP, ev.a, ev.b);
        break;
    case ScriptAction::MouseMove:
        SendMouse(WM_MOUSEMOVE, ev.a, ev.b);
        break;
    case ScriptAction::Size:
        ResizeView(ev.a, ev.b);
        break;
    case ScriptAction::CommandAbout:
        SendCommand(ID_APP_ABOUT);
        break;
    case ScriptAction::CommandExit:
        SendCommand(ID_APP_EXIT);
        break;
    case ScriptAction::CommandReset:
        SendCommand(ID_FILE_RESET);
        break;
    case ScriptAction::Tank:
        SendCommand(AfxTankCommand(ev.a));
        break;
    }
}
