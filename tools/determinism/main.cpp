// aquabox-scene-replay: the frame cycle of Aquabox on scripted input, with OpenGL recorded
// rather than drawn, and the scene state written after the last frame.
//
//   aquabox-scene-replay --frames N --input FILE --dump-state DIR
//
// It runs the same application, view and stages as aquabox-offscreen, on the same virtual
// clock and the same script of input, and writes the same dump; only the pixels are not
// made. It needs no GL library, so it builds for any processor with a C++17 compiler (the
// cross builds of scripts/determinism). Exit status: 0 after the run, 1 when the program
// fails or the dump cannot be written, 2 for bad input.
#include "tools/offscreen/OutputPaths.h"
#include "tools/offscreen/Script.h"
#include "tools/offscreen/UserText.h"
#include "view/StateDump.h"

#include "GlRecorder.h"
#include "app/FluidApp.h"
#include "framework/Afx.h"
#include "framework/offscreen/Offscreen.h"
#include "view/FluidView.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kProgram = "aquabox-scene-replay";
constexpr const char* kUsage = "usage: aquabox-scene-replay --frames N --input FILE --dump-state DIR";

int Report(int status, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    return status;
}

struct Options {
    std::uint64_t frames = 0;
    std::string input;
    std::string dumpDir;
};

// Every option is required, each once; the message names what is wrong.
bool ParseOptions(int argc, char** argv, Options& opt, std::string& message)
{
    std::string frames;
    for (int i = 1; i < argc; i += 2) {
        std::string* value = nullptr;
        if (std::strcmp(argv[i], "--frames") == 0)
            value = &frames;
        else if (std::strcmp(argv[i], "--input") == 0)
            value = &opt.input;
        else if (std::strcmp(argv[i], "--dump-state") == 0)
            value = &opt.dumpDir;
        if (value == nullptr || i + 1 >= argc || !value->empty()) {
            message = "unexpected argument " + Quoted(argv[i]) + "; " + kUsage;
            return false;
        }
        *value = argv[i + 1];
    }
    if (frames.empty() || opt.input.empty() || opt.dumpDir.empty()) {
        message = kUsage;
        return false;
    }
    long long count = 0;
    if (ReadDecimal(frames, 1, 100000000, count) != NumberReading::Ok) {
        message = "--frames needs a whole number from 1 to 100000000, not " + Quoted(frames);
        return false;
    }
    opt.frames = static_cast<std::uint64_t>(count);
    return true;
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

int WriteDump(const Options& opt)
{
    std::string error;
    const CFluidView& view = *static_cast<CFluidApp*>(AfxGetApp())->m_pView;
    return DumpState(view, opt.dumpDir, error) ? 0 : Report(1, error);
}

int Run(const Options& opt, const std::vector<ScriptEvent>& events)
{
    if (!offscreen::Start(700, 700))
        return Report(1, "the program did not start");
    std::size_t next = 0;
    for (std::uint64_t frame = 1; frame <= opt.frames; ++frame) {
        while (next < events.size() && events[next].frame == frame) {
            const ScriptEvent& ev = events[next++];
            // As in aquabox-offscreen: the scene the last frame left is written before the exit.
            if (ev.action == ScriptAction::CommandExit) {
                if (const int status = WriteDump(opt))
                    return status;
            }
            Deliver(ev);
            if (offscreen::HasQuit())
                break;
        }
        if (offscreen::HasQuit() || !offscreen::RunFrame())
            break;
        // The log of GL calls is not looked at: emptied every frame, it keeps its storage.
        glrec::Reset();
    }
    if (!offscreen::HasQuit()) {
        if (const int status = WriteDump(opt))
            return status;
    }
    offscreen::Close();
    return offscreen::ExitCode();
}

} // namespace

int main(int argc, char** argv)
{
    Options opt;
    std::string message;
    if (!ParseOptions(argc, argv, opt, message))
        return Report(2, message);
    std::string text;
    std::vector<ScriptEvent> events;
    if (!ReadScriptFile(opt.input, text, message))
        return Report(2, message);
    if (!ParseScript(text, events, message))
        return Report(2, PrintablePath(opt.input) + ":" + message);
    if (!CheckFolder(opt.dumpDir, "state", message) || !CreateFolders({opt.dumpDir}, message))
        return Report(2, message);
    try {
        return Run(opt, events);
    } catch (const CException&) {
        return Report(1, "the view has no device context to draw into");
    }
}
