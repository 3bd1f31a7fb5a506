// crmath::Atan2 against MPFR: a table of special and extreme pairs, then random pairs of the
// kind the polygon stage makes (its dot products of a unit vector with a frame), of every
// magnitude, and near the reduction's breakpoints. Every result must be the correctly
// rounded value; the accurate path is also checked on its own on part of the pairs.
//   check-atan2 [--quick] [--count N] [--threads T] [--seed S]
// --quick: the table and 10^5 random pairs. Exit status 1 on any wrong result.
#include "math/Atan2Paths.h"
#include "math/CrMath.h"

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
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

std::uint64_t Bits(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

bool SameResult(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || Bits(a) == Bits(b);
}

// The reference, one per thread (MPFR's exponent range is per thread).
class Reference {
public:
    Reference()
    {
        mpfr_inits2(53, m_y, m_x, m_exact53, nullptr);
        mpfr_init2(m_value, 96);
        mpfr_init2(m_diff, 200);
    }
    ~Reference()
    {
        mpfr_clears(m_y, m_x, m_exact53, m_value, m_diff, nullptr);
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

private:
    mpfr_t m_y, m_x, m_exact53, m_value, m_diff;
};

struct Tally {
    std::uint64_t checked = 0;
    std::uint64_t misrounded = 0;
    std::uint64_t polygonLike = 0;
    std::uint64_t accuratePolygon = 0;
    std::uint64_t accurateAll = 0;
    std::uint64_t accurateChecked = 0;
    std::uint64_t accurateMisrounded = 0;
    double worstUlp = 0.0;
    double worstY = 0.0, worstX = 0.0;

    void Merge(const Tally& o)
    {
        checked += o.checked;
        misrounded += o.misrounded;
        polygonLike += o.polygonLike;
        accuratePolygon += o.accuratePolygon;
        accurateAll += o.accurateAll;
        accurateChecked += o.accurateChecked;
        accurateMisrounded += o.accurateMisrounded;
        if (o.worstUlp > worstUlp) {
            worstUlp = o.worstUlp;
            worstY = o.worstY;
            worstX = o.worstX;
        }
    }
};

constexpr int MAX_REPORTED = 10;
std::atomic<int> g_reported{0};

void ReportWrong(const char* what, double y, double x, double got, double want)
{
    if (g_reported.fetch_add(1) < MAX_REPORTED)
        std::printf("  %s: atan2(%a, %a) = %a, correctly rounded %a\n", what, y, x, got, want);
}

// Checks one pair through Atan2 (and the accurate path alone when asked); true if right.
bool CheckPair(Reference& ref, Tally& tally, double y, double x, bool polygonLike, bool alsoAccurate)
{
    const double got = crmath::Atan2(y, x);
    double errorUlp = 0.0;
    const double want = ref.Compute(y, x, got, errorUlp);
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
    bool right = SameResult(got, want);
    if (!right) {
        ++tally.misrounded;
        ReportWrong("misrounded", y, x, got, want);
    }
    if (alsoAccurate || !fastDecided) {
        const double accurate = crmath::detail::Atan2Accurate(y, x);
        ++tally.accurateChecked;
        if (!SameResult(accurate, want)) {
            ++tally.accurateMisrounded;
            ReportWrong("accurate path misrounded", y, x, accurate, want);
            right = false;
        }
    }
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

struct Options {
    bool quick = false;
    std::uint64_t count = 100000000;
    int threads = 0;
    std::uint64_t seed = 20261224;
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
                                 "[--threads T] [--seed S])\n",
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

// One random pair in 32 goes through the accurate path alone as well.
constexpr std::uint64_t ACCURATE_EVERY = 32;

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
        CheckPair(ref, tally, y, x, polygonLike, k % ACCURATE_EVERY == 0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
        return 2;
    const auto start = std::chrono::steady_clock::now();

    Tally edge;
    {
        Reference ref;
        for (const EdgeCase& c : EdgeCases())
            CheckPair(ref, edge, c.y, c.x, false, true);
    }
    // NaN in, NaN out, whatever the other argument.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::uint64_t nanWrong = 0;
    for (const double other : {0.0, -0.0, 1.0, -1.0, std::numeric_limits<double>::infinity(), nan})
        for (const double r : {crmath::Atan2(nan, other), crmath::Atan2(other, nan)})
            if (!std::isnan(r))
                ++nanWrong;
    std::printf("edge cases: %" PRIu64 " checked, %" PRIu64 " wrong\n", edge.checked + 12,
                edge.misrounded + edge.accurateMisrounded + nanWrong);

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
    std::printf("time: %.1f s\n", seconds);

    const bool ok = edge.misrounded == 0 && edge.accurateMisrounded == 0 && nanWrong == 0 && all.misrounded == 0 &&
                    all.accurateMisrounded == 0;
    std::printf("%s\n", ok ? "atan2: all correctly rounded" : "atan2: WRONG RESULTS");
    mpfr_free_cache();
    return ok ? 0 : 1;
}
