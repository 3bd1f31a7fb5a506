// The aquabox program on a private X server: its window, its picture, keys, mouse, menu,
// about box, shut-down, and its failures without OpenGL or without a display.
// gtest comes before Xlib, whose macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#include "XSession.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace desktop;

namespace {

const char* const kAboutCaption = "Aquaboxのﾊﾞｰｼﾞｮﾝ情報";

// The liquid is blue; the walls are grey and add up where they overlap.
bool IsBlue(const std::uint8_t* p)
{
    return p[2] > 60 && p[2] > p[0] + 25 && p[2] > p[1] + 25;
}

bool IsGrey(const std::uint8_t* p)
{
    const int lo = std::min({p[0], p[1], p[2]});
    const int hi = std::max({p[0], p[1], p[2]});
    return hi - lo < 10 && lo >= 12 && hi <= 200;
}

// A key held through XTest for the scope, released on every way out.
class HeldKey {
public:
    HeldKey(Display* d, unsigned long keysym) : m_d(d), m_keysym(keysym) { KeyDown(d, keysym); }
    ~HeldKey() { KeyUp(m_d, m_keysym); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    Display* m_d;
    unsigned long m_keysym;
};

class DesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_server = new XServer(); }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override
    {
        if (FindXvfb().empty())
            GTEST_SKIP() << "Xvfb not found on PATH; the desktop tests need it";
        ASSERT_TRUE(s_server->Running()) << "Xvfb did not start";
        d = s_server->Dpy();
        Launch();
    }

    // Starts the program and waits for its window and a first picture with liquid in it.
    void Launch()
    {
        app = std::make_unique<Process>(AQUABOX_PROGRAM, std::vector<std::string>{}, s_server->Name());
        ASSERT_TRUE(WaitFor([&] {
            const auto w = TopLevels(d, "Aquabox");
            if (w.size() == 1)
                frame = w[0];
            return w.size() == 1;
        })) << app->Stderr();
        ASSERT_TRUE(WaitFor([&] {
            const auto c = LargestChild(d, frame);
            if (c)
                view = *c;
            return c && View().Share(IsBlue) > 0.01;
        })) << "no liquid in the picture; " << app->Stderr();
    }

    Picture View() { return Capture(d, RootRect(d, view)); }
    // The band above the liquid: only the walls are there once the liquid has fallen.
    Picture Top()
    {
        const Picture p = View();
        return p.Crop(0, 0, p.width, p.height / 3);
    }
    Picture Bottom()
    {
        const Picture p = View();
        return p.Crop(0, p.height / 2, p.width, p.height / 2);
    }

    // The liquid has fallen to the floor: the band above it stands still.
    void Settle()
    {
        ASSERT_TRUE(WaitFor([&] {
            const Picture a = Top();
            Pause(150ms);
            return Top() == a && View().Share(IsBlue) > 0.01;
        })) << "the liquid does not settle";
    }

    // The picture changes at least `changes` times before the timeout.
    template <typename Grab>
    bool KeepsChanging(Grab grab, int changes)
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

    // No frame is drawn for the duration: the part of the view below the menus and the
    // about box, which draw over its top, stands still.
    bool StandsStill(std::chrono::milliseconds duration)
    {
        const Picture first = Bottom();
        const auto end = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < end) {
            Pause(50ms);
            if (Bottom() != first)
                return false;
        }
        return true;
    }

    void PointerToView(int x, int y)
    {
        const Rect r = RootRect(d, view);
        PointerTo(d, r.x + x, r.y + y);
    }

    // Opens a menu with Alt and its mnemonic, as a user does from the keyboard.
    void OpenMenu(unsigned long mnemonic)
    {
        Focus(d, frame);
        KeyDown(d, XK_Alt_L);
        Tap(d, mnemonic);
        KeyUp(d, XK_Alt_L);
    }

    static XServer* s_server;
    Display* d = nullptr;
    std::unique_ptr<Process> app;
    Window frame = 0;
    Window view = 0;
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
    const Rect f = RootRect(d, frame);
    EXPECT_EQ(f.width, 700);
    EXPECT_EQ(f.height, 700);
    // Without a window manager the frame's window is its outer size; the menu bar and the
    // view's sunken edge take their share of it.
    const Rect v = RootRect(d, view);
    EXPECT_GT(v.y, f.y + 10);
    EXPECT_LT(v.width, 700);
    EXPECT_LT(v.height, 700 - 10);
    EXPECT_NE(v.width, v.height);
    const std::vector<std::pair<long, long>> expected = {{16, 16}, {32, 32}};
    EXPECT_EQ(IconSizes(d, frame), expected);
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
TEST_F(DesktopTest, ResizedFrameResizesTheViewAndItsPicture)
{
    Settle();
    const Picture before = View();
    const Rect drawnBefore = Drawn(before);
    XResizeWindow(d, frame, 500, 400);
    XSync(d, False);
    ASSERT_TRUE(WaitFor([&] { return RootRect(d, view).width < 500; }));
    Settle();
    const Picture after = View();
    EXPECT_EQ(after.width, before.width - 200);
    EXPECT_EQ(after.height, before.height - 300);
    const Rect drawn = Drawn(after);
    EXPECT_NEAR(drawn.x + drawn.width / 2.0, after.width / 2.0, after.width * 0.05);
    EXPECT_NEAR(static_cast<double>(drawn.height) / after.height,
                static_cast<double>(drawnBefore.height) / before.height, 0.03);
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
    const Rect v = RootRect(d, view);
    PointerToView(v.width / 2, v.height / 2);
    ButtonDown(d);
    for (int step = 1; step <= 12; ++step) {
        Pause(30ms);
        PointerToView(v.width / 2 + step * 8, v.height / 2 - step * 4);
    }
    ButtonUp(d);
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
    ButtonDown(d);
    ButtonUp(d);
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
    OpenMenu(XK_h);
    Pause(200ms);
    Tap(d, XK_a);
    ASSERT_TRUE(WaitFor([&] { return TopLevels(d, kAboutCaption).size() == 1; }));
    // S changes the surface in every frame that runs.
    const HeldKey s(d, XK_s);
    EXPECT_TRUE(StandsStill(800ms));
    Focus(d, TopLevels(d, kAboutCaption).front());
    Tap(d, XK_Return);
    ASSERT_TRUE(WaitFor([&] { return TopLevels(d, kAboutCaption).empty(); }));
    EXPECT_TRUE(KeepsChanging([&] { return Bottom(); }, 3));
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
        OpenMenu(XK_h);
        Pause(200ms);
        Tap(d, XK_a);
        ASSERT_TRUE(WaitFor([&] { return TopLevels(d, kAboutCaption).size() == 1; })) << "ending " << i;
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
        const HeldKey s(d, XK_s);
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

TEST_F(DesktopTest, CloseBoxEndsWithStatusZero)
{
    RequestClose(d, frame);
    EXPECT_EQ(app->WaitExit(), 0) << app->Stderr();
    EXPECT_TRUE(TopLevels(d, "Aquabox").empty());
}

TEST(DesktopWithoutGlx, ContextFailureShowsTheMessageBoxThenExitsWithOne)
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
    for (Window w : TopLevels(d, "Aquabox")) {
        if (RootRect(d, w).width < 700)
            box = w;
    }
    ASSERT_NE(box, 0u);
    Focus(d, box);
    Tap(d, XK_Return);
    EXPECT_EQ(app.WaitExit(), 1);
    EXPECT_EQ(app.Stderr(), "");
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
