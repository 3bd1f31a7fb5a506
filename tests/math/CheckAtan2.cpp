// crmath::Atan2 against MPFR: a table of special and extreme pairs; the hard cases, pairs
// whose atan2 lies extremely close to a midpoint between two doubles; then random pairs of
// the kind the polygon stage makes (its dot products of a unit vector with a frame), of
// every magnitude, and near the reduction's breakpoints. Every result must be the
// correctly rounded value, and a NaN the default quiet NaN; the accurate and the
// fixed-point paths are also checked on their own on part of the pairs.
//   check-atan2 [--quick] [--count N] [--threads T] [--seed S] [--record FILE]
// --quick: the table, the hard cases next to pi/2 and pi only, and 10^5 random pairs.
// --record: writes the table, the hard cases (unscaled and scaled down) and one random pair
// in 100 with MPFR's results to FILE, for crmath-replay. Exit status 1 on any wrong result.
#include "math/Atan2Paths.h"
#include "math/CrMath.h"
#include "tests/math/FloatBits.h"
#include "tests/math/Records.h"

#include <mpfr.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace crmath_bits;

// The reference, one per thread (MPFR's exponent range is per thread).
class Reference {
public:
    Reference()
    {
        mpfr_inits2(53, m_y, m_x, m_exact53, nullptr);
        mpfr_init2(m_value, 96);
        mpfr_init2(m_diff, 200);
        mpfr_inits2(FINE_PRECISION, m_fine, m_mid, nullptr);
    }
    ~Reference()
    {
        mpfr_clears(m_y, m_x, m_exact53, m_value, m_diff, m_fine, m_mid, nullptr);
        mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    // The correctly rounded double of atan2(y, x), subnormals included, and the distance of
    // got from the exact value in units of the last place of that double.
    double Compute(double y, double x, double got, double& errorUlp)
    {
        mpfr_set_d(m_y, y, MPFR_RNDN);
        mpfr_set_d(m_x, x, MPFR_RNDN);
        mpfr_atan2(m_value, m_y, m_x, MPFR_RNDN);
        double rounded;
        if (!mpfr_zero_p(m_value) && mpfr_number_p(m_value) && mpfr_get_exp(m_value) > -1020 &&
            mpfr_can_round(m_value, 95, MPFR_RNDN, MPFR_RNDZ, 54)) {
            rounded = mpfr_get_d(m_value, MPFR_RNDN);
        } else {
            const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
            mpfr_set_emin(-1073);
            mpfr_set_emax(1024);
            const int inexact = mpfr_atan2(m_exact53, m_y, m_x, MPFR_RNDN);
            mpfr_subnormalize(m_exact53, inexact, MPFR_RNDN);
            rounded = mpfr_get_d(m_exact53, MPFR_RNDN);
            mpfr_set_emin(emin);
            mpfr_set_emax(emax);
        }
        errorUlp = 0.0;
        if (std::isfinite(got) && mpfr_number_p(m_value)) {
            int e = 0;
            std::frexp(rounded, &e);
            const int ulpExponent = rounded == 0.0 ? -1074 : std::max(e - 53, -1074);
            mpfr_sub_d(m_diff, m_value, got, MPFR_RNDN);
            mpfr_mul_2si(m_diff, m_diff, -ulpExponent, MPFR_RNDN);
            errorUlp = std::fabs(mpfr_get_d(m_diff, MPFR_RNDN));
        }
        return rounded;
    }

    // log2 of the distance of atan2(y, x) from the midpoint of the two doubles around it, in
    // units of their gap.
    double MidpointDistance(double y, double x)
    {
        mpfr_set_d(m_y, y, MPFR_RNDN);
        mpfr_set_d(m_x, x, MPFR_RNDN);
        mpfr_atan2(m_fine, m_y, m_x, MPFR_RNDN);
        const double below = mpfr_get_d(m_fine, MPFR_RNDD), above = mpfr_get_d(m_fine, MPFR_RNDU);
        if (below == above)
            return 0.0;
        mpfr_set_d(m_mid, below, MPFR_RNDN);
        mpfr_add_d(m_mid, m_mid, above, MPFR_RNDN);
        mpfr_div_2ui(m_mid, m_mid, 1, MPFR_RNDN);
        mpfr_sub(m_mid, m_fine, m_mid, MPFR_RNDN);
        mpfr_abs(m_mid, m_mid, MPFR_RNDN);
        mpfr_div_d(m_mid, m_mid, above - below, MPFR_RNDN);
        mpfr_log2(m_mid, m_mid, MPFR_RNDN);
        return mpfr_get_d(m_mid, MPFR_RNDN);
    }

    static constexpr mpfr_prec_t FINE_PRECISION = 640;

private:
    mpfr_t m_y, m_x, m_exact53, m_value, m_diff, m_fine, m_mid;
};

struct Tally {
    std::uint64_t checked = 0;
    std::uint64_t misrounded = 0;
    std::uint64_t polygonLike = 0;
    std::uint64_t accuratePolygon = 0;
    std::uint64_t accurateAll = 0;
    std::uint64_t accurateChecked = 0;
    std::uint64_t accurateMisrounded = 0;
    std::uint64_t fixedChecked = 0;
    std::uint64_t fixedMisrounded = 0;
    double worstUlp = 0.0;
    double worstY = 0.0, worstX = 0.0;
    // The hard cases: midpoints and ratios tried, and the pair nearest a midpoint (log2 of
    // its distance in units of the gap between the doubles).
    std::uint64_t midpoints = 0;
    std::uint64_t ratios = 0;
    double closest = 0.0;
    double closestY = 0.0, closestX = 0.0;
    std::vector<crmath_records::Record> records;

