// The progress of a long run on one updating line of stderr: frames done of all, frames a
// second and the time left. Silent when stderr is not a terminal, and for the first
// seconds of a run.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

// Whether a progress line stands unended on the terminal: a signal that ends the run ends
// the line first, so that the shell's prompt starts on a line of its own.
extern std::atomic<bool> g_progressLineOpen;

class Progress {
public:
    explicit Progress(std::uint64_t total);

    void FrameDone(std::uint64_t done);
    // Ends the line, if one was shown.
    void End();

private:
    using Clock = std::chrono::steady_clock;

    std::uint64_t m_total;
    bool m_terminal;
    bool m_shown = false;
    Clock::time_point m_start;
    Clock::time_point m_next;
};
