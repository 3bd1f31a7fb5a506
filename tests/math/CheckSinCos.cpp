// crmath::Sin and crmath::Cos against MPFR's correctly rounded doubles; a NaN result must be
// the default quiet NaN.
//   check-sincos [--threads N] [--record FILE]  the edge cases, 10^7 random floats, 10^5 random doubles
//   check-sincos --edge [--threads N]           the edge cases only
//   check-sincos --exhaustive [--threads N]     every float bit pattern
// --record writes the edge cases, the first 10^6 random floats and the random doubles with
// MPFR's results to FILE, for crmath-replay. Prints the misrounded counts (and, but for
// --exhaustive, the largest error in ulp); exits with 1 if any result is misrounded, 2 on a
// bad command line.
#include "math/CrMath.h"
#include "tests/math/FloatBits.h"
#include "tests/math/Records.h"

#include <mpfr.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace crmath_bits;

// The same bits, or both NaN.
bool Same(double a, double b)
{
    // Comparing bits keeps 0.0 and -0.0 apart, which == would not. Any two NaNs match whatever
    // their sign or payload, so a negated NaN still counts as equal in the symmetry test of
    // RunExhaustive.
    return (std::isnan(a) && std::isnan(b)) || Bits(a) == Bits(b);
}

// Counts for one function, gathered by one thread or summed over several. worstArgument belongs to
// worstUlp and has meaning only once worstUlp is above 0; both stay 0 when no error is measured.
struct Tally {
    uint64_t checked = 0;
    uint64_t misrounded = 0;
    double worstUlp = 0;
    double worstArgument = 0;

    void Merge(const Tally& t)
    {
        checked += t.checked;
        misrounded += t.misrounded;
        // The worst error and its argument move together. On a tie the one already held stays.
        if (t.worstUlp > worstUlp) {
            worstUlp = t.worstUlp;
            worstArgument = t.worstArgument;
        }
    }
};

struct Tallies {
    Tally sin, cos;
    std::vector<crmath_records::Record> records;
    void Merge(const Tallies& t)
    {
        sin.Merge(t.sin);
        cos.Merge(t.cos);
        records.insert(records.end(), t.records.begin(), t.records.end());
    }
};

// Set once in main before any worker thread starts and only read after that, so it needs no lock.
bool g_recording = false;

std::mutex g_printLock;
constexpr int MAX_REPORTED = 20;
std::atomic<int> g_reported{0};

void Report(const char* name, double x, double ours, double expected)
{
    // fetch_add returns the count before the increment, so calls 0 to 19 print and the following
    // ones return at once. Counting in the tallies goes on regardless, so the totals do not depend
    // on this limit.
    if (g_reported.fetch_add(1) >= MAX_REPORTED)
        return;
    std::lock_guard<std::mutex> lock(g_printLock);
    if (std::isnan(expected))
        std::printf("WRONG NAN %s(%a) = 0x%016llx, not the default NaN\n", name, x, static_cast<unsigned long long>(Bits(ours)));
    else
        std::printf("MISROUNDED %s(%a) = %a, correctly rounded %a\n", name, x, ours, expected);
}

