#include "Options.h"

#include "UserText.h"

#include <CLI/CLI.hpp>

#include <vector>

namespace {

constexpr long long kMaxCount = 100000000;
constexpr long long kMaxSide = 8192;
constexpr long long kMaxFps = 240;

// A count from 1 to most: the message says what is wrong, or is empty.
std::string ReadCount(const char* name, const std::string& text, long long most, long long& out)
{
    switch (ReadDecimal(text, 1, most, out)) {
    case NumberReading::NotANumber:
        return std::string(name) + ": " + Quoted(text) + " is not a number";
    case NumberReading::OutOfRange:
        return std::string(name) + " needs a whole number from 1 to " + std::to_string(most) + ", not " +
               Quoted(text);
    case NumberReading::Ok:
        break;
    }
    return "";
}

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
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace

OptionsOutcome ParseOptions(int argc, const char* const* argv, Options& opt, std::string& message)
{
    std::string frames;
    std::string size;
    std::vector<std::string> pngEvery;
    std::string fps;

    CLI::App cli{"Runs Aquabox without a display: pictures, state dumps and replays of scripted input."};
    // Unknown arguments are named by us, shortened, rather than listed whole.
    cli.allow_extras();
    cli.add_option("--frames", frames, "frames to run (default 1)");
    cli.add_option("--size", size, "client area of the view, WxH (default 700x700)");
    cli.add_option("--input", opt.input, "script of user input, one event per line");
    cli.add_option("--dump-state", opt.dumpDir, "folder for one .bin file per scene member, after the last frame");
    cli.add_option("--png", opt.png, "PNG picture of the last frame");
    cli.add_option("--png-every", pngEvery, "K DIR: a PNG every K-th frame, from frame 1, as DIR/frame_NNNNNN.png")
        ->expected(2);
    cli.add_option("--video", opt.video, "film of every frame: .mp4 (H.264), .webp or .gif");
    cli.add_option("--fps", fps, "frames a second of the film (default 32)");
    cli.footer("Environment: AQUABOX_SIMD=scalar|sse2|avx2 caps the instruction set of the fast stages\n"
               "(every level gives the same scene bit for bit).");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        message = cli.help();
        return OptionsOutcome::Help;
    } catch (const CLI::CallForAllHelp&) {
        message = cli.help("", CLI::AppFormatMode::All);
        return OptionsOutcome::Help;
    } catch (const CLI::ParseError& e) {
        // Its messages may quote arguments: kept to one short printable line.
        message = Printable(e.what(), 200);
        return OptionsOutcome::Bad;
    }
    auto bad = [&](const std::string& what) {
        message = what;
        return OptionsOutcome::Bad;
    };
    if (!cli.remaining().empty())
        return bad("unexpected argument " + Quoted(cli.remaining().front()));

    long long count = 0;
    if (cli.count("--frames") != 0) {
        const std::string problem = ReadCount("--frames", frames, kMaxCount, count);
        if (!problem.empty())
            return bad(problem);
        opt.frames = static_cast<std::uint64_t>(count);
    }
    if (cli.count("--size") != 0 && !ReadSize(size, opt.width, opt.height))
        return bad("--size must be WxH with whole numbers from 1 to 8192, not " + Quoted(size));
    if (cli.count("--png-every") != 0) {
        const std::string problem = ReadCount("--png-every", pngEvery[0], kMaxCount, count);
        if (!problem.empty())
            return bad(problem);
        opt.pngEvery = static_cast<std::uint64_t>(count);
        opt.pngDir = pngEvery[1];
    }
    if (cli.count("--fps") != 0) {
        if (cli.count("--video") == 0)
            return bad("--fps needs --video");
        const std::string problem = ReadCount("--fps", fps, kMaxFps, count);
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
    const Path paths[] = {
        {"--input", opt.input, "a file name"},
        {"--dump-state", opt.dumpDir, "a folder name"},
        {"--png", opt.png, "a file name"},
        {"--png-every", opt.pngDir, "a folder name after K"},
        {"--video", opt.video, "a file name"},
    };
    for (const Path& p : paths) {
        if (cli.count(p.option) != 0 && p.value.empty())
            return bad(std::string(p.option) + " needs " + p.what + ", not an empty one");
    }
    return OptionsOutcome::Run;
}
