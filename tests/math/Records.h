// The records the checkers write of the arguments they checked and the right results,
// MPFR's, for crmath-replay to compute again on another processor (scripts/check-math runs
// it on 64-bit Arm under qemu-aarch64): four 64-bit words each, in the byte order of the
// machine (little-endian on both).
#pragma once

#include "tests/math/FloatBits.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace crmath_records {

enum Function : std::uint64_t { ATAN2 = 0, SIN = 1, COS = 2 };

struct Record {
    std::uint64_t function;
    std::uint64_t a, b; // the arguments' bits: atan2(a, b), sin(a), cos(a)
    std::uint64_t result; // the right result's bits: a NaN is the default quiet NaN
};

// want: the correctly rounded result, or a NaN.
inline Record Make(Function f, double a, double b, double want)
{
    return {f, crmath_bits::Bits(a), crmath_bits::Bits(b), crmath_bits::RightBits(want)};
}

// Writes the records to path; false, with the reason on stderr, where that fails.
inline bool Write(const char* path, const std::vector<Record>& records)
{
    std::FILE* f = std::fopen(path, "wb");
    bool ok = f != nullptr && std::fwrite(records.data(), sizeof(Record), records.size(), f) == records.size();
    if (f != nullptr && std::fclose(f) != 0)
        ok = false;
    if (!ok)
        std::fprintf(stderr, "cannot write the records to %s\n", path);
    return ok;
}

} // namespace crmath_records
