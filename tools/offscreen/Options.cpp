/*
 * Reads the command line in two passes. CLI11 first collects the option values, the numbers and
 * sizes as plain text. Then the values of options that were given are checked and converted one
 * after another, the first problem ending the reading with one message. Options left out keep the
 * defaults set in Options.h. Because values are stored as they pass, opt may be half filled after
 * a refusal and is meant for use only when the outcome is Run.
 */
#include "Options.h"

#include "framework/UserText.h"

#include <CLI/CLI.hpp>

#include <iterator>
#include <vector>

namespace {

// These limits are also spelled out as plain text in kUsage, and the side limit in the --size
// message too, so a change here must be repeated there.
constexpr long long kMaxCount = 100000000;
constexpr long long kMaxSide = 8192;
constexpr long long kMaxFps = 240;

// Splits at the first lower-case x: "700x500" gives "700" and "500", while "700X500" has no
// separator and is refused. "1x2x3" leaves "2x3" to be read as the height.
bool ReadSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    long long w = 0;
    long long h = 0;
    if (ReadDecimal(text.substr(0, x), 1, kMaxSide, w) != NumberReading::Ok ||
        ReadDecimal(text.substr(x + 1), 1, kMaxSide, h) != NumberReading::Ok)
        return false;
    // Both sides are stored only after both were read, so a bad height does not leave a new width
    // behind. The limit of 8192 keeps the casts within int.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

const char kUsage[] =
    "Usage: aquabox-offscreen [--frames N] [--size WxH] [--input FILE]\n"
    "                         [--dump-state DIR] [--png FILE] [--png-every K DIR]\n"
    "                         [--video FILE [--fps N]] [--tank K] [--threads N]\n"
    "       aquabox-offscreen --help | --version\n"
    "\n"
    "Aquabox without a display: pictures, films, state dumps and replays of input.\n"
    "\n"
    "Options:\n"
    "  --frames N             frames to run, 1 to 100000000 (default 1)\n"
    "  --size WxH             the view's client area, each side 1 to 8192\n"
    "                         (default 700x700)\n"
    "  --input FILE           user input to deliver, one event per line (below)\n"
    "  --dump-state DIR       after the last frame, write the scene state into DIR,\n"
    "                         one raw .bin file per member\n"
    "  --png FILE             write a PNG picture of the last frame\n"
    "  --png-every K DIR      write a PNG of every K-th frame from frame 1, as\n"
    "                         DIR/frame_NNNNNN.png\n"
    "  --video FILE           film every frame: .mp4 (H.264), .webp or .gif\n"
    "  --fps N                frames a second of the film, 1 to 240 (default 32)\n"
    "  --tank K               start in tank K, 1 to 5 (default 1): K times the box\n"
    "                         on each axis, 400 x K^3 particles; as the input line\n"
    "                         '1 tank K' in front of the input\n"
    "  --threads N            share the scene's work among N threads (default:\n"
    "                         every core); any number gives the same scene\n"
    "  -h, --help             show this help\n"
    "  -V, --version          show the version\n"
    "Missing folders are made with their parents. The run ends with one line on\n"
    "stdout: the frames that ran and the size the view ended with.\n"
    "\n"
    "Input (--input FILE): one event per line, delivered before the frame it names:\n"
    "  FRAME key Left|Right|Up|Down|PageUp|PageDown|W|S down|up\n"
    "  FRAME lbuttondown|lbuttonup|mousemove X Y\n"
    "  FRAME size CX CY       (a side of 0 is a minimised window)\n"
    "  FRAME command about|exit|reset\n"
    "  FRAME tank K           (the scene from its start in tank K, as a reset)\n"
    "Blank lines and lines starting with # are skipped. aquabox --record FILE writes\n"
    "a session played on the desktop in this form, to be replayed here.\n"
    "\n"
    "Environment: AQUABOX_SIMD=scalar|sse2|avx2 caps the instruction set of the fast\n"
    "stages (every level gives the same scene bit for bit).\n"
    "\n"
    "Exit status: 0 after the run; 1 when the program fails (a tank that cannot be\n"
    "made for want of memory too) or a result cannot be written; 2 for bad input,\n"
    "before anything is made; 130 or 143 when SIGINT or SIGTERM ends the run, which\n"
    "leaves no unfinished film.\n";

} // namespace

