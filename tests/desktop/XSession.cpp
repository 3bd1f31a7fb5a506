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
    return 0;
}

// Runs in the child after fork; the child goes too if the test process dies.
[[noreturn]] void ExecOrDie(const std::vector<std::string>& argv)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}

void RedirectTo(int fd, const char* path, int flags)
{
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

std::string FindXvfb()
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = (dir.empty() ? "." : dir) + "/Xvfb";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// ---- XServer ---------------------------------------------------------------------------

XServer::XServer(const std::vector<std::string>& extraArgs)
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
        std::vector<std::string> argv = {xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                                         "-nolisten", "tcp"};
        argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
        ExecOrDie(argv);
    }
    close(fds[1]);
    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&p, 1, 20000) > 0) {
        char buf[16];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0)
            break;
        number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (number.empty() || number.find('\n') == std::string::npos)
        return;
    m_name = ":" + number.substr(0, number.find('\n'));
    XSetErrorHandler(IgnoreXErrors);
    m_display = XOpenDisplay(m_name.c_str());
}

XServer::~XServer()
{
    if (m_display != nullptr)
        XCloseDisplay(m_display);
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

// ---- Process ---------------------------------------------------------------------------

Process::Process(const std::string& path, const std::vector<std::string>& args, const std::optional<std::string>& display)
{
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
        if (!WaitExit(3s)) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    unlink(m_stderrPath.c_str());
}

bool Process::Exited()
{
    if (m_status)
        return true;
    int status = 0;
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
    if (width != other.width || height != other.height || width == 0 || height == 0)
        return 1.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        const int diff = std::abs(rgb[i] - other.rgb[i]) + std::abs(rgb[i + 1] - other.rgb[i + 1]) +
                         std::abs(rgb[i + 2] - other.rgb[i + 2]);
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

std::vector<Window> AllTopLevels(Display* d)
{
    std::vector<Window> out;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count) == 0)
        return out;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && !a.override_redirect)
            out.push_back(children[i]);
    }
    if (children != nullptr)
        XFree(children);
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

Rect RootRect(Display* d, Window w)
{
    XWindowAttributes a{};
    Rect r;
    if (!XGetWindowAttributes(d, w, &a))
        return r;
    Window child = 0;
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
    XSendEvent(d, w, False, NoEventMask, &ev);
    XSync(d, False);
}

} // namespace desktop
