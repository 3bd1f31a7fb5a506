// A private X server (Xvfb) for the desktop tests, the program under test as a child
// process, real input through XTest and pictures read back with XGetImage.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

using namespace std::chrono_literals;

// Polls cond every 20 ms until it holds or the timeout passes; true if it held.
bool WaitFor(const std::function<bool()>& cond, std::chrono::milliseconds timeout = 20s);
void Pause(std::chrono::milliseconds duration);

// Where a program is on PATH, or empty.
std::string FindOnPath(const std::string& program);
std::string FindXvfb();

enum class WindowManager { Openbox, Bare }; // Bare: no window manager at all

// An Xvfb on a display number of its own choosing, with Debian's openbox managing its
// windows unless asked for none; both stopped with the object.
class XServer {
public:
    explicit XServer(const std::vector<std::string>& extraArgs = {}, WindowManager wm = WindowManager::Openbox);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Running: the server accepts connections and the window manager, if any, manages.
    bool Running() const { return m_display != nullptr; }
    const std::string& Name() const { return m_name; } // ":N"
    Display* Dpy() const { return m_display; }
    // Ends the server at once, as a crash or a lost connection would.
    void Kill();

private:
    pid_t m_pid = -1;
    pid_t m_wmPid = -1;
    std::string m_name;
    Display* m_display = nullptr;
};

// One run of a program with DISPLAY set (or unset); killed with the object if still alive.
// env changes the child's environment: each "NAME=VALUE" sets a variable.
class Process {
public:
    Process(const std::string& path, const std::vector<std::string>& args, const std::optional<std::string>& display,
            const std::vector<std::string>& env = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Pid() const { return m_pid; }
    // The exit status once the process has ended within the timeout, else nothing.
    std::optional<int> WaitExit(std::chrono::milliseconds timeout = 20s);
    bool Exited();
    std::string Stderr() const;

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
    std::string m_stderrPath;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The centre of r, as a rect of no size.
inline Rect Centre(const Rect& r)
{
    return {r.x + r.width / 2, r.y + r.height / 2, 0, 0};
}

// RGB pixels, rows top down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    const std::uint8_t* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
    Picture Crop(int x, int y, int w, int h) const;
    bool operator==(const Picture& other) const { return width == other.width && height == other.height && rgb == other.rgb; }
    bool operator!=(const Picture& other) const { return !(*this == other); }
    // Fraction of pixels matching pred.
    double Share(const std::function<bool(const std::uint8_t*)>& pred) const;
    // Fraction of pixels that differ from other's (same size) by more than a small tolerance.
    double DifferentShare(const Picture& other) const;
};

// Viewable top-level client windows, bottom to top in the stacking order: under a window
// manager the windows it has reparented into its frames, else the root's children.
std::vector<Window> AllTopLevels(Display* d);
// The window manager's frame around a client: its ancestor just below the root (the
// client itself when nothing manages it).
Window ManagerFrame(Display* d, Window w);
// Those whose name is title (UTF-8).
std::vector<Window> TopLevels(Display* d, const std::string& title);
// Waits until there is one of them: that window, or 0 once the timeout has passed.
Window WaitForTopLevel(Display* d, const std::string& title, std::chrono::milliseconds timeout = 20s);
std::string WindowName(Display* d, Window w);
// The window's area in root coordinates.
Rect RootRect(Display* d, Window w);
// The biggest direct child window: the GL canvas of the main frame.
std::optional<Window> LargestChild(Display* d, Window w);
Picture Capture(Display* d, const Rect& r);

// XTest input.
void KeyDown(Display* d, unsigned long keysym);
void KeyUp(Display* d, unsigned long keysym);
void Tap(Display* d, unsigned long keysym);
void PointerTo(Display* d, int rootX, int rootY);
void ButtonDown(Display* d);
void ButtonUp(Display* d);
void Focus(Display* d, Window w);
// Asks the window to close, as a window manager's close box does.
void RequestClose(Display* d, Window w);

// Requests to the window manager (EWMH and ICCCM), as a panel or the frame's buttons send.
void WmClose(Display* d, Window w);
void WmMinimize(Display* d, Window w);
void WmActivate(Display* d, Window w); // restores a minimised window too
void WmMaximize(Display* d, Window w);
void WmResize(Display* d, Window w, int width, int height);
// The window that has the keyboard focus, or the client window that holds it.
Window FocusedTopLevel(Display* d);
Window TransientFor(Display* d, Window w);
bool HasNetWmState(Display* d, Window w, const char* state);

} // namespace desktop
