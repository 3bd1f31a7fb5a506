// The offscreen runner as its users call it: help and version, bad input, the failure of
// context creation, state dumps, replays and pictures.
#include "RunnerFixture.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using RunnerTest = RunnerFixture;

// One short line on stderr, status 2, and nothing written or created.
TEST_F(RunnerTest, BadInputIsOneLineAndStatusTwo)
{
    WriteScript("bad.txt", "# a comment\n\n1 key Left down\n3 key Hyper down\n");
    WriteScript("backwards.txt", "5 mousemove 1 2\n4 mousemove 1 2\n");
    // The length 15 is passed because the text holds a zero byte, at which a plain C string would
    // end: 8 characters, the zero and 6 more. The literal is split because \0 followed directly by
    // 75 would be read as one octal escape.
    WriteScript("nul.txt", std::string("1 size 3\0" "75 15\n", 15));
    WriteScript("tab.txt", "1\tsize 3 75\n2 size 4 5\v\n");
    WriteScript("hex.txt", "1 mousemove 0x10 5\n");
    // A key name of 1,048,576 letters. The message has to shorten it, as the loop below allows
    // fewer than 200 bytes.
    WriteScript("long.txt", "1 key " + std::string(1 << 20, 'L') + " down\n");
    // A plain file where a case needs a parent folder, so that the state folder below it cannot be
    // made.
    std::ofstream(Path("plainfile")) << "x";
    struct Case {
        std::vector<std::string> args;
        std::string expect;
    };
    // Each row pairs the arguments with a part of the expected message; the first row gives the
    // whole line. 9223372036854775808 is one more than the largest signed 64-bit number, so it
    // tests the range and not the syntax.
    const Case cases[] = {
        {{"--colour", "red"}, "aquabox-offscreen: unknown argument '--colour' (aquabox-offscreen --help shows the usage)\n"},
        {{"--version", "7"}, "unknown argument '7'"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "ten"}, "--frames: 'ten' is not a number"},
        {{"--frames", "0x10"}, "not a number"},
        {{"--frames", "+5"}, "not a number"},
        {{"--frames", " 5"}, "not a number"},
        {{"--frames", "5 "}, "not a number"},
        {{"--frames", "5\n"}, "'5\\x0A' is not a number"},
        {{"--frames", std::string(100000, '7')}, "'7777777777777777777777777777777777777777…'"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "9223372036854775808"}, "--frames needs a whole number"},
        {{"--size", "0x100"}, "--size"},
        {{"--size", "700"}, "--size"},
        {{"--size", "99999x10"}, "--size"},
        {{"--size", "+7x10"}, "--size"},
        {{std::string(100000, 'x')}, "unknown argument 'xxxx"},
        {{"--input", Path("missing.txt")}, "missing.txt"},
        {{"--input", dir}, "the input script '" + dir + "' is a folder"},
        {{"--input", "/dev/zero"}, "longer than 64 MiB"},
        {{"--input", Path("bad.txt")}, "bad.txt:4: unknown key 'Hyper'"},
        {{"--input", Path("backwards.txt")}, "backwards.txt:2:"},
        {{"--input", Path("nul.txt")}, "nul.txt:1: control byte \\x00"},
        {{"--input", Path("tab.txt")}, "tab.txt:2: control byte \\x0B"},
        {{"--input", Path("hex.txt")}, "hex.txt:1: '0x10' is not a number"},
        {{"--input", Path("long.txt")}, "unknown key 'LLLL"},
        {{"--dump-state", Path("plainfile") + "/state"}, "state folder"},
        {{"--png", Path("nofolder") + "/x.png"}, "x.png"},
        {{"--png-every", "0", Path("frames")}, "--png-every"},
        {{"--input", ""}, "--input needs a file name"},
        {{"--dump-state", ""}, "--dump-state needs a folder name"},
        {{"--png", ""}, "--png needs a file name"},
        {{"--png-every", "2", ""}, "--png-every needs a folder name"},
        {{"--tank", "6"}, "--tank needs a whole number from 1 to 5, not '6'"},
        {{"--tank", "x"}, "--tank: 'x' is not a number"},
        {{"--threads", "0"}, "--threads needs a whole number from 1 to 1024, not '0'"},
        // A later check fails: the folders before it are not made.
        {{"--png-every", "1", Path("frames/deep"), "--dump-state", Path("plainfile") + "/state"}, "state folder"},
        {{"--dump-state", Path("frames/state"), "--png", Path("nofolder") + "/x.png"}, "x.png"},
    };
    for (const Case& c : cases) {
        // Cut short, because some arguments are 100,000 characters long and would fill the trace
        // of a failure.
        SCOPED_TRACE(c.args[0].substr(0, 20) + " " + (c.args.size() > 1 ? c.args[1].substr(0, 40) : ""));
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.expect), std::string::npos) << r.err.substr(0, 200);
        // Exactly one newline means exactly one line, also for the argument that itself contains a
        // newline and must be shown escaped.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err.substr(0, 200);
        EXPECT_LT(r.err.size(), 200u);
        EXPECT_EQ(r.out, "");
        // Several rows name this folder as an output. It is looked for after each run, so a run
        // that creates it before finding its error fails here.
        EXPECT_FALSE(Exists("frames"));
    }
}

