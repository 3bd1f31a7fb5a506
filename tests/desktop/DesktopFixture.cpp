/*
 * Drives the Aquabox program from outside, as a user at an X display would, and judges it by
 * captured pixels, window lists and dumped files. Launch stores the display and the process, then
 * waits for the top-level window and for liquid in the picture. The input and capture methods work
 * on the stored d, frame and view, so these must be set first. Outcomes are mostly polled for
 * through WaitFor, with fixed pauses where a step has no condition to poll.
 */
#include "DesktopFixture.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace desktop {

// A file that cannot be opened reads as an empty string, with no error; ExpectSameDumps therefore
// tests for emptiness itself.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Paths are relative to dir with forward slashes, so the sets of two trees can be compared
// directly. A directory that cannot be opened gives an empty set instead of an exception.
std::set<std::string> FilesBelow(const std::string& dir)
{
    std::set<std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error))
            files.insert(std::filesystem::relative(it->path(), dir, error).generic_string());
    }
    return files;
}

TempDir::TempDir()
{
    // mkdtemp replaces the X's in place, so the name has to be a writable array. On failure the
    // path stays empty and the destructor removes nothing.
    char name[] = "/tmp/aquabox-test-XXXXXX";
    m_path = mkdtemp(name) != nullptr ? name : "";
}

TempDir::~TempDir()
{
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

void ExpectSameDumps(const std::string& a, const std::string& b)
{
    const std::set<std::string> files = FilesBelow(a);
    // The fixed count keeps two empty or equally incomplete dumps from passing as the same.
    EXPECT_EQ(files.size(), 27u);
    EXPECT_EQ(FilesBelow(b), files);
    for (const std::string& name : files) {
        const std::string left = ReadFile(a + "/" + name);
        EXPECT_FALSE(left.empty()) << name;
        // Compared inside EXPECT_TRUE, so a failure prints the file name and not the contents of
        // both files.
        EXPECT_TRUE(left == ReadFile(b + "/" + name)) << name << " differs";
    }
}

std::vector<std::string> Settings(const Environment& env)
{
    std::vector<std::string> settings;
    for (const auto& [name, value] : env)
        settings.push_back(name + "=" + value);
    return settings;
}

Environment UserLocale(const std::string& name, const std::string& locales)
{
    return {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANGUAGE", ""}, {"LANG", name}, {"LOCPATH", locales}};
}

const char* const kAboutCaption = "Aquaboxのﾊﾞｰｼﾞｮﾝ情報";

bool IsBlue(const std::uint8_t* p)
{
    // The third channel must be bright and lead both others by more than 25: (10, 10, 70) passes,
    // (50, 50, 70) does not.
    return p[2] > 60 && p[2] > p[0] + 25 && p[2] > p[1] + 25;
}

bool IsGrey(const std::uint8_t* p)
{
    const int lo = std::min({p[0], p[1], p[2]});
    const int hi = std::max({p[0], p[1], p[2]});
    // Nearly equal channels, neither almost black nor almost white: (100, 105, 109) has a spread
    // of 9 and passes, (5, 5, 5) and (220, 220, 220) fail.
    return hi - lo < 10 && lo >= 12 && hi <= 200;
}

void TapWith(Display* d, unsigned long modifier, unsigned long keysym)
{
    KeyDown(d, modifier);
    Tap(d, keysym);
    KeyUp(d, modifier);
}

OtherClient::OtherClient(Display* d, const Rect& r, const char* name)
    : m_d(d),
      m_window(XCreateSimpleWindow(d, DefaultRootWindow(d), r.x, r.y, static_cast<unsigned>(r.width),
                                   static_cast<unsigned>(r.height), 0, 0, WhitePixel(d, DefaultScreen(d)))),
      m_name(name)
{
    // The place is the user's: the window manager keeps it.
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = r.x;
    hints.y = r.y;
    hints.width = r.width;
    hints.height = r.height;
    XSetWMNormalHints(d, m_window, &hints);
    XStoreName(d, m_window, name);
    XMapWindow(d, m_window);
    // Waits until the server has processed the requests; the window manager may still be at work,
    // which is why Shown polls.
    XSync(d, False);
}

OtherClient::~OtherClient()
{
    XDestroyWindow(m_d, m_window);
    XSync(m_d, False);
}

// True only when exactly one top-level window bears the name, so a second client of the same name
// makes it fail.
bool OtherClient::Shown() const
{
    return WaitFor([&] { return TopLevels(m_d, m_name).size() == 1; });
}

void OtherClient::MoveTo(int x, int y)
{
    XMoveWindow(m_d, ManagerFrame(m_d, m_window), x, y);
    XSync(m_d, False);
}

void DesktopFixture::SetUp()
{
    if (FindXvfb().empty())
        GTEST_SKIP() << "Xvfb not found on PATH; the desktop tests need it";
    unsetenv("GDK_SCALE");
}

// A failed ASSERT in WaitForWindow ends only that method. Launch still returns normally, so a
// caller that must stop has to check for a fatal failure.
void DesktopFixture::Launch(const XServer& server, const std::vector<std::string>& args, const Environment& env)
{
    d = server.Dpy();
    app = Start(server, args, Settings(env));
    WaitForWindow();
}

std::unique_ptr<Process> DesktopFixture::Start(const XServer& server, const std::vector<std::string>& args,
                                               const std::vector<std::string>& env)
{
    return std::make_unique<Process>(AQUABOX_PROGRAM, args, server.Name(), env);
}

void DesktopFixture::WaitForWindow()
{
    frame = WaitForTopLevel(d, "Aquabox", startWait);
    ASSERT_NE(frame, 0u) << app->Stderr();
    // The view is looked up again at each poll, and the picture is taken only once a child window
    // has been found.
    ASSERT_TRUE(WaitFor([&] { return LocateView() && View().Share(IsBlue) > 0.01; }, startWait))
        << "no liquid in the picture; " << app->Stderr();
}

// When no child is found, view keeps its earlier value; only the result tells.
bool DesktopFixture::LocateView()
{
    const auto c = LargestChild(d, frame);
    if (c)
        view = *c;
    return c.has_value();
}

Rect DesktopFixture::ViewRect()
{
    // Asked anew for each picture and pointer move, so both follow a window that has moved or
    // changed size.
    return RootRect(d, view);
}

Picture DesktopFixture::View()
{
    return Capture(d, ViewRect());
}

Picture DesktopFixture::Top()
{
    const Picture p = View();
    return p.Crop(0, 0, p.width, p.height / 3);
}

Picture DesktopFixture::Bottom()
{
    const Picture p = View();
    return p.Crop(0, p.height / 2, p.width, p.height / 2);
}

void DesktopFixture::Settle()
{
    // Two pictures of the upper third, 150 ms apart, must be identical. The share of blue is
    // tested too, since a view without liquid would also be still.
    ASSERT_TRUE(WaitFor(
        [&] {
            const Picture a = Top();
            Pause(150ms);
            return Top() == a && View().Share(IsBlue) > 0.01;
        },
        settleWait))
        << "the liquid does not settle";
}

// Counts the pictures that differ from the one just before, not distinct pictures: A, B, A counts
// two changes.
bool DesktopFixture::KeepsChanging(const std::function<Picture()>& grab, int changes)
{
    Picture last = grab();
    int seen = 0;
    return WaitFor([&] {
        Picture now = grab();
        if (now != last)
            ++seen;
        last = std::move(now);
        return seen >= changes;
    });
}

bool DesktopFixture::StandsStill(std::chrono::milliseconds duration)
{
    const auto lowest = [&] {
        const Picture p = View();
        // The height is what the division leaves, so the strip reaches the last row: a height of
        // 301 starts at 200 and takes 101 rows.
        return p.Crop(0, p.height * 2 / 3, p.width, p.height - p.height * 2 / 3);
    };
    const Picture first = lowest();
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        Pause(50ms);
        // Compared with the first picture, not the previous one, so a slow drift is noticed as
        // well.
        if (lowest() != first)
            return false;
    }
    return true;
}

void DesktopFixture::PointerToView(int x, int y)
{
    const Rect r = ViewRect();
    PointerTo(d, r.x + x, r.y + y);
}

// Twelve steps end 96 pixels right of the centre and 48 above it, so the view must be more than
// 192 wide and 96 high for the drag to stay inside.
void DesktopFixture::DragFromTheCentre()
{
    const Rect v = ViewRect();
    PointerToView(v.width / 2, v.height / 2);
    ButtonDown(d);
    for (int step = 1; step <= 12; ++step) {
        Pause(30ms);
        PointerToView(v.width / 2 + step * 8, v.height / 2 - step * 4);
    }
    ButtonUp(d);
}

void DesktopFixture::OpenMenu(unsigned long mnemonic)
{
    Focus(d, frame);
    KeyDown(d, XK_Alt_L);
    Tap(d, mnemonic);
    KeyUp(d, XK_Alt_L);
}

namespace {

// The open menu: the toolkit shows it in a window of its own, over the others and outside
// the window manager's care; 0 when none is shown.
Window OpenPopup(Display* d)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window popup = 0;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count) != 0) {
        // XQueryTree lists children from bottom to top, so the last match kept is the topmost. The
        // size test passes over tiny unmanaged windows.
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a{};
            if (XGetWindowAttributes(d, children[i], &a) != 0 && a.override_redirect && a.map_state == IsViewable &&
                a.width > 40 && a.height > 20)
                popup = children[i];
        }
    }
    if (children != nullptr)
        XFree(children);
    return popup;
}

} // namespace

