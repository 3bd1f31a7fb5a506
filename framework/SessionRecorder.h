// Writes the user input of a running session in the script format of the offscreen
// runner (aquabox-offscreen --input), so that the session can be replayed frame for frame.
//
// Frame F is the frame that runs after F - 1 frames have been presented. Each line names
// the frame whose input it is: a key of the key table that the frame's key poll saw go
// down or up, a size or left-button message delivered to the view before that frame, or
// the about, exit, reset and tank commands. The lines of a frame reach the file when it is presented.
// Sizes that follow each other within a frame (a window manager's churn while the window is
// mapped: 696 673, 0 0, 236 148) are written as the last of them, with the last size of
// both sides before it where the last is a minimised view: the view keeps only the last
// size it was given with both sides, so a replay reaches the same scene bit for bit.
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
    // Writes the sizes held back, before the file is closed.
    void Finish() { WriteSizes(Frame()); }
    // Ends a recording that stops while the program runs on: the view's size once more,
    // under the last frame that ran (a size the view has already changes nothing; sizes
    // that came after that frame take its place), so that the last line names the frame
    // the replay runs to, as the exit's line does for a recording that ends with the program.
    void Stop();

    // The frame whose input is being recorded now.
    std::uint64_t Frame() const { return m_presented + 1; }
    // False once a line could not be written.
    bool Good() const { return m_good; }

private:
    struct Size {
        int cx = 0;
        int cy = 0;
    };

    void Line(const char* format, ...);
    void WriteSizes(std::uint64_t frame);
    void WriteSize(std::uint64_t frame, Size size);

    std::FILE* m_out;
    std::uint64_t m_presented = 0;
    unsigned m_keysDown = 0; // one bit per key of the key table
    // The sizes in a row not written yet: the last, and the last with both sides.
    bool m_sizes = false;
    bool m_shown = false;
    Size m_lastSize;
    Size m_lastShown;
    Size m_written; // the last size written
    bool m_anyWritten = false;
    std::uint64_t m_lastFrame = 0; // the frame of the last line written
    bool m_exited = false;
    bool m_good = true;
};
