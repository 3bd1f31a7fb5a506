// Desktop backend: the idle loop and the GL driver tuned for low processor time.
//
// The application's idle calls each sleep a millisecond when no frame is due; going round
// GTK's main loop for each of them (its sources, the X queue checks, the toolkit's idle
// events) cost as much again as the sleep saved. So a run of idle calls stays in the
// backend while the X connection is quiet: the sleep waits on the connection itself, and
// the first input hands control back to the toolkit.
#include "framework/wx/WxIdle.h"

#include "framework/Afx.h"
#include "framework/BackendCalls.h"
#include "framework/System.h"
#include "framework/wx/WxInternal.h"

#include <wx/utils.h>

#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>

namespace {

// Long enough to spare most trips round the toolkit's loop, short enough for its timers.
constexpr DWORD kIdleRunMs = 10;

bool g_inputSeen = false;

Display* XDisplay()
{
    return static_cast<Display*>(wxGetDisplay());
}

} // namespace

void wxbackend::PreferRasteriserThreadsFor(int tank)
{
    if (tank <= 1)
        setenv("LP_NUM_THREADS", "0", 0);
}

void wxbackend::KeepFreedMemoryForTheFrames()
{
#ifdef __GLIBC__
    // Allocations below 32 MB come from the heap, and up to 256 MB freed at its top stay.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

bool wxbackend::RunIdleCalls(LONG& idleCount)
{
    const DWORD start = GetTickCount();
    g_inputSeen = false;
    for (;;) {
        if (AfxRunIdle(idleCount) == FALSE)
            return false;
        if (idleCount < 0x7FFFFFFF)
            ++idleCount;
        if (g_inputSeen || HasQuit() || InModal() || GetTickCount() - start >= kIdleRunMs)
            return true;
        Display* display = XDisplay();
        if (display != nullptr && XEventsQueued(display, QueuedAlready) > 0)
            return true;
    }
}

void wxbackend::SleepWatchingInput(DWORD dwMilliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwMilliseconds);
    Display* display = XDisplay();
    if (display != nullptr && !g_inputSeen) {
        if (XEventsQueued(display, QueuedAlready) > 0) {
            g_inputSeen = true;
        } else {
            pollfd connection = {ConnectionNumber(display), POLLIN, 0};
            g_inputSeen = poll(&connection, 1, static_cast<int>(dwMilliseconds)) != 0;
        }
    }
    // Input or a signal ended the wait early: the rest is slept all the same.
    std::this_thread::sleep_until(end);
}
