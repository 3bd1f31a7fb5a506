// What the program keeps of a session beyond its window, the same on every backend with
// a user: the recording of its input (--record), the input played from a file (--play) in
// place of the user's, and the scene state at its normal end (--dump-state). The page,
// which has no command line, chooses its recording and the texts it plays while it runs.
//
// A backend's main runs
//   AfxParseCommandLine -> its own checks (display, ...) -> AfxStartSession ->
//   the message loop -> AfxEndSession(loop's exit code)
// and routes the session's input through this layer: the window system's messages through
// AfxDeliverMessage, every idle call through AfxRunIdle. The view's key polls and presents
// reach it through CWnd::GetAsyncKeyState and CWnd::SwapBuffers (Afx.h), which call the
// system's (the backend's) functions of those names.
#pragma once

#include "AfxTypes.h"
#include "CommandLine.h"

#include <cstdint>
#include <cstdio>
#include <string>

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
// still pass), and the state is dumped before an exit. Returns the handler's result, 0 when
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
// The frames presented so far; a picture drawn again is none.
std::uint64_t AfxFramesPresented();

// ---- Chosen while the program runs (the page) --------------------------------------------
// A recording and a played text start from the scene as at the program's start, so that
// the offscreen runner replays them from the text alone: a running program's view is reset
// first, as File > Reset does.

// Starts recording into the file at path, replacing it; the recording's frames count from
// 1 and its first line is the view's size. A recording that runs is ended first. False
// with a one-line error, and no recording.
bool AfxStartRecording(const std::string& path, std::string& error);
// Ends the recording with a line under its last frame (frames, the --frames of its
// replay), as the exit's line ends a recording that ends with the program, and closes it.
// False, with a one-line error, when it could not be written completely.
bool AfxStopRecording(std::uint64_t& frames, std::string& error);
bool AfxIsRecording();

// Plays the script text as --play plays a file, held back input and all; name names it
// in messages. A running program's reset reaches the recording, as every played command
// does. False, with the offscreen runner's one-line message and nothing changed, when the
// text does not parse.
bool AfxPlayScript(const std::string& name, const std::string& text, std::string& error);
bool AfxIsPlaying();
// The user's commands that a played text holds back while it plays: those it may play
// itself but the exit (about, reset), and the page's recording and playing of sessions.
bool AfxHeldWhilePlaying(UINT id);

// Writes the scene state into the dump folder of AfxStartSession now; false with a
// one-line error. Once the program has ended, the folder holds the dump of its end.
bool AfxDumpStateNow(std::string& error);

// Writes the scene state into dir; false with a one-line error. Given by the application
// at start-up; the dump of --dump-state calls it when the exit command or the close box
// ends the program, while the windows still exist.
using AfxStateDumper = bool (*)(const std::string& dir, std::string& error);
void AfxSetStateDumper(AfxStateDumper dumper);
