#include "WineSupport.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

namespace wine {

namespace {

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
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

int Shell(const std::string& command, const std::optional<std::string>& prefix)
{
    std::string line = "bash -c " + Quote((prefix ? "export WINEPREFIX=" + Quote(*prefix) + "; " : std::string()) +
                                          "source " + Quote(AQUABOX_SOURCE_DIR "/tests/wine/wine-env.sh") +
                                          " && aquabox_wine_locale && " + command) +
                       " </dev/null";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Exists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

} // namespace wine
