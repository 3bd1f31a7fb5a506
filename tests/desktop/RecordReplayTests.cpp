// A session on the desktop, recorded with --record and dumped at its exit, replays on the
// offscreen runner to the same scene state, byte for byte, and a file played with --play
// gives the runner's state too. And the command line around them.
#include "DesktopFixture.h"

#include <X11/keysym.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

using namespace desktop;

namespace {

// The recording's events by kind ("key Left down", "lbuttondown", "size 698 673", ...) and
// the frame of its last line.
struct Recording {
    std::map<std::string, int> kinds;
    std::set<std::string> sizes;
    unsigned long long lastFrame = 0;
};

Recording ReadRecording(const std::string& path)
{
    Recording r;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string what, a, b;
        words >> r.lastFrame >> what >> a >> b;
        if (what == "key" || what == "command")
            ++r.kinds[what + " " + a + (b.empty() ? "" : " " + b)];
        else
            ++r.kinds[what];
        if (what == "size")
            r.sizes.insert(a + "x" + b);
    }
    return r;
}

// A recorded session on the suite's X server, and its replay offscreen.
class RecordReplay : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        if (IsSkipped())
            return;
        server = std::make_unique<XServer>();
        ASSERT_TRUE(server->Running());
        ASSERT_NO_FATAL_FAILURE(Launch(*server, {"--record", recording, "--dump-state", tmp / "desktop"}));
    }

    void TearDown() override
    {
        app.reset();
        server.reset();
    }

    // Ends the session from the window manager and checks that it went well.
    Recording Close()
    {
        RequestClose(d, frame);
        EXPECT_EQ(app->WaitExit(), 0) << app->Stderr();
        EXPECT_EQ(app->Stderr(), "");
        return ReadRecording(recording);
    }

    // Replays the recording offscreen to its last frame; the dump there is the desktop's.
    void ExpectSameDumpOffscreen(const Recording& r)
    {
        Process replay(AQUABOX_OFFSCREEN,
                       {"--input", recording, "--frames", std::to_string(r.lastFrame), "--dump-state",
                        tmp / "offscreen"},
                       std::nullopt);
        ASSERT_EQ(replay.WaitExit(120s), 0) << replay.Stderr();
        ExpectSameDumps(tmp / "desktop", tmp / "offscreen");
    }

    const TempDir tmp;
    const std::string recording = tmp / "session.txt";
    std::unique_ptr<XServer> server;
};

TEST_F(RecordReplay, ADesktopSessionReplaysOffscreenToTheSameState)
{
    // Keys held across frames, overlapping.
    KeyDown(d, XK_Left);
    Pause(300ms);
    KeyDown(d, XK_s);
    Pause(200ms);
    KeyUp(d, XK_Left);
    Pause(200ms);
    KeyUp(d, XK_s);

    // A drag across the view while the camera turns.
    const Rect v = RootRect(d, view);
    KeyDown(d, XK_Right);
    PointerTo(d, v.x + v.width / 2, v.y + v.height / 2);
    ButtonDown(d);
    for (int step = 1; step <= 12; ++step) {
        Pause(25ms);
        PointerTo(d, v.x + v.width / 2 - step * 9, v.y + v.height / 2 + step * 5);
    }
    ButtonUp(d);
    KeyUp(d, XK_Right);
    Pause(300ms);

    // A smaller frame: the view and its projection follow.
    XResizeWindow(d, frame, 520, 430);
    XSync(d, False);
    ASSERT_TRUE(WaitFor([&] { return RootRect(d, view).width < v.width; }));
    Pause(300ms);

    // The about box opens with W held, which goes up while the box is open.
    KeyDown(d, XK_w);
    Pause(150ms);
    ASSERT_NO_FATAL_FAILURE(OpenAbout());
    Pause(200ms);
    KeyUp(d, XK_w);
    ASSERT_NO_FATAL_FAILURE(CloseAbout());
    Pause(400ms);

    const Recording r = Close();
    for (const char* kind : {"key Left down", "key Left up", "key S down", "key S up", "key Right down",
                             "key Right up", "key W down", "key W up", "lbuttondown", "mousemove", "lbuttonup",
                             "command about", "command exit"}) {
        EXPECT_GE(r.kinds.count(kind), 1u) << kind << " missing from\n" << ReadFile(recording);
    }
    EXPECT_GE(r.kinds.at("mousemove"), 6);
    EXPECT_GE(r.sizes.size(), 2u) << "the first size and the resize";
    EXPECT_EQ(r.kinds.at("command exit"), 1);
    ExpectSameDumpOffscreen(r);
}

