// The aquabox program's input and picture on screens and keyboards other than the plain
// one: screen scales of 1 to 3 and a change of scale, other keyboard layouts, and quick
// drags. Each case has a private X server with a window manager (openbox).
#include "DesktopFixture.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>


#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace desktop;

namespace {

void Append32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The screen scale as a desktop's settings manager announces it (XSETTINGS): the toolkit
// follows a change while the program runs, as on a move to a screen of another scale.
class ScaleSettings {
public:
    ScaleSettings(Display* d, int scale)
        : m_d(d), m_owner(XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)),
          m_settings(XInternAtom(d, "_XSETTINGS_SETTINGS", False))
    {
        Set(scale);
        XSetSelectionOwner(d, XInternAtom(d, "_XSETTINGS_S0", False), m_owner, CurrentTime);
        XSync(d, False);
    }
    ~ScaleSettings() { XDestroyWindow(m_d, m_owner); }
    ScaleSettings(const ScaleSettings&) = delete;
    ScaleSettings& operator=(const ScaleSettings&) = delete;

    // One integer setting, in little-endian order.
    void Set(int scale)
    {
        const std::string name = "Gdk/WindowScalingFactor";
        ++m_serial;
        std::vector<std::uint8_t> bytes = {0, 0, 0, 0};
        Append32(bytes, m_serial);
        Append32(bytes, 1);
        bytes.push_back(0); // an integer
        bytes.push_back(0);
        bytes.push_back(static_cast<std::uint8_t>(name.size()));
        bytes.push_back(static_cast<std::uint8_t>(name.size() >> 8));
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.resize((bytes.size() + 3) / 4 * 4, 0);
        Append32(bytes, m_serial);
        Append32(bytes, static_cast<std::uint32_t>(scale));
        XChangeProperty(m_d, m_owner, m_settings, m_settings, 8, PropModeReplace, bytes.data(),
                        static_cast<int>(bytes.size()));
        XSync(m_d, False);
    }

private:
    Display* m_d;
    Window m_owner;
    Atom m_settings;
    std::uint32_t m_serial = 0;
};

// The columns and rows that hold a pixel matching pred.
Rect Extent(const Picture& p, bool (*pred)(const std::uint8_t*))
{
    int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (pred(p.At(x, y))) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Anything but black: the box and what is in it.
bool IsDrawn(const std::uint8_t* p)
{
    return p[0] + p[1] + p[2] > 30;
}

// Each case with an X server of its own, whose screen it chooses.
class InputTest : public DesktopFixture {
protected:
    void Serve(const std::string& screen)
    {
        server = std::make_unique<XServer>(std::vector<std::string>{"-screen", "0", screen});
        ASSERT_TRUE(server->Running()) << "Xvfb did not start";
        d = server->Dpy();
    }

    void Launch(const Environment& env = {}) { DesktopFixture::Launch(*server, {}, env); }

    void TearDown() override
    {
        app.reset();
        server.reset();
    }

    std::unique_ptr<XServer> server;
};

class ScreenScaleTest : public InputTest, public ::testing::WithParamInterface<int> {};

// At scale k the view's window has k times the pixels each way; the picture is drawn over
// all of them, and a drag moves the box by 0.005 world units per device pixel.
TEST_P(ScreenScaleTest, PictureFillsTheViewAndDragsGoByDevicePixels)
{
    const int scale = GetParam();
    const std::string screen = std::to_string(1200 * scale) + "x" + std::to_string(1000 * scale) + "x24";
    ASSERT_NO_FATAL_FAILURE(Serve(screen));
    ASSERT_NO_FATAL_FAILURE(Launch({{"GDK_SCALE", std::to_string(scale)}}));
    Settle();
    const Picture p = View();
    ASSERT_GT(p.width, 600 * scale) << "the frame should open at 700 scaled units";
    const Rect blue = Extent(p, IsBlue);
    EXPECT_GT(blue.width, p.width / 2) << "the liquid spans most of the view's width";
    const Rect box = Extent(p, IsDrawn);
    EXPECT_NEAR(box.x + box.width / 2.0, p.width / 2.0, p.width * 0.05);
    EXPECT_NEAR(box.y + box.height / 2.0, p.height / 2.0, p.height * 0.1);

    // The camera looks along +y: a drag to the right moves the box along x, whose width
    // of 2 units spans the front face, the widest part of the picture.
    constexpr int kDrag = 80;
    PointerToView(p.width / 2, p.height / 2);
    ButtonDown(d);
    for (int step = 1; step <= 8; ++step) {
        Pause(30ms);
        PointerToView(p.width / 2 + step * kDrag / 8, p.height / 2);
    }
    ButtonUp(d);
    Settle();
    const Rect moved = Extent(View(), IsDrawn);
    const double shift = (moved.x + moved.width / 2.0) - (box.x + box.width / 2.0);
    const double expected = box.width * (0.005 * kDrag / 2.0);
    EXPECT_NEAR(shift, expected, expected * 0.25);
}

// At scale 2 the 700 units of the first window would be 1400 pixels, more than the screen
// is high: the window opens within the screen's work area.
TEST_F(InputTest, TheFirstWindowFitsTheWorkArea)
{
    ASSERT_NO_FATAL_FAILURE(Serve("1600x1200x24"));
    ASSERT_NO_FATAL_FAILURE(Launch({{"GDK_SCALE", "2"}}));
    const Rect outer = RootRect(d, ManagerFrame(d, frame));
    EXPECT_GE(outer.y, 0);
    EXPECT_LE(outer.y + outer.height, 1200) << outer.y << " " << outer.height;
    EXPECT_GT(outer.height, 1000) << "as high as the screen allows";
    EXPECT_LE(outer.x + outer.width, 1600);
    EXPECT_EQ(app->Stderr(), "");
}

// The size of the view's window in the toolkit's units stays; its pixels, and the picture
// drawn over them, follow the scale.
TEST_F(InputTest, PictureFollowsAChangeOfScaleWhileRunning)
{
    ASSERT_NO_FATAL_FAILURE(Serve("2800x2000x24"));
    ScaleSettings settings(d, 1);
    ASSERT_NO_FATAL_FAILURE(Launch());
    Settle();
    const int before = View().width;
    settings.Set(2);
    ASSERT_TRUE(WaitFor([&] { return View().width > before * 3 / 2; })) << "the toolkit does not follow the scale";
    Settle();
    const Picture p = View();
    EXPECT_GT(Extent(p, IsBlue).width, p.width / 2);
    const Rect box = Extent(p, IsDrawn);
    EXPECT_NEAR(box.x + box.width / 2.0, p.width / 2.0, p.width * 0.05);
    EXPECT_NEAR(box.y + box.height / 2.0, p.height / 2.0, p.height * 0.1);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScreenScaleTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Scale" + std::to_string(info.param);
                         });

