// Windows backend: windows, menus, icons, the about box and message boxes on the
// Windows API itself.
//
// Provides: one native window class per framework class (its style, cursor, brush and
// icon), the frame and its child view, the window system's messages turned into the
// framework's (sizes and mouse positions packed as the framework packs them, menu
// commands as WM_COMMAND with the id), the mouse captured while the left button is
// down, WM_PAINT drawing the view's picture again without a new frame, real menus (with
// separators, the key of each item's command and check marks), the accelerator table and
// the icon built from the resource tables, full screen over the frame's monitor, a first
// window fitted to the work area, modal dialogs from an in-memory template
// centred over their owner, MessageBoxW (its text on stderr as well), a frame resized
// for the size its view is asked to have, and under Wine the view's OpenGL drawn through
// the frame (Wine shows none in child windows).
// Leaves out: the system menu's extra items, keyboard messages (the view
// polls the keys) and non-client painting of our own.
#include "framework/Backend.h"
#include "framework/BackendCalls.h"
#include "framework/Gdi.h"
#include "framework/win32/Win32Internal.h"

#include <windowsx.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

HMENU g_frameMenu = nullptr;
const AfxMenuResource* g_menuResource = nullptr; // what g_frameMenu was made from
UINT g_command = 0; // the menu command or accelerator being delivered, or 0
HACCEL g_frameAccelerators = nullptr;
HICON g_bigIcon = nullptr;
HICON g_smallIcon = nullptr;
// A top-level window reports its client size once it is first shown.
bool g_frameSizeReported = false;

// The frame over the whole monitor, and what it had before.
struct FullScreen {
    HWND frame = nullptr;
    LONG_PTR style = 0;
    WINDOWPLACEMENT placement{};
};
FullScreen g_fullScreen;

LRESULT CALLBACK WindowProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The native class of a framework class name; registered the first time it is asked for.
const wchar_t* NativeClass(LPCTSTR frameworkClass)
{
    struct Entry {
        LPCTSTR name;
        std::wstring native;
    };
    static std::vector<Entry> classes;
    for (const Entry& e : classes) {
        if (e.name == frameworkClass)
            return e.native.c_str();
    }
    const AfxWndClass* a = AfxLookupWndClass(frameworkClass);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = (a != nullptr ? a->nClassStyle : CS_DBLCLKS) | CS_OWNDC;
    wc.lpfnWndProc = WindowProcedure;
    wc.hInstance = win32::Instance();
    wc.hCursor = a != nullptr && a->hCursor != nullptr ? a->hCursor : LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    wc.hbrBackground = a != nullptr ? a->hbrBackground : nullptr;
    wc.hIcon = a != nullptr ? a->hIcon : nullptr;
    std::wstring native = L"Aquabox:" + std::to_wstring(classes.size());
    wc.lpszClassName = native.c_str();
    if (RegisterClassExW(&wc) == 0)
        return nullptr;
    classes.push_back({frameworkClass, std::move(native)});
    return classes.back().native.c_str();
}

