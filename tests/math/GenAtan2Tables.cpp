// Prints the constant tables of math/Atan2.cpp, computed with MPFR at 400 bits; a value in
// several doubles is the nearest double to it, then the nearest double to what remains, and
// so on. Run it and paste its output to remake them.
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

// The fraction of v (0 <= v < 2) to 256 bits, rounded to nearest, as eight 32-bit words,
// most significant first.
void PrintFraction256(mpfr_t v)
{
    mpfr_t f;
    mpz_t z, word;
    mpfr_init2(f, 400);
    mpz_inits(z, word, nullptr);
    mpfr_frac(f, v, MPFR_RNDN);
    mpfr_mul_2ui(f, f, 256, MPFR_RNDN);
    mpfr_get_z(z, f, MPFR_RNDN);
    std::printf("{");
    for (int i = 7; i >= 0; --i) {
        mpz_tdiv_q_2exp(word, z, 32 * i);
        mpz_fdiv_r_2exp(word, word, 32);
        std::printf("0x%08lX%s", mpz_get_ui(word), i ? ", " : "}");
    }
    mpz_clears(z, word, nullptr);
    mpfr_clear(f);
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
    // The Taylor coefficients of atan at c = i / 256 for the fast path:
    // D_k = (-1)^(k-1) / k * Im((c - i)^-k); D_1 split into 26 bits and the rest.
    std::printf("// atan(c) to two doubles, D_1 to 26 bits and the rest, D_2..D_8 (c = i / 256)\n");
    {
        mpfr_t c, re, im, wr, wi, t, d1;
        mpfr_inits2(400, c, re, im, wr, wi, t, nullptr);
        mpfr_init2(d1, 26);
        for (int i = 0; i <= 256; ++i) {
            mpfr_set_si(c, i, MPFR_RNDN);
            mpfr_div_ui(c, c, 256, MPFR_RNDN);
            mpfr_atan(v, c, MPFR_RNDN);
            const double ah = mpfr_get_d(v, MPFR_RNDN);
            mpfr_sub_d(v, v, ah, MPFR_RNDN);
            const double am = mpfr_get_d(v, MPFR_RNDN);
            // w = 1 / (c - i) = (c + i) / (1 + c^2)
            mpfr_sqr(t, c, MPFR_RNDN);
            mpfr_add_ui(t, t, 1, MPFR_RNDN);
            mpfr_div(wr, c, t, MPFR_RNDN);
            mpfr_ui_div(wi, 1, t, MPFR_RNDN);
            mpfr_set(re, wr, MPFR_RNDN);
            mpfr_set(im, wi, MPFR_RNDN);
            std::printf("    {%a, %a", ah, am);
            for (int k = 1; k <= 8; ++k) {
                if (k > 1) {
                    // (re + i im) * (wr + i wi)
                    mpfr_t nr;
                    mpfr_init2(nr, 400);
                    mpfr_mul(nr, re, wr, MPFR_RNDN);
                    mpfr_mul(t, im, wi, MPFR_RNDN);
                    mpfr_sub(nr, nr, t, MPFR_RNDN);
                    mpfr_mul(t, re, wi, MPFR_RNDN);
                    mpfr_mul(im, im, wr, MPFR_RNDN);
                    mpfr_add(im, im, t, MPFR_RNDN);
                    mpfr_set(re, nr, MPFR_RNDN);
                    mpfr_clear(nr);
                }
                mpfr_div_si(v, im, (k % 2 == 1) ? k : -k, MPFR_RNDN);
                if (k == 1) {
                    mpfr_set(d1, v, MPFR_RNDN);
                    const double dh = mpfr_get_d(d1, MPFR_RNDN);
                    mpfr_sub_d(v, v, dh, MPFR_RNDN);
                    std::printf(", %a, %a", dh, mpfr_get_d(v, MPFR_RNDN));
                } else {
                    std::printf(k == 2 ? ", {%a" : ", %a", mpfr_get_d(v, MPFR_RNDN));
                }
            }
            std::printf("}},\n");
        }
        mpfr_clears(c, re, im, wr, wi, t, d1, nullptr);
    }
    std::printf("// 1 / (2k + 1), k = 0..11\n");
    for (int k = 0; k <= 11; ++k) {
        mpfr_set_ui(v, 1, MPFR_RNDN);
        mpfr_div_ui(v, v, 2 * k + 1, MPFR_RNDN);
        std::printf("    ");
        PrintTriple(v);
        std::printf(",\n");
    }
    std::printf("// the fixed-point path: atan(j / 16), j = 0..16, and pi / 2, 256 fraction bits\n");
    for (int j = 0; j <= 16; ++j) {
        mpfr_set_si(v, j, MPFR_RNDN);
        mpfr_div_ui(v, v, 16, MPFR_RNDN);
        mpfr_atan(v, v, MPFR_RNDN);
        std::printf("    ");
        PrintFraction256(v);
        std::printf(",\n");
    }
    mpfr_const_pi(v, MPFR_RNDN);
    mpfr_div_2ui(v, v, 1, MPFR_RNDN);
    std::printf("    ");
    PrintFraction256(v);
    std::printf("\n");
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
