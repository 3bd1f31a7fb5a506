// The aquabox program on a private X server managed by openbox, as on a user's desktop:
// its start, window, picture, keys, mouse, menu, about box, what the window manager does
// to it, shut-down, and its failures without OpenGL, without a display or when the display
// goes away. One case runs it on a bare server with no window manager.
#include "DesktopFixture.h"
#include "tests/unit/ScopedEnvironment.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include <filesystem>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

using namespace desktop;

namespace {

// The program on the suite's X server with openbox, started afresh for each test.
class DesktopTest : public DesktopFixture {
protected:
    static void SetUpTestSuite() { s_server = new XServer(); }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override
    {
        DesktopFixture::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(s_server->Running()) << "Xvfb with openbox did not start (is openbox installed?)";
        Launch(*s_server);
    }

    static XServer* s_server;
};

XServer* DesktopTest::s_server = nullptr;

std::vector<std::pair<long, long>> IconSizes(Display* d, Window w)
{
    std::vector<std::pair<long, long>> sizes;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_ICON", False), 0, 1 << 20, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success &&
        data != nullptr) {
        const auto* v = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i + 1 < count; i += 2 + static_cast<unsigned long>(v[i] * v[i + 1]))
            sizes.emplace_back(v[i], v[i + 1]);
    }
    if (data != nullptr)
        XFree(data);
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

TEST_F(DesktopTest, MainWindowHasTitleSizeIconAndAViewBelowTheMenu)
{
    // 700 x 700 is the outer size: the window manager's frame around the program's window.
    const Rect outer = RootRect(d, ManagerFrame(d, frame));
    EXPECT_EQ(outer.width, 700);
    EXPECT_EQ(outer.height, 700);
    const Rect f = RootRect(d, frame);
    EXPECT_LT(f.height, 700 - 10) << "the title bar is part of the outer size";
    // The menu bar and the view's sunken edge take their share of the frame's window.
    const Rect v = RootRect(d, view);
    EXPECT_GT(v.y, f.y + 10);
    EXPECT_LT(v.width, f.width);
    EXPECT_LT(v.height, f.height - 10);
    EXPECT_NE(v.width, v.height);
    const std::vector<std::pair<long, long>> expected = {{16, 16}, {32, 32}};
    EXPECT_EQ(IconSizes(d, frame), expected);
}

TEST_F(DesktopTest, TenStartsInARowEachKeepRunningAndShowTheLiquid)
{
    for (int start = 0; start < 10; ++start) {
        if (start > 0)
            Launch(*s_server);
        Pause(3s);
        EXPECT_FALSE(app->Exited()) << "start " << start << ": " << app->Stderr();
        EXPECT_GT(View().Share(IsBlue), 0.01) << "start " << start;
        WmClose(d, frame);
        EXPECT_EQ(app->WaitExit(), 0) << "start " << start;
        EXPECT_EQ(app->Stderr(), "") << "start " << start;
    }
}

