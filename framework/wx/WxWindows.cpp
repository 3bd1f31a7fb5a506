// Desktop backend: windows on wxWidgets (GTK 3).
//
// Provides: top-level frames (title, outer size within the screen's work area, minimum
// size, menu with mnemonics and separators, accelerator keys shown in the menu items of
// their commands, check marks, icon bundle, full screen) and child windows (border styles,
// arrow cursor); WM_SIZE with the client size to frames and children, WM_CLOSE for the close box (the toolkit's own close is vetoed),
// WM_COMMAND for menu items, WM_SETFOCUS when a frame is activated, WM_ERASEBKGND, and the
// left button and pointer motion in client pixels (WM_LBUTTONDBLCLK for the second press of
// a double click where the window class asks for double clicks). A release or motion that
// the X server's implicit grab delivers outside the window reaches it too. A child's client
// size asked for by the session, by resizing its frame. The pointer
// reaches the release point before the release, however the toolkit merged the motions
// before it. Client coordinates (sizes, client rectangles, child placement, the mouse) are
// device pixels, the pixels of a GL drawable at every screen scale; a frame's outer size at
// creation is in the toolkit's scaled units, so that it looks the same at every scale.
// Leaves out: the keyboard messages (keys are read with GetAsyncKeyState), the right and
// middle buttons, the wheel, paint messages (a GL window draws its picture again, and the
// next frame renews it),
// class background brushes, and a modal loop while the frame is moved or sized (the
// window manager does that without stopping the program).
#include "framework/Backend.h"
#include "framework/Gdi.h"
#include "framework/wx/WxInternal.h"
#include "framework/BackendCalls.h"

#include "framework/System.h"

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>

