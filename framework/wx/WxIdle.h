// Desktop backend: what keeps the processor time of a software-rendered animation low.
#pragma once

#include "framework/AfxTypes.h"

namespace wxbackend {

// Before the GL driver loads, for the tank the program starts in (0 or 1: the default):
// in tank 1 Mesa's software rasteriser draws on the main thread unless the user chose its
// threads (LP_NUM_THREADS), since its helper threads cost more processor time than they
// save at this frame rate; a bigger tank keeps the rasteriser's own threads, without which
// its surface cannot be drawn at the frame rate. The driver reads this once: a tank chosen
// later from the menu draws with what the start chose.
void PreferRasteriserThreadsFor(int tank);

// Before the GL driver loads: freed memory stays with the process, so that the buffers
// Mesa takes and frees every frame for a big tank's surface (tens of megabytes) are not
// handed back to the system and faulted in again, page by page, in the next frame.
void KeepFreedMemoryForTheFrames();

// Several idle calls of the application in a row without going round the toolkit's loop:
// returns once the X connection has input, the app asks for no more idle time (then
// false), a modal loop or the quit intervenes, or a few milliseconds have passed, so that
// the toolkit's own timers still run. idleCount rises with every call.
bool RunIdleCalls(LONG& idleCount);

// Sleeps dwMilliseconds waiting on the X connection, so that input arriving meanwhile is
// noticed and ends the run of idle calls.
void SleepWatchingInput(DWORD dwMilliseconds);

} // namespace wxbackend
