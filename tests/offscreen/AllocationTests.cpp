// Steady frames of the offscreen program allocate nothing outside the GL driver: every
// malloc, calloc, realloc and aligned allocation of any thread is counted, and one
// whose call stack passes through the driver (Mesa, its GL dispatch, LLVM, GLU) is the
// driver's. Anything else, std::vector and the C library included, is the program's.
#include "app/FluidApp.h"
#include "framework/System.h"
#include "framework/offscreen/Offscreen.h"
#include "parallel/Workers.h"
#include "view/FluidView.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {

std::atomic<bool> g_counting{false};
thread_local bool t_inHook = false;
// Every thread counts: the test's and the workers the big tanks' stages share their parts
// among.
std::atomic<long> g_program{0};
std::atomic<long> g_driver{0};
bool g_report = false;

bool InDriver(const char* file)
{
    constexpr const char* DRIVER[] = {"libOSMesa", "libGL", "glapi", "gallium", "_dri", "LLVM"};
    for (const char* part : DRIVER)
        if (std::strstr(file, part) != nullptr)
            return true;
    return false;
}

void Note()
{
    if (!g_counting.load(std::memory_order_relaxed) || t_inHook)
        return;
    t_inHook = true;
    void* frames[64];
    const int depth = backtrace(frames, 64);
    bool driver = false;
    for (int k = 0; k < depth && !driver; ++k) {
        Dl_info info;
        driver = dladdr(frames[k], &info) != 0 && info.dli_fname != nullptr && InDriver(info.dli_fname);
    }
    if (driver) {
        ++g_driver;
    } else if (g_program++ == 0 && g_report) {
        static const char what[] = "the first allocation of the program's own code:\n";
        if (write(2, what, sizeof what - 1) >= 0)
            backtrace_symbols_fd(frames, depth, 2);
    }
    t_inHook = false;
}

struct Counts {
    long program;
    long driver;
};

// Runs body with counting on and returns what it allocated; the call stack of the first
// allocation of the program's own is written to stderr when asked.
template <typename Body>
Counts Count(bool report, Body body)
{
    const long program = g_program, driver = g_driver;
    g_report = report;
    g_counting = true;
    body();
    g_counting = false;
    return {g_program - program, g_driver - driver};
}

} // namespace

extern "C" {

void* malloc(size_t size)
{
    Note();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    Note();
    return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size)
{
    Note();
    return __libc_realloc(p, size);
}

void* memalign(size_t alignment, size_t size)
{
    Note();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    Note();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size)
{
    Note();
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr)
        return ENOMEM;
    *out = p;
    return 0;
}

void free(void* p)
{
    __libc_free(p);
}

} // extern "C"

class AllocationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Rasteriser threads would allocate on threads of their own; keep the driver's
        // work on this one, where it is told apart by its call stack.
        setenv("LP_NUM_THREADS", "0", 1);
        // The first backtrace loads the unwinder: not while counting.
        void* frame[1];
        backtrace(frame, 1);
        ASSERT_TRUE(offscreen::Start(320, 240));
        for (int frame = 0; frame < 60; ++frame)
            ASSERT_TRUE(offscreen::RunFrame());
    }
};

TEST_F(AllocationTest, TheCountSeesTheProgramsOwnAllocationsAndLeavesTheDriversAside)
{
    const Counts ours = Count(false, [] {
        std::vector<Float3> perFrame(GRID_NODES);
        char* copy = strdup("crossings");
        free(copy);
        EXPECT_EQ(perFrame.size(), size_t(GRID_NODES));
    });
    EXPECT_EQ(ours.program, 2);
    EXPECT_EQ(ours.driver, 0);
}

TEST_F(AllocationTest, SteadyFramesWithKeysAndDragsAllocateNothingOutsideTheDriver)
{
    const Counts frames = Count(true, [] {
        for (int frame = 0; frame < 40; ++frame) {
            offscreen::SetKeyDown(frame < 20 ? VK_LEFT : 'S', true);
            offscreen::SendMouse(frame == 10 ? WM_LBUTTONDOWN : WM_MOUSEMOVE, 100 + frame, 80 + frame / 2);
            ASSERT_TRUE(offscreen::RunFrame());
            offscreen::SetKeyDown(frame < 20 ? VK_LEFT : 'S', false);
        }
        offscreen::SendMouse(WM_LBUTTONUP, 140, 100);
        ASSERT_TRUE(offscreen::RunFrame());
    });
    EXPECT_EQ(frames.program, 0);
    // The driver's own are seen and set aside, not missed.
    RecordProperty("driver_allocations", std::to_string(frames.driver));
}

// A bigger tank's arrays are had when it is made; its frames, the particle step by cells
// included, allocate nothing either.
TEST_F(AllocationTest, SteadyFramesOfABiggerTankAllocateNothingOutsideTheDriver)
{
    CFluidView& view = *static_cast<CFluidApp*>(AfxGetApp())->m_pView;
    ASSERT_TRUE(view.ResetIntoTank(2));
    for (int frame = 0; frame < 3; ++frame)
        ASSERT_TRUE(offscreen::RunFrame());
    const Counts frames = Count(true, [] {
        for (int frame = 0; frame < 10; ++frame)
            ASSERT_TRUE(offscreen::RunFrame());
    });
    EXPECT_EQ(frames.program, 0);
    ASSERT_TRUE(view.ResetIntoTank(1));
}

// The big tanks on several threads: the first frames of a tank make its context and the
// workers; the steady frames after them allocate nothing, on any thread.
TEST_F(AllocationTest, SteadyFramesOfTheBigTanksOnFourThreadsAllocateNothing)
{
    workers::SetThreadCount(4);
    for (int tank = 2; tank <= MAX_TANK; ++tank) {
        ASSERT_TRUE(theApp.m_pView->ResetIntoTank(tank));
        for (int frame = 0; frame < 4; ++frame)
            ASSERT_TRUE(offscreen::RunFrame());
        const Counts frames = Count(true, [] {
            for (int frame = 0; frame < 6; ++frame) {
                offscreen::SetKeyDown(frame < 3 ? VK_LEFT : 'W', true);
                offscreen::SendMouse(frame == 1 ? WM_LBUTTONDOWN : WM_MOUSEMOVE, 100 + frame, 80 + frame / 2);
                ASSERT_TRUE(offscreen::RunFrame());
                offscreen::SetKeyDown(frame < 3 ? VK_LEFT : 'W', false);
            }
            offscreen::SendMouse(WM_LBUTTONUP, 110, 85);
            ASSERT_TRUE(offscreen::RunFrame());
        });
        EXPECT_EQ(frames.program, 0) << "tank " << tank;
    }
    ASSERT_TRUE(theApp.m_pView->ResetIntoTank(DEFAULT_TANK));
    workers::SetThreadCount(1);
}
