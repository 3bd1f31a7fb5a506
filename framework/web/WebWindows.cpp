// Page backend: the windows of the page, its menu bar, its keys and its pointer.
//
// Provides: the main frame as the page (its title the document's, its icon the page's
// icon, its client area the page below the menu bar, or where that is taller than wide
// the square of its width at its top) and the view as its canvas, with WM_SIZE in device
// pixels whenever the page's size or the screen's scale changes; a menu bar built from
// the frame's menu resource with the page's session menu before the last popup, each
// item with the key of its command, check marks and items disabled while a played text
// holds their commands back; the frame's accelerator keys, matched with their modifiers
// exactly; WM_COMMAND for items and keys; the left button of a mouse, a pen or the first
// finger as WM_LBUTTONDOWN, WM_MOUSEMOVE and WM_LBUTTONUP in the view's device pixels
// (the pointer captured during a drag, so that the release outside the canvas arrives
// too, and the pointer at the release point before the release), and WM_LBUTTONDBLCLK
// for a second press within 500 ms and 2 pixels where the window class asks for double
// clicks; WM_SETFOCUS when the page gets the focus; full screen through the browser's
// Fullscreen API (Esc, or the browser, leaves it). A picture the scene gives another size
// than the page (a played text) is shown scaled to fit. The page's script turns two
// fingers and its pad of buttons into the keys they stand for (Page.js).
// Leaves out: window positions and frames of their own, the right and middle buttons,
// the wheel, paint messages (the browser keeps showing the canvas's last picture) and
// class background brushes.
#include "framework/Backend.h"
#include "framework/BackendCalls.h"
#include "framework/Session.h"
#include "framework/System.h"
#include "framework/web/WebInternal.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::array<HWND__, 8> g_windows;
const AfxAcceleratorResource* g_accelerators = nullptr;

// The last press of the left button, for double clicks.
struct Press {
    bool any = false;
    bool wasDouble = false;
    DWORD time = 0;
    int x = 0;
    int y = 0;
};
Press g_press;
// The point of the last mouse message sent to the view.
bool g_pointSent = false;
int g_lastX = 0;
int g_lastY = 0;

constexpr DWORD kDoubleClickMs = 500;
constexpr int kDoubleClickPixels = 2;

// The menu items whose commands a played text holds back.
std::vector<UINT> g_heldItems;

// The view's picture is the size its scene was given last: the canvas's drawing buffer.
void SetPicture(HWND hView, int cx, int cy)
{
    hView->pictureWidth = cx;
    hView->pictureHeight = cy;
    aquabox_js_canvas(cx, cy);
}

void SetClientArea(HWND hWnd, int cx, int cy)
{
    if (cx == hWnd->clientWidth && cy == hWnd->clientHeight)
        return;
    hWnd->clientWidth = cx;
    hWnd->clientHeight = cy;
    // A text that plays keeps its own size: the user's sizes wait for its end.
    if (hWnd == web::View() && !AfxIsPlaying())
        SetPicture(hWnd, cx, cy);
    AfxDeliverMessage(hWnd->owner, WM_SIZE, AfxSizeType(cx, cy), AfxPackPair(cx, cy));
}

std::string KeyOf(UINT command)
{
    if (g_accelerators == nullptr)
        return "";
    for (std::size_t k = 0; k < g_accelerators->count; ++k) {
        if (g_accelerators->entries[k].cmd == command)
            return AfxAcceleratorText(g_accelerators->entries[k]);
    }
    return "";
}

void AddItems(const AfxMenuPopup& popup)
{
    for (std::size_t i = 0; i < popup.count; ++i) {
        const AfxMenuItem& item = popup.items[i];
        if (item.popup != nullptr) {
            aquabox_js_menu_group(item.text);
            AddItems(*item.popup);
            aquabox_js_menu_group("");
            continue;
        }
        aquabox_js_menu_item(item.text != nullptr ? item.text : "", item.id, KeyOf(item.id).c_str());
        if (item.radio)
            aquabox_js_menu_radio(item.id);
        if (AfxHeldWhilePlaying(item.id))
            g_heldItems.push_back(item.id);
    }
}

void AddPopup(const AfxMenuPopup& popup)
{
    aquabox_js_menu_popup(popup.text);
    AddItems(popup);
}

void SendMouse(HWND view, UINT message, WPARAM flags, int x, int y)
{
    g_pointSent = true;
    g_lastX = x;
    g_lastY = y;
    AfxDeliverMessage(view->owner, message, flags, AfxPackPair(x, y));
}

} // namespace

HWND web::Frame()
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain != nullptr ? pMain->m_hWnd : nullptr;
}

HWND web::View()
{
    CWnd* pView = AfxGetView();
    return pView != nullptr ? pView->m_hWnd : nullptr;
}

void web::EnableHeldItems(bool enabled)
{
    for (const UINT id : g_heldItems)
        aquabox_js_menu_enable(id, enabled ? 1 : 0);
}

HWND AfxBackendCreateWindow(CWnd* pWnd, const CREATESTRUCT& cs, UINT)
{
    for (HWND__& w : g_windows) {
        if (w.inUse)
            continue;
        w = HWND__{};
        w.inUse = true;
        w.owner = pWnd;
        w.parent = cs.hwndParent;
        w.visible = (static_cast<DWORD>(cs.style) & WS_VISIBLE) != 0;
        w.dc.window = &w;
        const AfxWndClass* wndClass = AfxLookupWndClass(cs.lpszClass);
        w.doubleClicks = wndClass != nullptr && (wndClass->nClassStyle & CS_DBLCLKS) != 0;
        if (cs.hwndParent == nullptr && cs.lpszName != nullptr)
            aquabox_js_title(cs.lpszName);
        return &w;
    }
    return nullptr;
}

