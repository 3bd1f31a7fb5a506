// aquabox-offscreen: runs Aquabox without a display and writes what it shows and holds.
//
//   aquabox-offscreen [--frames N] [--size WxH] [--input FILE] [--dump-state DIR]
//                     [--png FILE] [--png-every K DIR] [--video FILE [--fps N]]
//                     [--tank K] [--threads N]
//   aquabox-offscreen --help | --version
//
// AQUABOX_SIMD=scalar|sse2|avx2 caps the instruction set of the fast stages, to compare
// the levels: every level gives the same scene bit for bit.
//
// Exit status: 0 after the run; 1 when the program itself fails (no OpenGL context, a tank
// that cannot be made) or what was asked for cannot be written (a picture when no frame
// ran); 2 for bad input, reported before any frame runs and before anything is created or
// written; 130 and 143 when SIGINT or SIGTERM ends the run.
//
// stdout holds the one closing line of a run (or the help, or the version): dialogs the
// input opens are closed with OK and not reported.
#include "Options.h"
#include "PngWriter.h"
#include "Progress.h"
#include "VideoWriter.h"

#include "app/FluidApp.h"
#include "framework/Afx.h"
#include "framework/OutputPaths.h"
#include "framework/Resources.h"
#include "framework/Script.h"
#include "framework/UserText.h"
#include "framework/offscreen/Offscreen.h"
#include "framework/offscreen/ScriptRun.h"
#include "view/FluidView.h"
#include "view/SimdLevel.h"
#include "view/StateDump.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kProgram = "aquabox-offscreen";
constexpr const char* kSimdVariable = "AQUABOX_SIMD";

constexpr int kFailed = 1;
constexpr int kRefused = 2;

// One line on stderr; returns the exit status.
int Report(int status, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    return status;
}

void PrintVersion()
{
    const WORD* v = AfxGetResourceTable().version->productVersion;
    std::printf("%s %u.%u.%u.%u\n", kProgram, v[0], v[1], v[2], v[3]);
}

CFluidView* View()
{
    return static_cast<CFluidApp*>(AfxGetApp())->m_pView;
}

// The size the view draws at: a minimised side leaves the last one.
struct ViewSize {
    int cx;
    int cy;
};

ViewSize LastViewSize()
{
    const CFluidView* view = View();
    return {view->m_cx, view->m_cy};
}


// The cap named by AQUABOX_SIMD, when it is set and not empty; false for a name it does not know.
bool ReadSimdCap(SimdLevel& cap, std::string& message)
{
    const char* name = std::getenv(kSimdVariable);
    if (name == nullptr || *name == '\0') {
        cap = BestSimdLevel();
        return true;
    }
    if (FindSimdLevel(name, cap))
        return true;
    message = std::string(kSimdVariable) + " must be scalar, sse2 or avx2, not " + Quoted(name);
    return false;
}

std::string FramePath(const std::string& dir, std::uint64_t frame)
{
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06llu.png", static_cast<unsigned long long>(frame));
    return dir + name;
}

// What the run leaves after its last frame: 0, or the status of a failure already reported.
int WriteResults(const Options& opt, std::uint64_t ran)
{
    std::string error;
    if (!opt.png.empty() && ran == 0)
        return Report(kFailed, "no frame ran, so there is no picture for " + QuotedPath(opt.png));
    if (!opt.dumpDir.empty() && !DumpState(*View(), opt.dumpDir, error))
        return Report(kFailed, error);
    if (!opt.png.empty() && !WritePng(offscreen::PresentedImage(), opt.png, error))
        return Report(kFailed, error);
    return 0;
}

int Run(const Options& opt, const std::vector<ScriptEvent>& events, VideoWriter* video)
{
    Progress progress(opt.frames);
    if (!offscreen::Start(opt.width, opt.height))
        return Report(kFailed, "the program did not start");
    offscreen::ScriptRun run(events);
    ViewSize size{opt.width, opt.height};
    // The window goes with the exit: what the last frame left is written first.
    const auto beforeExit = [&] {
        size = LastViewSize();
        return WriteResults(opt, run.Frames());
    };
    const auto afterFrame = [&](std::uint64_t frame) {
        progress.FrameDone(frame);
        std::string error;
        if (video != nullptr && !video->Add(offscreen::PresentedImage(), error))
            return progress.End(), Report(kFailed, error);
        if (opt.pngEvery != 0 && (frame - 1) % opt.pngEvery == 0 &&
            !WritePng(offscreen::PresentedImage(), FramePath(opt.pngDir, frame), error))
            return progress.End(), Report(kFailed, error);
        return 0;
    };
    if (const int status = run.RunTo(opt.frames, beforeExit, afterFrame))
        return status;
    const std::uint64_t ran = run.Frames();
    if (!offscreen::HasQuit()) {
        size = LastViewSize();
        if (const int status = WriteResults(opt, ran))
            return status;
    }
    progress.End();
    std::string error;
    if (video != nullptr && !video->Finish(error))
        return Report(kFailed, error);
    offscreen::Close();
    std::printf("%s: ran %llu frame%s at %dx%d\n", kProgram, static_cast<unsigned long long>(ran),
                ran == 1 ? "" : "s", size.cx, size.cy);
    return offscreen::ExitCode();
}

} // namespace

int main(int argc, char** argv)
{
    Options opt;
    std::string message;
    switch (ParseOptions(argc, argv, opt, message)) {
    case OptionsOutcome::Help:
        std::fputs(message.c_str(), stdout);
        return 0;
    case OptionsOutcome::Version:
        PrintVersion();
        return 0;
    case OptionsOutcome::Bad:
        return Report(kRefused, message + " (" + std::string(kProgram) + " --help shows the usage)");
    case OptionsOutcome::Run:
        break;
    }

    // Every check comes before anything is created.
    SimdLevel cap;
    if (!ReadSimdCap(cap, message))
        return Report(kRefused, message);
    CapSimdLevel(cap);
    std::vector<ScriptEvent> events;
    if (!opt.input.empty()) {
        std::string text;
        if (!ReadScriptFile(opt.input, text, message))
            return Report(kRefused, message);
        if (!ParseScript(text, events, message))
            return Report(kRefused, PrintablePath(opt.input) + ":" + message);
    }
    AfxApplySharedOptions(opt, events);
    if (!opt.png.empty() && !CheckWritableFile(opt.png, "picture", message))
        return Report(kRefused, message);
    std::vector<std::string> folders;
    if (!opt.pngDir.empty()) {
        if (!CheckFolder(opt.pngDir, "picture", message))
            return Report(kRefused, message);
        folders.push_back(opt.pngDir);
    }
    if (!opt.dumpDir.empty()) {
        if (!CheckFolder(opt.dumpDir, "state", message))
            return Report(kRefused, message);
        folders.push_back(opt.dumpDir);
    }
    EndOnInterrupt();
    // Static: an exit part way through still removes the unfinished film. Opened before
    // the folders are made, so that a refused encoder leaves nothing behind.
    static VideoWriter video;
    if (!opt.video.empty() && !video.Open(opt.video, opt.fps, opt.width, opt.height, message))
        return Report(kRefused, message);
    if (!CreateFolders(folders, message))
        return Report(kRefused, message);

    try {
        return Run(opt, events, opt.video.empty() ? nullptr : &video);
    } catch (const CException&) {
        return Report(kFailed, "the view has no device context to draw into");
    }
}