// One thread's MPFR values: the correctly rounded results, and 128-bit ones for the error
// in ulp.
class Reference {
public:
    Reference()
    {
        // 53 bits is the precision of a double, so MPFR rounds these results just once, at the
        // place where a double would. The variadic call reads pointers until a null one; the cast
        // makes sure a null of pointer type is passed.
        mpfr_inits2(53, m_s, m_c, static_cast<mpfr_ptr>(nullptr));
        mpfr_inits2(128, m_sFine, m_cFine, m_diff, static_cast<mpfr_ptr>(nullptr));
        mpfr_init2(m_x, 53);
    }
    ~Reference() { mpfr_clears(m_x, m_s, m_c, m_sFine, m_cFine, m_diff, static_cast<mpfr_ptr>(nullptr)); }
    // An mpfr_t holds a pointer to its digits, so a copied object would free the same memory
    // twice.
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    // Checks Sin(x) and Cos(x); the error in ulp only when measureUlp; records the right
    // results where asked to.
    void Check(double x, bool measureUlp, Tallies& t, bool record = false)
    {
        const double s = crmath::Sin(x), c = crmath::Cos(x);
        double es, ec;
        // Sine and cosine of an infinity or a NaN have no value, so MPFR is not asked and the
        // default quiet NaN is expected, whatever payload the argument carried.
        if (!std::isfinite(x)) {
            es = ec = std::numeric_limits<double>::quiet_NaN();
        } else {
            // Exact, since m_x has the 53 bits of a double. The value must stay in m_x until the
            // finer computation below, which reads it again.
            mpfr_set_d(m_x, x, MPFR_RNDN);
            mpfr_sin_cos(m_s, m_c, m_x, MPFR_RNDN);
            es = mpfr_get_d(m_s, MPFR_RNDN);
            ec = mpfr_get_d(m_c, MPFR_RNDN);
        }
        // What is stored is MPFR's result, not that of crmath, so the records are right even where
        // the check fails. Both flags are needed: the caller picks the arguments, the command line
        // turns recording on.
        if (record && g_recording) {
            t.records.push_back(crmath_records::Make(crmath_records::SIN, x, 0.0, es));
            t.records.push_back(crmath_records::Make(crmath_records::COS, x, 0.0, ec));
        }
        Count("sin", x, s, es, t.sin);
        Count("cos", x, c, ec, t.cos);
        if (measureUlp && std::isfinite(x)) {
            mpfr_sin_cos(m_sFine, m_cFine, m_x, MPFR_RNDN);
            Ulp(x, s, es, m_sFine, t.sin);
            Ulp(x, c, ec, m_cFine, t.cos);
        }
    }

private:
    static void Count(const char* name, double x, double ours, double expected, Tally& t)
    {
        ++t.checked;
        if (!SameResult(ours, expected)) {
            ++t.misrounded;
            Report(name, x, ours, expected);
        }
    }

    void Ulp(double x, double ours, double expected, mpfr_t fine, Tally& t)
    {
        // A zero result has no exponent to take an ulp from, and a NaN has no distance; both are
        // left to Count.
        if (expected == 0 || std::isnan(ours))
            return;
        mpfr_set_d(m_diff, ours, MPFR_RNDN);
        mpfr_sub(m_diff, m_diff, fine, MPFR_RNDN);
        // The ulp is 2^(exponent - 52), with the exponent taken from the expected result. For 0.75
        // ilogb gives -1, so the ulp is 2^-53. Below 2^-1022 doubles are evenly spaced by 2^-1074,
        // which the clamp yields: -1022 - 52 = -1074.
        const int exponent = std::max(std::ilogb(expected), -1022);
        const double ulp = std::fabs(mpfr_get_d(m_diff, MPFR_RNDN)) / std::ldexp(1.0, exponent - 52);
        if (ulp > t.worstUlp) {
            t.worstUlp = ulp;
            t.worstArgument = x;
        }
    }

    mpfr_t m_x, m_s, m_c, m_sFine, m_cFine, m_diff;
};

// Runs work(index, reference, tallies) for index = 0 .. count-1 on the threads.
Tallies Parallel(uint64_t count, int threads, const std::function<void(uint64_t, Reference&, Tallies&)>& work)
{
    // Threads draw the next index from this shared counter, so a slow argument does not hold up
    // the rest. Each thread overshoots once, drawing an index of count or more, and then stops.
    std::atomic<uint64_t> next{0};
    // One slot per thread, sized before the threads start, so workers write without a lock.
    std::vector<Tallies> partial(threads);
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        // i is captured by value because the loop changes it while the thread runs. The rest is
        // captured by reference, which holds because all threads are joined before this function
        // returns.
        pool.emplace_back([&, i] {
            Reference reference;
            for (uint64_t k; (k = next.fetch_add(1)) < count;)
                work(k, reference, partial[i]);
            // MPFR may keep constants such as pi in a cache of each thread, which has to be freed
            // by that thread before it ends.
            mpfr_free_cache();
        });
    }
    for (auto& th : pool)
        th.join();
    Tallies total;
    // Which thread drew which index varies between runs, so with several threads the order of the
    // merged records varies too, though not their set.
    for (const auto& p : partial)
        total.Merge(p);
    return total;
}

