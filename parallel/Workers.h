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

} // namespace workers
