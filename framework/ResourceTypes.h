// The resource data's types: menus, dialog templates, strings, icons, the version block
// and the table of them all that the application defines (Resources.h looks them up).
#pragma once

#include "AfxTypes.h"

#include <cstddef>
#include <cstdint>

struct AfxMenuPopup;

// A separator has no text and id 0. A submenu's item has id 0 and its popup; the popup's
// own text is not shown. A radio item is one of a group of choices, of which the item
// checked shows a dot rather than a check mark.
struct AfxMenuItem {
    LPCTSTR text; // with & before the mnemonic
    UINT id;
    const AfxMenuPopup* popup = nullptr;
    bool radio = false;
};

struct AfxMenuPopup {
    LPCTSTR text;
    const AfxMenuItem* items;
    std::size_t count;
};

struct AfxMenuResource {
    UINT id;
    const AfxMenuPopup* popups;
    std::size_t count;
};

// Accelerator flags: the key is a virtual key, with these modifiers. On Windows they are
// the system's own.
#ifndef _WIN32
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
#endif

struct AfxAccelerator {
    BYTE fVirt;
    WORD key; // a virtual key
    UINT cmd;
};

// Keys that send a frame's commands; a menu item of the same command shows its key.
struct AfxAcceleratorResource {
    UINT id;
    const AfxAccelerator* entries;
    std::size_t count;
};

enum class AfxControlKind { StaticIcon, StaticText, PushButton };

struct AfxDialogControl {
    AfxControlKind kind;
    int id;       // -1 for static controls
    LPCTSTR text; // null for an icon
    UINT iconId;  // for StaticIcon
    int x, y, cx, cy; // dialog units
    DWORD style;  // besides WS_CHILD | WS_VISIBLE
};

struct AfxDialogResource {
    UINT id;
    DWORD style;
    int x, y, cx, cy; // dialog units
    LPCTSTR caption;
    int pointSize;
    LPCTSTR faceName;
    const AfxDialogControl* controls;
    std::size_t count;
};

struct AfxStringResource {
    UINT id;
    LPCTSTR text;
};

// One image of an icon at 16 colours: rows top down, one character per pixel, a hex digit
// for a palette index or '.' for a transparent pixel.
struct AfxIconImage {
    int width;
    int height;
    const std::uint32_t* palette; // 16 entries, 0xRRGGBB
    const char* const* rows;
};

struct AfxIconResource {
    UINT id;
    const AfxIconImage* images;
    std::size_t count;
};

// The pixel of an image in column x and row y as 0xAARRGGBB: its palette colour, opaque,
// or 0 where it is transparent. Inline: the build machine's resource tools use it too.
inline std::uint32_t AfxIconPixel(const AfxIconImage& image, int x, int y)
{
    const char c = image.rows[y][x];
    const int index = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    return index < 0 ? 0u : 0xFF000000u | image.palette[index];
}

struct AfxVersionString {
    LPCTSTR key;
    LPCTSTR value;
};

#ifndef _WIN32
constexpr DWORD VOS__WINDOWS32 = 0x00000004;
constexpr DWORD VFT_APP = 0x00000001;
#endif

struct AfxVersionResource {
    WORD fileVersion[4];
    WORD productVersion[4];
    DWORD fileOS;
    DWORD fileType;
    WORD language;
    WORD codePage;
    const AfxVersionString* strings;
    std::size_t count;
};

struct AfxResourceTable {
    const AfxMenuResource* menus;
    std::size_t menuCount;
    const AfxDialogResource* dialogs;
    std::size_t dialogCount;
    const AfxStringResource* strings;
    std::size_t stringCount;
    const AfxIconResource* icons;
    std::size_t iconCount;
    const AfxVersionResource* version;
    const AfxAcceleratorResource* accelerators;
    std::size_t acceleratorCount;
};
