// Prints what the program's own resource table shows in English, read through the English
// catalogue, for the packaging checks to hold the manual page and the copyright file to:
//   menu<TAB>POPUP<TAB>ITEM<TAB>KEY   each menu item (without its mnemonic), and the key of
//                                     its command, if it has one
//   about<TAB>TEXT                    each text of the about box
// Usage: aquabox-resource-listing CATALOGUE.mo
#include "app/ResourceIds.h"
#include "framework/Resources.h"
#include "framework/Translation.h"

#include <cstdio>
#include <string>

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
                    key = AfxAcceleratorText(keys->entries[k]);
            }
            std::printf("menu\t%s\t%s\t%s\n", AfxPlainMenuText(popup.text).c_str(), AfxPlainMenuText(item.text).c_str(),
                        key.c_str());
        }
    }
    for (std::size_t c = 0; c < about->count; ++c) {
        if (about->controls[c].kind == AfxControlKind::StaticText && about->controls[c].text != nullptr)
            std::printf("about\t%s\n", about->controls[c].text);
    }
    return 0;
}