    void Merge(const Tally& o)
    {
        checked += o.checked;
        misrounded += o.misrounded;
        polygonLike += o.polygonLike;
        accuratePolygon += o.accuratePolygon;
        accurateAll += o.accurateAll;
        accurateChecked += o.accurateChecked;
        accurateMisrounded += o.accurateMisrounded;
        fixedChecked += o.fixedChecked;
        fixedMisrounded += o.fixedMisrounded;
        records.insert(records.end(), o.records.begin(), o.records.end());
        midpoints += o.midpoints;
        ratios += o.ratios;
        if (o.closest < closest) {
            closest = o.closest;
            closestY = o.closestY;
            closestX = o.closestX;
        }
        if (o.worstUlp > worstUlp) {
            worstUlp = o.worstUlp;
            worstY = o.worstY;
            worstX = o.worstX;
        }
    }
};

constexpr int MAX_REPORTED = 10;
std::atomic<int> g_reported{0};
bool g_recording = false;

void ReportWrong(const char* what, double y, double x, double got, double want)
{
    if (g_reported.fetch_add(1) >= MAX_REPORTED)
        return;
    if (std::isnan(want))
        std::printf("  %s: atan2(%a, %a) = 0x%016" PRIx64 ", not the default NaN\n", what, y, x, Bits(got));
    else
        std::printf("  %s: atan2(%a, %a) = %a, correctly rounded %a\n", what, y, x, got, want);
}

// What a pair goes through besides Atan2.
enum Also : unsigned { ALSO_ACCURATE = 1, ALSO_FIXED = 2, ALSO_RECORD = 4 };

// Checks got, one path's result for atan2(y, x); true if right.
bool CheckPath(const char* what, double y, double x, double got, double want, std::uint64_t& wrong)
{
    if (SameResult(got, want))
        return true;
    ++wrong;
    ReportWrong(what, y, x, got, want);
    return false;
}

// Checks one pair through Atan2, and the other paths as also asks; true if right. want is
// the correctly rounded result where known (then no reference is computed).
bool CheckPair(Reference& ref, Tally& tally, double y, double x, bool polygonLike, unsigned also,
               const double* knownWant = nullptr)
{
    const double got = crmath::Atan2(y, x);
    double errorUlp = 0.0;
    const double want = knownWant ? *knownWant : ref.Compute(y, x, got, errorUlp);
    ++tally.checked;
    double fast;
    const bool fastDecided = crmath::detail::Atan2Fast(y, x, fast);
    if (!fastDecided) {
        ++tally.accurateAll;
        if (polygonLike)
            ++tally.accuratePolygon;
    }
    if (polygonLike)
        ++tally.polygonLike;
    if (errorUlp > tally.worstUlp) {
        tally.worstUlp = errorUlp;
        tally.worstY = y;
        tally.worstX = x;
    }
    bool right = CheckPath("misrounded", y, x, got, want, tally.misrounded);
    if ((also & ALSO_ACCURATE) || !fastDecided) {
        ++tally.accurateChecked;
        right &= CheckPath("accurate path misrounded", y, x, crmath::detail::Atan2Accurate(y, x), want,
                           tally.accurateMisrounded);
    }
    if (also & ALSO_FIXED) {
        ++tally.fixedChecked;
        right &= CheckPath("fixed-point path misrounded", y, x, crmath::detail::Atan2FixedPoint(y, x), want,
                           tally.fixedMisrounded);
    }
    if (g_recording && (also & ALSO_RECORD))
        tally.records.push_back(crmath_records::Make(crmath_records::ATAN2, y, x, want));
    return right;
}

// xoshiro256** seeded through splitmix64.
class Random {
public:
    explicit Random(std::uint64_t seed)
    {
        for (auto& s : m_s) {
            seed += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            s = z ^ (z >> 31);
        }
    }
    std::uint64_t Next()
    {
        const std::uint64_t result = Rotl(m_s[1] * 5, 7) * 9;
        const std::uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = Rotl(m_s[3], 45);
        return result;
    }
    // Uniform in [-1, 1).
    double Signed() { return double(std::int64_t(Next()) >> 11) * 0x1p-52; }
    int Below(int n) { return int((Next() >> 33) % std::uint64_t(n)); }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t m_s[4];
};

struct Vec {
    float x, y, z;
};

Vec RandomFloatVector(Random& rng, float scale)
{
    return {float(rng.Signed() * scale), float(rng.Signed() * scale), float(rng.Signed() * scale)};
}

double Length(const Vec& v)
{
    return std::sqrt((double(v.x) * v.x + double(v.y) * v.y) + double(v.z) * v.z);
}

// a = e.u and b = e.w as the polygon stage forms them: u a unit vector rounded to floats,
// w = u x r for a unit reference r (shorter where r is not square to u), e a point's
// direction from the centroid made unit in double, the point at any small distance.
void PolygonLikePair(Random& rng, double& a, double& b)
{
    Vec d;
    do
        d = RandomFloatVector(rng, 1.0f);
    while (Length(d) == 0.0);
    const double invD = 1.0 / Length(d);
    const Vec u = {float(d.x * invD), float(d.y * invD), float(d.z * invD)};
    static const Vec AXES[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const Vec r = AXES[rng.Below(3)];
    const Vec w = {float(double(u.y) * r.z - double(u.z) * r.y), float(double(u.z) * r.x - double(u.x) * r.z),
                   float(double(u.x) * r.y - double(u.y) * r.x)};
    Vec e;
    const float scale = std::ldexp(1.0f, -rng.Below(24));
    do
        e = RandomFloatVector(rng, scale);
    while (Length(e) == 0.0);
    const double invE = 1.0 / Length(e);
    const double ex = e.x * invE, ey = e.y * invE, ez = e.z * invE;
    a = (ex * u.x + ey * u.y) + ez * u.z;
    b = (ex * w.x + ey * w.y) + ez * w.z;
    // Shorter ones too: the products of a shorter e.
    if (rng.Below(4) == 0) {
        const double s = std::ldexp(1.0, -rng.Below(40));
        a *= s;
        b *= s;
    }
}

double RandomDouble(Random& rng, int minExponent, int maxExponent)
{
    const int e = minExponent + rng.Below(maxExponent - minExponent + 1);
    const double m = 1.0 + double(rng.Next() >> 12) * 0x1p-52;
    const double v = std::ldexp(m, e); // rounds into the subnormals below 2^-1022
    return (rng.Next() & 1) ? -v : v;
}

// Pairs of every magnitude, ratios near the breakpoints i / 256, near 1 and near the
// tiny-ratio threshold.
void WidePair(Random& rng, double& y, double& x)
{
    switch (rng.Below(4)) {
    case 0:
        y = RandomDouble(rng, -1074, 1023);
        x = RandomDouble(rng, -1074, 1023);
        break;
    case 1: {
        x = RandomDouble(rng, -1074, 1023);
        const double i = rng.Below(257);
        y = x * (i / 256.0) * (1.0 + rng.Signed() * 0x1p-40);
        if (rng.Next() & 1)
            std::swap(x, y);
        break;
    }
    case 2:
        x = RandomDouble(rng, -60, 60);
        y = RandomDouble(rng, -60, 60);
        break;
    default:
        x = RandomDouble(rng, -100, 100);
        y = std::ldexp(x, -898 - rng.Below(6)) * (1.0 + rng.Signed() * 0.5);
        if (rng.Next() & 1)
            std::swap(x, y);
        break;
    }
}

struct EdgeCase {
    double y, x;
};

std::vector<EdgeCase> EdgeCases()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double big = std::numeric_limits<double>::max();
    const double minNormal = std::numeric_limits<double>::min();
    const double minSub = std::numeric_limits<double>::denorm_min();
    std::vector<EdgeCase> cases = {
        {0.0, 0.0}, {-0.0, 0.0}, {0.0, -0.0}, {-0.0, -0.0}, {0.0, 1.0}, {-0.0, 1.0}, {0.0, -1.0},
        {-0.0, -1.0}, {1.0, 0.0}, {1.0, -0.0}, {-1.0, 0.0}, {-1.0, -0.0}, {inf, inf}, {-inf, inf},
        {inf, -inf}, {-inf, -inf}, {inf, 1.0}, {-inf, 1.0}, {inf, -1.0}, {inf, 0.0}, {-inf, -0.0},
        {1.0, inf}, {-1.0, inf}, {1.0, -inf}, {-1.0, -inf}, {0.0, inf}, {-0.0, -inf}, {0.0, -inf},
        {nan, 1.0}, {1.0, nan}, {nan, nan}, {nan, inf}, {inf, nan}, {nan, 0.0}, {0.0, nan},
        {-nan, -1.0}, {-0.0, -nan}, {-nan, -inf}, {nan, -0.0},
        // NaNs of other payloads and signs, quiet and signalling: the result is the default NaN.
        {FromBits(0x7ff8000000000123), 1.0}, {2.0, FromBits(0xfff8000000000000)},
        {FromBits(0x7ff0000000000001), 0.5}, {0.5, FromBits(0xfff4000000000000)},
        {FromBits(0xffffffffffffffff), FromBits(0x7ff0000000000001)},
        {1.0, 1.0}, {-1.0, -1.0}, {1.0, -1.0}, {-1.0, 1.0}, {big, big}, {big, -big}, {-big, big},
        {minSub, minSub}, {-minSub, -minSub}, {3 * minSub, minSub}, {minSub, 3 * minSub},
        {minSub, 1.0}, {minSub, -1.0}, {1.0, minSub}, {-1.0, -minSub}, {minSub, big}, {big, minSub},
        {-minSub, -big}, {-big, minSub}, {1e-300, 1e300}, {1e300, 1e-300}, {minNormal, 1.0},
        {minNormal, 2.0}, {minNormal, 0.75}, {1.0, 0x1p1023}, {0x1p-1022, 0x1p-1022},
        // Quotients exactly halfway between two subnormals, and one on the grid.
        {0x3p-1025, 0x1p50}, {0x5p-1025, 0x1p50}, {-0x7p-1000, 0x1p75}, {0x1p-1020, 0x1p54},
        {0x1.fffffffffffffp-970, 0x1p52}, {0x3p-1075 * 0x1p60, 0x1p60},
    };
    // Breakpoints of the reduction and their neighbours, in all octants.
    for (int i = 0; i <= 256; ++i) {
        const double y = i, x = 256.0;
        for (const double v : {y, std::nextafter(y, 0.0), std::nextafter(y, 1e9)})
            for (const double sy : {1.0, -1.0})
                for (const double sx : {1.0, -1.0}) {
                    cases.push_back({sy * v, sx * x});
                    cases.push_back({sx * x, sy * v});
                }
    }
    // Every power of two against 1 and 1.5, both ways and signs: ratios from 2^-1074 to
    // 2^1023, through the tiny-ratio threshold.
    for (int k = -1074; k <= 1023; ++k) {
        const double p = std::ldexp(1.0, k);
        for (const double q : {1.0, -1.0, 1.5, -1.5, 0x1.fffffffffffffp0}) {
            cases.push_back({p, q});
            cases.push_back({q, p});
            cases.push_back({-p, q});
        }
    }
    return cases;
}

// The hard cases. For a midpoint m between two doubles among the results of an octant, the
// pairs whose atan2 lies nearest m on either side are those whose ratio t = n / d (n <= d)
// lies nearest tau = tan|m - B|, B the octant's base (0, pi/2 or pi). With tau = tau' 2^k,
// 1/2 <= tau' < 1, every ratio of two doubles near tau is (p / q) 2^k or (p / q) 2^(k-1)
// with p and q below 2^53, and the fractions nearest tau' (or 2 tau') from below and from
// above with such terms are the last convergent of its continued fraction and the largest
// intermediate fraction after it: about 2^-106 tau away, where random pairs come no nearer
// than 2^-30 of an ulp. Next to pi/2 and pi, where the ratio is tiny, that is a tiny part of
// an ulp: every midpoint there is tried, and elsewhere midpoints at random, at every
// exponent of the ratio and next to 0 down to the subnormal results. Each pair is also
// checked scaled by powers of two (to the ends of the exponent range) and with y negated.

// The octants as the evaluation numbers them, and the midpoints tried in each.
enum Octant { UP_FROM_0 = 0, DOWN_FROM_HALF_PI = 1, DOWN_FROM_PI = 2, UP_FROM_HALF_PI = 3 };

struct Midpoint {
    int octant;
    double below; // m = (below + the next double up) / 2
};

// Every midpoint within 2^-exhaustiveBits of pi/2 and pi; and, where perExponent > 0, that
// many midpoints at random for every exponent k of the ratio (next to 0 down to the smallest
// subnormal, next to pi/2 and pi from 2^-56, below which the result is the double nearest
// pi/2 or pi by a wide margin), 16 times as many for k >= -60.
std::vector<Midpoint> HardMidpoints(int exhaustiveBits, int perExponent, std::uint64_t seed)
{
    std::vector<Midpoint> list;
    const double halfPi = 0x1.921fb54442d18p+0, pi = 0x1.921fb54442d18p+1;
    for (std::uint64_t i = 0; i < 1ULL << (52 - exhaustiveBits); ++i) {
        list.push_back({DOWN_FROM_HALF_PI, FromBits(Bits(halfPi) - 1 - i)});
        list.push_back({UP_FROM_HALF_PI, FromBits(Bits(halfPi) + i)});
    }
    for (std::uint64_t i = 0; i < 1ULL << (51 - exhaustiveBits); ++i)
        list.push_back({DOWN_FROM_PI, FromBits(Bits(pi) - 1 - i)});

    Random rng(seed);
    mpfr_t v;
    mpfr_init2(v, 200);
    for (int octant = 0; octant < 4 && perExponent > 0; ++octant) {
        for (int k = octant == UP_FROM_0 ? -1074 : -56; k <= 0; ++k) {
            for (int c = 0; c < (k >= -60 ? 16 : 1) * perExponent; ++c) {
                // An arc tangent between 2^(k-1) and 2^k (beyond pi/4 the midpoint is passed over).
                const double delta = std::ldexp(1.0 + double(rng.Next() >> 12) * 0x1p-52, k - 1);
                if (delta == 0.0)
                    continue;
                mpfr_const_pi(v, MPFR_RNDN);
                mpfr_mul_d(v, v, octant == UP_FROM_0 ? 0.0 : octant == DOWN_FROM_PI ? 1.0 : 0.5, MPFR_RNDN);
                if (octant == UP_FROM_0 || octant == UP_FROM_HALF_PI)
                    mpfr_add_d(v, v, delta, MPFR_RNDN);
                else
                    mpfr_sub_d(v, v, delta, MPFR_RNDN);
                list.push_back({octant, mpfr_get_d(v, MPFR_RNDD)});
            }
        }
    }
    mpfr_clear(v);
    return list;
}

struct Fraction {
    std::uint64_t p, q;
};

constexpr std::uint64_t TERM_LIMIT = 1ULL << 53;

// One thread's values for the continued fractions.
class HardCases {
public:
    HardCases()
    {
        mpfr_inits2(Reference::FINE_PRECISION, m_m, m_tau, m_base, nullptr);
        mpz_inits(m_num, m_den, m_a, m_r, nullptr);
    }
    ~HardCases()
    {
        mpfr_clears(m_m, m_tau, m_base, nullptr);
        mpz_clears(m_num, m_den, m_a, m_r, nullptr);
    }
    HardCases(const HardCases&) = delete;
    HardCases& operator=(const HardCases&) = delete;

