#!/usr/bin/env python3
# Prints the constants of math/SinCos.cpp: the bits of 2/pi and pi/2, the double-double
# Taylor coefficients and the double tails. Exact integer and rational arithmetic only;
# pi comes from Machin's formula, pi = 16 atan(1/5) - 4 atan(1/239).
from fractions import Fraction
from math import factorial

TWO_OVER_PI_WORDS = 46   # bits 1..1472 of 2/pi: the window of the largest double ends below
PI_OVER_2_WORDS = 12     # the 384 fraction bits of pi/2
GUARD = 128


def atan_inv(n, scale):
    # atan(1/n) * 2^scale, each term truncated: the error is below one unit per term.
    total, term, k, sign = 0, (1 << scale) // n, 1, 1
    while term:
        total += sign * (term // k)
        term //= n * n
        k += 2
        sign = -sign
    return total


def pi_scaled(bits):
    # floor(pi * 2^bits) to within a few units of 2^-GUARD, then truncated.
    s = bits + GUARD
    p = 16 * atan_inv(5, s) - 4 * atan_inv(239, s)
    return p, s


def words(value, count):
    return [(value >> (32 * (count - 1 - i))) & 0xFFFFFFFF for i in range(count)]


def print_words(name, ws):
    print(f"const uint32_t {name}[{len(ws)}] = {{")
    for i in range(0, len(ws), 6):
        print("    " + ", ".join(f"0x{w:08X}" for w in ws[i:i + 6]) + ",")
    print("};")


def check_not_near_boundary(num, den, bits):
    # The truncation is sound only if the exact value is not within the guard error of a
    # multiple of 2^-bits.
    r = (num << bits) % den
    assert GUARD > 16 and min(r, den - r) > (den >> (GUARD - 16)), "raise GUARD"


def main():
    p, s = pi_scaled(TWO_OVER_PI_WORDS * 32 + 64)
    n = TWO_OVER_PI_WORDS * 32
    # 2/pi = 2^(s+1) / p: floor(2/pi * 2^n).
    two_over_pi = (1 << (s + 1 + n)) // p
    check_not_near_boundary(1 << (s + 1), p, n)
    print_words("TWO_OVER_PI", words(two_over_pi, TWO_OVER_PI_WORDS))

    m = PI_OVER_2_WORDS * 32
    half_pi = p >> (s - m + 1)  # floor(pi/2 * 2^m), integer part 1 included
    print_words("HALF_PI_FRACTION", words(half_pi & ((1 << m) - 1), PI_OVER_2_WORDS))

    half_pi_exact = Fraction(p, 1 << (s + 1))
    hi = float(half_pi_exact)
    lo = float(half_pi_exact - Fraction(hi))
    print(f"const DD HALF_PI_DD = {{{hi.hex()}, {lo.hex()}}};")

    # pi/2 in three parts for the short reduction: 33 bits, 33 bits, then the rest rounded.
    def truncated(q, bits):
        e = 0
        while Fraction(2) ** (e + 1) <= q:
            e += 1
        while Fraction(2) ** e > q:
            e -= 1
        scale = Fraction(2) ** (bits - 1 - e)
        return Fraction(int(q * scale)) / scale
    c1 = truncated(half_pi_exact, 33)
    c2 = truncated(half_pi_exact - c1, 33)
    c3 = float(half_pi_exact - c1 - c2)
    print(f"const double HALF_PI_1 = {float(c1).hex()}, HALF_PI_2 = {float(c2).hex()}, HALF_PI_3 = {c3.hex()};")
    print(f"const double TWO_OVER_PI_D = {float(1 / half_pi_exact).hex()};")

    def dd(q):
        h = float(q)
        return f"{{{h.hex()}, {float(q - Fraction(h)).hex()}}}"

    for k in (3, 5, 7):
        print(f"const DD SIN_C{k} = {dd(Fraction((-1) ** ((k - 1) // 2), factorial(k)))};")
    print("const double SIN_TAIL[] = {" + ", ".join(
        float(Fraction((-1) ** ((k - 1) // 2), factorial(k))).hex() for k in range(9, 23, 2)) + "};")
    for k in (4, 6, 8):
        print(f"const DD COS_C{k} = {dd(Fraction((-1) ** (k // 2), factorial(k)))};")
    print("const double COS_TAIL[] = {" + ", ".join(
        float(Fraction((-1) ** (k // 2), factorial(k))).hex() for k in range(10, 24, 2)) + "};")


main()