void Print(const char* what, const Tallies& t, bool withUlp)
{
    for (const auto& [name, tally] : {std::pair<const char*, const Tally&>{"sin", t.sin}, {"cos", t.cos}}) {
        std::printf("%-34s %s: %12llu checked, %llu misrounded", what, name,
                    static_cast<unsigned long long>(tally.checked), static_cast<unsigned long long>(tally.misrounded));
        if (withUlp)
            std::printf(", largest error %.9f ulp (at %a)", tally.worstUlp, tally.worstArgument);
        std::printf("\n");
    }
}

uint64_t Misrounded(const Tallies& t)
{
    return t.sin.misrounded + t.cos.misrounded;
}

// The edge cases, in groups, each argument with both signs.
std::vector<std::pair<std::string, std::vector<double>>> EdgeCases()
{
    std::vector<std::pair<std::string, std::vector<double>>> groups;
    auto both = [](std::vector<double> v) {
        // The size is taken first because the loop appends to the same vector: {a, b} becomes {a,
        // b, -a, -b}. Zero gains -0.0 this way.
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i)
            v.push_back(-v[i]);
        return v;
    };

    groups.push_back({"zeros and subnormal floats",
                      both({0.0, FromBits32(1), FromBits32(2), FromBits32(3), FromBits32(0x007FFFFF),
                            FromBits32(0x00400000), FromBits32(0x00800000)})});

    std::vector<double> powers;
    for (int k = -149; k <= 127; ++k) {
        const float p = std::ldexp(1.0f, k);
        // p is a float, so nextafter steps to the neighbouring float, not the neighbouring double.
        // For k = -149, the smallest subnormal, the lower neighbour is 0.
        powers.insert(powers.end(), {p, std::nextafter(p, 0.0f), std::nextafter(p, INFINITY)});
    }
    groups.push_back({"powers of two and neighbours", both(powers)});

    // The floats nearest to k pi/4 and their neighbours: the reduced argument is smallest
    // there (sin or cos nearly 0) or the result sits near sqrt(1/2).
    std::vector<double> nearPi;
    mpfr_t q;
    // 400 bits leave the rounding errors of pi and of the product far below the 24 bits of a
    // float, so f is the float nearest to k pi/4. For k = 2 that is pi/2, where cos is nearly 0;
    // for k = 1 both results are near sqrt(1/2).
    mpfr_init2(q, 400);
    for (int k = 1; k <= 20000; ++k) {
        mpfr_const_pi(q, MPFR_RNDN);
        mpfr_mul_ui(q, q, k, MPFR_RNDN);
        mpfr_div_ui(q, q, 4, MPFR_RNDN);
        const float f = mpfr_get_flt(q, MPFR_RNDN);
        nearPi.insert(nearPi.end(), {f, std::nextafter(f, 0.0f), std::nextafter(f, INFINITY)});
    }
    mpfr_clear(q);
    groups.push_back({"floats nearest to k pi/4", both(nearPi)});

    std::vector<double> largest;
    // Starts at the largest finite float and walks down 1000 adjacent bit patterns.
    for (uint32_t b = 0x7F7FFFFF; b > 0x7F7FFFFF - 1000; --b)
        largest.push_back(FromBits32(b));
    for (int k = 100; k <= 127; ++k)
        largest.push_back(std::ldexp(1.0f, k) * 1.5f);
    groups.push_back({"largest floats", both(largest)});

    groups.push_back({"infinities and NaNs",
                      both({INFINITY, std::numeric_limits<double>::quiet_NaN(), FromBits32(0x7FC00001),
                            FromBits32(0x7F800001), FromBits(0x7FF0000000000001ull),
                            FromBits(0x7FF8000000000123ull), FromBits(0x7FFFFFFFFFFFFFFFull)})});

    // Doubles at the thresholds of the code and across the whole range.
    std::vector<double> doubles = {0x1p-26, std::nextafter(0x1p-26, 0.0), 0x1p-27, std::nextafter(0x1p-27, 0.0),
                                   0x1.921fb54442d18p-1, 0x1.921fb54442d19p-1, 0x1.921fb54442d18p+0,
                                   0x1.921fb54442d18p+1, 6381956970095103.0 * 0x1p797,
                                   std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                                   std::numeric_limits<double>::max(), std::nextafter(std::numeric_limits<double>::max(), 0.0)};
    for (int k = -1074; k <= 1023; k += 3)
        doubles.push_back(std::ldexp(1.0, k));
    groups.push_back({"doubles", both(doubles)});
    return groups;
}