    // Checks the pairs nearest the midpoint.
    void Check(Reference& ref, Tally& tally, const Midpoint& mid)
    {
        mpfr_set_d(m_m, mid.below, MPFR_RNDN);
        mpfr_add_d(m_m, m_m, std::nextafter(mid.below, 4.0), MPFR_RNDN);
        mpfr_div_2ui(m_m, m_m, 1, MPFR_RNDN);
        mpfr_const_pi(m_base, MPFR_RNDN);
        mpfr_mul_d(m_base, m_base, mid.octant == UP_FROM_0 ? 0.0 : mid.octant == DOWN_FROM_PI ? 1.0 : 0.5, MPFR_RNDN);
        if (mid.octant == UP_FROM_0 || mid.octant == UP_FROM_HALF_PI)
            mpfr_sub(m_tau, m_m, m_base, MPFR_RNDN);
        else
            mpfr_sub(m_tau, m_base, m_m, MPFR_RNDN);
        mpfr_tan(m_tau, m_tau, MPFR_RNDN);
        if (mpfr_sgn(m_tau) <= 0 || mpfr_cmp_ui(m_tau, 1) >= 0)
            return;
        ++tally.midpoints;
        const long k = long(mpfr_get_exp(m_tau));
        mpfr_mul_2si(m_tau, m_tau, -k, MPFR_RNDN);
        for (int twice = 0; twice < 2; ++twice) {
            m_fractions.clear();
            BestFractions(m_tau);
            for (const Fraction& f : m_fractions)
                CheckRatio(ref, tally, mid.octant, f, int(k) - twice);
            mpfr_mul_2ui(m_tau, m_tau, 1, MPFR_RNDN);
        }
    }

private:
    // The best approximations of x > 0 from below and from above with terms below 2^53.
    void BestFractions(const mpfr_t x)
    {
        const mpfr_exp_t e = mpfr_get_z_2exp(m_num, x);
        mpz_set_ui(m_den, 1);
        if (e >= 0)
            mpz_mul_2exp(m_num, m_num, mp_bitcnt_t(e));
        else
            mpz_mul_2exp(m_den, m_den, mp_bitcnt_t(-e));
        std::uint64_t p2 = 0, q2 = 1, p1 = 1, q1 = 0;
        for (;;) {
            mpz_fdiv_qr(m_a, m_r, m_num, m_den);
            // The largest multiple j of p1 / q1 that keeps (p2 + j p1) / (q2 + j q1) in bounds.
            std::uint64_t jMax = ~0ULL;
            if (p1 != 0)
                jMax = std::min(jMax, (TERM_LIMIT - 1 - p2) / p1);
            if (q1 != 0)
                jMax = std::min(jMax, (TERM_LIMIT - 1 - q2) / q1);
            if (mpz_cmp_ui(m_a, jMax) > 0) {
                m_fractions.push_back({p1, q1});
                m_fractions.push_back({p2 + jMax * p1, q2 + jMax * q1});
                return;
            }
            const std::uint64_t a = mpz_get_ui(m_a);
            const std::uint64_t p = a * p1 + p2, q = a * q1 + q2;
            p2 = p1;
            q2 = q1;
            p1 = p;
            q1 = q;
            if (mpz_sgn(m_r) == 0) {
                m_fractions.push_back({p1, q1});
                return;
            }
            mpz_swap(m_num, m_den);
            mpz_swap(m_den, m_r);
        }
    }

