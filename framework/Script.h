// Scripted user input, for the offscreen runner (--input) and the desktop program (--play):
// one event per line,
//   <frame> key <Left|Right|Up|Down|PageUp|PageDown|W|S> <down|up>
//   <frame> lbuttondown|lbuttonup|mousemove X Y
//   <frame> size CX CY
//   <frame> command about|exit|reset
//   <frame> tank K         (K from 1 to 5: the scene from its start in tank K, as a reset)
// Words are separated by spaces or tabs; numbers are plain decimal. Blank lines and lines
// starting with # are ignored; no other control byte may appear in a line. Frame numbers
// start at 1 and never decrease; the events of frame F are delivered before frame F runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class ScriptAction { Key, LButtonDown, LButtonUp, MouseMove, Size, CommandAbout, CommandExit, CommandReset, Tank };

struct ScriptEvent {
    std::uint64_t frame;
    ScriptAction action;
    int a; // virtual key, x, cx or the tank
    int b; // 1 for down / 0 for up, y or cy
};

// The view's client area a script starts with, until a size line changes it.
constexpr int kScriptViewWidth = 700;
constexpr int kScriptViewHeight = 700;

// Scripts are read whole; anything longer is refused.
constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

// Reads the file at path into text; on failure returns false and sets error to one line.
bool ReadScriptFile(const std::string& path, std::string& text, std::string& error);
// The lines ReadScriptFile reports: a script that cannot be read (why: the reason), and
// one longer than kMaxScriptBytes. For scripts read another way (the page's files).
std::string ScriptReadError(const std::string& path, const std::string& why);
std::string ScriptTooLongError(const std::string& path);

// Parses the script text; on failure returns false and sets error to "LINE: what is wrong".
bool ParseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);
