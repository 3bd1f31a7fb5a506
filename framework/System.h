// System services: the millisecond clock, sleeping, the asynchronous key state and the
// C runtime's random source.
#pragma once

#include "AfxTypes.h"

#ifndef _WIN32
// On Windows the clock, sleeping and the key state are the system's (<windows.h>).

// Milliseconds since an arbitrary start, wrapping around at 2^32.
DWORD GetTickCount();
void Sleep(DWORD dwMilliseconds);

constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_F1 = 0x70; // F1 to F24 follow each other
constexpr int VK_F11 = 0x7A;
constexpr int VK_F12 = 0x7B;
constexpr int VK_F24 = 0x87;
#endif

namespace crt {
// The C runtime's generator: a 32-bit state starting at 1, one sequence per process.
// Returns 0..32767.
int rand();
// Starts the sequence again from the state given (1: as at the program's start).
void srand(unsigned seed);
}
