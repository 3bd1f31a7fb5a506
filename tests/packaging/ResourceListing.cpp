// Prints what the program's own resource table shows in English, read through the English
// catalogue, for the packaging checks to hold the manual page and the copyright file to:
//   menu<TAB>POPUP<TAB>ITEM<TAB>KEY   each menu item (without its mnemonic), and the key of
//                                     its command, if it has one
//   about<TAB>TEXT                    each text of the about box
// Usage: aquabox-resource-listing CATALOGUE.mo
#include "app/ResourceIds.h"
#include "framework/Resources.h"
#include "framework/System.h"
#include "framework/Translation.h"

#include <cstdio>
#include <string>

namespace {

// A menu text as shown: the mnemonic's & dropped, && a plain &.
std::string Shown(const char* text)
{
    std::string out;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '&' && c[1] != '\0')
            ++c;
        out += *c;
    }
    return out;
}

// The function keys follow each other from F1, ten below F11.
constexpr int kF1 = VK_F11 - 10;

// The key as the menus and the manual name it: "Ctrl+S", "Space", "F11".
std::string KeyName(const AfxAccelerator& a)
{
    std::string name;
    if ((a.key >= 'A' && a.key <= 'Z') || (a.key >= '0' && a.key <= '9'))
        name = static_cast<char>(a.key);
    else if (a.key >= kF1 && a.key < kF1 + 24)
        name = "F" + std::to_string(a.key - kF1 + 1);
    else if (a.key == VK_SPACE)
        name = "Space";
    else if (a.key == VK_ESCAPE)
        name = "Esc";
    else
        name = "key " + std::to_string(a.key);
    std::string prefix;
    if (a.fVirt & FCONTROL)
        prefix += "Ctrl+";
    if (a.fVirt & FSHIFT)
        prefix += "Shift+";
    if (a.fVirt & FALT)
        prefix += "Alt+";
    return prefix + name;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || !AfxUseCatalogFile(argv[1])) {
        std::fprintf(stderr, "usage: aquabox-resource-listing CATALOGUE.mo (a readable catalogue)\n");
        return 2;
    }
    const AfxMenuResource* menu = AfxFindMenu(IDR_MAINFRAME);
    const AfxAcceleratorResource* keys = AfxFindAccelerators(IDR_MAINFRAME);
    const AfxDialogResource* about = AfxFindDialog(IDD_ABOUTBOX);
    if (menu == nullptr || keys == nullptr || about == nullptr) {
        std::fprintf(stderr, "aquabox-resource-listing: no main menu, keys or about box\n");
        return 1;
    }
    for (std::size_t p = 0; p < menu->count; ++p) {
        const AfxMenuPopup& popup = menu->popups[p];
        for (std::size_t i = 0; i < popup.count; ++i) {
            const AfxMenuItem& item = popup.items[i];
            if (item.text == nullptr)
                continue;
            std::string key;
            for (std::size_t k = 0; k < keys->count && key.empty(); ++k) {
                if (keys->entries[k].cmd == item.id)
                    key = KeyName(keys->entries[k]);
            }
            std::printf("menu\t%s\t%s\t%s\n", Shown(popup.text).c_str(), Shown(item.text).c_str(), key.c_str());
        }
    }
    for (std::size_t c = 0; c < about->count; ++c) {
        if (about->controls[c].kind == AfxControlKind::StaticText && about->controls[c].text != nullptr)
            std::printf("about\t%s\n", about->controls[c].text);
    }
    return 0;
}
