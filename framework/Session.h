// What the program keeps of a session beyond its window, the same on every backend with
// a user: the recording of its input (--record), the input played from a file (--play) in
// place of the user's, and the scene state at its normal end (--dump-state). The page,
// which has no command line, chooses its recording and the texts it plays while it runs.
// A backend starts and ends the session and routes its input through it (BackendCalls.h).
#pragma once

#include "AfxTypes.h"

#include <cstdint>
#include <string>

// The frames presented so far; a picture drawn again is none.
std::uint64_t AfxFramesPresented();

// The key polls and presents of CWnd (Wnd.cpp): the key state answered from the played
// file while one plays, else the backend's, recorded as polled; the backend's present,
// counted and recorded as a frame unless the window draws its picture again.
SHORT AfxSessionGetAsyncKeyState(int vKey);
BOOL AfxSessionSwapBuffers(HDC hdc);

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
