/*
 * Locates the Windows build and runs shell commands and aquabox.exe under Wine. Shell wraps its
 * command with PrefixCommand and waits for the exit status, while StartExe hands the program to
 * the wrapper script as a process the caller owns. StartExe and WineStopped share the remembered
 * display name, which decides whether the next start must stop Wine first.
 */
#include "WineSupport.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

namespace wine {

namespace {

// A variable that is set but empty counts as unset.
std::string Env(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

} // namespace

std::string WindowsBuild()
{
    return Env("AQUABOX_WINDOWS_BUILD", AQUABOX_SOURCE_DIR "/build-windows");
}

std::string ProgramExe()
{
    return Env("AQUABOX_EXE", WindowsBuild() + "/bin/aquabox.exe");
}

std::string RunWrapper()
{
    return AQUABOX_SOURCE_DIR "/tests/wine/run";
}

std::string WindowsPath(const std::string& unixPath)
{
    std::string path = "Z:" + unixPath;
    for (char& c : path) {
        if (c == '/')
            c = '\\';
    }
    return path;
}

std::string Quote(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word) {
        // Nothing can be escaped inside single quotes, so the word is closed, an escaped quote
        // added and the word reopened: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string PrefixCommand(const std::string& command, const std::optional<std::string>& prefix)
{
    // The export comes first so that wine-env.sh already sees the prefix; if sourcing it or making
    // the locale fails, the && chain stops short of the command.
    return (prefix ? "export WINEPREFIX=" + Quote(*prefix) + "; " : std::string()) + "source " +
           Quote(AQUABOX_SOURCE_DIR "/tests/wine/wine-env.sh") + " && aquabox_wine_locale && " + command;
}

int Shell(const std::string& command, const std::optional<std::string>& prefix)
{
    // system() has its own shell read the line first, so the whole command is quoted again to
    // reach bash as one word.
    const std::string line = "bash -c " + Quote(PrefixCommand(command, prefix)) + " </dev/null";
    const int status = std::system(line.c_str());
    // -1 lies outside the exit statuses 0 to 255, so an abnormal end cannot pass for one of them.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Exists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

namespace {

// The display the prefix's Wine runs on; empty once it is stopped.
std::string g_wineDisplay;

void StopWine()
{
    Shell("aquabox_wine_stop");
    g_wineDisplay.clear();
}

} // namespace

std::unique_ptr<desktop::Process> StartExe(const desktop::XServer& server, const std::vector<std::string>& args,
                                           const std::vector<std::string>& env)
{
    // The name starts out empty, so the first start stops Wine too; later starts on the same
    // display reuse the running one.
    if (server.Name() != g_wineDisplay) {
        StopWine();
        g_wineDisplay = server.Name();
    }
    std::vector<std::string> argv = {ProgramExe()};
    argv.insert(argv.end(), args.begin(), args.end());
    return std::make_unique<desktop::Process>(RunWrapper(), argv, server.Name(), env);
}

WineStopped::WineStopped()
{
    StopWine();
}

WineStopped::~WineStopped()
{
    StopWine();
}

void ExeTest::SetUp()
{
    DesktopFixture::SetUp();
    // A skip in the base only returns from the base's SetUp, so without this check a skipped test
    // could still fail on the missing program.
    if (IsSkipped())
        return;
    ASSERT_TRUE(Exists(ProgramExe())) << ProgramExe() << " is missing: build it with scripts/build-windows";
}

} // namespace wine