namespace {

// Room for the menu bar and a picture: smaller frames only squeeze the toolkit's layout.
const wxSize kMinSize(240, 200);

// The menu or accelerator command being delivered.
UINT g_command = 0;

long ChildStyle(const CREATESTRUCT& cs, const AfxWndClass* wndClass)
{
    long s = wxBORDER_NONE;
    if (cs.dwExStyle & WS_EX_CLIENTEDGE)
        s = wxBORDER_SUNKEN;
    else if (static_cast<DWORD>(cs.style) & WS_BORDER)
        s = wxBORDER_SIMPLE;
    if (wndClass != nullptr && (wndClass->nClassStyle & (CS_HREDRAW | CS_VREDRAW)) != 0)
        s |= wxFULL_REPAINT_ON_RESIZE;
    return s;
}

UINT SizeType(wxWindow* window)
{
    auto* tlw = dynamic_cast<wxTopLevelWindow*>(window);
    if (tlw != nullptr && tlw->IsIconized())
        return SIZE_MINIMIZED;
    if (tlw != nullptr && tlw->IsMaximized())
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

// Turns the native events of one window into the messages of its CWnd. Pushed onto the
// window and removed before the window goes, so that no event reaches a destroyed CWnd.
class WindowEvents : public wxEvtHandler {
public:
    explicit WindowEvents(HWND hWnd) : m_hWnd(hWnd)
    {
        Bind(wxEVT_SIZE, &WindowEvents::OnSize, this);
        if (hWnd->topLevel) {
            Bind(wxEVT_CLOSE_WINDOW, &WindowEvents::OnClose, this);
            Bind(wxEVT_MENU, &WindowEvents::OnMenu, this);
            Bind(wxEVT_MENU_OPEN, &WindowEvents::OnMenuOpen, this);
            Bind(wxEVT_MENU_CLOSE, &WindowEvents::OnMenuClose, this);
            Bind(wxEVT_ACTIVATE, &WindowEvents::OnActivate, this);
            Bind(wxEVT_ICONIZE, &WindowEvents::OnIconize, this);
            Bind(wxEVT_SHOW, &WindowEvents::OnShow, this);
        } else {
            Bind(wxEVT_ERASE_BACKGROUND, &WindowEvents::OnEraseBackground, this);
            Bind(wxEVT_IDLE, &WindowEvents::OnIdle, this);
            Bind(wxEVT_PAINT, &WindowEvents::OnPaint, this);
            Bind(wxEVT_LEFT_DOWN, &WindowEvents::OnMouse, this);
            Bind(wxEVT_LEFT_UP, &WindowEvents::OnMouse, this);
            Bind(wxEVT_LEFT_DCLICK, &WindowEvents::OnMouse, this);
            Bind(wxEVT_MOTION, &WindowEvents::OnMouse, this);
        }
    }

    // A window that goes while its menu is open must not leave the ticks stopped.
    ~WindowEvents() override
    {
        for (; m_menusOpen > 0; --m_menusOpen)
            wxbackend::LeaveModal();
    }

private:
    // The CWnd of the window, or null once the framework has let go of it.
    CWnd* Owner() const { return CWnd::FromHandle(m_hWnd); }

    void SendSize(CWnd* pWnd, UINT type)
    {
        const wxSize client = m_hWnd->window->ToPhys(m_hWnd->window->GetClientSize());
        m_sentSize = client;
        Send(pWnd, WM_SIZE, type, AfxPackPair(client.x, client.y));
    }

    // Every message of the session (sizes, mouse, close, menu commands) goes out here,
    // through the session, which records it or holds it back while a file plays.
    void Send(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        AfxDeliverMessage(pWnd, message, wParam, lParam);
    }

    // A move to a screen of another scale changes the device size of a child while its
    // size in the toolkit's units, and so its size events, stay the same.
    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();
        CWnd* pWnd = Owner();
        if (pWnd != nullptr && m_hWnd->window->ToPhys(m_hWnd->window->GetClientSize()) != m_sentSize)
            SendSize(pWnd, SIZE_RESTORED);
    }

    void OnSize(wxSizeEvent&)
    {
        if (CWnd* pWnd = Owner())
            SendSize(pWnd, SizeType(m_hWnd->window));
    }

    void OnIconize(wxIconizeEvent& event)
    {
        event.Skip();
        CWnd* pWnd = Owner();
        if (pWnd == nullptr)
            return;
        if (event.IsIconized())
            pWnd->SendMessage(WM_SIZE, SIZE_MINIMIZED, AfxPackPair(0, 0));
        else
            SendSize(pWnd, SizeType(m_hWnd->window));
    }

    void OnShow(wxShowEvent& event)
    {
        event.Skip();
        auto* frame = dynamic_cast<wxFrame*>(m_hWnd->window);
        if (event.IsShown() && frame != nullptr && frame->GetMenuBar() != nullptr)
            frame->GetMenuBar()->Show();
    }

    // The framework decides what closing means (DestroyWindow by default).
    void OnClose(wxCloseEvent& event)
    {
        if (event.CanVeto())
            event.Veto();
        if (CWnd* pWnd = Owner())
            Send(pWnd, WM_CLOSE, 0, 0);
    }

    void OnMenu(wxCommandEvent& event)
    {
        const auto index = static_cast<std::size_t>(event.GetId() - wxbackend::kFirstMenuId);
        if (index >= m_hWnd->menuCommands.size())
            return;
        CWnd* pWnd = Owner();
        if (pWnd == nullptr)
            return;
        const UINT outer = g_command;
        g_command = m_hWnd->menuCommands[index];
        Send(pWnd, WM_COMMAND, g_command, 0);
        g_command = outer;
    }

    // Each popup reports its own opening and closing; moving along the menu bar may open
    // the next before the last has closed.
    void OnMenuOpen(wxMenuEvent& event)
    {
        event.Skip();
        ++m_menusOpen;
        wxbackend::EnterModal();
    }

    void OnMenuClose(wxMenuEvent& event)
    {
        event.Skip();
        if (m_menusOpen > 0) {
            --m_menusOpen;
            wxbackend::LeaveModal();
        }
    }

    void OnActivate(wxActivateEvent& event)
    {
        event.Skip();
        if (!event.GetActive())
            return;
        if (CWnd* pWnd = Owner())
            pWnd->SendMessage(WM_SETFOCUS);
    }

    // Not skipped: the toolkit paints no background of its own over the picture.
    void OnEraseBackground(wxEraseEvent&)
    {
        if (CWnd* pWnd = Owner()) {
            CDC dc;
            dc.m_hDC = AfxBackendGetDC(m_hWnd);
            pWnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc));
        }
    }

    // The first paint request tells that the window system shows the window on screen.
    // An exposed GL window draws its picture again at once: no frame may run for a while
    // (a menu or a dialog open, a pause).
    void OnPaint(wxPaintEvent& event)
    {
        event.Skip();
        m_hWnd->exposed = true;
        wxbackend::PaintAgain(m_hWnd);
    }

    void OnMouse(wxMouseEvent& event)
    {
        event.Skip();
        if (Owner() == nullptr)
            return;
        const wxEventType type = event.GetEventType();
        const wxPoint point = m_hWnd->window->ToPhys(event.GetPosition());
        UINT message = WM_LBUTTONDOWN;
        if (type == wxEVT_MOTION) {
            message = WM_MOUSEMOVE;
        } else if (type == wxEVT_LEFT_UP) {
            // The toolkit merges motions and may drop the last one before a release: the
            // pointer reaches the release point, with the button still down, before the
            // button comes up.
            if (!m_pointSent || point != m_lastPoint)
                SendMouse(WM_MOUSEMOVE, MK_LBUTTON, point);
            message = WM_LBUTTONUP;
        } else if (type == wxEVT_LEFT_DCLICK && m_hWnd->doubleClicks) {
            message = WM_LBUTTONDBLCLK;
        }
        SendMouse(message, event.LeftIsDown() ? MK_LBUTTON : 0, point);
    }

    // Every mouse message of the window goes out here.
    void SendMouse(UINT message, WPARAM flags, wxPoint point)
    {
        CWnd* pWnd = Owner();
        if (pWnd == nullptr)
            return;
        m_pointSent = true;
        m_lastPoint = point;
        Send(pWnd, message, flags, AfxPackPair(point.x, point.y));
    }

    HWND m_hWnd;
    int m_menusOpen = 0;
    wxSize m_sentSize;
    // The point of the last mouse message sent.
    bool m_pointSent = false;
    wxPoint m_lastPoint;
};

