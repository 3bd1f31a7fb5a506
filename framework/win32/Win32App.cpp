// Windows backend: start-up, the message loop and shut-down on the Windows API.
//
// Provides: the framework's start (AfxWinInit, InitInstance), a PeekMessage loop that
// makes the session's idle call (AfxRunIdle, which calls OnIdle) with a rising count while
// it returns TRUE and starts the count anew after each message that is not idle time (as
// the framework's own loop does), no idle call inside the system's modal loops (menus,
// dialogs, message boxes, moving and sizing run their own loops), the window system's
// input handed to the session (AfxDeliverMessage) and the quit when the main window goes
// (ExitInstance, then the exit code), and the main frame's accelerator keys translated into
// its commands.
// Leaves out: multiple instances and the registry.
#include "framework/Backend.h"
#include "framework/BackendCalls.h"
#include "framework/win32/Win32Internal.h"

#include <climits>
#include <cstdio>

namespace {

bool g_quit = false;

// Messages that leave the program as idle as before: painting, the system's caret timer
// and a mouse move to where the mouse already was.
bool IsIdleMessage(const MSG& msg)
{
    static POINT lastMouse = {-1, -1};
    static UINT lastMouseMessage = 0;
    if (msg.message == WM_PAINT || msg.message == 0x0118)
        return false;
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
        if (lastMouseMessage == msg.message && lastMouse.x == msg.pt.x && lastMouse.y == msg.pt.y)
            return false;
        lastMouse = msg.pt;
        lastMouseMessage = msg.message;
    }
    return true;
}

// A key of the main frame's table, for the frame or its view, goes to the frame as its
// command.
bool IsAccelerator(MSG& msg)
{
    HACCEL table = win32::FrameAccelerators();
    CWnd* pMain = AfxGetMainWnd();
    if (table == nullptr || pMain == nullptr || pMain->m_hWnd == nullptr || msg.hwnd == nullptr)
        return false;
    HWND frame = pMain->m_hWnd;
    if (msg.hwnd != frame && !IsChild(frame, msg.hwnd))
        return false;
    return TranslateAcceleratorW(frame, table, &msg) != 0;
}

int RunMessageLoop()
{
    LONG idleCount = 0;
    bool idle = true;
    MSG msg;
    for (;;) {
        while (idle && !g_quit && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!AfxRunIdle(idleCount))
                idle = false;
            else if (idleCount < LONG_MAX)
                ++idleCount;
        }
        do {
            const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
            if (got == 0)
                return static_cast<int>(msg.wParam);
            if (got == -1)
                return 1;
            if (!IsAccelerator(msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            if (IsIdleMessage(msg)) {
                idle = true;
                idleCount = 0;
            }
        } while (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    }
}

} // namespace

int win32::RunApplication()
{
    AfxWinInit();
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || !pApp->InitInstance()) {
        if (pApp != nullptr)
            pApp->ExitInstance();
        return 1;
    }
    const int code = RunMessageLoop();
    const int exitCode = pApp->ExitInstance();
    return code != 0 ? code : exitCode;
}

HINSTANCE win32::Instance()
{
    static const HINSTANCE instance = GetModuleHandleW(nullptr);
    return instance;
}

LRESULT win32::Deliver(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return AfxDeliverMessage(pWnd, message, wParam, lParam);
}

void AfxBackendPostQuit(int nExitCode)
{
    if (g_quit)
        return;
    g_quit = true;
    PostQuitMessage(nExitCode);
}
