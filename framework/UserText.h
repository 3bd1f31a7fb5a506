// What the runner reads from its user and echoes back: strict decimal numbers, and input
// shown in messages so that it stays short and on one line.
#pragma once

#include <cstddef>
#include <string>

enum class NumberReading { Ok, NotANumber, OutOfRange };

// Plain decimal digits with an optional leading '-'; nothing else, not even a space or a
// '+'. A negative number is out of range wherever lo is not negative.
NumberReading ReadDecimal(const std::string& text, long long lo, long long hi, long long& value);

// The text with control bytes escaped as \xNN, cut after maxBytes with "…" (never inside
// a UTF-8 sequence).
std::string Printable(const std::string& text, std::size_t maxBytes);

// The text in single quotes, control bytes escaped as \xNN, cut after 40 bytes with "…".
std::string Quoted(const std::string& text);

// A path in the same form, but cut at the front: the end of a path names the file.
std::string PrintablePath(const std::string& path);
std::string QuotedPath(const std::string& path);
