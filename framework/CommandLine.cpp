// The options every program shares (--dump-state DIR, --tank K, --threads N), read here
// for aquabox, aquabox-offscreen and aquabox-scene-replay alike, and the aquabox program's
// command line, read the same way on every desktop backend.
//
// aquabox: --help (-h) and --version (-V) are answered on stdout with status 0; --record
// FILE with --force, --play FILE and the shared options each also as --option=VALUE;
// anything else is one line on stderr and status 2, before any window opens. (A backend
// may hand other streams in place of stdout and stderr.) Files are only named here:
// AfxStartSession reads and opens them.
#include "CommandLine.h"

#include "Resources.h"
#include "Script.h"
#include "UserText.h"

#include "parallel/Workers.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The largest value --threads takes: 1024 passes, and 1025 is turned down with "needs a whole
// number from 1 to 1024".
constexpr long long kMaxThreads = 1024;

// A whole number from 1 to most into out, or what is wrong.
std::string ReadSmallCount(const std::string& name, const std::string& text, long long most, int& out)
{
    // The number is read as a long long first, as AfxReadCount fills one; most has to fit an int
    // for the cast below to lose nothing.
    long long value = 0;
    std::string problem = AfxReadCount(name, text, most, value);
    // out changes only on success, so after a bad value tank and threads keep what they held, by
    // default the 0 that stands for "not given".
    if (problem.empty())
        out = static_cast<int>(value);
    // An empty string means success, here as in AfxReadCount.
    return problem;
}

// The options both helps end with, from the end of --play's text on.
#define AQUABOX_USAGE_OPTIONS_END \
    "                         end the program); F12, the one key it does not hold\n" \
    "                         back, stops it at once and goes on live\n" \
    "  --tank K               start in tank K, 1 to 5 (default 1): K times the box\n" \
    "                         on each axis, 400 x K^3 particles\n" \
    "  --threads N            share the scene's work among N threads (default:\n" \
    "                         every core); any number gives the same scene\n" \
    "  -h, --help             show this help\n" \
    "  -V, --version          show the version\n"

// The help, in lines of at most 79 columns, which an 80-column console shows whole. The
// Windows program ships alone, so its help names no other tool.
const char kUsage[] =
    "Usage: aquabox [--play FILE] [--record FILE [--force]] [--dump-state DIR]\n"
    "               [--tank K] [--threads N]\n"
    "       aquabox -h | --help | -V | --version\n"
    "\n"
    "Aquabox: 400 particles of liquid sloshing in a transparent box, drawn in real\n"
    "time as a smooth, lit surface.\n"
    "\n"
    "Keys (once per frame while held, while an Aquabox window is active):\n"
    "  Left / Right           turn the camera around the box\n"
    "  Up / Down              tilt the camera (Up lowers it, Down raises it)\n"
    "  Page Down / Page Up    move the camera away / nearer\n"
    "  W / S                  lower / raise the iso level (more / less surface)\n"
    "Mouse:\n"
    "  left-button drag       move the box; the liquid lags behind and splashes\n"
    "Space pause and resume, Ctrl+R reset, Ctrl+S save the picture (PNG),\n"
    "F11 full screen (Esc leaves it), Ctrl+Q exit; F12 stops a played session.\n"
    "Menu: File > save picture, reset, exit; View > pause, full screen, tank;\n"
    "Help > about.\n"
    "\n"
    "Options:\n"
#ifdef _WIN32
    "  --record FILE          write the session's input to FILE, as a script that\n"
    "                         --play plays again (an existing FILE is kept)\n"
    "  --force                let --record replace an existing FILE\n"
    "  --dump-state DIR       at the exit, write the scene state into DIR, one .bin\n"
    "                         file per member\n"
    "  --play FILE            play a session recorded with --record frame for frame\n"
    "                         in place of your keys, mouse and sizes; the window\n"
    "                         goes on live after its last line unless it ends with\n"
    "                         'command exit' (the close box and File > exit still\n"
    AQUABOX_USAGE_OPTIONS_END
    "\n"
    "Exit status: 0 when the window is closed or the program exits (its menu, its\n"
    "keys or a played session); 1 when OpenGL cannot be initialised, when a tank\n"
    "cannot be made (not enough memory), or when the recording or the dump fails;\n"
    "2 for a wrong argument, a --record file that cannot be written, a --play file\n"
    "that cannot be read or parsed, or a --dump-state folder that cannot be made,\n"
    "before a window opens.\n";
