// The program as a new user first runs it: scripts/run builds it alone into an empty build
// folder and starts it. It brings everything it reads at run time: under English the menus
// and the about box are English at once.
#include "DesktopFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

using namespace desktop;

namespace {

class FreshBuild : public DesktopFixture {
protected:
    std::unique_ptr<Process> Start(const XServer& server, const std::vector<std::string>& args,
                                   const std::vector<std::string>& env) override
    {
        return std::make_unique<Process>(std::string(AQUABOX_FRESH_BUILD) + "/bin/aquabox", args, server.Name(), env);
    }
};

TEST_F(FreshBuild, TheProgramAloneSpeaksEnglish)
{
    std::filesystem::remove_all(AQUABOX_FRESH_BUILD);
    {
        // scripts/run's build step, then the program's answer to --version. The suite has
        // the packages already, and runs nothing beside this build (RUN_SERIAL); a machine
        // may be shared, so the build takes eight cores at most.
        const unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
        Process run(AQUABOX_SOURCE_DIR "/scripts/run", {"--version"}, std::nullopt,
                    {"AQUABOX_BUILD=" AQUABOX_FRESH_BUILD, "AQUABOX_SKIP_INSTALL=1",
                     "CMAKE_BUILD_PARALLEL_LEVEL=" + std::to_string(jobs)});
        ASSERT_EQ(run.WaitExit(800s), 0) << run.Stderr();
    }
    const XServer server;
    ASSERT_TRUE(server.Running());
    startWait = 40s;
    ASSERT_NO_FATAL_FAILURE(Launch(server, {}, {{"LC_ALL", ""}, {"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}));
    aboutCaption = "About Aquabox";
    ASSERT_NO_FATAL_FAILURE(OpenAbout());
    ASSERT_NO_FATAL_FAILURE(CloseAbout());
    RequestClose(d, frame);
    EXPECT_EQ(app->WaitExit(), 0);
    EXPECT_EQ(app->Stderr(), "");
}

// cpack after scripts/run builds none of the suite's tests and benchmarks: it stops at once,
// names what the package still lacks and the target that builds it and makes the package.
TEST(FreshBuildPackage, CpackAfterTheProgramAloneSaysWhatMakesThePackage)
{
    if (!std::filesystem::exists(AQUABOX_FRESH_BUILD "/CPackConfig.cmake"))
        GTEST_SKIP() << "no fresh build: FreshBuild.TheProgramAloneSpeaksEnglish makes it";
    const std::string out = AQUABOX_FRESH_BUILD "/cpack-out";
    const auto start = std::chrono::steady_clock::now();
    Process cpack(AQUABOX_CPACK, {"-G", "DEB", "--config", AQUABOX_FRESH_BUILD "/CPackConfig.cmake", "-B", out},
                  std::nullopt);
    ASSERT_TRUE(cpack.WaitExit(60s).has_value());
    EXPECT_NE(*cpack.WaitExit(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "cpack built something";
    const std::string err = cpack.Stderr();
    EXPECT_NE(err.find("not built yet: aquabox-offscreen"), std::string::npos) << err;
    EXPECT_NE(err.find("scripts/build aquabox-deb"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(AQUABOX_FRESH_BUILD "/bin/aquabox-offscreen"));
    EXPECT_FALSE(std::filesystem::exists(AQUABOX_FRESH_BUILD "/tests/unit/aquabox-unit-tests")) << "the suite was built";
}

} // namespace
