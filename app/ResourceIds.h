// Resource identifiers.
#pragma once

#include "framework/AfxTypes.h"

constexpr UINT IDR_MAINFRAME = 128; // menu, title string and icon of the main frame
constexpr UINT IDD_ABOUTBOX = 100;
