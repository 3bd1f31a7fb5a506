#include "WineSupport.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace wine {

namespace {

std::string Env(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

void CollectFiles(const std::string& dir, const std::string& prefix, std::set<std::string>& out)
{
    DIR* d = opendir(dir.c_str());
    if (d == nullptr)
        return;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = dir + "/" + name;
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            CollectFiles(path, prefix + name + "/", out);
        else
            out.insert(prefix + name);
    }
    closedir(d);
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

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Exists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

std::set<std::string> FilesBelow(const std::string& dir)
{
    std::set<std::string> files;
    CollectFiles(dir, "", files);
    return files;
}

TempDir::TempDir()
{
    char name[] = "/tmp/aquabox-wine-XXXXXX";
    m_path = mkdtemp(name) != nullptr ? name : "";
}

TempDir::~TempDir()
{
    if (!m_path.empty())
        std::system(("rm -rf " + Quote(m_path)).c_str());
}

} // namespace wine
