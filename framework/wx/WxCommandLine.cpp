// Desktop backend: the aquabox program's command line.
//
// Provides: --help and --version (answered on stdout, status 0), --record FILE with
// --force, and --dump-state DIR, each also as --option=VALUE; anything else is one line
// on stderr and status 2, before any window opens.
// Leaves out: the toolkit's own options, which never reach it.
#include "framework/Resources.h"
#include "framework/wx/WxSession.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Turns the argument list into session options or an exit status. One pass over the arguments
// picks a seen flag for each option and, where it takes a value, a target string; shared checks
// for duplicates and values then follow. An error prints its line and returns at once, while the
// help and version answers wait for the end of the loop, so "--help --bad" gives status 2 and no
// usage text.
const char kUsage[] =
    "Usage: aquabox [--record FILE [--force]] [--dump-state DIR]\n"
    "       aquabox --help | --version\n"
    "\n"
    "Aquabox: 400 particles of liquid sloshing in a transparent box, drawn in real time\n"
    "as a smooth, lit surface.\n"
    "\n"
    "Keys (once per frame while held, while an Aquabox window is active):\n"
    "  Left / Right           turn the camera around the box\n"
    "  Up / Down              tilt the camera (Up lowers it, Down raises it)\n"
    "  Page Down / Page Up    move the camera away / nearer\n"
    "  W / S                  lower / raise the iso level (more / less surface)\n"
    "Mouse:\n"
    "  left-button drag       move the box; the liquid lags behind and splashes\n"
    "Space pause and resume, Ctrl+R reset, Ctrl+S save the picture (PNG),\n"
    "F11 full screen (Esc leaves it), Ctrl+Q exit.\n"
    "Menu: File > save picture, reset, exit; View > pause, full screen; Help > about.\n"
    "\n"
    "Options:\n"
    "  --record FILE          write the session's input to FILE, as a script for\n"
    "                         aquabox-offscreen --input (an existing FILE is kept)\n"
    "  --force                let --record replace an existing FILE\n"
    "  --dump-state DIR       at the exit, write the scene state into DIR, one .bin\n"
    "                         file per member, as aquabox-offscreen --dump-state does\n"
    "\n"
    "Beside it: aquabox-offscreen runs the same program without a display: pictures,\n"
    "videos, state dumps and replays of recorded sessions (aquabox-offscreen --help).\n";

int Bad(const std::string& message)
{
    std::fprintf(stderr, "aquabox: %s (aquabox --help shows the usage)\n", message.c_str());
    return 2;
}

void PrintVersion()
{
    const AfxVersionResource* version = AfxGetResourceTable().version;
    const WORD* v = version->productVersion;
    std::printf("aquabox %u.%u.%u.%u\n", v[0], v[1], v[2], v[3]);
}

} // namespace

// Returns -1 when the program should go on, otherwise the exit status. After status 2 the options
// may be partly filled, since values are stored as the loop reaches them.
int wxbackend::ParseCommandLine(int argc, char** argv, SessionOptions& options)
{
    bool help = false;
    bool version = false;
    bool record = false;
    bool dump = false;
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        std::string value;
        // Kept apart from the value because an empty one still counts: "--help=" must be refused,
        // and "--record=" must not take the next argument.
        bool inlineValue = false;
        const std::size_t eq = name.find('=');
        // The split is at the first equals sign, so "--record=a=b" gives the name "--record" and
        // the value "a=b".
        if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            inlineValue = true;
        }
        // A target left null marks an option that takes no value.
        bool* seen = nullptr;
        std::string* target = nullptr;
        if (name == "--help") {
            seen = &help;
        } else if (name == "--version") {
            seen = &version;
        } else if (name == "--force") {
            // The option's own field serves as the seen flag, so it must be false on entry, or the
            // first --force counts as a duplicate.
            seen = &options.force;
        } else if (name == "--record") {
            seen = &record;
            target = &options.recordPath;
        } else if (name == "--dump-state") {
            seen = &dump;
            target = &options.dumpDir;
        } else {
            return Bad("unknown argument '" + std::string(argv[i]) + "'");
        }
        if (*seen)
            return Bad(name + " is given twice");
        *seen = true;
        if (target == nullptr) {
            if (inlineValue)
                return Bad(name + " takes no value");
            continue;
        }
        // An option in place of the value is a forgotten value, not a file name.
        if (!inlineValue && i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0)
            value = argv[++i];
        // Reached with nothing for "--record" at the end, "--record=" and "--record --force". A
        // name that begins with two dashes needs the form "--record=--name".
        if (value.empty())
            return Bad(name + " needs a " + (target == &options.dumpDir ? "folder" : "file"));
        *target = value;
    }
    // Tested after the loop so that --force may stand before --record.
    if (options.force && !record)
        return Bad("--force only goes with --record");
    // Help wins when --version is given too.
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (version) {
        PrintVersion();
        return 0;
    }
    return -1;
}
