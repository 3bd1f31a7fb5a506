// The program started on the offscreen backend: start-up, the first frame, the pacing of
// frames, keys, drags, sizes and the menu commands, driven as the message loop would.
#include "app/FluidApp.h"
#include "app/MainFrame.h"
#include "app/ResourceIds.h"
#include "framework/Session.h"
#include "framework/System.h"
#include "framework/offscreen/Offscreen.h"
#include "math/CrMath.h"
#include "view/FluidView.h"
#include "view/StateDump.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <iterator>
#include <vector>

// Counts the program's own heap allocations (the GL driver's are its business).
static long g_allocations = 0;

// Replaces the global operator for the whole test program. The default array form forwards here
// too, while code that calls malloc directly is not counted.
void* operator new(std::size_t size)
{
    ++g_allocations;
    // malloc(0) may return null, which the next line would take for exhausted memory, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Must be free, because the replaced operator new takes its memory from malloc.
void operator delete(void* p) noexcept
{
    std::free(p);
}

// The compiler may call this sized form when it knows the size. It is replaced as well, so that
// both ways of deleting reach the same free.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// Grows over the whole run, since the sink stays installed. A test that counts events clears it
// first.
std::vector<std::string> g_events;

void RecordEvent(const char* what, const char* text)
{
    g_events.push_back(std::string(what) + ": " + text);
}

CFluidView& View()
{
    return *theApp.m_pView;
}

// The program starts once per process, as it does for a user; the tests follow one run.
class FrameCycleTest : public ::testing::Test {
protected:
    // gtest calls this once, before the suite's first test. Each test therefore starts from the
    // state the one before it left, which makes the order of the tests in this file matter. The
    // sink goes in before Start, so that events during start-up are recorded too.
    static void SetUpTestSuite()
    {
        offscreen::SetEventSink(RecordEvent);
        ASSERT_TRUE(offscreen::Start(640, 480));
    }
};

// Compares the bytes and not the values: 0.0f and -0.0f differ here, and a NaN equals an identical
// NaN. The tests use it where a result must come from exactly the same sequence of roundings.
bool SameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The scene's state dump: each member's file and its bytes, in the files' order.
using StateFiles = std::vector<std::pair<std::string, std::string>>;
// Goes through real files, because DumpState writes a folder. The process id in the name keeps
// test programs running side by side out of each other's folder.
StateFiles Dump()
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("aquabox-frame-dump-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(DumpState(View(), dir.string(), error)) << error;
    StateFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files.emplace_back(entry.path().filename().string(), bytes.str());
    }
    // Removed before returning, so that the next call cannot pick up a file left by this one.
    std::filesystem::remove_all(dir);
    // A directory is listed in no specified order. Without the sort, two equal dumps could compare
    // as different.
    std::sort(files.begin(), files.end());
    return files;
}

// Returns a copy, so that a picture taken before a redraw can be held against the one after it.
std::vector<std::uint8_t> PresentedPixels()
{
    const offscreen::Image image = offscreen::PresentedImage();
    // The cast makes the whole product a size_t. A 640 by 480 picture gives 640 * 480 * 4 =
    // 1,228,800 bytes.
    return std::vector<std::uint8_t>(image.rgba, image.rgba + std::size_t(image.width) * image.height * 4);
}