void AttachEvents(HWND hWnd)
{
    hWnd->events = new WindowEvents(hWnd);
    hWnd->window->PushEventHandler(hWnd->events);
}

// The handler may be the one whose event is running now; it goes at the next idle time.
void DetachEvents(HWND hWnd)
{
    if (hWnd->events == nullptr)
        return;
    hWnd->window->RemoveEventHandler(hWnd->events);
    wxTheApp->ScheduleForDestruction(hWnd->events);
    hWnd->events = nullptr;
}

void PrepareChild(wxWindow* window)
{
    window->SetCursor(wxCursor(wxCURSOR_ARROW));
    // Erase events reach the window; it decides whether anything is painted.
    window->SetBackgroundStyle(wxBG_STYLE_ERASE);
}

} // namespace

long wxbackend::TopLevelStyle(DWORD style)
{
    long s = 0;
    if ((style & WS_CAPTION) == WS_CAPTION)
        s |= wxCAPTION;
    if (style & WS_SYSMENU)
        s |= wxSYSTEM_MENU | wxCLOSE_BOX;
    if (style & WS_THICKFRAME)
        s |= wxRESIZE_BORDER;
    if (style & WS_MINIMIZEBOX)
        s |= wxMINIMIZE_BOX;
    if (style & WS_MAXIMIZEBOX)
        s |= wxMAXIMIZE_BOX;
    return s;
}

