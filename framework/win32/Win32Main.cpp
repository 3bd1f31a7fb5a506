// Windows backend: the program's entry point.
//
// Provides: main, reading the command line as the system holds it (UTF-16) and handing it
// on as UTF-8 to the command line and session of the framework, the console of the parent
// process for the lines the program prints, and the English catalogue (a resource of the
// program) for a user whose interface language is not Japanese.
// Leaves out: the shell's command-line verbs.
#include "framework/CommandLine.h"
#include "framework/Session.h"
#include "framework/Translation.h"
#include "framework/win32/ResourceIds.h"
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

// The program's texts stay Japanese for a Japanese interface; any other language reads
// the English catalogue built into the program.
void ChooseLanguage()
{
    if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE)
        return;
    HMODULE self = win32::Instance();
    HRSRC found = FindResourceW(self, MAKEINTRESOURCEW(AQUABOX_ENGLISH_CATALOG), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (found == nullptr)
        return;
    HGLOBAL loaded = LoadResource(self, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data != nullptr)
        AfxUseCatalog(data, SizeofResource(self, found));
}

} // namespace

int main()
{
    UseParentConsole();
    std::vector<std::string> args = Arguments();
    if (args.empty())
        args.push_back("aquabox"); // the program's name, where the system gave none
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);

    AfxSessionOptions options;
    if (const int status = AfxParseCommandLine(static_cast<int>(args.size()), argv.data(), options); status >= 0)
        return status;
    ChooseLanguage();
    if (!AfxStartSession(options))
        return 2;
    return AfxEndSession(win32::RunApplication());
}
