// Writes the user input of a running session in the script format of the offscreen
// runner (aquabox-offscreen --input), so that the session can be replayed frame for frame.
//
// Frame F is the frame that runs after F - 1 frames have been presented. Each line names
// the frame whose input it is: a key of the key table that the frame's key poll saw go
// down or up, a size or left-button message delivered to the view before that frame, or
// the about, exit, reset and tank commands. The lines of a frame reach the file when it is
// presented.
#pragma once

#include "AfxTypes.h"

#include <cstdint>
#include <cstdio>

class SessionRecorder {
public:
    // Writes to out, which stays the caller's.
    explicit SessionRecorder(std::FILE* out);

    void KeyPolled(int vKey, bool down);
    // WM_SIZE, WM_LBUTTONDOWN, WM_LBUTTONUP or WM_MOUSEMOVE to the view, with its lParam.
    void ViewMessage(UINT message, LPARAM lParam);
    // ID_APP_ABOUT, ID_APP_EXIT, ID_FILE_RESET or a tank's command; other commands (a pause,
    // full screen, saving a picture) change nothing in the scene and are not part of a session.
    void Command(UINT id);
    // Whether the command is written (it changes what the session shows).
    static bool IsSessionCommand(UINT id);
    void FramePresented();

    // The frame whose input is being recorded now.
    std::uint64_t Frame() const { return m_presented + 1; }
    // False once a line could not be written.
    bool Good() const { return m_good; }

private:
    void Line(const char* format, ...);

    std::FILE* m_out;
    std::uint64_t m_presented = 0;
    unsigned m_keysDown = 0; // one bit per key of the key table
    bool m_good = true;
};
