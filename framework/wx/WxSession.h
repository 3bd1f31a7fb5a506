// What the desktop program keeps of a session beyond its window: the recording of its
// input (--record) and the scene state at its normal end (--dump-state).
#pragma once

#include "framework/AfxTypes.h"

#include <string>

namespace wxbackend {

struct SessionOptions {
    std::string recordPath;
    bool force = false; // the recording may replace an existing file
    std::string dumpDir;
};

// Reads the command line. Returns -1 to run with these options, or the exit status once
// --help or --version has been answered or a bad argument reported in one line.
int ParseCommandLine(int argc, char** argv, SessionOptions& options);

// Opens the recording and makes the dump folder. False after one line on stderr.
bool StartSession(const SessionOptions& options);
// Closes the recording; the program's exit status, 1 where the recording or the dump failed.
int EndSession(int status);

// Where the backend learns what a session is made of: every key poll, every message it
// sends to a window (before it is sent), every frame presented.
void RecordKeyPoll(int vKey, bool down);
void RecordMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
void RecordFrame();

} // namespace wxbackend