#else
    "  --record FILE          write the session's input to FILE, as a script for\n"
    "                         aquabox-offscreen --input (an existing FILE is kept)\n"
    "  --force                let --record replace an existing FILE\n"
    "  --dump-state DIR       at the exit, write the scene state into DIR, one .bin\n"
    "                         file per member, as aquabox-offscreen --dump-state\n"
    "                         does\n"
    "  --play FILE            play a recorded session (a script for\n"
    "                         aquabox-offscreen --input) frame for frame in place\n"
    "                         of your keys, mouse and sizes; the window goes on\n"
    "                         live after its last line unless it ends with\n"
    "                         'command exit' (the close box and File > exit still\n"
    AQUABOX_USAGE_OPTIONS_END
    "\n"
    "Exit status: 0 when the window is closed or the program exits (its menu, its\n"
    "keys or a played session); 1 without a display, when the display is lost, when\n"
    "OpenGL cannot be initialised, when a tank cannot be made (not enough memory),\n"
    "or when the recording or the dump fails; 2 for a wrong argument, a --record\n"
    "file that cannot be written, a --play file that cannot be read or parsed, or a\n"
    "--dump-state folder that cannot be made, before a window opens.\n"
    "\n"
    "Beside it: aquabox-offscreen runs the same program without a display:\n"
    "pictures, videos, state dumps and replays of recorded sessions\n"
    "(aquabox-offscreen --help).\n";
#endif
#undef AQUABOX_USAGE_OPTIONS_END

// Tells a forgotten value from a real one. Text with a single dash other than -h and -V is no
// option: `--tank -5` hands "-5" on as the value, to be judged as a number. A file whose name
// starts with two dashes has to be given as `--play=--name`.
bool IsOption(const char* arg)
{
    return std::strncmp(arg, "--", 2) == 0 || std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "-V") == 0;
}

// Returns the exit status 2, so that the parser can report and leave in a single return statement.
int Bad(std::FILE* err, const std::string& message)
{
    std::fprintf(err, "aquabox: %s (aquabox --help shows the usage)\n", message.c_str());
    return 2;
}

void PrintVersion(std::FILE* out)
{
    const AfxVersionResource* version = AfxGetResourceTable().version;
    const WORD* v = version->productVersion;
    std::fprintf(out, "aquabox %u.%u.%u.%u\n", v[0], v[1], v[2], v[3]);
}

} // namespace

std::string AfxReadCount(const std::string& name, const std::string& text, long long most, long long& out)
{
    // The lower bound is fixed at 1, so 0 can't be asked for and stays free to mean "not given".
    // With the name --tank, most 5 and the text 9, the answer reads "--tank needs a whole number
    // from 1 to 5, not" and then the quoted 9.
    switch (ReadDecimal(text, 1, most, out)) {
    case NumberReading::NotANumber:
        return name + ": " + Quoted(text) + " is not a number";
    case NumberReading::OutOfRange:
        return name + " needs a whole number from 1 to " + std::to_string(most) + ", not " + Quoted(text);
    case NumberReading::Ok:
        break;
    }
    return "";
}

bool AfxIsSharedOption(const std::string& name)
{
    // The comparison is exact: the name must come without its "=value" part, which
    // AfxParseCommandLine cuts off first.
    for (const char* shared : AFX_SHARED_OPTIONS) {
        if (name == shared)
            return true;
    }
    return false;
}

bool AfxReadSharedOption(const std::string& name, const std::string& value, AfxSharedOptions& shared,
                         std::string& problem)
{
    // Success is judged at the end by problem being empty, so text left in it by the caller would
    // turn a good value into a failure.
    problem.clear();
    if (name == "--dump-state") {
        // An empty path would name the current folder or, joined to a file name, the root.
        if (value.empty())
            problem = "--dump-state needs a folder name, not an empty one";
        else
            shared.dumpDir = value;
    } else if (name == "--tank") {
        problem = ReadSmallCount(name, value, AFX_TANK_COUNT, shared.tank);
    } else if (name == "--threads") {
        problem = ReadSmallCount(name, value, kMaxThreads, shared.threads);
    } else {
        // Reached for a name that AfxIsSharedOption turns down. A name added to AFX_SHARED_OPTIONS
        // needs its own branch above, or it ends here.
        problem = "unknown argument " + Quoted(name);
    }
    return problem.empty();
}

