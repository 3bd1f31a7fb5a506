// Offscreen backend: the virtual clock and the scripted key state.
//
// Provides: GetTickCount from a virtual millisecond clock that only Sleep advances (so
// that the pacing of frames does not depend on the machine), and GetAsyncKeyState from
// the keys the driver holds down.
// Leaves out: the "pressed since the last query" bit.
#include "framework/Backend.h"
#include "framework/System.h"
#include "framework/offscreen/Offscreen.h"

#include <array>

namespace {

// Starts well past 30 ms, so that the first tick runs a frame at once.
DWORD g_now = 1000;
std::array<bool, 256> g_keys{};

} // namespace

DWORD GetTickCount()
{
    return g_now;
}

void Sleep(DWORD dwMilliseconds)
{
    g_now += dwMilliseconds;
}

SHORT AfxBackendGetAsyncKeyState(int vKey)
{
    const bool down = vKey >= 0 && vKey < static_cast<int>(g_keys.size()) && g_keys[static_cast<std::size_t>(vKey)];
    return static_cast<SHORT>(down ? 0x8000 : 0);
}

void offscreen::SetKeyDown(int vKey, bool down)
{
    if (vKey >= 0 && vKey < static_cast<int>(g_keys.size()))
        g_keys[static_cast<std::size_t>(vKey)] = down;
}

void offscreen::SetTickCount(DWORD ms)
{
    g_now = ms;
}
