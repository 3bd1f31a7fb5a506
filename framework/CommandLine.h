// The aquabox program's command line, the same on every desktop backend.
#pragma once

#include <cstdio>
#include <string>

struct AfxSessionOptions {
    std::string recordPath; // --record FILE
    bool force = false;     // --force: the recording may replace an existing file
    std::string dumpDir;    // --dump-state DIR
    std::string playPath;   // --play FILE
};

// Reads the arguments (UTF-8, argv[0] the program). Returns -1 to run with these options,
// or the exit status once --help or --version has been answered on out (0) or a bad
// argument reported in one line on err (2).
int AfxParseCommandLine(int argc, const char* const* argv, AfxSessionOptions& options, std::FILE* out = stdout,
                        std::FILE* err = stderr);