// Letters act by the layout where it has them, else by the key's place on a US keyboard;
// the layout changes while the program runs.
TEST_F(InputTest, LetterKeysFollowTheLayoutOrTheirUsPlace)
{
    ASSERT_NO_FATAL_FAILURE(Serve("1024x768x24"));
    ASSERT_NO_FATAL_FAILURE(Launch());
    // The keycodes of the US places, read while the server has its US layout.
    const KeyCode wPlace = XKeysymToKeycode(d, XK_w);
    const KeyCode sPlace = XKeysymToKeycode(d, XK_s);
    const KeyCode zPlace = XKeysymToKeycode(d, XK_z);
    const std::string setxkbmap = FindOnPath("setxkbmap");
    ASSERT_FALSE(setxkbmap.empty()) << "setxkbmap not found on PATH";

    enum Effect { kSwells, kShrinks, kNone };
    struct Case {
        const char* layout;
        KeyCode key;
        Effect effect;
    };
    const Case cases[] = {
        {"ru", wPlace, kSwells},  // Cyrillic only: W and S by their places
        {"ru", sPlace, kShrinks},
        {"fr", zPlace, kSwells},  // the key labelled W on a French keyboard
        {"fr", wPlace, kNone},    // gives Z there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " key " + std::to_string(c.key));
        Process layout(setxkbmap, {c.layout}, server->Name());
        ASSERT_EQ(layout.WaitExit(), 0) << layout.Stderr();
        Settle();
        const double before = View().Share(IsBlue);
        XTestFakeKeyEvent(d, c.key, True, CurrentTime);
        XSync(d, False);
        bool changed = false;
        if (c.effect == kNone) {
            Pause(600ms);
            changed = std::abs(View().Share(IsBlue) - before) > 0.05 * before;
        } else {
            changed = WaitFor(
                [&] {
                    const double now = View().Share(IsBlue);
                    return c.effect == kSwells ? now > 1.1 * before : now < 0.9 * before;
                },
                5s);
        }
        XTestFakeKeyEvent(d, c.key, False, CurrentTime);
        XSync(d, False);
        EXPECT_EQ(changed, c.effect != kNone);
    }
}

// Quick drags that end where they started leave the box where it was, however the
// toolkit merges the motions between the press and the release.
TEST_F(InputTest, QuickDragsBackToTheirStartLeaveTheBoxInPlace)
{
    ASSERT_NO_FATAL_FAILURE(Serve("1024x768x24"));
    ASSERT_NO_FATAL_FAILURE(Launch());
    Settle();
    const Picture before = View();
    const Rect box = Extent(before, IsDrawn);
    for (int i = 0; i < 20; ++i) {
        // Each drag starts away from the last, so that no two presses make a double click.
        const int cx = before.width / 2 + (i % 2) * 30;
        const int cy = before.height / 2;
        PointerToView(cx, cy);
        ButtonDown(d);
        Pause(2ms);
        PointerToView(cx + 60, cy - 40);
        Pause(2ms);
        PointerToView(cx, cy);
        ButtonUp(d);
        Pause(60ms);
    }
    Settle();
    const Rect after = Extent(View(), IsDrawn);
    EXPECT_EQ(after.x, box.x);
    EXPECT_EQ(after.y, box.y);
    EXPECT_EQ(after.width, box.width);
    EXPECT_EQ(after.height, box.height);
}

} // namespace
