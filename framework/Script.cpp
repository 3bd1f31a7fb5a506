/*
 * Turns the text of an input script into a list of events. ReadScriptFile loads a file whole,
 * within a size limit, and ParseScript walks such a text line by line: it rejects control bytes,
 * splits the line into words and has ParseLine fill one event. ParseLine reports a problem as a
 * text, to which ParseScript adds the line number before it stops. The last frame number is what
 * one line passes on to the next, to keep the events in order.
 */
#include "Script.h"

#include "FileSystem.h"
#include "System.h"
#include "UserText.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct KeyName {
    const char* name;
    int vKey;
};

// Names must match exactly, case included. The codes are all positive, which leaves -1 free to
// mean "not found" in ParseLine.
const KeyName kKeyNames[] = {
    {"Left", VK_LEFT}, {"Right", VK_RIGHT}, {"Up", VK_UP}, {"Down", VK_DOWN},
    {"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT}, {"W", 'W'}, {"S", 'S'},
};

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t';
}

// Where the first byte is that may not appear in a line (tabs separate words), or npos.
std::size_t FindControlByte(const std::string& line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed, and UTF-8
        // text in a comment would be taken for control bytes.
        const auto c = static_cast<unsigned char>(line[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            return i;
    }
    return std::string::npos;
}

// Runs of separators, and those at either end, produce no empty words, so a blank line leaves
// words empty.
void SplitWords(const std::string& line, std::vector<std::string>& words)
{
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSeparator(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsSeparator(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
}

// Parses one non-comment line; returns an empty string or what is wrong with it.
std::string ParseLine(const std::vector<std::string>& w, std::uint64_t lastFrame, ScriptEvent& ev)
{
    long long frame = 0;
    // The caller must pass at least one word. The range starts at 1, so the cast to unsigned below
    // can't change the value.
    switch (ReadDecimal(w[0], 1, LLONG_MAX, frame)) {
    case NumberReading::NotANumber:
        return "frame number " + Quoted(w[0]) + " is not a number";
    case NumberReading::OutOfRange:
        return "frame number " + Quoted(w[0]) + " is not a whole number of 1 or more";
    case NumberReading::Ok:
        break;
    }
    // Equal numbers pass, so several events can share a frame; they keep the order of their lines.
    if (static_cast<std::uint64_t>(frame) < lastFrame)
        return "frame numbers must not decrease: " + std::to_string(frame) + " after " + std::to_string(lastFrame);
    // ev is filled step by step, so after an error it may be half set and must not be used.
    ev.frame = static_cast<std::uint64_t>(frame);
    if (w.size() < 2)
        return "an event is missing after the frame number";
    const std::string& what = w[1];

    if (what == "key") {
        if (w.size() != 4)
            return "expected: <frame> key <Left|Right|Up|Down|PageUp|PageDown|W|S> <down|up>";
        ev.action = ScriptAction::Key;
        ev.a = -1;
        for (const KeyName& k : kKeyNames) {
            if (w[2] == k.name)
                ev.a = k.vKey;
        }
        if (ev.a < 0)
            return "unknown key " + Quoted(w[2]) + " (Left, Right, Up, Down, PageUp, PageDown, W or S)";
        if (w[3] != "down" && w[3] != "up")
            return "key state " + Quoted(w[3]) + " is neither down nor up";
        ev.b = w[3] == "down" ? 1 : 0;
        return "";
    }
    if (what == "lbuttondown" || what == "lbuttonup" || what == "mousemove" || what == "size") {
        const bool size = what == "size";
        if (w.size() != 4)
            return "expected: <frame> " + what + (size ? " CX CY" : " X Y");
        // Mouse coordinates may be negative and span all of int, while sizes stay within 0 to
        // 8192. Either range fits in int, so the casts further down lose nothing.
        const long long lo = size ? 0 : INT_MIN;
        const long long hi = size ? 8192 : INT_MAX;
        long long v[2] = {0, 0};
        // Words 2 and 3 are there because the count was checked above; the first bad one is the
        // one reported.
        for (int i = 0; i < 2; ++i) {
            const std::string& word = w[2 + i];
            switch (ReadDecimal(word, lo, hi, v[i])) {
            case NumberReading::NotANumber:
                return Quoted(word) + " is not a number";
            case NumberReading::OutOfRange:
                return size ? "size needs two whole numbers from 0 to 8192, not " + Quoted(word)
                            : "coordinate " + Quoted(word) + " is out of range";
            case NumberReading::Ok:
                break;
            }
        }
        // The outer test let in just four words, so what is left at the end can only be mousemove.
        ev.action = size ? ScriptAction::Size
                  : what == "lbuttondown" ? ScriptAction::LButtonDown
                  : what == "lbuttonup"   ? ScriptAction::LButtonUp
                                          : ScriptAction::MouseMove;
        ev.a = static_cast<int>(v[0]);
        ev.b = static_cast<int>(v[1]);
        return "";
    }
    if (what == "command") {
        if (w.size() != 3 || (w[2] != "about" && w[2] != "exit" && w[2] != "reset"))
            return "expected: <frame> command about|exit|reset";
        ev.action = w[2] == "about" ? ScriptAction::CommandAbout
                  : w[2] == "exit"  ? ScriptAction::CommandExit
                                    : ScriptAction::CommandReset;
        ev.a = ev.b = 0;
        return "";
    }
    if (what == "tank") {
        long long tank = 0;
        // The count is tested first, so w[2] is read only when it exists. A word that isn't a
        // number and a tank out of range get the same message.
        if (w.size() != 3 || ReadDecimal(w[2], 1, AFX_TANK_COUNT, tank) != NumberReading::Ok)
            return "expected: <frame> tank K, K a whole number from 1 to " + std::to_string(AFX_TANK_COUNT);
        ev.action = ScriptAction::Tank;
        ev.a = static_cast<int>(tank);
        ev.b = 0;
        return "";
    }
    return "unknown event " + Quoted(what);
}

} // namespace

std::string ScriptReadError(const std::string& path, const std::string& why)
{
    return "cannot read the input script " + QuotedPath(path) + ": " + why;
}

std::string ScriptTooLongError(const std::string& path)
{
    // The shift by 20 turns bytes into MiB, so the message follows the constant: 64 << 20 is shown
    // as 64.
    return "the input script " + QuotedPath(path) + " is longer than " + std::to_string(kMaxScriptBytes >> 20) +
           " MiB";
}

bool ReadScriptFile(const std::string& path, std::string& text, std::string& error)
{
    // Said in the same words on every system (Windows would tell a folder as access denied).
    if (AfxGetPathKind(path) == AfxPathKind::Folder)
        return error = "the input script " + QuotedPath(path) + " is a folder", false;
    std::string why;
    // Closes the file on every return below; with a null pointer the deleter isn't called.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(AfxOpenForReading(path, why), &std::fclose);
    if (!f) {
        error = ScriptReadError(path, why);
        return false;
    }
    if (!AfxReadRest(f.get(), text, kMaxScriptBytes, why)) {
        error = ScriptReadError(path, why);
        return false;
    }
    // A text of exactly kMaxScriptBytes is still accepted.
    if (text.size() > kMaxScriptBytes) {
        error = ScriptTooLongError(path);
        return false;
    }
    return true;
}

// Events are appended to what the vector already holds. On failure those of the lines before the
// bad one remain in it, so the result has to be checked before events is used.
bool ParseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error)
{
    // The lowest frame allowed, so the first event passes the order check whatever its number.
    std::uint64_t lastFrame = 1;
    std::vector<std::string> w;
    std::size_t start = 0;
    for (std::uint64_t number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline ends with the text; start then becomes size + 1, which
        // ends the loop.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Has to come before the control byte check, which would refuse each line of a file with
        // CRLF endings. Only one '\r' is dropped; a further one is an error.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t bad = FindControlByte(line);
        if (bad != std::string::npos) {
            char hex[8];
            // Four characters and the null, so 8 bytes are enough: byte 7 is shown as \x07.
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(line[bad]));
            error = std::to_string(number) + ": control byte " + hex + " in the line";
            return false;
        }
        SplitWords(line, w);
        // Tested on the first word, so a # may be indented. Comments have passed the control byte
        // check by now, and skipped lines still count in number.
        if (w.empty() || w[0][0] == '#')
            continue;
        ScriptEvent ev{};
        const std::string problem = ParseLine(w, lastFrame, ev);
        if (!problem.empty()) {
            error = std::to_string(number) + ": " + problem;
            return false;
        }
        // Moves on only after a good line, and gives ParseLine the limit for the next: after frame
        // 10, a line for 9 is refused.
        lastFrame = ev.frame;
        events.push_back(ev);
    }
    return true;
}
