// libFuzzer target: the input script parser. Any text either parses into events that the
// runner can deliver as they are, or is refused with one short printable line.
#include "FuzzChecks.h"

#include "framework/AfxTypes.h"
#include "framework/Script.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptEvent> events;
    std::string error;
    if (!ParseScript(text, events, error)) {
        CheckMessage(error);
        return 0;
    }
    std::uint64_t last = 1;
    for (const ScriptEvent& ev : events) {
        if (ev.frame < last)
            std::abort();
        last = ev.frame;
        if (ev.action == ScriptAction::Size && (ev.a < 0 || ev.a > 8192 || ev.b < 0 || ev.b > 8192))
            std::abort();
        if (ev.action == ScriptAction::Key && (ev.a < 0 || ev.a > 255 || (ev.b != 0 && ev.b != 1)))
            std::abort();
        if (ev.action == ScriptAction::Tank && (ev.a < 1 || ev.a > AFX_TANK_COUNT))
            std::abort();
    }
    return 0;
}