void AfxBackendDestroyWindow(HWND hWnd)
{
    *hWnd = HWND__{};
}

// The frame is the page: shown, it gets the page's size.
void AfxBackendShowWindow(HWND hWnd, int)
{
    hWnd->visible = true;
    if (hWnd->parent == nullptr) {
        int size[2] = {0, 0};
        aquabox_js_client_area(size);
        SetClientArea(hWnd, size[0], size[1]);
    }
}

void AfxBackendUpdateWindow(HWND)
{
}

void AfxBackendSetFocus(HWND hWnd)
{
    if (hWnd == web::View())
        aquabox_js_focus();
}

void AfxBackendGetClientRect(HWND hWnd, RECT* lpRect)
{
    *lpRect = CRect(0, 0, hWnd->clientWidth, hWnd->clientHeight);
}

void AfxBackendMoveWindow(HWND hWnd, const RECT& rect)
{
    SetClientArea(hWnd, rect.right - rect.left, rect.bottom - rect.top);
}

// The page cannot grow: the scene's size becomes the picture's, scaled to fit the page.
void AfxBackendSetClientSize(HWND hWnd, int cx, int cy)
{
    if (cx > 0 && cy > 0 && hWnd == web::View())
        SetPicture(hWnd, cx, cy);
}

void AfxBackendSetFrameResources(HWND hFrame, const AfxMenuResource* menu, const AfxIconResource* icon,
                                 const AfxAcceleratorResource* accelerators)
{
    if (hFrame->parent != nullptr)
        return;
    g_accelerators = accelerators;
    if (menu != nullptr && menu->count > 0) {
        for (std::size_t p = 0; p + 1 < menu->count; ++p)
            AddPopup(menu->popups[p]);
        if (const AfxMenuResource* session = AfxFindMenu(AFX_IDR_SESSION)) {
            for (std::size_t p = 0; p < session->count; ++p)
                AddPopup(session->popups[p]);
        }
        AddPopup(menu->popups[menu->count - 1]);
    }
    if (icon != nullptr) {
        if (const AfxIconImage* image = AfxLargestIconImage(*icon))
            aquabox_js_icon(image->width, image->height, AfxIconRgba(*image).data());
    }
    web::UpdateMenuStates();
}

void AfxBackendCheckMenuItem(HWND, UINT nID, BOOL bChecked)
{
    aquabox_js_menu_check(nID, bChecked ? 1 : 0);
}

void AfxBackendSetFullScreen(HWND, BOOL bFullScreen)
{
    aquabox_js_fullscreen(bFullScreen ? 1 : 0);
}

BOOL AfxBackendIsFullScreen(HWND)
{
    return aquabox_js_is_fullscreen() != 0 ? TRUE : FALSE;
}

// ---- What the page's script calls ------------------------------------------------------

extern "C" {

// The page below the menu bar has a new size in device pixels.
EMSCRIPTEN_KEEPALIVE void aquabox_resize(int cx, int cy)
{
    if (HWND frame = web::Frame())
        SetClientArea(frame, cx, cy);
    web::AfterEvent();
}

// A key went down or up (modifiers: FCONTROL, FSHIFT and FALT of the accelerators). 1 when
// the key went down as one of the frame's accelerators, whose command has then been sent.
EMSCRIPTEN_KEEPALIVE int aquabox_key(int vKey, int down, int modifiers)
{
    web::SetKeyDown(vKey, down != 0);
    int taken = 0;
    HWND frame = web::Frame();
    if (down != 0 && frame != nullptr && g_accelerators != nullptr) {
        for (std::size_t k = 0; k < g_accelerators->count; ++k) {
            const AfxAccelerator& key = g_accelerators->entries[k];
            if (key.key == vKey && (key.fVirt & (FCONTROL | FSHIFT | FALT)) == modifiers) {
                AfxDeliverMessage(frame->owner, WM_COMMAND, key.cmd, 0);
                taken = 1;
                break;
            }
        }
    }
    web::AfterEvent();
    return taken;
}

// The page lost the focus or went out of view: no key is held any more.
EMSCRIPTEN_KEEPALIVE void aquabox_keys_released()
{
    web::ReleaseKeys();
}

EMSCRIPTEN_KEEPALIVE void aquabox_focus()
{
    if (HWND frame = web::Frame())
        frame->owner->SendMessage(WM_SETFOCUS);
    web::AfterEvent();
}

// The primary pointer in the view's picture pixels: WM_LBUTTONDOWN, WM_MOUSEMOVE (down:
// the button is held) or WM_LBUTTONUP.
EMSCRIPTEN_KEEPALIVE void aquabox_mouse(unsigned message, int x, int y, int down)
{
    HWND view = web::View();
    if (view == nullptr)
        return;
    switch (message) {
    case WM_LBUTTONDOWN: {
        const DWORD now = GetTickCount();
        const bool second = view->doubleClicks && g_press.any && !g_press.wasDouble &&
                            now - g_press.time <= kDoubleClickMs && std::abs(x - g_press.x) <= kDoubleClickPixels &&
                            std::abs(y - g_press.y) <= kDoubleClickPixels;
        g_press = {true, second, now, x, y};
        SendMouse(view, second ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, x, y);
        break;
    }
    case WM_LBUTTONUP:
        if (!g_pointSent || x != g_lastX || y != g_lastY)
            SendMouse(view, WM_MOUSEMOVE, MK_LBUTTON, x, y);
        SendMouse(view, WM_LBUTTONUP, 0, x, y);
        break;
    default:
        SendMouse(view, WM_MOUSEMOVE, down != 0 ? MK_LBUTTON : 0, x, y);
        break;
    }
    web::AfterEvent();
}

} // extern "C"
