// Windows backend: the program's entry point.
//
// Provides: main, reading the command line as the system holds it (UTF-16) and handing it
// on as UTF-8, and the console of the parent process for the lines the program prints.
// Leaves out: the shell's command-line verbs.
#include "framework/win32/Win32Internal.h"

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A program of the window subsystem has no console: the one it was started from, if any,
// takes the lines of --help and the errors.
void UseParentConsole()
{
    if (GetStdHandle(STD_ERROR_HANDLE) != nullptr && GetStdHandle(STD_OUTPUT_HANDLE) != nullptr)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr)
        std::freopen("CONOUT$", "w", stdout);
    if (GetStdHandle(STD_ERROR_HANDLE) == nullptr)
        std::freopen("CONOUT$", "w", stderr);
}

// The arguments as the system holds them, in UTF-16, converted to UTF-8.
std::vector<std::string> Arguments()
{
    std::vector<std::string> args;
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr)
        return args;
    for (int i = 0; i < argc; ++i)
        args.push_back(win32::Narrow(argv[i]));
    LocalFree(argv);
    return args;
}

} // namespace

int main()
{
    UseParentConsole();
    const std::vector<std::string> args = Arguments();
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return win32::RunApplication();
}
