// The threads the scene's stages may share their work among. A stage splits its work into
// parts fixed by its tank alone and combines them in one fixed order, so the thread count
// changes only the speed, never a bit.
#pragma once

namespace workers {

// Every core the system gives the process, at least 1.
int DefaultThreadCount();
// The threads from now on, at least 1 (a smaller n is taken as 1).
void SetThreadCount(int n);
int ThreadCount();

// Runs part(context, p) once for every p in [0, parts), spread over the threads, and returns
// when all have run. The caller's thread takes parts too. Parts must not depend on one
// another's order; nothing is allocated.
void RunParts(int parts, void (*part)(void* context, int p), void* context);

// Says that the shared work of a frame is over: the workers sleep now rather than watch a
// while for the next call. The next call wakes them.
void Rest();

// One look of a part that waits for another part of the same call to finish: a pause,
// and from the thousandth look on a yield of the processor (the part waited for may be on
// a thread the system has put aside).
void Wait(unsigned looks);

// RunParts over a callable f(int p), held by reference: no copy, no allocation.
template <class F>
void ForEachPart(int parts, F& f)
{
    RunParts(parts, [](void* context, int p) { (*static_cast<F*>(context))(p); }, &f);
}

} // namespace workers
