// Resource look-ups and the texts and pixels of resources, registered window classes, cursors
// and the random source.
#include "Afx.h"
#include "Resources.h"
#include "System.h"
#include "Translation.h"

#include <array>
#include <cstdio>

namespace {

// A linear search in which the first entry with the id wins. With a count of 0 items is not read,
// so it may be null.
template <typename T>
const T* FindById(const T* items, std::size_t count, UINT id)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (items[i].id == id)
            return &items[i];
    }
    return nullptr;
}

// The name lives beside the attributes because its address is what identifies the class to
// callers.
struct RegisteredClass {
    AfxWndClass attributes;
    char name[64];
};

// A fixed array, so entries never move and the name pointers handed out stay valid; a container
// that reallocates would break them.
std::array<RegisteredClass, 8> g_classes{};
std::size_t g_classCount = 0;

// Unsigned, so that the multiplication in rand wraps around with defined behaviour.
std::uint32_t g_randState = 1;

} // namespace

// The result of the search, null for an unknown id, goes through AfxTranslatedMenu before the
// caller sees it.
const AfxMenuResource* AfxFindMenu(UINT id)
{
    const AfxResourceTable& t = AfxGetResourceTable();
    return AfxTranslatedMenu(FindById(t.menus, t.menuCount, id));
}

const AfxDialogResource* AfxFindDialog(UINT id)
{
    const AfxResourceTable& t = AfxGetResourceTable();
    return AfxTranslatedDialog(FindById(t.dialogs, t.dialogCount, id));
}

const AfxIconResource* AfxFindIcon(UINT id)
{
    const AfxResourceTable& t = AfxGetResourceTable();
    return FindById(t.icons, t.iconCount, id);
}

std::vector<std::uint8_t> AfxIconRgba(const AfxIconImage& image)
{
    // The cast comes first so that the product is computed in size_t rather than int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(image.width) * image.height * 4);
    std::uint8_t* p = rgba.data();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Shifts pick the channels, so the byte order of the machine doesn't matter:
            // 0xFF102030 becomes 10 20 30 FF.
            const std::uint32_t argb = AfxIconPixel(image, x, y);
            *p++ = static_cast<std::uint8_t>(argb >> 16);
            *p++ = static_cast<std::uint8_t>(argb >> 8);
            *p++ = static_cast<std::uint8_t>(argb);
            *p++ = static_cast<std::uint8_t>(argb >> 24);
        }
    }
    return rgba;
}

const AfxAcceleratorResource* AfxFindAccelerators(UINT id)
{
    const AfxResourceTable& t = AfxGetResourceTable();
    return FindById(t.accelerators, t.acceleratorCount, id);
}

LPCTSTR AfxLoadString(UINT id)
{
    const AfxResourceTable& t = AfxGetResourceTable();
    const AfxStringResource* s = FindById(t.strings, t.stringCount, id);
    // An unknown id returns null here without reaching AfxTranslate.
    return s != nullptr ? AfxTranslate(s->text) : nullptr;
}

const AfxIconImage* AfxLargestIconImage(const AfxIconResource& icon)
{
    const AfxIconImage* large = icon.count > 0 ? &icon.images[0] : nullptr;
    for (std::size_t i = 1; i < icon.count; ++i) {
        // Strictly wider, so the first of several images of equal width is kept.
        if (icon.images[i].width > large->width)
            large = &icon.images[i];
    }
    return large;
}

std::string AfxPlainMenuText(LPCTSTR text)
{
    std::string plain;
    for (const char* c = text; *c != '\0'; ++c) {
        // Stepping over the & adds the character after it unexamined, which is how "&&" leaves one
        // "&" and "&File" becomes "File". A lone & at the very end stays.
        if (*c == '&' && c[1] != '\0')
            ++c;
        plain += *c;
    }
    return plain;
}

