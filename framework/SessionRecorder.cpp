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

void SessionRecorder::Line(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    const bool ok = std::fprintf(m_out, "%llu ", static_cast<unsigned long long>(Frame())) > 0 &&
                    std::vfprintf(m_out, format, args) > 0;
    va_end(args);
    m_good = m_good && ok;
}

void SessionRecorder::KeyPolled(int vKey, bool down)
{
    for (unsigned i = 0; i < sizeof kKeys / sizeof kKeys[0]; ++i) {
        if (kKeys[i].vKey != vKey)
            continue;
        const unsigned bit = 1u << i;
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
        what = "size";
        break;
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
    if (id == ID_APP_ABOUT)
        Line("command about\n");
    else if (id == ID_APP_EXIT)
        Line("command exit\n");
    else if (id == ID_FILE_RESET)
        Line("command reset\n");
    else if (const int tank = AfxTankOfCommand(id))
        Line("tank %d\n", tank);
    else
        return;
    // The session may end inside the command.
    m_good = m_good && std::fflush(m_out) == 0;
}

void SessionRecorder::FramePresented()
{
    ++m_presented;
    m_good = m_good && std::fflush(m_out) == 0;
}