OptionsOutcome ParseOptions(int argc, const char* const* argv, Options& opt, std::string& message)
{
    std::string frames;
    std::string size;
    std::vector<std::string> pngEvery;
    std::string fps;
    // Entry k holds the text for AFX_SHARED_OPTIONS[k]. CLI11 keeps references to these strings,
    // so they must stay in place until the parse is over.
    std::string shared[std::size(AFX_SHARED_OPTIONS)];
    bool version = false;

    // The help text is our own; the parser only answers -h and --help with it.
    CLI::App cli;
    // Unknown arguments are named by us, shortened, rather than listed whole.
    cli.allow_extras();
    cli.add_flag("-V,--version", version);
    cli.add_option("--frames", frames);
    cli.add_option("--size", size);
    cli.add_option("--input", opt.input);
    for (std::size_t k = 0; k < std::size(shared); ++k)
        cli.add_option(AFX_SHARED_OPTIONS[k], shared[k]);
    cli.add_option("--png", opt.png);
    // Exactly two values belong to this option, K and then the folder. Any other number makes the
    // parse throw, so indexes 0 and 1 exist below whenever the option was given.
    cli.add_option("--png-every", pngEvery)->expected(2);
    cli.add_option("--video", opt.video);
    cli.add_option("--fps", fps);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first; in the other
        // order, asking for help would end as Bad.
        message = kUsage;
        return OptionsOutcome::Help;
    } catch (const CLI::ParseError& e) {
        // Its messages may quote arguments: kept to one short printable line.
        message = Printable(e.what(), 200);
        return OptionsOutcome::Bad;
    }
    // Sets the message and yields the outcome together, so that each refusal is a single return.
    auto bad = [&](const std::string& what) {
        message = what;
        return OptionsOutcome::Bad;
    };
    // Comes before the version answer: --version with an unknown argument is Bad, while --help has
    // already left through its exception.
    if (!cli.remaining().empty())
        return bad("unknown argument " + Quoted(cli.remaining().front()));
    // Answered before any value is checked, so "--version --frames 0" still gives the version.
    if (version)
        return OptionsOutcome::Version;

    for (std::size_t k = 0; k < std::size(shared); ++k) {
        std::string problem;
        const char* name = AFX_SHARED_OPTIONS[k];
        if (cli.count(name) != 0 && !AfxReadSharedOption(name, shared[k], opt, problem))
            return bad(problem);
    }
    // Shared by the three numeric options below. Each copies it into opt only after AfxReadCount
    // has returned an empty problem.
    long long count = 0;
    // The count decides, not the text: an option given with an empty value is still read and
    // judged, not taken for one left out.
    if (cli.count("--frames") != 0) {
        const std::string problem = AfxReadCount("--frames", frames, kMaxCount, count);
        if (!problem.empty())
            return bad(problem);
        opt.frames = static_cast<std::uint64_t>(count);
    }
    if (cli.count("--size") != 0 && !ReadSize(size, opt.width, opt.height))
        return bad("--size must be WxH with whole numbers from 1 to 8192, not " + Quoted(size));
    if (cli.count("--png-every") != 0) {
        const std::string problem = AfxReadCount("--png-every", pngEvery[0], kMaxCount, count);
        if (!problem.empty())
            return bad(problem);
        opt.pngEvery = static_cast<std::uint64_t>(count);
        opt.pngDir = pngEvery[1];
    }
    if (cli.count("--fps") != 0) {
        // Checked before the number, so --fps without --video gets this message whatever its value
        // is.
        if (cli.count("--video") == 0)
            return bad("--fps needs --video");
        const std::string problem = AfxReadCount("--fps", fps, kMaxFps, count);
        if (!problem.empty())
            return bad(problem);
        opt.fps = static_cast<int>(count);
    }
    // An empty path would name the current folder or, joined to a file name, the root.
    struct Path {
        const char* option;
        const std::string& value;
        const char* what;
    };
    // The entries refer to the strings in opt, and pngDir is filled from pngEvery only further up,
    // so this check has to follow that step.
    const Path paths[] = {
        {"--input", opt.input, "a file name"},
        {"--png", opt.png, "a file name"},
        {"--png-every", opt.pngDir, "a folder name after K"},
        {"--video", opt.video, "a file name"},
    };
    for (const Path& p : paths) {
        // An option left out also has an empty string here; the count tells the two apart. Given
        // --png with an empty value, the message reads "--png needs a file name, not an empty
        // one".
        if (cli.count(p.option) != 0 && p.value.empty())
            return bad(std::string(p.option) + " needs " + p.what + ", not an empty one");
    }
    return OptionsOutcome::Run;
}