// Has to run before any test that lets the program idle: the pending flag, the null context and
// the count of zero frames hold only until the first frame.
TEST_F(FrameCycleTest, StartUpCreatesFrameAndViewBeforeAnyTick)
{
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    EXPECT_TRUE(theApp.m_pMainWnd->IsKindOf(RUNTIME_CLASS(CMainFrame)));
    auto* frame = static_cast<CMainFrame*>(theApp.m_pMainWnd);
    EXPECT_EQ(theApp.m_pView, &frame->m_wndView);
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), &frame->m_wndView);
    EXPECT_STREQ(theApp.m_pszAppName, "Aquabox");
    EXPECT_STREQ(offscreen::MainWindowTitle(), "Aquabox");
    const AfxMenuResource* menu = offscreen::MainWindowMenu();
    ASSERT_NE(menu, nullptr);
    struct Item {
        const char* popup;
        const char* text; // null: a separator
        UINT id;
    };
    const Item expected[] = {
        {"ﾌｧｲﾙ(&F)", "画像の保存(&S)...", ID_FILE_SAVE_PICTURE},
        {"ﾌｧｲﾙ(&F)", "ﾘｾｯﾄ(&R)", ID_FILE_RESET},
        {"ﾌｧｲﾙ(&F)", nullptr, 0},
        {"ﾌｧｲﾙ(&F)", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ID_APP_EXIT},
        {"表示(&V)", "一時停止(&P)", ID_VIEW_PAUSE},
        {"表示(&V)", "全画面表示(&U)", ID_VIEW_FULL_SCREEN},
        {"ﾍﾙﾌﾟ(&H)", "Aquabox のﾊﾞｰｼﾞｮﾝ情報(&A)...", ID_APP_ABOUT},
    };
    // Counts across all popups, so the nested menu is compared with one flat table. The assertion
    // in the loop stops an extra item from reading past the table, and the check after the loop
    // finds a missing one.
    std::size_t n = 0;
    for (std::size_t p = 0; p < menu->count; ++p) {
        for (std::size_t i = 0; i < menu->popups[p].count; ++i, ++n) {
            ASSERT_LT(n, std::size(expected));
            EXPECT_STREQ(menu->popups[p].text, expected[n].popup) << n;
            // EXPECT_STREQ takes two null pointers as equal and null against a string as
            // different, so separators need no case of their own.
            EXPECT_STREQ(menu->popups[p].items[i].text, expected[n].text) << n;
            EXPECT_EQ(menu->popups[p].items[i].id, expected[n].id) << n;
        }
    }
    EXPECT_EQ(n, std::size(expected));
    EXPECT_STREQ(theApp.m_pszRegistryKey, "Local AppWizard-Generated Applications");
    EXPECT_EQ(View().m_glInitPending, 1);
    EXPECT_EQ(View().m_hglrc, nullptr);
    // The frame layout gave the view the whole client area.
    EXPECT_EQ(View().m_cx, 640);
    EXPECT_EQ(View().m_cy, 480);
    EXPECT_EQ(offscreen::FramesPresented(), 0u);
}

TEST_F(FrameCycleTest, TheFirstIdleCallRunsTheFirstFrame)
{
    offscreen::Idle();
    EXPECT_EQ(offscreen::FramesPresented(), 1u);
    EXPECT_EQ(View().m_glInitPending, 0);
    EXPECT_NE(View().m_hglrc, nullptr);
    // Equality also shows that the idle call which ran a frame did not advance the clock; an idle
    // call without a frame moves it on by 1 ms.
    EXPECT_EQ(CFluidView::s_lastFrameTime, GetTickCount());
    // Drawn from the freshly seeded state.
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        EXPECT_EQ(std::memcmp(&View().m_scene.m_pos[i], &View().m_scene.m_prevPos[i], sizeof(Float3)), 0);
        EXPECT_EQ(View().m_scene.m_vel[i].x, 0.0f);
    }
    EXPECT_EQ(View().m_scene.m_boxMax.y, 0.5f);
}