    // x 2^e where that is exact and finite.
    static bool ScaleExactly(double x, int e, double& out)
    {
        out = std::ldexp(x, e);
        return std::isfinite(out) && out != 0.0 && std::ldexp(out, -e) == x;
    }

    // The pair with ratio (p / q) 2^k in the octant.
    void CheckRatio(Reference& ref, Tally& tally, int octant, const Fraction& f, int k)
    {
        if (f.p == 0 || f.q == 0)
            return;
        // d about 1 unless n would fall below the smallest subnormal.
        const int sigma = std::max(-52, -1074 - k);
        const double n = std::ldexp(double(f.p), k + sigma), d = std::ldexp(double(f.q), sigma);
        if (n <= d)
            CheckNear(ref, tally, octant, n, d);
    }

public:
    // The pair of n <= d in the octant, scaled and mirrored.
    static void CheckNear(Reference& ref, Tally& tally, int octant, double n, double d)
    {
        ++tally.ratios;
        auto pair = [octant](double n, double d, double& y, double& x) {
            const bool swapped = octant == DOWN_FROM_HALF_PI || octant == UP_FROM_HALF_PI;
            y = swapped ? d : n;
            x = swapped ? n : d;
            if (octant == DOWN_FROM_PI || octant == UP_FROM_HALF_PI)
                x = -x;
        };
        double y, x;
        pair(n, d, y, x);
        double unused;
        const double want = ref.Compute(y, x, crmath::Atan2(y, x), unused);
        // Below 2^-900 the ratio is decided without the evaluations (and may be a tie).
        if (std::ilogb(n) - std::ilogb(d) >= -900) {
            const double distance = ref.MidpointDistance(y, x);
            if (distance < tally.closest) {
                tally.closest = distance;
                tally.closestY = y;
                tally.closestX = x;
            }
        }
        // Recorded as they are and scaled to the smallest n (a subnormal one, most often).
        // Each scale once: the smallest n may be n itself, the largest d may be d 2^600.
        int e0;
        const std::uint64_t significand = std::uint64_t(std::ldexp(std::frexp(n, &e0), 53));
        const int lowest = -1074 - (e0 - 53 + __builtin_ctzll(significand));
        const int scales[] = {0, lowest, 600, -600, 1023 - std::ilogb(d)};
        for (const int* scale = std::begin(scales); scale != std::end(scales); ++scale) {
            const int e = *scale;
            if (std::find(std::begin(scales), scale, e) != scale)
                continue;
            double sn, sd;
            if (!ScaleExactly(n, e, sn) || !ScaleExactly(d, e, sd))
                continue;
            pair(sn, sd, y, x);
            const double negated = -want;
            const unsigned also = ALSO_ACCURATE | ALSO_FIXED | (e == 0 || e == lowest ? ALSO_RECORD : 0u);
            CheckPair(ref, tally, y, x, false, also, &want);
            CheckPair(ref, tally, -y, x, false, also, &negated);
        }
    }

private:
    mpfr_t m_m, m_tau, m_base;
    mpz_t m_num, m_den, m_a, m_r;
    std::vector<Fraction> m_fractions;
};

// Pairs nearer a midpoint than those the search above finds, from deeper searches of the
// same kind (every midpoint within 2^-32 of pi/2 and pi): 2^-113.05 of an ulp away, where
// the triple-double cannot decide. As n, d and the octant.
constexpr double DEEPER[][3] = {{0x1.ef712c56680aep-36, 0x1.5eaeccd52243ep+0, DOWN_FROM_HALF_PI}};

Tally RunHard(int exhaustiveBits, int perExponent, std::uint64_t seed, int threads)
{
    const std::vector<Midpoint> midpoints = HardMidpoints(exhaustiveBits, perExponent, seed);
    std::atomic<std::size_t> next{0};
    std::vector<Tally> tallies{std::size_t(threads)};
    {
        Reference ref;
        for (const auto& p : DEEPER)
            HardCases::CheckNear(ref, tallies[0], int(p[2]), p[0], p[1]);
    }
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            Reference ref;
            HardCases hard;
            for (std::size_t i; (i = next.fetch_add(1)) < midpoints.size();)
                hard.Check(ref, tallies[std::size_t(t)], midpoints[i]);
        });
    }
    for (std::thread& w : workers)
        w.join();
    Tally all;
    for (const Tally& t : tallies)
        all.Merge(t);
    return all;
}

