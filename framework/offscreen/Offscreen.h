// Driver of the offscreen backend: runs the application without a display, on a virtual
// millisecond clock, with scripted keys and mouse, drawing through OSMesa into memory.
// Used by the offscreen runner, the tests and the benchmarks.
#pragma once

#include "framework/AfxTypes.h"
#include "framework/Resources.h"
#include "framework/Script.h"

#include <cstdint>

namespace offscreen {

// Starts the program: the application's InitInstance creates and shows the main window,
// whose view gets a client area of width x height pixels. False if start-up failed.
bool Start(int width, int height);

// One idle call of the message loop, as when the queue is empty. False once the program
// has quit or asks for no more idle time.
bool Idle();

// Idle calls until one more frame has been presented. False if the program quit, or
// stopped asking for idle time, before that.
bool RunFrame();

// Closes the main window as its close box does; the program quits.
void Close();
bool HasQuit();
int ExitCode();

// Frames presented by SwapBuffers so far; a window drawn again (AfxRedrawWindow) presents
// its picture without a frame.
std::uint64_t FramesPresented();

// Input, delivered as the window system would.
void SetKeyDown(int vKey, bool down);
void SendMouse(UINT message, int x, int y); // WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE to the view
void ResizeView(int cx, int cy);            // the view's client area changes; 0 x 0 when minimised
void SendCommand(UINT id);                  // a menu command at the main frame
// One line of a script of user input, delivered as the above: before the frame it names.
void Deliver(const ScriptEvent& ev);

// The main window's title and menu, and whether the menu item of a command shows its
// check mark.
LPCTSTR MainWindowTitle();
const AfxMenuResource* MainWindowMenu();
bool MenuItemChecked(UINT nID);

// The virtual clock behind GetTickCount; Sleep(n) advances it by n.
void SetTickCount(DWORD ms);

// The picture last presented: width x height RGBA pixels, rows bottom up.
struct Image {
    int width = 0;
    int height = 0;
    const std::uint8_t* rgba = nullptr;
};
Image PresentedImage();

// Modal dialogs and message boxes shown so far are reported here, as they open.
using EventSink = void (*)(const char* what, const char* text);
void SetEventSink(EventSink sink);

// Set to make every context creation fail, as on a display without OpenGL.
constexpr const char* kFailContextVariable = "AQUABOX_OFFSCREEN_NO_GL";

} // namespace offscreen