Picture DesktopFixture::ViewMenu()
{
    OpenMenu(XK_v);
    Window popup = 0;
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; without a
    // menu the result is an empty picture.
    EXPECT_TRUE(WaitFor([&] { return (popup = OpenPopup(d)) != 0; })) << "no menu";
    Pause(300ms);
    const Picture shown = popup != 0 ? Capture(d, RootRect(d, popup)) : Picture();
    Tap(d, XK_Escape);
    EXPECT_TRUE(WaitFor([&] { return OpenPopup(d) == 0; })) << "the menu stays";
    // Windows keeps the menu bar selected once the menu has closed, until a second Esc;
    // elsewhere that Esc would leave full screen, which the frame is not in.
    Tap(d, XK_Escape);
    Pause(100ms);
    return shown;
}

void DesktopFixture::OpenAbout()
{
    OpenMenu(XK_h);
    Pause(200ms);
    Tap(d, XK_a);
    ASSERT_TRUE(WaitFor([&] { return AboutBox() != 0; })) << "no about box; " << app->Stderr();
}

// Gives 0 for no box and also for more than one.
Window DesktopFixture::AboutBox()
{
    const auto boxes = TopLevels(d, aboutCaption);
    return boxes.size() == 1 ? boxes.front() : 0;
}

void DesktopFixture::CloseAbout()
{
    Focus(d, AboutBox());
    Tap(d, XK_Return);
    // Tests for an empty list, because AboutBox() == 0 would also hold with two boxes open.
    ASSERT_TRUE(WaitFor([&] { return TopLevels(d, aboutCaption).empty(); })) << "the about box stays";
}

void DesktopFixture::TogglePause()
{
    Focus(d, frame);
    Tap(d, XK_space);
    Pause(pauseWait);
}

} // namespace desktop
