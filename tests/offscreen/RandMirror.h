// An independent copy of the C runtime's generator, kept in step with the program's draws
// so that a test can tell exactly how many values a stage drew.
#pragma once

#include <cstdint>

class RandMirror {
public:
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFFu);
    }
    void Skip(int n)
    {
        for (int i = 0; i < n; ++i)
            Next();
    }

private:
    std::uint32_t m_state = 1;
};
