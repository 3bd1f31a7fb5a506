// Results of the scene's own functions compared as their bits: the correctly rounded double,
// and for a NaN the one NaN every processor must give, the default quiet NaN (a processor's
// own arithmetic would pass on a NaN argument's sign and payload).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace crmath_bits {

constexpr std::uint64_t DEFAULT_NAN = 0x7ff8000000000000ULL;

inline std::uint64_t Bits(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

inline double FromBits(std::uint64_t b)
{
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

inline float FromBits32(std::uint32_t b)
{
    float x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// The bits of the right result, where want is the correctly rounded value or a NaN.
inline std::uint64_t RightBits(double want)
{
    return std::isnan(want) ? DEFAULT_NAN : Bits(want);
}

// got is want, and where want is a NaN, the default quiet NaN.
inline bool SameResult(double got, double want)
{
    return Bits(got) == RightBits(want);
}

} // namespace crmath_bits
