// The offscreen runner as its users call it: bad input, the failure of context creation,
// state dumps, replays and pictures.
#include <gtest/gtest.h>

#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/aquabox-runner-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    std::string Path(const std::string& name) const { return dir + "/" + name; }

    std::string WriteScript(const std::string& name, const std::string& text) const
    {
        std::ofstream(Path(name)) << text;
        return Path(name);
    }

    // Runs the runner with the arguments (each quoted) and an optional environment prefix.
    Result Run(const std::vector<std::string>& args, const std::string& env = "") const
    {
        std::string cmd = env + " '" AQUABOX_OFFSCREEN "'";
        for (const std::string& a : args)
            cmd += " '" + a + "'";
        cmd += " >'" + Path("stdout") + "' 2>'" + Path("stderr") + "' </dev/null";
        Result r;
        const int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadFile(Path("stdout"));
        r.err = ReadFile(Path("stderr"));
        return r;
    }

    bool Exists(const std::string& name) const
    {
        struct stat st {};
        return ::stat(Path(name).c_str(), &st) == 0;
    }

    std::string dir;
};

// One line on stderr, status 2, and nothing written.
TEST_F(RunnerTest, BadInputIsOneLineAndStatusTwo)
{
    WriteScript("bad.txt", "# a comment\n\n1 key Left down\n3 key Hyper down\n");
    WriteScript("backwards.txt", "5 mousemove 1 2\n4 mousemove 1 2\n");
    std::ofstream(Path("plainfile")) << "x";
    struct Case {
        std::vector<std::string> args;
        std::string expect;
    };
    const Case cases[] = {
        {{"--colour", "red"}, "--colour"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--size", "0x100"}, "--size"},
        {{"--size", "700"}, "--size"},
        {{"--size", "99999x10"}, "--size"},
        {{"--input", Path("missing.txt")}, "missing.txt"},
        {{"--input", dir}, "cannot read"},
        {{"--input", Path("bad.txt")}, "bad.txt:4: unknown key 'Hyper'"},
        {{"--input", Path("backwards.txt")}, "backwards.txt:2:"},
        {{"--dump-state", Path("plainfile") + "/state"}, "state folder"},
        {{"--png", Path("nofolder") + "/x.png"}, "x.png"},
        {{"--png-every", "0", Path("frames")}, "--png-every"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        const Result r = Run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.expect), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(Exists("frames"));
}

TEST_F(RunnerTest, AFailingContextShowsTheMessageAndExitsOne)
{
    const Result r = Run({"--frames", "5", "--dump-state", Path("state")}, std::string("AQUABOX_OFFSCREEN_NO_GL=1"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "OpenGLの初期化に失敗しました\n");
    EXPECT_FALSE(Exists("state/m_pos.bin"));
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
    for (const char* run : {"a", "b"}) {
        const Result r = Run({"--frames", "12", "--input", script, "--dump-state", Path(run)});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    struct Member {
        const char* name;
        std::size_t bytes;
    };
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
        EXPECT_EQ(a.size(), m.bytes);
        EXPECT_TRUE(a == ReadFile(Path(std::string("b/") + m.name + ".bin")));
    }
    EXPECT_FALSE(Exists("a/m_hglrc.bin"));
    // Values the script fixed: the size, the last drag position, the iso level after four frames of W.
    auto int32 = [&](const char* name) {
        const std::string s = ReadFile(Path(std::string("a/") + name + ".bin"));
        std::int32_t v = 0;
        for (int k = 3; k >= 0; --k)
            v = (v << 8) | static_cast<unsigned char>(s[k]);
        return v;
    };
    EXPECT_EQ(int32("m_cx"), 500);
    EXPECT_EQ(int32("m_cy"), 400);
    EXPECT_EQ(int32("m_lastMouseX"), 340);
    const std::int32_t iso = int32("m_isoLevel");
    float isoLevel;
    std::memcpy(&isoLevel, &iso, 4);
    EXPECT_EQ(isoLevel, 15.0f);
}

TEST_F(RunnerTest, TheExitCommandEndsTheRunAfterThePreviousFrame)
{
    const std::string script = WriteScript("exit.txt", "3 command about\n4 command exit\n");
    const Result r = Run({"--frames", "50", "--input", script, "--dump-state", Path("s")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("dialog: Aquaboxのﾊﾞｰｼﾞｮﾝ情報"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ran 3 frames"), std::string::npos) << r.out;
    EXPECT_TRUE(Exists("s/m_pos.bin"));
}

// The picture: rows top down, opaque, of the view's size.
struct Png {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

Png LoadPng(const std::string& path)
{
    Png p;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return p;
    image.format = PNG_FORMAT_RGB;
    p.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) {
        p.width = static_cast<int>(image.width);
        p.height = static_cast<int>(image.height);
    }
    return p;
}

TEST_F(RunnerTest, TheFirstPictureShowsBlueLiquidInsideGreyWalls)
{
    const Result r = Run({"--frames", "1", "--size", "400x300", "--png", Path("first.png"), "--png-every", "1",
                          Path("every")});
    ASSERT_EQ(r.status, 0) << r.err;
    const Png png = LoadPng(Path("first.png"));
    ASSERT_EQ(png.width, 400);
    ASSERT_EQ(png.height, 300);
    EXPECT_TRUE(Exists("every/frame_000001.png"));
    int blue = 0;
    int grey = 0;
    int black = 0;
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            const unsigned char* c = png.At(x, y);
            if (c[2] > c[0] + 20 && c[2] > c[1] + 20)
                ++blue;
            else if (c[0] > 20 && std::abs(c[0] - c[1]) < 8 && std::abs(c[1] - c[2]) < 8)
                ++grey;
            else if (c[0] + c[1] + c[2] == 0)
                ++black;
        }
    }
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
    const Case cases[] = {
        {"from the front: both y walls", "", 2},
        {"from above: the floor, no top", "1 key Down down\n15 key Down up\n", 1},
        {"from +x: both x walls", "1 key Left down\n16 key Left up\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = WriteScript("caps.txt", std::string("1 key W down\n") + c.camera);
        const Result r = Run({"--frames", "31", "--size", "301x301", "--input", script, "--png", Path("caps.png")});
        ASSERT_EQ(r.status, 0) << r.err;
        const Png png = LoadPng(Path("caps.png"));
        ASSERT_EQ(png.width, 301);
        const unsigned char* centre = png.At(150, 150);
        const int blueOnly = centre[2] - centre[0];
        EXPECT_NEAR(blueOnly, 25.5 * c.caps, 4.0) << int(centre[0]) << " " << int(centre[1]) << " " << int(centre[2]);
        EXPECT_EQ(centre[0], centre[1]);
    }
}

} // namespace