// The rows and columns that hold anything but black: where the box is drawn.
Rect Drawn(const Picture& p)
{
    int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* px = p.At(x, y);
            if (px[0] + px[1] + px[2] > 30) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST_F(DesktopTest, PictureShowsLiquidLowInTheBoxAndGreyWalls)
{
    Settle();
    const Picture p = View();
    const Picture top = p.Crop(0, 0, p.width, p.height / 3);
    const Picture bottom = p.Crop(0, p.height / 2, p.width, p.height / 2);
    EXPECT_GT(bottom.Share(IsBlue), 0.1);
    EXPECT_LT(top.Share(IsBlue), 0.001);
    EXPECT_GT(p.Share(IsGrey), 0.15);
    EXPECT_GT(top.Share(IsGrey), 0.15);
}

// The view follows the frame, and the next frames are drawn for its new size: the box
// stays centred and spans the same share of the height (the field of view is vertical).
TEST_F(DesktopTest, MaximiseAndResizeByTheWindowManagerGiveAPictureThatFillsTheView)
{
    struct Case {
        const char* name;
        std::function<void()> request;
        std::function<bool(const Rect&)> done;
    };
    const Case cases[] = {
        {"resize to 500 x 400", [&] { WmResize(d, frame, 500, 400); },
         [](const Rect& f) { return f.width == 500 && f.height == 400; }},
        {"maximise", [&] { WmMaximize(d, frame); }, [](const Rect& f) { return f.width > 1000; }},
    };
    for (const Case& c : cases) {
        Settle();
        const Picture before = View();
        const Rect drawnBefore = Drawn(before);
        c.request();
        ASSERT_TRUE(WaitFor([&] { return c.done(RootRect(d, frame)); })) << c.name;
        ASSERT_TRUE(WaitFor([&] {
            const Rect v = RootRect(d, view);
            return v.width != before.width && v.height != before.height;
        })) << c.name;
        Settle();
        const Picture after = View();
        const Rect f = RootRect(d, frame);
        EXPECT_LT(f.width - after.width, 10) << c.name << ": the view fills the frame";
        EXPECT_LT(f.height - after.height, 60) << c.name << ": the view fills the frame below the menu";
        const Rect drawn = Drawn(after);
        EXPECT_NEAR(drawn.x + drawn.width / 2.0, after.width / 2.0, after.width * 0.05) << c.name;
        EXPECT_NEAR(drawn.y + drawn.height / 2.0, after.height / 2.0, after.height * 0.05) << c.name;
        EXPECT_NEAR(static_cast<double>(drawn.height) / after.height,
                    static_cast<double>(drawnBefore.height) / before.height, 0.03)
            << c.name;
    }
}

TEST_F(DesktopTest, MinimiseAndRestoreByTheWindowManagerBringThePictureBack)
{
    Settle();
    const Picture before = View();
    const Picture beforeTop = Top();
    WmMinimize(d, frame);
    ASSERT_TRUE(WaitFor([&] { return TopLevels(d, "Aquabox").empty(); })) << "not minimised";
    Pause(500ms);
    WmActivate(d, frame);
    ASSERT_TRUE(WaitFor([&] { return TopLevels(d, "Aquabox").size() == 1; })) << "not restored";
    ASSERT_TRUE(WaitFor([&] {
        const Picture now = View();
        return now.width == before.width && now.height == before.height && now.Share(IsBlue) > 0.01 &&
               Top().DifferentShare(beforeTop) < 0.01;
    })) << "the settled picture should be back, at the same size";
    const HeldKey s(d, XK_s);
    EXPECT_TRUE(KeepsChanging([&] { return Bottom(); }, 3)) << "frames run again";
}

// Narrower than the menu bar, the toolkit would squeeze its layout and complain on stderr.
TEST_F(DesktopTest, FrameKeepsAMinimumSizeWhenTheWindowManagerShrinksIt)
{
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{40, 40}, {60, 400}, {400, 30}}) {
        WmResize(d, frame, width, height);
        Pause(300ms);
        const Rect outer = RootRect(d, ManagerFrame(d, frame));
        EXPECT_GE(outer.width, 240) << width << "x" << height;
        EXPECT_GE(outer.height, 200) << width << "x" << height;
        EXPECT_GT(RootRect(d, view).height, 100) << "room for a picture below the menu";
    }
    WmClose(d, frame);
    EXPECT_EQ(app->WaitExit(), 0);
    EXPECT_EQ(app->Stderr(), "");
}

TEST_F(DesktopTest, HoldingLeftTurnsTheViewEveryFrameUntilReleased)
{
    Settle();
    const Picture before = Top();
    {
        const HeldKey left(d, XK_Left);
        EXPECT_TRUE(KeepsChanging([&] { return Top(); }, 6));
    }
    Settle();
    EXPECT_GT(Top().DifferentShare(before), 0.01);
}

TEST_F(DesktopTest, SRaisesAndWLowersTheIsoLevel)
{
    Settle();
    const double start = View().Share(IsBlue);
    {
        const HeldKey s(d, XK_s);
        EXPECT_TRUE(WaitFor([&] { return View().Share(IsBlue) < 0.9 * start; }))
            << "a higher iso level shrinks the liquid";
    }
    {
        const HeldKey w(d, XK_w);
        EXPECT_TRUE(WaitFor([&] { return View().Share(IsBlue) > 1.1 * start; }))
            << "a lower iso level swells the liquid";
    }
}