// Scrambles an index into 64 random-looking bits. It depends on z alone, so the random arguments
// are the same in every run and for any thread count. Each step can be undone (the multipliers are
// odd), so different inputs give different outputs.
uint64_t Mix(uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t RunEdge(int threads, std::vector<crmath_records::Record>& records)
{
    uint64_t bad = 0;
    for (const auto& [name, args] : EdgeCases()) {
        // A structured binding cannot be captured by reference directly in C++17, hence the named
        // capture.
        const Tallies t = Parallel(args.size(), threads, [&args = args](uint64_t k, Reference& r, Tallies& tallies) {
            r.Check(args[k], true, tallies, true);
        });
        Print(name.c_str(), t, true);
        bad += Misrounded(t);
        records.insert(records.end(), t.records.begin(), t.records.end());
    }
    return bad;
}

uint64_t RunRandom(int threads, std::vector<crmath_records::Record>& records)
{
    // Floats of every exponent from 2^-27 up (below it the result is the argument or 1),
    // either sign, and doubles of every exponent from 2^-28 up.
    const Tallies floats = Parallel(10000000, threads, [](uint64_t k, Reference& r, Tallies& t) {
        const uint64_t z = Mix(k);
        // The biased exponent runs from 100 to 254, that is 2^-27 to 2^127; 255 would be infinity
        // or NaN. It comes from the upper half of z, while sign and mantissa come from the lower
        // half.
        const uint32_t exponent = 100 + static_cast<uint32_t>((z >> 32) % 155);
        const uint32_t bits = static_cast<uint32_t>(z & 0x807FFFFFu) | exponent << 23;
        r.Check(FromBits32(bits), true, t, k < 1000000);
    });
    Print("random floats", floats, true);
    const Tallies doubles = Parallel(100000, threads, [](uint64_t k, Reference& r, Tallies& t) {
        // The xor gives the doubles a different stream from the floats, which use Mix(k).
        const uint64_t z = Mix(k ^ 0x5DEECE66Dull);
        // 995 to 2046, that is 2^-28 to 2^1023, short of 2047 for infinity and NaN. A second Mix
        // supplies it because the mantissa below already uses the low 52 bits of z.
        const uint64_t exponent = 995 + (Mix(z) % 1052);
        r.Check(FromBits((z & 0x800FFFFFFFFFFFFFull) | exponent << 52), true, t, true);
    });
    Print("random doubles", doubles, true);
    records.insert(records.end(), floats.records.begin(), floats.records.end());
    records.insert(records.end(), doubles.records.begin(), doubles.records.end());
    return Misrounded(floats) + Misrounded(doubles);
}

// Every float bit pattern: the non-negative ones against MPFR, and each negative one
// against its positive twin, bit for bit, by sin(-x) = -sin(x) and cos(-x) = cos(x).
uint64_t RunExhaustive(int threads)
{
    // One index stands for 65536 floats, giving 32768 blocks, so the cost of drawing work is paid
    // per block and not per float. Block 1 covers 0x10000 to 0x1FFFF.
    constexpr uint64_t BLOCK = 1 << 16;
    std::atomic<uint64_t> asymmetric{0};
    const Tallies t = Parallel((uint64_t(1) << 31) / BLOCK, threads, [&](uint64_t block, Reference& r, Tallies& tallies) {
        uint64_t bad = 0;
        for (uint64_t b = block * BLOCK; b < (block + 1) * BLOCK; ++b) {
            const double x = FromBits32(static_cast<uint32_t>(b));
            r.Check(x, false, tallies);
            // The positive result has just been checked against MPFR, so a matching mirror image
            // settles the negative one without a second MPFR call. A pair counts once even if both
            // functions differ.
            if (!Same(crmath::Sin(-x), -crmath::Sin(x)) || !Same(crmath::Cos(-x), crmath::Cos(x))) {
                ++bad;
                Report("symmetry", x, crmath::Sin(-x), crmath::Cos(-x));
            }
        }
        // Added once per block, to keep the threads off the shared counter inside the loop.
        asymmetric += bad;
    });
    Print("non-negative float bit patterns", t, false);
    std::printf("%-34s sin and cos: %llu of 2147483648 negative bit patterns not mirroring their positive twin\n",
                "negative float bit patterns", static_cast<unsigned long long>(asymmetric.load()));
    return Misrounded(t) + asymmetric.load();
}

} // namespace

