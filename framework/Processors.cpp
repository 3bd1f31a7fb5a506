// The processors of the process, asked of each system in its own terms.
#include "framework/Processors.h"

#include <thread>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten/threading.h>
#elif defined(__linux__)
#include <sched.h>
#endif

int ProcessorsOfProcess()
{
    int count = 0;
#if defined(_WIN32)
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system))
        for (; process != 0; process &= process - 1)
            ++count;
#elif defined(__EMSCRIPTEN__)
    // Without shared memory (a page that is not cross-origin isolated, or a build without
    // threads) no worker can be started.
    count = emscripten_has_threading_support() ? emscripten_num_logical_cores() : 1;
#elif defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        count = CPU_COUNT(&set);
#endif
    if (count < 1)
        count = static_cast<int>(std::thread::hardware_concurrency());
    return count < 1 ? 1 : count;
}
