// The thread pool behind RunParts: workers made when first needed, asleep on a condition
// variable between calls. A call posts its job, wakes them and takes parts itself; each part
// is handed out once by an atomic counter. The caller then closes the job, so that no worker
// joins it any more, and waits for the workers that did join to finish their parts. Nothing
// is allocated but the workers themselves, when the thread count first asks for them.
#include "parallel/Workers.h"

#include "framework/Processors.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace workers {

namespace {

class Pool {
public:
    ~Pool()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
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
        const int helpers = (threads < parts ? threads : parts) - 1;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Where the system gives no more threads, the ones there are share the parts.
            try {
                while (static_cast<int>(m_threads.size()) < helpers) {
                    const int index = static_cast<int>(m_threads.size());
                    m_threads.emplace_back([this, index] { Work(index); });
                }
            } catch (const std::system_error&) {
            }
            m_part = part;
            m_context = context;
            m_parts = parts;
            m_helpers = static_cast<int>(m_threads.size()) < helpers ? static_cast<int>(m_threads.size()) : helpers;
            m_next.store(0, std::memory_order_relaxed);
            m_open = true;
            ++m_generation;
        }
        m_wake.notify_all();
        TakeParts(part, context, parts);
        std::unique_lock<std::mutex> lock(m_mutex);
        m_open = false;
        m_done.wait(lock, [this] { return m_joined == 0; });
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

    void Work(int index)
    {
        t_inPart = true; // a part that calls RunParts again runs its parts itself
        unsigned seen = 0;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stop || (m_generation != seen && m_open && index < m_helpers); });
            if (m_stop)
                return;
            seen = m_generation;
            ++m_joined;
            void (*const part)(void*, int) = m_part;
            void* const context = m_context;
            const int parts = m_parts;
            lock.unlock();
            TakeParts(part, context, parts);
            t_inPart = true;
            lock.lock();
            if (--m_joined == 0 && !m_open)
                m_done.notify_one();
        }
    }

public:
    static thread_local bool t_inPart;

private:
    std::mutex m_callMutex; // one job at a time
    std::mutex m_mutex;     // guards everything below but m_next
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<std::thread> m_threads;
    void (*m_part)(void*, int) = nullptr;
    void* m_context = nullptr;
    int m_parts = 0;
    int m_helpers = 0;         // the workers 0 .. m_helpers - 1 may join the job
    int m_joined = 0;          // workers inside the job
    bool m_open = false;       // workers may still join
    unsigned m_generation = 0; // one more for every job
    bool m_stop = false;
    std::atomic<int> m_next{0};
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

} // namespace workers