int main(int argc, char** argv)
{
    enum class Mode { Default, Edge, Exhaustive } mode = Mode::Default;
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1. On
    // 16 hardware threads the default is 8.
    int threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    bool threadsGiven = false;
    std::string record;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // With no value after it, the option falls through to the unknown argument branch and
        // exits with 2; --threads does the same.
        if (a == "--record" && i + 1 < argc) {
            record = argv[++i];
        } else if (a == "--edge") {
            mode = Mode::Edge;
        } else if (a == "--exhaustive") {
            mode = Mode::Exhaustive;
        } else if (a == "--threads" && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            // "8x" fails on the leftover character, an empty string gives 0, and a number too
            // large for long is clamped by strtol and fails the upper bound.
            if (*end != '\0' || n < 1 || n > 1024) {
                std::fprintf(stderr, "check-sincos: --threads takes a count from 1 to 1024\n");
                return 2;
            }
            threads = static_cast<int>(n);
            threadsGiven = true;
        } else {
            std::fprintf(stderr, "check-sincos: unknown argument '%s' (usage: check-sincos [--edge | --exhaustive] [--threads N] "
                         "[--record FILE])\n",
                         argv[i]);
            return 2;
        }
    }
    // Decided after the loop, since --threads may come before or after --exhaustive. This run
    // drops the cap of 8.
    if (mode == Mode::Exhaustive && !threadsGiven)
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    g_recording = !record.empty() && mode != Mode::Exhaustive;
    const auto start = std::chrono::steady_clock::now();
    uint64_t bad = 0;
    std::vector<crmath_records::Record> records;
    if (mode == Mode::Exhaustive) {
        bad = RunExhaustive(threads);
    } else {
        bad = RunEdge(threads, records);
        if (mode == Mode::Default)
            bad += RunRandom(threads, records);
    }
    // Stays true when nothing is to be recorded, so only a failed write can turn an otherwise good
    // run into exit status 1.
    bool written = true;
    if (g_recording) {
        written = crmath_records::Write(record.c_str(), records);
        if (written)
            std::printf("recorded: %zu results in %s\n", records.size(), record.c_str());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("check-sincos: %llu misrounded, %.1f s on %d threads\n", static_cast<unsigned long long>(bad), seconds,
                threads);
    return bad == 0 && written ? 0 : 1;
}
