// What the files of the Windows backend share: text conversion, the module's instance and
// the routes by which the window system's input reaches the framework.
#pragma once

#include "framework/Afx.h"
#include "framework/win32/Win32Text.h"

#include <cstdint>
#include <string>

namespace win32 {

HINSTANCE Instance();

// Input of the window system for the main frame or the view; every other message goes
// to the object's SendMessage.
LRESULT Deliver(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);

// AfxWinInit, InitInstance, the message loop and ExitInstance; the exit status.
int RunApplication();

// The accelerator table of the main frame, or null.
HACCEL FrameAccelerators();

// The window whose device context draws for hWnd: under Wine the view draws through its
// frame (Win32Windows.cpp says why).
HWND DrawingWindow(HWND hWnd);

// Reads the picture about to be presented on hdc, when a save asked for it.
void KeepPictureIfAsked(HDC hdc);

// The title of the main frame's menu item of the command being delivered, or empty.
std::wstring CommandTitle();

// Writes the picture (rows bottom up, 4 bytes a pixel in the order red, green, blue and an
// unused one) as a PNG file; false when it could not be written, leaving no file behind,
// with the system's reason in why where it is given.
bool WritePng(const wchar_t* path, int width, int height, const std::uint8_t* rgbaBottomUp,
              std::string* why = nullptr);

// The menu text of an accelerator's key: "Ctrl+S", "Space", "F11"; empty for a key
// without a name here.
std::wstring KeyText(BYTE fVirt, WORD key);

} // namespace win32