TEST_F(DesktopTest, DragMovesTheBoxAndTheLiquidSloshesAfterwards)
{
    Settle();
    const Picture before = Top();
    DragFromTheCentre();
    EXPECT_TRUE(KeepsChanging([&] { return Bottom(); }, 6)) << "the liquid should slosh after the drag";
    Settle();
    EXPECT_GT(Top().DifferentShare(before), 0.01) << "the box should stay where it was dragged";
}

// The implicit pointer grab of the X server delivers the release outside the view: the
// drag ends there, and motion over the view afterwards moves nothing.
TEST_F(DesktopTest, ReleaseOutsideTheViewEndsTheDrag)
{
    Settle();
    const Rect v = RootRect(d, view);
    PointerToView(v.width / 2, v.height / 2);
    ButtonDown(d);
    PointerTo(d, v.x + v.width + 100, v.y + v.height / 2);
    ButtonUp(d);
    Settle();
    const Picture after = Top();
    for (int step = 1; step <= 10; ++step) {
        Pause(30ms);
        PointerToView(v.width / 2 - step * 10, v.height / 2);
    }
    Pause(300ms);
    EXPECT_EQ(Top(), after);
}

// The view's window class takes double clicks: the second press of one starts no drag.
TEST_F(DesktopTest, SecondPressOfADoubleClickStartsNoDrag)
{
    Settle();
    const Picture before = Top();
    const Rect v = RootRect(d, view);
    PointerToView(v.width / 2, v.height / 2);
    // At a hand's pace: the window manager holds the pointer while it handles a press.
    ButtonDown(d);
    Pause(50ms);
    ButtonUp(d);
    Pause(50ms);
    ButtonDown(d);
    for (int step = 1; step <= 10; ++step) {
        Pause(30ms);
        PointerToView(v.width / 2 + step * 10, v.height / 2);
    }
    ButtonUp(d);
    Pause(300ms);
    EXPECT_EQ(Top(), before);
}

TEST_F(DesktopTest, AboutBoxStopsTheAnimationUntilOk)
{
    ASSERT_NO_FATAL_FAILURE(OpenAbout());
    // S changes the surface in every frame that runs.
    const HeldKey s(d, XK_s);
    EXPECT_TRUE(StandsStill(800ms));
    ASSERT_NO_FATAL_FAILURE(CloseAbout());
    EXPECT_TRUE(KeepsChanging([&] { return Bottom(); }, 3));
}

TEST_F(DesktopTest, AboutBoxIsCentredOverTheMainWindowModalAndFocused)
{
    // Away from where the window manager put the frame, so that a box at a fixed place
    // cannot pass for a centred one.
    XMoveWindow(d, frame, 200, 40);
    XSync(d, False);
    ASSERT_TRUE(WaitFor([&] { return RootRect(d, ManagerFrame(d, frame)).x == 200; }));
    ASSERT_NO_FATAL_FAILURE(OpenAbout());
    const Window box = TopLevels(d, kAboutCaption).front();
    const Rect boxCentre = Centre(RootRect(d, ManagerFrame(d, box)));
    const Rect frameCentre = Centre(RootRect(d, ManagerFrame(d, frame)));
    EXPECT_NEAR(boxCentre.x, frameCentre.x, 3);
    EXPECT_NEAR(boxCentre.y, frameCentre.y, 3);
    EXPECT_EQ(TransientFor(d, box), frame);
    EXPECT_TRUE(HasNetWmState(d, box, "_NET_WM_STATE_MODAL"));
    EXPECT_EQ(AllTopLevels(d).back(), box) << "the box is on top";
    EXPECT_TRUE(WaitFor([&] { return FocusedTopLevel(d) == box; })) << "the box has the keyboard focus";
    Tap(d, XK_Return);
    EXPECT_TRUE(WaitFor([&] { return TopLevels(d, kAboutCaption).empty(); }));
}

