/*
 * Starts a private Xvfb and, if asked, openbox, runs a program as a child process, and gives free
 * functions that look at and drive its windows through an Xlib connection. An XServer comes first:
 * its name goes to Process as the display, and its connection goes to the window, capture and
 * input functions. Failures show up as null, zero or empty results, so Running() has to be checked
 * before the connection is used. Changes on the X side arrive asynchronously, which is why callers
 * poll with WaitFor after an action.
 */
#include "XSession.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace desktop {

namespace {

// Windows come and go while the tests look at them; a vanished one is not an error here.
int IgnoreXErrors(Display*, XErrorEvent*)
{
    // Xlib's default handler ends the process on a protocol error. With this one, the failing call
    // just returns its failure value, which the functions below test.
    return 0;
}

// Runs in the child after fork; the child goes too if the test process dies.
[[noreturn]] void ExecOrDie(const std::vector<std::string>& argv)
{
    // The setting survives execv. Linux sends the signal when the thread that forked ends, so
    // these objects belong on a thread that outlives them.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::vector<char*> args;
    // The pointers borrow the strings in argv, which stay alive until execv replaces the process
    // image.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    // Reached only if execv failed. _exit skips the exit handlers and stdio buffers copied from
    // the parent; 127 is the shell's status for a command that could not be run.
    _exit(127);
}

void RedirectTo(int fd, const char* path, int flags)
{
    // If the open fails, fd keeps its old target. The mode counts only when flags include O_CREAT.
    const int target = open(path, flags, 0600);
    if (target >= 0) {
        dup2(target, fd);
        close(target);
    }
}

} // namespace

bool WaitFor(const std::function<bool()>& cond, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so even a zero timeout tests it once, and a change
    // during the last sleep still counts. The call can overrun the timeout by one sleep plus the
    // time cond takes.
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

void Pause(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

std::string FindOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH entry means the current directory, as in a shell: "/opt/bin::/usr/bin"
        // tries /opt/bin, then ".", then /usr/bin.
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

std::string FindXvfb()
{
    return FindOnPath("Xvfb");
}

// ---- XServer ---------------------------------------------------------------------------

namespace {

// A window manager announces itself on the root once it manages the screen.
bool WindowManagerRunning(Display* d)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Asks for one 32-bit item, the window id. If the property is absent the call still succeeds,
    // but with a count of 0.
    const bool found = XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False),
                                          0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
                       count == 1;
    if (data != nullptr)
        XFree(data);
    return found;
}

} // namespace

// Each early return leaves m_display null, so Running() is false, while the pids already stored
// let the destructor stop what was started.
XServer::XServer(const std::vector<std::string>& extraArgs, WindowManager wm)
{
    const std::string xvfb = FindXvfb();
    if (xvfb.empty())
        return;
    int fds[2];
    if (pipe(fds) != 0)
        return;
    m_pid = fork();
    if (m_pid == 0) {
        close(fds[0]);
        RedirectTo(STDOUT_FILENO, "/dev/null", O_WRONLY);
        RedirectTo(STDERR_FILENO, "/dev/null", O_WRONLY);
        // Given -displayfd and no display number, the server picks a free one and writes it, with
        // a newline, to that descriptor. The pipe's write end stays open across execv because
        // pipe() sets no close-on-exec flag.
        std::vector<std::string> argv = {xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                                         "-nolisten", "tcp"};
        argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
        ExecOrDie(argv);
    }
    // The parent's copy of the write end must go, or a server that dies early would never give end
    // of file and the loop below would sit out its poll timeout.
    close(fds[1]);
    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The 20 seconds apply to each wait, not to the whole loop. The number may come in pieces, so
    // reading goes on until the newline.
    while (number.find('\n') == std::string::npos && poll(&p, 1, 20000) > 0) {
        char buf[16];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0)
            break;
        number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    // Without the newline the number may be cut short, such as "9" from "99", and would name
    // another display.
    if (number.empty() || number.find('\n') == std::string::npos)
        return;
    m_name = ":" + number.substr(0, number.find('\n'));
    // The handler applies to the whole process. It covers protocol errors, not a lost connection,
    // which Xlib treats as fatal.
    XSetErrorHandler(IgnoreXErrors);
    Display* display = XOpenDisplay(m_name.c_str());
    if (display == nullptr || wm == WindowManager::Bare) {
        m_display = display;
        return;
    }
    const std::string openbox = FindOnPath("openbox");
    if (openbox.empty()) {
        XCloseDisplay(display);
        return;
    }
    m_wmPid = fork();
    if (m_wmPid == 0) {
        setenv("DISPLAY", m_name.c_str(), 1);
        RedirectTo(STDOUT_FILENO, "/dev/null", O_WRONLY);
        RedirectTo(STDERR_FILENO, "/dev/null", O_WRONLY);
        ExecOrDie({openbox, "--sm-disable"});
    }
    // m_display is set only after the window manager has announced itself, so windows opened by a
    // test are managed from the start.
    if (WaitFor([&] { return WindowManagerRunning(display); }, 10s))
        m_display = display;
    else
        XCloseDisplay(display);
}