// A pause changes nothing in the recording: frames are numbered by those that run, and
// keys held while paused are seen by none. A reset is recorded and replayed as one.
TEST_F(RecordReplay, PausesAndResetsReplayOffscreenToTheSameState)
{
    Focus(d, frame);
    KeyDown(d, XK_Left);
    Pause(300ms);
    KeyUp(d, XK_Left);
    Tap(d, XK_space);
    Pause(200ms);
    {
        const HeldKey s(d, XK_s);
        Pause(300ms);
    }
    Tap(d, XK_space);
    Pause(300ms);
    KeyDown(d, XK_Right);
    Pause(200ms);
    TapWith(d, XK_Control_L, XK_r);
    Pause(200ms);
    KeyUp(d, XK_Right);
    Pause(300ms);
    TapWith(d, XK_Control_L, XK_r);
    {
        const HeldKey w(d, XK_w);
        Pause(300ms);
    }
    Pause(300ms);

    const Recording r = Close();
    EXPECT_EQ(r.kinds.count("key S down"), 0u) << "a key held while paused is seen\n" << ReadFile(recording);
    EXPECT_EQ(r.kinds.count("command reset") != 0 ? r.kinds.at("command reset") : 0, 2) << ReadFile(recording);
    EXPECT_GE(r.kinds.count("key W down"), 1u);
    ExpectSameDumpOffscreen(r);
}

// A tank chosen from View > Tank is recorded as its line and replays so, keys held across
// it seen again by the next poll. Where the build cannot make the tank, the program says so
// in a message box and ends with status 1, the recording so far on disk with the line.
TEST_F(RecordReplay, ATankChosenFromTheMenuReplaysOffscreenOrEndsWithOne)
{
    Process probe(AQUABOX_OFFSCREEN, {"--tank", "2", "--frames", "1"}, std::nullopt);
    const std::optional<int> made = probe.WaitExit(60s);
    ASSERT_TRUE(made == 0 || made == 1) << probe.Stderr();
    Focus(d, frame);
    KeyDown(d, XK_Left);
    Pause(300ms);
    OpenMenu(XK_v);
    Pause(300ms);
    Tap(d, XK_t);
    Pause(300ms);
    // The submenu has the keyboard on its first item, tank 1: Down goes on to tank 2.
    Tap(d, XK_Down);
    Pause(200ms);
    Tap(d, XK_Return);
    Pause(500ms);
    KeyUp(d, XK_Left);
    if (made == 1) {
        ASSERT_TRUE(WaitFor([&] { return TopLevels(d, "Aquabox").size() == 2; })) << "no message box";
        Tap(d, XK_Return);
        EXPECT_EQ(app->WaitExit(), 1);
        EXPECT_EQ(app->Stderr(), "aquabox: ﾒﾓﾘが足りないため、このﾀﾝｸを作れません\n");
        const std::string text = ReadFile(recording);
        EXPECT_EQ(text.substr(text.size() - 7), "tank 2\n") << text;
        return;
    }
    Pause(300ms);
    const Recording r = Close();
    EXPECT_EQ(r.kinds.count("tank"), 1u) << ReadFile(recording);
    EXPECT_GE(r.kinds.count("key Left down"), 1u);
    ExpectSameDumpOffscreen(r);
}

// The lines of a script or recording without its comments.
std::string EventLines(const std::string& text)
{
    std::string lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#')
            lines += line + "\n";
    }
    return lines;
}

// The events of the lines after the frame given, without their frame numbers.
std::vector<std::string> LinesAfter(const std::string& lines, unsigned long long after)
{
    std::istringstream in(lines);
    std::vector<std::string> events;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        unsigned long long frameNo = 0;
        words >> frameNo;
        if (frameNo > after)
            events.push_back(line.substr(line.find(' ') + 1));
    }
    return events;
}