struct Options {
    bool quick = false;
    std::uint64_t count = 100000000;
    int threads = 0;
    std::uint64_t seed = 20261224;
    std::string record;
};

bool ParseUnsigned(const char* text, std::uint64_t& value)
{
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-')
        return false;
    value = v;
    return true;
}

bool ParseOptions(int argc, char** argv, Options& o)
{
    bool countGiven = false;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        std::uint64_t v = 0;
        if (arg == "--quick") {
            o.quick = true;
        } else if (arg == "--record" && k + 1 < argc) {
            o.record = argv[++k];
        } else if ((arg == "--count" || arg == "--threads" || arg == "--seed") && k + 1 < argc) {
            if (!ParseUnsigned(argv[++k], v)) {
                std::fprintf(stderr, "check-atan2: %s needs a non-negative number, not '%s'\n", arg.c_str(), argv[k]);
                return false;
            }
            if (arg == "--count") {
                o.count = v;
                countGiven = true;
            } else if (arg == "--seed") {
                o.seed = v;
            } else {
                if (v < 1 || v > 256) {
                    std::fprintf(stderr, "check-atan2: --threads takes 1 to 256\n");
                    return false;
                }
                o.threads = int(v);
            }
        } else {
            std::fprintf(stderr, "check-atan2: unknown argument '%s' (usage: check-atan2 [--quick] [--count N] "
                                 "[--threads T] [--seed S] [--record FILE])\n",
                         arg.c_str());
            return false;
        }
    }
    if (o.quick && !countGiven)
        o.count = 100000;
    if (o.threads == 0)
        o.threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 12u));
    return true;
}