TEST_F(FrameCycleTest, FramesStartMoreThanThirtyMillisecondsApart)
{
    struct Case {
        const char* name;
        DWORD last;
        DWORD now;
        bool frame;
    };
    // The last two rows cross the end of the 32-bit tick count. From 0xFFFFFFF0 to the wrap are 16
    // ms, and 0x0E or 0x0F after it add 14 or 15, giving 30 and 31. The elapsed time must
    // therefore come out right as an unsigned difference.
    const Case cases[] = {
        {"30 ms later", 5000, 5030, false},
        {"31 ms later", 5000, 5031, true},
        {"30 ms across the wrap", 0xFFFFFFF0u, 0x0000000Eu, false},
        {"31 ms across the wrap", 0xFFFFFFF0u, 0x0000000Fu, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ends of the interval are set by hand, so no case depends on when the previous one
        // ran its frame.
        CFluidView::s_lastFrameTime = c.last;
        offscreen::SetTickCount(c.now);
        const auto frames = offscreen::FramesPresented();
        // One particle serves as a sample: if its position keeps every bit, the idle call did not
        // step the simulation.
        const Float3 pos = View().m_scene.m_pos[7];
        offscreen::Idle();
        if (c.frame) {
            EXPECT_EQ(offscreen::FramesPresented(), frames + 1);
            EXPECT_EQ(CFluidView::s_lastFrameTime, c.now);
        } else {
            EXPECT_EQ(offscreen::FramesPresented(), frames);
            EXPECT_EQ(CFluidView::s_lastFrameTime, c.last);
            EXPECT_EQ(std::memcmp(&pos, &View().m_scene.m_pos[7], sizeof pos), 0);
            EXPECT_EQ(GetTickCount(), c.now + 1) << "the idle call sleeps 1 ms";
        }
    }
}

TEST_F(FrameCycleTest, FramesAllocateNothing)
{
    // A held key takes the frames through the input handling as well. The first frame, with its
    // one-time set-up, has already run in an earlier test.
    offscreen::SetKeyDown(VK_LEFT, true);
    const long before = g_allocations;
    for (int frame = 0; frame < 5; ++frame)
        ASSERT_TRUE(offscreen::RunFrame());
    EXPECT_EQ(g_allocations, before);
    offscreen::SetKeyDown(VK_LEFT, false);
}

TEST_F(FrameCycleTest, AHeldKeyActsOncePerFrame)
{
    struct Case {
        int vKey;
        float FluidScene::*member;
        float step;
    };
    const Case cases[] = {
        {VK_LEFT, &FluidScene::m_azimuth, 0.1f},  {VK_RIGHT, &FluidScene::m_azimuth, -0.1f},
        {VK_UP, &FluidScene::m_polar, 0.1f},      {VK_DOWN, &FluidScene::m_polar, -0.1f},
        {VK_NEXT, &FluidScene::m_distance, 0.1f}, {VK_PRIOR, &FluidScene::m_distance, -0.1f},
        {'W', &FluidScene::m_isoLevel, -1.0f},    {'S', &FluidScene::m_isoLevel, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vKey);
        // Follows the member with the same float additions the program makes. Adding 0.1f three
        // times need not give the same bits as adding 0.3f once, so the expected value is built up
        // frame by frame.
        float expected = View().m_scene.*c.member;
        offscreen::SetKeyDown(c.vKey, true);
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(offscreen::RunFrame());
            expected = expected + c.step;
            EXPECT_TRUE(SameBits(View().m_scene.*c.member, expected));
        }
        offscreen::SetKeyDown(c.vKey, false);
        // One more frame after the release shows that the key's effect ends with it.
        ASSERT_TRUE(offscreen::RunFrame());
        EXPECT_TRUE(SameBits(View().m_scene.*c.member, expected));
    }
}

TEST_F(FrameCycleTest, OpposingKeysApplyInTableOrder)
{
    const float before = View().m_scene.m_azimuth;
    offscreen::SetKeyDown(VK_LEFT, true);
    offscreen::SetKeyDown(VK_RIGHT, true);
    ASSERT_TRUE(offscreen::RunFrame());
    offscreen::SetKeyDown(VK_LEFT, false);
    offscreen::SetKeyDown(VK_RIGHT, false);
    // In float arithmetic, adding 0.1 and then subtracting it can leave other bits than the
    // opposite order. The exact comparison thus fixes that Left is applied before Right.
    EXPECT_TRUE(SameBits(View().m_scene.m_azimuth, (before + 0.1f) - 0.1f));
}

