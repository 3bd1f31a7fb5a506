// Writes the scene state of the view, one raw little-endian file per member.
#pragma once

#include <string>

class CFluidView;

// Writes DIR/<member>.bin for every scene member but the context handle. Returns false
// and sets error when a file cannot be written.
bool DumpState(const CFluidView& view, const std::string& dir, std::string& error);