XServer::~XServer()
{
    if (m_display != nullptr)
        XCloseDisplay(m_display);
    // The window manager stops before the server it is connected to. waitpid blocks until each has
    // ended, so no zombie stays behind.
    for (const pid_t pid : {m_wmPid, m_pid}) {
        // The test matters: kill with -1 would signal every process the user may signal.
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
}

void XServer::Kill()
{
    // Our own connection goes first: once the server is gone it could only be abandoned.
    if (m_display != nullptr)
        XCloseDisplay(m_display);
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        // Keeps the destructor from signalling a pid that has been reaped and may since belong to
        // another process. The window manager's pid stays for the destructor to reap.
        m_pid = -1;
    }
    m_display = nullptr;
}

// ---- Process ---------------------------------------------------------------------------

Process::Process(const std::string& path, const std::vector<std::string>& args, const std::optional<std::string>& display,
                 const std::vector<std::string>& env)
{
    // mkstemp replaces the X's in place, so this must be a writable array, and m_stderrPath can be
    // taken only afterwards.
    char name[] = "/tmp/aquabox-desktop-stderr-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0)
        close(fd);
    m_stderrPath = name;
    m_pid = fork();
    if (m_pid == 0) {
        if (display)
            setenv("DISPLAY", display->c_str(), 1);
        else
            unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // No accessibility bus on the private server; GTK would wait for it.
        setenv("NO_AT_BRIDGE", "1", 1);
        // These come after the settings above and so can override them. The split is at the first
        // '=': "A=B=C" sets A to "B=C", and "A" alone sets A to an empty value.
        for (const std::string& e : env) {
            const std::size_t eq = e.find('=');
            setenv(e.substr(0, eq).c_str(), eq == std::string::npos ? "" : e.c_str() + eq + 1, 1);
        }
        RedirectTo(STDIN_FILENO, "/dev/null", O_RDONLY);
        RedirectTo(STDOUT_FILENO, "/dev/null", O_WRONLY);
        RedirectTo(STDERR_FILENO, m_stderrPath.c_str(), O_WRONLY | O_TRUNC);
        std::vector<std::string> argv = {path};
        argv.insert(argv.end(), args.begin(), args.end());
        ExecOrDie(argv);
    }
}

Process::~Process()
{
    if (m_pid > 0 && !Exited()) {
        kill(m_pid, SIGTERM);
        // Gives the program three seconds to end on SIGTERM before SIGKILL, which it cannot catch.
        if (!WaitExit(3s)) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    unlink(m_stderrPath.c_str());
}

bool Process::Exited()
{
    // The status is kept because a child can be reaped only once; a second waitpid on the same pid
    // would fail.
    if (m_status)
        return true;
    int status = 0;
    // waitpid returns 0 while the child still runs. Death by signal is reported as shells do:
    // SIGKILL, number 9, gives 137.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_status.has_value();
}

std::optional<int> Process::WaitExit(std::chrono::milliseconds timeout)
{
    WaitFor([this] { return Exited(); }, timeout);
    return m_status;
}

std::string Process::Stderr() const
{
    std::ifstream in(m_stderrPath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// ---- Pictures --------------------------------------------------------------------------

Picture Picture::Crop(int x, int y, int w, int h) const
{
    // The area must lie wholly inside this picture, since rows are copied without a bounds check.
    Picture out;
    out.width = w;
    out.height = h;
    out.rgb.resize(static_cast<std::size_t>(w) * h * 3);
    for (int row = 0; row < h; ++row)
        std::memcpy(&out.rgb[static_cast<std::size_t>(row) * w * 3], At(x, y + row), static_cast<std::size_t>(w) * 3);
    return out;
}

double Picture::Share(const std::function<bool(const std::uint8_t*)>& pred) const
{
    if (width == 0 || height == 0)
        return 0.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        count += pred(&rgb[i]) ? 1 : 0;
    return static_cast<double>(count) / (static_cast<double>(width) * height);
}

double Picture::DifferentShare(const Picture& other) const
{
    // Pictures of unequal size, and empty ones, count as wholly different.
    if (width != other.width || height != other.height || width == 0 || height == 0)
        return 1.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        const int diff = std::abs(rgb[i] - other.rgb[i]) + std::abs(rgb[i + 1] - other.rgb[i + 1]) +
                         std::abs(rgb[i + 2] - other.rgb[i + 2]);
        // The three channel differences are added up: 4, 4, 4 makes 12 and still counts as equal,
        // while 5, 4, 4 makes 13 and differs.
        count += diff > 12 ? 1 : 0;
    }
    return static_cast<double>(count) / (static_cast<double>(width) * height);
}

// ---- Windows ---------------------------------------------------------------------------

std::string WindowName(Display* d, Window w)
{
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string name;
    // The length is in 32-bit units, so up to 4096 bytes are read. A property of another type
    // comes back without data and leaves the name to the older WM_NAME below.
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && type == utf8) {
        name.assign(reinterpret_cast<char*>(data), count);
    }
    if (data != nullptr)
        XFree(data);
    if (name.empty()) {
        char* plain = nullptr;
        if (XFetchName(d, w, &plain) && plain != nullptr) {
            name = plain;
            XFree(plain);
        }
    }
    return name;
}

namespace {

std::vector<Window> Children(Display* d, Window w)
{
    std::vector<Window> out;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count) != 0 && children != nullptr) {
        out.assign(children, children + count);
        XFree(children);
    }
    return out;
}

