// What every message of the runner's input readers must be, whatever the input: one
// short line of printable text.
#pragma once

#include <cstdlib>
#include <string>

inline void CheckMessage(const std::string& message)
{
    constexpr std::size_t kLongest = 300;
    if (message.empty() || message.size() > kLongest)
        std::abort();
    for (const char ch : message) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f)
            std::abort();
    }
}