// The main frame and its view, once the view shows the liquid.
bool WaitForView(Display* d, Window& frame, Window& view)
{
    return WaitFor([&] {
        const auto w = TopLevels(d, "Aquabox");
        if (w.size() != 1)
            return false;
        frame = w[0];
        const auto c = LargestChild(d, frame);
        if (c)
            view = *c;
        return c && Capture(d, RootRect(d, view)).Share(IsBlue) > 0.01;
    });
}

// A played file reaches the scene as the offscreen runner's script does, whatever the
// user does meanwhile and whatever size the window has: the same state at its exit. The
// window follows the played sizes, and recording the played session writes the file again.
// All under a locale whose numbers have a decimal comma: the files keep the C format.
TEST(PlayedSession, EndsInTheOffscreenReplaysState)
{
    if (FindXvfb().empty())
        GTEST_SKIP() << "Xvfb not found on PATH; the desktop tests need it";
    const XServer server;
    ASSERT_TRUE(server.Running());
    Display* d = server.Dpy();
    const TempDir tmp;
    const std::string script = "1 size 640 480\n"
                               "5 key Left down\n12 key S down\n20 key Left up\n24 key S up\n"
                               "30 lbuttondown 350 330\n31 mousemove 340 335\n33 mousemove 320 345\n"
                               "36 mousemove 290 370\n40 lbuttonup 270 380\n"
                               "60 size 520 430\n"
                               "70 key W down\n80 key W up\n"
                               "150 command exit\n";
    std::ofstream(tmp / "session.txt") << "# written by hand\n" << script;
    Process app(AQUABOX_PROGRAM,
                {"--play", tmp / "session.txt", "--record", tmp / "again.txt", "--dump-state", tmp / "desktop"},
                server.Name(), Settings(UserLocale("de_DE.UTF-8", AQUABOX_TEST_LOCALES)));
    Window frame = 0;
    Window view = 0;
    ASSERT_TRUE(WaitForView(d, frame, view)) << app.Stderr();

    // The user's keys and drags while it plays change nothing.
    const Rect v = RootRect(d, view);
    KeyDown(d, XK_Right);
    PointerTo(d, v.x + v.width / 2, v.y + v.height / 2);
    ButtonDown(d);
    for (int step = 1; step <= 8; ++step) {
        Pause(25ms);
        PointerTo(d, v.x + v.width / 2 + step * 10, v.y + v.height / 2 - step * 6);
    }
    ButtonUp(d);
    KeyUp(d, XK_Right);

    EXPECT_TRUE(WaitFor([&] {
        const Rect r = RootRect(d, view);
        return r.width == 520 && r.height == 430;
    })) << "the window follows the played size";
    ASSERT_EQ(app.WaitExit(), 0) << app.Stderr();
    EXPECT_EQ(app.Stderr(), "");
    // The scene starts at the runner's size, 700 x 700, and the file's first size follows it
    // before frame 1: the recording has the file's alone.
    EXPECT_EQ(EventLines(ReadFile(tmp / "again.txt")), script) << "the same lines";

    Process replay(AQUABOX_OFFSCREEN,
                   {"--input", tmp / "session.txt", "--frames", "150", "--dump-state", tmp / "offscreen"}, std::nullopt);
    ASSERT_EQ(replay.WaitExit(120s), 0) << replay.Stderr();
    ExpectSameDumps(tmp / "desktop", tmp / "offscreen");
}

// A file played in a window on the suite's X server, recorded again into again.txt, until
// the window goes on live.
class PlayedLive : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (FindXvfb().empty())
            GTEST_SKIP() << "Xvfb not found on PATH; the desktop tests need it";
        m_server = std::make_unique<XServer>();
        ASSERT_TRUE(m_server->Running());
        d = m_server->Dpy();
    }

    // Starts the program playing the script; false when its window does not show.
    bool Play(const std::string& script)
    {
        std::ofstream(tmp / "session.txt") << script;
        app = std::make_unique<Process>(
            AQUABOX_PROGRAM, std::vector<std::string>{"--play", tmp / "session.txt", "--record", tmp / "again.txt"},
            m_server->Name());
        return WaitForView(d, frame, view);
    }

    std::unique_ptr<XServer> m_server;
    Display* d = nullptr;
    const TempDir tmp;
    std::unique_ptr<Process> app;
    Window frame = 0;
    Window view = 0;
};