TEST_F(FrameCycleTest, DraggingMovesTheBoxInThePlaneOfTheScreen)
{
    const Float3 max0 = View().m_scene.m_boxMax;
    const Float3 min0 = View().m_scene.m_boxMin;
    offscreen::SendMouse(WM_LBUTTONDOWN, 100, 200);
    EXPECT_EQ(View().m_dragging, 1);
    EXPECT_EQ(std::memcmp(&max0, &View().m_scene.m_boxMax, sizeof max0), 0) << "a press moves nothing";

    offscreen::SendMouse(WM_MOUSEMOVE, 130, 180);
    // The mouse went 30 pixels right and 20 up, at 0.005 units a pixel: s is about 0.15 and t
    // about 0.1. The factor is the float 0.005f widened to double, since the double 0.005 would
    // give other low bits.
    const double s = 30 * double(0.005f);
    const double t = -20 * -double(0.005f);
    const double phi = View().m_scene.m_azimuth;
    // The sideways part s follows the horizontal direction (-sin, cos) of the azimuth, and the
    // upward part t goes to z alone.
    const double offset[3] = {-s * crmath::Sin(phi), s * crmath::Cos(phi), t};
    const float* corners[2][2] = {{&max0.x, &View().m_scene.m_boxMax.x}, {&min0.x, &View().m_scene.m_boxMin.x}};
    // Both corners must take the same offset, so the box moves without changing its size. The sum
    // is made in double and rounded to float once.
    for (const auto& c : corners) {
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(SameBits(c[1][k], static_cast<float>(double(c[0][k]) + offset[k]))) << k;
    }
    EXPECT_EQ(View().m_lastMouseX, 130);
    EXPECT_EQ(View().m_lastMouseY, 180);

    offscreen::SendMouse(WM_LBUTTONUP, 130, 180);
    EXPECT_EQ(View().m_dragging, 0);
    const Float3 after = View().m_scene.m_boxMax;
    offscreen::SendMouse(WM_MOUSEMOVE, 300, 300);
    EXPECT_EQ(std::memcmp(&after, &View().m_scene.m_boxMax, sizeof after), 0) << "no drag without the button";

    // The next step pulls the particles into the moved box.
    ASSERT_TRUE(offscreen::RunFrame());
    for (const Float3& p : View().m_scene.m_pos) {
        ASSERT_TRUE(p.x >= View().m_scene.m_boxMin.x && p.x <= View().m_scene.m_boxMax.x);
        ASSERT_TRUE(p.z >= View().m_scene.m_boxMin.z && p.z <= View().m_scene.m_boxMax.z);
    }
}

TEST_F(FrameCycleTest, AZeroSizeKeepsTheLastSize)
{
    offscreen::ResizeView(0, 0);
    EXPECT_EQ(View().m_cx, 640);
    EXPECT_EQ(View().m_cy, 480);
    // A frame must still run while the window has no area, using the size kept from before.
    ASSERT_TRUE(offscreen::RunFrame());
    offscreen::ResizeView(320, 200);
    EXPECT_EQ(View().m_cx, 320);
    EXPECT_EQ(View().m_cy, 200);
    ASSERT_TRUE(offscreen::RunFrame());
    EXPECT_EQ(offscreen::PresentedImage().width, 320);
    EXPECT_EQ(offscreen::PresentedImage().height, 200);
}

// Paused, no frame runs and the menu item shows its check mark; a reset keeps the pause.
TEST_F(FrameCycleTest, ThePauseCommandStopsTheFramesAndChecksItsMenuItem)
{
    EXPECT_FALSE(offscreen::MenuItemChecked(ID_VIEW_PAUSE));
    offscreen::SendCommand(ID_VIEW_PAUSE);
    EXPECT_TRUE(offscreen::MenuItemChecked(ID_VIEW_PAUSE));
    const auto frames = offscreen::FramesPresented();
    // RunFrame returns false when no frame came, which is how the test sees the pause. The reset
    // that follows must not lift it.
    EXPECT_FALSE(offscreen::RunFrame());
    offscreen::SendCommand(ID_FILE_RESET);
    EXPECT_FALSE(offscreen::RunFrame());
    EXPECT_TRUE(offscreen::MenuItemChecked(ID_VIEW_PAUSE));
    EXPECT_EQ(offscreen::FramesPresented(), frames);

    // The same command switches the pause off again, and the tests after this one need the frames
    // running.
    offscreen::SendCommand(ID_VIEW_PAUSE);
    EXPECT_FALSE(offscreen::MenuItemChecked(ID_VIEW_PAUSE));
    EXPECT_TRUE(offscreen::RunFrame());
}

