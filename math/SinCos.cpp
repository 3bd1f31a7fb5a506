// The scene's sine and cosine, correctly rounded (to nearest, ties to even) for every float
// argument widened to double, and by the same construction for any double.
//
// 1. Reduction: |x| = m 2^e is reduced by pi/2 exactly. The product m 2^e (2/pi) is taken
//    modulo 4 from a 384-bit window of the bits of 2/pi that starts where the bits before it
//    would only add multiples of 4. The bits after the window add less than 2^-329 (m < 2^53),
//    so the fraction f of the nearest multiple k of pi/2 is known to 2^-329, from below, for
//    the largest doubles too. Below 2^18 a shorter reduction (ReduceShort) serves the fast
//    path where it gives r to 2^-83 of itself.
// 2. Fast path, double-double: r = f pi/2 (relative error below 2^-102), then the Taylor
//    series of sin r or cos r, |r| <= pi/4, z = r^2 <= 0.617. The leading terms are summed in
//    double-double by Horner's rule, the tail (1/9! onwards for the sine, 1/10! onwards for
//    the cosine) in double, and the tail times z is added to the low part of the last
//    double-double coefficient (1/7!, 1/8!). The error of that step, below 2^-50.2 of the
//    tail's term (the tail's own 2^-51 with its cut after 1/21! and 1/22!, and three
//    roundings), is 2^-57.1 and 2^-57.4 of the step's value, since |z tail| is at most 0.0086
//    and 0.0069 of the coefficient. Each outer step shrinks it in the ratio |z p| / |c| of
//    that step: 0.0147, 0.0309 and 0.114 for the sine, 0.011, 0.0206, 0.0514 and 0.436 for
//    the cosine, so it reaches the result as 2^-71.3 and 2^-75. Each double-double operation
//    errs by 2^-102 of its value at most, and no step cancels (each sum is at least 0.7 of
//    its larger term), which adds less than 2^-96, and r's error adds 2^-83 at most. The
//    bound used, 2^-69 of the result, covers all of it with room to spare.
// 3. Rounding test: the result is the double nearest to y = yh + yl if rounding
//    yh + (yl - e) and yh + (yl + e) gives the same double, e being the error bound widened
//    by the rounding of the two sums; rounding is monotonic, so every value in between,
//    the exact one among them, rounds to it too. This fails for about one argument in 2^15.
// 4. Slow path: the same series in 416-bit fixed point (a 32-bit integer part and 384
//    fraction bits), summed until the terms vanish. Its error, below 2^-326 absolutely, is
//    some 260 bits below the smallest result: no double lies within 2^-62 of a multiple of
//    pi/2 (the nearest is 6381956970095103 2^797).
#include "math/StrictFloat.h"

#include "math/CrMath.h"

#include <cstdint>
#include <cstring>