// What the about box asks of the window manager: moved and closed, never minimised or
// maximised, and no buttons for either. (Openbox draws its buttons whatever a window asks;
// metacity and others follow the request.)
TEST_F(DesktopTest, AboutBoxAsksForNoMinimiseOrMaximise)
{
    ASSERT_NO_FATAL_FAILURE(OpenAbout());
    const Window box = AboutBox();
    const Atom hintsAtom = XInternAtom(d, "_MOTIF_WM_HINTS", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(d, box, hintsAtom, 0, 5, False, hintsAtom, &type, &format, &count, &after, &data),
              Success);
    ASSERT_NE(data, nullptr) << "no window manager hints";
    std::vector<long> hints(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + count);
    XFree(data);
    ASSERT_GE(hints.size(), 3u);
    constexpr long kFunctions = 1, kDecorations = 2, kAll = 1, kMinimize = 8, kMaximize = 16;
    constexpr long kMinimizeButton = 32, kMaximizeButton = 64;
    ASSERT_EQ(hints[0] & (kFunctions | kDecorations), kFunctions | kDecorations);
    EXPECT_EQ(hints[1] & (kAll | kMinimize | kMaximize), 0) << "functions " << hints[1];
    EXPECT_EQ(hints[2] & (kAll | kMinimizeButton | kMaximizeButton), 0) << "decorations " << hints[2];
    CloseAbout();
}

// Every way out of the about box: Enter, Esc, a click on OK, the close box.
TEST_F(DesktopTest, AboutBoxEndsWithEnterEscOkOrItsCloseBox)
{
    const std::vector<std::function<void(Window)>> endings = {
        [&](Window box) {
            Focus(d, box);
            Tap(d, XK_Return);
        },
        [&](Window box) {
            Focus(d, box);
            Tap(d, XK_Escape);
        },
        [&](Window box) {
            // OK spans (178, 7)-(228, 21) of the 235 x 55 dialog units.
            const Rect r = RootRect(d, box);
            PointerTo(d, r.x + r.width * 203 / 235, r.y + r.height * 14 / 55);
            ButtonDown(d);
            ButtonUp(d);
        },
        [&](Window box) { RequestClose(d, box); },
    };
    for (std::size_t i = 0; i < endings.size(); ++i) {
        ASSERT_NO_FATAL_FAILURE(OpenAbout()) << "ending " << i;
        endings[i](TopLevels(d, kAboutCaption).front());
        EXPECT_TRUE(WaitFor([&] { return TopLevels(d, kAboutCaption).empty(); })) << "ending " << i;
    }
    EXPECT_FALSE(app->Exited());
}

TEST_F(DesktopTest, OpenMenuStopsTheAnimation)
{
    OpenMenu(XK_f);
    Pause(300ms);
    {
        // W, which is no mnemonic of the File menu, changes the surface in every frame.
        const HeldKey w(d, XK_w);
        EXPECT_TRUE(StandsStill(800ms));
    }
    Tap(d, XK_Escape);
    Tap(d, XK_Escape);
    const HeldKey s(d, XK_s);
    EXPECT_TRUE(KeepsChanging([&] { return Bottom(); }, 3));
}

TEST_F(DesktopTest, FileExitEndsWithStatusZero)
{
    OpenMenu(XK_f);
    Pause(200ms);
    Tap(d, XK_x);
    EXPECT_EQ(app->WaitExit(), 0) << app->Stderr();
    EXPECT_EQ(app->Stderr(), "") << "no toolkit assertion or warning in a whole run";
}

TEST_F(DesktopTest, CtrlQEndsWithStatusZero)
{
    Focus(d, frame);
    TapWith(d, XK_Control_L, XK_q);
    EXPECT_EQ(app->WaitExit(), 0) << app->Stderr();
    EXPECT_EQ(app->Stderr(), "");
}

