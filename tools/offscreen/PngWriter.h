// Writes a presented picture as an opaque PNG, rows top down.
#pragma once

#include "framework/offscreen/Offscreen.h"

#include <string>

bool WritePng(const offscreen::Image& image, const std::string& path, std::string& error);
