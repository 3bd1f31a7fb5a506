// The command line: the options every program shares, read in one place, and the aquabox
// program's own, the same on every desktop backend.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct ScriptEvent;

// The options of aquabox, aquabox-offscreen and aquabox-scene-replay alike. Each takes a
// value (--name VALUE, or --name=VALUE where a program takes that form).
struct AfxSharedOptions {
    std::string dumpDir; // --dump-state DIR
    int tank = 0;        // --tank K, 1 to AFX_TANK_COUNT; 0 when not given (the default tank)
    int threads = 0;     // --threads N; 0 when not given (every core)
};

// The value of the option name as a whole number from 1 to most: empty, or one line (without
// the program's name) that says what is wrong. Every program's counts are read so.
std::string AfxReadCount(const std::string& name, const std::string& text, long long most, long long& out);

// The shared options' names, for a program's own parser to hand them over.
constexpr const char* AFX_SHARED_OPTIONS[] = {"--dump-state", "--tank", "--threads"};
bool AfxIsSharedOption(const std::string& name);
// Reads the value of the shared option name into shared. False with problem set to one
// line naming what is wrong (without the program's name). Each may be given once: a
// program's parser says so when it is given twice.
bool AfxReadSharedOption(const std::string& name, const std::string& value, AfxSharedOptions& shared,
                         std::string& problem);
// What the shared options do before the first frame: the stages' threads are set (every
// core unless --threads), and --tank K puts `1 tank K` in front of the events, so that a
// script or a recording played with it starts in that tank.
void AfxApplySharedOptions(const AfxSharedOptions& shared, std::vector<ScriptEvent>& events);

struct AfxSessionOptions : AfxSharedOptions {
    std::string recordPath; // --record FILE
    bool force = false;     // --force: the recording may replace an existing file
    std::string playPath;   // --play FILE
};

// Reads the arguments (UTF-8, argv[0] the program). Returns -1 to run with these options,
// or the exit status once --help or --version has been answered on out (0) or a bad
// argument reported in one line on err (2).
int AfxParseCommandLine(int argc, const char* const* argv, AfxSessionOptions& options, std::FILE* out = stdout,
                        std::FILE* err = stderr);