namespace crmath {
namespace {

struct DD {
    double hi, lo;
};

// Bits 1 to 1472 of 2/pi, most significant first: the window of the largest double ends at
// bit 1353. The constants below were computed with exact integer and rational arithmetic.
const uint32_t TWO_OVER_PI[46] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
    0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C,
    0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41,
    0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D,
    0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08,
    0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D, 0xA9E39161, 0x5EE61B08,
    0x6599855F, 0x14A06840, 0x8DFFD880, 0x4D732731,
};

// The 384 fraction bits of pi/2 (its integer part is 1), most significant first.
const uint32_t HALF_PI_FRACTION[12] = {
    0x921FB544, 0x42D18469, 0x898CC517, 0x01B839A2, 0x52049C11, 0x14CF98E8,
    0x04177D4C, 0x76273644, 0xA29410F3, 0x1C6809BB, 0xDF2A3367, 0x9A748636,
};

const DD HALF_PI_DD = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
const double HALF_PI_1 = 0x1.921fb54400000p+0, HALF_PI_2 = 0x1.0b4611a600000p-34, HALF_PI_3 = 0x1.3198a2e037073p-69;
const double TWO_OVER_PI_D = 0x1.45f306dc9c883p-1;

// The Taylor coefficients (-1)^k / (2k+1)! and (-1)^k / (2k)!, leading ones in double-double.
const DD SIN_C3 = {-0x1.5555555555555p-3, -0x1.5555555555555p-57};
const DD SIN_C5 = {0x1.1111111111111p-7, 0x1.1111111111111p-63};
const DD SIN_C7 = {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73};
const double SIN_TAIL[] = {0x1.71de3a556c734p-19, -0x1.ae64567f544e4p-26, 0x1.6124613a86d09p-33, -0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49, -0x1.2f49b46814157p-57, 0x1.71b8ef6dcf572p-66};
const DD COS_C4 = {0x1.5555555555555p-5, 0x1.5555555555555p-59};
const DD COS_C6 = {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65};
const DD COS_C8 = {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76};
const double COS_TAIL[] = {-0x1.27e4fb7789f5cp-22, 0x1.1eed8eff8d898p-29, -0x1.93974a8c07c9dp-37, 0x1.ae7f3e733b81fp-45, -0x1.6827863b97d97p-53, 0x1.e542ba4020225p-62, -0x1.0ce396db7f853p-70};

// Error bound of the fast path, relative to the result.
const double FAST_ERROR = 0x1p-69;
// The double just below pi/4: up to it, the argument is its own reduced argument.
const double BELOW_PI_OVER_4 = 0x1.921fb54442d18p-1;
// Up to here the short reduction serves (k below 2^18).
const double SHORT_REDUCTION_LIMIT = 0x1p18;

double Abs(double x)
{
    return x < 0 ? -x : x;
}

// 2^k for a normal result, built from its bits.
double Pow2(int k)
{
    const uint64_t bits = static_cast<uint64_t>(k + 1023) << 52;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Exact double and double-double arithmetic (Dekker, Knuth); no fused multiply-add.
DD FastTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

DD TwoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

DD TwoProd(double a, double b)
{
    const double p = a * b;
    const double ca = 134217729.0 * a, cb = 134217729.0 * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DD Mul(DD a, DD b)
{
    const DD p = TwoProd(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// For |a| >= |b|, as in every sum of the series: no sum cancels.
DD Add(DD a, DD b)
{
    const DD s = FastTwoSum(a.hi, b.hi);
    return FastTwoSum(s.hi, s.lo + (a.lo + b.lo));
}

DD SinSeries(DD r)
{
    const DD z = Mul(r, r);
    double tail = SIN_TAIL[6];
    for (int k = 5; k >= 0; --k)
        tail = SIN_TAIL[k] + z.hi * tail;
    DD p = FastTwoSum(SIN_C7.hi, SIN_C7.lo + z.hi * tail);
    p = Add(SIN_C5, Mul(z, p));
    p = Add(SIN_C3, Mul(z, p));
    return Add(r, Mul(r, Mul(z, p)));
}

DD CosSeries(DD r)
{
    const DD z = Mul(r, r);
    double tail = COS_TAIL[6];
    for (int k = 5; k >= 0; --k)
        tail = COS_TAIL[k] + z.hi * tail;
    DD p = FastTwoSum(COS_C8.hi, COS_C8.lo + z.hi * tail);
    p = Add(COS_C6, Mul(z, p));
    p = Add(COS_C4, Mul(z, p));
    p = Add({-0.5, 0.0}, Mul(z, p));
    return Add({1.0, 0.0}, Mul(z, p));
}

// True when y, known to within FAST_ERROR of itself, rounds to one double for certain.
bool RoundsSurely(DD y, double& out)
{
    const double e = Abs(y.hi) * FAST_ERROR + Abs(y.lo) * 0x1p-50;
    const double down = y.hi + (y.lo - e);
    const double up = y.hi + (y.lo + e);
    out = down;
    return down == up;
}

// Fixed point: w[12] is the integer part, w[11] down to w[0] the fraction in units of
// 2^-32 to 2^-384. Bit b (counted from the least significant bit of w[0]) is worth 2^(b-384).
constexpr int LIMBS = 13;
constexpr int FRACTION_BITS = 384;

struct Fixed {
    uint32_t w[LIMBS];
};

uint32_t Limb(const Fixed& f, int i)
{
    return i >= 0 && i < LIMBS ? f.w[i] : 0;
}

// The 64 bits top down to top - 63 as an integer; bits outside the number are zero.
uint64_t Bits64(const Fixed& f, int top)
{
    const int low = top - 63;
    const int limb = low >= 0 ? low / 32 : -((31 - low) / 32);
    const int shift = low - 32 * limb;
    const uint64_t lower = Limb(f, limb) | static_cast<uint64_t>(Limb(f, limb + 1)) << 32;
    const uint64_t upper = Limb(f, limb + 2);
    return shift == 0 ? lower : (lower >> shift) | (upper << (64 - shift));
}

// The index of the leading one bit, or -1 for zero.
int LeadingBit(const Fixed& f)
{
    for (int i = LIMBS - 1; i >= 0; --i) {
        if (uint32_t v = f.w[i]) {
            int b = 0;
            for (int step = 16; step > 0; step /= 2) {
                if (v >> step) {
                    v >>= step;
                    b += step;
                }
            }
            return 32 * i + b;
        }
    }
    return -1;
}

bool AnyBitBelow(const Fixed& f, int bit)
{
    for (int i = 0; i < LIMBS && 32 * i < bit; ++i) {
        const int n = bit - 32 * i;
        const uint32_t mask = n >= 32 ? 0xFFFFFFFFu : (1u << n) - 1;
        if (f.w[i] & mask)
            return true;
    }
    return false;
}

bool IsZero(const Fixed& f)
{
    return LeadingBit(f) < 0;
}

// The product, truncated to 384 fraction bits; its integer part must fit in 32 bits.
Fixed Mul(const Fixed& a, const Fixed& b)
{
    uint32_t p[2 * LIMBS] = {};
    for (int i = 0; i < LIMBS; ++i) {
        uint64_t carry = 0;
        for (int j = 0; j < LIMBS; ++j) {
            const uint64_t t = static_cast<uint64_t>(a.w[i]) * b.w[j] + p[i + j] + carry;
            p[i + j] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        p[i + LIMBS] = static_cast<uint32_t>(carry);
    }
    Fixed r;
    for (int i = 0; i < LIMBS; ++i)
        r.w[i] = p[i + LIMBS - 1];
    return r;
}

void Add(Fixed& a, const Fixed& b)
{
    uint64_t carry = 0;
    for (int i = 0; i < LIMBS; ++i) {
        const uint64_t t = static_cast<uint64_t>(a.w[i]) + b.w[i] + carry;
        a.w[i] = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
}

// a - b for a >= b.
void Subtract(Fixed& a, const Fixed& b)
{
    uint32_t borrow = 0;
    for (int i = 0; i < LIMBS; ++i) {
        const uint64_t t = static_cast<uint64_t>(a.w[i]) - b.w[i] - borrow;
        a.w[i] = static_cast<uint32_t>(t);
        borrow = static_cast<uint32_t>(t >> 63);
    }
}

void Divide(Fixed& a, uint32_t d)
{
    uint64_t rest = 0;
    for (int i = LIMBS - 1; i >= 0; --i) {
        const uint64_t t = rest << 32 | a.w[i];
        a.w[i] = static_cast<uint32_t>(t / d);
        rest = t % d;
    }
}

// A double of 2^-79 <= x < 2, exactly.
Fixed ToFixed(double x)
{
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const uint64_t m = (bits & 0xFFFFFFFFFFFFFull) | 1ull << 52;
    const int low = static_cast<int>(bits >> 52) - 1075 + FRACTION_BITS;
    const int limb = low / 32, shift = low % 32;
    Fixed f = {};
    const uint64_t lower = m << shift;
    f.w[limb] = static_cast<uint32_t>(lower);
    f.w[limb + 1] = static_cast<uint32_t>(lower >> 32);
    if (shift != 0 && limb + 2 < LIMBS)
        f.w[limb + 2] = static_cast<uint32_t>(m >> (64 - shift));
    return f;
}

// The nearest double, ties to even, of a value between 2^-330 and 2.
double RoundToDouble(const Fixed& f)
{
    const int top = LeadingBit(f);
    const uint64_t bits = Bits64(f, top);
    uint64_t m = bits >> 11;
    const bool half = bits >> 10 & 1;
    const bool sticky = (bits & 0x3FF) != 0 || AnyBitBelow(f, top - 63);
    if (half && (sticky || (m & 1)))
        ++m;
    return static_cast<double>(m) * Pow2(top - 52 - FRACTION_BITS);
}

// The double-double nearest to a fraction (below 1) to 2^-105 of itself.
DD ToDD(const Fixed& f)
{
    const int top = LeadingBit(f);
    if (top < 0)
        return {0.0, 0.0};
    const uint64_t first = Bits64(f, top), second = Bits64(f, top - 64);
    const double hi = static_cast<double>(first >> 11) * Pow2(top - 52 - FRACTION_BITS);
    const double lo = static_cast<double>((first & 0x7FF) << 42 | second >> 22) * Pow2(top - 105 - FRACTION_BITS);
    return {hi, lo};
}

Fixed HalfPi()
{
    Fixed f;
    f.w[LIMBS - 1] = 1;
    for (int i = 0; i < LIMBS - 1; ++i)
        f.w[LIMBS - 2 - i] = HALF_PI_FRACTION[i];
    return f;
}

Fixed SinOfFixed(const Fixed& r)
{
    const Fixed z = Mul(r, r);
    Fixed term = r, plus = r, minus = {};
    for (uint32_t n = 1;; ++n) {
        term = Mul(term, z);
        Divide(term, (2 * n) * (2 * n + 1));
        if (IsZero(term))
            break;
        Add(n % 2 ? minus : plus, term);
    }
    Subtract(plus, minus);
    return plus;
}

Fixed CosOfFixed(const Fixed& r)
{
    const Fixed z = Mul(r, r);
    Fixed term = {}, plus = {}, minus = {};
    term.w[LIMBS - 1] = plus.w[LIMBS - 1] = 1;
    for (uint32_t n = 1;; ++n) {
        term = Mul(term, z);
        Divide(term, (2 * n - 1) * (2 * n));
        if (IsZero(term))
            break;
        Add(n % 2 ? minus : plus, term);
    }
    Subtract(plus, minus);
    return plus;
}

// 32 bits of 2/pi from bit index q on (bit q is worth 2^-(q+1)); bits before the point are 0.
uint32_t TwoOverPiBits(int q)
{
    if (q <= -32)
        return 0;
    if (q < 0)
        return TWO_OVER_PI[0] >> -q;
    const int word = q / 32, shift = q % 32;
    if (shift == 0)
        return TWO_OVER_PI[word];
    return TWO_OVER_PI[word] << shift | TWO_OVER_PI[word + 1] >> (32 - shift);
}

struct Reduced {
    unsigned quadrant; // k mod 4
    bool negative;     // the sign of x - k pi/2
    Fixed fraction;    // |x - k pi/2| / (pi/2), at most 1/2, no integer part
};

// x = k pi/2 + f pi/2 with k the nearest integer, for a finite double x >= pi/4.
Reduced Reduce(double x)
{
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const uint64_t m = (bits & 0xFFFFFFFFFFFFFull) | 1ull << 52;
    const int e = static_cast<int>(bits >> 52) - 1075;
    const uint32_t mLow = static_cast<uint32_t>(m), mHigh = static_cast<uint32_t>(m >> 32);

    // The window W of 384 bits of 2/pi from bit index e - 2 on: x (2/pi) mod 4 is
    // (m W mod 2^384) 2^-382 less what the bits after the window would add.
    uint32_t window[LIMBS - 1];
    for (int i = 0; i < LIMBS - 1; ++i)
        window[LIMBS - 2 - i] = TwoOverPiBits(e - 2 + 32 * i);
    uint32_t p[LIMBS - 1];
    uint64_t carry = 0;
    for (int i = 0; i < LIMBS - 1; ++i) {
        const uint64_t t = static_cast<uint64_t>(window[i]) * mLow + carry;
        p[i] = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
    carry = 0;
    for (int i = 0; i + 1 < LIMBS - 1; ++i) {
        const uint64_t t = static_cast<uint64_t>(window[i]) * mHigh + p[i + 1] + carry;
        p[i + 1] = static_cast<uint32_t>(t);
        carry = t >> 32;
    }

    Reduced r;
    r.quadrant = p[LIMBS - 2] >> 30;
    r.fraction.w[LIMBS - 1] = 0;
    for (int i = LIMBS - 2; i > 0; --i)
        r.fraction.w[i] = p[i] << 2 | p[i - 1] >> 30;
    r.fraction.w[0] = p[0] << 2;
    r.negative = r.fraction.w[LIMBS - 2] >> 31;
    if (r.negative) {
        // Round k up: the fraction becomes 1 - f.
        r.quadrant = (r.quadrant + 1) & 3;
        uint32_t borrow = 0;
        for (int i = 0; i < LIMBS - 1; ++i) {
            const uint64_t t = 0 - static_cast<uint64_t>(r.fraction.w[i]) - borrow;
            r.fraction.w[i] = static_cast<uint32_t>(t);
            borrow = static_cast<uint32_t>(t >> 63);
        }
    }
    return r;
}

// Below 2^18, x = k pi/2 + r with k < 2^18 and r in double-double, from pi/2 cut into
// HALF_PI_1 + HALF_PI_2 (33 bits each) + HALF_PI_3: k HALF_PI_1 and k HALF_PI_2 are exact,
// x - k HALF_PI_1 is exact (the two are within a factor 2 of each other, k >= 1), the
// rest is summed exactly but for two roundings below 2^-104, and the cut after HALF_PI_3
// costs k 2^-122.6. So r is known to 2^-103; where |r| < 2^-20 that is not close enough
// for the series' 2^-69, and the exact reduction takes over (false).
bool ReduceShort(double x, DD& r, unsigned& quadrant, bool& negative)
{
    const double shifter = 0x1.8p52;
    const double k = (x * TWO_OVER_PI_D + shifter) - shifter;
    const double t1 = x - k * HALF_PI_1;
    const DD t2 = TwoSum(t1, -(k * HALF_PI_2));
    const DD p3 = TwoProd(k, HALF_PI_3);
    const DD s = TwoSum(t2.hi, -p3.hi);
    const DD d = FastTwoSum(s.hi, (t2.lo - p3.lo) + s.lo);
    if (Abs(d.hi) < 0x1p-20)
        return false;
    quadrant = static_cast<unsigned>(k) & 3;
    negative = d.hi < 0;
    r = negative ? DD{-d.hi, -d.lo} : d;
    return true;
}

struct Choice {
    bool useCos;   // cos |r| rather than sin |r|
    bool negative; // the result's sign
};

// sin(k pi/2 + r) is sin r, cos r, -sin r, -cos r as k mod 4 is 0 to 3.
Choice Choose(unsigned quadrant, bool rNegative)
{
    Choice c = {(quadrant & 1) != 0, (quadrant & 2) != 0};
    if (rNegative && !c.useCos)
        c.negative = !c.negative;
    return c;
}

// sin(x + shift pi/2) in fixed point, from the exact reduction.
double SlowSinShifted(double x, unsigned shift)
{
    Fixed r;
    unsigned quadrant = 0;
    bool rNegative = false;
    if (x > BELOW_PI_OVER_4) {
        const Reduced red = Reduce(x);
        r = Mul(red.fraction, HalfPi());
        quadrant = red.quadrant;
        rNegative = red.negative;
    } else {
        r = ToFixed(x);
    }
    const Choice c = Choose((quadrant + shift) & 3, rNegative);
    const double v = RoundToDouble(c.useCos ? CosOfFixed(r) : SinOfFixed(r));
    return c.negative ? -v : v;
}

// sin(x + shift pi/2) for 2^-27 <= x < infinity.
double SinShifted(double x, unsigned shift)
{
    DD r = {x, 0.0};
    unsigned quadrant = 0;
    bool rNegative = false;
    if (x > BELOW_PI_OVER_4 && !(x < SHORT_REDUCTION_LIMIT && ReduceShort(x, r, quadrant, rNegative))) {
        const Reduced red = Reduce(x);
        quadrant = red.quadrant;
        rNegative = red.negative;
        r = Mul(ToDD(red.fraction), HALF_PI_DD);
    }
    const Choice c = Choose((quadrant + shift) & 3, rNegative);
    double v;
    if (!RoundsSurely(c.useCos ? CosSeries(r) : SinSeries(r), v))
        return SlowSinShifted(x, shift);
    return c.negative ? -v : v;
}

// The default quiet NaN, the same bits on every processor (x - x would give the sign of
// the processor's own default NaN, or the payload of a NaN argument).
double DefaultNan()
{
    const uint64_t bits = 0x7ff8000000000000ull;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

} // namespace

double Sin(double x)
{
    const double ax = Abs(x);
    if (!(ax <= 0x1.fffffffffffffp+1023))
        return DefaultNan(); // NaN, and NaN for the infinities
    // sin x = x (1 - x^2/6 + ...) lies within 2^-54.5 of x below it, nearer than the double
    // below x or the midpoint to it.
    if (ax < 0x1p-26)
        return x;
    const double v = SinShifted(ax, 0);
    return x < 0 ? -v : v;
}

double Cos(double x)
{
    const double ax = Abs(x);
    if (!(ax <= 0x1.fffffffffffffp+1023))
        return DefaultNan();
    // cos x = 1 - x^2/2 + ... lies within 2^-55 below 1, nearer than 1 - 2^-54.
    if (ax < 0x1p-27)
        return 1.0;
    return SinShifted(ax, 1);
}

} // namespace crmath
