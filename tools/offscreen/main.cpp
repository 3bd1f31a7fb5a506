// aquabox-offscreen: runs Aquabox without a display and writes what it shows and holds.
//
//   aquabox-offscreen [--frames N] [--size WxH] [--input FILE] [--dump-state DIR]
//                     [--png FILE] [--png-every K DIR] [--video FILE [--fps N]]
//
// Exit status: 0 after the run, 1 when the program itself fails (no OpenGL context),
// 2 for bad input, reported before any frame runs and before anything is written.
#include "PngWriter.h"
#include "Script.h"
#include "Progress.h"
#include "VideoWriter.h"
#include "view/StateDump.h"

#include "app/FluidApp.h"
#include "framework/Afx.h"
#include "framework/offscreen/Offscreen.h"
#include "view/FluidView.h"

#include <CLI/CLI.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kProgram = "aquabox-offscreen";

struct Options {
    std::uint64_t frames = 1;
    int width = 700;
    int height = 700;
    std::string input;
    std::string dumpDir;
    std::string png;
    std::uint64_t pngEvery = 0;
    std::string pngDir;
    std::string video;
    int fps = 32;
};

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    std::exit(2);
}

bool ParseSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    const std::string w = text.substr(0, x);
    const std::string h = text.substr(x + 1);
    auto number = [](const std::string& s, int& out) {
        if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out = std::stoi(s);
        return out >= 1 && out <= 8192;
    };
    return number(w, width) && number(h, height);
}

// Creates dir and its parents if missing; reports when it cannot be written into.
void PrepareDirectory(const std::string& dir, const char* what)
{
    for (std::size_t i = 1; i <= dir.size(); ++i) {
        if (i == dir.size() || dir[i] == '/') {
            const std::string part = dir.substr(0, i);
            if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
                Fail(std::string("cannot create the ") + what + " folder " + dir + ": " + std::strerror(errno));
        }
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        Fail(std::string("the ") + what + " folder " + dir + " is not a folder");
    if (::access(dir.c_str(), W_OK | X_OK) != 0)
        Fail(std::string("cannot write into the ") + what + " folder " + dir);
}

void CheckWritableFile(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            Fail("the picture " + path + " is a folder");
        if (::access(path.c_str(), W_OK) != 0)
            Fail("cannot write the picture " + path);
        return;
    }
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (::access(dir.c_str(), W_OK | X_OK) != 0)
        Fail("cannot write the picture " + path + ": no writable folder " + dir);
}

std::vector<ScriptEvent> LoadScript(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    struct stat st {};
    if (!in || (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
        Fail("cannot read the input script " + path);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<ScriptEvent> events;
    std::string error;
    if (!ParseScript(text.str(), events, error))
        Fail(path + ":" + error);
    return events;
}

void PrintEvent(const char* what, const char* text)
{
    std::printf("%s: %s\n", what, text);
}

CFluidView* View()
{
    return static_cast<CFluidApp*>(AfxGetApp())->m_pView;
}

void Deliver(const ScriptEvent& ev)
{
    switch (ev.action) {
    case ScriptAction::Key:
        offscreen::SetKeyDown(ev.a, ev.b != 0);
        break;
    case ScriptAction::LButtonDown:
        offscreen::SendMouse(WM_LBUTTONDOWN, ev.a, ev.b);
        break;
    case ScriptAction::LButtonUp:
        offscreen::SendMouse(WM_LBUTTONUP, ev.a, ev.b);
        break;
    case ScriptAction::MouseMove:
        offscreen::SendMouse(WM_MOUSEMOVE, ev.a, ev.b);
        break;
    case ScriptAction::Size:
        offscreen::ResizeView(ev.a, ev.b);
        break;
    case ScriptAction::CommandAbout:
        offscreen::SendCommand(ID_APP_ABOUT);
        break;
    case ScriptAction::CommandExit:
        offscreen::SendCommand(ID_APP_EXIT);
        break;
    }
}

std::string FramePath(const std::string& dir, std::uint64_t frame)
{
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06llu.png", static_cast<unsigned long long>(frame));
    return dir + name;
}

void WritePicture(const std::string& path)
{
    std::string error;
    if (!WritePng(offscreen::PresentedImage(), path, error)) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        std::exit(1);
    }
}

// ---- Video: every frame that runs goes into the film; a failure is status 1 --------------

int VideoFailed(const std::string& error)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
    return 1;
}

