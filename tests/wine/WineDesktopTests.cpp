// aquabox.exe under Wine on a private X server managed by openbox, driven with XTest as a
// user drives it: its window and Japanese menu, the picture, keys, a drag, the about box,
// the window manager's requests, the failure without OpenGL, sessions recorded and played
// across the Windows and Linux builds, high DPI settings and a Japanese folder name.
// gtest comes before Xlib, whose macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "WineSupport.h"

#include <X11/keysym.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

using namespace desktop;
using namespace wine;

namespace {

bool IsBlack(const std::uint8_t* p)
{
    return p[0] + p[1] + p[2] <= 30;
}

// Text on the menu bar's light background.
bool IsInk(const std::uint8_t* p)
{
    return p[0] + p[1] + p[2] < 300;
}

// The rows and columns of a picture that hold anything but black: where the scene is drawn.
Rect Drawn(const Picture& p)
{
    int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (!IsBlack(p.At(x, y))) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The first and the last of n lines that are black, when they are at least 50 apart.
std::optional<std::pair<int, int>> BlackSpan(int n, const std::function<bool(int)>& black)
{
    int first = 0;
    while (first < n && !black(first))
        ++first;
    int last = n - 1;
    while (last > first && !black(last))
        --last;
    if (last - first < 50)
        return std::nullopt;
    return std::make_pair(first, last);
}

// The view inside the frame's picture: Wine draws child windows into their top-level
// window, so the view is found as the block of rows and columns cleared to black.
std::optional<Rect> FindView(const Picture& p)
{
    const auto rows = BlackSpan(p.height, [&](int y) {
        int n = 0;
        for (int x = 0; x < p.width; ++x)
            n += IsBlack(p.At(x, y)) ? 1 : 0;
        return n > p.width / 3;
    });
    if (!rows)
        return std::nullopt;
    const int y0 = rows->first;
    const int y1 = rows->second;
    const auto columns = BlackSpan(p.width, [&](int x) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            n += IsBlack(p.At(x, y)) ? 1 : 0;
        return n > (y1 - y0) / 3;
    });
    if (!columns)
        return std::nullopt;
    return Rect{columns->first, y0, columns->second - columns->first + 1, y1 - y0 + 1};
}

// Glyph cells of a line of text: runs of columns with ink, split by columns without.
std::vector<Rect> GlyphCells(const Picture& strip)
{
    std::vector<Rect> cells;
    int start = -1;
    for (int x = 0; x <= strip.width; ++x) {
        bool ink = false;
        for (int y = 0; x < strip.width && y < strip.height && !ink; ++y)
            ink = IsInk(strip.At(x, y));
        if (ink && start < 0)
            start = x;
        if (!ink && start >= 0) {
            int top = strip.height, bottom = -1;
            for (int cx = start; cx < x; ++cx) {
                for (int y = 0; y < strip.height; ++y) {
                    if (IsInk(strip.At(cx, y))) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            }
            cells.push_back({start, top, x - start, bottom - top + 1});
            start = -1;
        }
    }
    return cells;
}

// The box a font without the character draws in its place: an outline with nothing inside.
bool IsHollowBox(const Picture& strip, const Rect& c)
{
    if (c.width < 4 || c.height < 6)
        return false;
    auto inkAt = [&](int x, int y) { return IsInk(strip.At(c.x + x, c.y + y)) ? 1 : 0; };
    int left = 0, right = 0, top = 0, bottom = 0, inside = 0;
    for (int y = 0; y < c.height; ++y) {
        left += inkAt(0, y);
        right += inkAt(c.width - 1, y);
    }
    for (int x = 0; x < c.width; ++x) {
        top += inkAt(x, 0);
        bottom += inkAt(x, c.height - 1);
    }
    for (int y = 1; y + 1 < c.height; ++y) {
        for (int x = 1; x + 1 < c.width; ++x)
            inside += inkAt(x, y);
    }
    const int area = (c.width - 2) * (c.height - 2);
    return left >= c.height * 8 / 10 && right >= c.height * 8 / 10 && top >= c.width * 8 / 10 &&
           bottom >= c.width * 8 / 10 && inside * 10 < area;
}

// aquabox.exe on a server of the test's own choosing. The view is no X window of its own
// under Wine, so it is found in the frame's picture.
class WineSession : public ExeTest {
protected:
    WineSession()
    {
        startWait = 60s;
        settleWait = 120s;
        pauseWait = 300ms;
    }

    std::unique_ptr<Process> Start(const XServer& server, const std::vector<std::string>& args,
                                   const std::vector<std::string>& env) override
    {
        return StartExe(server, args, env);
    }

    bool LocateView() override
    {
        const Rect f = RootRect(d, frame);
        const auto v = FindView(Capture(d, f));
        if (v)
            m_view = {f.x + v->x, f.y + v->y, v->width, v->height};
        return v.has_value();
    }

    Rect ViewRect() override { return m_view; }

private:
    Rect m_view;
};

// A fresh start of the program for each test, on the suite's X server with openbox.
class WineDesktop : public WineSession {
protected:
    static void SetUpTestSuite() { s_server = new XServer(); }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override
    {
        WineSession::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(s_server->Running()) << "Xvfb with openbox did not start (is openbox installed?)";
        Launch(*s_server);
        Focus(d, frame);
    }

    static XServer* s_server;
};

XServer* WineDesktop::s_server = nullptr;

TEST_F(WineDesktop, WindowIsTitledAquaboxWithItsMenuInJapaneseGlyphsAndShowsTheLiquid)
{
    EXPECT_EQ(WindowName(d, frame), "Aquabox");
    Settle();
    EXPECT_GT(Bottom().Share(IsBlue), 0.1);
    EXPECT_LT(Top().Share(IsBlue), 0.001);

    // The menu bar: the frame's rows above the view, less the view's sunken edge.
    const Rect f = RootRect(d, frame);
    const Rect area = ViewRect();
    ASSERT_GT(area.y - f.y, 12);
    const Picture bar = Capture(d, {f.x, f.y, f.width, area.y - f.y - 3});
    const std::vector<Rect> cells = GlyphCells(bar);
    // ﾌｧｲﾙ(&F) and ﾍﾙﾌﾟ(&H): without a Japanese font only the brackets and letters show.
    EXPECT_GE(cells.size(), 10u) << "the menu bar lacks its Japanese glyphs";
    for (const Rect& c : cells)
        EXPECT_FALSE(IsHollowBox(bar, c)) << "a box in place of a glyph at x " << c.x;
}

TEST_F(WineDesktop, HeldArrowsTurnTheCameraAndWAndSChangeTheLevel)
{
    Settle();
    for (const unsigned long key : {XK_Left, XK_Up}) {
        const Picture before = Top();
        {
            const HeldKey held(d, key);
            EXPECT_TRUE(KeepsChanging([&] { return Top(); }, 6)) << "key " << key;
        }
        Settle();
        EXPECT_GT(Top().DifferentShare(before), 0.01) << "key " << key;
    }
    Settle();
    const double start = View().Share(IsBlue);
    {
        const HeldKey s(d, XK_s);
        EXPECT_TRUE(WaitFor([&] { return View().Share(IsBlue) < 0.9 * start; })) << "S shrinks the liquid";
    }
    {
        const HeldKey w(d, XK_w);
        EXPECT_TRUE(WaitFor([&] { return View().Share(IsBlue) > 1.1 * start; })) << "W swells the liquid";
    }
}

TEST_F(WineDesktop, DragMovesTheBox)
{
    Settle();
    const Picture before = Top();
    DragFromTheCentre();
    EXPECT_TRUE(KeepsChanging([&] { return Bottom(); }, 6)) << "the liquid sloshes after the drag";
    Settle();
    EXPECT_GT(Top().DifferentShare(before), 0.01) << "the box stays where it was dragged";
}

TEST_F(WineDesktop, AboutBoxIsModalCentredAndEnterClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenAbout());
    const Window box = AboutBox();
    const Rect boxCentre = Centre(RootRect(d, ManagerFrame(d, box)));
    const Rect frameCentre = Centre(RootRect(d, ManagerFrame(d, frame)));
    EXPECT_NEAR(boxCentre.x, frameCentre.x, 8) << "centred over the main window";
    EXPECT_NEAR(boxCentre.y, frameCentre.y, 8) << "centred over the main window";
    EXPECT_EQ(TransientFor(d, box), frame);
    EXPECT_EQ(AllTopLevels(d).back(), box) << "the box is on top";
    {
        // Modal: no frame runs while it is open, though S changes the surface in each.
        const HeldKey s(d, XK_s);
        EXPECT_TRUE(StandsStill(800ms));
    }
    ASSERT_NO_FATAL_FAILURE(CloseAbout());
    EXPECT_FALSE(app->Exited());
    Focus(d, frame);
    const HeldKey s(d, XK_s);
    EXPECT_TRUE(KeepsChanging([&] { return Bottom(); }, 3)) << "frames run again";
}

// Ctrl+S opens the system's save dialog over the window, titled by its menu item as on the
// Linux desktop; Esc closes it and the program goes on.
TEST_F(WineDesktop, TheSaveDialogIsTitledByItsMenuItem)
{
    const auto owned = [&] {
        for (Window w : AllTopLevels(d)) {
            if (TransientFor(d, w) == frame)
                return w;
        }
        return Window{0};
    };
    TapWith(d, XK_Control_L, XK_s);
    Window dialog = 0;
    ASSERT_TRUE(WaitFor([&] { return (dialog = owned()) != 0; }, 30s)) << "no file dialog";
    EXPECT_TRUE(WaitFor([&] { return WindowName(d, dialog) == "画像の保存"; }, 5s)) << WindowName(d, dialog);
    Focus(d, dialog);
    Tap(d, XK_Escape);
    EXPECT_TRUE(WaitFor([&] { return owned() == 0; }, 10s)) << "the dialog stays open";
    EXPECT_FALSE(app->Exited());
}

// View > Pause shows its check mark while paused, and only then.
TEST_F(WineDesktop, ThePauseItemIsCheckedWhilePaused)
{
    const Picture running = ViewMenu();
    TogglePause();
    const Picture paused = ViewMenu();
    EXPECT_GT(paused.DifferentShare(running), 0.0) << "no check mark while paused";
    TogglePause();
    EXPECT_EQ(ViewMenu(), running) << "the check mark stays after the pause";
}

TEST_F(WineDesktop, MinimiseAndRestoreBringThePictureBack)
{
    Settle();
    const Picture before = View();
    WmMinimize(d, frame);
    ASSERT_TRUE(WaitFor([&] { return TopLevels(d, "Aquabox").empty(); })) << "not minimised";
    Pause(500ms);
    WmActivate(d, frame);
    ASSERT_NO_FATAL_FAILURE(WaitForWindow()) << "not restored";
    // The view may be painted before the menu bar: until the bar is back, its rows are
    // black too and the view seems taller.
    EXPECT_TRUE(WaitFor([&] {
        return LocateView() && ViewRect().width == before.width && ViewRect().height == before.height;
    })) << "the view is back at " << ViewRect().width << "x" << ViewRect().height << ", not " << before.width << "x"
        << before.height;
    Focus(d, frame);
    const HeldKey s(d, XK_s);
    EXPECT_TRUE(KeepsChanging([&] { return Bottom(); }, 3)) << "frames run again";
}

TEST_F(WineDesktop, CloseByTheWindowManagerEndsWithStatusZero)
{
    WmClose(d, frame);
    EXPECT_EQ(app->WaitExit(30s), 0) << app->Stderr();
    EXPECT_TRUE(TopLevels(d, "Aquabox").empty());
}

TEST_F(WineSession, WithoutGlxTheFailureBoxShowsAndDismissingItEndsWithStatusOne)
{
    const XServer server({"-extension", "GLX"});
    ASSERT_TRUE(server.Running());
    d = server.Dpy();
    app = StartExe(server, {});
    // The message box carries the program's title, like the main window.
    Window box = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (Window w : TopLevels(d, "Aquabox")) {
                if (RootRect(d, w).width < 600)
                    box = w;
            }
            return box != 0;
        },
        60s))
        << app->Stderr();
    Pause(500ms);
    EXPECT_FALSE(app->Exited()) << "the box waits for the user";
    Focus(d, box);
    Tap(d, XK_Return);
    EXPECT_EQ(app->WaitExit(30s), 1) << app->Stderr();
}