// Returns 0 for the root, which has no parent, and for a window that has vanished; the upward
// walks below end on it.
Window Parent(Display* d, Window w)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count) == 0)
        return 0;
    if (children != nullptr)
        XFree(children);
    return parent;
}

// A client window carries WM_STATE, which the window manager sets.
bool IsClient(Display* d, Window w)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    const bool found = XGetWindowProperty(d, w, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) ==
                           Success &&
                       type == wmState;
    if (data != nullptr)
        XFree(data);
    return found;
}

// Depth-first search that stops at the first client, so a client's own subwindows are not
// searched. The frame itself carries no WM_STATE.
Window FindClient(Display* d, Window w)
{
    if (IsClient(d, w))
        return w;
    for (Window child : Children(d, w)) {
        if (Window client = FindClient(d, child))
            return client;
    }
    return 0;
}

} // namespace

std::vector<Window> AllTopLevels(Display* d)
{
    std::vector<Window> out;
    for (Window w : Children(d, DefaultRootWindow(d))) {
        XWindowAttributes a;
        // Override-redirect windows, such as menus and tooltips, bypass the window manager and are
        // left out.
        if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable || a.override_redirect)
            continue;
        // Without a window manager nothing carries WM_STATE: the root's child is the client.
        const Window client = FindClient(d, w);
        out.push_back(client != 0 ? client : w);
    }
    return out;
}

std::vector<Window> TopLevels(Display* d, const std::string& title)
{
    std::vector<Window> out;
    for (Window w : AllTopLevels(d)) {
        if (WindowName(d, w) == title)
            out.push_back(w);
    }
    return out;
}

Window WaitForTopLevel(Display* d, const std::string& title, std::chrono::milliseconds timeout)
{
    Window found = 0;
    WaitFor(
        [&] {
            const auto w = TopLevels(d, title);
            // Two windows with the same title count as not found, so the wait goes on until
            // exactly one is left.
            found = w.size() == 1 ? w.front() : 0;
            return found != 0;
        },
        timeout);
    return found;
}

Window ManagerFrame(Display* d, Window w)
{
    const Window root = DefaultRootWindow(d);
    for (Window parent = Parent(d, w); parent != 0 && parent != root; parent = Parent(d, w))
        w = parent;
    return w;
}

Window FocusedTopLevel(Display* d)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    const Window root = DefaultRootWindow(d);
    // Focus may rest on an inner window, so the walk climbs to the client or, with no window
    // manager, to the root's child. None and PointerRoot are special values, not windows.
    for (Window w = focus; w != 0 && w != PointerRoot && w != root;) {
        const Window parent = Parent(d, w);
        if (IsClient(d, w) || parent == root)
            return w;
        w = parent;
    }
    return 0;
}

Window TransientFor(Display* d, Window w)
{
    Window owner = 0;
    return XGetTransientForHint(d, w, &owner) ? owner : 0;
}

bool HasNetWmState(Display* d, Window w, const char* state)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    const Atom wanted = XInternAtom(d, state, False);
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        // Xlib hands over 32-bit property items as an array of long, which is 8 bytes on 64-bit
        // Linux; Atom has that same size.
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        found = std::find(atoms, atoms + count, wanted) != atoms + count;
    }
    if (data != nullptr)
        XFree(data);
    return found;
}

Rect RootRect(Display* d, Window w)
{
    XWindowAttributes a{};
    Rect r;
    if (!XGetWindowAttributes(d, w, &a))
        return r;
    Window child = 0;
    // The position in the attributes is relative to the parent, which may be a frame, so the
    // window's origin is translated to the root instead.
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &r.x, &r.y, &child);
    r.width = a.width;
    r.height = a.height;
    return r;
}