int Run(const Options& opt, const std::vector<ScriptEvent>& events, VideoWriter* video)
{
    Progress progress(opt.frames);
    offscreen::SetEventSink(PrintEvent);
    if (!offscreen::Start(opt.width, opt.height)) {
        std::fprintf(stderr, "%s: the program did not start\n", kProgram);
        return 1;
    }
    std::size_t next = 0;
    std::uint64_t ran = 0;
    for (std::uint64_t frame = 1; frame <= opt.frames; ++frame) {
        while (next < events.size() && events[next].frame == frame) {
            const ScriptEvent& ev = events[next++];
            if (ev.action == ScriptAction::CommandExit && !opt.dumpDir.empty()) {
                std::string error;
                if (!DumpState(*View(), opt.dumpDir, error))
                    return std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str()), 1;
            }
            Deliver(ev);
            if (offscreen::HasQuit())
                break;
        }
        if (offscreen::HasQuit() || !offscreen::RunFrame())
            break;
        ran = frame;
        progress.FrameDone(frame);
        std::string videoError;
        if (video != nullptr && !video->Add(offscreen::PresentedImage(), videoError))
            return progress.End(), VideoFailed(videoError);
        if (opt.pngEvery != 0 && (frame - 1) % opt.pngEvery == 0)
            WritePicture(FramePath(opt.pngDir, frame));
    }
    if (!offscreen::HasQuit()) {
        if (!opt.dumpDir.empty()) {
            std::string error;
            if (!DumpState(*View(), opt.dumpDir, error))
                return std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str()), 1;
        }
    }
    progress.End();
    if (!opt.png.empty() && ran > 0)
        WritePicture(opt.png);
    std::string videoError;
    if (video != nullptr && !video->Finish(videoError))
        return VideoFailed(videoError);
    offscreen::Close();
    std::printf("%s: ran %llu frame%s at %dx%d\n", kProgram, static_cast<unsigned long long>(ran),
                ran == 1 ? "" : "s", opt.width, opt.height);
    return offscreen::ExitCode();
}

} // namespace

int main(int argc, char** argv)
{
    Options opt;
    std::string size = "700x700";
    std::vector<std::string> pngEvery;

    CLI::App cli{"Runs Aquabox without a display: pictures, state dumps and replays of scripted input."};
    cli.add_option("--frames", opt.frames, "frames to run (default 1)")->check(CLI::Range(std::uint64_t{1}, std::uint64_t{100000000}));
    cli.add_option("--size", size, "client area of the view, WxH (default 700x700)");
    cli.add_option("--input", opt.input, "script of user input, one event per line");
    cli.add_option("--dump-state", opt.dumpDir, "folder for one .bin file per scene member, after the last frame");
    cli.add_option("--png", opt.png, "PNG picture of the last frame");
    cli.add_option("--png-every", pngEvery, "K DIR: a PNG every K-th frame, from frame 1, as DIR/frame_NNNNNN.png")
        ->expected(2);
    auto* videoOption = cli.add_option("--video", opt.video, "film of every frame: .mp4 (H.264), .webp or .gif");
    cli.add_option("--fps", opt.fps, "frames a second of the film (default 32)")
        ->check(CLI::Range(1, 240))
        ->needs(videoOption);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        Fail(e.what());
    }

    if (!ParseSize(size, opt.width, opt.height))
        Fail("--size must be WxH with whole numbers from 1 to 8192, not '" + size + "'");
    if (!pngEvery.empty()) {
        const std::string& k = pngEvery[0];
        if (k.empty() || k.size() > 9 || k.find_first_not_of("0123456789") != std::string::npos || std::stoul(k) == 0)
            Fail("--png-every needs a whole number of 1 or more, not '" + k + "'");
        opt.pngEvery = std::stoul(k);
        opt.pngDir = pngEvery[1];
    }
    const std::vector<ScriptEvent> events = opt.input.empty() ? std::vector<ScriptEvent>{} : LoadScript(opt.input);
    if (!opt.png.empty())
        CheckWritableFile(opt.png);
    if (!opt.pngDir.empty())
        PrepareDirectory(opt.pngDir, "picture");
    if (!opt.dumpDir.empty())
        PrepareDirectory(opt.dumpDir, "state");
    // Static: an exit part way through still removes the unfinished film.
    static VideoWriter video;
    std::string videoError;
    if (!opt.video.empty() && !video.Open(opt.video, opt.fps, opt.width, opt.height, videoError))
        Fail(videoError);

    try {
        return Run(opt, events, opt.video.empty() ? nullptr : &video);
    } catch (const CException&) {
        std::fprintf(stderr, "%s: the view has no device context to draw into\n", kProgram);
        return 1;
    }
}