// A file without a size line plays at the runner's size, 700 x 700: the window the window
// manager lays out after the program starts is not grown by what the toolkit had not yet
// laid out.
TEST_F(PlayedLive, AFileWithoutASizePlaysInAWindowOfTheStartSize)
{
    ASSERT_TRUE(Play("5 key Up down\n6 key Up up\n")) << app->Stderr();
    Pause(1s);
    const Rect r = RootRect(d, view);
    RequestClose(d, frame);
    ASSERT_EQ(app->WaitExit(), 0) << app->Stderr();
    EXPECT_LE(r.width, 700) << r.width << " x " << r.height;
    EXPECT_LE(r.height, 700) << r.width << " x " << r.height;
    EXPECT_GE(r.width, 600) << r.width << " x " << r.height;
}

// After the last line of a file without an exit the user's input counts again, and the
// scene learns the window's real size: here bigger than the played one, which is below the
// frame's smallest.
TEST_F(PlayedLive, AfterAFileWithoutAnExitTheWindowGoesOnLive)
{
    ASSERT_TRUE(Play("1 size 100 80\n3 key Up down\n8 key Up up\n")) << app->Stderr();
    // The real size reaches the scene in the first frame after the file.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(tmp / "again.txt").find("\n9 size ") != std::string::npos; }))
        << ReadFile(tmp / "again.txt");
    KeyDown(d, XK_Left);
    Pause(300ms);
    KeyUp(d, XK_Left);
    Pause(300ms);
    const Rect r = RootRect(d, view);
    RequestClose(d, frame);
    ASSERT_EQ(app->WaitExit(), 0) << app->Stderr();

    const std::string again = EventLines(ReadFile(tmp / "again.txt"));
    EXPECT_EQ(again.rfind("1 size 100 80\n3 key Up down\n8 key Up up\n", 0), 0u) << again;
    const std::vector<std::string> live = LinesAfter(again, 8);
    ASSERT_EQ(live.size(), 4u) << again;
    EXPECT_EQ(live[0], "size " + std::to_string(r.width) + " " + std::to_string(r.height));
    EXPECT_EQ(live[1], "key Left down");
    EXPECT_EQ(live[2], "key Left up");
    EXPECT_EQ(live[3], "command exit");
}

// F12 ends a file that would play for years at once: the key the file held is let go, the
// user's keys count again and the recording goes on with them.
TEST_F(PlayedLive, F12StopsThePlayingAndGoesOnLive)
{
    ASSERT_TRUE(Play("1 size 400 300\n3 key Up down\n1000000000 command exit\n")) << app->Stderr();
    ASSERT_TRUE(WaitFor([&] { return ReadFile(tmp / "again.txt").find("\n3 key Up down\n") != std::string::npos; }));
    // Held back while the file plays.
    {
        const HeldKey left(d, XK_Left);
        Pause(200ms);
    }
    Tap(d, XK_F12);
    ASSERT_TRUE(WaitFor([&] { return ReadFile(tmp / "again.txt").find(" key Up up\n") != std::string::npos; }))
        << ReadFile(tmp / "again.txt");
    {
        const HeldKey right(d, XK_Right);
        Pause(300ms);
    }
    Pause(200ms);
    RequestClose(d, frame);
    ASSERT_EQ(app->WaitExit(), 0) << app->Stderr();

    const std::string again = EventLines(ReadFile(tmp / "again.txt"));
    ASSERT_EQ(again.rfind("1 size 400 300\n3 key Up down\n", 0), 0u) << again;
    std::vector<std::string> live = LinesAfter(again, 3);
    // The window has the played size unless the screen gave it another.
    if (!live.empty() && live[0].rfind("size ", 0) == 0)
        live.erase(live.begin());
    EXPECT_EQ(live, (std::vector<std::string>{"key Up up", "key Right down", "key Right up", "command exit"})) << again;
}

// Runs the program with the arguments; its exit status, stdout and stderr.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

