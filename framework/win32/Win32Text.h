// Text of the Windows backend and of aquabox.com beside it: the framework's UTF-8 and the
// system's UTF-16, and the system's own words for a failure.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// UTF-8 (the framework's texts) to UTF-16 (the system's) and back.
std::wstring Widen(const char* text);
std::string Narrow(const wchar_t* text);

// The system's text for an error code (a Win32 error or an HRESULT) in the user's
// language, without the line break it ends with; empty where the system has none.
std::wstring SystemText(DWORD code);

} // namespace win32
