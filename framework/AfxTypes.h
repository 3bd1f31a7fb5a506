// Basic types, geometry and window constants of the framework layer.
// On Windows they are the system's own, from <windows.h>; elsewhere only what the
// application code names is declared here. The framework's own names follow either way.
#pragma once

#include <cstdint>

#ifdef _WIN32
#include <windows.h>
// Left over from 16-bit pointers and empty today; they would take ordinary names away.
#undef far
#undef near
#else

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using SHORT = std::int16_t;
using INT_PTR = std::intptr_t;
// 64 bits wide on every processor, as on 64-bit Windows: a message parameter carries a pair
// of 32-bit values (AfxPackPair), also where pointers are 32 bits (WebAssembly).
using WPARAM = std::uint64_t;
using LPARAM = std::int64_t;
using LRESULT = std::int64_t;
using LPCTSTR = const char*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Opaque handles; each backend gives them its own meaning.
#define AFX_DECLARE_HANDLE(name) \
    struct name##__;             \
    using name = name##__*;

AFX_DECLARE_HANDLE(HWND)
AFX_DECLARE_HANDLE(HDC)
AFX_DECLARE_HANDLE(HGLRC)
AFX_DECLARE_HANDLE(HCURSOR)
AFX_DECLARE_HANDLE(HBRUSH)
AFX_DECLARE_HANDLE(HICON)
AFX_DECLARE_HANDLE(HMENU)

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCTSTR lpszName = nullptr;
    LPCTSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;


// Dialog and control styles.
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;
constexpr DWORD SS_LEFT = 0x00;
constexpr DWORD SS_ICON = 0x03;
constexpr DWORD SS_NOPREFIX = 0x80;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01;

// Window class styles, cursor and colours.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr int COLOR_WINDOW = 5;
constexpr int IDC_ARROW = 32512;

// Position left to the window system.
constexpr int CW_USEDEFAULT = INT32_MIN;

// ShowWindow commands and WM_SIZE types.
constexpr int SW_SHOW = 5;
constexpr UINT SIZE_RESTORED = 0;
constexpr UINT SIZE_MINIMIZED = 1;
constexpr UINT SIZE_MAXIMIZED = 2;

// Dialog results and message box types.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;


// Messages.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;

// Mouse key flags carried in wParam of the mouse messages.
constexpr UINT MK_LBUTTON = 0x0001;

#endif // _WIN32

// ---- The framework's own names ----------------------------------------------------------

struct CPoint {
    int x = 0;
    int y = 0;
    CPoint() = default;
    CPoint(int px, int py) : x(px), y(py) {}
};

struct CRect : RECT {
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
};

constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

// Framework command identifiers.
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT AFX_IDS_APP_TITLE = 57344;
// The message of a picture that could not be saved; the file's path follows it.
constexpr UINT AFX_IDP_FAILED_TO_SAVE_PICTURE = 0xF130;
// The scene from its start again: a command of the session recording, beside about and exit.
constexpr UINT ID_FILE_RESET = 32771;
// The scene from its start again in tank k (1 to AFX_TANK_COUNT): command ID_VIEW_TANK_1 + k - 1,
// a command of the session recording too.
constexpr int AFX_TANK_COUNT = 5;
constexpr UINT ID_VIEW_TANK_1 = 32776;
constexpr UINT AfxTankCommand(int tank) { return ID_VIEW_TANK_1 + static_cast<UINT>(tank - 1); }
// The tank a command chooses, or 0 for another command.
constexpr int AfxTankOfCommand(UINT id)
{
    return id >= ID_VIEW_TANK_1 && id < ID_VIEW_TANK_1 + AFX_TANK_COUNT ? static_cast<int>(id - ID_VIEW_TANK_1) + 1 : 0;
}
// The page's session: its menu (shown before the last popup of the frame's menu) and
// commands, and the texts of a page whose program has ended or that gives a link.
constexpr UINT AFX_IDR_SESSION = 0xF150;
constexpr UINT ID_SESSION_RECORD = 0xE160;
constexpr UINT ID_SESSION_PLAY = 0xE161;
constexpr UINT ID_SESSION_COPY_LINK = 0xE162;
// Ends a played text at once, the window going on live; on the desktop a key of its own.
constexpr UINT ID_SESSION_STOP_PLAYING = 0xE163;
constexpr UINT AFX_IDS_PROGRAM_ENDED = 0xF140;
constexpr UINT AFX_IDS_START_AGAIN = 0xF141;
constexpr UINT AFX_IDS_LINK_COPIED = 0xF142;
constexpr UINT AFX_IDS_LINK_NOT_COPIED = 0xF143;

// Two signed 32-bit values in one LPARAM (client coordinates, sizes).
inline LPARAM AfxPackPair(int lo, int hi)
{
    return static_cast<LPARAM>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(lo)) |
                               (static_cast<std::uint64_t>(static_cast<std::uint32_t>(hi)) << 32));
}
inline int AfxPairLo(LPARAM v) { return static_cast<std::int32_t>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu); }
inline int AfxPairHi(LPARAM v) { return static_cast<std::int32_t>(static_cast<std::uint64_t>(v) >> 32); }
