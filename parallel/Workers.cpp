// The thread pool behind RunParts: workers made when first needed. A call publishes its job
// in one atomic word (the job's number, whether workers may still join it, and how many
// have), takes parts itself, each part handed out once by an atomic counter, then closes the
// job, so that no worker joins it any more, and waits for the workers that did join.
//
// Between the calls of one frame's stages a worker watches the word for a short while
// (SPIN), since the next stage's call follows within microseconds and waking a sleeping
// thread costs tens of them; after that, or once Rest() says the frame's shared work is
// over, it sleeps on a condition variable until a call wakes it. Nothing is allocated but
// the workers themselves, when the thread count first asks for them.
#include "parallel/Workers.h"

#include "framework/Processors.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace workers {

namespace {

// How long a worker that finished a job watches for the next before it sleeps, and how
// long a caller watches for the last workers of its job before it waits asleep.
constexpr std::chrono::microseconds SPIN{200};

void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__)
    __asm__ __volatile__("yield");
#endif
}

// Watches until done() holds or SPIN has passed, pausing between looks; true if done()
// holds. stop() ends the watch early.
template <class Done, class Stop>
bool Watch(Done done, Stop stop)
{
    const auto until = std::chrono::steady_clock::now() + SPIN;
    for (unsigned looks = 1;; ++looks) {
        if (done())
            return true;
        if (stop())
            return false;
        if (looks % 64 == 0 && std::chrono::steady_clock::now() >= until)
            return false;
        Pause();
    }
}

std::atomic<bool> g_resting{true};

// The job word: the job's number in the upper 32 bits, OPEN while workers may join, and
// the count of workers inside the job in the bits below.
constexpr std::uint64_t OPEN = std::uint64_t(1) << 31;
constexpr std::uint64_t JOINED = OPEN - 1;

std::uint32_t JobOf(std::uint64_t word)
{
    return static_cast<std::uint32_t>(word >> 32);
}

class Pool {
public:
    ~Pool()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop.store(true);
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }

    // False when the pool is busy with another caller's job: the call then runs its parts
    // itself.
    bool Run(int parts, void (*part)(void*, int), void* context, int threads)
    {
        std::unique_lock<std::mutex> call(m_callMutex, std::try_to_lock);
        if (!call.owns_lock())
            return false;
        g_resting.store(false, std::memory_order_relaxed);
        const int helpers = (threads < parts ? threads : parts) - 1;
        // Where the system gives no more threads, the ones there are share the parts. A new
        // worker starts from the job before this one.
        const std::uint32_t last = JobOf(m_word.load(std::memory_order_relaxed));
        try {
            while (static_cast<int>(m_threads.size()) < helpers) {
                const int index = static_cast<int>(m_threads.size());
                m_threads.emplace_back([this, index, last] { Work(index, last); });
            }
        } catch (const std::system_error&) {
        }
        // No worker is inside a job here: the last call waited for every one that joined.
        m_part = part;
        m_context = context;
        m_parts = parts;
        m_helpers.store(static_cast<int>(m_threads.size()) < helpers ? static_cast<int>(m_threads.size()) : helpers,
                        std::memory_order_relaxed);
        m_next.store(0, std::memory_order_relaxed);
        const std::uint32_t job = last + 1;
        m_word.store((std::uint64_t(job) << 32) | OPEN, std::memory_order_release);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_sleepers > 0)
                m_wake.notify_all();
        }
        TakeParts(part, context, parts);
        const std::uint64_t closed = m_word.fetch_and(~OPEN, std::memory_order_acq_rel);
        if ((closed & JOINED) != 0) {
            const auto left = [this] { return (m_word.load(std::memory_order_acquire) & JOINED) == 0; };
            if (!Watch(left, [] { return false; })) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_done.wait(lock, left);
            }
        }
        return true;
    }

private:
    void TakeParts(void (*part)(void*, int), void* context, int parts)
    {
        t_inPart = true;
        for (int p; (p = m_next.fetch_add(1, std::memory_order_relaxed)) < parts;)
            part(context, p);
        t_inPart = false;
    }

    // Joins the job of the word if it is still open; false if it closed first. A later job
    // is not joined here: the worker looks at it afresh, its place among the helpers too.
    bool Join(std::uint64_t word)
    {
        const std::uint32_t job = JobOf(word);
        while ((word & OPEN) != 0 && JobOf(word) == job) {
            if (m_word.compare_exchange_weak(word, word + 1, std::memory_order_acquire, std::memory_order_relaxed))
                return true;
        }
        return false;
    }

    void Work(int index, std::uint32_t seen)
    {
        t_inPart = true; // a part that calls RunParts again runs its parts itself
        const auto posted = [&] { return JobOf(m_word.load(std::memory_order_acquire)) != seen; };
        for (;;) {
            if (!Watch(posted, [] { return g_resting.load(std::memory_order_relaxed); })) {
                std::unique_lock<std::mutex> lock(m_mutex);
                ++m_sleepers;
                m_wake.wait(lock, [&] { return m_stop.load() || posted(); });
                --m_sleepers;
            }
            if (m_stop.load())
                return;
            const std::uint64_t word = m_word.load(std::memory_order_acquire);
            seen = JobOf(word);
            if (index >= m_helpers.load(std::memory_order_relaxed) || !Join(word))
                continue;
            TakeParts(m_part, m_context, m_parts);
            t_inPart = true;
            const std::uint64_t before = m_word.fetch_sub(1, std::memory_order_acq_rel);
            if ((before & JOINED) == 1 && (before & OPEN) == 0) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_done.notify_one();
            }
        }
    }

public:
    static thread_local bool t_inPart;

private:
    std::mutex m_callMutex; // one job at a time
    std::mutex m_mutex;     // guards m_sleepers; the condition variables wait on it
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<std::thread> m_threads;
    // The job: written by the caller before it opens the job, read by the workers that
    // join it.
    void (*m_part)(void*, int) = nullptr;
    void* m_context = nullptr;
    int m_parts = 0;
    std::atomic<int> m_helpers{0}; // the workers 0 .. m_helpers - 1 may join the job
    std::atomic<std::uint64_t> m_word{0};
    std::atomic<int> m_next{0};
    int m_sleepers = 0;
    std::atomic<bool> m_stop{false};
};

thread_local bool Pool::t_inPart = false;

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

std::atomic<int> g_threads{1};

} // namespace

int DefaultThreadCount()
{
    return ProcessorsOfProcess();
}

void SetThreadCount(int n)
{
    g_threads.store(n < 1 ? 1 : n, std::memory_order_relaxed);
}

int ThreadCount()
{
    return g_threads.load(std::memory_order_relaxed);
}

void RunParts(int parts, void (*part)(void* context, int p), void* context)
{
    const int threads = ThreadCount();
    if (parts > 1 && threads > 1 && !Pool::t_inPart && ThePool().Run(parts, part, context, threads))
        return;
    for (int p = 0; p < parts; ++p)
        part(context, p);
}

void Wait(unsigned looks)
{
    if (looks < 1000)
        Pause();
    else
        std::this_thread::yield();
}

void Rest()
{
    g_resting.store(true, std::memory_order_relaxed);
}

} // namespace workers
