// Resource data: menus, dialog templates, strings, icons and the version block. The
// application defines the table (AfxGetResourceTable); the framework and the backends
// look resources up by id.
#pragma once

#include "ResourceTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// Defined by the application.
const AfxResourceTable& AfxGetResourceTable();

const AfxMenuResource* AfxFindMenu(UINT id);
const AfxDialogResource* AfxFindDialog(UINT id);
const AfxIconResource* AfxFindIcon(UINT id);
const AfxAcceleratorResource* AfxFindAccelerators(UINT id);
// The string of the id, or null.
LPCTSTR AfxLoadString(UINT id);

// An image's pixels, RGBA rows top down.
std::vector<std::uint8_t> AfxIconRgba(const AfxIconImage& image);

// The widest image of an icon, or null when it has none.
const AfxIconImage* AfxLargestIconImage(const AfxIconResource& icon);
// A menu text as the menu shows it: the & that marks its mnemonic dropped, && a plain &.
std::string AfxPlainMenuText(LPCTSTR text);
// A menu item's text as the title of the dialog it opens: without its key, its mnemonic
// (the Japanese "(&S)" goes whole) and a closing "...".
std::string AfxMenuTitle(std::string text);
// The text of an accelerator's key as menus show it, in UTF-8: "Ctrl+S", "Space", "F11";
// empty for a character code or a key without a name here.
std::string AfxAcceleratorText(const AfxAccelerator& key);