// Keys held while another program's window is active are that program's.
TEST_F(DesktopTest, KeysActOnlyWhileTheProgramIsActive)
{
    Settle();
    const Rect screen = RootRect(d, DefaultRootWindow(d));
    const OtherClient other(d, {screen.width - 90, screen.height - 90, 60, 60});
    ASSERT_TRUE(other.Shown());
    WmActivate(d, other.Id());
    ASSERT_TRUE(WaitFor([&] { return FocusedTopLevel(d) == other.Id(); }));
    const Picture before = Top();
    {
        const HeldKey left(d, XK_Left);
        Pause(1s);
        EXPECT_EQ(Top(), before) << "the view turned for a key meant for another window";
    }
    WmActivate(d, frame);
    ASSERT_TRUE(WaitFor([&] { return FocusedTopLevel(d) == frame; }));
    const HeldKey left(d, XK_Left);
    EXPECT_TRUE(KeepsChanging([&] { return Top(); }, 3)) << "the key acts again once the program is active";
}

// Without a compositor a window moved across the view, or a menu closing, leaves the
// view to paint that part again: while no frame runs it shows its last picture.
TEST_F(DesktopTest, ThePictureStaysWhileFramesAreStopped)
{
    struct Case {
        const char* name;
        std::function<void()> stop;
        std::function<void()> go;
    };
    const Case cases[] = {
        {"the about box, opened from the menu over the view", [&] { OpenAbout(); }, [&] { CloseAbout(); }},
        {"a pause", [&] { TogglePause(); }, [&] { TogglePause(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settle();
        const Picture before = Top();
        c.stop();
        Pause(300ms);
        const Rect v = RootRect(d, view);
        {
            // Across the band above the liquid, which the about box leaves free.
            OtherClient other(d, {0, v.y + 10, 200, v.height / 4});
            ASSERT_TRUE(other.Shown());
            for (int x = v.x - 100; x < v.x + v.width; x += 60) {
                other.MoveTo(x, v.y + 10);
                Pause(40ms);
            }
        }
        Pause(300ms);
        EXPECT_LT(Top().DifferentShare(before), 0.001) << "the view does not show its picture again";
        {
            const HeldKey s(d, XK_s);
            EXPECT_TRUE(StandsStill(500ms)) << "no frame runs";
        }
        c.go();
        const HeldKey s(d, XK_s);
        EXPECT_TRUE(KeepsChanging([&] { return Bottom(); }, 3)) << "frames run again";
    }
    EXPECT_EQ(app->Stderr(), "");
}

// View > Pause shows its check mark while paused, and only then.
TEST_F(DesktopTest, ThePauseItemIsCheckedWhilePaused)
{
    const Picture running = ViewMenu();
    TogglePause();
    const Picture paused = ViewMenu();
    EXPECT_TRUE(StandsStill(500ms)) << "paused";
    EXPECT_GT(paused.DifferentShare(running), 0.0) << "no check mark while paused";
    TogglePause();
    EXPECT_EQ(ViewMenu(), running) << "the check mark stays after the pause";
    EXPECT_EQ(app->Stderr(), "");
}

// F11 fills the screen with the frame, without its title or borders; Esc gives the frame
// its old place and size back. The picture follows.
TEST_F(DesktopTest, F11FillsTheScreenAndEscLeavesIt)
{
    const Rect screen = RootRect(d, DefaultRootWindow(d));
    const Rect outer = RootRect(d, ManagerFrame(d, frame));
    Focus(d, frame);
    Tap(d, XK_F11);
    ASSERT_TRUE(WaitFor([&] {
        const Rect f = RootRect(d, frame);
        return HasNetWmState(d, frame, "_NET_WM_STATE_FULLSCREEN") && f.width == screen.width &&
               f.height == screen.height;
    })) << "not full screen";
    ASSERT_TRUE(WaitFor([&] { return RootRect(d, view).width > screen.width - 10; }));
    Settle();
    EXPECT_GT(View().Share(IsBlue), 0.01);
    Focus(d, frame);
    Tap(d, XK_Escape);
    ASSERT_TRUE(WaitFor([&] {
        const Rect back = RootRect(d, ManagerFrame(d, frame));
        return !HasNetWmState(d, frame, "_NET_WM_STATE_FULLSCREEN") && back.width == outer.width &&
               back.height == outer.height;
    })) << "the frame's size does not come back";
    Focus(d, frame);
    Tap(d, XK_Escape);
    Pause(300ms);
    EXPECT_FALSE(HasNetWmState(d, frame, "_NET_WM_STATE_FULLSCREEN")) << "Esc only leaves full screen";
    EXPECT_EQ(app->Stderr(), "");
}

TEST_F(DesktopTest, CloseRequestFromTheWindowManagerEndsWithStatusZero)
{
    WmClose(d, frame);
    EXPECT_EQ(app->WaitExit(), 0) << app->Stderr();
    EXPECT_TRUE(TopLevels(d, "Aquabox").empty());
}

// A PNG file's pixels, rows top down; empty where it cannot be read.
Picture LoadPng(const std::string& path)
{
    Picture p;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return p;
    image.format = PNG_FORMAT_RGB;
    p.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) {
        p.width = static_cast<int>(image.width);
        p.height = static_cast<int>(image.height);
    } else {
        p.rgb.clear();
    }
    return p;
}

// The home of a test user: its pictures folder named in its XDG user directories.
class TestHome {
public:
    explicit TestHome(const std::string& pictures)
    {
        char name[] = "/tmp/aquabox-home-XXXXXX";
        m_path = mkdtemp(name) != nullptr ? name : "";
        mkdir((m_path + "/.config").c_str(), 0700);
        std::ofstream(m_path + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << pictures << "\"\n";
    }
    ~TestHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& Path() const { return m_path; }
    // The environment of a session without a settings service, as the tests run it.
    Environment Env() const
    {
        return {{"HOME", m_path}, {"XDG_CONFIG_HOME", m_path + "/.config"}, {"GSETTINGS_BACKEND", "memory"}};
    }

private:
    std::string m_path;
};

// The file dialog or message box the frame owns, once it is shown.
Window OwnedWindow(Display* d, Window owner)
{
    Window found = 0;
    WaitFor([&] {
        for (Window w : AllTopLevels(d)) {
            if (TransientFor(d, w) == owner)
                found = w;
        }
        return found != 0;
    });
    return found;
}

// Ctrl+S opens the save dialog, named after its menu item, over the main window within the
// screen, proposing the name in the user's pictures folder; Enter saves the picture the view
// showed, as it showed it. Where the file cannot be written, a message box says so with the
// system's reason, in the user's language, and the program runs on.
TEST_F(DesktopFixture, CtrlSSavesTheLastPictureAsPngInThePicturesFolder)
{
    const XServer server;
    ASSERT_TRUE(server.Running());
    {
        const TestHome home("$HOME/Bilder");
        mkdir((home.Path() + "/Bilder").c_str(), 0700);
        ASSERT_NO_FATAL_FAILURE(Launch(server, {}, home.Env()));
        Settle();
        TogglePause(); // the picture stays the one taken below
        const Picture shown = View();
        TapWith(d, XK_Control_L, XK_s);
        const Window dialog = OwnedWindow(d, frame);
        ASSERT_NE(dialog, 0u) << "no file dialog";
        EXPECT_EQ(WindowName(d, dialog), "画像の保存");
        const Rect screen = RootRect(d, DefaultRootWindow(d));
        const Rect main = RootRect(d, ManagerFrame(d, frame));
        Rect placed;
        EXPECT_TRUE(WaitFor([&] {
            placed = RootRect(d, ManagerFrame(d, dialog));
            const Rect centre = Centre(placed);
            return placed.x >= screen.x && placed.y >= screen.y && placed.x + placed.width <= screen.width &&
                   placed.y + placed.height <= screen.height && centre.x >= main.x &&
                   centre.x < main.x + main.width && centre.y >= main.y && centre.y < main.y + main.height;
        }, 5s)) << "the dialog at " << placed.x << "," << placed.y << " " << placed.width << "x" << placed.height;
        Pause(500ms);
        Tap(d, XK_Return);
        const std::string saved = home.Path() + "/Bilder/Aquabox.png";
        ASSERT_TRUE(WaitFor([&] { return LoadPng(saved).width > 0; })) << "nothing saved at " << saved;
        const Picture picture = LoadPng(saved);
        ASSERT_EQ(picture.width, shown.width);
        ASSERT_EQ(picture.height, shown.height);
        EXPECT_LT(picture.DifferentShare(shown), 0.001) << "the file holds another picture";
        WmClose(d, frame);
        EXPECT_EQ(app->WaitExit(), 0);
        EXPECT_EQ(app->Stderr(), "");
    }
    {
        // A folder where no file can be made, for a Japanese user.
        const TestHome home("/proc");
        Environment env = home.Env();
        for (const auto& setting : UserLocale("ja_JP.UTF-8", AQUABOX_TEST_LOCALES))
            env.push_back(setting);
        ASSERT_NO_FATAL_FAILURE(Launch(server, {}, env));
        Focus(d, frame);
        TapWith(d, XK_Control_L, XK_s);
        ASSERT_NE(OwnedWindow(d, frame), 0u) << "no file dialog";
        Pause(500ms);
        Tap(d, XK_Return);
        ASSERT_TRUE(WaitFor([&] { return TopLevels(d, "Aquabox").size() == 2; })) << "no message box";
        Pause(300ms);
        Window box = 0;
        for (Window w : TopLevels(d, "Aquabox")) {
            if (w != frame)
                box = w;
        }
        Focus(d, box);
        Tap(d, XK_Return);
        ASSERT_TRUE(WaitFor([&] { return TopLevels(d, "Aquabox").size() == 1; }));
        EXPECT_FALSE(app->Exited());
        // The system's reason as a Japanese user reads it.
        const ScopedEnvironment locales({{"LOCPATH", AQUABOX_TEST_LOCALES}});
        ASSERT_NE(std::setlocale(LC_CTYPE, "ja_JP.UTF-8"), nullptr) << "no ja_JP.UTF-8 in " AQUABOX_TEST_LOCALES;
        std::setlocale(LC_MESSAGES, "ja_JP.UTF-8");
        const std::string reason = std::strerror(ENOENT);
        std::setlocale(LC_ALL, "C");
        EXPECT_EQ(app->Stderr(), "aquabox: 画像を保存できませんでした: /proc/Aquabox.png: " + reason + "\n");
        const HeldKey s(d, XK_s);
        EXPECT_TRUE(KeepsChanging([&] { return Bottom(); }, 3)) << "frames run again";
    }
}

// Whatever is open, the program notices at once and says so.
TEST_F(DesktopFixture, LostDisplayIsOneLineAndStatusOne)
{
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"nothing open", [] {}},
        {"a menu open", [&] { OpenMenu(XK_f); }},
        {"the about box open",
         [&] { OpenAbout(); }},
    };
    for (const auto& [name, open] : cases) {
        XServer server;
        ASSERT_TRUE(server.Running());
        Launch(server);
        open();
        Pause(300ms);
        server.Kill();
        EXPECT_EQ(app->WaitExit(3s), 1) << name;
        const std::string err = app->Stderr();
        EXPECT_EQ(err.rfind("aquabox: lost the connection to the display " + server.Name(), 0), 0u) << name << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << name << ": " << err;
    }
}

// The one case without a window manager: the window is mapped at once and never reparented.
TEST_F(DesktopFixture, StartsAndClosesOnABareServer)
{
    const XServer server({}, WindowManager::Bare);
    ASSERT_TRUE(server.Running());
    Launch(server);
    EXPECT_EQ(RootRect(d, frame).width, 700);
    RequestClose(d, frame);
    EXPECT_EQ(app->WaitExit(), 0);
    EXPECT_EQ(app->Stderr(), "");
}

// The texts follow the user's language: English for every language but Japanese, the
// program's own Japanese texts under Japanese and the C locale.
TEST_F(DesktopFixture, MenusAndBoxesSpeakTheUsersLanguage)
{
    struct Case {
        const char* lang; // empty: not set, as the C library reads an empty LANG
        const char* aboutCaption;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "About Aquabox"},
        {"de_DE.UTF-8", "About Aquabox"},
        {"ja_JP.UTF-8", kAboutCaption},
        {"", kAboutCaption},
    };
    const XServer server;
    ASSERT_TRUE(server.Running());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        ASSERT_NO_FATAL_FAILURE(Launch(server, {}, {{"LC_ALL", ""}, {"LANGUAGE", ""}, {"LANG", c.lang}}));
        // Help, then about: the same mnemonics in both languages.
        aboutCaption = c.aboutCaption;
        ASSERT_NO_FATAL_FAILURE(OpenAbout());
        ASSERT_NO_FATAL_FAILURE(CloseAbout());
        RequestClose(d, frame);
        EXPECT_EQ(app->WaitExit(), 0);
        EXPECT_EQ(app->Stderr(), "");
    }
}

