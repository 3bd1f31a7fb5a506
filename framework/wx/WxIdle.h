// Desktop backend: what keeps the processor time of a software-rendered animation low.
#pragma once

#include "framework/AfxTypes.h"

namespace wxbackend {

// Before the GL driver loads: Mesa's software rasteriser draws on the main thread unless
// the user chose its threads (LP_NUM_THREADS); its helper threads cost more processor
// time than they save at this frame rate.
void PreferSingleThreadedRasteriser();

// Several idle calls of the application in a row without going round the toolkit's loop:
// returns once the X connection has input, the app asks for no more idle time (then
// false), a modal loop or the quit intervenes, or a few milliseconds have passed, so that
// the toolkit's own timers still run. idleCount rises with every call.
bool RunIdleCalls(LONG& idleCount);

// Sleeps dwMilliseconds waiting on the X connection, so that input arriving meanwhile is
// noticed and ends the run of idle calls.
void SleepWatchingInput(DWORD dwMilliseconds);

} // namespace wxbackend
