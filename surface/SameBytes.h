// Whether runs of bytes are the same, for the stages that write a row of the grid only where
// it changed (most rows stay as they were from one frame to the next, and reading a row
// costs far less than writing it). Runs of 4 to 16 bytes are compared as two words. Longer
// runs, on the vector levels, 16 bytes at a time in SSE2 intrinsics, which in WebAssembly
// are SIMD128 (its C library's memcmp goes a word at a time); in plain code by memcmp.
#pragma once

#include "view/SimdLevel.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace same_bytes {

// The first word and the last, which overlap below two words: n from sizeof(Word) to
// twice that.
template <typename Word>
inline bool SameWords(const unsigned char* a, const unsigned char* b, std::size_t n)
{
    Word x[2], y[2];
    std::memcpy(&x[0], a, sizeof(Word));
    std::memcpy(&y[0], b, sizeof(Word));
    std::memcpy(&x[1], a + n - sizeof(Word), sizeof(Word));
    std::memcpy(&y[1], b + n - sizeof(Word), sizeof(Word));
    return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
}

#if defined(__SSE2__)
inline __m128i Load(const unsigned char* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline bool Zero(__m128i v)
{
    return _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())) == 0xFFFF;
}
#endif

} // namespace same_bytes

inline bool SameBytes(const void* a, const void* b, std::size_t n)
{
    const auto* p = static_cast<const unsigned char*>(a);
    const auto* q = static_cast<const unsigned char*>(b);
    if (n >= 8 && n <= 16)
        return same_bytes::SameWords<std::uint64_t>(p, q, n);
    if (n >= 4 && n < 8)
        return same_bytes::SameWords<std::uint32_t>(p, q, n);
#if defined(__SSE2__)
    if (n > 16 && ActiveSimdLevel() != SimdLevel::Scalar) {
        using same_bytes::Load;
        const auto differ = [&](std::size_t k) { return _mm_xor_si128(Load(p + k), Load(q + k)); };
        __m128i d[4] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()};
        std::size_t k = 0;
        for (; k + 64 <= n; k += 64)
            for (int j = 0; j < 4; ++j)
                d[j] = _mm_or_si128(d[j], differ(k + 16 * j));
        for (; k + 16 <= n; k += 16)
            d[0] = _mm_or_si128(d[0], differ(k));
        // The last bytes as the last sixteen, overlapping what went before.
        if (k < n)
            d[1] = _mm_or_si128(d[1], differ(n - 16));
        return same_bytes::Zero(_mm_or_si128(_mm_or_si128(d[0], d[1]), _mm_or_si128(d[2], d[3])));
    }
#endif
    return std::memcmp(a, b, n) == 0;
}

// Whether each of a0, a1 and a2 holds the same n bytes as b, in one pass over b.
inline bool SameBytesInAll(const void* a0, const void* a1, const void* a2, const void* b, std::size_t n)
{
#if defined(__SSE2__)
    if (n > 16 && ActiveSimdLevel() != SimdLevel::Scalar) {
        using same_bytes::Load;
        const unsigned char* p[3] = {static_cast<const unsigned char*>(a0), static_cast<const unsigned char*>(a1),
                                     static_cast<const unsigned char*>(a2)};
        const auto* q = static_cast<const unsigned char*>(b);
        __m128i d[3] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()};
        const auto compare = [&](std::size_t k) {
            const __m128i w = Load(q + k);
            for (int j = 0; j < 3; ++j)
                d[j] = _mm_or_si128(d[j], _mm_xor_si128(w, Load(p[j] + k)));
        };
        std::size_t k = 0;
        for (; k + 16 <= n; k += 16)
            compare(k);
        if (k < n)
            compare(n - 16);
        return same_bytes::Zero(_mm_or_si128(_mm_or_si128(d[0], d[1]), d[2]));
    }
#endif
    return SameBytes(a0, b, n) && SameBytes(a1, b, n) && SameBytes(a2, b, n);
}
