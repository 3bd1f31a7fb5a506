// Resource identifiers.
#pragma once

#include "framework/AfxTypes.h"

constexpr UINT IDR_MAINFRAME = 128; // menu, title string and icon of the main frame
constexpr UINT IDD_ABOUTBOX = 100;

// Commands of the main frame besides the framework's.
constexpr UINT ID_FILE_SAVE_PICTURE = 32772;
constexpr UINT ID_VIEW_PAUSE = 32773;
constexpr UINT ID_VIEW_FULL_SCREEN = 32774;
constexpr UINT ID_VIEW_LEAVE_FULL_SCREEN = 32775; // Esc: a key without a menu item
