// What a backend calls into the framework, the other half of the contract of Backend.h:
// the start and the end of the session, the messages of the window system, the idle
// calls and the pictures drawn again.
//
// A backend's main runs
//   AfxParseCommandLine -> its own checks (display, ...) -> AfxStartSession ->
//   the message loop -> AfxEndSession(loop's exit code)
// and routes the session's input through this layer: the window system's messages through
// AfxDeliverMessage, every idle call through AfxRunIdle. The view's key polls and presents
// reach it through CWnd::GetAsyncKeyState and CWnd::SwapBuffers (Afx.h), which go through
// the session (AfxSessionGetAsyncKeyState, AfxSessionSwapBuffers: a played file's keys, the
// recording) to the backend's AfxBackend* functions.
#pragma once

#include "AfxTypes.h"
#include "CommandLine.h"

#include <cstdio>

class CWnd;

// Reads and checks the file to play, makes the dump folder and opens the recording.
// False after one line on err; the program then ends with status 2.
bool AfxStartSession(const AfxSessionOptions& options, std::FILE* err = stderr);
// Closes the recording. Returns the program's exit status: status, or 1 where the
// recording or the dump failed (each reported in one line on stderr).
int AfxEndSession(int status);

// Every message the window system makes the backend send to the main frame or the view
// goes out here instead of CWnd::SendMessage: WM_SIZE, WM_LBUTTONDOWN, WM_LBUTTONUP,
// WM_LBUTTONDBLCLK and WM_MOUSEMOVE, WM_CLOSE and WM_COMMAND. It is recorded, held back
// while a file plays (the user's sizes, mouse and commands; the exit command and WM_CLOSE
// still pass; Stop Playing ends the playing at once and goes on live from the scene as it
// is), and the state is dumped before an exit. Returns the handler's result, 0 when
// held back.
LRESULT AfxDeliverMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The backend's idle call, in place of CWinApp::OnIdle: first delivers the played input
// due before the next frame, then calls the application's OnIdle. FALSE when the program
// quit in the meantime or wants no more idle time.
BOOL AfxRunIdle(LONG lCount);

// A window exposed while no frame runs, or whose picture is to be saved, draws it again:
// AfxRedrawWindow sends it WM_PAINT, whose handler draws the scene as its last frame left it,
// without a step, and presents it through CWnd::SwapBuffers. That present is no frame: it
// is not counted nor recorded, and AfxInRedraw tells the backend's present so. TRUE when
// the window presented a picture.
BOOL AfxRedrawWindow(CWnd* pWnd);
BOOL AfxInRedraw();
