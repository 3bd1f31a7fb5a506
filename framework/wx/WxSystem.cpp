// Desktop backend: the system services.
//
// Provides: GetTickCount from a monotonic clock in milliseconds (wrapping at 2^32), a
// real Sleep, and GetAsyncKeyState from the X server's global key map for the arrow keys,
// Page Up, Page Down, the letters and the digits (bit 15 set while the key is held and
// one of the program's windows is the active window; up while another program's is). A
// letter or digit is the key that gives it on the current layout, or where the layout has
// none (a Cyrillic one), the key in its place on a US keyboard; the key map is read again
// whenever the server reports a change of layout.
// Leaves out: the low bit (pressed since the last query), the mouse buttons and every
// other virtual key, which read as up.
#include "framework/Backend.h"
#include "framework/System.h"
#include "framework/wx/WxIdle.h"

#include <wx/toplevel.h>
#include <wx/utils.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <array>
#include <chrono>
#include <cstring>

namespace {

// The keys in the places of the letters and digits on a US keyboard, row by row, by the
// names the keyboard extension gives positions ("AD02" is the second key of the row above
// the home row).
struct KeyRow {
    const char* name;
    const char* keys;
};
constexpr KeyRow kUsRows[] = {{"AE", "1234567890"}, {"AD", "QWERTYUIOP"}, {"AC", "ASDFGHJKL"}, {"AB", "ZXCVBNM"}};

// The key named by its row and its place in the row ("AD" and 2: "AD02"), or 0.
KeyCode KeyAt(const XkbDescRec& xkb, const char* row, int place)
{
    const char name[XkbKeyNameLength] = {row[0], row[1], static_cast<char>('0' + place / 10),
                                         static_cast<char>('0' + place % 10)};
    for (int k = xkb.min_key_code; k <= xkb.max_key_code; ++k) {
        if (std::memcmp(xkb.names->keys[k].name, name, XkbKeyNameLength) == 0)
            return static_cast<KeyCode>(k);
    }
    return 0;
}

KeySym KeysymOf(int vKey)
{
    switch (vKey) {
    case VK_LEFT:
        return XK_Left;
    case VK_RIGHT:
        return XK_Right;
    case VK_UP:
        return XK_Up;
    case VK_DOWN:
        return XK_Down;
    case VK_PRIOR:
        return XK_Prior;
    case VK_NEXT:
        return XK_Next;
    default:
        break;
    }
    // The unshifted letter, the one a key is labelled with.
    if (vKey >= 'A' && vKey <= 'Z')
        return XK_a + static_cast<KeySym>(vKey - 'A');
    if (vKey >= '0' && vKey <= '9')
        return XK_0 + static_cast<KeySym>(vKey - '0');
    return NoSymbol;
}

// The keyboard on a connection of its own, on which the server reports changes of the
// key map without disturbing the toolkit's events; the keycode of every virtual key read.
// The connection ends with the process.
class Keyboard {
public:
    Keyboard()
    {
        auto* shared = static_cast<Display*>(wxGetDisplay());
        if (shared == nullptr)
            return;
        m_display = XOpenDisplay(DisplayString(shared));
        if (m_display == nullptr)
            return;
        int opcode = 0;
        int errorBase = 0;
        int major = XkbMajorVersion;
        int minor = XkbMinorVersion;
        m_hasXkb = XkbQueryExtension(m_display, &opcode, &m_xkbEvent, &errorBase, &major, &minor) != 0;
        if (m_hasXkb) {
            constexpr unsigned int changes = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
            XkbSelectEvents(m_display, XkbUseCoreKbd, changes, changes);
        }
        ReadKeyMap();
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    bool Held(int vKey)
    {
        if (m_display == nullptr || vKey < 0 || vKey >= static_cast<int>(m_codes.size()))
            return false;
        TakeChanges();
        const KeyCode code = m_codes[static_cast<std::size_t>(vKey)];
        if (code == 0)
            return false;
        char keys[32];
        XQueryKeymap(m_display, keys);
        return (static_cast<unsigned char>(keys[code / 8]) & (1u << (code % 8))) != 0;
    }

private:
    // Non-blocking: only what the server has already sent.
    void TakeChanges()
    {
        bool changed = false;
        while (XPending(m_display) > 0) {
            XkbEvent event;
            XNextEvent(m_display, &event.core);
            if (event.type == MappingNotify)
                XRefreshKeyboardMapping(&event.core.xmapping);
            else if (m_hasXkb && event.type == m_xkbEvent && event.any.xkb_type == XkbMapNotify)
                XkbRefreshKeyboardMapping(&event.map);
            changed = true;
        }
        if (changed)
            ReadKeyMap();
    }

    void ReadKeyMap()
    {
        for (std::size_t vKey = 0; vKey < m_codes.size(); ++vKey) {
            const KeySym keysym = KeysymOf(static_cast<int>(vKey));
            m_codes[vKey] = keysym != NoSymbol ? XKeysymToKeycode(m_display, keysym) : 0;
        }
        if (m_hasXkb)
            ReadUsPlaces();
    }

    // The letters and digits the layout lacks get the keys in their US places.
    void ReadUsPlaces()
    {
        XkbDescPtr xkb = XkbGetMap(m_display, 0, XkbUseCoreKbd);
        if (xkb == nullptr)
            return;
        if (XkbGetNames(m_display, XkbKeyNamesMask, xkb) == Success && xkb->names != nullptr &&
            xkb->names->keys != nullptr) {
            for (const KeyRow& row : kUsRows) {
                for (int i = 0; row.keys[i] != '\0'; ++i) {
                    KeyCode& code = m_codes[static_cast<unsigned char>(row.keys[i])];
                    if (code == 0)
                        code = KeyAt(*xkb, row.name, i + 1);
                }
            }
        }
        XkbFreeKeyboard(xkb, 0, True);
    }

    Display* m_display = nullptr;
    bool m_hasXkb = false;
    int m_xkbEvent = 0;
    std::array<KeyCode, 256> m_codes{};
};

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

namespace {

// Keys held while another program's window is active are meant for that program.
bool ProgramIsActive()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* tlw = dynamic_cast<wxTopLevelWindow*>(window);
        if (tlw != nullptr && tlw->IsActive())
            return true;
    }
    return false;
}

} // namespace

SHORT AfxBackendGetAsyncKeyState(int vKey)
{
    static Keyboard keyboard;
    return ProgramIsActive() && keyboard.Held(vKey) ? static_cast<SHORT>(0x8000) : 0;
}
