// The thread pool: every part runs once whatever the thread count, calls may nest and
// follow each other without end, the count may change between calls, and idle workers
// sleep.
#include "parallel/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>
#ifdef __linux__
#include <sched.h>

#include <ctime>
#endif

namespace {

// Restores the thread count a test changed.
class WorkersTest : public ::testing::Test {
protected:
    void TearDown() override { workers::SetThreadCount(1); }
};

// Counts the runs of each part.
struct Tally {
    explicit Tally(int parts) : runs(parts) {}
    void operator()(int p) { runs[p].fetch_add(1, std::memory_order_relaxed); }
    bool EachOnce() const
    {
        for (const std::atomic<int>& r : runs)
            if (r.load() != 1)
                return false;
        return true;
    }
    std::vector<std::atomic<int>> runs;
};

TEST_F(WorkersTest, EveryPartRunsOnceForEveryThreadAndPartCount)
{
    for (const int threads : {1, 2, 3, 7, 16}) {
        workers::SetThreadCount(threads);
        for (const int parts : {0, 1, 2, 5, 15, 1000}) {
            Tally tally(parts);
            workers::ForEachPart(parts, tally);
            EXPECT_TRUE(tally.EachOnce()) << threads << " threads, " << parts << " parts";
        }
    }
}

TEST_F(WorkersTest, ThreadCountBelowOneIsOne)
{
    workers::SetThreadCount(0);
    EXPECT_EQ(workers::ThreadCount(), 1);
    workers::SetThreadCount(-3);
    EXPECT_EQ(workers::ThreadCount(), 1);
    EXPECT_GE(workers::DefaultThreadCount(), 1);
}

// Parts that share work themselves: the inner calls run within the outer part.
TEST_F(WorkersTest, NestedCallsRunEveryInnerPartOnce)
{
    workers::SetThreadCount(4);
    constexpr int outer = 8;
    constexpr int inner = 50;
    Tally tally(outer * inner);
    auto part = [&](int o) {
        auto innerPart = [&](int i) { tally(o * inner + i); };
        workers::ForEachPart(inner, innerPart);
    };
    workers::ForEachPart(outer, part);
    EXPECT_TRUE(tally.EachOnce());
}

// Many short calls in a row, the thread count changing among them: no call loses or
// repeats a part, none waits for ever on a worker of another count.
TEST_F(WorkersTest, RepeatedCallsWithChangingThreadCounts)
{
    std::atomic<long> sum{0};
    auto part = [&](int p) { sum.fetch_add(p + 1, std::memory_order_relaxed); };
    long expected = 0;
    for (int call = 0; call < 3000; ++call) {
        workers::SetThreadCount(1 + call % 9);
        const int parts = call % 23;
        workers::ForEachPart(parts, part);
        expected += static_cast<long>(parts) * (parts + 1) / 2;
    }
    EXPECT_EQ(sum.load(), expected);
}

// Two threads of the program's own sharing work at once: one gets the workers, the other
// runs its parts itself. (WebAssembly without threads cannot start the second.)
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
TEST_F(WorkersTest, CallersOnTwoThreadsEachRunTheirOwnParts)
{
    workers::SetThreadCount(6);
    Tally a(20000);
    Tally b(20000);
    std::thread other([&] {
        for (int i = 0; i < 20; ++i) {
            Tally t(1000);
            workers::ForEachPart(1000, t);
            for (int p = 0; p < 1000; ++p)
                b(i * 1000 + p);
            ASSERT_TRUE(t.EachOnce());
        }
    });
    for (int i = 0; i < 20; ++i) {
        Tally t(1000);
        workers::ForEachPart(1000, t);
        for (int p = 0; p < 1000; ++p)
            a(i * 1000 + p);
        EXPECT_TRUE(t.EachOnce());
    }
    other.join();
    EXPECT_TRUE(a.EachOnce());
    EXPECT_TRUE(b.EachOnce());
}
#endif

// What the parts write is seen by the caller when the call returns.
TEST_F(WorkersTest, PartsResultsAreVisibleAfterTheCall)
{
    workers::SetThreadCount(7);
    std::vector<int> out(4096, 0);
    for (int round = 1; round <= 50; ++round) {
        auto part = [&](int p) {
            for (int i = p * 64; i < (p + 1) * 64; ++i)
                out[i] = round * i;
        };
        workers::ForEachPart(64, part);
        for (int i = 0; i < 4096; ++i)
            ASSERT_EQ(out[i], round * i);
    }
}

#ifdef __linux__
// The default is the processors the process may run on, not all the machine has.
TEST_F(WorkersTest, DefaultThreadCountIsTheProcessorsOfTheAffinity)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &two);
            ++kept;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const int count = workers::DefaultThreadCount();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(count, CPU_COUNT(&two));
}

double ProcessSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Between calls the workers sleep: a quarter of a second of idleness costs the process
// next to no processor time (a spinning worker would take the whole quarter, each).
TEST_F(WorkersTest, IdleWorkersSleep)
{
    workers::SetThreadCount(8);
    std::atomic<int> n{0};
    auto part = [&](int) { n.fetch_add(1, std::memory_order_relaxed); };
    workers::ForEachPart(64, part);
    const double before = ProcessSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_LT(ProcessSeconds() - before, 0.05);
    EXPECT_EQ(n.load(), 64);
}
#endif

} // namespace
