// The comparison of rows that the stages write only where they changed, on every level the
// processor has: a difference in any one byte is seen at every length and alignment, also
// in the words that overlap and in the last vector that overlaps the one before.
#include "SimdLevels.h"

#include "surface/SameBytes.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t MAX_LENGTH = 100;
constexpr std::size_t MAX_SHIFT = 3;

using SameBytesTest = OnEachSimdLevel<::testing::Test>;

// Room for the longest run at the largest shift, and one byte past it.
std::vector<unsigned char> Pattern()
{
    std::vector<unsigned char> bytes(MAX_SHIFT + MAX_LENGTH + 1);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 37 + 11);
    return bytes;
}

TEST_P(SameBytesTest, SeesAnyOneByteThatDiffers)
{
    const std::vector<unsigned char> a = Pattern();
    std::vector<unsigned char> b = Pattern();
    for (std::size_t shift = 0; shift <= MAX_SHIFT; ++shift) {
        for (std::size_t n = 1; n <= MAX_LENGTH; ++n) {
            EXPECT_TRUE(SameBytes(a.data() + shift, b.data() + shift, n)) << n << " bytes from " << shift;
            for (std::size_t k = 0; k < n; ++k) {
                b[shift + k] ^= 0x80;
                EXPECT_FALSE(SameBytes(a.data() + shift, b.data() + shift, n)) << "byte " << k << " of " << n;
                b[shift + k] ^= 0x80;
            }
            // Bytes past the run do not count.
            b[shift + n] ^= 1;
            EXPECT_TRUE(SameBytes(a.data() + shift, b.data() + shift, n)) << n << " bytes from " << shift;
            b[shift + n] ^= 1;
        }
    }
}

TEST_P(SameBytesTest, SeesAnyOneByteThatDiffersInAnyOfThree)
{
    const std::vector<unsigned char> b = Pattern();
    std::vector<unsigned char> a[3] = {Pattern(), Pattern(), Pattern()};
    for (std::size_t n = 1; n <= MAX_LENGTH; ++n) {
        const std::size_t shift = n % (MAX_SHIFT + 1);
        const auto same = [&] {
            return SameBytesInAll(a[0].data() + shift, a[1].data() + shift, a[2].data() + shift, b.data() + shift, n);
        };
        EXPECT_TRUE(same()) << n << " bytes";
        for (auto& copy : a) {
            for (std::size_t k = 0; k < n; ++k) {
                copy[shift + k] ^= 0x01;
                EXPECT_FALSE(same()) << "byte " << k << " of " << n;
                copy[shift + k] ^= 0x01;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SameBytesTest, ::testing::ValuesIn(SIMD_LEVELS), SimdLevelTestName);

} // namespace
