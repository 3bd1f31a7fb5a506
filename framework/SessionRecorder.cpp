#include "SessionRecorder.h"

#include "System.h"

#include <cstdarg>

namespace {

struct RecordedKey {
    int vKey;
    const char* name;
};

// The keys the view polls, under their script names.
constexpr RecordedKey kKeys[] = {
    {VK_LEFT, "Left"}, {VK_RIGHT, "Right"}, {VK_UP, "Up"}, {VK_DOWN, "Down"},
    {VK_PRIOR, "PageUp"}, {VK_NEXT, "PageDown"}, {'W', "W"}, {'S', "S"},
};

} // namespace

SessionRecorder::SessionRecorder(std::FILE* out) : m_out(out)
{
}

// Any line but a size ends a row of sizes.
void SessionRecorder::Line(const char* format, ...)
{
    WriteSizes(Frame());
    std::va_list args;
    va_start(args, format);
    const bool ok = std::fprintf(m_out, "%llu ", static_cast<unsigned long long>(Frame())) > 0 &&
                    std::vfprintf(m_out, format, args) > 0;
    va_end(args);
    m_good = m_good && ok;
    m_lastFrame = Frame();
}

void SessionRecorder::WriteSizes(std::uint64_t frame)
{
    if (!m_sizes)
        return;
    m_sizes = false;
    const bool minimised = m_lastSize.cx == 0 || m_lastSize.cy == 0;
    if (minimised && m_shown)
        WriteSize(frame, m_lastShown);
    WriteSize(frame, m_lastSize);
    m_shown = false;
}

void SessionRecorder::WriteSize(std::uint64_t frame, Size size)
{
    m_good = m_good && std::fprintf(m_out, "%llu size %d %d\n", static_cast<unsigned long long>(frame), size.cx,
                                    size.cy) > 0;
    m_written = size;
    m_anyWritten = true;
    m_lastFrame = frame;
}

void SessionRecorder::Stop()
{
    if (m_exited || m_presented == 0) {
        WriteSizes(Frame());
        return;
    }
    // Under the last frame presented, or under the next where input after it was written
    // already: the frame numbers of a file never go down.
    const std::uint64_t frame = m_lastFrame > m_presented ? m_lastFrame : m_presented;
    if (m_sizes)
        WriteSizes(frame);
    else if (m_anyWritten)
        WriteSize(frame, m_written);
}

void SessionRecorder::KeyPolled(int vKey, bool down)
{
    for (unsigned i = 0; i < sizeof kKeys / sizeof kKeys[0]; ++i) {
        if (kKeys[i].vKey != vKey)
            continue;
        const unsigned bit = 1u << i;
        // Polls repeat, so only a change is written. With no bits set, Right (index 1, bit 2)
        // polled down writes "key Right down"; polled down again, it writes nothing.
        if (((m_keysDown & bit) != 0) != down) {
            m_keysDown ^= bit;
            Line("key %s %s\n", kKeys[i].name, down ? "down" : "up");
        }
        return;
    }
}

void SessionRecorder::ViewMessage(UINT message, LPARAM lParam)
{
    const char* what = nullptr;
    switch (message) {
    case WM_SIZE:
        m_sizes = true;
        m_lastSize = {AfxPairLo(lParam), AfxPairHi(lParam)};
        if (m_lastSize.cx != 0 && m_lastSize.cy != 0) {
            m_shown = true;
            m_lastShown = m_lastSize;
        }
        return;
    case WM_LBUTTONDOWN:
        what = "lbuttondown";
        break;
    case WM_LBUTTONUP:
        what = "lbuttonup";
        break;
    case WM_MOUSEMOVE:
        what = "mousemove";
        break;
    default:
        // The view has no handler for anything else (the second press of a double click
        // included), so nothing else changes the scene.
        return;
    }
    Line("%s %d %d\n", what, AfxPairLo(lParam), AfxPairHi(lParam));
}

bool SessionRecorder::IsSessionCommand(UINT id)
{
    return id == ID_APP_ABOUT || id == ID_APP_EXIT || id == ID_FILE_RESET || AfxTankOfCommand(id) != 0;
}

void SessionRecorder::Command(UINT id)
{
    if (id == ID_APP_ABOUT) {
        Line("command about\n");
    } else if (id == ID_APP_EXIT) {
        Line("command exit\n");
        m_exited = true;
    } else if (id == ID_FILE_RESET) {
        Line("command reset\n");
    } else if (const int tank = AfxTankOfCommand(id)) {
        Line("tank %d\n", tank);
    } else {
        return;
    }
    // The session may end inside the command.
    m_good = m_good && std::fflush(m_out) == 0;
}

void SessionRecorder::FramePresented()
{
    WriteSizes(Frame());
    ++m_presented;
    m_good = m_good && std::fflush(m_out) == 0;
}
