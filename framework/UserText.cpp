/*
 * Parses decimal numbers strictly and makes arbitrary input fit to print in a message. The
 * printing functions share one scheme: cut the raw bytes at a UTF-8 character boundary, escape
 * what is left, then mark the cut with an ellipsis. Texts lose their end and paths their
 * beginning.
 */
#include "UserText.h"

#include <climits>
#include <cstdio>

namespace {

constexpr std::size_t kShownBytes = 40;
constexpr const char* kEllipsis = "…";

bool IsControl(unsigned char c)
{
    // Bytes from 0x80 up are not control bytes here, so UTF-8 sequences pass through Escaped
    // unchanged.
    return c < 0x20 || c == 0x7f;
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsControl(c)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

NumberReading ReadDecimal(const std::string& text, long long lo, long long hi, long long& value)
{
    const bool negative = !text.empty() && text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    if (i == text.size())
        return NumberReading::NotANumber;
    // Counted in the negative range, which holds every long long; overflow only saturates.
    long long v = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return NumberReading::NotANumber;
        const int digit = text[i] - '0';
        // Tests before multiplying, as signed overflow is undefined. With v at -922337203685477580
        // a further 8 just fits, giving LLONG_MIN, while a 9 sets overflow. The loop still runs
        // on, so a later non-digit yields NotANumber.
        if (v < (LLONG_MIN + digit) / 10)
            overflow = true;
        else
            v = v * 10 - digit;
    }
    if (!negative) {
        if (v == LLONG_MIN)
            overflow = true;
        else
            v = -v;
    }
    // Because of the sign test even "-0" is out of range when lo is 0. The caller's value is
    // written only on Ok.
    if (overflow || (negative && lo >= 0) || v < lo || v > hi)
        return NumberReading::OutOfRange;
    value = v;
    return NumberReading::Ok;
}

std::string Printable(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return Escaped(text);
    // The limit counts bytes before escaping. If text[cut] continues a character, cut moves back
    // to its first byte, dropping that character whole: "abc…" cut at 4 becomes "abc" plus the
    // ellipsis.
    std::size_t cut = maxBytes;
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut])))
        --cut;
    return Escaped(text.substr(0, cut)) + kEllipsis;
}

std::string Quoted(const std::string& text)
{
    return "'" + Printable(text, kShownBytes) + "'";
}

std::string PrintablePath(const std::string& path)
{
    if (path.size() <= kShownBytes)
        return Escaped(path);
    // Here the cut moves forward, so a character split by it is dropped from the kept end.
    std::size_t from = path.size() - kShownBytes;
    while (from < path.size() && IsContinuation(static_cast<unsigned char>(path[from])))
        ++from;
    return kEllipsis + Escaped(path.substr(from));
}

std::string QuotedPath(const std::string& path)
{
    return "'" + PrintablePath(path) + "'";
}
