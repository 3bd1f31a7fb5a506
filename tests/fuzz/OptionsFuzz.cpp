// libFuzzer target: the command line. The input is the arguments, separated by NUL
// bytes. Any command line is read into options in their ranges, or is refused with one
// short printable line.
#include "FuzzChecks.h"

#include "framework/AfxTypes.h"
#include "tools/offscreen/Options.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kMostArguments = 64;
    std::vector<std::string> args{"aquabox-offscreen"};
    std::string arg;
    for (std::size_t i = 0; i < size && args.size() < kMostArguments; ++i) {
        if (data[i] == 0) {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += static_cast<char>(data[i]);
        }
    }
    if (!arg.empty())
        args.push_back(arg);
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());

    Options opt;
    std::string message;
    switch (ParseOptions(static_cast<int>(argv.size()), argv.data(), opt, message)) {
    case OptionsOutcome::Bad:
        CheckMessage(message);
        break;
    case OptionsOutcome::Help:
        if (message.empty())
            std::abort();
        break;
    case OptionsOutcome::Version:
        break;
    case OptionsOutcome::Run:
        if (opt.frames < 1 || opt.frames > 100000000 || opt.width < 1 || opt.width > 8192 || opt.height < 1 ||
            opt.height > 8192 || (opt.pngEvery != 0) == opt.pngDir.empty() || opt.tank < 0 ||
            opt.tank > AFX_TANK_COUNT || opt.threads < 0 || opt.threads > 1024)
            std::abort();
        break;
    }
    return 0;
}
