// One thread for now: the stages run their parts in order on the caller's thread.
#include "parallel/Workers.h"

namespace workers {

namespace {
int g_threads = 1;
} // namespace

int DefaultThreadCount()
{
    return 1;
}

void SetThreadCount(int n)
{
    g_threads = n < 1 ? 1 : n;
}

int ThreadCount()
{
    return g_threads;
}

void RunParts(int parts, void (*part)(void* context, int p), void* context)
{
    for (int p = 0; p < parts; ++p)
        part(context, p);
}

} // namespace workers