// Drawn again, the view shows the last frame's picture bit for bit, presents no frame and
// changes nothing of the scene.
void ExpectTheLastFrameDrawnAgain()
{
    const std::vector<std::uint8_t> shown = PresentedPixels();
    const StateFiles before = Dump();
    const auto frames = offscreen::FramesPresented();
    // Everything to be compared is saved before this call, because the redraw produces the picture
    // that is read next.
    EXPECT_TRUE(AfxRedrawWindow(&View()));
    EXPECT_EQ(offscreen::FramesPresented(), frames);
    // Compared inside EXPECT_TRUE, so a failure prints the short message and not every byte of
    // both pictures.
    EXPECT_TRUE(PresentedPixels() == shown) << "another picture";
    EXPECT_TRUE(Dump() == before) << "the scene changed";
}

// After the first frame, whose light stands under a new context's identity, and while the
// camera turns, so that a frame's light stands under the camera of the frame before. The
// same frames from a reset without the redraws end in the same state.
TEST_F(FrameCycleTest, DrawnAgainTheWindowShowsItsLastPictureAndChangesNothing)
{
    // Both runs start with a reset and play the same 1 + 20 + 3 + 30 = 54 frames. The redraws are
    // the only difference between them, and the second one happens while Left is still held.
    const auto run = [](bool redraw) {
        offscreen::SendCommand(ID_FILE_RESET);
        EXPECT_TRUE(offscreen::RunFrame());
        if (redraw)
            ExpectTheLastFrameDrawnAgain();
        for (int frame = 0; frame < 20; ++frame)
            EXPECT_TRUE(offscreen::RunFrame());
        offscreen::SetKeyDown(VK_LEFT, true);
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_TRUE(offscreen::RunFrame());
        if (redraw)
            ExpectTheLastFrameDrawnAgain();
        for (int frame = 0; frame < 30; ++frame)
            EXPECT_TRUE(offscreen::RunFrame());
        // Released before the dump, so that the second run does not begin with the key down.
        offscreen::SetKeyDown(VK_LEFT, false);
        return Dump();
    };
    const StateFiles drawnAgain = run(true);
    // Guards the comparison below: two empty or incomplete dumps could also be equal.
    EXPECT_EQ(drawnAgain.size(), 27u);
    EXPECT_TRUE(drawnAgain == run(false)) << "the frames after the redraws went otherwise";
}

TEST_F(FrameCycleTest, TheAboutCommandRunsTheAboutBoxModally)
{
    // Drops the events of start-up and of earlier tests, so that exactly one entry can be
    // expected.
    g_events.clear();
    offscreen::SendCommand(ID_APP_ABOUT);
    ASSERT_EQ(g_events.size(), 1u);
    EXPECT_EQ(g_events[0], "dialog: Aquaboxのﾊﾞｰｼﾞｮﾝ情報");
    // A frame after the command shows that the modal dialog has returned and the program runs on.
    EXPECT_TRUE(offscreen::RunFrame());
}

// Last: the program ends here.
TEST_F(FrameCycleTest, TheExitCommandEndsTheProgramAndNoTickFollows)
{
    // Taken before the command, as the last idle call must not add a frame. The view is not read
    // afterwards: it is a member of the main frame, and m_pMainWnd is null by then.
    const auto frames = offscreen::FramesPresented();
    offscreen::SendCommand(ID_APP_EXIT);
    EXPECT_TRUE(offscreen::HasQuit());
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_FALSE(offscreen::Idle());
    EXPECT_EQ(offscreen::FramesPresented(), frames);
    EXPECT_EQ(offscreen::ExitCode(), 0);
}

} // namespace
