/*
 * Reads a script of user input into a list of ScriptEvents, one line at a time. ParseScript splits
 * a line into words, ParseLine checks them and fills the event, and ParseInt reads the numbers. An
 * empty problem string means success, and the frame of the last event is carried along to keep the
 * order. The first bad line ends the parse; events read before it stay in the list.
 */
#include "Script.h"

#include "framework/System.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace {

struct KeyName {
    const char* name;
    int vKey;
};

const KeyName kKeyNames[] = {
    {"Left", VK_LEFT}, {"Right", VK_RIGHT}, {"Up", VK_UP}, {"Down", VK_DOWN},
    {"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT}, {"W", 'W'}, {"S", 'S'},
};

// Accepts a word only if all of it is a decimal number within lo and hi, and leaves value alone
// otherwise. An empty word needs its own test, as strtoll would read it as 0.
bool ParseInt(const std::string& word, long long lo, long long hi, long long& value)
{
    if (word.empty())
        return false;
    // strtoll reports overflow through errno but does not reset it, so an old error would
    // otherwise count as one.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi)
        return false;
    value = v;
    return true;
}

// Parses one non-comment line; returns an empty string or what is wrong with it.
std::string ParseLine(const std::vector<std::string>& w, std::uint64_t lastFrame, ScriptEvent& ev)
{
    long long frame = 0;
    if (!ParseInt(w[0], 1, LLONG_MAX, frame))
        return "frame number '" + w[0] + "' is not a whole number of 1 or more";
    // Equal frames are allowed, so several events can share one: 5 then 5 passes, 5 then 4 is
    // refused.
    if (static_cast<std::uint64_t>(frame) < lastFrame)
        return "frame numbers must not decrease: " + w[0] + " after " + std::to_string(lastFrame);
    ev.frame = static_cast<std::uint64_t>(frame);
    if (w.size() < 2)
        return "an event is missing after the frame number";
    const std::string& what = w[1];

    if (what == "key") {
        if (w.size() != 4)
            return "expected: <frame> key <Left|Right|Up|Down|PageUp|PageDown|W|S> <down|up>";
        ev.action = ScriptAction::Key;
        // Stays -1 if no name matches. Names are compared exactly, so "left" is unknown.
        ev.a = -1;
        for (const KeyName& k : kKeyNames) {
            if (w[2] == k.name)
                ev.a = k.vKey;
        }
        if (ev.a < 0)
            return "unknown key '" + w[2] + "' (Left, Right, Up, Down, PageUp, PageDown, W or S)";
        if (w[3] != "down" && w[3] != "up")
            return "key state '" + w[3] + "' is neither down nor up";
        ev.b = w[3] == "down" ? 1 : 0;
        return "";
    }
    if (what == "lbuttondown" || what == "lbuttonup" || what == "mousemove" || what == "size") {
        const bool size = what == "size";
        if (w.size() != 4)
            return "expected: <frame> " + what + (size ? " CX CY" : " X Y");
        long long a = 0;
        long long b = 0;
        // Mouse coordinates may be negative and span the whole range of int; both ranges fit the
        // casts below.
        const long long lo = size ? 0 : INT_MIN;
        const long long hi = size ? 8192 : INT_MAX;
        if (!ParseInt(w[2], lo, hi, a) || !ParseInt(w[3], lo, hi, b))
            return size ? "size needs two whole numbers from 0 to 8192" : "coordinates must be whole numbers";
        ev.action = size ? ScriptAction::Size
                  : what == "lbuttondown" ? ScriptAction::LButtonDown
                  : what == "lbuttonup"   ? ScriptAction::LButtonUp
                                          : ScriptAction::MouseMove;
        ev.a = static_cast<int>(a);
        ev.b = static_cast<int>(b);
        return "";
    }
    if (what == "command") {
        if (w.size() != 3 || (w[2] != "about" && w[2] != "exit"))
            return "expected: <frame> command about|exit";
        ev.action = w[2] == "about" ? ScriptAction::CommandAbout : ScriptAction::CommandExit;
        ev.a = ev.b = 0;
        return "";
    }
    return "unknown event '" + what + "'";
}

} // namespace

bool ParseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error)
{
    std::istringstream in(text);
    std::string line;
    // 1 is also the lowest frame ParseLine accepts, so the first event cannot break the order.
    std::uint64_t lastFrame = 1;
    // Skipped lines are counted too, so the number in an error matches the one an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        // Looks at the first word, so an indented # also starts a comment, while a # after an
        // event does not.
        if (w.empty() || w[0][0] == '#')
            continue;
        ScriptEvent ev{};
        const std::string problem = ParseLine(w, lastFrame, ev);
        if (!problem.empty()) {
            error = std::to_string(number) + ": " + problem;
            return false;
        }
        lastFrame = ev.frame;
        events.push_back(ev);
    }
    return true;
}