namespace {

// The outer size asked for, within the work area of the primary screen (the screen less
// the panels), where the window manager opens it.
wxSize FitWorkArea(wxSize size)
{
    const wxDisplay display;
    wxRect area = display.GetClientArea();
    // At a scale above 1 the toolkit counts the manager's frame, which is whole device
    // pixels, in its units rounded down: a unit less keeps the whole within the area.
    if (display.GetScaleFactor() > 1.0)
        area.SetSize(area.GetSize() - wxSize(1, 1));
    if (area.width > 0 && size.x > area.width)
        size.x = area.width;
    if (area.height > 0 && size.y > area.height)
        size.y = area.height;
    return size;
}

// The toolkit's key code of a virtual key, or 0.
int KeyCode(WORD vKey)
{
    switch (vKey) {
    case VK_ESCAPE:
        return WXK_ESCAPE;
    case VK_SPACE:
        return WXK_SPACE;
    default:
        break;
    }
    if (vKey >= VK_F1 && vKey <= VK_F24)
        return WXK_F1 + (vKey - VK_F1);
    if ((vKey >= 'A' && vKey <= 'Z') || (vKey >= '0' && vKey <= '9'))
        return vKey;
    return 0;
}

int AcceleratorFlags(BYTE fVirt)
{
    int flags = wxACCEL_NORMAL;
    if (fVirt & FCONTROL)
        flags |= wxACCEL_CTRL;
    if (fVirt & FSHIFT)
        flags |= wxACCEL_SHIFT;
    if (fVirt & FALT)
        flags |= wxACCEL_ALT;
    return flags;
}

// The toolkit id of a frame command, given one on first use.
int CommandId(HWND hFrame, UINT command)
{
    hFrame->menuCommands.push_back(command);
    return wxbackend::kFirstMenuId + static_cast<int>(hFrame->menuCommands.size() - 1);
}

// The popup's items, submenus included; an item shows the first key of its command.
wxMenu* MakeMenu(HWND hFrame, const AfxMenuPopup& popup, const AfxAcceleratorResource* accelerators)
{
    const std::size_t keyCount = accelerators != nullptr ? accelerators->count : 0;
    auto* items = new wxMenu;
    for (std::size_t i = 0; i < popup.count; ++i) {
        const AfxMenuItem& item = popup.items[i];
        if (item.text == nullptr) {
            items->AppendSeparator();
            continue;
        }
        if (item.popup != nullptr) {
            items->AppendSubMenu(MakeMenu(hFrame, *item.popup, accelerators), wxbackend::FromUtf8(item.text));
            continue;
        }
        wxMenuItem* shown = items->Append(CommandId(hFrame, item.id), wxbackend::FromUtf8(item.text), wxString(),
                                          item.radio ? wxITEM_RADIO : wxITEM_NORMAL);
        for (std::size_t k = 0; k < keyCount; ++k) {
            const AfxAccelerator& key = accelerators->entries[k];
            if (key.cmd != item.id || KeyCode(key.key) == 0)
                continue;
            wxAcceleratorEntry entry(AcceleratorFlags(key.fVirt), KeyCode(key.key));
            shown->SetAccel(&entry);
            break;
        }
    }
    return items;
}

} // namespace

