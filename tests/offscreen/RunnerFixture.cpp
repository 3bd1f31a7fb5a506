/*
 * Gives each test a fresh folder under /tmp and runs the offscreen program through /bin/sh. Start
 * forks and sends stdout and stderr to two files in that folder. Wait must follow it, since it
 * first reaps the process and then reads those files back. Both build their paths from dir, which
 * SetUp fills and TearDown removes with its contents.
 */
#include "RunnerFixture.h"

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void RunnerFixture::SetUp()
{
    char pattern[] = "/tmp/aquabox-runner-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
}

void RunnerFixture::TearDown()
{
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::string RunnerFixture::WriteScript(const std::string& name, const std::string& text) const
{
    std::ofstream(Path(name)) << text;
    return Path(name);
}

bool RunnerFixture::Exists(const std::string& name) const
{
    struct stat st {};
    return ::stat(Path(name).c_str(), &st) == 0;
}

std::vector<std::string> RunnerFixture::Files() const
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != ".." && n != "stdout" && n != "stderr")
                names.push_back(n);
        }
        closedir(d);
    }
    return names;
}

pid_t RunnerFixture::Start(const std::vector<std::string>& args, const std::string& shell) const
{
    // exec turns the shell into the runner, so the pid from fork is the one that signals and wait4
    // must reach.
    std::string cmd = shell + " exec '" AQUABOX_OFFSCREEN "'";
    // A single quote inside an argument would end the quoting.
    for (const std::string& a : args)
        cmd += " '" + a + "'";
    cmd += " >'" + Path("stdout") + "' 2>'" + Path("stderr") + "' </dev/null";
    const pid_t pid = fork();
    if (pid == 0) {
        // Ignored signals and the blocked mask both outlive exec, so they are reset here.
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        // _exit keeps the child from flushing buffers copied from the test process.
        _exit(127);
    }
    return pid;
}

RunResult RunnerFixture::Wait(pid_t pid) const
{
    RunResult r;
    int raw = 0;
    struct rusage usage {};
    if (pid > 0 && wait4(pid, &raw, 0, &usage) == pid) {
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.maxRssKb = usage.ru_maxrss;
    }
    r.out = ReadFile(Path("stdout"));
    r.err = ReadFile(Path("stderr"));
    return r;
}
