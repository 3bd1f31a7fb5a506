// Desktop backend: the system services.
//
// Provides: GetTickCount from a monotonic clock in milliseconds (wrapping at 2^32), a
// real Sleep, and GetAsyncKeyState from the X server's global key map for the arrow keys,
// Page Up, Page Down, the letters and the digits (bit 15 set while the key is held).
// Leaves out: the low bit (pressed since the last query), the mouse buttons and every
// other virtual key, which read as up.
#include "framework/System.h"
#include "framework/wx/WxIdle.h"

#include <wx/utils.h>

#include <chrono>

namespace {

// The toolkit's code of a virtual key, or WXK_NONE for a key we do not read.
wxKeyCode KeyCode(int vKey)
{
    switch (vKey) {
    case VK_LEFT:
        return WXK_LEFT;
    case VK_RIGHT:
        return WXK_RIGHT;
    case VK_UP:
        return WXK_UP;
    case VK_DOWN:
        return WXK_DOWN;
    case VK_PRIOR:
        return WXK_PAGEUP;
    case VK_NEXT:
        return WXK_PAGEDOWN;
    default:
        break;
    }
    if ((vKey >= 'A' && vKey <= 'Z') || (vKey >= '0' && vKey <= '9'))
        return static_cast<wxKeyCode>(vKey);
    return WXK_NONE;
}

} // namespace

DWORD GetTickCount()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void Sleep(DWORD dwMilliseconds)
{
    wxbackend::SleepWatchingInput(dwMilliseconds);
}

SHORT GetAsyncKeyState(int vKey)
{
    const wxKeyCode key = KeyCode(vKey);
    if (key == WXK_NONE || !wxGetKeyState(key))
        return 0;
    return static_cast<SHORT>(0x8000);
}
