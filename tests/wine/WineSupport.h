// What the tests of the Windows program under Wine share: where things are, the prefix's
// environment, Windows paths for the program's arguments. Files, folders and dumps are
// the desktop tests' (DesktopFixture.h).
#pragma once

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

// Runs a shell command line with the prefix's environment (tests/wine/wine-env.sh
// sourced, WINEPREFIX set to prefix when given); its exit status.
int Shell(const std::string& command, const std::optional<std::string>& prefix = std::nullopt);
// Quotes a word for the shell.
std::string Quote(const std::string& word);

bool Exists(const std::string& path);

} // namespace wine