void AfxApplySharedOptions(const AfxSharedOptions& shared, std::vector<ScriptEvent>& events)
{
    // The thread count is set on each call, with or without --threads, while the events are
    // touched only when a tank was given. With --tank 3 and two events the list grows to three,
    // led by {1, Tank, 3, 0}; a second call on the same list would insert the event again.
    workers::SetThreadCount(shared.threads != 0 ? shared.threads : workers::DefaultThreadCount());
    if (shared.tank != 0)
        events.insert(events.begin(), ScriptEvent{1, ScriptAction::Tank, shared.tank, 0});
}

// Works in two passes: the loop reads and checks every argument, and --help and --version are
// answered only after it. A bad argument therefore wins wherever it stands: `aquabox --help
// --nope` returns 2 and prints no help.
int AfxParseCommandLine(int argc, const char* const* argv, AfxSessionOptions& options, std::FILE* out,
                        std::FILE* err)
{
    bool help = false;
    bool version = false;
    bool record = false;
    bool dump = false;
    bool tank = false;
    bool threads = false;
    bool play = false;
    std::string shared;
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        std::string value;
        bool inlineValue = false;
        // The first '=' splits the argument, so `--play=a=b` names the file a=b. Short options are
        // not split: `-h=1` stays whole and is reported as unknown.
        const std::size_t eq = name.find('=');
        if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            inlineValue = true;
        }
        // Each known option sets seen, its "already given" flag; target stays null for an option
        // that takes no value.
        bool* seen = nullptr;
        std::string* target = nullptr;
        // The short forms are renamed before the lookup, so `-h --help` counts as the same option
        // given twice.
        if (name == "-h")
            name = "--help";
        else if (name == "-V")
            name = "--version";
        if (name == "--help") {
            seen = &help;
        } else if (name == "--version") {
            seen = &version;
        } else if (name == "--force") {
            // The option's own field serves as its flag, so options.force must be false on entry,
            // or the first --force would be reported as a repeat.
            seen = &options.force;
        } else if (name == "--record") {
            seen = &record;
            target = &options.recordPath;
        } else if (AfxIsSharedOption(name)) {
            // The last choice catches whatever is neither --dump-state nor --tank. That is right
            // while AFX_SHARED_OPTIONS holds these three names; a fourth needs a flag of its own
            // here.
            seen = name == "--dump-state" ? &dump : name == "--tank" ? &tank : &threads;
            // The string is never written or read: its address only marks a shared option for the
            // test further down.
            target = &shared;
        } else if (name == "--play") {
            seen = &play;
            target = &options.playPath;
        } else {
            // Quotes the argument as typed, with its "=value" part, which name has lost by now.
            return Bad(err, "unknown argument " + Quoted(argv[i]));
        }
        if (*seen)
            return Bad(err, name + " is given twice");
        *seen = true;
        if (target == nullptr) {
            if (inlineValue)
                return Bad(err, name + " takes no value");
            // An option without a value ends here; going on would make it swallow the next
            // argument.
            continue;
        }
        // An option in place of the value is a forgotten value, not a file name.
        if (!inlineValue && i + 1 < argc && !IsOption(argv[i + 1]))
            value = argv[++i];
        // options is passed as its base AfxSharedOptions, so the value lands in dumpDir, tank or
        // threads. A value that is absent is reported here as "needs a folder" or "needs a
        // number"; an empty one written as `--tank=` goes on to AfxReadSharedOption, which words
        // its own complaint.
        if (target == &shared) {
            std::string problem;
            if (!inlineValue && value.empty())
                return Bad(err, name + " needs " + (name == "--dump-state" ? "a folder" : "a number"));
            if (!AfxReadSharedOption(name, value, options, problem))
                return Bad(err, problem);
            continue;
        }
        // Only --record and --play get this far. The value is empty when the option came last,
        // when another option follows it, or when it was written as `--play=`.
        if (value.empty())
            return Bad(err, name + " needs a file");
        *target = value;
    }
    // Checked after the loop because --force may stand before --record. It also comes ahead of the
    // help, so `--help --force` returns 2.
    if (options.force && !record)
        return Bad(err, "--force only goes with --record");
    // With both --help and --version given, only the help is printed.
    if (help) {
        std::fputs(kUsage, out);
        return 0;
    }
    if (version) {
        PrintVersion(out);
        return 0;
    }
    // -1 can't be mistaken for the exit statuses 0 and 2 returned above.
    return -1;
}