std::optional<Window> LargestChild(Display* d, Window w)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::optional<Window> best;
    long bestArea = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count) == 0)
        return best;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        // The comparison is strict, so of equal areas the lowest in the stacking order wins, and a
        // child has to be viewable to count.
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
            static_cast<long>(a.width) * a.height > bestArea) {
            bestArea = static_cast<long>(a.width) * a.height;
            best = children[i];
        }
    }
    if (children != nullptr)
        XFree(children);
    return best;
}

Picture Capture(Display* d, const Rect& r)
{
    Picture p;
    // Reading from the root gives what is on screen, including windows that overlap the area. An
    // area reaching outside the root makes the request fail and gives an empty picture.
    XImage* image = XGetImage(d, DefaultRootWindow(d), r.x, r.y, static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return p;
    p.width = r.width;
    p.height = r.height;
    p.rgb.resize(static_cast<std::size_t>(r.width) * r.height * 3);
    std::size_t i = 0;
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const unsigned long px = XGetPixel(image, x, y);
            // The shifts expect 8-bit channels with red at bit 16, as on a 24-bit screen: pixel
            // 0x336699 becomes 0x33, 0x66, 0x99.
            p.rgb[i++] = static_cast<std::uint8_t>((px & image->red_mask) >> 16);
            p.rgb[i++] = static_cast<std::uint8_t>((px & image->green_mask) >> 8);
            p.rgb[i++] = static_cast<std::uint8_t>(px & image->blue_mask);
        }
    }
    XDestroyImage(image);
    return p;
}

// ---- Input -----------------------------------------------------------------------------

void KeyDown(Display* d, unsigned long keysym)
{
    // XTest takes keycodes, so a keysym that needs Shift presses just its key; the caller holds
    // the modifier. XSync waits until the server has handled the request, not until the program
    // has reacted.
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, keysym), True, CurrentTime);
    XSync(d, False);
}

void KeyUp(Display* d, unsigned long keysym)
{
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, keysym), False, CurrentTime);
    XSync(d, False);
}

void Tap(Display* d, unsigned long keysym)
{
    KeyDown(d, keysym);
    Pause(30ms);
    KeyUp(d, keysym);
}

void PointerTo(Display* d, int rootX, int rootY)
{
    XTestFakeMotionEvent(d, -1, rootX, rootY, CurrentTime);
    XSync(d, False);
}

void ButtonDown(Display* d)
{
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XSync(d, False);
}

void ButtonUp(Display* d)
{
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
}

void Focus(Display* d, Window w)
{
    // The window must be viewable, or the server refuses the request and the focus stays where it
    // was.
    XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
    XSync(d, False);
}

void RequestClose(Display* d, Window w)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    // With no event mask the message goes straight to the client that created the window, so this
    // works without a window manager too. WmClose goes through the manager instead.
    XSendEvent(d, w, False, NoEventMask, &ev);
    XSync(d, False);
}

namespace {

// A client message to the window manager about w, from a pager (source indication 2).
void SendToWm(Display* d, Window w, const char* type, long l0, long l1 = 0, long l2 = 0, long l3 = 0, long l4 = 0)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(d, type, False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = l0;
    ev.xclient.data.l[1] = l1;
    ev.xclient.data.l[2] = l2;
    ev.xclient.data.l[3] = l3;
    ev.xclient.data.l[4] = l4;
    // Sent to the root with the substructure masks, which is where a window manager listens; the
    // window field says which window is meant.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    XSync(d, False);
}

constexpr long kFromPager = 2;

} // namespace

void WmClose(Display* d, Window w)
{
    // The timestamp comes before the source here, while _NET_ACTIVE_WINDOW takes the source first.
    SendToWm(d, w, "_NET_CLOSE_WINDOW", CurrentTime, kFromPager);
}

void WmMinimize(Display* d, Window w)
{
    SendToWm(d, w, "WM_CHANGE_STATE", IconicState);
}

void WmActivate(Display* d, Window w)
{
    SendToWm(d, w, "_NET_ACTIVE_WINDOW", kFromPager, CurrentTime);
}

void WmMaximize(Display* d, Window w)
{
    constexpr long kAdd = 1;
    // One message can carry two states, so both directions change together.
    SendToWm(d, w, "_NET_WM_STATE", kAdd, static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
             static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False)), kFromPager);
}

void WmResize(Display* d, Window w, int width, int height)
{
    // Bits 10 and 11 mark width and height as given, and the source starts at bit 12: 1024 + 2048
    // + 8192 = 11264. The x and y flags stay clear, so the two zeros do not move the window.
    constexpr long kWidthAndHeight = (1L << 10) | (1L << 11);
    SendToWm(d, w, "_NET_MOVERESIZE_WINDOW", kWidthAndHeight | (kFromPager << 12), 0, 0, width, height);
}

} // namespace desktop