std::string AfxMenuTitle(std::string text)
{
    text = text.substr(0, text.find('\t'));
    const std::size_t group = text.find("(&");
    // Must run before AfxPlainMenuText, which would drop the & this looks for. In "Save(&S)..."
    // group is 4 and the ")" is at 7, so four characters go and "Save..." is left. Only a one-byte
    // mnemonic fits the pattern.
    if (group != std::string::npos && group + 3 < text.size() && text[group + 3] == ')')
        text.erase(group, 4);
    std::string plain = AfxPlainMenuText(text.c_str());
    // Three ASCII dots only; a text shorter than that is left alone.
    if (plain.size() >= 3 && plain.compare(plain.size() - 3, 3, "...") == 0)
        plain.resize(plain.size() - 3);
    return plain;
}

std::string AfxAcceleratorText(const AfxAccelerator& key)
{
    std::string name;
    if ((key.fVirt & FVIRTKEY) == 0)
        return name;
    // Virtual key codes of letters and digits equal their ASCII codes, so the code is the name.
    // Function keys count from VK_F1: VK_F1 + 10 gives "F11".
    if ((key.key >= 'A' && key.key <= 'Z') || (key.key >= '0' && key.key <= '9'))
        name = static_cast<char>(key.key);
    else if (key.key >= VK_F1 && key.key <= VK_F24)
        name = "F" + std::to_string(key.key - VK_F1 + 1);
    else if (key.key == VK_SPACE)
        name = "Space";
    else if (key.key == VK_ESCAPE)
        name = "Esc";
    else
        return name;
    std::string text;
    if (key.fVirt & FCONTROL)
        text += "Ctrl+";
    if (key.fVirt & FSHIFT)
        text += "Shift+";
    if (key.fVirt & FALT)
        text += "Alt+";
    return text + name;
}

// Fills in the application's name from the string table only where none was set before.
void AfxWinInit()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pszAppName == nullptr)
        pApp->m_pszAppName = AfxLoadString(AFX_IDS_APP_TITLE);
}

// Equal attributes return the same pointer as before, so repeated registration uses up no further
// entry. Eight different sets fit; the next one raises the resource exception.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    for (std::size_t i = 0; i < g_classCount; ++i) {
        const AfxWndClass& a = g_classes[i].attributes;
        if (a.nClassStyle == nClassStyle && a.hCursor == hCursor && a.hbrBackground == hbrBackground &&
            a.hIcon == hIcon)
            return g_classes[i].name;
    }
    if (g_classCount == g_classes.size())
        AfxThrowResourceException();
    RegisteredClass& c = g_classes[g_classCount];
    c.attributes = {nClassStyle, hCursor, hbrBackground, hIcon};
    std::snprintf(c.name, sizeof c.name, "Afx:%zu:%x", g_classCount, nClassStyle);
    // Counted only after the entry is filled, and after the old count has gone into the name as
    // its index.
    ++g_classCount;
    return c.name;
}

const AfxWndClass* AfxLookupWndClass(LPCTSTR lpszClassName)
{
    for (std::size_t i = 0; i < g_classCount; ++i) {
        // Compares addresses, not characters: only the pointer AfxRegisterWndClass returned is
        // found, and a copy of the same text gives null.
        if (lpszClassName == g_classes[i].name)
            return &g_classes[i].attributes;
    }
    return nullptr;
}

#ifndef _WIN32
// Cursors are named by their id; backends map the id to their own cursor.
HCURSOR LoadCursor(void*, int idCursor)
{
    // The id is carried in the pointer's value; the handle must not be dereferenced.
    return reinterpret_cast<HCURSOR>(static_cast<std::intptr_t>(idCursor));
}
#endif

// A linear congruential generator. Its result is bits 16 to 30 of the new state, so 0 to 32767;
// from state 1 the state becomes 2745024 and the first result is 41.
int crt::rand()
{
    g_randState = g_randState * 214013u + 2531011u;
    return static_cast<int>((g_randState >> 16) & 0x7FFFu);
}

// The same seed gives the same sequence again, as the state is all that rand depends on.
void crt::srand(unsigned seed)
{
    g_randState = seed;
}