// The picture is drawn for the view's size in device pixels whatever the DPI setting: it
// fills the view, centred, rather than a corner of it scaled by the setting.
class WineDpi : public WineSession, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override
    {
        app.reset();
        Shell("wine reg delete 'HKCU\\Control Panel\\Desktop' /v LogPixels /f >/dev/null 2>&1");
    }
};

TEST_P(WineDpi, PictureFillsTheViewInDevicePixels)
{
    const int dpi = GetParam();
    ASSERT_EQ(Shell("wine reg add 'HKCU\\Control Panel\\Desktop' /v LogPixels /t REG_DWORD /d " + std::to_string(dpi) +
                    " /f >/dev/null 2>&1"),
              0);
    const XServer server;
    ASSERT_TRUE(server.Running());
    ASSERT_NO_FATAL_FAILURE(Launch(server));
    Settle();
    const Rect f = RootRect(d, frame);
    const Rect area = ViewRect();
    EXPECT_LT(f.width - area.width, 12) << "the view fills the frame's width";
    // The menu bar is about 20 pixels tall at 96 dots per inch and grows with the setting.
    EXPECT_GE(area.y - f.y, 16 * dpi / 96) << "the setting did not reach the program";
    const Picture p = View();
    const Rect drawn = Drawn(p);
    EXPECT_NEAR(drawn.x + drawn.width / 2.0, p.width / 2.0, p.width * 0.05);
    EXPECT_NEAR(drawn.y + drawn.height / 2.0, p.height / 2.0, p.height * 0.05);
    EXPECT_GT(drawn.height, p.height * 4 / 10) << "the box spans the view";
    WmClose(d, frame);
    EXPECT_EQ(app->WaitExit(30s), 0) << app->Stderr();
}

