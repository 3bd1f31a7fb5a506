// What the tests of the Windows program under Wine share: where things are, the prefix's
// environment, Windows paths for the program's arguments, aquabox.exe started under Wine
// and the fixture of the tests that start it. Files, folders and dumps are the desktop
// tests' (DesktopFixture.h).
#pragma once

#include "DesktopFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wine {

// The Windows build folder (AQUABOX_WINDOWS_BUILD, else build-windows/ of the tree).
std::string WindowsBuild();
// The program under test: aquabox.exe in the Windows build (AQUABOX_EXE overrides it).
std::string ProgramExe();
// tests/wine/run: runs a Windows program under the tests' prefix.
std::string RunWrapper();

// A Unix path as the Windows program names it: on drive Z:, Wine's view of the root.
std::string WindowsPath(const std::string& unixPath);

// A shell command line that runs command with the prefix's environment: tests/wine/wine-env.sh
// sourced and its locale made, WINEPREFIX set to prefix when given.
std::string PrefixCommand(const std::string& command, const std::optional<std::string>& prefix = std::nullopt);
// Runs PrefixCommand(command, prefix) with bash; its exit status.
int Shell(const std::string& command, const std::optional<std::string>& prefix = std::nullopt);
// Quotes a word for the shell.
std::string Quote(const std::string& word);

bool Exists(const std::string& path);

// aquabox.exe through tests/wine/run, with DISPLAY on the given server. Wine's desktop
// process is bound to the display it started on, so the prefix starts afresh on a new one.
std::unique_ptr<desktop::Process> StartExe(const desktop::XServer& server, const std::vector<std::string>& args,
                                           const std::vector<std::string>& env = {});

// The prefix's Wine ended at once and again when the scope ends, on every way out, for a
// test that runs Wine otherwise than through StartExe: the next StartExe starts it afresh.
class WineStopped {
public:
    WineStopped();
    ~WineStopped();
    WineStopped(const WineStopped&) = delete;
    WineStopped& operator=(const WineStopped&) = delete;
};

// A test of aquabox.exe, which must have been built.
class ExeTest : public desktop::DesktopFixture {
protected:
    void SetUp() override;
};

} // namespace wine
