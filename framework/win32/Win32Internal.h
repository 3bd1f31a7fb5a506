// What the files of the Windows backend share: text conversion, the module's instance and
// the routes by which the window system's input reaches the framework.
#pragma once

#include "framework/Afx.h"

#include <string>

namespace win32 {

// UTF-8 (the framework's texts) to UTF-16 (the system's) and back.
std::wstring Widen(const char* text);
std::string Narrow(const wchar_t* text);

HINSTANCE Instance();

// Input of the window system for the main frame or the view; every other message goes
// to the object's SendMessage.
LRESULT Deliver(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);

// AfxWinInit, InitInstance, the message loop and ExitInstance; the exit status.
int RunApplication();

} // namespace win32
