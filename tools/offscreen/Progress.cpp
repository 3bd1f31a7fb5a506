/*
 * Keeps one line on stderr up to date from the frame counts passed to FrameDone, which redraws it
 * only when the next time is due or the last frame is done. End closes the line and clears the
 * flag that a signal handler reads.
 */
#include "Progress.h"

#include <unistd.h>

#include <cstdio>

namespace {

// Runs shorter than this finish before a line would help.
constexpr std::chrono::seconds kQuietStart{2};
constexpr std::chrono::milliseconds kEvery{250};

} // namespace

std::atomic<bool> g_progressLineOpen{false};
static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");

Progress::Progress(std::uint64_t total)
    : m_total(total), m_terminal(::isatty(STDERR_FILENO) == 1), m_start(Clock::now()), m_next(m_start + kQuietStart)
{
}

void Progress::FrameDone(std::uint64_t done)
{
    if (!m_terminal)
        return;
    const Clock::time_point now = Clock::now();
    if (now < m_next && done != m_total)
        return;
    // A run that finishes before its first redraw leaves no line at all.
    if (!m_shown && done == m_total)
        return;
    m_next = now + kEvery;
    m_shown = true;
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    const double fps = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    // Rounded to whole seconds: 100 of 1000 frames in 8 s is 12.5 frames/s, so 72 s, shown as
    // 1:12. The subtraction is unsigned, so done must not exceed m_total.
    const auto left = static_cast<unsigned long long>(fps > 0 ? static_cast<double>(m_total - done) / fps + 0.5 : 0);
    // \r returns to the start of the line, \033[K clears what a longer line left.
    std::fprintf(stderr, "\r%llu of %llu frames, %.1f frames/s, %llu:%02llu left\033[K",
                 static_cast<unsigned long long>(done), static_cast<unsigned long long>(m_total), fps, left / 60,
                 left % 60);
    std::fflush(stderr);
    g_progressLineOpen = true;
}

void Progress::End()
{
    if (m_shown)
        std::fputc('\n', stderr);
    m_shown = false;
    g_progressLineOpen = false;
}
