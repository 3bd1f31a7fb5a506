// The offscreen runner started as its users start it, each test in a temporary folder of
// its own: arguments, exit status, what it wrote on stdout and stderr, and the files left.
#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <string>
#include <vector>

struct RunResult {
    int status = -1; // the exit status, or -1 when a signal ended the process
    std::string out;
    std::string err;
    long maxRssKb = 0;
};

std::string ReadFile(const std::string& path);

class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return dir + "/" + name; }
    std::string WriteScript(const std::string& name, const std::string& text) const;
    bool Exists(const std::string& name) const;
    // The names in the folder, the runner's stdout and stderr files aside.
    std::vector<std::string> Files() const;

    // Starts the runner with the arguments (each quoted) after shell text run first, such
    // as variables or a ulimit; stdout and stderr go to files in the folder. SIGINT and
    // SIGTERM reach it with their default actions, as from a terminal. The process id is
    // the runner's own.
    pid_t Start(const std::vector<std::string>& args, const std::string& shell = "") const;
    // Waits for the run Start began and collects what it left.
    RunResult Wait(pid_t pid) const;
    RunResult Run(const std::vector<std::string>& args, const std::string& shell = "") const
    {
        return Wait(Start(args, shell));
    }

    std::string dir;
};