INSTANTIATE_TEST_SUITE_P(LogPixels, WineDpi, ::testing::Values(144, 192),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Percent" + std::to_string(info.param * 100 / 96);
                         });

// The frame of the last event line of a recording.
unsigned long long LastFrame(const std::string& text)
{
    unsigned long long last = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != '#')
            std::istringstream(line) >> last;
    }
    return last;
}

// Keys held across frames and a drag, as the session tests play them.
void PlaySomeInput(Display* d, Window frame, const Rect& v)
{
    Focus(d, frame);
    KeyDown(d, XK_Left);
    Pause(300ms);
    KeyDown(d, XK_s);
    Pause(200ms);
    KeyUp(d, XK_Left);
    Pause(200ms);
    KeyUp(d, XK_s);
    PointerTo(d, v.x + v.width / 2, v.y + v.height / 2);
    ButtonDown(d);
    for (int step = 1; step <= 10; ++step) {
        Pause(25ms);
        PointerTo(d, v.x + v.width / 2 - step * 9, v.y + v.height / 2 + step * 5);
    }
    ButtonUp(d);
    Pause(300ms);
}

// Recorded into a folder with a Japanese name, which reaches the program as Unicode, from
// the tank of --tank, which the recording starts with.
TEST_F(WineSession, ASessionRecordedOnWindowsReplaysOnLinuxToTheSameState)
{
    const XServer server;
    ASSERT_TRUE(server.Running());
    const TempDir tmp;
    const std::string folder = tmp / "記録";
    ASSERT_EQ(Shell("mkdir " + Quote(folder)), 0);
    ASSERT_NO_FATAL_FAILURE(Launch(
        server, {"--record", WindowsPath(folder + "/session.txt"), "--dump-state", WindowsPath(folder + "/状態"),
                 "--tank", "1", "--threads", "3"}));
    PlaySomeInput(d, frame, ViewRect());
    WmClose(d, frame);
    ASSERT_EQ(app->WaitExit(30s), 0) << app->Stderr();

    const std::string recording = ReadFile(folder + "/session.txt");
    ASSERT_NE(recording.find(" command exit\n"), std::string::npos) << "recording:\n" << recording << app->Stderr();
    EXPECT_EQ(recording.rfind("# aquabox session: replay with aquabox --play <this file>\n1 ", 0), 0u)
        << "the command that replays it on Windows, and no tool Windows lacks:\n" << recording;
    for (const char* kind :
         {"\n1 tank 1\n", " key Left down\n", " key S up\n", " lbuttondown ", " mousemove ", " lbuttonup "})
        EXPECT_NE(recording.find(kind), std::string::npos) << kind << " missing from\n" << recording;
    Process replay(AQUABOX_OFFSCREEN,
                   {"--input", folder + "/session.txt", "--frames", std::to_string(LastFrame(recording)),
                    "--dump-state", tmp / "offscreen"},
                   std::nullopt);
    ASSERT_EQ(replay.WaitExit(120s), 0) << replay.Stderr();
    ExpectSameDumps(folder + "/状態", tmp / "offscreen");
}

