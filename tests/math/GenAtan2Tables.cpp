// Prints the constant tables of math/Atan2.cpp, computed with MPFR at 400 bits: each
// value as three doubles, the first the nearest double to it, the second the nearest
// double to what remains, the third likewise. Run it and paste its output to remake them.
#include <mpfr.h>

#include <cstdio>

namespace {

void PrintTriple(mpfr_t v)
{
    mpfr_t rest;
    mpfr_init2(rest, 400);
    mpfr_set(rest, v, MPFR_RNDN);
    double part[3];
    for (double& p : part) {
        p = mpfr_get_d(rest, MPFR_RNDN);
        mpfr_sub_d(rest, rest, p, MPFR_RNDN);
    }
    std::printf("{%a, %a, %a}", part[0], part[1], part[2]);
    mpfr_clear(rest);
}

} // namespace

int main()
{
    mpfr_t v;
    mpfr_init2(v, 400);

    std::printf("// atan(i / 256), i = 0..256\n");
    for (int i = 0; i <= 256; ++i) {
        mpfr_set_si(v, i, MPFR_RNDN);
        mpfr_div_ui(v, v, 256, MPFR_RNDN);
        mpfr_atan(v, v, MPFR_RNDN);
        std::printf("    ");
        PrintTriple(v);
        std::printf(",\n");
    }
    std::printf("// 1 / (2k + 1), k = 0..11\n");
    for (int k = 0; k <= 11; ++k) {
        mpfr_set_ui(v, 1, MPFR_RNDN);
        mpfr_div_ui(v, v, 2 * k + 1, MPFR_RNDN);
        std::printf("    ");
        PrintTriple(v);
        std::printf(",\n");
    }
    std::printf("// pi\n    ");
    mpfr_const_pi(v, MPFR_RNDN);
    PrintTriple(v);
    std::printf("\n// 3 pi / 4 to the nearest double\n");
    mpfr_mul_ui(v, v, 3, MPFR_RNDN);
    mpfr_div_ui(v, v, 4, MPFR_RNDN);
    std::printf("    %a\n", mpfr_get_d(v, MPFR_RNDN));
    mpfr_clear(v);
    return 0;
}