// One random pair in 32 goes through the accurate path alone as well, one in 512 through
// the fixed-point path, and one in 100 is recorded.
constexpr std::uint64_t ACCURATE_EVERY = 32;
constexpr std::uint64_t FIXED_EVERY = 512;
constexpr std::uint64_t RECORD_EVERY = 100;

void RunRandom(std::uint64_t seed, std::uint64_t count, Tally& tally)
{
    Reference ref;
    Random rng(seed);
    for (std::uint64_t k = 0; k < count; ++k) {
        double y, x;
        const bool polygonLike = rng.Below(10) < 8;
        if (polygonLike)
            PolygonLikePair(rng, y, x);
        else
            WidePair(rng, y, x);
        CheckPair(ref, tally, y, x, polygonLike,
                  (k % ACCURATE_EVERY == 0 ? ALSO_ACCURATE : 0u) | (k % FIXED_EVERY == 0 ? ALSO_FIXED : 0u) |
                      (k % RECORD_EVERY == 0 ? ALSO_RECORD : 0u));
    }
}

std::uint64_t Wrong(const Tally& t)
{
    return t.misrounded + t.accurateMisrounded + t.fixedMisrounded;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
        return 2;
    g_recording = !options.record.empty();
    const auto start = std::chrono::steady_clock::now();

    Tally edge;
    {
        Reference ref;
        for (const EdgeCase& c : EdgeCases())
            CheckPair(ref, edge, c.y, c.x, false, ALSO_ACCURATE | ALSO_FIXED | ALSO_RECORD);
    }
    std::printf("edge cases: %" PRIu64 " checked, %" PRIu64 " wrong\n", edge.checked, Wrong(edge));

    // Every midpoint within 2^-38 of pi/2 and pi (2^-44 with --quick), and the others only
    // without --quick.
    const auto hardStart = std::chrono::steady_clock::now();
    const Tally hard = RunHard(options.quick ? 44 : 38, options.quick ? 0 : 1, options.seed, options.threads);
    std::printf("hard cases: %" PRIu64 " midpoints, %" PRIu64 " pairs nearest them, %" PRIu64
                " checked scaled and mirrored, %" PRIu64 " wrong, %.1f s\n",
                hard.midpoints, hard.ratios, hard.checked, Wrong(hard),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - hardStart).count());
    std::printf("hard cases: the nearest lies 2^%.1f of the gap between two doubles from their midpoint: atan2(%a, %a)\n",
                hard.closest, hard.closestY, hard.closestX);

    std::vector<Tally> tallies(std::size_t(options.threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < options.threads; ++t) {
        const std::uint64_t share =
            options.count / std::uint64_t(options.threads) + (std::uint64_t(t) < options.count % std::uint64_t(options.threads));
        workers.emplace_back(RunRandom, options.seed * 1000003 + std::uint64_t(t), share, std::ref(tallies[std::size_t(t)]));
    }
    for (std::thread& w : workers)
        w.join();
    Tally all;
    for (const Tally& t : tallies)
        all.Merge(t);

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("random pairs: %" PRIu64 " checked (%" PRIu64 " polygon-like), %d threads, seed %" PRIu64 "\n",
                all.checked, all.polygonLike, options.threads, options.seed);
    std::printf("misrounded: %" PRIu64 "\n", all.misrounded);
    std::printf("largest error: %.9f ulp, atan2(%a, %a)\n", all.worstUlp, all.worstY, all.worstX);
    std::printf("accurate path taken: %.2f per million (polygon-like %.2f per million)\n",
                all.checked ? 1e6 * double(all.accurateAll) / double(all.checked) : 0.0,
                all.polygonLike ? 1e6 * double(all.accuratePolygon) / double(all.polygonLike) : 0.0);
    std::printf("accurate path alone: %" PRIu64 " checked, %" PRIu64 " misrounded\n", all.accurateChecked,
                all.accurateMisrounded);
    std::printf("fixed-point path alone: %" PRIu64 " checked, %" PRIu64 " misrounded\n", all.fixedChecked,
                all.fixedMisrounded);
    std::printf("time: %.1f s\n", seconds);

    bool ok = Wrong(edge) == 0 && Wrong(hard) == 0 && Wrong(all) == 0;
    if (g_recording) {
        std::vector<crmath_records::Record> records = edge.records;
        records.insert(records.end(), hard.records.begin(), hard.records.end());
        records.insert(records.end(), all.records.begin(), all.records.end());
        if (crmath_records::Write(options.record.c_str(), records))
            std::printf("recorded: %zu pairs in %s\n", records.size(), options.record.c_str());
        else
            ok = false;
    }
    std::printf("%s\n", ok ? "atan2: all correctly rounded" : "atan2: WRONG RESULTS");
    mpfr_free_cache();
    return ok ? 0 : 1;
}