TEST(DesktopWithoutGlx, FailureMessageIsInEnglishOutsideJapanese)
{
    if (FindXvfb().empty())
        GTEST_SKIP() << "Xvfb not found on PATH; the desktop tests need it";
    const XServer server({"-extension", "GLX"});
    ASSERT_TRUE(server.Running());
    Display* d = server.Dpy();
    Process app(AQUABOX_PROGRAM, {}, server.Name(), {"LC_ALL=", "LANGUAGE=", "LANG=en_US.UTF-8"});
    ASSERT_TRUE(WaitFor([&] { return TopLevels(d, "Aquabox").size() == 2; })) << app.Stderr();
    for (Window w : TopLevels(d, "Aquabox")) {
        if (RootRect(d, w).width < 600)
            Focus(d, w);
    }
    Pause(300ms);
    Tap(d, XK_Return);
    EXPECT_EQ(app.WaitExit(), 1);
    EXPECT_EQ(app.Stderr(), "aquabox: Failed to initialize OpenGL\naquabox: the display " + server.Name() +
                                " has no GLX extension\n");
}

TEST(DesktopWithoutGlx, ContextFailureShowsTheMessageBoxOnTopThenExitsWithOne)
{
    if (FindXvfb().empty())
        GTEST_SKIP() << "Xvfb not found on PATH; the desktop tests need it";
    const XServer server({"-extension", "GLX"});
    ASSERT_TRUE(server.Running());
    Display* d = server.Dpy();
    Process app(AQUABOX_PROGRAM, {}, server.Name());
    // The main window and the message box both carry the program's title.
    ASSERT_TRUE(WaitFor([&] { return TopLevels(d, "Aquabox").size() == 2; })) << app.Stderr();
    Pause(300ms);
    EXPECT_FALSE(app.Exited()) << "the box waits for the user";
    Window box = 0;
    Window frame = 0;
    for (Window w : TopLevels(d, "Aquabox")) {
        if (RootRect(d, w).width < 600)
            box = w;
        else
            frame = w;
    }
    ASSERT_NE(box, 0u);
    EXPECT_EQ(AllTopLevels(d).back(), box) << "the box is on top";
    EXPECT_EQ(TransientFor(d, box), frame);
    const Rect boxCentre = Centre(RootRect(d, ManagerFrame(d, box)));
    const Rect frameCentre = Centre(RootRect(d, ManagerFrame(d, frame)));
    EXPECT_NEAR(boxCentre.x, frameCentre.x, 3) << "centred over the main window";
    EXPECT_NEAR(boxCentre.y, frameCentre.y, 3) << "centred over the main window";
    // The user's Enter reaches the box without a click on it.
    EXPECT_TRUE(WaitFor([&] { return FocusedTopLevel(d) == box; }, 3s));
    Tap(d, XK_Return);
    EXPECT_EQ(app.WaitExit(), 1);
    EXPECT_EQ(app.Stderr(), "aquabox: OpenGLの初期化に失敗しました\naquabox: the display " + server.Name() +
                                " has no GLX extension\n")
        << "the message and its cause, for a user at a terminal";
}

TEST(DesktopStartup, RefusesToRunWithoutADisplayOrWithArguments)
{
    struct Case {
        std::optional<std::string> display;
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {std::nullopt, {}, 1, "aquabox: cannot open display"},
        {":4711", {}, 1, "aquabox: cannot open display :4711"},
        {":4711", {"--bogus"}, 2, "aquabox: unknown argument '--bogus'"},
    };
    for (const Case& c : cases) {
        Process app(AQUABOX_PROGRAM, c.args, c.display);
        EXPECT_EQ(app.WaitExit(), c.status) << c.message;
        const std::string err = app.Stderr();
        EXPECT_EQ(err.rfind(c.message, 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

} // namespace
