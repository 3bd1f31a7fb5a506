// crmath-replay: computes the arguments that the checkers recorded once more and compares
// each result bit for bit with the recorded one, the right result by MPFR on the machine
// that wrote it. scripts/check-math runs it on 64-bit Arm under qemu-aarch64.
//   crmath-replay FILE...
// Prints for each file how many results were computed and how many differ (the first ten
// of them in full); exits with 1 if any differ, 2 if a file cannot be read.
#include "math/CrMath.h"
#include "tests/math/Records.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using crmath_bits::Bits;
using crmath_bits::FromBits;
using crmath_records::Record;

const char* const NAMES[] = {"atan2", "sin", "cos"};

// The records of the file; false where it cannot be read or holds something else.
bool Read(const char* path, std::vector<Record>& records)
{
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr)
        return false;
    Record chunk[4096];
    std::size_t n;
    bool ok = true;
    while (ok && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        ok = n % sizeof(Record) == 0;
        for (std::size_t i = 0; ok && i < n / sizeof(Record); ++i) {
            ok = chunk[i].function <= crmath_records::COS;
            records.push_back(chunk[i]);
        }
    }
    ok = ok && !std::ferror(f);
    std::fclose(f);
    return ok;
}

double Compute(const Record& r)
{
    const double a = FromBits(r.a), b = FromBits(r.b);
    switch (r.function) {
    case crmath_records::ATAN2: return crmath::Atan2(a, b);
    case crmath_records::SIN: return crmath::Sin(a);
    default: return crmath::Cos(a);
    }
}

// 0 when every result is the recorded one, 1 when some differ, 2 when the file is unreadable.
int Replay(const char* path, int& reported)
{
    std::vector<Record> records;
    if (!Read(path, records)) {
        std::fprintf(stderr, "crmath-replay: cannot read %s as a file of records\n", path);
        return 2;
    }
    // Shares of the records on the threads; the indices of those that differ, per thread.
    const std::size_t threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::vector<std::size_t>> differ(threads);
    std::vector<std::thread> pool;
    for (std::size_t t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            for (std::size_t i = t; i < records.size(); i += threads)
                if (Bits(Compute(records[i])) != records[i].result)
                    differ[t].push_back(i);
        });
    }
    for (std::thread& th : pool)
        th.join();
    std::vector<std::size_t> all;
    for (const auto& d : differ)
        all.insert(all.end(), d.begin(), d.end());
    std::sort(all.begin(), all.end());
    for (const std::size_t i : all) {
        if (reported++ >= 10)
            break;
        const Record& r = records[i];
        if (r.function == crmath_records::ATAN2)
            std::printf("  atan2(%a, %a)", FromBits(r.a), FromBits(r.b));
        else
            std::printf("  %s(%a)", NAMES[r.function], FromBits(r.a));
        std::printf(" = 0x%016llx here, 0x%016llx recorded\n", static_cast<unsigned long long>(Bits(Compute(r))),
                    static_cast<unsigned long long>(r.result));
    }
    std::uint64_t count[3] = {};
    for (const Record& r : records)
        ++count[r.function];
    std::printf("crmath-replay: %s: %zu results (atan2 %llu, sin %llu, cos %llu) on %zu threads, %zu differ\n", path,
                records.size(), static_cast<unsigned long long>(count[0]), static_cast<unsigned long long>(count[1]),
                static_cast<unsigned long long>(count[2]), threads, all.size());
    return all.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: crmath-replay FILE...\n");
        return 2;
    }
    int status = 0, reported = 0;
    for (int i = 1; i < argc; ++i) {
        const int s = Replay(argv[i], reported);
        status = s > status ? s : status;
    }
    return status;
}
