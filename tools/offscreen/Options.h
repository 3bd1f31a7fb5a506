// The runner's command line, read without side effects: nothing is opened or created here.
#pragma once

#include "framework/CommandLine.h"
#include "framework/Script.h"

#include <cstdint>
#include <string>

// --dump-state, --tank and --threads are the shared options of every program.
struct Options : AfxSharedOptions {
    std::uint64_t frames = 1;
    int width = kScriptViewWidth;
    int height = kScriptViewHeight;
    std::string input;
    std::string png;
    std::uint64_t pngEvery = 0;
    std::string pngDir;
    std::string video;
    int fps = 32;
};

enum class OptionsOutcome { Run, Help, Version, Bad };

// Reads argv into opt. Help: message is the help text for stdout. Version: the version is
// asked for. Bad: message is one line saying what is wrong, without the program's name.
OptionsOutcome ParseOptions(int argc, const char* const* argv, Options& opt, std::string& message);
