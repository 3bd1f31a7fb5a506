// The scene's own functions give one NaN on every processor: the default quiet NaN, whatever
// the sign and payload of a NaN argument (a processor's own arithmetic would pass the payload
// on, and x86-64 makes the NaN of inf - inf negative where 64-bit Arm does not).
#include "math/CrMath.h"
#include "tests/math/FloatBits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using namespace crmath_bits;

const double INF = std::numeric_limits<double>::infinity();

// Quiet and signalling, either sign, with and without payload.
const std::uint64_t NANS[] = {0x7ff8000000000000ULL, 0xfff8000000000000ULL, 0x7ff8000000000123ULL,
                              0xfffc000000000001ULL, 0x7ff0000000000001ULL, 0xfff4000000000000ULL,
                              0x7fffffffffffffffULL};

} // namespace

TEST(CrMath, SinAndCosOfNanOrInfinityAreTheDefaultNan)
{
    for (const std::uint64_t nan : NANS) {
        EXPECT_EQ(Bits(crmath::Sin(FromBits(nan))), DEFAULT_NAN) << std::hex << nan;
        EXPECT_EQ(Bits(crmath::Cos(FromBits(nan))), DEFAULT_NAN) << std::hex << nan;
    }
    for (const double x : {INF, -INF}) {
        EXPECT_EQ(Bits(crmath::Sin(x)), DEFAULT_NAN) << x;
        EXPECT_EQ(Bits(crmath::Cos(x)), DEFAULT_NAN) << x;
    }
}

TEST(CrMath, Atan2WithANanArgumentIsTheDefaultNan)
{
    for (const std::uint64_t nan : NANS) {
        for (const double other : {0.0, -0.0, 1.0, -0x1p-1074, INF, -INF, FromBits(0xfff8000000000042ULL)}) {
            EXPECT_EQ(Bits(crmath::Atan2(FromBits(nan), other)), DEFAULT_NAN) << std::hex << nan << " " << other;
            EXPECT_EQ(Bits(crmath::Atan2(other, FromBits(nan))), DEFAULT_NAN) << std::hex << nan << " " << other;
        }
    }
}