// The window system packs two 16-bit values; the framework two 32-bit ones.
LPARAM Repacked(LPARAM lParam)
{
    return AfxPackPair(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

// Wine (8.0) shows nothing that OpenGL draws into a child window: the child's device
// context has no X drawable, so the copy of the offscreen picture goes nowhere; only a
// top-level window's OpenGL reaches the screen. Under Wine the view therefore draws
// through its frame's device context, over the frame's whole client area.
bool UnderWine()
{
    static const bool wine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

// Validates what needs painting; the view draws its picture again, without a new frame
// (under Wine also when its frame, which shows it, is painted).
void PaintAgain(HWND hWnd, CWnd* pWnd)
{
    PAINTSTRUCT ps;
    BeginPaint(hWnd, &ps);
    EndPaint(hWnd, &ps);
    if (UnderWine() && GetParent(hWnd) == nullptr)
        pWnd = pWnd->GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pWnd != nullptr && wglGetCurrentContext() != nullptr &&
        WindowFromDC(wglGetCurrentDC()) == win32::DrawingWindow(hWnd))
        AfxRedrawWindow(pWnd);
}

LRESULT CALLBACK WindowProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    if (pWnd == nullptr)
        return DefWindowProcW(hWnd, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
    case WM_DESTROY:
        // The framework sends its own.
        return DefWindowProcW(hWnd, message, wParam, lParam);
    case WM_SIZE:
        if (GetParent(hWnd) == nullptr)
            g_frameSizeReported = true;
        win32::Deliver(pWnd, WM_SIZE, wParam, AfxPackPair(LOWORD(lParam), HIWORD(lParam)));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(hWnd);
        win32::Deliver(pWnd, message, wParam, Repacked(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == hWnd)
            ReleaseCapture();
        win32::Deliver(pWnd, message, wParam, Repacked(lParam));
        return 0;
    case WM_MOUSEMOVE:
        win32::Deliver(pWnd, message, wParam, Repacked(lParam));
        return 0;
    case WM_COMMAND:
        // Menu commands and accelerators only: notifications of controls are not ours.
        if (HIWORD(wParam) <= 1 && lParam == 0) {
            const UINT outer = g_command;
            g_command = LOWORD(wParam);
            win32::Deliver(pWnd, WM_COMMAND, LOWORD(wParam), 0);
            g_command = outer;
        }
        return 0;
    case WM_CLOSE:
        win32::Deliver(pWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SETFOCUS:
        pWnd->SendMessage(WM_SETFOCUS, 0, 0);
        return 0;
    case WM_ERASEBKGND: {
        CDC dc;
        dc.m_hDC = reinterpret_cast<HDC>(wParam);
        if (pWnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0) == 0 &&
            GetPixelFormat(dc.m_hDC) != 0)
            return 1; // the picture covers the background
        return DefWindowProcW(hWnd, message, wParam, lParam);
    }
    case WM_PAINT:
        PaintAgain(hWnd, pWnd);
        return 0;
    default:
        return DefWindowProcW(hWnd, message, wParam, lParam);
    }
}

// ---- Icons --------------------------------------------------------------------------

// One image of the icon resource as a system icon: colours with a full alpha channel,
// and the mask that marks the transparent pixels.
HICON MakeIcon(const AfxIconImage& image)
{
    BITMAPV5HEADER bi{};
    bi.bV5Size = sizeof bi;
    bi.bV5Width = image.width;
    bi.bV5Height = -image.height; // top down
    bi.bV5Planes = 1;
    bi.bV5BitCount = 32;
    bi.bV5Compression = BI_BITFIELDS;
    bi.bV5RedMask = 0x00FF0000;
    bi.bV5GreenMask = 0x0000FF00;
    bi.bV5BlueMask = 0x000000FF;
    bi.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (colour == nullptr)
        return nullptr;
    const int maskStride = ((image.width + 15) / 16) * 2;
    std::vector<BYTE> mask(static_cast<std::size_t>(maskStride * image.height), 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t argb = AfxIconPixel(image, x, y);
            pixels[y * image.width + x] = argb;
            if ((argb >> 24) == 0)
                mask[static_cast<std::size_t>(y * maskStride + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
        }
    }
    HBITMAP maskBitmap = CreateBitmap(image.width, image.height, 1, 1, mask.data());
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour;
    info.hbmMask = maskBitmap;
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(colour);
    DeleteObject(maskBitmap);
    return icon;
}

HICON IconOfSize(const AfxIconResource* icon, int size)
{
    if (icon == nullptr || icon->count == 0)
        return nullptr;
    const AfxIconImage* best = &icon->images[0];
    for (std::size_t i = 0; i < icon->count; ++i) {
        if (icon->images[i].width == size)
            best = &icon->images[i];
    }
    return MakeIcon(*best);
}

// ---- Dialogs ------------------------------------------------------------------------

// An in-memory dialog template: DLGTEMPLATE and its DLGITEMTEMPLATEs, each followed by
// its variable-length parts, as the dialog manager reads them.
class TemplateWriter {
public:
    void Word(WORD w) { m_words.push_back(w); }
    void Dword(DWORD d)
    {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    void Text(const char* utf8)
    {
        for (wchar_t c : win32::Widen(utf8))
            Word(static_cast<WORD>(c));
        Word(0);
    }
    void AlignDword()
    {
        if (m_words.size() % 2 != 0)
            Word(0);
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    std::vector<WORD> m_words;
};

struct DialogState {
    const AfxDialogResource* tmpl;
    const AfxIconResource* icon;
    HICON shownIcon;
};

void CentreOverOwner(HWND hDlg)
{
    HWND owner = GetWindow(hDlg, GW_OWNER);
    RECT area{};
    if (owner == nullptr || !GetWindowRect(owner, &area) || IsIconic(owner))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    RECT box{};
    GetWindowRect(hDlg, &box);
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    SetWindowPos(hDlg, nullptr, area.left + (area.right - area.left - w) / 2,
                 area.top + (area.bottom - area.top - h) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK DialogProcedure(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        auto* state = reinterpret_cast<DialogState*>(lParam);
        SetWindowLongPtrW(hDlg, DWLP_USER, lParam);
        for (std::size_t i = 0; i < state->tmpl->count; ++i) {
            const AfxDialogControl& c = state->tmpl->controls[i];
            if (c.kind != AfxControlKind::StaticIcon)
                continue;
            if (state->shownIcon == nullptr)
                state->shownIcon = IconOfSize(AfxFindIcon(c.iconId), 32);
            // Static controls without an id are found by their place in the template.
            HWND control = GetDlgItem(hDlg, 0xF000 + static_cast<int>(i));
            SendMessageW(control, STM_SETICON, reinterpret_cast<WPARAM>(state->shownIcon), 0);
        }
        CentreOverOwner(hDlg);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(hDlg, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

HWND win32::DrawingWindow(HWND hWnd)
{
    if (UnderWine() && GetParent(hWnd) != nullptr)
        return GetAncestor(hWnd, GA_ROOT);
    return hWnd;
}

HWND AfxBackendCreateWindow(CWnd*, const CREATESTRUCT& cs, UINT nID)
{
    const wchar_t* wndClass = NativeClass(cs.lpszClass);
    if (wndClass == nullptr)
        return nullptr;
    const std::wstring title = win32::Widen(cs.lpszName);
    HMENU idOrMenu = cs.hwndParent != nullptr ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : nullptr;
    // The view draws with OpenGL, which wants its window and the frame around it clipped
    // from each other's painting; under Wine the frame draws the view's picture itself.
    DWORD style = static_cast<DWORD>(cs.style) | WS_CLIPSIBLINGS;
    if (!(UnderWine() && cs.hwndParent == nullptr))
        style |= WS_CLIPCHILDREN;
    if (cs.hwndParent != nullptr)
        return CreateWindowExW(cs.dwExStyle, wndClass, title.c_str(), style, cs.x, cs.y, cs.cx, cs.cy,
                               cs.hwndParent, idOrMenu, win32::Instance(), nullptr);
    style &= ~static_cast<DWORD>(WS_CHILD);
    // A first window larger than the work area (the screen less the task bar) is made to
    // fit it, and placed within it.
    RECT work{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
        work = RECT{0, 0, 0, 0};
    const int workWidth = work.right - work.left;
    const int workHeight = work.bottom - work.top;
    int cx = cs.cx;
    int cy = cs.cy;
    if (workWidth > 0 && cx != CW_USEDEFAULT && cx > workWidth)
        cx = workWidth;
    if (workHeight > 0 && cy != CW_USEDEFAULT && cy > workHeight)
        cy = workHeight;
    HWND hWnd = CreateWindowExW(cs.dwExStyle, wndClass, title.c_str(), style, cs.x, cs.y, cx, cy, nullptr, nullptr,
                                win32::Instance(), nullptr);
    RECT outer{};
    if (hWnd != nullptr && workWidth > 0 && workHeight > 0 && GetWindowRect(hWnd, &outer)) {
        int x = outer.left;
        int y = outer.top;
        if (outer.right > work.right)
            x = work.right - (outer.right - outer.left);
        if (outer.bottom > work.bottom)
            y = work.bottom - (outer.bottom - outer.top);
        x = x < work.left ? work.left : x;
        y = y < work.top ? work.top : y;
        if (x != outer.left || y != outer.top)
            SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return hWnd;
}

void AfxBackendDestroyWindow(HWND hWnd)
{
    if (g_fullScreen.frame == hWnd)
        g_fullScreen = FullScreen();
    DestroyWindow(hWnd);
}

void AfxBackendShowWindow(HWND hWnd, int nCmdShow)
{
    ShowWindow(hWnd, nCmdShow);
    // The size given at creation went by before the object knew its window.
    if (GetParent(hWnd) == nullptr && !g_frameSizeReported) {
        g_frameSizeReported = true;
        RECT rc{};
        GetClientRect(hWnd, &rc);
        if (CWnd* pWnd = CWnd::FromHandle(hWnd))
            win32::Deliver(pWnd, WM_SIZE, IsIconic(hWnd) ? SIZE_MINIMIZED : SIZE_RESTORED,
                           AfxPackPair(rc.right - rc.left, rc.bottom - rc.top));
    }
}

void AfxBackendUpdateWindow(HWND hWnd)
{
    UpdateWindow(hWnd);
}

void AfxBackendSetFocus(HWND hWnd)
{
    SetFocus(hWnd);
}

void AfxBackendGetClientRect(HWND hWnd, RECT* lpRect)
{
    if (!GetClientRect(hWnd, lpRect))
        *lpRect = CRect(0, 0, 0, 0);
}

void AfxBackendMoveWindow(HWND hWnd, const RECT& rect)
{
    MoveWindow(hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

void AfxBackendSetClientSize(HWND hWnd, int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return;
    HWND frame = GetAncestor(hWnd, GA_ROOT);
    if (frame == nullptr || IsIconic(frame))
        return;
    RECT child{};
    RECT outer{};
    GetClientRect(hWnd, &child);
    GetWindowRect(frame, &outer);
    // The frame grows or shrinks by what the child lacks or has too much.
    const int width = outer.right - outer.left + cx - (child.right - child.left);
    const int height = outer.bottom - outer.top + cy - (child.bottom - child.top);
    SetWindowPos(frame, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring win32::KeyText(BYTE fVirt, WORD key)
{
    return win32::Widen(AfxAcceleratorText({fVirt, key, 0}).c_str());
}

HACCEL win32::FrameAccelerators()
{
    return g_frameAccelerators;
}

std::wstring win32::CommandTitle()
{
    if (g_command == 0 || g_menuResource == nullptr)
        return std::wstring();
    for (std::size_t p = 0; p < g_menuResource->count; ++p) {
        for (std::size_t i = 0; i < g_menuResource->popups[p].count; ++i) {
            const AfxMenuItem& item = g_menuResource->popups[p].items[i];
            if (item.text != nullptr && item.id == g_command)
                return win32::Widen(AfxMenuTitle(item.text).c_str());
        }
    }
    return std::wstring();
}

namespace {

// The popup's items, submenus included. An item shows the first key of its command after a
// tab, as the system's menus align them; a radio item's check mark is a dot.
HMENU MakeMenu(const AfxMenuPopup& popup, const AfxAcceleratorResource* accelerators)
{
    const std::size_t keyCount = accelerators != nullptr ? accelerators->count : 0;
    HMENU items = CreatePopupMenu();
    for (std::size_t i = 0; i < popup.count; ++i) {
        const AfxMenuItem& item = popup.items[i];
        if (item.text == nullptr) {
            AppendMenuW(items, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring text = win32::Widen(item.text);
        if (item.popup != nullptr) {
            AppendMenuW(items, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(MakeMenu(*item.popup, accelerators)),
                        text.c_str());
            continue;
        }
        for (std::size_t k = 0; k < keyCount; ++k) {
            const AfxAccelerator& key = accelerators->entries[k];
            const std::wstring keyText = win32::KeyText(key.fVirt, key.key);
            if (key.cmd == item.id && !keyText.empty()) {
                text += L"\t" + keyText;
                break;
            }
        }
        AppendMenuW(items, MF_STRING, item.id, text.c_str());
        if (item.radio) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_STRING | MFT_RADIOCHECK;
            SetMenuItemInfoW(items, item.id, FALSE, &info);
        }
    }
    return items;
}

} // namespace

void AfxBackendSetFrameResources(HWND hFrame, const AfxMenuResource* menu, const AfxIconResource* icon,
                                 const AfxAcceleratorResource* accelerators)
{
    const std::size_t keyCount = accelerators != nullptr ? accelerators->count : 0;
    g_menuResource = menu;
    if (menu != nullptr) {
        HMENU bar = CreateMenu();
        for (std::size_t p = 0; p < menu->count; ++p) {
            const AfxMenuPopup& popup = menu->popups[p];
            AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(MakeMenu(popup, accelerators)),
                        win32::Widen(popup.text).c_str());
        }
        if (g_frameMenu != nullptr)
            DestroyMenu(g_frameMenu);
        g_frameMenu = bar;
        SetMenu(hFrame, bar);
        DrawMenuBar(hFrame);
    }
    if (keyCount > 0) {
        std::vector<ACCEL> table;
        for (std::size_t k = 0; k < keyCount; ++k) {
            const AfxAccelerator& key = accelerators->entries[k];
            ACCEL entry{};
            entry.fVirt = static_cast<BYTE>(key.fVirt | FNOINVERT);
            entry.key = key.key;
            entry.cmd = static_cast<WORD>(key.cmd);
            table.push_back(entry);
        }
        if (g_frameAccelerators != nullptr)
            DestroyAcceleratorTable(g_frameAccelerators);
        g_frameAccelerators = CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
    }
    if (icon != nullptr) {
        g_bigIcon = IconOfSize(icon, 32);
        g_smallIcon = IconOfSize(icon, 16);
        SendMessageW(hFrame, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(g_bigIcon));
        SendMessageW(hFrame, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(g_smallIcon));
    }
}

// The frame's menu, also while full screen has taken it from the frame.
void AfxBackendCheckMenuItem(HWND, UINT nID, BOOL bChecked)
{
    if (g_frameMenu != nullptr)
        CheckMenuItem(g_frameMenu, nID, MF_BYCOMMAND | (bChecked ? MF_CHECKED : MF_UNCHECKED));
}

// Full screen: no borders, title nor menu bar, over the whole monitor the frame is on
// (the task bar too); leaving it gives back the style, the menu and the place.
void AfxBackendSetFullScreen(HWND hFrame, BOOL bFullScreen)
{
    if (hFrame == nullptr || (bFullScreen != FALSE) == (g_fullScreen.frame == hFrame))
        return;
    if (bFullScreen) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        if (!GetWindowPlacement(hFrame, &placement) ||
            !GetMonitorInfoW(MonitorFromWindow(hFrame, MONITOR_DEFAULTTONEAREST), &monitor))
            return;
        g_fullScreen.frame = hFrame;
        g_fullScreen.style = GetWindowLongPtrW(hFrame, GWL_STYLE);
        g_fullScreen.placement = placement;
        SetWindowLongPtrW(hFrame, GWL_STYLE, g_fullScreen.style & ~static_cast<LONG_PTR>(WS_OVERLAPPEDWINDOW));
        SetMenu(hFrame, nullptr);
        const RECT& r = monitor.rcMonitor;
        SetWindowPos(hFrame, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOOWNERZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
        return;
    }
    const FullScreen old = g_fullScreen;
    g_fullScreen = FullScreen();
    SetWindowLongPtrW(hFrame, GWL_STYLE, old.style);
    SetMenu(hFrame, g_frameMenu);
    SetWindowPlacement(hFrame, &old.placement);
    SetWindowPos(hFrame, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
}

BOOL AfxBackendIsFullScreen(HWND hFrame)
{
    return hFrame != nullptr && g_fullScreen.frame == hFrame ? TRUE : FALSE;
}

INT_PTR AfxBackendDoModal(CDialog*, const AfxDialogResource& tmpl)
{
    TemplateWriter t;
    DWORD style = tmpl.style;
    if (tmpl.faceName == nullptr)
        style &= ~static_cast<DWORD>(DS_SETFONT);
    t.Dword(style);
    t.Dword(0);
    t.Word(static_cast<WORD>(tmpl.count));
    t.Word(static_cast<WORD>(tmpl.x));
    t.Word(static_cast<WORD>(tmpl.y));
    t.Word(static_cast<WORD>(tmpl.cx));
    t.Word(static_cast<WORD>(tmpl.cy));
    t.Word(0); // no menu
    t.Word(0); // the dialog class
    t.Text(tmpl.caption);
    if ((style & DS_SETFONT) != 0) {
        t.Word(static_cast<WORD>(tmpl.pointSize));
        t.Text(tmpl.faceName);
    }
    for (std::size_t i = 0; i < tmpl.count; ++i) {
        const AfxDialogControl& c = tmpl.controls[i];
        t.AlignDword();
        t.Dword(WS_CHILD | WS_VISIBLE | c.style);
        t.Dword(0);
        t.Word(static_cast<WORD>(c.x));
        t.Word(static_cast<WORD>(c.y));
        t.Word(static_cast<WORD>(c.cx));
        t.Word(static_cast<WORD>(c.cy));
        t.Word(static_cast<WORD>(c.id >= 0 ? c.id : 0xF000 + static_cast<int>(i)));
        t.Word(0xFFFF);
        t.Word(c.kind == AfxControlKind::PushButton ? 0x0080 : 0x0082); // button or static
        t.Text(c.text);
        t.Word(0); // no creation data
    }
    DialogState state{&tmpl, nullptr, nullptr};
    CWnd* pOwner = AfxGetMainWnd();
    const INT_PTR result = DialogBoxIndirectParamW(win32::Instance(), t.Get(),
                                                   pOwner != nullptr ? pOwner->m_hWnd : nullptr, DialogProcedure,
                                                   reinterpret_cast<LPARAM>(&state));
    if (state.shownIcon != nullptr)
        DestroyIcon(state.shownIcon);
    return result;
}

int AfxBackendMessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    // The text goes to the console too, when there is one to take it.
    if (GetStdHandle(STD_ERROR_HANDLE) != nullptr) {
        std::fprintf(stderr, "aquabox: %s\n", lpszText);
        std::fflush(stderr);
    }
    CWnd* pOwner = AfxGetMainWnd();
    return MessageBoxW(pOwner != nullptr ? pOwner->m_hWnd : nullptr, win32::Widen(lpszText).c_str(),
                       win32::Widen(lpszCaption).c_str(), nType);
}