HWND AfxBackendCreateWindow(CWnd*, const CREATESTRUCT& cs, UINT)
{
    const AfxWndClass* wndClass = AfxLookupWndClass(cs.lpszClass);
    auto* hWnd = new HWND__;
    hWnd->dc.window = hWnd;
    hWnd->doubleClicks = wndClass != nullptr && (wndClass->nClassStyle & CS_DBLCLKS) != 0;
    if (cs.hwndParent == nullptr) {
        // The position is left to the window manager.
        const wxSize size = FitWorkArea(wxSize(cs.cx > 0 ? cs.cx : -1, cs.cy > 0 ? cs.cy : -1));
        hWnd->topLevel = true;
        hWnd->wxStyle = wxbackend::TopLevelStyle(static_cast<DWORD>(cs.style));
        hWnd->window = new wxFrame(nullptr, wxID_ANY, wxbackend::FromUtf8(cs.lpszName), wxDefaultPosition, size,
                                   hWnd->wxStyle);
    } else {
        hWnd->wxStyle = ChildStyle(cs, wndClass);
        wxWindow* parent = cs.hwndParent->window;
        hWnd->window = new wxWindow(parent, wxID_ANY, parent->FromPhys(wxPoint(cs.x, cs.y)),
                                    parent->FromPhys(wxSize(cs.cx, cs.cy)), hWnd->wxStyle);
        PrepareChild(hWnd->window);
        if ((static_cast<DWORD>(cs.style) & WS_VISIBLE) == 0)
            hWnd->window->Hide();
    }
    AttachEvents(hWnd);
    return hWnd;
}

void wxbackend::ReplaceChildWindow(HWND hWnd, wxWindow* replacement)
{
    wxWindow* old = hWnd->window;
    const bool hadFocus = wxWindow::FindFocus() == old;
    replacement->SetSize(old->GetRect());
    replacement->Show(old->IsShown());
    PrepareChild(replacement);
    DetachEvents(hWnd);
    hWnd->window = replacement;
    AttachEvents(hWnd);
    old->Destroy();
    if (hadFocus)
        replacement->SetFocus();
}

void AfxBackendDestroyWindow(HWND hWnd)
{
    DetachEvents(hWnd);
    hWnd->window->Destroy();
    delete hWnd;
}

void AfxBackendShowWindow(HWND hWnd, int)
{
    hWnd->window->Show(true);
}

void AfxBackendUpdateWindow(HWND hWnd)
{
    hWnd->window->Update();
}

void AfxBackendSetFocus(HWND hWnd)
{
    hWnd->window->SetFocus();
}

void AfxBackendGetClientRect(HWND hWnd, RECT* lpRect)
{
    const wxSize client = hWnd->window->ToPhys(hWnd->window->GetClientSize());
    *lpRect = CRect(0, 0, client.x, client.y);
}

void AfxBackendMoveWindow(HWND hWnd, const RECT& rect)
{
    // The place is in the parent's client pixels.
    const wxWindow* parent = hWnd->window->GetParent();
    const wxWindow* scale = parent != nullptr ? parent : hWnd->window;
    hWnd->window->SetSize(wxRect(scale->FromPhys(wxPoint(rect.left, rect.top)),
                                 scale->FromPhys(wxSize(rect.right - rect.left, rect.bottom - rect.top))));
}

// The frame grows or shrinks by what the child lacks or has too much; the window manager
// and the screen may give less. A minimised size leaves the window as it is.
void AfxBackendSetClientSize(HWND hWnd, int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return;
    wxWindow* frame = hWnd->topLevel ? hWnd->window : wxGetTopLevelParent(hWnd->window);
    if (frame == nullptr)
        return;
    // The child is laid out in the frame first: early on, before the toolkit's first
    // layout, it still has the size it was made with, and the difference would grow the
    // frame by nearly the whole size asked for.
    if (frame != hWnd->window)
        frame->Layout();
    const wxSize now = hWnd->window->ToPhys(hWnd->window->GetClientSize());
    const wxSize frameClient = frame->ToPhys(frame->GetClientSize());
    frame->SetClientSize(frame->FromPhys(frameClient + wxSize(cx, cy) - now));
}