Outcome RunProgram(const std::vector<std::string>& args, const std::string& display)
{
    const TempDir tmp;
    std::string command = "DISPLAY='" + display + "' '" AQUABOX_PROGRAM "'";
    for (const std::string& a : args)
        command += " '" + a + "'";
    command += " >'" + tmp / "out" + "' 2>'" + tmp / "err" + "'";
    Outcome o;
    const int status = std::system(command.c_str());
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = ReadFile(tmp / "out");
    o.err = ReadFile(tmp / "err");
    return o;
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay)
{
    const Outcome help = RunProgram({"--help"}, "");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("Usage: aquabox", 0), 0u) << help.out;
    for (const char* part :
         {"--record FILE", "--dump-state DIR", "--play FILE", "Page Up", "left-button drag", "aquabox-offscreen"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    // Whole lines in an 80-column terminal.
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 79u) << line;
    const Outcome shortHelp = RunProgram({"-h"}, "");
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.out, help.out);

    for (const char* option : {"--version", "-V"}) {
        const Outcome version = RunProgram({option}, "");
        EXPECT_EQ(version.status, 0) << option;
        EXPECT_EQ(version.out, "aquabox 1.0.0.1\n") << option;
        EXPECT_EQ(version.err, "") << option;
    }
}

// Each a single line and status 2, before any window opens.
TEST(CommandLine, BadArgumentsAndUnwritableOutputs)
{
    if (FindXvfb().empty())
        GTEST_SKIP() << "Xvfb not found on PATH; the desktop tests need it";
    const XServer server;
    ASSERT_TRUE(server.Running());
    const TempDir tmp;
    const std::string kept = tmp / "kept.txt";
    std::ofstream(kept) << "1 key Left down\n";
    std::ofstream(tmp / "file") << "x";
    const std::string badScript = tmp / "bad.txt";
    std::ofstream(badScript) << "1 key Left down\n2 jump\n";
    const std::string backwards = tmp / "back.txt";
    std::ofstream(backwards) << "9 key Left down\n3 key Left up\n";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "aquabox: unknown argument '--bogus'"},
        {{"--record"}, "aquabox: --record needs a file"},
        {{"--record", "--force"}, "aquabox: --record needs a file"},
        {{"--record="}, "aquabox: --record needs a file"},
        {{"--force"}, "aquabox: --force only goes with --record"},
        {{"--help=yes"}, "aquabox: --help takes no value"},
        {{"--dump-state", "a", "--dump-state", "b"}, "aquabox: --dump-state is given twice"},
        {{"--record", kept}, "aquabox: the recording '" + kept + "' exists already"},
        {{"--record", tmp / "missing/session.txt"}, "aquabox: cannot write the recording"},
        {{"--record", tmp.Path()}, "aquabox: cannot write the recording"},
        {{"--dump-state", tmp / "file/state"}, "aquabox: cannot create the state folder"},
        {{"--play"}, "aquabox: --play needs a file"},
        {{"--play", "-h"}, "aquabox: --play needs a file"},
        {{"--play", tmp / "missing.txt"}, "aquabox: cannot read the input script"},
        {{"--play", tmp.Path()}, "aquabox: the input script '" + tmp.Path() + "' is a folder"},
        {{"--play", badScript}, "aquabox: " + badScript + ":2: unknown event 'jump'"},
        {{"--play", backwards}, "aquabox: " + backwards + ":2: frame numbers must not decrease: 3 after 9"},
        {{"--play", kept, "--play", kept}, "aquabox: --play is given twice"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunProgram(c.args, server.Name());
        EXPECT_EQ(o.status, 2) << c.message;
        EXPECT_EQ(o.err.rfind(c.message, 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_TRUE(TopLevels(server.Dpy(), "Aquabox").empty());
    }
    EXPECT_EQ(ReadFile(kept), "1 key Left down\n") << "an existing recording is kept without --force";
}

using CommandLineSession = DesktopFixture;

// With --force an old recording is replaced; a new one starts with frame 1.
TEST_F(CommandLineSession, ForceReplacesAnOldRecording)
{
    const XServer server;
    ASSERT_TRUE(server.Running());
    const TempDir tmp;
    const std::string path = tmp / "session.txt";
    std::ofstream(path) << "9 key Left down\n9 key Left down\n9 key Left down\n9 key Left down\n";
    ASSERT_NO_FATAL_FAILURE(Launch(server, {"--record", path, "--force"}));
    RequestClose(d, frame);
    ASSERT_EQ(app->WaitExit(), 0) << app->Stderr();
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.find("9 key"), std::string::npos) << text;
    EXPECT_NE(text.find("\n1 size "), std::string::npos) << text;
    EXPECT_NE(text.find(" command exit\n"), std::string::npos) << text;
}

} // namespace