// F12 ends a file that would play for years at once: the key the file held is let go and
// the user's keys count again, in the recording too.
TEST_F(WineSession, F12StopsThePlayingAndGoesOnLive)
{
    const XServer server;
    ASSERT_TRUE(server.Running());
    const TempDir tmp;
    std::ofstream(tmp / "session.txt") << "1 size 400 300\n3 key Up down\n1000000000 command exit\n";
    ASSERT_NO_FATAL_FAILURE(
        Launch(server, {"--play", WindowsPath(tmp / "session.txt"), "--record", WindowsPath(tmp / "again.txt")}));
    Focus(d, frame);
    ASSERT_TRUE(WaitFor([&] { return ReadFile(tmp / "again.txt").find("\n3 key Up down\n") != std::string::npos; }));
    Tap(d, XK_F12);
    ASSERT_TRUE(WaitFor([&] { return ReadFile(tmp / "again.txt").find(" key Up up\n") != std::string::npos; }, 30s))
        << ReadFile(tmp / "again.txt");
    {
        const HeldKey right(d, XK_Right);
        Pause(400ms);
    }
    Pause(300ms);
    WmClose(d, frame);
    ASSERT_EQ(app->WaitExit(30s), 0) << app->Stderr();
    const std::string again = ReadFile(tmp / "again.txt");
    std::size_t at = 0;
    for (const char* line : {" key Up up\n", " key Right down\n", " key Right up\n", " command exit\n"}) {
        at = again.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " missing, in order, from\n" << again;
    }
}

