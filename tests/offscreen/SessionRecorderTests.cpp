// The desktop's session recorder writes scripts that the offscreen runner reads back as
// the same events, in the frames they belong to, under every locale.
#include "FileText.h"

#include "framework/SessionRecorder.h"
#include "framework/System.h"
#include "framework/Script.h"
#include "framework/Translation.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Found by argument lookup next to ScriptEvent, for the comparisons and messages below.
static bool operator==(const ScriptEvent& a, const ScriptEvent& b)
{
    return a.frame == b.frame && a.action == b.action && a.a == b.a && a.b == b.b;
}

// EXPECT_EQ prints whole event lists through this when they differ. The action shows as its
// number, since the enum has no text of its own here.
static std::ostream& operator<<(std::ostream& out, const ScriptEvent& e)
{
    return out << "{" << e.frame << ", " << static_cast<int>(e.action) << ", " << e.a << ", " << e.b << "}";
}

namespace {

// The eight keys the view polls, in its order, with what a poll of each sees.
const int kPolled[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_NEXT, VK_PRIOR, 'W', 'S'};

// Reports all eight keys each time, held or not: an up event can only come from a poll that sees
// the key released. A key in held that is missing from kPolled is silently ignored, so tests of
// other keys call KeyPolled directly.
void Poll(SessionRecorder& r, std::initializer_list<int> held)
{
    for (int vKey : kPolled) {
        bool down = false;
        for (int h : held)
            down = down || h == vKey;
        r.KeyPolled(vKey, down);
    }
}

// One frame: its key poll, then the swap.
void Frame(SessionRecorder& r, std::initializer_list<int> held = {})
{
    // The poll has to come before the swap. FramePresented ends the current frame, so a key polled
    // after it would be recorded one frame later.
    Poll(r, held);
    r.FramePresented();
}

// One recorded session: play drives a fresh recorder, and expected is what ParseScript must return
// for the text it wrote, in the same order. The name marks failures.
struct Session {
    const char* name;
    std::function<void(SessionRecorder&)> play;
    std::vector<ScriptEvent> expected;
};


using A = ScriptAction;

const Session kSessions[] = {
    {"keys held across frames go down and up once, in the frame whose poll saw it",
     [](SessionRecorder& r) {
         Frame(r);
         // The first swap ended frame 1, so this poll belongs to frame 2 and gives {2, Key,
         // VK_LEFT, 1}. The next poll still sees the key down and adds nothing for it; the one in
         // frame 4 no longer does and gives the up event.
         Frame(r, {VK_LEFT});
         Frame(r, {VK_LEFT, 'S'});
         Frame(r, {'S'});
         Frame(r);
         // The order here differs from kPolled on purpose: the expected events of frame 6 follow
         // the polling order, Right first and W last.
         Frame(r, {VK_NEXT, VK_PRIOR, VK_UP, VK_DOWN, VK_RIGHT, 'W'});
     },
     {{2, A::Key, VK_LEFT, 1}, {3, A::Key, 'S', 1}, {4, A::Key, VK_LEFT, 0}, {5, A::Key, 'S', 0},
      {6, A::Key, VK_RIGHT, 1}, {6, A::Key, VK_UP, 1}, {6, A::Key, VK_DOWN, 1}, {6, A::Key, VK_NEXT, 1},
      {6, A::Key, VK_PRIOR, 1}, {6, A::Key, 'W', 1}}},
    {"a key held from the start is down in frame 1; keys outside the table are not written",
     [](SessionRecorder& r) {
         r.KeyPolled('A', true);
         r.KeyPolled('7', true);
         Frame(r, {VK_DOWN});
         r.KeyPolled('A', false);
         Frame(r, {VK_DOWN});
     },
     {{1, A::Key, VK_DOWN, 1}}},
    {"a drag in client pixels, released outside the view; the second press of a double click is not written",
     [](SessionRecorder& r) {
         // The same size twice before the swap is expected as a single size event in frame 1.
         r.ViewMessage(WM_SIZE, AfxPackPair(698, 673));
         r.ViewMessage(WM_SIZE, AfxPackPair(698, 673));
         Frame(r);
         r.ViewMessage(WM_MOUSEMOVE, AfxPackPair(10, 20));
         r.ViewMessage(WM_LBUTTONDOWN, AfxPackPair(10, 20));
         Frame(r);
         Frame(r);
         r.ViewMessage(WM_MOUSEMOVE, AfxPackPair(-35, 700));
         // The smallest and largest int must survive packing, writing and parsing. The minimum is
         // spelled as a subtraction because 2147483648 does not fit an int before the minus sign
         // applies.
         r.ViewMessage(WM_MOUSEMOVE, AfxPackPair(-2147483647 - 1, 2147483647));
         r.ViewMessage(WM_LBUTTONUP, AfxPackPair(-40, 701));
         r.ViewMessage(WM_LBUTTONDBLCLK, AfxPackPair(5, 5));
         Frame(r);
     },
     {{1, A::Size, 698, 673}, {2, A::MouseMove, 10, 20}, {2, A::LButtonDown, 10, 20},
      {4, A::MouseMove, -35, 700}, {4, A::MouseMove, -2147483647 - 1, 2147483647}, {4, A::LButtonUp, -40, 701}}},
    {"a window manager's sizes in a row are the last, after the last with both sides where the view ends minimised",
     [](SessionRecorder& r) {
         // Three sizes with nothing between them form one run, and only its last, 236 by 148, is
         // expected. The 0 by 0 in the middle leaves no trace because the run does not end there.
         r.ViewMessage(WM_SIZE, AfxPackPair(696, 673));
         r.ViewMessage(WM_SIZE, AfxPackPair(0, 0));
         r.ViewMessage(WM_SIZE, AfxPackPair(236, 148));
         Frame(r);
         // This run ends with a zero side, so two events remain: 310 by 210, the last size with
         // both sides, and then 0 by 210. The earlier 300 by 200 is dropped.
         r.ViewMessage(WM_SIZE, AfxPackPair(300, 200));
         r.ViewMessage(WM_SIZE, AfxPackPair(310, 210));
         r.ViewMessage(WM_SIZE, AfxPackPair(0, 210));
         // A mouse move ends the run of sizes, so the 0 by 0 after it stands alone instead of
         // replacing 0 by 210.
         r.ViewMessage(WM_MOUSEMOVE, AfxPackPair(1, 2));
         r.ViewMessage(WM_SIZE, AfxPackPair(0, 0));
         Frame(r);
         // No input or swap follows this size, so Finish is what ends its run. It belongs to frame
         // 3, which is never presented.
         r.ViewMessage(WM_SIZE, AfxPackPair(640, 480));
         r.Finish();
     },
     {{1, A::Size, 236, 148}, {2, A::Size, 310, 210}, {2, A::Size, 0, 210}, {2, A::MouseMove, 1, 2},
      {2, A::Size, 0, 0}, {3, A::Size, 640, 480}}},
    {"resizes, a minimised view, the about box, a reset, tanks and the exit; other commands are not part of a "
     "session",
     [](SessionRecorder& r) {
         Frame(r);
         r.ViewMessage(WM_SIZE, AfxPackPair(480, 300));
         // The command splits the sizes around it into two runs, so both 480 by 300 and 0 by 0 are
         // expected, with the about box between them.
         r.Command(ID_APP_ABOUT);
         r.ViewMessage(WM_SIZE, AfxPackPair(0, 0));
         r.Command(0xE123);
         r.Command(ID_FILE_RESET);
         Frame(r);
         // Frame 3 has no swap; its events are still expected, in the order they were sent, up to
         // the exit.
         r.ViewMessage(WM_SIZE, AfxPackPair(8192, 1));
         r.Command(AfxTankCommand(5));
         r.Command(AfxTankCommand(1));
         r.Command(ID_APP_EXIT);
     },
     {{2, A::Size, 480, 300}, {2, A::CommandAbout, 0, 0}, {2, A::Size, 0, 0}, {2, A::CommandReset, 0, 0},
      {3, A::Size, 8192, 1}, {3, A::Tank, 5, 0}, {3, A::Tank, 1, 0},
      {3, A::CommandExit, 0, 0}}},
};

void ExpectSessionsParseBack()
{
    for (const Session& s : kSessions) {
        SCOPED_TRACE(s.name);
        std::FILE* f = std::tmpfile();
        // A failed ASSERT returns from this function only, skipping the remaining sessions; the
        // calling test carries on after the call.
        ASSERT_NE(f, nullptr);
        SessionRecorder recorder(f);
        s.play(recorder);
        EXPECT_TRUE(recorder.Good());
        // The text must be read before fclose, which deletes a file made by tmpfile.
        const std::string text = Text(f);
        std::fclose(f);
        std::vector<ScriptEvent> events;
        std::string error;
        ASSERT_TRUE(ParseScript(text, events, error)) << error << "\n" << text;
        EXPECT_EQ(events, s.expected) << text;
    }
}

TEST(SessionRecorder, ScriptsParseBackToTheSameEvents)
{
    ExpectSessionsParseBack();
}

// The desktop program takes the C library's locale from the environment, for the
// toolkit's texts and the system's messages; numbers keep their point under a decimal comma.
TEST(SessionRecorder, UnderTheUsersLocaleMessagesFollowItAndNumbersKeepTheirPoint)
{
    // Both variables must be set before AfxUseEnvironmentLocale, which reads the environment.
    // LC_ALL overrides the other locale variables, numbers included, so the checks below do not
    // depend on the machine's settings.
    setenv("LOCPATH", AQUABOX_TEST_LOCALES, 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    AfxUseEnvironmentLocale();
    // Passing a null locale only queries the current one. Without this check a missing locale
    // would leave the C locale in place, and the rest would pass without testing a decimal comma.
    ASSERT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "de_DE.UTF-8") << "no de_DE.UTF-8 in " AQUABOX_TEST_LOCALES;
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    ExpectSessionsParseBack();
}

// A recording stopped while the program runs on ends with a line of its last frame, the
// frame its replay runs to, and changes nothing there: the size the view has. After an
// exit nothing follows the exit's line.
TEST(SessionRecorder, AStoppedRecordingEndsWithALineOfItsLastFrame)
{
    // Here the written text itself is compared, so the spelling of each line counts as well as its
    // events.
    struct Case {
        const char* name;
        std::function<void(SessionRecorder&)> play;
        const char* text;
    };
    const Case cases[] = {
        {"the view's size again",
         [](SessionRecorder& r) {
             r.ViewMessage(WM_SIZE, AfxPackPair(640, 480));
             Frame(r, {'W'});
             Frame(r);
             r.ViewMessage(WM_SIZE, AfxPackPair(320, 200));
             Frame(r);
             // Four frames are presented, so the closing line carries 4 and not 5, the frame the
             // recorder has already moved on to.
             Frame(r);
         },
         "1 size 640 480\n1 key W down\n2 key W up\n3 size 320 200\n4 size 320 200\n"},
        {"sizes after the last frame, under it",
         [](SessionRecorder& r) {
             r.ViewMessage(WM_SIZE, AfxPackPair(640, 480));
             Frame(r);
             // Frame 2 is never presented and holds no input, so this size goes under frame 1 and
             // itself serves as the closing line.
             r.ViewMessage(WM_SIZE, AfxPackPair(500, 400));
         },
         "1 size 640 480\n1 size 500 400\n"},
        {"input after the last frame, then the size under the same frame",
         [](SessionRecorder& r) {
             r.ViewMessage(WM_SIZE, AfxPackPair(640, 480));
             Frame(r);
             // The move already belongs to frame 2. The closing size takes that frame too, as a
             // line of frame 1 after it would step backwards.
             r.ViewMessage(WM_MOUSEMOVE, AfxPackPair(5, 7));
         },
         "1 size 640 480\n2 mousemove 5 7\n2 size 640 480\n"},
        {"an exit",
         [](SessionRecorder& r) {
             r.ViewMessage(WM_SIZE, AfxPackPair(640, 480));
             Frame(r);
             r.Command(ID_APP_EXIT);
         },
         "1 size 640 480\n2 command exit\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        SessionRecorder recorder(f);
        c.play(recorder);
        // Finish still runs after Stop, and the expected texts have room for just one closing line
        // between the two calls.
        recorder.Stop();
        recorder.Finish();
        EXPECT_EQ(Text(f), c.text);
        std::fclose(f);
    }
}

// What a killed program leaves: every frame presented is in the file already.
TEST(SessionRecorder, EachPresentedFrameIsInTheFileAtOnce)
{
    // mkstemp overwrites the X characters with the name it chose, so this must be a writable
    // array.
    char path[] = "/tmp/aquabox-recording-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    std::FILE* f = fdopen(fd, "w");
    SessionRecorder recorder(f);
    Frame(recorder, {VK_LEFT});
    recorder.ViewMessage(WM_LBUTTONDOWN, AfxPackPair(3, 4));
    Frame(recorder);
    // The file is read by its name while f is still open and without a flush by the test. Closing
    // f first would write out anything left in its buffer and hide a recorder that does not flush
    // each frame.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // In frame 2 the button press was sent before the poll that saw Left released, so its line
    // comes first.
    EXPECT_EQ(text.str(), "1 key Left down\n2 lbuttondown 3 4\n2 key Left up\n");
    // Counting starts at 1, so two swaps leave the recorder in frame 3.
    EXPECT_EQ(recorder.Frame(), 3u);
    std::fclose(f);
    std::remove(path);
}

TEST(SessionRecorder, AFailedWriteIsReported)
{
    // This device opens normally but refuses written data for lack of space, so the failure
    // appears only once buffered text is flushed.
    std::FILE* f = std::fopen("/dev/full", "w");
    if (f == nullptr)
        GTEST_SKIP() << "no /dev/full";
    SessionRecorder recorder(f);
    // W is held so that the frame has a line to write; with no text there would be no write to
    // fail.
    Frame(recorder, {'W'});
    EXPECT_FALSE(recorder.Good());
    std::fclose(f);
}

} // namespace
