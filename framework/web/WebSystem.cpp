// Page backend: the system services.
//
// Provides: GetTickCount from the page's monotonic clock (performance.now) in milliseconds,
// wrapping at 2^32; a Sleep that returns at once (the next idle call comes with the next
// animation frame, so nothing waits in a page); and GetAsyncKeyState from the keys the
// page's keyboard events hold down (bit 15 set while held), which only come while the page
// has the focus and are all released when it loses the focus or goes out of view. The
// arrow keys and Page Up and Down are named by the key they give; a letter or a digit is
// the key that gives it on the user's layout or, where the layout gives none (a Cyrillic
// one), the key in its place on a US keyboard (KeyboardEvent.key, then .code).
// Leaves out: the low bit (pressed since the last query) and the mouse buttons.
#include "framework/Backend.h"
#include "framework/System.h"
#include "framework/web/WebInternal.h"

#include <emscripten/emscripten.h>

#include <array>

namespace {

std::array<bool, 256> g_keys{};

} // namespace

DWORD GetTickCount()
{
    return static_cast<DWORD>(static_cast<unsigned long long>(emscripten_get_now()));
}

void Sleep(DWORD)
{
}

SHORT AfxBackendGetAsyncKeyState(int vKey)
{
    const bool down = vKey >= 0 && vKey < static_cast<int>(g_keys.size()) && g_keys[static_cast<std::size_t>(vKey)];
    return static_cast<SHORT>(down ? 0x8000 : 0);
}

void web::SetKeyDown(int vKey, bool down)
{
    if (vKey >= 0 && vKey < static_cast<int>(g_keys.size()))
        g_keys[static_cast<std::size_t>(vKey)] = down;
}

void web::ReleaseKeys()
{
    g_keys.fill(false);
}