// The desktop build's program recorded on the server, then aquabox.exe playing it there.
class LinuxThenWindows : public ExeTest {};

TEST_F(LinuxThenWindows, ASessionRecordedOnLinuxPlaysOnWindowsToTheSameState)
{
    const XServer server;
    ASSERT_TRUE(server.Running());
    const TempDir tmp;
    ASSERT_NO_FATAL_FAILURE(Launch(server, {"--record", tmp / "session.txt", "--dump-state", tmp / "linux"}));
    PlaySomeInput(d, frame, ViewRect());
    WmClose(d, frame);
    ASSERT_EQ(app->WaitExit(), 0) << app->Stderr();
    app = StartExe(server, {"--play", WindowsPath(tmp / "session.txt"), "--dump-state", WindowsPath(tmp / "windows")});
    // The file ends with the exit command, so the program ends itself.
    ASSERT_EQ(app->WaitExit(60s), 0) << app->Stderr();
    ExpectSameDumps(tmp / "linux", tmp / "windows");
}

// The big tanks' determinism sessions (a drag, held keys and a tank switch in each), played
// by aquabox.exe on three threads, end in the state aquabox-offscreen reaches on every core.
TEST_F(LinuxThenWindows, BigTankSessionsPlayOnWindowsToTheNativeState)
{
    const XServer server;
    ASSERT_TRUE(server.Running());
    for (const auto& [name, frames] : {std::pair<const char*, int>{"tank2", 300}, {"tank4", 160}}) {
        const TempDir tmp;
        {
            std::ofstream out(tmp / "session.txt", std::ios::binary);
            out << ReadFile(std::string(AQUABOX_SOURCE_DIR) + "/tests/determinism/" + name + ".txt") << frames
                << " command exit\n";
            ASSERT_TRUE(out.good()) << name;
        }
        app = StartExe(server, {"--play", WindowsPath(tmp / "session.txt"), "--dump-state",
                                WindowsPath(tmp / "windows"), "--threads", "3"});
        ASSERT_EQ(app->WaitExit(180s), 0) << name << ": " << app->Stderr();
        Process replay(AQUABOX_OFFSCREEN,
                       {"--input", tmp / "session.txt", "--frames", std::to_string(frames), "--dump-state",
                        tmp / "offscreen"},
                       std::nullopt);
        ASSERT_EQ(replay.WaitExit(120s), 0) << replay.Stderr();
        ExpectSameDumps(tmp / "windows", tmp / "offscreen");
    }
}

} // namespace
