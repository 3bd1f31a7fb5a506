// What the desktop backend's files share: the native side of a window and the state of
// the message loop.
#pragma once

#include "framework/Afx.h"
#include "framework/Resources.h"

#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/window.h>

#include <vector>

class wxGLCanvas;

struct HDC__ {
    HWND__* window;
};

struct HWND__ {
    // The frame, or a child: a plain window until it is given a pixel format, then the GL
    // canvas that replaced it.
    wxWindow* window = nullptr;
    wxGLCanvas* canvas = nullptr;
    wxEvtHandler* events = nullptr;
    bool topLevel = false;
    bool doubleClicks = false; // CS_DBLCLKS: a second press arrives as WM_LBUTTONDBLCLK
    bool exposed = false;      // a child shown on screen once: its frame is mapped and placed
    long wxStyle = 0;
    int pixelFormat = 0;
    HDC__ dc{};
    // A frame's menu and accelerator commands; the toolkit's id of command i is
    // kFirstMenuId + i, since the framework's command ids lie outside the range the
    // toolkit accepts.
    std::vector<UINT> menuCommands;
    // A frame's menu resource, as given (translated).
    const AfxMenuResource* menu = nullptr;
};

namespace wxbackend {

constexpr int kFirstMenuId = wxID_HIGHEST + 1;

// Puts the English catalogue in place where the environment's language asks for it;
// before the first resource is looked up.
void UseTranslations();

// Ticks stop while a modal dialog, a message box or a menu is open.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};
void EnterModal();
void LeaveModal();
bool InModal();

// The main window has gone: the message loop ends and no idle call reaches the app.
bool HasQuit();
int ExitCode();

// Puts a new native window in place of the child's plain one, with its place, size,
// border and event handling.
void ReplaceChildWindow(HWND hWnd, wxWindow* replacement);

// The toolkit style of a top-level window (frame or dialog) with these window styles.
long TopLevelStyle(DWORD style);

// The main frame's native window, the owner of dialogs and message boxes; null when gone.
wxWindow* MainWindow();

// From here on an X error of a GLX request is ignored; every other one goes to the
// toolkit's handler as before. Called once the toolkit has opened the display.
void IgnoreGlxErrors();

// A GL window exposed while no frame runs draws its picture again (AfxRedrawWindow).
void PaintAgain(HWND hWnd);
// Reads the picture about to be presented, when a save asked for it.
void KeepPictureIfAsked(HWND hWnd);

// The command of the frame's menu or accelerator being delivered now, or 0.
UINT CurrentCommand();

wxImage IconImage(const AfxIconImage& image);
wxIconBundle IconBundle(const AfxIconResource& icon);

inline wxString FromUtf8(LPCTSTR text)
{
    return text != nullptr ? wxString::FromUTF8(text) : wxString();
}

} // namespace wxbackend