void AfxBackendSetFrameResources(HWND hFrame, const AfxMenuResource* menu, const AfxIconResource* icon,
                                 const AfxAcceleratorResource* accelerators)
{
    auto* frame = dynamic_cast<wxFrame*>(hFrame->window);
    if (frame == nullptr)
        return;
    hFrame->menu = menu;
    const std::size_t keyCount = accelerators != nullptr ? accelerators->count : 0;
    if (menu != nullptr) {
        // The resource texts mark mnemonics with &, as the toolkit does; an item shows the
        // first key of its command.
        auto* bar = new wxMenuBar;
        for (std::size_t p = 0; p < menu->count; ++p)
            bar->Append(MakeMenu(hFrame, menu->popups[p], accelerators), wxbackend::FromUtf8(menu->popups[p].text));
        frame->SetMenuBar(bar);
        // Under a window manager the toolkit lays out a frame that is about to be shown at
        // its first allocation of 2 x 1 pixels, too narrow for a menu bar; the bar comes
        // with the frame (OnShow).
        if (!frame->IsShown())
            bar->Hide();
        frame->SetMinSize(kMinSize);
    }
    // Every key is in the frame's table too: the toolkit offers a key to the focused window
    // first, which takes plain keys (Space) as text before the menu's keys are looked at,
    // but not before the table of the window and its parents.
    std::vector<wxAcceleratorEntry> table;
    for (std::size_t k = 0; k < keyCount; ++k) {
        const AfxAccelerator& key = accelerators->entries[k];
        if (KeyCode(key.key) != 0)
            table.emplace_back(AcceleratorFlags(key.fVirt), KeyCode(key.key), CommandId(hFrame, key.cmd));
    }
    if (!table.empty())
        frame->SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(table.size()), table.data()));
    if (icon != nullptr)
        frame->SetIcons(wxbackend::IconBundle(*icon));
}

// The toolkit fixes the kind of an item when it is made: an item is made a check item, in
// its place, the first time its check mark is set or cleared. Radio items are made so.
void AfxBackendCheckMenuItem(HWND hFrame, UINT nID, BOOL bChecked)
{
    auto* frame = dynamic_cast<wxFrame*>(hFrame->window);
    wxMenuBar* bar = frame != nullptr ? frame->GetMenuBar() : nullptr;
    if (bar == nullptr)
        return;
    for (std::size_t i = 0; i < hFrame->menuCommands.size(); ++i) {
        if (hFrame->menuCommands[i] != nID)
            continue;
        wxMenu* menu = nullptr;
        wxMenuItem* item = bar->FindItem(wxbackend::kFirstMenuId + static_cast<int>(i), &menu);
        if (item == nullptr || menu == nullptr)
            continue;
        // A radio item is checked alone: the toolkit clears the others of its group.
        if (item->GetKind() == wxITEM_RADIO) {
            if (bChecked != FALSE)
                item->Check(true);
            continue;
        }
        if (!item->IsCheckable()) {
            const auto place = static_cast<std::size_t>(menu->GetMenuItems().IndexOf(item));
            auto* check = new wxMenuItem(menu, item->GetId(), item->GetItemLabel(), item->GetHelp(), wxITEM_CHECK);
            menu->Destroy(item);
            item = menu->Insert(place, check);
        }
        item->Check(bChecked != FALSE);
    }
}

UINT wxbackend::CurrentCommand()
{
    return g_command;
}

void AfxBackendSetFullScreen(HWND hFrame, BOOL bFullScreen)
{
    if (auto* frame = dynamic_cast<wxTopLevelWindow*>(hFrame->window))
        frame->ShowFullScreen(bFullScreen != FALSE, wxFULLSCREEN_ALL);
}

BOOL AfxBackendIsFullScreen(HWND hFrame)
{
    auto* frame = dynamic_cast<wxTopLevelWindow*>(hFrame->window);
    return frame != nullptr && frame->IsFullScreen() ? TRUE : FALSE;
}

wxWindow* wxbackend::MainWindow()
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain != nullptr && pMain->m_hWnd != nullptr ? pMain->m_hWnd->window : nullptr;
}