TEST_F(RunnerTest, AFailingContextShowsTheMessageAndExitsOne)
{
    // The variable is shell text placed before the command, so it holds for this one run and not
    // for the test process.
    const RunResult r = Run({"--frames", "5", "--dump-state", Path("state")}, std::string("AQUABOX_OFFSCREEN_NO_GL=1"));
    EXPECT_EQ(r.status, 1);
    // The cause follows the program's message.
    EXPECT_EQ(r.err, "OpenGLの初期化に失敗しました\nno OSMesa context was asked for: AQUABOX_OFFSCREEN_NO_GL is set\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(Exists("state/m_pos.bin"));
    // Outside Japanese (and the C locale) the message is the English one of the catalogue.
    const RunResult english = Run({"--frames", "5"}, "AQUABOX_OFFSCREEN_NO_GL=1 LC_ALL= LANGUAGE= LANG=en_US.UTF-8");
    EXPECT_EQ(english.status, 1);
    // rfind with position 0 matches only at the very start, so this tests a prefix. The rest of
    // the cause line is left open.
    EXPECT_EQ(english.err.rfind("Failed to initialize OpenGL\nno OSMesa context", 0), 0u) << english.err;
}

TEST_F(RunnerTest, AnUnknownInstructionSetCapIsRefusedBeforeAnyFrame)
{
    // An unknown name, a known name with a letter too many, and a known name after a space. The
    // inner quotes keep that space through the shell.
    for (const char* value : {"AQUABOX_SIMD=sse3", "AQUABOX_SIMD=avx2x", "AQUABOX_SIMD=' scalar'"}) {
        SCOPED_TRACE(value);
        const RunResult r = Run({"--frames", "5", "--dump-state", Path("state")}, value);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.rfind("aquabox-offscreen: AQUABOX_SIMD must be scalar, sse2 or avx2, not '", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        // The state folder was asked for and must still be absent: the value is refused before any
        // output is prepared.
        EXPECT_FALSE(Exists("state"));
    }
    // Capitals are accepted, so the name is matched without regard to case.
    const RunResult r = Run({"--frames", "2", "--dump-state", Path("state")}, "AQUABOX_SIMD=SSE2");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(RunnerTest, ReplaysAreByteIdenticalAndDumpsHoldEveryMember)
{
    const std::string script = WriteScript("drag.txt",
                                           "2 key Left down\n"
                                           "4 key Left up\n"
                                           "5 lbuttondown 300 300\n"
                                           "6 mousemove 340 280\n"
                                           "7 lbuttonup 340 280\n"
                                           "8 key W down\n"
                                           "9 size 500 400\n");
    // Two separate processes play the same script. Anything that depends on the process, such as
    // an address or uninitialised memory, would show as a difference between the folders.
    for (const char* run : {"a", "b"}) {
        const RunResult r = Run({"--frames", "12", "--input", script, "--dump-state", Path(run)});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    struct Member {
        const char* name;
        std::size_t bytes;
    };
    // The sizes follow from the grid and the particles. 32,000 nodes give 128,000 bytes for one
    // float each, 384,000 for three and 32,000 for a one-byte flag. The 4,800 bytes of the
    // particle members are 400 vectors of 12 bytes. A change of grid, particle count or member
    // type needs new numbers here.
    const Member members[] = {
        {"m_glInitPending", 1}, {"m_cx", 4}, {"m_cy", 4}, {"m_azimuth", 4}, {"m_polar", 4},
        {"m_distance", 4}, {"m_isoLevel", 4}, {"m_density", 128000}, {"m_nodePos", 384000},
        {"m_crossX", 384000}, {"m_crossY", 384000}, {"m_crossZ", 384000}, {"m_crossNormalX", 384000},
        {"m_crossNormalY", 384000}, {"m_crossNormalZ", 384000}, {"m_nodeNormal", 384000},
        {"m_hasCrossX", 32000}, {"m_hasCrossY", 32000}, {"m_hasCrossZ", 32000}, {"m_pos", 4800},
        {"m_prevPos", 4800}, {"m_vel", 4800}, {"m_boxMax", 12}, {"m_boxMin", 12}, {"m_dragging", 1},
        {"m_lastMouseX", 4}, {"m_lastMouseY", 4},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        const std::string a = ReadFile(Path(std::string("a/") + m.name + ".bin"));
        // Checked apart from the equality below, which two empty or equally truncated files would
        // pass too.
        EXPECT_EQ(a.size(), m.bytes);
        EXPECT_TRUE(a == ReadFile(Path(std::string("b/") + m.name + ".bin")));
    }
    // A context handle means something only within its own process, so it has no place in a dump
    // that must be the same for each run.
    EXPECT_FALSE(Exists("a/m_hglrc.bin"));
    // Values the script fixed: the size, the last drag position, the iso level after four frames of W.
    auto int32 = [&](const char* name) {
        const std::string s = ReadFile(Path(std::string("a/") + name + ".bin"));
        std::int32_t v = 0;
        // Puts the value together from the highest byte down, as the files hold it with the lowest
        // byte first. The result does not depend on the byte order of the machine running the
        // test.
        for (int k = 3; k >= 0; --k)
            v = (v << 8) | static_cast<unsigned char>(s[k]);
        return v;
    };
    EXPECT_EQ(int32("m_cx"), 500);
    EXPECT_EQ(int32("m_cy"), 400);
    EXPECT_EQ(int32("m_lastMouseX"), 340);
    const std::int32_t iso = int32("m_isoLevel");
    float isoLevel;
    // The four bytes are a float's. Copying them keeps the bits, where a conversion would turn the
    // integer's value into a float.
    std::memcpy(&isoLevel, &iso, 4);
    EXPECT_EQ(isoLevel, 15.0f);
}

// The about box opens and closes with OK unseen: stdout holds the closing line alone, with
// the size the view had when the window went.
TEST_F(RunnerTest, TheExitCommandEndsTheRunAfterThePreviousFrame)
{
    // The exit command stands at frame 4 and takes effect before that frame, so three frames run
    // although 50 were asked for.
    const std::string script = WriteScript("exit.txt", "2 size 50 60\n3 command about\n4 command exit\n");
    const RunResult r = Run({"--frames", "50", "--input", script, "--dump-state", Path("s")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "aquabox-offscreen: ran 3 frames at 50x60\n");
    EXPECT_EQ(r.err, "");
    // Ending early through the command does not cancel the dump.
    EXPECT_TRUE(Exists("s/m_pos.bin"));
}

TEST_F(RunnerTest, HelpAndVersionAnswerOnStdout)
{
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const RunResult help = Run({flag});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_EQ(help.out.rfind("Usage: aquabox-offscreen [--frames N]", 0), 0u) << help.out;
        // A sample of the options and the script syntax. It checks that each is mentioned, while
        // the wording around it may change.
        for (const char* part : {"--size WxH", "--input FILE", "--dump-state DIR", "--png FILE", "--png-every K DIR",
                                 "--video FILE", "--fps N", "-V, --version", "FRAME key", "aquabox --record FILE"})
            EXPECT_NE(help.out.find(part), std::string::npos) << part;
        // Written for a reader: no placeholders of a generated usage, no path of the build.
        EXPECT_EQ(help.out.find("TEXT"), std::string::npos);
        // The program's name after a slash would mean that the usage shows the path it was started
        // by.
        EXPECT_EQ(help.out.find('/' + std::string("aquabox-offscreen")), std::string::npos);
        std::istringstream lines(help.out);
        // Counts bytes, and 79 of them keep a line within a terminal of 80 columns.
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 79u) << line;
    }
    for (const char* flag : {"--version", "-V"}) {
        const RunResult version = Run({flag});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, "aquabox-offscreen 1.0.0.1\n");
        EXPECT_EQ(version.err, "");
    }
}

// A reset gives the start again, the random source and the first frame's context and
// seeding included: M frames after it are the M frames of a fresh run with the same input,
// state and picture alike.
TEST_F(RunnerTest, AResetRunsOnAsAFreshStartWould)
{
    // A leading +N places a line in the Nth frame from the start, and a line without it belongs to
    // the first. The frames stay relative, so the same input can begin anywhere in a script.
    const std::string input = "key W down\n+2 key W up\n+3 lbuttondown 300 300\n+4 mousemove 330 285\n"
                              "+5 lbuttonup 330 285\n+6 key Left down\n+9 key Left up\n";
    // The same input from frame 1, or from the frame of the reset on.
    auto shifted = [&](int from) {
        std::istringstream lines(input);
        std::string out;
        int offset = 1;
        for (std::string line; std::getline(lines, line);) {
            if (line[0] == '+') {
                const std::size_t space = line.find(' ');
                offset = std::stoi(line.substr(1, space - 1));
                line = line.substr(space + 1);
            } else {
                offset = 1;
            }
            // Frame numbers count from 1, hence the minus one: with from = 9, the line marked +3
            // lands at frame 9 + 3 - 1 = 11, and the unmarked line at 9.
            out += std::to_string(from + offset - 1) + " " + line + "\n";
        }
        return out;
    };
    constexpr int kFrames = 14;
    // The size is set by the script in both kinds of run, because the reset leaves the window's
    // size as it is.
    const std::string fresh = WriteScript("fresh.txt", "1 size 500 400\n" + shifted(1));
    const RunResult a = Run({"--frames", std::to_string(kFrames), "--input", fresh, "--dump-state", Path("fresh"),
                          "--png", Path("fresh.png")});
    ASSERT_EQ(a.status, 0) << a.err;
    // At frame 2 little more than the size has been played. At frame 9 keys, a drag and several
    // simulated frames lie behind the reset, which must undo them all.
    for (const int resetFrame : {2, 9}) {
        SCOPED_TRACE(resetFrame);
        const std::string before = "1 size 500 400\n2 key Right down\n3 lbuttondown 100 100\n"
                                   "4 mousemove 200 150\n5 key PageUp down\n";
        const std::string name = "reset" + std::to_string(resetFrame);
        // The keys and the button held before the reset come up with it, as at a start.
        std::string text;
        std::istringstream lines(before);
        for (std::string line; std::getline(lines, line);) {
            // stoi reads the number at the start of the line and stops at the space. Lines from
            // the reset's frame on are left out, as script frames may not go backwards.
            if (std::stoi(line) < resetFrame)
                text += line + "\n";
        }
        text += std::to_string(resetFrame) + " key Right up\n" + std::to_string(resetFrame) + " key PageUp up\n";
        // Lines of the same frame act in the order written: first the keys come up, then the reset
        // runs, then the fresh input begins. Input placed before the reset would be lost to it or
        // change what it starts from.
        text += std::to_string(resetFrame) + " command reset\n" + shifted(resetFrame);
        const std::string script = WriteScript(name + ".txt", text);
        // The frames before the reset are added to the 14 compared ones. A reset at frame 9 has 8
        // frames before it, so the run takes 22.
        const RunResult r = Run({"--frames", std::to_string(resetFrame - 1 + kFrames), "--input", script,
                              "--dump-state", Path(name), "--png", Path(name + ".png")});
        ASSERT_EQ(r.status, 0) << r.err << text;
        for (const char* member : {"m_glInitPending", "m_cx", "m_cy", "m_azimuth", "m_polar", "m_distance",
                                   "m_isoLevel", "m_density", "m_nodePos", "m_crossX", "m_nodeNormal", "m_pos",
                                   "m_prevPos", "m_vel", "m_boxMax", "m_boxMin", "m_dragging", "m_lastMouseX"}) {
            const std::string file = std::string("/") + member + ".bin";
            EXPECT_TRUE(ReadFile(Path("fresh") + file) == ReadFile(Path(name) + file)) << member << " differs";
        }
        // The files are compared byte for byte, which holds as both pictures come from the same
        // encoder with the same settings.
        EXPECT_TRUE(ReadFile(Path("fresh.png")) == ReadFile(Path(name + ".png"))) << "the pictures differ";
    }
}

// A row of sizes within a frame replays as the recorder writes it: its last size, after the
// last one with both sides where the view ends minimised. Scene and picture are the same.
TEST_F(RunnerTest, ARowOfSizesReplaysAsTheRecorderWritesIt)
{
    const std::string rest = "3 lbuttondown 100 100\n4 mousemove 160 120\n6 lbuttonup 160 120\n7 key Left down\n";
    struct Case {
        const char* sizes;
        const char* written;
    };
    // In the first row only the last size of the frame is kept. In the second the view ends with a
    // zero side, so 310 by 210 has to stay as well: it is the size the picture keeps, and without
    // it the replay would draw at another one.
    const Case cases[] = {
        {"1 size 696 673\n1 size 0 0\n1 size 236 148\n", "1 size 236 148\n"},
        {"1 size 300 200\n1 size 310 210\n1 size 0 210\n2 size 0 0\n", "1 size 310 210\n1 size 0 210\n2 size 0 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizes);
        const RunResult a = Run({"--frames", "9", "--input", WriteScript("all.txt", c.sizes + rest), "--dump-state",
                                 Path("all"), "--png", Path("all.png")});
        const RunResult b = Run({"--frames", "9", "--input", WriteScript("written.txt", c.written + rest),
                                 "--dump-state", Path("written"), "--png", Path("written.png")});
        ASSERT_EQ(a.status, 0) << a.err;
        ASSERT_EQ(b.status, 0) << b.err;
        // The closing line names the size, so this also compares the size each run ended with.
        EXPECT_EQ(a.out, b.out);
        int members = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Path("all"))) {
            const std::string name = entry.path().filename().string();
            // Goes by the files of the first folder and looks each one up under the same name in
            // the second.
            EXPECT_TRUE(ReadFile(entry.path().string()) == ReadFile(Path("written/" + name))) << name << " differs";
            ++members;
        }
        // Without the count, an empty folder would let the loop pass with nothing compared.
        EXPECT_EQ(members, 27);
        EXPECT_TRUE(ReadFile(Path("all.png")) == ReadFile(Path("written.png"))) << "the pictures differ";
    }
}

// A tank line is a reset into that tank: the frames after it are those of a start in the
// tank (--tank), dump and picture alike, on any number of threads.
TEST_F(RunnerTest, ATankLineRunsOnAsAStartInThatTankWould)
{
    const std::string after = "2 key Right down\n4 key Right up\n5 lbuttondown 300 300\n6 mousemove 360 270\n"
                              "8 lbuttonup 360 270\n9 key S down\n";
    // The same lines from the frame of the tank line on.
    auto shifted = [&](int from) {
        std::istringstream lines(after);
        std::string out;
        for (std::string line; std::getline(lines, line);) {
            const std::size_t space = line.find(' ');
            // Moves a line by from - 1 frames and keeps the rest of it, space included. With from
            // = 6, "2 key Right down" becomes frame 7.
            out += std::to_string(from - 1 + std::stoi(line.substr(0, space))) + line.substr(space) + "\n";
        }
        return out;
    };
    constexpr int kFrames = 12;
    constexpr int kSwitch = 6;
    const std::string fresh = WriteScript("fresh.txt", shifted(1));
    // The button goes down at frame 2 and never comes up, so the tank line arrives in the middle
    // of a drag. m_dragging and the mouse position are among the members compared, so the switch
    // has to end that drag itself.
    const std::string before = "1 key Up down\n2 lbuttondown 10 10\n3 mousemove 90 40\n" + std::to_string(kSwitch) +
                               " key Up up\n";
    for (const int tank : {1, 2}) {
        SCOPED_TRACE(tank);
        const std::string k = std::to_string(tank);
        const std::string switched = WriteScript("switch" + k + ".txt", before + std::to_string(kSwitch) + " tank " +
                                                                            k + "\n" + shifted(kSwitch));
        // The reference starts in the tank and runs on one thread. The other run uses three, so a
        // result that depended on how the work is divided would fail here too.
        const RunResult a = Run({"--tank", k, "--frames", std::to_string(kFrames), "--input", fresh, "--dump-state",
                                 Path("start" + k), "--png", Path("start" + k + ".png"), "--threads", "1"});
        ASSERT_EQ(a.status, 0) << a.err;
        // Five frames pass before the switch at frame 6, so 5 + 12 = 17 frames leave the same 12
        // to compare.
        const RunResult b = Run({"--frames", std::to_string(kSwitch - 1 + kFrames), "--input", switched,
                                 "--dump-state", Path("switch" + k), "--png", Path("switch" + k + ".png"),
                                 "--threads", "3"});
        ASSERT_EQ(b.status, 0) << b.err;
        for (const char* member : {"m_glInitPending", "m_azimuth", "m_polar", "m_distance", "m_isoLevel", "m_density",
                                   "m_crossX", "m_nodeNormal", "m_pos", "m_prevPos", "m_vel", "m_boxMax", "m_boxMin",
                                   "m_dragging", "m_lastMouseX"}) {
            const std::string file = std::string("/") + member + ".bin";
            EXPECT_TRUE(ReadFile(Path("start" + k) + file) == ReadFile(Path("switch" + k) + file))
                << member << " differs";
        }
        EXPECT_TRUE(ReadFile(Path("start" + k + ".png")) == ReadFile(Path("switch" + k + ".png")))
            << "the pictures differ";
    }
}

// The picture: rows top down, opaque, of the view's size.
struct Png {
    // Both sides stay zero until a picture has been read completely, so a failed load shows in a
    // test's check of the size.
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    // Three bytes a pixel, rows without padding. In a picture 301 wide, (150, 150) starts at byte
    // (150 * 301 + 150) * 3 = 135,900. The coordinates are not checked and must lie inside the
    // picture.
    const unsigned char* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

Png LoadPng(const std::string& path)
{
    Png p;
    png_image image{};
    // libpng's simplified API wants the structure zeroed and the version set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return p;
    // Must be chosen before the buffer is sized, since PNG_IMAGE_SIZE depends on the format.
    // libpng converts the file to three 8-bit channels when it reads.
    image.format = PNG_FORMAT_RGB;
    p.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for tightly packed rows from the top down, which is the layout At
    // relies on.
    if (png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) {
        p.width = static_cast<int>(image.width);
        p.height = static_cast<int>(image.height);
    }
    return p;
}

// A picture the system refuses is one line with the system's reason and status 1.
TEST_F(RunnerTest, APictureThatCannotBeWrittenGivesTheSystemsReason)
{
    // /dev/full can be opened, but each write to it fails for lack of space. The fault appears
    // only when the picture is written, so the status is 1 and not the 2 of bad input.
    const RunResult r = Run({"--png", "/dev/full"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "aquabox-offscreen: cannot write '/dev/full': " + std::string(std::strerror(ENOSPC)) + "\n");
}

// A side of zero is a minimised window: the picture keeps the last size it had.
TEST_F(RunnerTest, SizesWithAZeroSideKeepTheLastPicture)
{
    struct Case {
        const char* script;
        int width;
        int height;
    };
    // In the last row the start size of 8 by 8 survives the first line, 20 by 30 replaces it, and
    // the third line is passed over again, which leaves 20 by 30.
    const Case cases[] = {
        {"1 size 8192 0\n", 8, 8},
        {"1 size 0 8192\n", 8, 8},
        {"2 size 0 0\n", 8, 8},
        {"1 size 8192 0\n2 size 20 30\n3 size 0 4000\n", 20, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string script = WriteScript("zero.txt", c.script);
        const RunResult r = Run({"--size", "8x8", "--frames", "3", "--input", script, "--png", Path("zero.png")});
        ASSERT_EQ(r.status, 0) << r.err;
        // The closing line has to report the kept size too, and not the zero the script asked for
        // last.
        EXPECT_EQ(r.out, "aquabox-offscreen: ran 3 frames at " + std::to_string(c.width) + "x" +
                             std::to_string(c.height) + "\n");
        const Png png = LoadPng(Path("zero.png"));
        EXPECT_EQ(png.width, c.width);
        EXPECT_EQ(png.height, c.height);
    }
}

// The exit command ends the run: the picture is of the last frame that ran, or there is
// none to write and the run fails.
TEST_F(RunnerTest, ThePictureOfARunEndedByExitIsOfItsLastFrame)
{
    const std::string script = WriteScript("exit.txt", "3 command exit\n");
    const RunResult two = Run({"--frames", "5", "--size", "40x30", "--input", script, "--png", Path("two.png")});
    EXPECT_EQ(two.status, 0) << two.err;
    EXPECT_NE(two.out.find("ran 2 frames"), std::string::npos) << two.out;
    // The reference is a run asked for two frames from the outset. The ended run must leave
    // exactly its picture.
    const RunResult expected = Run({"--frames", "2", "--size", "40x30", "--png", Path("expected.png")});
    ASSERT_EQ(expected.status, 0) << expected.err;
    // Shows that the file is a readable picture of the right width before the comparison, which
    // two missing files might pass.
    EXPECT_EQ(LoadPng(Path("two.png")).width, 40);
    EXPECT_TRUE(ReadFile(Path("two.png")) == ReadFile(Path("expected.png")));

    // Writes over the same file, so the path in script now leads to a run that ends before its
    // first frame.
    WriteScript("exit.txt", "1 command exit\n");
    const RunResult none = Run({"--frames", "5", "--input", script, "--png", Path("none.png")});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("no frame ran"), std::string::npos) << none.err;
    EXPECT_FALSE(Exists("none.png"));
}

// Mesa keeps memory for every size a context is bound to; size events must not add up.
TEST_F(RunnerTest, ManySizeEventsCostNoMemory)
{
    std::string events;
    // Odd frames ask for 300 by 300 and even ones for 200 by 200, so each frame brings a change
    // and neither size exceeds that of the baseline.
    for (int frame = 1; frame <= 400; ++frame)
        events += std::to_string(frame) + (frame % 2 != 0 ? " size 300 300\n" : " size 200 200\n");
    const std::string many = WriteScript("many.txt", events);
    const std::string one = WriteScript("one.txt", "1 size 300 300\n");
    // The baseline has the same number of frames and the same largest size, so what remains in the
    // difference is the cost of the size events.
    const RunResult baseline = Run({"--frames", "400", "--size", "300x300", "--input", one});
    const RunResult resized = Run({"--frames", "400", "--size", "300x300", "--input", many});
    ASSERT_EQ(baseline.status, 0) << baseline.err;
    ASSERT_EQ(resized.status, 0) << resized.err;
    // The limit is 16 MiB, as the figures are in KB. One 300 by 300 buffer at 4 bytes a pixel
    // takes 360,000 bytes, so keeping one for each of the 200 returns to that size would come to
    // about 70 MB, well over it.
    EXPECT_LT(resized.maxRssKb - baseline.maxRssKb, 16 * 1024) << baseline.maxRssKb << " KB without";
}

TEST_F(RunnerTest, TheFirstPictureShowsBlueLiquidInsideGreyWalls)
{
    const RunResult r = Run({"--frames", "1", "--size", "400x300", "--png", Path("first.png"), "--png-every", "1",
                          Path("every")});
    ASSERT_EQ(r.status, 0) << r.err;
    const Png png = LoadPng(Path("first.png"));
    ASSERT_EQ(png.width, 400);
    ASSERT_EQ(png.height, 300);
    // Frames are numbered from 1, with six digits.
    EXPECT_TRUE(Exists("every/frame_000001.png"));
    int blue = 0;
    int grey = 0;
    int black = 0;
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            const unsigned char* c = png.At(x, y);
            // Blue has to lead both other channels by more than 20. Grey needs channels within 8
            // of each other and some brightness, and black must be exactly zero. Pixels between
            // these classes, such as blended edges, are not counted.
            if (c[2] > c[0] + 20 && c[2] > c[1] + 20)
                ++blue;
            else if (c[0] > 20 && std::abs(c[0] - c[1]) < 8 && std::abs(c[1] - c[2]) < 8)
                ++grey;
            else if (c[0] + c[1] + c[2] == 0)
                ++black;
        }
    }
    // The limits are far below the 120,000 pixels of the picture: they show that each part is
    // plainly there without fixing its exact shape.
    EXPECT_GT(blue, 1000) << "liquid";
    EXPECT_GT(grey, 10000) << "walls";
    EXPECT_GT(black, 1000) << "background around the box";
    // The corners of the picture lie outside the box.
    EXPECT_EQ(png.At(0, 0)[0] + png.At(0, 0)[1] + png.At(0, 0)[2], 0);
}

// With the iso level below every density each capped wall is one faint blue sheet: the
// caps are the only blue-only colour, 0.1 of blue each, so blue minus red at the centre
// of the picture counts the caps that the centre ray meets.
TEST_F(RunnerTest, BelowEveryDensityTheCapsFillTheFiveWallsAndNotTheTop)
{
    struct Case {
        const char* name;
        const char* camera; // script lines after holding W from frame 1
        int caps;
    };
    // A key turns the camera by 0.1 radians a frame. Down is held for frames 1 to 14, which makes
    // 1.4, and Left for 1 to 15, which makes 1.5, close to the quarter turn of about 1.57 that
    // brings the x walls before the camera.
    const Case cases[] = {
        {"from the front: both y walls", "", 2},
        {"from above: the floor, no top", "1 key Down down\n15 key Down up\n", 1},
        {"from +x: both x walls", "1 key Left down\n16 key Left up\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // W is never released, so the iso level falls by 1 in each of the 31 frames and ends 31
        // below its start.
        const std::string script = WriteScript("caps.txt", std::string("1 key W down\n") + c.camera);
        // The odd side gives the picture a true middle pixel: 150 has 150 pixels on either side.
        const RunResult r = Run({"--frames", "31", "--size", "301x301", "--input", script, "--png", Path("caps.png")});
        ASSERT_EQ(r.status, 0) << r.err;
        const Png png = LoadPng(Path("caps.png"));
        ASSERT_EQ(png.width, 301);
        const unsigned char* centre = png.At(150, 150);
        // The grey wall behind adds equally to red and blue, so the subtraction leaves only what
        // the caps added.
        const int blueOnly = centre[2] - centre[0];
        // A cap adds 0.1 * 255 = 25.5, so one is expected at 25.5 and two at 51. The tolerance of
        // 4 allows for rounding and is much smaller than the step between two counts, so a missing
        // or extra cap cannot pass.
        EXPECT_NEAR(blueOnly, 25.5 * c.caps, 4.0) << int(centre[0]) << " " << int(centre[1]) << " " << int(centre[2]);
        // Equal red and green confirm that the pixel is grey apart from the added blue; otherwise
        // the difference above would not measure caps alone.
        EXPECT_EQ(centre[0], centre[1]);
    }
}

} // namespace
