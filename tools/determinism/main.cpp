// aquabox-scene-replay: the frame cycle of Aquabox on scripted input, with OpenGL recorded
// rather than drawn, and the scene state written after the last frame.
//
//   aquabox-scene-replay --frames N --input FILE --dump-state DIR [--gl-digest FILE]
//                        [--tank K] [--threads N]
//
// It runs the same application, view and stages as aquabox-offscreen, on the same virtual
// clock and the same script of input, and writes the same dump; only the pixels are not
// made. It needs no GL library, so it builds for any processor with a C++17 compiler (the
// cross builds of scripts/determinism). --gl-digest writes one line per frame, the frame
// number and a 64-bit FNV-1a digest of every GL and GLU call of the frame with the bits of
// its arguments: the camera and the order of each polygon's points reach GL only, not the
// scene members. Exit status: 0 after the run, 1 when the program fails or the dump cannot
// be written, 2 for bad input. AQUABOX_SIMD caps the instruction set of the fast stages, as
// for aquabox-offscreen, to one of the levels this processor has (in WebAssembly: scalar
// and simd128).
#include "framework/CommandLine.h"
#include "framework/OutputPaths.h"
#include "framework/Script.h"
#include "framework/UserText.h"
#include "view/StateDump.h"

#include "GlRecorder.h"
#include "app/FluidApp.h"
#include "framework/Afx.h"
#include "framework/offscreen/Offscreen.h"
#include "framework/offscreen/ScriptRun.h"
#include "view/FluidView.h"
#include "view/SimdLevel.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kProgram = "aquabox-scene-replay";
constexpr const char* kUsage =
    "usage: aquabox-scene-replay --frames N --input FILE --dump-state DIR [--gl-digest FILE] [--tank K] "
    "[--threads N]";

int Report(int status, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    return status;
}

// --dump-state, --tank and --threads are the shared options of every program.
struct Options : AfxSharedOptions {
    std::uint64_t frames = 0;
    std::string input;
    std::string glDigest;
};

// --frames, --input and --dump-state are required; each option is given once, with a value
// that is not empty. The message names what is wrong.
bool ParseOptions(int argc, char** argv, Options& opt, std::string& message)
{
    std::string frames;
    std::set<std::string> given;
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        std::string* value = nullptr;
        if (name == "--frames")
            value = &frames;
        else if (name == "--input")
            value = &opt.input;
        else if (name == "--gl-digest")
            value = &opt.glDigest;
        const bool shared = AfxIsSharedOption(name);
        if ((value == nullptr && !shared) || i + 1 >= argc || !given.insert(name).second || argv[i + 1][0] == '\0') {
            message = "unexpected argument " + Quoted(argv[i]) + "; " + kUsage;
            return false;
        }
        if (value != nullptr)
            *value = argv[i + 1];
        else if (!AfxReadSharedOption(name, argv[i + 1], opt, message))
            return false;
    }
    if (frames.empty() || opt.input.empty() || opt.dumpDir.empty()) {
        message = kUsage;
        return false;
    }
    long long count = 0;
    message = AfxReadCount("--frames", frames, 100000000, count);
    if (!message.empty())
        return false;
    opt.frames = static_cast<std::uint64_t>(count);
    return true;
}

// The cap named by AQUABOX_SIMD, when it is set and not empty; false for a name that is not
// one of this processor's levels.
bool ReadSimdCap(SimdLevel& cap, std::string& message)
{
    const char* name = std::getenv("AQUABOX_SIMD");
    cap = BestSimdLevel();
    if (name == nullptr || *name == '\0')
        return true;
    SimdLevel named;
    if (FindSimdLevel(name, named) && named <= cap) {
        cap = named;
        return true;
    }
    std::string names;
    for (const SimdLevel level : AvailableSimdLevels())
        names += std::string(names.empty() ? "" : ", ") + SimdLevelName(level);
    message = "AQUABOX_SIMD must be one of " + names + " (the levels of this processor), not " + Quoted(name);
    return false;
}

std::uint64_t Fnv1a(std::uint64_t h, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ bytes[i]) * 0x100000001b3u;
    return h;
}

// The digest of the calls recorded since the last reset: names, then arguments, in order.
std::uint64_t CallsDigest()
{
    std::uint64_t h = 0xcbf29ce484222325u;
    for (const glrec::Call& call : glrec::Calls()) {
        h = Fnv1a(h, call.name, std::strlen(call.name) + 1);
        for (int k = 0; k < call.argc; ++k) {
            std::uint64_t bits;
            std::memcpy(&bits, &call.args[k], sizeof bits);
            for (int b = 0; b < 8; ++b) {
                const unsigned char byte = static_cast<unsigned char>(bits >> (8 * b));
                h = Fnv1a(h, &byte, 1);
            }
        }
    }
    return h;
}

int WriteDump(const Options& opt)
{
    std::string error;
    const CFluidView& view = *static_cast<CFluidApp*>(AfxGetApp())->m_pView;
    return DumpState(view, opt.dumpDir, error) ? 0 : Report(1, error);
}

int Run(const Options& opt, const std::vector<ScriptEvent>& events, std::FILE* digest)
{
    if (!offscreen::Start(700, 700))
        return Report(1, "the program did not start");
    offscreen::ScriptRun run(events);
    // As in aquabox-offscreen: the scene the last frame left is written before the exit.
    const int status = run.RunTo(opt.frames, [&] { return WriteDump(opt); }, [&](std::uint64_t frame) {
        if (digest != nullptr)
            std::fprintf(digest, "%llu %016llx\n", static_cast<unsigned long long>(frame),
                         static_cast<unsigned long long>(CallsDigest()));
        // Emptied every frame, the log keeps its storage.
        glrec::Reset();
        return 0;
    });
    if (status != 0)
        return status;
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
    SimdLevel cap;
    if (!ParseOptions(argc, argv, opt, message) || !ReadSimdCap(cap, message))
        return Report(2, message);
    CapSimdLevel(cap);
    std::string text;
    std::vector<ScriptEvent> events;
    if (!ReadScriptFile(opt.input, text, message))
        return Report(2, message);
    if (!ParseScript(text, events, message))
        return Report(2, PrintablePath(opt.input) + ":" + message);
    AfxApplySharedOptions(opt, events);
    if (!opt.glDigest.empty() && !CheckWritableFile(opt.glDigest, "digest", message))
        return Report(2, message);
    if (!CheckFolder(opt.dumpDir, "state", message) || !CreateFolders({opt.dumpDir}, message))
        return Report(2, message);
    std::FILE* digest = nullptr;
    if (!opt.glDigest.empty() && (digest = std::fopen(opt.glDigest.c_str(), "w")) == nullptr)
        return Report(1, "cannot write the digest " + QuotedPath(opt.glDigest));
    int status = 1;
    try {
        status = Run(opt, events, digest);
    } catch (const CException&) {
        status = Report(1, "the view has no device context to draw into");
    }
    if (digest != nullptr && std::fclose(digest) != 0 && status == 0)
        status = Report(1, "cannot write the digest " + QuotedPath(opt.glDigest));
    return status;
}
