// atan2 correctly rounded, from plain IEEE double operations only: no fused multiply-add,
// no extended precision, no library call, so the same bits come out everywhere.
//
// Reduction: with n = min(|y|, |x|) and d = max(|y|, |x|), the result is
// B + s * atan(n / d) for B in {0, pi/2, pi} and s = +-1 chosen by the octant. Magnitudes
// outside [2^-400, 2^401) are first scaled by a common power of two, so that every partial
// product below stays a normal number. Products are split exactly by Veltkamp's and
// Dekker's method. The breakpoint c = i / 256 is the one nearest t = n / d, |t - c| <= 0.51 / 256.
//
// Fast path, double-double: t = th + tl with th of 26 bits, u = t - c, and
//   atan(t) = atan(c) + D_1 u + D_2 u^2 + ... + D_8 u^8
// with the Taylor coefficients D_k of atan at c from a table (|D_k| <= 1/k). D_1 u is
// carried exactly as D_1hi (th - c) (26 bits by 26 bits) plus two small products; the terms
// from u^2 on in plain double. Error, relative to R = atan(t): the u^2 and u^3 terms are
// together at most 2^-16.7 R (|D_2| u^2 <= c u^2 <= 2^-17 R, worst at i = 1), and about nine
// roundings of 2^-53 enter them, 2^-66.5 R; their four additions to the low part add
// 2^-67.7 R; the truncated series, tl, the table entries and the other products stay below
// 2^-75 R. In all below 2^-65.5 R, and |B + s R| >= R, so the result is within
// EPS = 2^-64.4 of its own size (the largest error seen against MPFR is 2^-68.4). The
// rounding test accepts the result only when both ends of hi + lo +- EPS hi round to the
// same double.
//
// Accurate path, triple-double, for the few hundred calls in a million that the test turns
// away: atan(t) = atan(c) + atan(z), z = (n - c d) / (d + c n), |z| <= 0.51 / 256, the
// numerator exact and the denominator exact in three parts, the quotient by two Newton
// corrections, the series to z^19. Its error stays below 2^-150 of the result: the
// quotient is off by 2^-157 of itself (each residual is rounded once, by 2^-158 of the
// numerator), each triple product or sum rounds only the sum of its parts below 2^-104 of
// its size, by 2^-155 of it at most, the terms of the series shrink by z^2 <= 2^-17.8, the
// table entries and pi are off by 2^-161 and 2^-162.6, and no sum cancels (|z| <= atan(t),
// and a base other than 0 is at least twice atan(t)). The largest error seen against MPFR
// is 2^-157.1. Its rounding test passes a result that lies farther than 2^-145 of itself
// from every midpoint between two doubles, the others go on to
//
// the fixed-point path: 256 fraction bits in 32-bit words, exact but for truncations.
// With c = j / 16 nearest t, z = (16 n - j d) / (16 d + j n), numerator and denominator
// exact integers below 2^63, |z| <= 1/32, divided bit by bit; where j = 0, z = t in a scale
// 2^-g of its own, so that tiny ratios keep their relative precision. The series, sum of
// (-z^2)^k / (2k + 1), runs until its terms vanish (some 26). Its 60 truncations lose less
// than 2^-256 each and the errors of the powers shrink with them; atan(j / 16) and pi/2
// are rounded to 2^-257: the result is within 2^-244 of itself, 2^-191 ulp.
//
// Why that is enough. The exact result is never a midpoint (the arc tangent of a nonzero
// rational, and pi/2 or pi less it, is transcendental), but a pair can come near one: its
// ratio t, (p / q) 2^k with p and q below 2^53, would put the result on a midpoint m as
// tau = tan|m - B|. By Legendre's theorem p / q lies no nearer to tau 2^-k than
// 1 / ((a + 2) q^2), a being the largest partial quotient of the continued fraction of
// tau 2^-k up to denominators of 2^53, so the result lies at least t 2^-57 / (a + 2) ulp
// from m (2^-56 / (a + 2) where B = 0). Next to pi/2 and pi, where t is tiny, that makes the
// hard cases: the checker finds pairs within 2^-113 ulp for t near 2^-36, where the
// triple-double cannot decide; for t below 2^-56 there the result is pi/2 or pi rounded,
// by a wide margin. A misrounding of the fixed-point path would need a partial quotient
// above 2^134 t. By Gauss and Kuzmin's law a quotient exceeds A with chance 1.44 / A; the
// midpoints whose ratio has exponent e number 2^(52 + e) for each base, with some 80
// quotients each, and all exponents together expect fewer than 2^-64 such quotients: a
// heuristic, which the hard cases bear out.
//
// Ratios below 2^-900 go neither way: then atan(n/d) differs from n/d by less than
// (n/d)^3, far below any distance of n/d from a rounding boundary, so the result is the
// correctly rounded pi/2 or pi, or the quotient n/d itself, rounded down where it lies
// exactly halfway between two subnormal numbers.
#include "math/StrictFloat.h"

#include "math/CrMath.h"
#include "math/Atan2Paths.h"

#include <cstdint>
#include <cstring>

namespace {

// A value held as the unevaluated sum h + m + l, each part about 2^-53 of the one before it or
// smaller, so that three doubles carry some 159 bits. The order matters: AccuratePath divides the
// h parts alone to get the digits of its quotient, and Mul leaves out products by their place in
// this order. A sum whose parts may overlap has to pass through Renormalize before it is used as a
// Triple.
struct Triple {
    // The parts may differ in sign, because each is the nearest double to what is left and can
    // overshoot it: PI has a positive m and a negative l. Code that changes the sign of a value
    // must therefore negate the three parts together, as Neg does.
    double h, m, l;
};

// Generated with MPFR by tests/math/GenAtan2Tables.cpp: each value as the nearest double,
// the nearest double to the rest, and once more.
constexpr Triple ATAN_TABLE[257] = {
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x1.ffff5555bbbb7p-9, 0x1.4bb12afb6b6d5p-64, -0x1.03d307ce8a28dp-121},
    {0x1.fffd555bbba97p-8, 0x1.68062351fbbe6p-63, 0x1.5e8ed0ad402e3p-120},
    {0x1.7ffb80184c30ap-7, -0x1.725017508234bp-61, -0x1.24748625e8df2p-115},
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff5p-61, -0x1.13f6fbe21347ep-115},
    {0x1.3ff595f18a7p-6, -0x1.213eac36cfb2cp-60, -0x1.6c0167ca7ed7p-119},
    {0x1.7fee0184a5c36p-6, -0x1.43189fc0a354bp-60, 0x1.28dc6ea7dc0b5p-115},
    {0x1.bfe36df291712p-6, -0x1.e1bec7756100ep-61, -0x1.a819a5c32d1cfp-115},
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60, 0x1.8c42700da052ap-114},
    {0x1.1fe1a5c2ec497p-5, 0x1.886091e8fc4cbp-59, 0x1.145549fee8bc3p-113},
    {0x1.3fd65f169c9d9p-5, 0x1.7230a716461b5p-61, -0x1.a13cf6266c9bcp-117},
    {0x1.5fc89a5fa3b2dp-5, 0x1.2bb73bf4e7f99p-59, -0x1.1d6f873655496p-113},
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63, -0x1.2271c4445361p-117},
    {0x1.9fa49986984dfp-5, 0x1.322907af0abc2p-59, -0x1.a9169ee3f7ca4p-114},
    {0x1.bf8ddf139c444p-5, -0x1.89fe34b2a7fa8p-59, 0x1.d75934a3e53d3p-113},
    {0x1.df73a9f9f1882p-5, -0x1.251b5c410bcb4p-62, -0x1.80485317309f8p-119},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60, -0x1.f2aece63ed30ap-116},
    {0x1.0f99ea71d52a7p-4, -0x1.2069feec3624fp-61, 0x1.19d8cfb4ced49p-116},
    {0x1.1f86dbf082d59p-4, -0x1.095dc7732ef81p-59, -0x1.3c06b58aa9cf8p-114},
    {0x1.2f719318a4a9ap-4, 0x1.3fd1779b9801fp-63, 0x1.72a889467b146p-118},
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58, 0x1.b37d93d661f69p-113},
    {0x1.4f3fd677292fbp-4, 0x1.008d36264979ep-59, -0x1.a1c8365742ac3p-113},
    {0x1.5f2324fd2d7b2p-4, 0x1.8a8da4401318ep-58, -0x1.5318ca05f3ae4p-116},
    {0x1.6f03bdcea4b0dp-4, -0x1.3f00e512fa17dp-60, 0x1.7f65248bcd5ecp-114},
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58, -0x1.f262607d5ee1ap-113},
    {0x1.8ebc54478fb28p-4, 0x1.732880cad24ccp-59, -0x1.5e4270e913b9p-113},
    {0x1.9e94153cfdcf1p-4, 0x1.a332e1d69c47ep-58, 0x1.51e9fa90ca272p-116},
    {0x1.ae68a71c722b8p-4, 0x1.c014e6910b9dbp-59, 0x1.cb7f77fc9153bp-113},
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58, 0x1.767ba435f943ap-113},
    {0x1.ce07c5c3cca32p-4, 0x1.138e6425918a7p-59, -0x1.ae7cd308c44fbp-113},
    {0x1.ddd21701eba6ep-4, 0x1.94effcd76fe58p-58, -0x1.5299bbd3a5943p-114},
    {0x1.ed98c2190043bp-4, -0x1.3a598592c7b13p-61, 0x1.4a474f1b6c233p-115},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59, -0x1.dc421d31aa09bp-113},
    {0x1.068d584212b3ep-3, -0x1.9e2d283019bfdp-57, -0x1.2916068e08253p-113},
    {0x1.0e6adccf40882p-3, -0x1.d71a31bb98d0dp-57, -0x1.c697b2785087p-112},
    {0x1.164654106085p-3, 0x1.6bcee8ae7ea92p-57, -0x1.50e7ceb6b1244p-111},
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59, 0x1.5f33c542b5854p-115},
    {0x1.25f6e171a535cp-3, 0x1.7c6d7bde1a31p-57, 0x1.e70e56b8d0911p-111},
    {0x1.2dcbdb2fba1ffp-3, 0x1.8f28705561534p-58, 0x1.4fcab40fd271bp-112},
    {0x1.359e8edeb99a4p-3, -0x1.a5fd74e4604c6p-57, -0x1.d42cf4a42dba5p-112},
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57, 0x1.fd0aeea5e9f17p-115},
    {0x1.453cec6092a9ep-3, 0x1.1f653b3a5a78bp-57, 0x1.c2c7eca80414dp-111},
    {0x1.4d087a9da4f17p-3, 0x1.1f323f1adf158p-57, -0x1.9f043d03efafbp-111},
    {0x1.54d18ba11570ap-3, 0x1.18282f2884073p-57, 0x1.d654a97b461e9p-111},
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58, -0x1.0b35e960c9157p-113},
    {0x1.645bfffb3aa74p-3, -0x1.f536b677c2cb4p-60, 0x1.bc4463f77d532p-114},
    {0x1.6c1d4898933d9p-3, -0x1.2954a7603c427p-58, 0x1.49a0b4ffb8c88p-112},
    {0x1.73dbde8a7d202p-3, -0x1.5ad0f6d4a665dp-58, 0x1.5f078b6224297p-112},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58, -0x1.c5bc36297f94cp-113},
    {0x1.8350be398ebc8p-3, -0x1.5a91332b9c90dp-58, 0x1.07dc1d54ac905p-115},
    {0x1.8b06ee2879c29p-3, -0x1.118cd30308c4fp-57, -0x1.069d2c341379ep-111},
    {0x1.92ba37d050272p-3, -0x1.0d3ded0ff4764p-57, 0x1.ec71bfd3e8e91p-112},
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59, -0x1.14c5540ed9b3ep-114},
    {0x1.a217e601081a6p-3, -0x1.0def8a60af374p-57, 0x1.e79dc6c53d6bcp-111},
    {0x1.a9c231b403279p-3, 0x1.0e8bbe89cca85p-57, 0x1.43ac3484e0a29p-111},
    {0x1.b1696574d780cp-3, -0x1.85ab8fc15a673p-58, -0x1.6ea6c1632a7dp-117},
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61, -0x1.a1faf375dae59p-115},
    {0x1.c0ae54d768467p-3, -0x1.04cdbf55f26dcp-57, 0x1.3bed92f30bc53p-112},
    {0x1.c84bf8a742e6ep-3, -0x1.95bdd0682ea26p-58, -0x1.2ade6960863d4p-112},
    {0x1.cfe654e1d5395p-3, 0x1.47b9a3f71eafbp-57, 0x1.63b36611f9d89p-111},
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57, -0x1.438c276989ebp-113},
    {0x1.df110864c9d9ep-3, -0x1.5818b53bf4781p-60, 0x1.942471a2afa63p-114},
    {0x1.e6a148e96ec4dp-3, 0x1.866b22029f765p-57, 0x1.a0733bf6daf4cp-116},
    {0x1.ee2e1451d980dp-3, -0x1.9a7708c46ba91p-58, 0x1.423c91d7dacdbp-112},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57, 0x1.0bf2d53fd481cp-113},
    {0x1.fd3d1fc40dbe4p-3, 0x1.37146f3a1c5eap-59, 0x1.e56e689efd437p-113},
    {0x1.025fa510665b6p-2, -0x1.672df6832fa48p-56, 0x1.694bc4a740477p-110},
    {0x1.061eea03d6291p-2, -0x1.5f760db154301p-59, 0x1.6a0ff1fddaf2p-116},
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56, 0x1.7a7455c4a1541p-110},
    {0x1.0d97ee509acb3p-2, 0x1.47c317bd5a3ebp-56, -0x1.f448650c02bf6p-112},
    {0x1.1151a362431cap-2, -0x1.4dc8dc9077b9fp-56, 0x1.e40d4bcecd0c6p-111},
    {0x1.150973a9ce547p-2, -0x1.796ba7f9ca328p-56, 0x1.8422d2fc5c9b4p-110},
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57, -0x1.f59cbc0b47591p-111},
    {0x1.1c735212dd884p-2, -0x1.7d9ac78cb2f2ep-57, 0x1.36068898ba078p-111},
    {0x1.2025567e47c96p-2, -0x1.1832328f4290ep-57, -0x1.99f706a907a8bp-111},
    {0x1.23d562b381042p-2, -0x1.c531716200088p-58, -0x1.41665f2f6f30cp-112},
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56, 0x1.447a447c219f2p-113},
    {0x1.2b2f7fd9b5fe2p-2, 0x1.423cfc1c2d443p-61, -0x1.baa859872d6a9p-115},
    {0x1.2ed987a823cfep-2, 0x1.b91258ea012cap-57, -0x1.790e5830e086ep-111},
    {0x1.328184fb58952p-2, -0x1.a95f0a9939f2fp-56, -0x1.16f3af041f5d1p-111},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57, -0x1.4335fdd6dc1ecp-111},
    {0x1.39cb4eb76157cp-2, -0x1.2f4da5a214713p-56, -0x1.d3dd7956538fcp-110},
    {0x1.3d6d129271134p-2, 0x1.137ca41cc958ap-56, -0x1.731e6719a120dp-112},
    {0x1.410cbad6c7d33p-2, -0x1.b0c8bae13b512p-56, -0x1.0a638ca5a3eap-110},
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56, -0x1.c9872c5f61d6fp-111},
    {0x1.4845a84d0c21bp-2, 0x1.1e28a7563c6a6p-56, -0x1.ae6e8d3aca456p-110},
    {0x1.4bdee586890e7p-2, -0x1.e4dc77c22a757p-57, 0x1.d5fa0148a6da1p-112},
    {0x1.4f75f73869979p-2, -0x1.95a1cf7ff1108p-58, -0x1.a2a2a783b30bdp-112},
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57, -0x1.85cfb7b4f18b4p-111},
    {0x1.569d88e1b4cd8p-2, -0x1.fec61e713cfe2p-57, -0x1.c2cd51223be96p-111},
    {0x1.5a2e0175e0f4ep-2, 0x1.13b7a8f82e457p-56, 0x1.077ad3b68c4f2p-110},
    {0x1.5dbc3fbbe768dp-2, 0x1.ea0ec1b76f7dap-57, -0x1.da04d3463b6f2p-112},
    {0x1.614840309cfe2p-2, -0x1.a725715711fp-56, 0x1.41f856810b9bdp-110},
    {0x1.64d1ff635c1c6p-2, -0x1.fa403e7c0fdbep-56, 0x1.84fac2457cb1cp-111},
    {0x1.685979f5fa6fep-2, -0x1.257814d1ada9cp-59, -0x1.2d9529ea2d34ap-114},
    {0x1.6bdeac9cbd76dp-2, -0x1.a5c563e6de828p-58, 0x1.8be95da512b28p-114},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56, -0x1.bb7cc27bc6885p-113},
    {0x1.72e22d53aa2aap-2, -0x1.d9c934e79f27cp-56, 0x1.8a8c1efa88b6ep-111},
    {0x1.7660752817502p-2, -0x1.dd11791cc76p-59, -0x1.7b0709d59e59dp-118},
    {0x1.79dc6899118d1p-2, 0x1.b7413a0ef606dp-61, -0x1.87f1d527c3b8bp-116},
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56, 0x1.102625c13c1d6p-113},
    {0x1.80cd46a14b1d1p-2, -0x1.e79f99684fa19p-56, -0x1.9d09cf39eb83ep-111},
    {0x1.84422b8df95d7p-2, 0x1.d76a0299b41b6p-56, -0x1.e2e23f452ff1cp-111},
    {0x1.87b4b0c1ebedcp-2, -0x1.6dcfaa2fa470fp-56, -0x1.1ae68a9fea2c2p-110},
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56, 0x1.451bb896f93cap-110},
    {0x1.8e92916f5cde8p-2, 0x1.4c0a7e12bfafbp-56, -0x1.797823e4532c3p-113},
    {0x1.91fde7cd0c662p-2, 0x1.1074188054b53p-56, 0x1.afb18df4c8492p-110},
    {0x1.9566d43a34907p-2, 0x1.9b01537e0af2bp-57, 0x1.7c54cb9f0a4f3p-111},
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56, -0x1.920f1b617feaep-111},
    {0x1.9c3165cc58107p-2, 0x1.b669602250cfbp-59, -0x1.9b41ac7df1b02p-113},
    {0x1.9f93066168002p-2, -0x1.c827047c9439ap-56, -0x1.f96119a82d9d8p-110},
    {0x1.a2f233e5e530bp-2, 0x1.814d5f797086bp-58, 0x1.53c6728819048p-116},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56, -0x1.8ec991ffbf22ep-113},
    {0x1.a9a92d59e98cfp-2, 0x1.2e42dff75d817p-59, -0x1.6b1e780dc54a8p-113},
    {0x1.ad00f5422058bp-2, 0x1.fc4c33891d2e8p-56, -0x1.1081f5bca7f4p-112},
    {0x1.b056420ae9344p-2, -0x1.9313946363455p-56, -0x1.6514403295437p-110},
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca504p-56, 0x1.8d17555204463p-111},
    {0x1.b6f962e737efcp-2, -0x1.ca53464981e71p-58, 0x1.50c8cd7949f86p-112},
    {0x1.ba473378624a5p-2, 0x1.519a1b46e4affp-56, -0x1.b58c4f9da0d7dp-110},
    {0x1.bd9281e528192p-2, -0x1.4b15439af6b66p-56, -0x1.2677d92d084bap-110},
    {0x1.c0db4c94ec9fp-2, -0x1.cc1ce70934c34p-56, 0x1.970076c297e5fp-110},
    {0x1.c42191ff11eb7p-2, -0x1.b17df434b3eeep-56, 0x1.d384346dce0f8p-111},
    {0x1.c76550aad71f9p-2, -0x1.74b8bff7043e4p-56, -0x1.e056101d3a466p-110},
    {0x1.caa6872f3631bp-2, 0x1.9506781636f48p-61, -0x1.2b153cd8cf4cfp-117},
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56, 0x1.b8590c9649d0ep-110},
    {0x1.d121566b7f2adp-2, 0x1.be67835886c3p-56, 0x1.5dd6e75d9fbe7p-111},
    {0x1.d45aec9ec862bp-2, 0x1.89421163ef92dp-57, 0x1.a4a369ae94167p-112},
    {0x1.d791f5a1226f5p-2, -0x1.4017ea5b64a76p-57, -0x1.0c31a5d25969p-115},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56, -0x1.5cbf247afa9e3p-111},
    {0x1.ddf85bb026974p-2, 0x1.43bbb0c0a1226p-57, -0x1.eb3499104acf8p-112},
    {0x1.e127b6b0744bp-2, -0x1.2b0986398d4abp-58, 0x1.185bc787457efp-112},
    {0x1.e4548066cf51ap-2, 0x1.3a3aa12ce98f2p-59, -0x1.17a93b85bc97bp-114},
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56, 0x1.be7f45e414171p-110},
    {0x1.eaa65c7cf28c4p-2, 0x1.2fb2ceca3bf05p-57, 0x1.aa4d3acf6e878p-111},
    {0x1.edcb6d43f8435p-2, -0x1.fc976330884e4p-58, 0x1.326e2c085d462p-112},
    {0x1.f0ede98f393dp-2, -0x1.2f40a87cb1894p-56, -0x1.06b9f0414efcp-110},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57, -0x1.c4cf7bfcdb482p-111},
    {0x1.f72b221a4e495p-2, 0x1.489c20f7eb74p-58, 0x1.295ee6d3228bdp-114},
    {0x1.fa45dd3029259p-2, -0x1.ca563dc28d8b5p-56, 0x1.4c43b9ad3d9b3p-110},
    {0x1.fd5e0175fdf83p-2, 0x1.3a87b1ec49b15p-57, 0x1.d6729f93b5a82p-112},
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55, -0x1.8f4d32db6f39bp-109},
    {0x1.01c341e82422dp-1, 0x1.3db44fcca90eep-55, -0x1.1b5394a30e3dfp-110},
    {0x1.034b709250488p-1, 0x1.8f9b38d85541p-56, -0x1.579c6d7161bf4p-113},
    {0x1.04d25314342e6p-1, -0x1.1c8636442c767p-55, -0x1.4aec22005e004p-111},
    {0x1.0657e94db30dp-1, -0x1.d5b495f6349e6p-56, 0x1.45703c4557362p-110},
    {0x1.07dc3324e9b38p-1, 0x1.b70c9e04450acp-56, 0x1.ce48325ae9b72p-110},
    {0x1.095f30861a59p-1, -0x1.121b20a15a9f3p-56, 0x1.5575575239083p-111},
    {0x1.0ae0e1639866cp-1, 0x1.075abf2de445ap-56, 0x1.4f8b1d75241dbp-110},
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58, 0x1.46fb2552a1b53p-113},
    {0x1.0de05d7aa6f7dp-1, -0x1.83684b1c529abp-56, 0x1.88ae9f1d42435p-110},
    {0x1.0f5e28b67e295p-1, 0x1.311b17ec990dp-65, 0x1.429bdd6bf9f15p-120},
    {0x1.10daa77307a0dp-1, 0x1.69c33d44c7b05p-55, 0x1.f3ebb79c264bfp-109},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58, -0x1.6a08e08308c09p-113},
    {0x1.13cfbfb1b056ep-1, 0x1.3110e6fc3ed38p-55, -0x1.9d8fd34698441p-110},
    {0x1.154859637646ap-1, -0x1.4ba7c548bf3c3p-55, -0x1.7bc6018908133p-112},
    {0x1.16bfa6f5137e1p-1, 0x1.9606fe141bd35p-56, -0x1.e72c99adb4c25p-110},
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55, 0x1.6483e38911241p-114},
    {0x1.19aa5e5299f9ap-1, -0x1.a606c2c58f835p-55, 0x1.59dc384e8790ap-115},
    {0x1.1b1dc87904285p-1, -0x1.21e8c8aef8f29p-57, 0x1.4599bf8570c2cp-113},
    {0x1.1c8fe7341f64fp-1, 0x1.28bbc9d5e792ap-56, -0x1.c4c8418c4f95ep-114},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58, 0x1.ba3c8c533f033p-115},
    {0x1.1f7043557138ap-1, 0x1.6c659f6d7dd47p-56, 0x1.36a9b668d8771p-112},
    {0x1.20de813e823b2p-1, -0x1.791d753ebb744p-55, 0x1.42ad667c29211p-110},
    {0x1.224b74c1d192ap-1, 0x1.d6d3df88a60c4p-55, 0x1.ed45616a3a264p-113},
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57, -0x1.fde0266a172ep-112},
    {0x1.25217dd17e501p-1, 0x1.56aa88c1b679cp-55, -0x1.a0a2456bd3063p-110},
    {0x1.268a940696da6p-1, 0x1.d1348a04c73ccp-58, 0x1.c981c4db4f92cp-112},
    {0x1.27f261273d1b3p-1, 0x1.43bf36151dd9fp-55, 0x1.766d2b9ee018p-111},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56, -0x1.7341c31d47c2ep-110},
    {0x1.2abe21aded073p-1, 0x1.c28c001ad022ep-55, 0x1.d888ba46df238p-111},
    {0x1.2c2215e024466p-1, -0x1.4b810da3a4be1p-59, 0x1.34324d79dc8cap-115},
    {0x1.2d84c2961e48cp-1, -0x1.f25420a36e506p-56, 0x1.0aaa07f4a4fd2p-110},
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55, 0x1.d6d652f31b64fp-109},
    {0x1.30464753b090bp-1, -0x1.3e71261da18f3p-56, -0x1.22f897581d3edp-111},
    {0x1.31a52048874bep-1, 0x1.40cab87a7ac24p-55, 0x1.25485fb98211fp-109},
    {0x1.3302b39b78856p-1, 0x1.5dd2ed87ba82bp-55, 0x1.e2b5964fa346dp-110},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55, 0x1.fe779b5c8de0cp-109},
    {0x1.35ba0b60ecccep-1, 0x1.e3ba19b9368b9p-55, 0x1.6e132d807a3b1p-109},
    {0x1.3713d0df6c504p-1, -0x1.4f789e031606dp-58, -0x1.2458744aa7e25p-113},
    {0x1.386c52d3db11fp-1, -0x1.b78e1cbebe6ap-55, -0x1.097a45b5b3ffap-110},
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55, 0x1.9e238b4558d47p-109},
    {0x1.3b198e5e2564bp-1, -0x1.2f9221f0752acp-56, 0x1.06c9ff75fd809p-111},
    {0x1.3c6e491c78dc5p-1, -0x1.e145094fd0ba7p-55, -0x1.ae8c78d610a6fp-109},
    {0x1.3dc1c2a188504p-1, 0x1.2ce6370f4e971p-55, -0x1.010536d2fbp-111},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644fp-56, 0x1.c077e75d0f46fp-110},
    {0x1.4064f47569f49p-1, -0x1.aad88f91bf2b2p-55, -0x1.a58f6ed3a9c56p-112},
    {0x1.41b4ae06fea41p-1, 0x1.3d60a53277652p-57, -0x1.3a97c699d1341p-112},
    {0x1.430328e4b26d6p-1, -0x1.131591070b99fp-55, 0x1.deec7e1ea6b26p-109},
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56, -0x1.43c68bdefae4bp-110},
    {0x1.459c652badc7fp-1, 0x1.199698e8e135cp-55, -0x1.5db0b02a4aa28p-110},
    {0x1.46e727efe4716p-1, -0x1.39b9b1b844cc9p-57, 0x1.efd38377a1ec5p-112},
    {0x1.4830aeb5f7bfep-1, -0x1.a265666764a73p-58, -0x1.964e578963f39p-113},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56, -0x1.29b08e07bcbb1p-111},
    {0x1.4ac00b1c71762p-1, 0x1.b20e72382b9p-55, 0x1.f5a314f78f65p-111},
    {0x1.4c05e22de94e5p-1, -0x1.c0ac1f09f2edfp-55, 0x1.1475119099317p-110},
    {0x1.4d4a8023414e8p-1, 0x1.e3a891daa88bp-57, 0x1.dc49430e552b8p-113},
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55, -0x1.63fcdbc8fd116p-109},
    {0x1.4fd013b7dd17ep-1, 0x1.d513f3e7c24b5p-56, -0x1.75f6a796f69a9p-111},
    {0x1.51110adc5ed81p-1, 0x1.23dcd6832a63ep-56, -0x1.e1171e854b5a5p-112},
    {0x1.5250cbef1e9fbp-1, -0x1.539b7a322887p-58, 0x1.b9df73ca99a35p-112},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55, -0x1.b302819a3a6a8p-110},
    {0x1.54ccaf0362c8fp-1, 0x1.8a3247f8f43c1p-55, 0x1.598a2e59bca91p-109},
    {0x1.5608d29c70c34p-1, 0x1.9939cf0de8088p-55, 0x1.fa9f43b73cf1dp-117},
    {0x1.5743c352b33bap-1, -0x1.ea00d34c87ea6p-55, 0x1.a7ed80dca2dc4p-110},
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a95p-56, -0x1.5c42f9f092afep-110},
    {0x1.59b60f5cfab9ep-1, -0x1.1b04c41026bc5p-55, 0x1.3e49a32a37706p-109},
    {0x1.5aed6c5909517p-1, 0x1.7312f714a9436p-55, 0x1.b6b22a53e9e87p-109},
    {0x1.5c2399c244261p-1, -0x1.31bd4e9e56b35p-55, -0x1.d56a87d712f32p-109},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57, 0x1.038501ba15a32p-111},
    {0x1.5e8c6941043dp-1, -0x1.0bf75be451e7p-56, 0x1.3e4591cdbf113p-110},
    {0x1.5fbf0d0d5cc4ap-1, -0x1.b4cfd000b7158p-58, 0x1.5cc4fc822633ep-113},
    {0x1.60f084b46e05fp-1, -0x1.dbb8699945193p-55, -0x1.9286ad2785eafp-111},
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57, -0x1.584af61d7d72bp-112},
    {0x1.634ff312d1f3bp-1, 0x1.9d2f315f2b598p-55, -0x1.85ad71470f826p-110},
    {0x1.647deb8e20b9p-1, -0x1.eca04023a51cfp-58, -0x1.9b7a9ab8846b6p-113},
    {0x1.65aabb6c07b03p-1, -0x1.7939b3af32729p-57, 0x1.dc4ba2d0847e9p-112},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56, 0x1.7c9cf234ff94p-111},
    {0x1.6800e4e7e2858p-1, -0x1.8ea6a1b3e90fp-58, -0x1.d5132cb59ed5ap-113},
    {0x1.692a40556fb6ap-1, 0x1.d94b95a8ea2ccp-55, -0x1.c6b0f17b21889p-109},
    {0x1.6a5276c4b0576p-1, -0x1.f6b659c46a69ep-55, -0x1.9d90fd99d4381p-114},
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55, -0x1.be0aa2b7a42e1p-110},
    {0x1.6c9f7855c3198p-1, 0x1.c09de29bd280dp-56, -0x1.d7d2446071487p-110},
    {0x1.6dc44551553afp-1, -0x1.bf8863573828ep-58, 0x1.92602b5e87b1dp-114},
    {0x1.6ee7f10204aefp-1, 0x1.692eea3066272p-55, -0x1.07d706e5b6aafp-112},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56, 0x1.110f4f5ebb304p-110},
    {0x1.712be84295198p-1, 0x1.5cd90337d8881p-55, 0x1.eee2eb49ab483p-109},
    {0x1.724c35b4fae7bp-1, 0x1.948b32db3499bp-58, -0x1.dcffd010be607p-115},
    {0x1.736b65a172dffp-1, 0x1.775fd06a892d1p-56, 0x1.ce1e03e0da9acp-117},
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59, 0x1.c70c464508a9bp-113},
    {0x1.75a670b82d8d8p-1, 0x1.ee4ac4c729087p-55, -0x1.7abd2dccd633cp-110},
    {0x1.76c24dcc6c6cp-1, 0x1.1952551adc83dp-55, -0x1.d4a33d97a4201p-109},
    {0x1.77dd112ea22c7p-1, 0x1.732608fc10d3dp-55, 0x1.c7cc4e81d355fp-109},
    {0x1.78f6bbd5d315ep-1, 0x1.406a08980374p-55, 0x1.f652027f5703fp-109},
    {0x1.7a0f4eb9c19a2p-1, 0x1.13c67cd815f57p-57, 0x1.aeba0aebeb52cp-111},
    {0x1.7b26cad2e50fep-1, -0x1.ce80df30411fbp-55, -0x1.3a1b9d8138765p-110},
    {0x1.7c3d311a6092bp-1, 0x1.bb3cb2d303288p-55, 0x1.36e86d776eda5p-109},
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55, 0x1.05cfa02870684p-109},
    {0x1.7e66c01c114fep-1, -0x1.c82b88b760b8dp-55, -0x1.ea4b3212805b3p-109},
    {0x1.7f79eacb97898p-1, 0x1.fd5ca80ead221p-55, -0x1.76d28c77de883p-110},
    {0x1.808c03940694bp-1, -0x1.00f327715f6a5p-55, 0x1.86a6aca9c5d5dp-111},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56, 0x1.7d126ac77433dp-111},
    {0x1.82ad036000005p-1, 0x1.4592fce924d24p-56, 0x1.2f5434adf93e4p-111},
    {0x1.83bbec5cdee22p-1, 0x1.3107104ffc6c3p-57, -0x1.db8c73f6a37d9p-111},
    {0x1.84c9c7653f7ebp-1, -0x1.83611fe0a3e8fp-60, 0x1.f17c01cd4760cp-115},
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57, 0x1.dcfd74b87607p-111},
    {0x1.86e2578f87ae5p-1, 0x1.022b1375cfe34p-55, -0x1.c087db163433dp-110},
    {0x1.87ed0eadc5a2ap-1, 0x1.0af5ad957f4bcp-56, 0x1.85597392a988fp-110},
    {0x1.88f6bbd023119p-1, -0x1.32d1d25aba66p-58, -0x1.dafd68e6d447ap-112},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55, -0x1.fddeb259de4ap-112},
    {0x1.8b06fc1cf3dffp-1, -0x1.0fb312656db6dp-55, 0x1.e8ea341beb6d1p-111},
    {0x1.8c0d9145cf49dp-1, 0x1.bea4076dc4333p-55, -0x1.d37552116944bp-109},
    {0x1.8d13206f8c4cbp-1, -0x1.b018cbaa89a8bp-56, -0x1.aecc91761dc69p-111},
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56, 0x1.5f1c074e4c375p-111},
    {0x1.8f1b30c44f167p-1, 0x1.dd1cab93933fdp-57, 0x1.46b23c9c7639fp-112},
    {0x1.901db3eeef187p-1, 0x1.68665e5603c8fp-55, 0x1.ee3a876fa537ep-109},
    {0x1.911f35199833bp-1, 0x1.3ae8a0edbf522p-57, -0x1.5679f4c259b51p-111},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55, -0x1.f1976b7ed8fbcp-111},
};

// The fast path's rows: atan(c) as two doubles, D_1 as a double of 26 bits and the rest,
// then D_2..D_8, where D_k is the k-th Taylor coefficient of atan at c = i / 256.
struct FastRow {
    // d1Hi + d1Lo is D_1 = 1 / (1 + c^2). For c = 1/2 it is 0.8: d1Hi = 0x1.9999998p-1 has 26
    // bits, d1Lo = 0x1.999999999999ap-29 is the rest. The short upper part is what makes d1Hi * h
    // exact in FastPath; a full 53-bit value there would add a rounding error of about 2^-53 of
    // the linear term, far more than EPS allows for.
    double atanHi, atanLo, d1Hi, d1Lo;
    // d[k - 2] holds D_k, so d[0] belongs to u^2 and d[6] to u^8. Row 0 is the familiar series of
    // atan at zero: D_3 = -1/3, D_5 = 1/5, D_7 = -1/7 and zeros for the even powers. One double
    // for each is enough, since these terms are multiplied by u^2 or a higher power.
    double d[7];
};

// Indexed by the i that FastPath computes as int(256 t + 0.49). The index reaches 256 for t from
// 255.51/256 up to 1, which is why there is one row more than 256. The last row is c = 1, with
// atanHi = pi/4 and D_1 = 1/2.
constexpr FastRow FAST_TABLE[257] = {
    {0x0p+0, 0x0p+0, 0x1p+0, 0x0p+0, {-0x0p+0, -0x1.5555555555555p-2, 0x0p+0, 0x1.999999999999ap-3, -0x0p+0, -0x1.2492492492492p-3, 0x0p+0}},
    {0x1.ffff5555bbbb7p-9, 0x1.4bb12afb6b6d5p-64, 0x1.fffep-1, 0x1.fffe0001fffep-33, {-0x1.fffc0005fff8p-9, -0x1.554d5569553p-2, 0x1.fff6001bffc4p-9, 0x1.99819a099849ap-3, -0x1.ffed55a9544d5p-9, -0x1.24724a148e293p-3, 0x1.ffe200c5fca61p-9}},
    {0x1.fffd555bbba97p-8, 0x1.68062351fbbe6p-63, 0x1.fff8p-1, 0x1.fff8001fff8p-29, {-0x1.fff0005ffe001p-8, -0x1.553556954c004p-2, 0x1.ffd801bff1007p-8, 0x1.9939a099459cbp-3, -0x1.ffb55a951357fp-8, -0x1.241258238a569p-3, 0x1.ff880c5f298b3p-8}},
    {0x1.7ffb80184c30ap-7, -0x1.725017508234bp-61, 0x1.ffee008p-1, 0x1.0fd2719a0195fp-28, {-0x1.7fe5016c6eeacp-7, -0x1.550d5ba8eb0b5p-2, 0x1.7fbc86a47fe34p-7, 0x1.98c1bd05dd18ep-3, -0x1.7f8213eccc5c1p-7, -0x1.23729508d480ap-3, 0x1.7f35aef5585f3p-7}},
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff5p-61, 0x1.ffe002p-1, -0x1.ffe001ffe002p-37, {-0x1.ffc005ff800ap-7, -0x1.54d56953003cp-2, 0x1.ff601bfc406dfp-7, 0x1.981a09849cb13p-3, -0x1.fed5a944d7f05p-7, -0x1.229338e29faefp-3, 0x1.fe20c5ca6b2a1p-7}},
    {0x1.3ff595f18a7p-6, -0x1.213eac36cfb2cp-60, 0x1.ffce05p-1, -0x1.e7a061567e8dap-29, {-0x1.3fc189268ef84p-6, -0x1.548d862070157p-2, 0x1.3f63eab090c8p-6, 0x1.9742aab99036ap-3, -0x1.3edcd55a883c4p-6, -0x1.217492191cfcbp-3, 0x1.3e2c6da00f78dp-6}},
    {0x1.7fee0184a5c36p-6, -0x1.43189fc0a354bp-60, 0x1.ffb80ap-1, 0x1.e93b33acbbb5ap-29, {-0x1.7f9416c3bb401p-6, -0x1.5435ba7ac755dp-2, 0x1.7ef26a2fff007p-6, 0x1.963bcfaab4cd3p-3, -0x1.7e093e633c8bfp-6, -0x1.20170536215eep-3, 0x1.7cd8edfeb88a2p-6}},
    {0x1.bfe36df291712p-6, -0x1.e1bec7756100ep-61, 0x1.ff9e128p-1, 0x1.f34c6e5edfd72p-28, {-0x1.bf54b130b20ap-6, -0x1.53ce10a664c81p-2, 0x1.be54256a61cb9p-6, 0x1.9505b1af7b03dp-3, -0x1.bce25a6643239p-6, -0x1.1e7b0cb175145p-3, 0x1.bb0013a4de9dep-6}},
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60, 0x1.ff802p-1, -0x1.ff801ff801ff8p-31, {-0x1.ff005fe009fdp-6, -0x1.535694c03beap-2, 0x1.fd81bf106dd29p-6, 0x1.93a0945cb009fp-3, -0x1.fb5a9137ef3f6p-6, -0x1.1ca138b1f15e5p-3, 0x1.f88c52a3243fcp-6}},
    {0x1.1fe1a5c2ec497p-5, 0x1.886091e8fc4cbp-59, 0x1.ff5e33p-1, 0x1.8e69f07ae91c4p-28, {-0x1.1f4a165af0accp-5, -0x1.52cf54bb31307p-2, 0x1.1e39f296af695p-5, 0x1.920cc56cd8524p-3, -0x1.1cb23646cb3dep-5, -0x1.1a8a2ec398fe4p-3, 0x1.1ab43731c455dp-5}},
    {0x1.3fd65f169c9d9p-5, 0x1.7230a716461b5p-61, 0x1.ff384ep-1, 0x1.87671bb92baafp-33, {-0x1.3f06922fd9ef5p-5, -0x1.5238605d10d44p-2, 0x1.3d91a95d645ffp-5, 0x1.904a9ca507c3p-3, -0x1.3b794e514fd79p-5, -0x1.1836a982dfa8p-3, 0x1.38bfc22eeab5fp-5}},
    {0x1.5fc89a5fa3b2dp-5, 0x1.2bb73bf4e7f99p-59, 0x1.ff0e72p-1, 0x1.60497d43caf51p-28, {-0x1.5eb42b55cac3fp-5, -0x1.5191c93b21395p-2, 0x1.5cc46897f2b1dp-5, 0x1.8e5a7bb645589p-3, -0x1.59fbfe64eff3dp-5, -0x1.15a7783d5c1cbp-3, 0x1.565e8b46546d9p-5}},
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63, 0x1.fee0a18p-1, 0x1.289929d8763d8p-28, {-0x1.7e516b6f5fb61p-5, -0x1.50dba2b652209p-2, 0x1.7bce9d05eab95p-5, 0x1.8c3cce1b89dc7p-3, -0x1.7833cbf47e098p-5, -0x1.12dd7e8827ec8p-3, 0x1.73868acdf7c56p-5}},
    {0x1.9fa49986984dfp-5, 0x1.322907af0abc2p-59, 0x1.feaede8p-1, 0x1.e27183107a1f6p-30, {-0x1.9ddcde05ae21ep-5, -0x1.501601f709f93p-2, 0x1.9aacbc2d2755dp-5, 0x1.89f208f46b03dp-3, -0x1.961a566dcaa3cp-5, -0x1.0fd9b3cc36ee1p-3, 0x1.902df564efdf1p-5}},
    {0x1.bf8ddf139c444p-5, -0x1.89fe34b2a7fa8p-59, 0x1.fe792bp-1, 0x1.d73739b7cf455p-28, {-0x1.bd5510b2c12e7p-5, -0x1.4f40fde892c7p-2, 0x1.b95b451919b22p-5, 0x1.877aaadc85eecp-3, -0x1.b3a9595e0b4a8p-5, -0x1.0c9d22c8f7406p-3, 0x1.ac4b40b9e8c85p-5}},
    {0x1.df73a9f9f1882p-5, -0x1.251b5c410bcb4p-62, 0x1.fe3f8ap-1, 0x1.3c99bce0fe409p-28, {-0x1.dcb8934ba4888p-5, -0x1.4e5caf3428327p-2, 0x1.d7d6c116c980ap-5, 0x1.84d73bbfbd977p-3, -0x1.d0daae8806d6ep-5, -0x1.0928e90d912f1p-3, 0x1.c7d528244dc52p-5}},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60, 0x1.fe01fep-1, 0x1.fe01fe01fe02p-33, {-0x1.fc05f809f40dfp-5, -0x1.4d69303ba878bp-2, 0x1.f61bc46d4b167p-5, 0x1.82084cab634dp-3, -0x1.eda84feb05beap-5, -0x1.057e3669247d6p-3, 0x1.e2c2b10d370ecp-5}},
    {0x1.0f99ea71d52a7p-4, -0x1.2069feec3624fp-61, 0x1.fdc0898p-1, 0x1.24e9549780f77p-28, {-0x1.0d9de9da73e1dp-4, -0x1.4c669d13ea108p-2, 0x1.0a137789374c1p-4, 0x1.7f0e779c60cdap-3, -0x1.05062cdcc7b81p-4, -0x1.019e4c5266783p-3, 0x1.fd0b2f2540289p-5}},
    {0x1.1f86dbf082d59p-4, -0x1.095dc7732ef81p-59, 0x1.fd7b3p-1, 0x1.722b80f0cf39cp-29, {-0x1.1d2c5ee4e9cfap-4, -0x1.4b55137eb7f46p-2, 0x1.18fa76adb6a7cp-4, 0x1.7bea5f4a7cff3p-3, -0x1.1300861f84829p-4, -0x1.fb14fa8e135a1p-4, 0x1.0b5324324f177p-4}},
    {0x1.2f719318a4a9ap-4, 0x1.3fd1779b9801fp-63, 0x1.fd31f48p-1, 0x1.c471fb44ac294p-30, {-0x1.2cada852096e2p-4, -0x1.4a34b2e476a39p-2, 0x1.27c13c54ae225p-4, 0x1.789caef0d59dp-3, -0x1.20c066d9aaa8cp-4, -0x1.f2885846ba912p-4, 0x1.17c5fc697ef5ep-4}},
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58, 0x1.fce4da8p-1, -0x1.546c171be46b2p-29, {-0x1.3c2114d22b635p-4, -0x1.49059c4d74033p-2, 0x1.36662c0896a7cp-4, 0x1.75261a13a97a2p-3, -0x1.2e4315fdd1509p-4, -0x1.e99996e52db32p-4, 0x1.23da4b0a71e9fp-4}},
    {0x1.4f3fd677292fbp-4, 0x1.008d36264979ep-59, 0x1.fc93e5p-1, 0x1.d0f70675def2fp-28, {-0x1.4b85f4aba88e3p-4, -0x1.47c7f25ae4668p-2, 0x1.44e7b07f85056p-4, 0x1.71875c439029cp-3, -0x1.3b85ef2bcfa1p-4, -0x1.e04bb9707b205p-4, 0x1.2f8c695e3e0ccp-4}},
    {0x1.5f2324fd2d7b2p-4, 0x1.8a8da4401318ep-58, 0x1.fc3f188p-1, 0x1.aa4a0c014d897p-28, {-0x1.5adb99cdd92e7p-4, -0x1.467bd93f8f1dcp-2, 0x1.53443bea6b2fep-4, 0x1.6dc138de3d005p-3, -0x1.4886637d2d99dp-4, -0x1.d6a1df6663fcbp-4, 0x1.3ad8e0adff464p-4}},
    {0x1.6f03bdcea4b0dp-4, -0x1.3f00e512fa17dp-60, 0x1.fbe679p-1, -0x1.fc2de52975549p-28, {-0x1.6a2157e3ba4c7p-4, -0x1.452176b82d03ap-2, 0x1.617a4841d5604p-4, 0x1.69d47accec6cep-3, -0x1.5541fa47158p-4, -0x1.cc9f4335a1c1bp-4, 0x1.45bc6bac0061fp-4}},
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58, 0x1.fb8a098p-1, -0x1.5305344a58b86p-29, {-0x1.7956846635c89p-4, -0x1.43b8f2037b997p-2, 0x1.6f8857900c4eep-4, 0x1.65c1f4409ba0ep-3, -0x1.61b651d176e0cp-4, -0x1.c24738ad65152p-4, 0x1.5033f7bc246c1p-4}},
    {0x1.8ebc54478fb28p-4, 0x1.732880cad24ccp-59, 0x1.fb29cfp-1, -0x1.2329288415877p-29, {-0x1.887a76ae09982p-4, -0x1.424273da0757cp-2, 0x1.7d6cf4388717bp-4, 0x1.618a7e6c2b5f3p-3, -0x1.6de1200313569p-4, -0x1.b79d2b6316619p-4, 0x1.5a3ca61af5c21p-4}},
    {0x1.9e94153cfdcf1p-4, 0x1.a332e1d69c47ep-58, 0x1.fac5cd8p-1, 0x1.671bbac6cb0fdp-28, {-0x1.978c88054ad75p-4, -0x1.40be2665afed1p-2, 0x1.8b26b13c989d2p-4, 0x1.5d2ef93c8f97cp-3, -0x1.79c0330234881p-4, -0x1.aca49d0f650c8p-4, 0x1.63d3cce2dccccp-4}},
    {0x1.ae68a71c722b8p-4, 0x1.c014e6910b9dbp-59, 0x1.fa5e0ap-1, 0x1.a77a155934f83p-28, {-0x1.a68c13b881779p-4, -0x1.3f2c3538e939cp-2, 0x1.98b42a7d45973p-4, 0x1.58b04b0f2e2bbp-3, -0x1.855171c9d23dcp-4, -0x1.a16123e3b5a66p-4, 0x1.6cf6f7ef1d0b9p-4}},
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58, 0x1.f9f289p-1, 0x1.ddc8c918260b8p-28, {-0x1.b578772759741p-4, -0x1.3d8ccd45bbe91p-2, 0x1.a61404fa31d26p-4, 0x1.540f60668fd66p-3, -0x1.9092dcb2f6e8fp-4, -0x1.95d668d902073p-4, 0x1.75a3e99c53d16p-4}},
    {0x1.ce07c5c3cca32p-4, 0x1.138e6425918a7p-59, 0x1.f9834f8p-1, 0x1.f6d4211f30899p-29, {-0x1.c45111d4e69a5p-4, -0x1.3be01cd488978p-2, 0x1.b344ef0d94873p-4, 0x1.4f4d2b9d86c04p-3, -0x1.9b828df238807p-4, -0x1.8a0825f93ffd6p-4, 0x1.7dd89b6650b0cp-4}},
    {0x1.ddd21701eba6ep-4, 0x1.94effcd76fe58p-58, 0x1.f910628p-1, -0x1.9eed45d679fb3p-29, {-0x1.d31545777816cp-4, -0x1.3a26537a90881p-2, 0x1.c045a0a52514bp-4, 0x1.4a6aa498eeb56p-3, -0x1.a61eba09232cfp-4, -0x1.7dfa24a464027p-4, 0x1.85933e633c053p-4}},
    {0x1.ed98c2190043bp-4, -0x1.3a598592c7b13p-61, 0x1.f899c68p-1, 0x1.e7a56c057f5cep-28, {-0x1.e1c47607f91ap-4, -0x1.385fa21046f5fp-2, 0x1.cd14db77f2d51p-4, 0x1.4568c8782b53p-3, -0x1.b065b02b7ad2dp-4, -0x1.71b03bd215555p-4, 0x1.8cd23b9c1c1dep-4}},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59, 0x1.f81f82p-1, -0x1.f81f81f81f82p-31, {-0x1.f05e09d0dc11bp-4, -0x1.368c3aa76e1d7p-2, 0x1.d9b16b391c2e3p-4, 0x1.4048994488c86p-3, -0x1.ba55da98401c8p-4, -0x1.652e4e5127e64p-4, 0x1.93943442e53aep-4}},
    {0x1.068d584212b3ep-3, -0x1.9e2d283019bfdp-57, 0x1.f7a1998p-1, 0x1.1bb133352ad4dp-29, {-0x1.fee1697c8e137p-4, -0x1.34ac50810323ap-2, 0x1.e61a25c75a6f9p-4, 0x1.3b0b1d9fa3f2p-3, -0x1.c3edbee66d309p-4, -0x1.58784905eeb33p-4, 0x1.99d801c65bb14p-4}},
    {0x1.0e6adccf40882p-3, -0x1.d71a31bb98d0dp-57, 0x1.f72013p-1, 0x1.4bc5d6a2c8ecbp-28, {-0x1.06a70011b81fdp-3, -0x1.32c01802fc0a5p-2, 0x1.f24deb59597fep-4, 0x1.35b16070feb24p-3, -0x1.cd2bfe4565b78p-4, -0x1.4b922128768c6p-4, 0x1.9f9cb5c42a097p-4}},
    {0x1.164654106085p-3, 0x1.6bcee8ae7ea92p-57, 0x1.f69af48p-1, 0x1.fa49570e6bfd4p-32, {-0x1.0dd19dacaa844p-3, -0x1.30c7c6addaea8p-2, 0x1.fe4ba6a6d3cd2p-4, 0x1.303c7092e569ap-3, -0x1.d60f55b11d3b6p-4, -0x1.3e7fd283b5c55p-4, 0x1.a4e199d9a6ab7p-4}},
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59, 0x1.f612438p-1, 0x1.429ebc663a78p-30, {-0x1.14f0459d3fb7cp-3, -0x1.2ec3931219b34p-2, 0x1.0509268736312p-3, 0x1.2aad607eca5ecp-3, -0x1.de969e19fe31cp-4, -0x1.31455db6b9127p-4, 0x1.a9a62f53dd9eep-4}},
    {0x1.25f6e171a535cp-3, 0x1.7c6d7bde1a31p-57, 0x1.f586068p-1, -0x1.bcc96ece72006p-28, {-0x1.1c02b13c11396p-3, -0x1.2cb3b4c571b0fp-2, 0x1.0ad06f5c213abp-3, 0x1.250545f93bbb2p-3, -0x1.e6c0cc80a32c8p-4, -0x1.23e6c678d0d1ep-4, 0x1.adea2ebf8ae4bp-4}},
    {0x1.2dcbdb2fba1ffp-3, 0x1.8f28705561534p-58, 0x1.f4f643p-1, -0x1.18916bbc4dd8ep-29, {-0x1.23089b322f867p-3, -0x1.2a98645802261p-2, 0x1.107b335a9d974p-3, 0x1.1f4539bd98832p-3, -0x1.ee8cf2057aad4p-4, -0x1.166811e1bc3a1p-4, 0x1.b1ad8759c8f58p-4}},
    {0x1.359e8edeb99a4p-3, -0x1.a5fd74e4604c6p-57, 0x1.f463p-1, -0x1.8ebee3d847fc5p-28, {-0x1.2a01bf7edfa6dp-3, -0x1.2871db4959402p-2, 0x1.1608fd8d7fe8cp-3, 0x1.196e5729a89cap-3, -0x1.f5fa3bec74f31p-4, -0x1.08cd44b6c9767p-4, 0x1.b4f05e624ce15p-4}},
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57, 0x1.f3cc438p-1, -0x1.27c761dc5eb03p-28, {-0x1.30eddb7d169fp-3, -0x1.264053fd62b3cp-2, 0x1.1b795e8e57ee3p-3, 0x1.1381bbe93b8e5p-3, -0x1.fd07f394e1bf7p-4, -0x1.f634c37bb5315p-5, 0x1.b7b30e501e57bp-4}},
    {0x1.453cec6092a9ep-3, 0x1.1f653b3a5a78bp-57, 0x1.f33214p-1, 0x1.4cd673d17d679p-28, {-0x1.37ccade8b2323p-3, -0x1.240409b13f4dp-2, 0x1.20cbec9024068p-3, 0x1.0d8087a1f127p-3, -0x1.01dabf32d5436p-3, -0x1.daa6d02e6f09cp-5, 0x1.b9f625e9cd766p-4}},
    {0x1.4d087a9da4f17p-3, 0x1.1f323f1adf158p-57, 0x1.f29479p-1, -0x1.14ccada3853dep-29, {-0x1.3e9df6e36e75cp-3, -0x1.21bd387008bdp-2, 0x1.2600436860504p-3, 0x1.076bdb9f4ead3p-3, -0x1.05012ed70ddd5p-3, -0x1.bef8a33e194b1p-5, 0x1.bbba67423a91fp-4}},
    {0x1.54d18ba11570ap-3, 0x1.18282f2884073p-57, 0x1.f1f3788p-1, -0x1.4b282ae243c49p-33, {-0x1.456177f997c7cp-3, -0x1.1f6c1d0784ec7p-2, 0x1.2b1604967338dp-3, 0x1.0144da7f42962p-3, -0x1.07f7173dbaeecp-3, -0x1.a33222aeda9a4p-5, 0x1.bd00c69b152b3p-4}},
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58, 0x1.f14f1ap-1, -0x1.98eb8ab6f84a5p-28, {-0x1.4c16f42678d07p-3, -0x1.1d10f4fccc153p-2, 0x1.300cd74979f8cp-3, 0x1.f6194fbe70208p-4, -0x1.0abc54b1c266fp-3, -0x1.875b23b74e858p-5, 0x1.bdca692e46f11p-4}},
    {0x1.645bfffb3aa74p-3, -0x1.f536b677c2cb4p-60, 0x1.f0a764p-1, -0x1.55b1299dceb7dp-29, {-0x1.52be2fd884489p-3, -0x1.1aabfe80e4e0ap-2, 0x1.34e46864781cap-3, 0x1.e988d013b5d4fp-4, -0x1.0d50d122409a2p-3, -0x1.6b7b67bb562c1p-5, 0x1.be18a3df8dee8p-4}},
    {0x1.6c1d4898933d9p-3, -0x1.2954a7603c427p-58, 0x1.effc5ep-1, 0x1.b3eccea3fc8c8p-31, {-0x1.5956f0f53a52cp-3, -0x1.183d786559c11p-2, 0x1.399c6a80eddd5p-3, 0x1.dcda7f4b571a7p-4, -0x1.0fb483fd42996p-3, -0x1.4f9a995c85118p-5, 0x1.bdecf9d795df4p-4}},
    {0x1.73dbde8a7d202p-3, -0x1.5ad0f6d4a665dp-58, 0x1.ef4e0f8p-1, -0x1.31aa704cf7d95p-29, {-0x1.5fe0fedcc9488p-3, -0x1.15c5a210cab36p-2, 0x1.3e3495efd9a41p-3, 0x1.d010a6c903aefp-4, -0x1.11e7720571328p-3, -0x1.33c049a1875ddp-5, 0x1.bd491b09ec0cep-4}},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58, 0x1.ee9c7f8p-1, 0x1.163807ba71fe1p-31, {-0x1.665c226d69eebp-3, -0x1.1344bb737e8f3p-2, 0x1.42aca8b929b0bp-3, 0x1.c32d8f683981cp-4, -0x1.13e9ad22d5eccp-3, -0x1.17f3ed35c8c33p-5, 0x1.bc2ee2a73307ep-4}},
    {0x1.8350be398ebc8p-3, -0x1.5a91332b9c90dp-58, 0x1.ede7b6p-1, -0x1.818fd9d5f07b9p-28, {-0x1.6cc826067718bp-3, -0x1.10bb04fbf6fe8p-2, 0x1.47046699a36adp-3, 0x1.b63380dfb7483p-4, -0x1.15bb542ee582p-3, -0x1.f879b385194fcp-6, 0x1.baa0557d040e9p-4}},
    {0x1.8b06ee2879c29p-3, -0x1.118cd30308c4fp-57, 0x1.ed2fbap-1, -0x1.3a80af4ff717p-29, {-0x1.7324d58b40d27p-3, -0x1.0e28bf8b8a2bfp-2, 0x1.4b3b98ff4673p-3, 0x1.a924c1277a10dp-4, -0x1.175c92bbfd54dp-3, -0x1.c14486c52234p-6, 0x1.b89fa044f2f6bp-4}},
    {0x1.92ba37d050272p-3, -0x1.0d3ded0ff4764p-57, 0x1.ec74938p-1, 0x1.0b6afdf1e1746p-29, {-0x1.7971fe659b3dep-3, -0x1.0b8e2c6b052a4p-2, 0x1.4f520f0432146p-3, 0x1.9c0393e17b57p-4, -0x1.18cda0d8833a4p-3, -0x1.8a5674627d34p-6, 0x1.b62f15e42eff7p-4}},
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59, 0x1.ebb64a8p-1, 0x1.9265ae020a71bp-30, {-0x1.7faf6f88295fep-3, -0x1.08eb8d3f5a07bp-2, 0x1.53479d6814372p-3, 0x1.8ed239c562d77p-4, -0x1.1a0ec2cdd89fdp-3, -0x1.53bd4fec9df82p-6, 0x1.b3512d9d3f0f6p-4}},
    {0x1.a217e601081a6p-3, -0x1.0def8a60af374p-57, 0x1.eaf4e7p-1, -0x1.c22c66cc0b1a3p-28, {-0x1.85dcf970642c3p-3, -0x1.064123fe5c74dp-2, 0x1.571c1e882973dp-3, 0x1.8192f00f5d0ep-4, -0x1.1b2048db53983p-3, -0x1.1d869bdd7b47ep-6, 0x1.b00881355a903p-4}},
    {0x1.a9c231b403279p-3, 0x1.0e8bbe89cca85p-57, 0x1.ea30708p-1, -0x1.f542584a5178p-28, {-0x1.8bfa6e285e2fdp-3, -0x1.038f32e38fd26p-2, 0x1.5acf7255d65d5p-3, 0x1.7447eff244e15p-4, -0x1.1c028eed71b69p-3, -0x1.cf7f0aceecf68p-7, 0x1.ac57cb0ee161bp-4}},
    {0x1.b1696574d780cp-3, -0x1.85ab8fc15a673p-58, 0x1.e968efp-1, 0x1.e5b4b3c0003d3p-30, {-0x1.9207a148444b5p-3, -0x1.00d5fc65096cap-2, 0x1.5e617e4be288dp-3, 0x1.66f36e0d4c87ap-4, -0x1.1cb5fc5179ce8p-3, -0x1.64e9c1011bb6cp-7, 0x1.a841e43a75476p-4}},
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61, 0x1.e89e6b8p-1, -0x1.198746dbf951dp-28, {-0x1.980467f79bfd6p-3, -0x1.fc2b8650d32f4p-3, 0x1.61d22d625e475p-3, 0x1.599799e54f3p-4, -0x1.1d3b0365c2b85p-3, -0x1.f6cc90afb6b97p-8, 0x1.a3c9c28035c12p-4}},
    {0x1.c0ae54d768467p-3, -0x1.04cdbf55f26dcp-57, 0x1.e7d0ed8p-1, -0x1.528f348662784p-29, {-0x1.9df098ee3fcf8p-3, -0x1.f69d93efdc9b4p-3, 0x1.652170013c661p-3, 0x1.4c369d61f268ep-4, -0x1.1d922146d611p-3, -0x1.26199c0b0ed0ap-8, 0x1.9ef276629c856p-4}},
    {0x1.c84bf8a742e6ep-3, -0x1.95bdd0682ea26p-58, 0x1.e7007d8p-1, 0x1.c40bd48b0ccbep-30, {-0x1.a3cc0c751a854p-3, -0x1.f102a76f43baap-3, 0x1.684f3bf1a9ad6p-3, 0x1.3ed29c4ebba84p-4, -0x1.1dbbdd79a6a53p-3, -0x1.5fa5bfd09510ep-10, 0x1.99bf291c74d5p-4}},
    {0x1.cfe654e1d5395p-3, 0x1.47b9a3f71eafbp-57, 0x1.e62d24p-1, 0x1.77e8872a14cb4p-28, {-0x1.a9969c66a1be4p-3, -0x1.eb5b46b550477p-3, 0x1.6b5b8c4e2c295p-3, 0x1.316db3e03bb8p-4, -0x1.1db8c99312ba1p-3, 0x1.ce5b08536556fp-10, 0x1.94331a9b62abfp-4}},
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57, 0x1.e556eap-1, -0x1.bc941d26184a7p-28, {-0x1.af50242f10c89p-3, -0x1.e5a7f7b1596d9p-3, 0x1.6e466171949b1p-3, 0x1.2409fa3d6f244p-4, -0x1.1d8980dceacbfp-3, 0x1.3c3b6dc71508p-8, 0x1.8e519f78687abp-4}},
    {0x1.df110864c9d9ep-3, -0x1.5818b53bf4781p-60, 0x1.e47dd7p-1, -0x1.8a895998b3777p-29, {-0x1.b4f880cc64717p-3, -0x1.dfe94046e8a3bp-3, 0x1.710fc0e4ccbb7p-3, 0x1.16a97e0d7022ap-4, -0x1.1d2ea7f8b58f8p-3, 0x1.00ed5af259d18p-7, 0x1.881e1eefd29c7p-4}},
    {0x1.e6a148e96ec4dp-3, 0x1.866b22029f765p-57, 0x1.e3a1f4p-1, 0x1.4dea1153d16b7p-28, {-0x1.ba8f90ce18ad9p-3, -0x1.da1fa63927806p-3, 0x1.73b7b54b8d3bbp-3, 0x1.094e460993bd6p-4, -0x1.1ca8ec806a157p-3, 0x1.62263a854d278p-7, 0x1.819c10d9e7452p-4}},
    {0x1.ee2e1451d980dp-3, -0x1.9a7708c46ba91p-58, 0x1.e2c34ap-1, 0x1.efab32c20d6ddp-28, {-0x1.c0153454a9009p-3, -0x1.d44baf169cd42p-3, 0x1.763e4e5006ad1p-3, 0x1.f7f4a12812c7dp-5, -0x1.1bf904a558d9dp-3, 0x1.c1b522be7fbfdp-7, 0x1.7acefba5b0263p-4}},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57, 0x1.e1e1e2p-1, -0x1.e1e1e1e1e1e1ep-29, {-0x1.c5894d10d4986p-3, -0x1.ce6de0253d27ep-3, 0x1.78a3a08d88b02p-3, 0x1.dd5f26a622b44p-5, -0x1.1b1faecd7c4ep-3, 0x1.0fc3e1fc8b549p-6, 0x1.73ba725728acfp-4}},
    {0x1.fd3d1fc40dbe4p-3, 0x1.37146f3a1c5eap-59, 0x1.e0fdc4p-1, -0x1.dd77e812e0759p-29, {-0x1.caebbe42a71b9p-3, -0x1.c886be4ed28e5p-3, 0x1.7ae7c57a32fb9p-3, 0x1.c2dff5a1b7b6fp-5, -0x1.1a1db12f690d4p-3, 0x1.3dc65a575dc1dp-6, 0x1.6c62128a107f6p-4}},
    {0x1.025fa510665b6p-2, -0x1.672df6832fa48p-56, 0x1.e016f9p-1, 0x1.96b7764768eacp-29, {-0x1.d03c6cb847375p-3, -0x1.c296ce0dbf8a5p-3, 0x1.7d0adb4fbbf4p-3, 0x1.a87ad440404cdp-5, -0x1.18f3d96d156a8p-3, 0x1.6ad9b9ef4049p-6, 0x1.64c9827a95e14p-4}},
    {0x1.061eea03d6291p-2, -0x1.5f760db154301p-59, 0x1.df2d8a8p-1, -0x1.07d59f1cedbb5p-29, {-0x1.d57b3ecc8c02cp-3, -0x1.bc9e935a209cp-3, 0x1.7f0d04f358b07p-3, 0x1.8e33750af01c1p-5, -0x1.17a2fc2daf61bp-3, 0x1.96f6357b649fp-6, 0x1.5cf46f14fef28p-4}},
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56, 0x1.de4181p-1, -0x1.3a528cee6d67ep-28, {-0x1.daa81c655a596p-3, -0x1.b69e91974fd6cp-3, 0x1.80ee69dcd2641p-3, 0x1.740d764b143bep-5, -0x1.162bf4b6b733p-3, 0x1.c21477a20d203p-6, 0x1.54e68a0d6b625p-4}},
    {0x1.0d97ee509acb3p-2, 0x1.47c317bd5a3ebp-56, 0x1.dd52e58p-1, -0x1.58491895c686ep-28, {-0x1.dfc2eef1cb578p-3, -0x1.b0974b81cdb34p-3, 0x1.82af35fcd53c1p-3, 0x1.5a0c617013aefp-5, -0x1.148fa484940ddp-3, 0x1.ec2da1737ca6dp-6, 0x1.4ca38800ba495p-4}},
    {0x1.1151a362431cap-2, -0x1.4dc8dc9077b9fp-56, 0x1.dc61c1p-1, -0x1.0e0eea7f8e7cbp-29, {-0x1.e4cba1681d2c9p-3, -0x1.aa89431d921e2p-3, 0x1.844f99a284ceap-3, 0x1.4033aa7f26285p-5, -0x1.12cef2e2d72eap-3, 0x1.0a9da554d151dp-5, 0x1.442f1e9f9174fp-4}},
    {0x1.150973a9ce547p-2, -0x1.796ba7f9ca328p-56, 0x1.db6e1c8p-1, 0x1.e155d4db890a8p-28, {-0x1.e9c220436f806p-3, -0x1.a474f9a4c8963p-3, 0x1.85cfc9606243bp-3, 0x1.2686af8cc655fp-5, -0x1.10eacc8460b94p-3, 0x1.1e9bc0d6eb5bap-5, 0x1.3b8d02e4749c2p-4}},
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57, 0x1.da7802p-1, -0x1.2c3ff12c3ff13p-28, {-0x1.eea659814cb11p-3, -0x1.9e5aef76f9fa1p-3, 0x1.872ffdf090624p-3, 0x1.0d08b83fe02bcp-5, -0x1.0ee4231b98637p-3, 0x1.320e65b309f28p-5, 0x1.32c0e755cbc43p-4}},
    {0x1.1c735212dd884p-2, -0x1.7d9ac78cb2f2ep-57, 0x1.d97f798p-1, -0x1.df385bd0bbe87p-30, {-0x1.f3783c9f01359p-3, -0x1.983ba408a6757p-3, 0x1.8870741881aadp-3, 0x1.e779eabd6e10dp-6, -0x1.0cbbecf2eab41p-3, 0x1.44f311659f377p-5, 0x1.29ce7a54a8a94p-4}},
    {0x1.2025567e47c96p-2, -0x1.1832328f4290ep-57, 0x1.d8848c8p-1, 0x1.75b61523ce1b4p-28, {-0x1.f837ba96c2792p-3, -0x1.921795d351cdbp-3, 0x1.89916c8c1ca07p-3, 0x1.b54d00caf6121p-6, -0x1.0a732485ba392p-3, 0x1.57477c250c31ep-5, 0x1.20b964790b4a8p-4}},
    {0x1.23d562b381042p-2, -0x1.c531716200088p-58, 0x1.d78745p-1, -0x1.b3865cb4fb593p-28, {-0x1.fce4c5dca68a2p-3, -0x1.8bef4246041cep-3, 0x1.8a932bd062535p-3, 0x1.8390b64d0109dp-6, -0x1.080ac819f2998p-3, 0x1.690998784ffb8p-5, 0x1.178546fc55e9bp-4}},
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56, 0x1.d687abp-1, -0x1.01523182e68e2p-32, {-0x1.00bfa92db6fdbp-2, -0x1.85c325b640da2p-3, 0x1.8b75fa1da32d2p-3, 0x1.524adee810d6p-6, -0x1.0583d95a69deap-3, 0x1.7a3792b4d3decp-5, 0x1.0e35ba3290dfep-4}},
    {0x1.2b2f7fd9b5fe2p-2, 0x1.423cfc1c2d443p-61, 0x1.d585c88p-1, 0x1.c39543fc6ea1cp-30, {-0x1.0303aab890af7p-2, -0x1.7f93bb5175dep-3, 0x1.8c3a23414de7cp-3, 0x1.21811da70853dp-6, -0x1.02df5cf23aafp-3, 0x1.8acfd06445ff8p-5, 0x1.04ce4c130eba4p-4}},
    {0x1.2ed987a823cfep-2, 0x1.b91258ea012cap-57, 0x1.d481a7p-1, -0x1.f8143eda44b6fp-28, {-0x1.053e62f5c1e18p-2, -0x1.79617d0ee3e3bp-3, 0x1.8cdff67f6478dp-3, 0x1.e271c8e8ef686p-7, -0x1.001e5a2940881p-3, 0x1.9ad0ef937caaep-5, 0x1.f6a4fda1e257fp-5}},
    {0x1.328184fb58952p-2, -0x1.a95f0a9939f2fp-56, 0x1.d37b4fp-1, -0x1.e11ecfd7157d2p-29, {-0x1.076fce022dd0dp-2, -0x1.732ce3a201d6bp-3, 0x1.8d67c673a29b8p-3, 0x1.82eee74ce6814p-7, -0x1.fa83b503ba8f4p-4, 0x1.aa39c60b63f75p-5, 0x1.e38b8f07ff274p-5}},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57, 0x1.d272cap-1, 0x1.fe2d8d35c03a5p-28, {-0x1.0997e8aec9d8ep-2, -0x1.6cf6666d5c0ffp-3, 0x1.8dd1e8f2617b5p-3, 0x1.2483b33966883p-7, -0x1.f495d2b05b16bp-4, 0x1.b9096074fdeafp-5, 0x1.d05719c4605c9p-5}},
    {0x1.39cb4eb76157cp-2, -0x1.2f4da5a214713p-56, 0x1.d16822p-1, 0x1.618b12b58223bp-28, {-0x1.0bb6b07e9a89ap-2, -0x1.66be7b75f0772p-3, 0x1.8e1eb6e943d69p-3, 0x1.8e73c9c2d3c0cp-8, -0x1.ee7527059f387p-4, 0x1.c73f016982f58p-5, 0x1.bd0e4c146b407p-5}},
    {0x1.3d6d129271134p-2, 0x1.137ca41cc958ap-56, 0x1.d05b6p-1, -0x1.3f3ed1fc92134p-31, {-0x1.0dcc23a49e254p-2, -0x1.6085975708502p-3, 0x1.8e4e8c3fb5c1cp-3, 0x1.ac6b3dbc6c857p-9, -0x1.e823cdeabd793p-4, 0x1.d4da206fb52a7p-5, 0x1.a9b7b2bea698cp-5}},
    {0x1.410cbad6c7d33p-2, -0x1.b0c8bae13b512p-56, 0x1.cf4c8dp-1, 0x1.82625798c23dp-33, {-0x1.0fd84101a5438p-2, -0x1.5a4c2d36904f6p-3, 0x1.8e61c7b74b00cp-3, 0x1.02f60aa3667f2p-11, -0x1.e1a3e4c9859cp-4, 0x1.e1da68e77c589p-5, 0x1.9659b6ed5823ep-5}},
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56, 0x1.ce3bb28p-1, 0x1.5c0772b640a9cp-29, {-0x1.11db08221a582p-2, -0x1.5412aeb9ef661p-3, 0x1.8e58cacc06b3ap-3, -0x1.25ff7cfe3f01ep-9, -0x1.daf789dae4b1cp-4, 0x1.ee3fb8e4e3e16p-5, 0x1.82fa9c2c60fedp-5}},
    {0x1.4845a84d0c21bp-2, 0x1.1e28a7563c6a6p-56, 0x1.cd28dap-1, 0x1.bd9f59b534deep-30, {-0x1.13d4793bb8da8p-2, -0x1.4dd98bfb5c8b7p-3, 0x1.8e33f99496dc4p-3, -0x1.43d59ba1bc2d2p-8, -0x1.d420db77862a1p-4, 0x1.fa0a1ffb9511cp-5, 0x1.6fa07e8a86cadp-5}},
    {0x1.4bdee586890e7p-2, -0x1.e4dc77c22a757p-57, 0x1.cc140c8p-1, 0x1.fd71d37ddf744p-28, {-0x1.15c4952b34cdcp-2, -0x1.47a1337fb39efp-3, 0x1.8df3baa28e022p-3, -0x1.f2135c651ecb4p-8, -0x1.cd21f76cc63f7p-4, 0x1.029ceefdf4de1p-4, 0x1.5c5150de3bf96p-5}},
    {0x1.4f75f73869979p-2, -0x1.95a1cf7ff1108p-58, 0x1.cafd54p-1, -0x1.095a748fb34bep-34, {-0x1.17ab5d71d366ep-2, -0x1.416a122cc956fp-3, 0x1.8d9876e2a4f9fp-3, -0x1.4ed52909e42ecp-7, -0x1.c5fcfa56263a8p-4, 0x1.07e7b0d159803p-4, 0x1.4912db2ddf20bp-5}},
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57, 0x1.c9e4b9p-1, 0x1.ff8d86d1b801dp-29, {-0x1.1988d432f5908p-2, -0x1.3b3493403e07cp-3, 0x1.8d22997d0e938p-3, -0x1.a3464c2fe9cdep-7, -0x1.beb3fefb6f244p-4, 0x1.0ce5a39e67c0bp-4, 0x1.35eab93b4fb73p-5}},
    {0x1.569d88e1b4cd8p-2, -0x1.fec61e713cfe2p-57, 0x1.c8ca458p-1, -0x1.d5006dbc97aecp-30, {-0x1.1b5cfc3195094p-2, -0x1.35012046cee83p-3, 0x1.8c928fb5e6a95p-3, -0x1.f6568a4afbb1bp-7, -0x1.b7491db3aba5p-4, 0x1.11972b9fd56ecp-4, 0x1.22de59329e15ep-5}},
    {0x1.5a2e0175e0f4ep-2, 0x1.13b7a8f82e457p-56, 0x1.c7ae028p-1, -0x1.fa3e2930b6ac2p-28, {-0x1.1d27d8cdb4dbp-2, -0x1.2ed0211425541p-3, 0x1.8be8c8cdc5c4dp-3, -0x1.23ffdd25a5415p-6, -0x1.afbe6bcd1df44p-4, 0x1.15fcc26bdf05cp-4, 0x1.0ff2fa7b853e6p-5}},
    {0x1.5dbc3fbbe768dp-2, 0x1.ea0ec1b76f7dap-57, 0x1.c68ff9p-1, -0x1.43a319275682ap-28, {-0x1.1ee96e01c5e6ep-2, -0x1.28a1fbbb23677p-3, 0x1.8b25b5e282403p-3, -0x1.4c1e0b65add31p-6, -0x1.a815fafa52f1bp-4, 0x1.1a16f63712accp-4, 0x1.fa5b595a8d3adp-6}},
    {0x1.614840309cfe2p-2, -0x1.a725715711fp-56, 0x1.c570328p-1, -0x1.409853b0f5513p-31, {-0x1.20a1c06000419p-2, -0x1.22771486ad2c8p-3, 0x1.8a49c9d027817p-3, -0x1.73831eaabcb23p-6, -0x1.a051d8c46fbcep-4, 0x1.1de669132e9ccp-4, 0x1.d5269d48d5d65p-6}},
    {0x1.64d1ff635c1c6p-2, -0x1.fa403e7c0fdbep-56, 0x1.c44eb88p-1, -0x1.4a34081a4101cp-29, {-0x1.2250d50fb21adp-2, -0x1.1c4fcdf2ed728p-3, 0x1.895579122b9b7p-3, -0x1.9a2c96c7888f1p-6, -0x1.98740e02d36adp-4, 0x1.216bd02a99665p-4, 0x1.b0511b73aeccbp-6}},
    {0x1.685979f5fa6fep-2, -0x1.257814d1ada9cp-59, 0x1.c32b94p-1, -0x1.c79380d53f98ep-29, {-0x1.23f6b1ca84e79p-2, -0x1.162c88a715435p-3, 0x1.884939a4eb534p-3, -0x1.c018242580bb5p-6, -0x1.907e9e5822d56p-4, 0x1.24a7f2f8f8273p-4, 0x1.8be3ca3527f46p-6}},
    {0x1.6bdeac9cbd76dp-2, -0x1.a5c563e6de828p-58, 0x1.c206cep-1, 0x1.857d03bef1803p-29, {-0x1.25935cd9b987p-2, -0x1.100da36f94d02p-3, 0x1.872582e774351p-3, -0x1.e543a741ef0ecp-6, -0x1.887387b4d0ec2p-4, 0x1.279baa8164103p-4, 0x1.67e73a7f1ae35p-6}},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56, 0x1.c0e07p-1, 0x1.c0e070381c0ep-28, {-0x1.2726dd135c174p-2, -0x1.09f37b38cc8cfp-3, 0x1.85eacd7da413cp-3, -0x1.04d6980fcc815p-5, -0x1.8054c1df326f9p-4, 0x1.2a47e082bda6p-4, 0x1.446397091d5a4p-6}},
    {0x1.72e22d53aa2aap-2, -0x1.d9c934e79f27cp-56, 0x1.bfb8838p-1, -0x1.5fb8d75c9d167p-29, {-0x1.28b139d7702cfp-2, -0x1.03de6b0a35176p-3, 0x1.84999332a4f86p-3, -0x1.16a97ed6b2d3p-5, -0x1.78243e012895p-4, 0x1.2cad8eaa98f57p-4, 0x1.2160a3bb39c5bp-6}},
    {0x1.7660752817502p-2, -0x1.dd11791cc76p-59, 0x1.be8f11p-1, -0x1.930f011a9688ap-28, {-0x1.2a327b0d161e9p-2, -0x1.fb9d9803f8d3bp-4, 0x1.83324edbcc363p-3, -0x1.2819be91477c3p-5, -0x1.6fe3e63b6abfp-4, 0x1.2ecdbdc73a89ap-4, 0x1.fdcb7aa755298p-7}},
    {0x1.79dc6899118d1p-2, 0x1.b7413a0ef606dp-61, 0x1.bd64218p-1, -0x1.6cd0f42bdcba6p-31, {-0x1.2baaa91faa133p-2, -0x1.ef89eaa22d832p-4, 0x1.81b57c3be300ap-3, -0x1.3926a4a872ec7p-5, -0x1.67959d3e743cdp-4, 0x1.30a984f919505p-4, 0x1.b9f3b28b78b08p-7}},
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56, 0x1.bc37be8p-1, -0x1.385731f12462bp-33, {-0x1.2d19ccfbdd7fap-2, -0x1.e382786f8309bp-4, 0x1.802397e6de8dep-3, -0x1.49cf94f6d8017p-5, -0x1.5f3b3de917e27p-4, 0x1.324208e455cc2p-4, 0x1.77470b9fc88fep-7}},
    {0x1.80cd46a14b1d1p-2, -0x1.e79f99684fa19p-56, 0x1.bb09f1p-1, -0x1.f65dddaa2dc6p-29, {-0x1.2e7ff00ccbbc8p-2, -0x1.d787e804ecc06p-4, 0x1.7e7d1f260d7b4p-3, -0x1.5a140968d3d02p-5, -0x1.56d69aecb845ep-4, 0x1.33987ae292f95p-4, 0x1.35d1d48e09ecdp-7}},
    {0x1.84422b8df95d7p-2, 0x1.d76a0299b41b6p-56, 0x1.b9dac18p-1, 0x1.ba64d5f826f15p-29, {-0x1.2fdd1c390a5c9p-2, -0x1.cb9adc0e99751p-4, 0x1.7cc28fdcbfd4p-3, -0x1.69f3919851d86p-5, -0x1.4e697e772087dp-4, 0x1.34ae1835992dep-4, 0x1.eb3f1e5326389p-8}},
    {0x1.87b4b0c1ebedcp-2, -0x1.6dcfaa2fa470fp-56, 0x1.b8aa398p-1, 0x1.0d59bc3dfb617p-28, {-0x1.31315bdfb5e5ap-2, -0x1.bfbbf3478f169p-4, 0x1.7af4686d6ec76p-3, -0x1.796dd264b805p-5, -0x1.45f5a9e1f6befp-4, 0x1.3584293b26fc1p-4, 0x1.6d75e39bc3abfp-8}},
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56, 0x1.b77862p-1, -0x1.3191b40971162p-28, {-0x1.327cb9d57b8f5p-2, -0x1.b3ebc8761b154p-4, 0x1.7913279f68c54p-3, -0x1.888285872d73cp-5, -0x1.3d7cd567be75p-4, 0x1.361c00a24fc71p-4, 0x1.e4b7a46aa98b6p-9}},
    {0x1.8e92916f5cde8p-2, 0x1.4c0a7e12bfafbp-56, 0x1.b64543p-1, 0x1.01259b6678089p-28, {-0x1.33bf4161a0a4p-2, -0x1.a82af26913418p-4, 0x1.771f4c8506679p-3, -0x1.973179237e7ffp-5, -0x1.3500afde5f112p-4, 0x1.3676faa2c3459p-4, 0x1.e80cd04721907p-10}},
    {0x1.91fde7cd0c662p-2, 0x1.1074188054b53p-56, 0x1.b510e68p-1, -0x1.d5c57200666ffp-28, {-0x1.34f8fe3b081f4p-2, -0x1.9c7a03f5e2d2fp-4, 0x1.751956626c39ap-3, -0x1.a57a8f55dfea5p-5, -0x1.2c82de771fa17p-4, 0x1.36967c3654ab4p-4, 0x1.1f322a23eb6ebp-14}},
    {0x1.9566d43a34907p-2, 0x1.9b01537e0af2bp-57, 0x1.b3db54p-1, 0x1.bbf1a5dd21731p-30, {-0x1.3629fc8537217p-2, -0x1.90d98bf75f20ap-4, 0x1.7301c494dd1e6p-3, -0x1.b35dbdbdd23b1p-5, -0x1.2404fc8407216p-4, 0x1.367bf255139f9p-4, -0x1.b8a0d65acd6dap-10}},
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56, 0x1.b2a495p-1, 0x1.91f5b4fa377f6p-28, {-0x1.375248cd58cc4p-2, -0x1.854a154d5f784p-4, 0x1.70d9167aa0c46p-3, -0x1.c0db0d0665a46p-5, -0x1.1b889b428e30dp-4, 0x1.3628d134448bp-4, -0x1.bbbc167619c9cp-9}},
    {0x1.9c3165cc58107p-2, 0x1.b669602250cfbp-59, 0x1.b16cb28p-1, -0x1.1055060a9d5e8p-28, {-0x1.3871f00742189p-2, -0x1.79cc26dd13675p-4, 0x1.6e9fcb5b8147ep-3, -0x1.cdf2986c1db89p-5, -0x1.130f41ab8d1c4p-4, 0x1.359e938881228p-4, -0x1.4a98753bec2ffp-8}},
    {0x1.9f93066168002p-2, -0x1.c827047c9439ap-56, 0x1.b033b4p-1, 0x1.7b716470a3f9ap-28, {-0x1.3988ff8a76337p-2, -0x1.6e60439212b04p-4, 0x1.6c566251e2d41p-3, -0x1.daa48d40b3417p-5, -0x1.0a9a6c484f2ccp-4, 0x1.34deb9cb4573ep-4, -0x1.b44ca1def6f17p-8}},
    {0x1.a2f233e5e530bp-2, 0x1.814d5f797086bp-58, 0x1.aef9a3p-1, 0x1.bc5d3c9da16a4p-28, {-0x1.3a97850f2beabp-2, -0x1.6306ea602212fp-4, 0x1.69fd5a3477c6ap-3, -0x1.e6f12a6cf162dp-5, -0x1.022b8d0cb2655p-4, 0x1.33eac9842912fp-4, -0x1.0d7894919e78dp-7}},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56, 0x1.adbe88p-1, -0x1.adbe87f94905ep-31, {-0x1.3b9d8eab54af9p-2, -0x1.57c09645a7f9ep-4, 0x1.67953180938f2p-3, -0x1.f2d8bff0ea012p-5, -0x1.f388166c7250cp-5, 0x1.32c44c95ff694p-4, -0x1.3f3f025d7ff49p-7}},
    {0x1.a9a92d59e98cfp-2, 0x1.2e42dff75d817p-59, 0x1.ac826bp-1, -0x1.6a215709a7763p-29, {-0x1.3c9b2acfa5b18p-2, -0x1.4c8dbe4ecc0f6p-4, 0x1.651e66451e377p-3, -0x1.fe5bae62bc1b2p-5, -0x1.e2ca865fe3642p-5, 0x1.316cd09015968p-4, -0x1.6f7643ce97a26p-7}},
    {0x1.ad00f5422058bp-2, 0x1.fc4c33891d2e8p-56, 0x1.ab45548p-1, -0x1.21ae310dc1a57p-29, {-0x1.3d906844a38ebp-2, -0x1.416ed5993cadep-4, 0x1.6299760e2a3afp-3, -0x1.04bd333612b72p-4, -0x1.d2210cf62bcd9p-5, 0x1.2fe5e603bfc37p-4, -0x1.9e1baa9bce7ecp-7}},
    {0x1.b056420ae9344p-2, -0x1.9313946363455p-56, 0x1.aa074dp-1, -0x1.0fce705696cbdp-28, {-0x1.3e7d5627b115bp-2, -0x1.36644b589513fp-4, 0x1.6006ddd12e0bep-3, -0x1.0a1ab4238ba83p-4, -0x1.c18e373889526p-5, 0x1.2e311fde6351ap-4, -0x1.cb2d2c256833fp-7}},
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca504p-56, 0x1.a8c85c8p-1, 0x1.a2253b0f9b9cap-33, {-0x1.3f6203e8218ep-2, -0x1.2b6e8adb5f398p-4, 0x1.5d6719d9e25fcp-3, -0x1.0f46a19cc29ap-4, -0x1.b1147c1a6975p-5, 0x1.2c5012c826e6bp-4, -0x1.f6a95cbc1b186p-7}},
    {0x1.b6f962e737efcp-2, -0x1.ca53464981e71p-58, 0x1.a7888b8p-1, 0x1.102ddbd0dc9b8p-29, {-0x1.403e81444efb5p-2, -0x1.208dfb90ac1ccp-4, 0x1.5abaa5b7c61a2p-3, -0x1.14414a8850e1ap-4, -0x1.a0b63c6580343p-5, 0x1.2a4454876cfdfp-4, -0x1.1047b562d0829p-6}},
    {0x1.ba473378624a5p-2, 0x1.519a1b46e4affp-56, 0x1.a647e2p-1, 0x1.a46cd156127aep-28, {-0x1.4112de46b4c91p-2, -0x1.15c3010e3d572p-4, 0x1.5801fc2c486aep-3, -0x1.190b04cddef65p-4, -0x1.9075c2ae4bcdp-5, 0x1.280f7b69396b9p-4, -0x1.246f8ce179ccbp-6}},
    {0x1.bd9281e528192p-2, -0x1.4b15439af6b66p-56, 0x1.a506688p-1, 0x1.1e100aa381742p-31, {-0x1.41df2b430f4acp-2, -0x1.0b0dfb173ac76p-4, 0x1.553d97199976bp-3, -0x1.1da42d137dd01p-4, -0x1.80554350bfdb5p-5, 0x1.25b31dae9e17fp-4, -0x1.37cc5e9e265b4p-6}},
    {0x1.c0db4c94ec9fp-2, -0x1.cc1ce70934c34p-56, 0x1.a3c4268p-1, 0x1.103130fc83ff3p-30, {-0x1.42a378d38076dp-2, -0x1.006f45a36f1bdp-4, 0x1.526def7221a2ap-3, -0x1.220d267b0229ap-4, -0x1.7056dc74d0c66p-5, 0x1.2330d0ff472e2p-4, -0x1.4a5e99cb74216p-6}},
    {0x1.c42191ff11eb7p-2, -0x1.b17df434b3eeep-56, 0x1.a28124p-1, 0x1.bd604efaff25cp-28, {-0x1.435fd7d5ba406p-2, -0x1.ebce71ce0c104p-5, 0x1.4f937d289f60bp-3, -0x1.26465a5f78db4p-4, -0x1.607c961a972dbp-5, 0x1.208a29e13b088p-4, -0x1.5c26f06c33653p-6}},
    {0x1.c76550aad71f9p-2, -0x1.74b8bff7043e4p-56, 0x1.a13d698p-1, -0x1.007f20b6228edp-30, {-0x1.441459682eee2p-2, -0x1.d6ec52b58de73p-5, 0x1.4caeb720eb232p-3, -0x1.2a503812caa81p-4, -0x1.50c8622dc20a7p-5, 0x1.1dc0bb35de59dp-4, -0x1.6d2654adc8c38p-6}},
    {0x1.caa6872f3631bp-2, 0x1.9506781636f48p-61, 0x1.9ff8fep-1, 0x1.e381dae0001ap-29, {-0x1.44c10ee747cacp-2, -0x1.c238cf898de26p-5, 0x1.49c0132160e42p-3, -0x1.2e2b349ba4fb7p-4, -0x1.413c1ca00d6c7p-5, 0x1.1ad615bc495cfp-4, -0x1.7d5df63d0ff69p-6}},
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56, 0x1.9eb3eap-1, -0x1.253534650b162p-29, {-0x1.456609eaa285dp-2, -0x1.adb4828319af3p-5, 0x1.46c805c4ee7c2p-3, -0x1.31d7ca73bc33fp-4, -0x1.31d98b8a731f5p-5, 0x1.17cbc798f7481p-4, -0x1.8ccf3f977e9cap-6}},
    {0x1.d121566b7f2adp-2, 0x1.be67835886c3p-56, 0x1.9d6e348p-1, 0x1.7f1fec84fea59p-29, {-0x1.46035c4255988p-2, -0x1.995ffe9b44acdp-5, 0x1.43c7026dc5cdap-3, -0x1.355679467b39ap-4, -0x1.22a25f54ca1bap-5, 0x1.14a35be2d5d2dp-4, -0x1.9b7bd35a34e74p-6}},
    {0x1.d45aec9ec862bp-2, 0x1.89421163ef92dp-57, 0x1.9c27e58p-1, 0x1.e5a9634da4dc2p-28, {-0x1.469917f43bffp-2, -0x1.853bcf9f19dcdp-5, 0x1.40bd7b38b19ep-3, -0x1.38a7c5b0333a7p-4, -0x1.139832e3896d7p-5, 0x1.115e5a35b7545p-4, -0x1.a965899098556p-6}},
    {0x1.d791f5a1226f5p-2, -0x1.4017ea5b64a76p-57, 0x1.9ae105p-1, -0x1.67c5177517b55p-29, {-0x1.47274f394891fp-2, -0x1.71487a445379dp-5, 0x1.3dabe0f10bc36p-3, -0x1.3bcc38fddd862p-4, -0x1.04bc8bcb632d9p-5, 0x1.0dfe464a26d77p-4, -0x1.b68e6d04027d1p-6}},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56, 0x1.9999998p-1, 0x1.999999999999ap-29, {-0x1.47ae147ae147bp-2, -0x1.5d867c3ece2a5p-5, 0x1.3a92a30553261p-3, -0x1.3ec460ed80a18p-4, -0x1.ec21b514d88d8p-6, 0x1.0a849f929a833p-4, -0x1.c2f8b88dfb80cp-6}},
    {0x1.ddf85bb026974p-2, 0x1.43bbb0c0a1226p-57, 0x1.9851abp-1, 0x1.ad93cbb39a283p-28, {-0x1.482d7a5042a2dp-2, -0x1.49f64c56ade02p-5, 0x1.37722f7c5fe7dp-3, -0x1.4190cf6f48c5dp-4, -0x1.cf2cf58d0c132p-6, 0x1.06f2e0ddfdd74p-4, -0x1.cea6d46e65336p-6}},
    {0x1.e127b6b0744bp-2, -0x1.2b0986398d4abp-58, 0x1.970941p-1, 0x1.3dcc59af61fedp-29, {-0x1.48a5937beb8e5p-2, -0x1.36985a7f2a8fep-5, 0x1.344af2eb33dd6p-3, -0x1.44321a6763232p-4, -0x1.b29d67217dfc9p-6, 0x1.034a7fff8a866p-4, -0x1.d99b53a6e931dp-6}},
    {0x1.e4548066cf51ap-2, 0x1.3a3aa12ce98f2p-59, 0x1.95c0628p-1, -0x1.1603597790162p-30, {-0x1.491672e911e43p-2, -0x1.236d0fedfb0c1p-5, 0x1.311d586b6561cp-3, -0x1.46a8db70aa5a7p-4, -0x1.96756f5ac1efcp-6, 0x1.ff19daf7c84b3p-5, -0x1.e3d8f15ce96b8p-6}},
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56, 0x1.9477168p-1, 0x1.044ba3c5583aep-29, {-0x1.49802ba91fd89p-2, -0x1.1074cf33546d5p-5, 0x1.2de9c99222665p-3, -0x1.48f5afa031cb1p-4, -0x1.7ab74bc0c642p-6, 0x1.f7772876d0f75p-5, -0x1.ed628e431fc96p-6}},
    {0x1.eaa65c7cf28c4p-2, 0x1.2fb2ceca3bf05p-57, 0x1.932d648p-1, -0x1.0bd55790804e6p-31, {-0x1.49e2d0f13a7e8p-2, -0x1.fb5fe8a4e92dfp-6, 0x1.2ab0ae67c9829p-3, -0x1.4b193749bc711p-4, -0x1.5f65127bef265p-6, 0x1.efafb28347ebfp-5, -0x1.f63b2e0c06e2fp-6}},
    {0x1.edcb6d43f8435p-2, -0x1.fc976330884e4p-58, 0x1.91e3538p-1, -0x1.e1e70dbfa8df3p-28, {-0x1.4a3e7617d19a1p-2, -0x1.d63da9b55d156p-6, 0x1.27726d6016a7cp-3, -0x1.4d1415c52b3c6p-4, -0x1.4480b2fdd9fbdp-6, 0x1.e7c636d3af4b6p-5, -0x1.fe65f4e61315bp-6}},
    {0x1.f0ede98f393dp-2, -0x1.2f40a87cb1894p-56, 0x1.9098eap-1, -0x1.0bd4bc1c2de1ap-28, {-0x1.4a932e9238ed7p-2, -0x1.b1838001dec68p-6, 0x1.242f6b52e1005p-3, -0x1.4ee6f134edf2dp-4, -0x1.2a0bf6b13beccp-6, 0x1.dfbd6650f859cp-5, -0x1.02f31281586f4p-5}},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57, 0x1.8f4e2fp-1, 0x1.77e89a6b3c3f3p-28, {-0x1.4ae10df24b2d1p-2, -0x1.8d31fd7365f3fp-6, 0x1.20e80b7567664p-3, -0x1.5092724d80dddp-4, -0x1.100881b0516abp-6, 0x1.d797e4a356567p-5, -0x1.065f8e14758edp-5}},
    {0x1.f72b221a4e495p-2, 0x1.489c20f7eb74p-58, 0x1.8e032ap-1, 0x1.1c20c23eab519p-31, {-0x1.4b2827e416c35p-2, -0x1.6949a7a6bec27p-6, 0x1.1d9caf5428c61p-3, -0x1.5217441e00b6ep-4, -0x1.ecefa702ad3dep-7, 0x1.cf5847c8ae0dcp-5, -0x1.097a28aa44fa8p-5}},
    {0x1.fa45dd3029259p-2, -0x1.ca563dc28d8b5p-56, 0x1.8cb7e1p-1, 0x1.a6de80110be6bp-29, {-0x1.4b68902b9488ap-2, -0x1.45caf821fd17ep-6, 0x1.1a4db6cd45aadp-3, -0x1.537613d9dd7c4p-4, -0x1.bab68fb107457p-7, 0x1.c70117b46ebd1p-5, -0x1.0c44a93134a8fp-5}},
    {0x1.fd5e0175fdf83p-2, 0x1.3a87b1ec49b15p-57, 0x1.8b6c5bp-1, 0x1.8b4748f02a23ap-29, {-0x1.4ba25aa26890cp-2, -0x1.22b65c8a9b4cp-6, 0x1.16fb800b681bdp-3, -0x1.54af90a3b410cp-4, -0x1.89682ebe14682p-7, 0x1.be94cdf89e086p-5, -0x1.0ec0e0e55a6f8p-5}},
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55, 0x1.8a209e8p-1, 0x1.31fcd31cb8f09p-29, {-0x1.4bd59b35ad2d8p-2, -0x1.000c36dc339efp-6, 0x1.13a667812ee2dp-3, -0x1.55c46b5955c9cp-4, -0x1.5906b0fd2b503p-7, 0x1.b615d577de2dap-5, -0x1.10f0aa34d31ecp-5}},
    {0x1.01c341e82422dp-1, 0x1.3db44fcca90eep-55, 0x1.88d4b2p-1, 0x1.32b510813bb8fp-30, {-0x1.4c0265e3c840fp-2, -0x1.bb99bb3f88703p-7, 0x1.104ec7e5193eep-3, -0x1.56b5566104515p-4, -0x1.29940061a20d1p-7, 0x1.ad868a20334d9p-5, -0x1.12d5e7aba8ee6p-5}},
    {0x1.034b709250488p-1, 0x1.8f9b38d85541p-56, 0x1.87889cp-1, -0x1.80a6b52a61c39p-29, {-0x1.4c28ceba4af8p-2, -0x1.77f13846dba1p-7, 0x1.0cf4fa2deff9fp-3, -0x1.57830577e7899p-4, -0x1.f6238b49ea16dp-8, 0x1.a4e938ae4a926p-5, -0x1.147282e77f633p-5}},
    {0x1.04d25314342e6p-1, -0x1.1c8636442c767p-55, 0x1.863c628p-1, 0x1.82b5f6e234dedp-31, {-0x1.4c48e9d3dc03ap-2, -0x1.351f65653b1a7p-7, 0x1.0999558fa8ca4p-3, -0x1.582e2d81c26ebp-4, -0x1.9b02d3e63c109p-8, 0x1.9c401e7904294p-5, -0x1.15c86b933b0f3p-5}},
    {0x1.0657e94db30dp-1, -0x1.d5b495f6349e6p-56, 0x1.84f00cp-1, 0x1.3c0309e0184fp-28, {-0x1.4c62cb562c625p-2, -0x1.e6495b3a4bcb7p-8, 0x1.063c2f78c0dc4p-3, -0x1.58b78459eb443p-4, -0x1.41c831386e6b4p-8, 0x1.938d6944ff706p-5, -0x1.16d9966ad4037p-5}},
    {0x1.07dc3324e9b38p-1, 0x1.b70c9e04450acp-56, 0x1.83a39fp-1, -0x1.0a5008d944291p-31, {-0x1.4c76876ff6c9ep-2, -0x1.6402cd9cccfd7p-8, 0x1.02dddb900b57ap-3, -0x1.591fc0a58ab4p-4, -0x1.d4eb032a37ac9p-9, 0x1.8ad3371fe75f8p-5, -0x1.17a7fc477a855p-5}},
    {0x1.095f30861a59p-1, -0x1.121b20a15a9f3p-56, 0x1.825721p-1, 0x1.e5c14cc40c06ap-29, {-0x1.4c84325709bffp-2, -0x1.c6d748a0def34p-9, 0x1.fefd5765e156bp-4, -0x1.596799a724e28p-4, -0x1.2a185cf13e192p-9, 0x1.821396433c13fp-5, -0x1.183599342e95dp-5}},
    {0x1.0ae0e1639866cp-1, 0x1.075abf2de445ap-56, 0x1.810a988p-1, 0x1.625f5c86d057cp-29, {-0x1.4c8be0465c69bp-2, -0x1.9210e4de612d5p-10, 0x1.f83ddfe836c69p-4, -0x1.598fc7136eddap-4, -0x1.0634c00013fb7p-10, 0x1.795084fe557c2p-5, -0x1.18846b8ae41dcp-5}},
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58, 0x1.7fbe0b8p-1, -0x1.4f965229e0cd6p-28, {-0x1.4c8da57c2e1cbp-2, 0x1.8b34161c69f3cp-12, 0x1.f17ded351e8edp-4, -0x1.599900e77234cp-4, 0x1.006ef99f594eep-12, 0x1.708bf1a75a6ccp-5, -0x1.1896731a471d5p-5}},
    {0x1.0de05d7aa6f7dp-1, -0x1.83684b1c529abp-56, 0x1.7e717fp-1, 0x1.e55c421e1b214p-28, {-0x1.4c89963830b4bp-2, 0x1.28757fc06cc4fp-9, 0x1.eabe18424efd8p-4, -0x1.5983ff3ffff64p-4, 0x1.7ec041f564189p-10, 0x1.67c7ba92e6e68p-5, -0x1.186db0542d0ffp-5}},
    {0x1.0f5e28b67e295p-1, 0x1.311b17ec990dp-65, 0x1.7d24fap-1, 0x1.45af58b0e4b95p-29, {-0x1.4c7fc6b9bdb3p-2, 0x1.0e125c729b366p-8, 0x1.e3fef66cf0dd8p-4, -0x1.59517a3273c21p-4, 0x1.5adcf36891acbp-9, 0x1.5f05ae121c017p-5, -0x1.180c2384bad65p-5}},
    {0x1.10daa77307a0dp-1, 0x1.69c33d44c7b05p-55, 0x1.7bd8818p-1, 0x1.337138c05b7p-29, {-0x1.4c704b3e16264p-2, 0x1.863a562c1daf7p-8, 0x1.dd41197a241dap-4, -0x1.590229a6c71a6p-4, 0x1.f285ab5534ebep-9, 0x1.56478a76d3cf7p-5, -0x1.1773cc1240db6p-5}},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58, 0x1.7a8c1b8p-1, -0x1.27002f51836b6p-28, {-0x1.4c5b37fead5b8p-2, 0x1.fcb3101e4c97p-8, 0x1.d6850f983ecf1p-4, -0x1.5896c532f49b6p-4, 0x1.432e2eaefcf7fp-8, 0x1.4d8efe1db38fp-5, -0x1.16a6a7c5c9defp-5}},
    {0x1.13cfbfb1b056ep-1, 0x1.3110e6fc3ed38p-55, 0x1.793fcdp-1, -0x1.904651dc7d2d9p-31, {-0x1.4c40a12f7e51fp-2, 0x1.38be8839d28fap-7, 0x1.cfcb6360bfed5p-4, -0x1.581003f7aa463p-4, 0x1.8b31eb76f2bcp-8, 0x1.44dda77dd6b8p-5, -0x1.15a6b21c53ca9p-5}},
    {0x1.154859637646ap-1, -0x1.4ba7c548bf3c3p-55, 0x1.77f39cp-1, -0x1.7737a21a983fap-29, {-0x1.4c209afd6bee5p-2, 0x1.724c7fc556ca7p-7, 0x1.c9149bdaef67dp-4, -0x1.576e9c7e4996ap-4, 0x1.d14fcba6ceedbp-8, 0x1.3c35153dcdc4ap-5, -0x1.1475e3a0a53a1p-5}},
    {0x1.16bfa6f5137e1p-1, 0x1.9606fe141bd35p-56, 0x1.76a78d8p-1, 0x1.9b1acaaa54cefp-30, {-0x1.4bfb398cabe4p-2, 0x1.ab03d388e6864p-7, 0x1.c2613c7f24ec4p-4, -0x1.56b3449833ac1p-4, 0x1.0ac4f22f6cd28p-7, 0x1.3396c64dac153p-5, -0x1.1316314dadf32p-5}},
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55, 0x1.755ba7p-1, 0x1.bea4e4ca8a185p-28, {-0x1.4bd090f73c4b3p-2, 0x1.e2e4f8920477fp-7, 0x1.bbb1c53aaefap-4, -0x1.55deb13f5f619p-4, 0x1.2bf14e675741ep-7, 0x1.2b042a05e0ebfp-5, -0x1.11898bf95c5c1p-5}},
    {0x1.19aa5e5299f9ap-1, -0x1.a606c2c58f835p-55, 0x1.740feep-1, 0x1.34e2d9ae7dfeap-28, {-0x1.4ba0b54b63d79p-2, 0x1.0cf839d9b3ebp-6, 0x1.b506b27453d35p-4, -0x1.54f1967836cefp-4, 0x1.4c2e5567ed6e8p-7, 0x1.227ea04a983e8p-5, -0x1.0fd1dfc7ce22fp-5}},
    {0x1.1b1dc87904285p-1, -0x1.21e8c8aef8f29p-57, 0x1.72c4678p-1, 0x1.2262d31186dcdp-32, {-0x1.4b6bba8a3ca2fp-2, 0x1.28136c8a3d8bbp-6, 0x1.ae607d1165ef3p-4, -0x1.53eca734b94bdp-4, 0x1.6b7d87c458eb1p-7, 0x1.1a0779b360f57p-5, -0x1.0df113a6beabdp-5}},
    {0x1.1c8fe7341f64fp-1, 0x1.28bbc9d5e792ap-56, 0x1.7179188p-1, -0x1.00bae6c1d4843p-28, {-0x1.4b31b4a6497bep-2, 0x1.42c465e0c3122p-6, 0x1.a7bf9a7b659b8p-4, -0x1.52d09538deb45p-4, 0x1.89e08a0c1f425p-7, 0x1.119ff7b6d72e6p-5, -0x1.0be908d11287bp-5}},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58, 0x1.702e06p-1, -0x1.fa3f47e8fd1fap-28, {-0x1.4af2b78215a76p-2, 0x1.5d0b7e9e4a9dp-6, 0x1.a1247ca629942p-4, -0x1.519e1100385b4p-4, 0x1.a759232616ed8p-7, 0x1.09494cda1223ap-5, -0x1.09bb9a5a5c251p-5}},
    {0x1.1f7043557138ap-1, 0x1.6c659f6d7dd47p-56, 0x1.6ee3348p-1, 0x1.20943ded8dc1ap-29, {-0x1.4aaed6eedf042p-2, 0x1.76e9168796803p-6, 0x1.9a8f921688625p-4, -0x1.5055c9a4cbc61p-4, 0x1.c3e93ab0be204p-7, 0x1.01049ce3968a1p-5, -0x1.076a9cc2331bap-5}},
    {0x1.20de813e823b2p-1, -0x1.791d753ebb744p-55, 0x1.6d98a98p-1, 0x1.6b51fe5efdde7p-28, {-0x1.4a6626ab4a79dp-2, 0x1.905d942e6dc28p-6, 0x1.940145e97c6f4p-4, -0x1.4ef86cc723054p-4, 0x1.df92d76852811p-7, 0x1.f1a5fa231ee3fp-6, -0x1.04f7dd8f34e77p-5}},
    {0x1.224b74c1d192ap-1, 0x1.d6d3df88a60c4p-55, 0x1.6c4e6ap-1, -0x1.3a5d8a0627571p-28, {-0x1.4a18ba6222a08p-2, 0x1.a96964bb5a8ap-6, 0x1.8d79ffdbbcc76p-4, -0x1.4d86a6778e363p-4, 0x1.fa581d930230dp-7, 0x1.e16ae8a6221aap-6, -0x1.026522f183972p-5}},
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57, 0x1.6b047ap-1, -0x1.cefd354f3041fp-28, {-0x1.49c6a5a920887p-2, 0x1.c20cfbb7e5931p-6, 0x1.86fa2451c4a5dp-4, -0x1.4c012120917dap-4, 0x1.0a1da6b9c3fadp-6, 0x1.d159f708543e5p-6, -0x1.ff6856d929bcep-6}},
    {0x1.25217dd17e501p-1, 0x1.56aa88c1b679cp-55, 0x1.69badep-1, 0x1.45c95ca336a2ap-29, {-0x1.496ffbffbe8a8p-2, 0x1.da48d2d9556ebp-6, 0x1.8082146043f42p-4, -0x1.4a6885727a8cbp-4, 0x1.169f60e13efbcp-6, 0x1.c174fb59149ddp-6, -0x1.f9cd5b10444ddp-6}},
    {0x1.268a940696da6p-1, 0x1.d1348a04c73ccp-58, 0x1.68719b8p-1, -0x1.8ae5371ecf861p-28, {-0x1.4914d0ce1507dp-2, 0x1.f21d69cbf7eb7p-6, 0x1.7a122dd4f307p-4, -0x1.48bd7a50188dfp-4, 0x1.22b2771756204p-6, 0x1.b1bdb0810a33ap-6, -0x1.f3fcaf1011313p-6}},
    {0x1.27f261273d1b3p-1, 0x1.43bf36151dd9fp-55, 0x1.6728b6p-1, -0x1.32cf96e8be84bp-29, {-0x1.48b53763c0fe8p-2, 0x1.04c5a2ff7dd6ap-5, 0x1.73aacb3fc3f7cp-4, -0x1.4700a4bc91249p-4, 0x1.2e582ef2490f8p-6, 0x1.a235b6c87558p-6, -0x1.edf99e55cd596p-6}},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56, 0x1.65e0328p-1, -0x1.63c7620809c92p-28, {-0x1.485142f6d4575p-2, 0x1.104979386fd1dp-5, 0x1.6d4c43fc6c18p-4, -0x1.4532a7ca4cfdp-4, 0x1.3991d90eb1d3p-6, 0x1.92de946163051p-6, -0x1.e7c762de874ffp-6}},
    {0x1.2abe21aded073p-1, 0x1.c28c001ad022ep-55, 0x1.649815p-1, -0x1.5e6f445817c9fp-28, {-0x1.47e906a2cfd01p-2, 0x1.1b9a7fbe3ed9ep-5, 0x1.66f6ec3c40175p-4, -0x1.4354248af643ap-4, 0x1.4460d05ad7652p-6, 0x1.83b9b5f55ab26p-6, -0x1.e16924be18b23p-6}},
    {0x1.2c2215e024466p-1, -0x1.4b810da3a4be1p-59, 0x1.6350618p-1, 0x1.69c6cff4076abp-28, {-0x1.477c9567a6652p-2, 0x1.26b901535acb9p-5, 0x1.60ab15105d8fap-4, -0x1.4165ba0083319p-4, 0x1.4ec67965eb0a7p-6, 0x1.74c86f36231e5p-6, -0x1.dae1f9c25f4a4p-6}},
    {0x1.2d84c2961e48cp-1, -0x1.f25420a36e506p-56, 0x1.62091dp-1, 0x1.41cba89513ee6p-30, {-0x1.470c0228ca1b6p-2, 0x1.31a54b365e4d9p-5, 0x1.5a690c741ccb7p-4, -0x1.3f68050f46c17p-4, 0x1.58c441b344c3p-6, 0x1.660bfb713db8ap-6, -0x1.d434e5224992ap-6}},
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55, 0x1.60c24bp-1, 0x1.a869c23ffd3e8p-32, {-0x1.46975fac420bdp-2, 0x1.3c5fad098b4eep-5, 0x1.54311d57c5b53p-4, -0x1.3d5ba071017ep-4, 0x1.625b9f11b08a7p-6, 0x1.57857e25bbc6fp-6, -0x1.cd64d7384981fp-6}},
    {0x1.30464753b090bp-1, -0x1.3e71261da18f3p-56, 0x1.5f7bef8p-1, 0x1.ee77b66527de1p-29, {-0x1.461ec099c98f6p-2, 0x1.46e878ba9e286p-5, 0x1.4e038fab82ffbp-4, -0x1.3b4124a8ec478p-4, 0x1.6b8e0ef6dba07p-6, 0x1.4936039c13c6ep-6, -0x1.c674ad47bfddbp-6}},
    {0x1.31a52048874bep-1, 0x1.40cab87a7ac24p-55, 0x1.5e360fp-1, -0x1.7ef53cd2b776ap-28, {-0x1.45a23779f86c4p-2, 0x1.5140026af940cp-5, 0x1.47e0a86a8eb42p-4, -0x1.391927f8b6d42p-4, 0x1.745d15deeeabcp-6, 0x1.3b1e817fa1033p-6, -0x1.bf67314cf2061p-6}},
    {0x1.3302b39b78856p-1, 0x1.5dd2ed87ba82bp-55, 0x1.5cf0ac8p-1, -0x1.05682cb425587p-30, {-0x1.4521d6b573e11p-2, 0x1.5b66a0582aeaap-5, 0x1.41c8a9a69373dp-4, -0x1.36e43e5673a18p-4, 0x1.7cca3eb05f3bcp-6, 0x1.2d3fd7797abe9p-6, -0x1.b83f19d71c254p-6}},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55, 0x1.5babcc8p-1, -0x1.b8056eaf3192p-29, {-0x1.449db094286dp-2, 0x1.655caac4cf102p-5, 0x1.3bbbd2933dd9cp-4, -0x1.34a2f9636afc9p-4, 0x1.84d71a2400f6fp-6, 0x1.1f9acfcc53cabp-6, -0x1.b0ff09ec31ef1p-6}},
    {0x1.35ba0b60ecccep-1, 0x1.e3ba19b9368b9p-55, 0x1.5a67728p-1, -0x1.6cb96ee438915p-28, {-0x1.4415d73c8c31cp-2, 0x1.6f227be1ce1b6p-5, 0x1.35ba5f91f9885p-4, -0x1.3255e863cebc9p-4, 0x1.8c853e315ca66p-6, 0x1.12301ff116cacp-6, -0x1.a9a990f5e09c2p-6}},
    {0x1.3713d0df6c504p-1, -0x1.4f789e031606dp-58, 0x1.5923a2p-1, -0x1.43e7b0b5805dp-29, {-0x1.438a5cb2e9cc9p-2, 0x1.78b86fb7fa678p-5, 0x1.2fc48a3dd5905p-4, -0x1.2ffd98374843cp-4, 0x1.93d6457f51471p-6, 0x1.05006933f6cc5p-6, -0x1.a2412ab7658dfp-6}},
    {0x1.386c52d3db11fp-1, -0x1.b78e1cbebe6ap-55, 0x1.57e05fp-1, -0x1.b9befe42b4f54p-28, {-0x1.42fb52d8b381ep-2, 0x1.821ee4120d643p-5, 0x1.29da89778bfdbp-4, -0x1.2d9a93525a55ap-4, 0x1.9acbced9015c8p-6, 0x1.f01872a35e7d2p-7, -0x1.9ac83f4bcdfc7p-6}},
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55, 0x1.569dac8p-1, -0x1.014be8bf0c6bep-29, {-0x1.4268cb6bde98p-2, 0x1.8b56386705749p-5, 0x1.23fc9171a8768p-4, -0x1.2b2d61b8904fdp-4, 0x1.a1677ca70ce88p-6, 0x1.d6a8162963581p-7, -0x1.9341232c353bbp-6}},
    {0x1.3b198e5e2564bp-1, -0x1.2f9221f0752acp-56, 0x1.555b8e8p-1, -0x1.50937805856f2p-28, {-0x1.41d2d80646bcap-2, 0x1.945ecdc4e5727p-5, 0x1.1e2ad3bcc9fa4p-4, -0x1.28b688f774533p-4, 0x1.a7aaf46d16accp-6, 0x1.bdb08de405cc6p-7, -0x1.8bae173d9884bp-6}},
    {0x1.3c6e491c78dc5p-1, -0x1.e145094fd0ba7p-55, 0x1.541a08p-1, -0x1.0faecb48df1bdp-28, {-0x1.41398a1d194fcp-2, 0x1.9d3906bbd69ebp-5, 0x1.18657f53fbee6p-4, -0x1.26368c2245ee6p-4, 0x1.ad97de4b91b16p-6, 0x1.a532874b192c7p-7, -0x1.841148e5d8b31p-6}},
    {0x1.3dc1c2a188504p-1, 0x1.2ce6370f4e971p-55, 0x1.52d91c8p-1, -0x1.2f3409a097243p-28, {-0x1.409cf300486f8p-2, 0x1.a5e54749adab8p-5, 0x1.12acc0a922c54p-4, -0x1.23adebce6ae05p-4, 0x1.b32fe485d279bp-6, 0x1.8d2e8d9b56b96p-7, -0x1.7c6cd227841f4p-6}},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644fp-56, 0x1.5198cfp-1, 0x1.56df3246e1d58p-30, {-0x1.3ffd23da059f4p-2, 0x1.ae63f4c5d36dcp-5, 0x1.0d00c1b178adap-4, -0x1.211d261093929p-4, 0x1.b874b30c5dd59p-6, 0x1.75a50b0b899edp-7, -0x1.74c2b9c404912p-6}},
    {0x1.4064f47569f49p-1, -0x1.aad88f91bf2b2p-55, 0x1.505923p-1, 0x1.f66da69f203bbp-29, {-0x1.3f5a2dae43e4dp-2, 0x1.b6b575cd91a8cp-5, 0x1.0761a9f216d7ap-4, -0x1.1e84b67a8cf31p-4, 0x1.bd67f70b6dd6fp-6, 0x1.5e9649ff677e5p-7, -0x1.6d14f363cf426p-6}},
    {0x1.41b4ae06fea41p-1, 0x1.3d60a53277652p-57, 0x1.4f1a1b8p-1, 0x1.b5e61607235a6p-28, {-0x1.3eb4215a41364p-2, 0x1.beda3230c44b8p-5, 0x1.01cf9e8c87fc3p-4, -0x1.1be51619b963cp-4, 0x1.c20b5e7da421cp-6, 0x1.48027637b86bp-7, -0x1.65655fc436ff1p-6}},
    {0x1.430328e4b26d6p-1, -0x1.131591070b99fp-55, 0x1.4ddbbcp-1, -0x1.0beb05935ff2bp-28, {-0x1.3e0b0f941711ap-2, 0x1.c6d292deef5c2p-5, 0x1.f8958496c1e5ep-5, -0x1.193ebb762a82cp-4, 0x1.c66097c2df93fp-6, 0x1.31e99dff7724ap-7, -0x1.5db5ccea82a5ap-6}},
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56, 0x1.4c9e068p-1, 0x1.3e0014c9e0694p-29, {-0x1.3d5f08ea521a8p-2, 0x1.ce9f01d4b9b62p-5, 0x1.eda66b5db8847p-5, -0x1.16921a92559e3p-4, 0x1.ca69513b2a17dp-6, 0x1.1c4bb355982b3p-7, -0x1.5607f65bec936p-6}},
    {0x1.459c652badc7fp-1, 0x1.199698e8e135cp-55, 0x1.4b60ffp-1, -0x1.e3f11a8dcc3a2p-28, {-0x1.3cb01dc39096p-2, 0x1.d63fea09cca72p-5, 0x1.e2d22df2eb652p-5, -0x1.13dfa4eb5cb96p-4, 0x1.ce2738e5b2657p-6, 0x1.07288d132be74p-7, -0x1.4e5d855a31e9ep-6}},
    {0x1.46e727efe4716p-1, -0x1.39b9b1b844cc9p-57, 0x1.4a24a78p-1, -0x1.b1eadcbf3a0bp-28, {-0x1.3bfe5e5e27a03p-2, 0x1.ddb5b75f185ecp-5, 0x1.d8190479061d2p-5, -0x1.1127c979e619ep-4, 0x1.d19bfc03c472p-6, 0x1.e4ffd01b2b45fp-8, -0x1.46b811245b0bbp-6}},
    {0x1.4830aeb5f7bfep-1, -0x1.a265666764a73p-58, 0x1.48e903p-1, -0x1.a5a83777ab8b5p-30, {-0x1.3b49dacfcef4dp-2, 0x1.e500d68d7d101p-5, 0x1.cd7b22c98ea9cp-5, -0x1.0e6af4b37c6a5p-4, 0x1.d4c946bfb2662p-6, 0x1.bca2d0692cc75p-8, -0x1.3f191f3b69312p-6}},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56, 0x1.47ae148p-1, -0x1.47ae147ae147bp-31, {-0x1.3a92a30553261p-2, 0x1.ec21b514d88d8p-5, 0x1.c2f8b88dfb80cp-5, -0x1.0ba9908c71945p-4, 0x1.d7b0c3d79f13fp-6, 0x1.95393357dfc67p-8, -0x1.378223aa97829p-6}},
    {0x1.4ac00b1c71762p-1, 0x1.b20e72382b9p-55, 0x1.4673de8p-1, 0x1.c8a4a417d2086p-30, {-0x1.39d8c6c24e1b3p-2, 0x1.f318c12b78147p-5, 0x1.b891f158b44e7p-5, -0x1.08e4047a3e8bap-4, 0x1.da541c4c1a21ap-6, 0x1.6ec1e3c0d1d71p-8, -0x1.2ff48152e0bfcp-6}},
    {0x1.4c05e22de94e5p-1, -0x1.c0ac1f09f2edfp-55, 0x1.453a64p-1, -0x1.b2cd4fe856a08p-28, {-0x1.391c55a0e5b1cp-2, 0x1.f9e669adede86p-5, 0x1.ae46f4bdf89d7p-5, -0x1.061ab5765a5c1p-4, 0x1.dcb4f7127d649p-6, 0x1.493ba13002646p-8, -0x1.28718a397d1a6p-6}},
    {0x1.4d4a8023414e8p-1, 0x1.e3a891daa88bp-57, 0x1.4401a68p-1, 0x1.d13c36fc8fbd8p-28, {-0x1.385d5f11905cp-2, 0x1.00458f07a526fp-4, 0x1.a417e66ca7da2p-5, -0x1.034e060182e4fp-4, 0x1.ded4f8cafa41bp-6, 0x1.24a501fa4f037p-8, -0x1.20fa7fd90e915p-6}},
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55, 0x1.42c9aap-1, -0x1.13811f7b9b495p-28, {-0x1.379bf25adf97fp-2, 0x1.0383a724dbb01p-4, 0x1.9a04e646e65dfp-5, -0x1.007e562771c79p-4, 0x1.e0b5c37a45544p-6, 0x1.00fc754993092p-8, -0x1.1990937534c25p-6}},
    {0x1.4fd013b7dd17ep-1, 0x1.d513f3e7c24b5p-56, 0x1.41926f8p-1, 0x1.13a778b5b060ap-28, {-0x1.36d81e995018ap-2, 0x1.06adb567bb975p-4, 0x1.900e107a9b624p-5, -0x1.fb580705f052bp-5, 0x1.e258f646ce12ep-6, 0x1.bc808a3c63841p-9, -0x1.1234e67043d41p-6}},
    {0x1.51110adc5ed81p-1, 0x1.23dcd6832a63ep-56, 0x1.405bfa8p-1, -0x1.79b07028338adp-29, {-0x1.3611f2bf1f7e4p-2, 0x1.09c3f23e21be9p-4, 0x1.86337d99c3f1dp-5, -0x1.f5aed284f8093p-5, 0x1.e3c02d396fb43p-6, 0x1.78dd308b9615p-9, -0x1.0ae88aa2dcc3ap-6}},
    {0x1.5250cbef1e9fbp-1, -0x1.539b7a322887p-58, 0x1.3f264c8p-1, 0x1.1244e9be0ebb3p-37, {-0x1.35497d942778ap-2, 0x1.0cc696438739ep-4, 0x1.7c7542b29722fp-5, -0x1.f001c059a3c24p-5, 0x1.e4ed0101882bp-6, 0x1.370ae88dc4269p-9, -0x1.03ac82b5280b6p-6}},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55, 0x1.3df168p-1, 0x1.5bc009ef8b416p-28, {-0x1.347ecdb5be2e4p-2, 0x1.0fb5da3a11be4p-4, 0x1.72d371677817p-5, -0x1.ea517d4cdbd49p-5, 0x1.e5e106bc61b6fp-6, 0x1.ee0afd0517524p-10, -0x1.f90384f2ec799p-7}},
    {0x1.54ccaf0362c8fp-1, 0x1.8a3247f8f43c1p-55, 0x1.3cbd4f8p-1, 0x1.e1016d9c8566fp-29, {-0x1.33b1f1969bc63p-2, 0x1.1291f703d3bf6p-4, 0x1.694e1806b26f2p-5, -0x1.e49eb16dcee96p-5, 0x1.e69dcfbfdb35fp-6, 0x1.7191070c4851p-10, -0x1.ead25e90198c8p-7}},
    {0x1.5608d29c70c34p-1, 0x1.9939cf0de8088p-55, 0x1.3b8a05p-1, -0x1.86b9e82d38579p-32, {-0x1.32e2f77ec4ef9p-2, 0x1.155b259c3bcdfp-4, 0x1.5fe541a1fe15dp-5, -0x1.deea001d944a8p-5, 0x1.e724e9683b244p-6, 0x1.f13d4491379efp-11, -0x1.dcc740b7cf74bp-7}},
    {0x1.5743c352b33bap-1, -0x1.ea00d34c87ea6p-55, 0x1.3a578a8p-1, -0x1.07d0dc3743d8p-28, {-0x1.3211ed8b7a43fp-2, 0x1.18119f11b2c2dp-4, 0x1.5698f625c76bfp-5, -0x1.d934081b60103p-5, 0x1.e777dce91900fp-6, 0x1.0654334fddb2fp-11, -0x1.cee3be6077f81p-7}},
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a95p-56, 0x1.3925e2p-1, -0x1.96b9b3c6f779cp-28, {-0x1.313ee1af2c622p-2, 0x1.1ab59c7f683c3p-4, 0x1.4d693a7039179p-5, -0x1.d37d6391400b3p-5, 0x1.e7982f2148a36p-6, 0x1.12956b6df63cap-14, -0x1.c1294fbd0f7eep-7}},
    {0x1.59b60f5cfab9ep-1, -0x1.1b04c41026bc5p-55, 0x1.37f50d8p-1, -0x1.ed1901d353996p-28, {-0x1.3069e1b1749dbp-2, 0x1.1d4757074cee3p-4, 0x1.4456106804defp-5, -0x1.cdc6a82158836p-5, 0x1.e7876071b2eecp-6, -0x1.75b85f17c4bebp-12, -0x1.b39952fa03971p-7}},
    {0x1.5aed6c5909517p-1, 0x1.7312f714a9436p-55, 0x1.36c50e8p-1, 0x1.5f8cfa90d1dc5p-28, {-0x1.2f92fb2f12226p-2, 0x1.1fc707cc3a41bp-4, 0x1.3b5f7712e9269p-5, -0x1.c81066f398221p-5, 0x1.e746ec97073c7p-6, -0x1.914deecfc2d6ap-11, -0x1.a6350cfa74bd5p-7}},
    {0x1.5c2399c244261p-1, -0x1.31bd4e9e56b35p-55, 0x1.3595e8p-1, -0x1.650d23b843499p-29, {-0x1.2eba3b99eb689p-2, 0x1.2234e7ec46b9bp-4, 0x1.32856aabf0d26p-5, -0x1.c25b2cc3da9cep-5, 0x1.e6d84a8630cadp-6, -0x1.308c5beba707ap-10, -0x1.98fdaa1585fd1p-7}},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57, 0x1.34679bp-1, -0x1.8ff65cc3298ffp-28, {-0x1.2ddfb03913da2p-2, 0x1.2491307b46905p-4, 0x1.29c7e4b96b773p-5, -0x1.bca781f071f44p-5, 0x1.e63cec4b7b7c4p-6, -0x1.9529a125f35bp-10, -0x1.8bf43ed369b2bp-7}},
    {0x1.5e8c6941043dp-1, -0x1.0bf75be451e7p-56, 0x1.333a29p-1, 0x1.e21aec35c06afp-29, {-0x1.2d036628d5861p-2, 0x1.26dc1a7d77fb2p-4, 0x1.2126dc229becep-5, -0x1.b6f5ea890e568p-5, 0x1.e5763eec5339ap-6, -0x1.f68a65274aa52p-10, -0x1.7f19c8a9df558p-7}},
    {0x1.5fbf0d0d5cc4ap-1, -0x1.b4cfd000b7158p-58, 0x1.320d948p-1, 0x1.243ad78c687efp-29, {-0x1.2c256a5abec2fp-2, 0x1.2915dee25a81cp-4, 0x1.18a245451b7d2p-5, -0x1.b146e65dfcf66p-5, 0x1.e485aa4b895b9p-6, -0x1.2a5d414770b65p-9, -0x1.726f2eb7dab0fp-7}},
    {0x1.60f084b46e05fp-1, -0x1.dbb8699945193p-55, 0x1.30e1dfp-1, -0x1.520fb371c8c3ep-28, {-0x1.2b45c995b3a02p-2, 0x1.2b3eb67fb0cdep-4, 0x1.103a1209f00e4p-5, -0x1.ab9af10fb6629p-5, 0x1.e36c91100b94ap-6, -0x1.57e3058620e6cp-9, -0x1.65f542801158ep-7}},
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57, 0x1.2fb7098p-1, 0x1.cd81217a7514ep-31, {-0x1.2a64907603054p-2, 0x1.2d56da0cac592p-4, 0x1.07ee31fa53ce5p-5, -0x1.a5f2821eb5271p-5, 0x1.e22c508df7f4fp-6, -0x1.83dca107b528fp-9, -0x1.59acc0a22f693p-7}},
    {0x1.634ff312d1f3bp-1, 0x1.9d2f315f2b598p-55, 0x1.2e8d16p-1, 0x1.c64e8aa635ccp-28, {-0x1.2981cb6d7f622p-2, 0x1.2f5e821d425b2p-4, 0x1.ff7d24a85a0e4p-6, -0x1.a04e0cfb8dc09p-5, 0x1.e0c640b1f9c73p-6, -0x1.ae504bd3845d8p-9, -0x1.4d96519278caep-7}},
    {0x1.647deb8e20b9p-1, -0x1.eca04023a51cfp-58, 0x1.2d64068p-1, -0x1.f89f9947a8ce4p-30, {-0x1.289d86c39acf5p-2, 0x1.3155e71da955fp-4, 0x1.ef563c3c69caap-6, -0x1.9aae01174124fp-5, 0x1.df3bb3eedb30bp-6, -0x1.d74451c632765p-9, -0x1.41b28a4fa03e7p-7}},
    {0x1.65aabb6c07b03p-1, -0x1.7939b3af32729p-57, 0x1.2c3bdb8p-1, 0x1.38c6f3da5a067p-28, {-0x1.27b7ce9586818p-2, 0x1.333d414dfe9e3p-4, 0x1.df677c77983b8p-6, -0x1.9512c9f3c360ep-5, 0x1.dd8df72d37b24p-6, -0x1.febf102e417f5p-9, -0x1.3601ed16a1579p-7}},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56, 0x1.2b14978p-1, -0x1.a8abbcd2e004bp-28, {-0x1.26d0aed65571ep-2, 0x1.3514c8be1339fp-4, 0x1.cfb0b300f8f9bp-6, -0x1.8f7ccf34b004fp-5, 0x1.dbbe51bd3bdep-6, -0x1.126379bf7dcebp-8, -0x1.2a84ea146e5b2p-7}},
    {0x1.6800e4e7e2858p-1, -0x1.8ea6a1b3e90fp-58, 0x1.29ee3a8p-1, 0x1.eac895f726192p-28, {-0x1.25e8334f221ebp-2, 0x1.36dcb5495f6e3p-4, 0x1.c031a9864d139p-6, -0x1.89ec74b026585p-5, 0x1.d9ce054a5ed3dp-6, -0x1.24b13a8cb6dfcp-8, -0x1.1f3be015469a9p-7}},
    {0x1.692a40556fb6ap-1, 0x1.d94b95a8ea2ccp-55, 0x1.28c8c78p-1, -0x1.5d34fe49c789bp-28, {-0x1.24fe679f37468p-2, 0x1.38953e931c53bp-4, 0x1.b0ea25e1b50b5p-6, -0x1.84621a7fc78p-5, 0x1.d7be4dd10256ep-6, -0x1.364c0c9592c5ep-8, -0x1.14271d318d707p-7}},
    {0x1.6a5276c4b0576p-1, -0x1.f6b659c46a69ep-55, 0x1.27a43e8p-1, -0x1.2d510b74bdc89p-28, {-0x1.2413573c3b821p-2, 0x1.3a3e9c0282c84p-4, 0x1.a1d9ea3eb854dp-6, -0x1.7ede1d11d1043p-5, 0x1.d5906195e6961p-6, -0x1.4737365130256p-8, -0x1.0946df77fd664p-7}},
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55, 0x1.2680a1p-1, 0x1.cb027b055b46fp-30, {-0x1.23270d725fa1cp-2, 0x1.3bd904bf2f124p-4, 0x1.9300b53ea1533p-6, -0x1.7960d53a4e537p-5, 0x1.d345711f5f086p-6, -0x1.5776019baa1dap-8, -0x1.fd36ab2a2ca7ep-8}},
    {0x1.6c9f7855c3198p-1, 0x1.c09de29bd280dp-56, 0x1.255df08p-1, 0x1.218fdebb30cdep-28, {-0x1.223995648fb1fp-2, 0x1.3d64afada8899p-4, 0x1.845e421c2d0a1p-6, -0x1.73ea98445c1ccp-5, 0x1.d0dea730360f8p-6, -0x1.670bbac51ce3p-8, -0x1.e8493eef50debp-8}},
    {0x1.6dc44551553afp-1, -0x1.bf8863573828ep-58, 0x1.243c2e8p-1, -0x1.dac6658b3943bp-28, {-0x1.214afa0ca68d3p-2, 0x1.3ee1d36c0c9a2p-4, 0x1.75f248ce8de84p-6, -0x1.6e7bb803788f8p-5, 0x1.ce5d28c42d5f9p-6, -0x1.75fbafaadb3abp-8, -0x1.d3c59de4c28dap-8}},
    {0x1.6ee7f10204aefp-1, 0x1.692eea3066272p-55, 0x1.231b5bp-1, 0x1.b2bdca6ab9f88p-30, {-0x1.205b463ba3e08p-2, 0x1.4050a64edc729p-4, 0x1.67bc7e2bc143bp-6, -0x1.691482e4dbc47p-5, 0x1.cbc2150e0982ep-6, -0x1.84492edaa432ap-8, -0x1.bfabd0b4850f3p-8}},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56, 0x1.21fb78p-1, 0x1.21fb78121fb78p-29, {-0x1.1f6a8499e4889p-2, 0x1.41b15e5decb17p-4, 0x1.59bc940a374b5p-6, -0x1.63b54400d3c9ap-5, 0x1.c90e857717232p-6, -0x1.91f786bfa704ep-8, -0x1.abfbc643da6ddp-8}},
    {0x1.712be84295198p-1, 0x1.5cd90337d8881p-55, 0x1.20dc868p-1, -0x1.297052b02055bp-28, {-0x1.1e78bfa75d2f4p-2, 0x1.430431517663ep-4, 0x1.4bf23961cd605p-6, -0x1.5e5e432c1ffd7p-5, 0x1.c6438da0191cdp-6, -0x1.9f0a04d921d2bp-8, -0x1.98b554e35d54ep-8}},
    {0x1.724c35b4fae7bp-1, 0x1.948b32db3499bp-58, 0x1.1fbe87p-1, -0x1.a31ca2bbf8baap-29, {-0x1.1d8601bbd70f4p-2, 0x1.4449548f48a77p-4, 0x1.3e5d1a6c1af2cp-6, -0x1.590fc5094795fp-5, 0x1.c3623b638ebc2p-6, -0x1.ab83f4fa66d0ep-8, -0x1.85d83b787e297p-8}},
    {0x1.736b65a172dffp-1, 0x1.775fd06a892d1p-56, 0x1.1ea17a8p-1, 0x1.3791bb58d4ae7p-28, {-0x1.1c9255072ec76p-2, 0x1.4580fd281a42bp-4, 0x1.30fce0c411254p-6, -0x1.53ca0b19e766ep-5, 0x1.c06b96d941dd5p-6, -0x1.b768a094128b2p-8, -0x1.736422a047c42p-8}},
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59, 0x1.1d85628p-1, 0x1.ffee27a9d78p-31, {-0x1.1b9dc3919524p-2, 0x1.46ab5fd4fa866p-4, 0x1.23d13384eda2cp-6, -0x1.4e8d53cff324cp-5, 0x1.bd60a25b0d0adp-6, -0x1.c2bb4e063d1e6p-8, -0x1.61589dcb54dd5p-8}},
    {0x1.75a670b82d8d8p-1, 0x1.ee4ac4c729087p-55, 0x1.1c6a3f8p-1, -0x1.73bfef795390dp-29, {-0x1.1aa8573bd1c8fp-2, 0x1.47c8b0f4e0ccp-4, 0x1.16d9b7688134dp-6, -0x1.4959da9ee694ep-5, 0x1.ba425a8aca118p-6, -0x1.cd7f3ffb6fa1fp-8, -0x1.4fb52c52e395ap-8}},
    {0x1.76c24dcc6c6cp-1, 0x1.1952551adc83dp-55, 0x1.1b5012p-1, 0x1.f3f28bfaa3b43p-29, {-0x1.19b219bf87a43p-2, 0x1.48d9248a59e43p-4, 0x1.0a160ee4caccbp-6, -0x1.442fd80ce3489p-5, 0x1.b711b65959e45p-6, -0x1.d7b7b4cc2673ap-8, -0x1.3e793a86f8a8ep-8}},
    {0x1.77dd112ea22c7p-1, 0x1.732608fc10d3dp-55, 0x1.1a36db8p-1, -0x1.069cbc096106bp-30, {-0x1.18bb14af7b13cp-2, 0x1.49dcee3952cbbp-4, 0x1.fb0bb491cfa44p-7, -0x1.3f0f81c3b7acap-5, 0x1.b3cfa70eb708ap-6, -0x1.e167e5eaa8b7fp-8, -0x1.2da422b587c04p-8}},
    {0x1.78f6bbd5d315ep-1, 0x1.406a08980374p-55, 0x1.191e9cp-1, 0x1.aa1264c0b87c1p-28, {-0x1.17c35177d9a85p-2, 0x1.4ad44144fffaep-4, 0x1.e2516fb2b5523p-7, -0x1.39f90aa1cc641p-5, 0x1.b07d185304289p-6, -0x1.ea930756fd193p-8, -0x1.1d352e2a9a0dep-8}},
    {0x1.7a0f4eb9c19a2p-1, 0x1.13c67cd815f57p-57, 0x1.180755p-1, 0x1.12636f4285c9fp-29, {-0x1.16cad95e83705p-2, 0x1.4bbf508de0a7cp-4, 0x1.c9fc87d750fdfp-7, -0x1.34eca2caf50eap-5, 0x1.ad1af03888c77p-6, -0x1.f33c471ac3a86p-8, -0x1.0d2b96296fd58p-8}},
    {0x1.7b26cad2e50fep-1, -0x1.ce80df30411fbp-55, 0x1.16f1068p-1, 0x1.de2bbce2f2494p-28, {-0x1.15d1b58355b5fp-2, 0x1.4c9e4e8fdd51dp-4, 0x1.b20c32029f143p-7, -0x1.2fea77b921c49p-5, 0x1.a9aa0f468e79ep-6, -0x1.fb66ccccbcb4fp-8, -0x1.fb0d09bd39a5fp-9}},
    {0x1.7c3d311a6092bp-1, 0x1.bb3cb2d303288p-55, 0x1.15dbb2p-1, -0x1.1cf274be090f7p-28, {-0x1.14d7eee0771cap-2, 0x1.4d716d6080f0ep-4, 0x1.9a7f9fc42e02fp-7, -0x1.2af2b44ceebb3p-5, 0x1.a62b508511639p-6, -0x1.018adc8de23dep-7, -0x1.dc8a2c964501ap-9}},
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55, 0x1.14c757p-1, 0x1.1551babcddc64p-29, {-0x1.13dd8e4aa5095p-2, 0x1.4e38dead4c211p-4, 0x1.8355ff6b74576p-7, -0x1.260580de0faaap-5, 0x1.a29f8989371fp-6, -0x1.052612b085d9ap-7, -0x1.beccb2511c555p-9}},
    {0x1.7e66c01c114fep-1, -0x1.c82b88b760b8dp-55, 0x1.13b3f7p-1, -0x1.f9077826a7271p-30, {-0x1.12e29c7182435p-2, 0x1.4ef4d3ba21a8bp-4, 0x1.6c8e7c39dff46p-7, -0x1.2123034b94b56p-5, 0x1.9f078a827f95ap-6, -0x1.0886919caa997p-7, -0x1.a1d29f8c46d26p-9}},
    {0x1.7f79eacb97898p-1, 0x1.fd5ca80ead221p-55, 0x1.12a192p-1, 0x1.812093c67052cp-31, {-0x1.11e721dfe6ba4p-2, 0x1.4fa57d5fcbb3bp-4, 0x1.56283e93a179fp-7, -0x1.1c4b5f0c06b4fp-5, 0x1.9b641e48a3b04p-6, -0x1.0badde1280a21p-7, -0x1.8599e1be3c5ddp-9}},
    {0x1.808c03940694bp-1, -0x1.00f327715f6a5p-55, 0x1.119029p-1, -0x1.461338ee2ea7dp-28, {-0x1.10eb26fc305ebp-2, 0x1.504b0c0a99255p-4, 0x1.40226c2f371cfp-7, -0x1.177eb53d58f53p-5, 0x1.97b60a6a1627dp-6, -0x1.0e9d789757c78p-7, -0x1.6a2050d433cd6p-9}},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56, 0x1.107fbcp-1, -0x1.feef80441fefp-29, {-0x1.0feeb40894fcdp-2, 0x1.50e5afb9125f7p-4, 0x1.2a7c2843ba55ap-7, -0x1.12bd24b4ae875p-5, 0x1.93fe0f3b1b1eep-6, -0x1.1156dd4c2083bp-7, -0x1.4f63b0c35aa9cp-9}},
    {0x1.82ad036000005p-1, 0x1.4592fce924d24p-56, 0x1.0f704b8p-1, 0x1.47c8b704db35dp-29, {-0x1.0ef1d1237505bp-2, 0x1.517597fac4e21p-4, 0x1.153493b5f3eddp-7, -0x1.0e06ca0df17a9p-5, 0x1.903ce7e56b8b1p-6, -0x1.13db83c701e3p-7, -0x1.3561b30c99e47p-9}},
    {0x1.83bbec5cdee22p-1, 0x1.3107104ffc6c3p-57, 0x1.0e61d88p-1, -0x1.f8eb98219988bp-29, {-0x1.0df48647af38bp-2, 0x1.51faf3ef25277p-4, 0x1.004acd443a18bp-7, -0x1.095bbfbb3a658p-5, 0x1.8c734a7859d46p-6, -0x1.162cdeefe9a81p-7, -0x1.1c17f8330eacp-9}},
    {0x1.84c9c7653f7ebp-1, -0x1.83611fe0a3e8fp-60, 0x1.0d54628p-1, 0x1.3fb8da9570616p-28, {-0x1.0cf6db4cf51a6p-2, 0x1.5275f24486227p-4, 0x1.d77be36238bb2p-8, -0x1.04bc1e1406cdp-5, 0x1.88a1e7f96d6cap-6, -0x1.184c5cdffc38p-7, -0x1.0384112561f8bp-9}},
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57, 0x1.0c47ebp-1, -0x1.c58292206bf0fp-28, {-0x1.0bf8d7e8202a9p-2, 0x1.52e6c13725c73p-4, 0x1.af1a37d9c2711p-8, -0x1.0027fb643d11fp-5, 0x1.84c96c756b7d7p-6, -0x1.1a3b66c3ca3aep-7, -0x1.d747013459246p-10}},
    {0x1.86e2578f87ae5p-1, 0x1.022b1375cfe34p-55, 0x1.0b3c71p-1, 0x1.3191046b0e509p-29, {-0x1.0afa83ab87c8ap-2, 0x1.534d8e904e078p-4, 0x1.876eca7bb2dfbp-8, -0x1.f73ed7f5f95b4p-6, 0x1.80ea7f11c3266p-6, -0x1.1bfb60c032389p-7, -0x1.a8e778bf305a1p-10}},
    {0x1.87ed0eadc5a2ap-1, 0x1.0af5ad957f4bcp-56, 0x1.0a31f6p-1, -0x1.3c7f26ad364a5p-28, {-0x1.09fbe60757b83p-2, 0x1.53aa87a589afbp-4, 0x1.6077cacf1a65cp-8, -0x1.ee450472733ebp-6, 0x1.7d05c21e541d7p-6, -0x1.1d8da9d9d4dfcp-7, -0x1.7be45d3ce1b4ap-10}},
    {0x1.88f6bbd023119p-1, -0x1.32d1d25aba66p-58, 0x1.0928798p-1, -0x1.176c9cd4aa582p-28, {-0x1.08fd0649e7367p-2, 0x1.53fdd957ec91p-4, 0x1.3a3365a18e5a2p-8, -0x1.e5629d4044135p-6, 0x1.791bd32786dc4p-6, -0x1.1ef39bdf030c4p-7, -0x1.50386e21b8bcbp-10}},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55, 0x1.081ffcp-1, -0x1.03ff7bf002104p-28, {-0x1.07fdeba010928p-2, 0x1.5447b0136e69fp-4, 0x1.149fc55103947p-8, -0x1.dc97bfbe9a2eep-6, 0x1.752d4b08adda9p-6, -0x1.202e8b540d106p-7, -0x1.25de5859de3e9p-10}},
    {0x1.8b06fc1cf3dffp-1, -0x1.0fb312656db6dp-55, 0x1.07187d8p-1, 0x1.71cd3866ea908p-29, {-0x1.06fe9d15893abp-2, 0x1.548837ce57fedp-4, 0x1.df762426ebeccp-9, -0x1.d3e485c564b44p-6, 0x1.713abdfea7acfp-6, -0x1.213fc761db35cp-7, -0x1.f9a1710d60f49p-11}},
    {0x1.8c0d9145cf49dp-1, 0x1.bea4076dc4333p-55, 0x1.0611fe8p-1, 0x1.a289cd1e49986p-28, {-0x1.05ff21953a316p-2, 0x1.54bf9c08c1d66p-4, 0x1.9706e478cb604p-9, -0x1.cb4905c0d1d38p-6, 0x1.6d44bbbaba2f2p-6, -0x1.222899c6b7de1p-7, -0x1.aa143a49803b6p-11}},
    {0x1.8d13206f8c4cbp-1, -0x1.b018cbaa89a8bp-56, 0x1.050c7f8p-1, -0x1.f54e0bec071d4p-29, {-0x1.04ff7fe998dcp-2, 0x1.54ee07cc24121p-4, 0x1.4fee150066301p-9, -0x1.c2c552cc5b4f1p-6, 0x1.694bcf759f369p-6, -0x1.22ea46c93426ap-7, -0x1.5d0a1135d6c51p-11}},
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56, 0x1.0407ff8p-1, 0x1.f7f0008203ffep-28, {-0x1.03ffbebd00209p-2, 0x1.5513a5aaf6d91p-4, 0x1.0a27fc6ac4038p-9, -0x1.ba597ccd6032ap-6, 0x1.65508002bb974p-6, -0x1.23860d2d1068bp-7, -0x1.1277e666265bcp-11}},
    {0x1.8f1b30c44f167p-1, 0x1.dd1cab93933fdp-57, 0x1.03048p-1, -0x1.47d1b1e611a9bp-29, {-0x1.02ffe49a09c45p-2, 0x1.55309fc062d2fp-4, 0x1.8b61be4f365bep-10, -0x1.b205908d4ad17p-6, 0x1.61534fe37994p-6, -0x1.23fd262a1270ep-7, -0x1.94a533f3a0aecp-12}},
    {0x1.901db3eeef187p-1, 0x1.68665e5603c8fp-55, 0x1.0202p-1, -0x1.0201fffbf7f8p-31, {-0x1.01fff7ebe8004p-2, 0x1.55451fb0012dbp-4, 0x1.0509ffc7571p-10, -0x1.a9c997d3424dp-6, 0x1.5d54bd5ac0217p-6, -0x1.2450c564b3c49p-7, -0x1.091dfe6d3e986p-12}},
    {0x1.911f35199833bp-1, 0x1.3ae8a0edbf522p-57, 0x1.01008p-1, -0x1.01007fffbfbfep-35, {-0x1.00fffefebf4p-2, 0x1.55514ea5aaaf6p-4, 0x1.02827ffc7abc4p-11, -0x1.a1a5997d67093p-6, 0x1.5955428080aafp-6, -0x1.248218e892ce2p-7, -0x1.04877fe70a2a6p-13}},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55, 0x1p-1, 0x0p+0, {-0x1p-2, 0x1.5555555555555p-4, -0x0p+0, -0x1.999999999999ap-6, 0x1.5555555555555p-6, -0x1.2492492492492p-7, -0x0p+0}},
};

// Entry k is 1 / (2k + 1), the size of the coefficient of z^(2k + 1) in the series of atan(z);
// AccuratePath supplies the alternating signs itself. One double would not do: 1/3 rounded to a
// double is off by 2^-54 of itself. The loop there starts from entry 9, so the length of this
// array and the start of that loop have to change together.
constexpr Triple INV_ODD[10] = {
    {0x1p+0, 0x0p+0, 0x0p+0},
    {0x1.5555555555555p-2, 0x1.5555555555555p-56, 0x1.5555555555555p-110},
    {0x1.999999999999ap-3, -0x1.999999999999ap-57, 0x1.999999999999ap-111},
    {0x1.2492492492492p-3, 0x1.2492492492492p-57, 0x1.2492492492492p-111},
    {0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58, 0x1.c71c71c71c71cp-112},
    {0x1.745d1745d1746p-4, -0x1.745d1745d1746p-59, 0x1.745d1745d1746p-114},
    {0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58, 0x1.3b13b13b13b14p-112},
    {0x1.1111111111111p-4, 0x1.1111111111111p-60, 0x1.1111111111111p-116},
    {0x1.e1e1e1e1e1e1ep-5, 0x1.e1e1e1e1e1e1ep-61, 0x1.e1e1e1e1e1e1ep-117},
    {0x1.af286bca1af28p-5, 0x1.af286bca1af28p-59, 0x1.af286bca1af28p-113},
};

// The fixed-point path's constants, generated with MPFR by tests/math/GenAtan2Tables.cpp:
// the fractions of atan(j / 16), j = 0..16, and of pi / 2 to 256 bits, rounded to nearest,
// most significant word first.
constexpr std::uint32_t ATAN_SIXTEENTHS[17][8] = {
    {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
    {0x0FFAADDB, 0x967EF4E3, 0x6CB2792D, 0xC0E2E0D5, 0x1319C12C, 0xF59D4B2D, 0xC387A9F8, 0x03C4B8AF},
    {0x1FD5BA9A, 0xAC2F6DC6, 0x5912F313, 0xE7D111DE, 0xF1672AFB, 0x2BB35B24, 0x5D926AEF, 0xBF6D82ED},
    {0x2F72F697, 0x9CB6044D, 0x1EC2D3E2, 0x07271D21, 0xE4EB4035, 0xA0E28ACA, 0xBC169A93, 0xC79F5CB4},
    {0x3EB6EBF2, 0x5901BAC5, 0x5B71E7BD, 0x7DE885F9, 0x6A9FEA40, 0xE22CE0DA, 0xDE8E9D9F, 0x251269D9},
    {0x4D89DCDC, 0x1FAF2F34, 0xE2D5DA4C, 0x693D7994, 0x045247C2, 0x8597AAFF, 0xFAD2C806, 0x098263D7},
    {0x5BD86507, 0x937BC239, 0xC5519091, 0x6E7F2241, 0x9EC21CBB, 0xD72A2AE6, 0x2399F2E5, 0x19A48470},
    {0x6993BB0F, 0x308FF2DB, 0x213E4AF4, 0x800F389B, 0x3700206E, 0x90B0D39E, 0x1333BFC7, 0x89EEBF14},
    {0x76B19C15, 0x86ED3DA2, 0xB7F222F6, 0x5E1D4681, 0xB70A0AC3, 0x930E6F80, 0x71678B73, 0x74B12385},
    {0x832BF4A6, 0xD9867E2A, 0x4B6A09CB, 0x61A515C0, 0xF1155CD8, 0x774DDFBC, 0x55C6BDCF, 0x1E5B65D0},
    {0x8F005D5E, 0xF7F59F9B, 0x5C835E16, 0x65C43747, 0x918A67E0, 0x652B375C, 0xF53DA46D, 0x13389EB2},
    {0x9A2F80E6, 0x71BDDA20, 0x4226F8E2, 0x204FF3BC, 0xDAE46F06, 0x17489D5C, 0x77874D1E, 0x753AFEE4},
    {0xA4BC7D19, 0x34F70924, 0x19A87F2A, 0x457DAC9E, 0xE3F08689, 0xEEB2B9E7, 0x21486665, 0x8CC4EF3B},
    {0xAEAC4C38, 0xB4D8C080, 0x14725E2F, 0x3E52070A, 0x03742B46, 0x43EFFE26, 0x04407947, 0xC44FDD31},
    {0xB8053E2B, 0xC2319E73, 0xCB2DA552, 0x10A4443D, 0x3D7AECC1, 0x14C79A80, 0xA012155F, 0x64CAE530},
    {0xC0CE85B8, 0xAC526640, 0x89DD62C4, 0x6E92FA24, 0xD58EE867, 0xAEF436F6, 0x37081467, 0xA10B2D25},
    {0xC90FDAA2, 0x2168C234, 0xC4C6628B, 0x80DC1CD1, 0x29024E08, 0x8A67CC74, 0x020BBEA6, 0x3B139B22},
};
// The integer part of pi/2, which is 1, is not stored; FixedPointPath hands it to FixedFraction
// separately. Doubling the number yields pi with no second table: the top bit of 0x921FB544
// carries into the integer word, which becomes 1 + 1 + 1 = 3.
constexpr std::uint32_t HALF_PI_FRACTION[8] = {0x921FB544, 0x42D18469, 0x898CC517, 0x01B839A2, 0x52049C11, 0x14CF98E8, 0x04177D4C, 0x76273645};

constexpr Triple PI = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53, -0x1.f1976b7ed8fbcp-109};
// For two infinities with x negative. The value equals PI.h * 0.75, a product that happens to need
// no rounding. The remaining 0.75 * PI.m is about 9.2e-17, less than half the gap between doubles
// here, 2.2e-16, so this is also the double nearest 3 pi / 4.
constexpr double THREE_QUARTERS_PI = 0x1.2d97c7f3321d2p+1;

// Relative to the result; 0x1.8p-65 is 1.5 * 2^-65. It may be raised freely at the cost of time,
// since more calls then go on to AccuratePath. Lowering it below the error bound of FastPath would
// let that path accept a double on the wrong side of a midpoint, and nothing later would notice.
constexpr double EPS = 0x1.8p-65; // 2^-64.4
// The accurate path's rounding test: the sum must lie farther than 2^-145 of itself from a
// midpoint.
constexpr double ACCURATE_TEST_SCALE = 0x1p145;
// The default quiet NaN, the same bits on every processor.
constexpr std::uint64_t DEFAULT_NAN = 0x7ff8000000000000ULL;
// Compared with the exponent of n after d has been scaled into [1, 2). The paths form partial
// products down to 2^-120 n, so an n of 2^-900 leads to 2^-1020, still above the smallest normal
// number 2^-1022. A threshold lower by more than two would let the error terms of TwoProd become
// subnormal, where they are no longer exact.
constexpr int TINY_RATIO_EXPONENT = -900;

// Copies the bytes, since reading a double through a pointer to an integer is undefined in C++.
// The callers count on the IEEE layout: the sign in bit 63, the exponent plus 1023 in bits 52 to
// 62, the significand without its leading 1 below them.
std::uint64_t Bits(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// The inverse of Bits. For positive finite doubles the bit patterns are ordered as the values are,
// so FromBits(Bits(x) + 1) is the next double above x; RoundTriple finds a neighbour this way.
double FromBits(std::uint64_t b)
{
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// 2^k for -1022 <= k <= 1023.
double Pow2(int k)
{
    // Fills in the exponent field alone: k = 0 gives 1023 << 52, the pattern of 1.0, and k = -1022
    // gives field 1, the smallest normal number. Outside the stated range the result would be
    // wrong without warning: k = 1024 gives an infinity and k = -1023 gives zero. Scale reduces k
    // before it calls this, and RoundFixed keeps it moderate.
    return FromBits(std::uint64_t(k + 1023) << 52);
}

// x * 2^k in steps that stay in range; exact whenever the result is a normal number or a
// multiple of the smallest subnormal.
double Scale(double x, int k)
{
    // Pow2 cannot express a factor above 2^1023, so the excess is taken off in whole steps. With k
    // = 1126, which TinyQuotient uses when the exponent of d is -52, x is multiplied by 2^1023 and
    // then by 2^103.
    while (k > 1023) {
        x *= Pow2(1023);
        k -= 1023;
    }
    // The same for small factors. When TinyQuotient scales an integer of at most 53 bits by
    // 2^-1074, the first product, by 2^-1022, is still a normal number, and the second, by 2^-52,
    // lands on a multiple of the smallest subnormal, so neither of them rounds.
    while (k < -1022) {
        x *= Pow2(-1022);
        k += 1022;
    }
    return x * Pow2(k);
}

// The exponent e of a finite x > 0, with 2^e <= x < 2^(e+1).
int Exponent(double x)
{
    int bias = 1023;
    std::uint64_t b = Bits(x);
    // Field 0 marks a subnormal number, whose exponent cannot be read from the field. The product
    // with 2^64 is normal and exact, and the bias grows by the same 64: 2^-1074 becomes 2^-1010
    // with field 13, and 13 - 1087 = -1074. Zero would come out as -1087, so zeros have to be
    // dealt with before this is called, as EvaluateRare does.
    if ((b >> 52) == 0) {
        b = Bits(x * 0x1p64);
        bias += 64;
    }
    // The shift would bring the sign bit down along with the exponent, hence the demand for x > 0.
    // For 3.0 the field is 1024 and the result 1. An infinity would give 1024 as if it were a
    // number; EvaluateRare returns for infinities before it asks for an exponent.
    return int(b >> 52) - bias;
}

// Puts the sign of y back at the end, since the arithmetic runs on |y| and |x|. It uses the
// negation of a double rather than 0 - v, so that 0.0 becomes -0.0, which a negative finite y with
// x = +inf needs.
double Negate(double v, bool negative)
{
    return negative ? -v : v;
}

// Knuth's exact addition: s is the rounded sum and e what the rounding lost, so that s + e = a + b
// whichever operand is larger. The inputs come by value, which lets RoundTriple pass one variable
// both as input and as output.
void TwoSum(double a, double b, double& s, double& e)
{
    s = a + b;
    // bb is the part of b that reached s, and s - bb the part of a; e collects what each of the
    // two lost. With a = 1 and b = 2^-60, s = 1, bb = 0 and e = 0 + 2^-60. The parentheses are the
    // algorithm: simplified as real-number algebra, e would be zero.
    const double bb = s - a;
    e = (a - (s - bb)) + (b - bb);
}

// |a| >= |b|, or a == 0.
void FastTwoSum(double a, double b, double& s, double& e)
{
    // Dekker's shorter form, which leaves out half of the work of TwoSum and needs the order of
    // sizes for it: with |a| < |b| the difference s - a may itself round, and e would be wrong
    // without a sign of it. The callers establish the order by argument and not by a test. With a
    // = 0, s = b and e = 0.
    s = a + b;
    e = b - (s - a);
}

// Veltkamp's split: hi gets a rounded to its upper 26 bits and lo the signed remainder, which also
// fits in 26 bits, with hi + lo = a exactly. Products of such halves fit in 53 bits. The
// multiplication overflows for |a| near 2^997 and above, which the ranges required by the callers
// exclude.
void Split(double a, double& hi, double& lo)
{
    const double t = 134217729.0 * a; // 2^27 + 1
    // The large t pushes the lower bits of a out of reach and the subtraction brings the rest
    // back. For a = 1 + 2^-40, t is 2^27 + 1 + 2^-13, with the 2^-40 rounded away; t - a rounds to
    // 2^27 + 2^-13, hi is 1 and lo is 2^-40. Cancelling t algebraically would leave hi = a and lo
    // = 0.
    hi = t - (t - a);
    lo = a - hi;
}

// Dekker's exact product: p + e = a * b, as long as no partial product overflows or falls into the
// subnormal range. Most of the error terms in this code come from here, so the limits that
// Evaluate sets for n and d exist to keep this function exact.
void TwoProd(double a, double b, double& p, double& e)
{
    p = a * b;
    double ah, al, bh, bl;
    Split(a, ah, al);
    Split(b, bh, bl);
    // The four products of halves are exact, and they are added in order of size, starting from ah
    // * bh - p, where nearly everything cancels. In this order no addition rounds; another order
    // of the terms may lose the last bits of e.
    e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// a has at most 26 significant bits, so it needs no splitting.
void TwoProdShort(double a, double b, double& p, double& e)
{
    // With a of 26 bits, a * bh and a * bl fit in 53 bits as they are, so two partial products
    // replace four. FastPath passes th, which comes from Split, and AccuratePath passes c = i /
    // 256, which has at most 8 significant bits. A longer a would make e wrong with nothing to
    // show it.
    p = a * b;
    double bh, bl;
    Split(b, bh, bl);
    e = (a * bh - p) + a * bl;
}

// The octants: bit 0 set where |y| > |x| (then n = |x| and d = |y|), bit 1 where x is
// negative. Result = base + sign * atan(n / d).
struct Octant {
    // Kept as a triple because AccuratePath adds all three parts; FastPath uses h and m and leaves
    // the rest to its error bound. Where the base is 0, the accuracy relative to the result
    // depends on the arc tangent alone.
    Triple base;
    // Exactly 1.0 or -1.0, so that multiplying by it never rounds and FastPath can apply it to
    // each part without a branch.
    double sign;
};

// With a = atan(n / d), the entries stand for a, pi/2 - a, pi - a and pi/2 + a. For y = 3, x = -1
// both bits are set, so the index is 3 and n / d = 1/3: 1.5708 + 0.3217 = 1.8925, which is
// atan2(3, -1). The order is shared with the callers that build the index and with the tests on
// octant in FixedPointPath.
constexpr Octant OCTANTS[4] = {
    {{0.0, 0.0, 0.0}, 1.0},
    {{PI.h * 0.5, PI.m * 0.5, PI.l * 0.5}, -1.0},
    {PI, -1.0},
    {{PI.h * 0.5, PI.m * 0.5, PI.l * 0.5}, 1.0},
};

// The correctly rounded result, always positive; -1 where the rounding test fails.
double FastPath(double n, double d, int octant)
{
    // t = n / d = th + tl with th of 26 bits, tl = (n - th d) / d; th d is exact as p + e.
    const double rd = 1.0 / d;
    // The one division serves twice, here and for tl. The rounding errors of rd and of this
    // product do no harm: th is only an approximation to start from, and tl is computed from the
    // exact remainder n - th d, so it makes up for whatever th misses.
    const double tFull = n * rd;
    double th, unused;
    // Keeps the upper 26 bits and throws the lower part away. That part contains the error of
    // tFull; tl below replaces it with a correct one. The 26 bits are what TwoProdShort needs
    // next, and what makes d1Hi * h exact later on.
    Split(tFull, th, unused);
    double p, e;
    TwoProdShort(th, d, p, e);
    // th is within about 2^-26 of n / d, so p lies close to n and n - p is exact. Subtracting in
    // two steps matters: p + e would round back to p, and the correction e would be lost. What
    // remains is small, so the rounding of rd changes tl by a tiny fraction of itself.
    const double tl = ((n - p) - e) * rd;

    // 0.49 rather than 0.5: th stays within a factor of two of c, so h = th - c is exact,
    // and has at most 26 bits, so d1Hi * h is exact too.
    const int i = int(tFull * 256.0 + 0.49);
    // The index stays within the table: n <= d keeps tFull at 1 or a rounding away from it, and
    // 256.49 truncates to 256. For t = 0.3, 76.8 + 0.49 = 77.29 gives i = 77 and c = 0.30078125.
    const FastRow& row = FAST_TABLE[i];
    // Negative whenever c lies above t, as in the example t = 0.3, where h is about -0.00078. The
    // terms below need no case for this, since odd and even powers of u take care of their own
    // signs. In row 0, c is 0 and h is th itself.
    const double h = th - double(i) * 0x1p-8;
    const double u = h + tl;
    // Together with linearLo this is (d1Hi + d1Lo) * (h + tl), multiplied out. The exact product
    // stays on its own, because it goes into FastTwoSum where its full precision counts; the other
    // products are small enough for plain double arithmetic.
    const double linear = row.d1Hi * h;
    const double linearLo = row.d1Hi * tl + row.d1Lo * u;

    const double u2 = u * u;
    const double u4 = u2 * u2;
    const double* c = row.d;
    // D_2 + D_3 u + ... + D_8 u^6, summed in independent pairs instead of one long Horner chain,
    // so that a processor can work on several at once. u2 brings in D_4 and D_5, u4 the three
    // highest. Another grouping would round differently and could change which calls pass the test
    // below, so EPS has to cover whatever grouping is used.
    const double inner = ((c[0] + c[1] * u) + u2 * (c[2] + c[3] * u)) + u4 * ((c[4] + c[5] * u) + u2 * c[6]);
    const double poly = u2 * inner;

    // atan(c) >= atan(1/256) > |linear| where c is not 0, and the base, where not 0, is
    // at least pi/2 > atan(t).
    const Octant& o = OCTANTS[octant];
    double sh, se, hi, he;
    // sh + se is the signed atanHi + linear without loss, and hi + he in the next step is the base
    // plus sh, again without loss. In row 0 atanHi is 0, and in octant 0 the base is 0; both are
    // the case a == 0 that FastTwoSum allows, in which the second operand passes through
    // unchanged.
    FastTwoSum(o.sign * row.atanHi, o.sign * linear, sh, se);
    FastTwoSum(o.base.h, sh, hi, he);
    // The small parts are gathered from the innermost outwards, so that what gets rounded is small
    // beside hi. For y = 1, x = 2 the breakpoint is met exactly: h = tl = 0, hi is atanHi of row
    // 128, 0x1.dac670561bb4fp-2, and lo its atanLo, 0x1.a2b7f222f65e2p-56.
    const double lo = he + (se + (o.base.m + o.sign * (row.atanLo + (linearLo + poly))));

    // The ends of the interval that holds the exact value, rounded to doubles: where both
    // ends give the same double, so does every point between them. lo is at most 2^-16.6
    // hi; the widening by 2^-68 hi covers the roundings of lo +- bound.
    const double bound = (EPS + 0x1p-68) * hi;
    // In the example y = 1, x = 2 half the gap between doubles at hi is 2^-55; lo is 0.82 of that
    // and bound is below 2^-65, so both ends round to hi and it is accepted. Only if lo came
    // within bound of 2^-55 would the two ends give different doubles. lo and bound are added
    // first, since hi + lo alone would already round.
    const double above = hi + (lo + bound);
    const double below = hi + (lo - bound);
    // -1.0 can serve as the signal for failure because n and d are positive and the base outweighs
    // the arc tangent, so a real result is above zero; Evaluate asks for v > 0.
    return above == below ? above : -1.0;
}

// Three doubles into a triple with its parts ordered by size; exact.
Triple Renormalize(double a, double b, double c)
{
    // Sums from the small end: b with c, then a with that sum, then the two errors with each
    // other. a is expected to be the dominant part, as it is in the calls here, so that h comes
    // out as the leading double and m and l as successive corrections to it. Sums of neighbouring
    // parts that overlap are sorted out on the way.
    double s, e2, h, e1, m, l;
    TwoSum(b, c, s, e2);
    TwoSum(a, s, h, e1);
    TwoSum(e1, e2, m, l);
    return {h, m, l};
}

// Exact, and it keeps the order of the parts, so the accurate path writes a difference as Add(a,
// Neg(b)) and needs no separate subtraction.
Triple Neg(const Triple& a)
{
    return {-a.h, -a.m, -a.l};
}

// The two upper levels are added without loss, and e0, the error of the heads, joins the second
// level because it has the size of the m parts. Only the last level is rounded. When the heads
// cancel, as in the residuals of AccuratePath, the error stays small beside the operands, not
// beside the much smaller result.
Triple Add(const Triple& a, const Triple& b)
{
    double s0, e0, s1, e1, t1, f1;
    TwoSum(a.h, b.h, s0, e0);
    TwoSum(a.m, b.m, s1, e1);
    TwoSum(s1, e0, t1, f1);
    return Renormalize(s0, t1, (a.l + b.l) + (e1 + f1));
}

// Works by orders of size: a.h * b.h first, then the two cross products near 2^-53 of it, then
// everything near 2^-106. The products a.m * b.l, a.l * b.m and a.l * b.l are left out; they are
// about 2^-159 of the whole or less. This relies on operands whose parts are already ordered.
Triple Mul(const Triple& a, const Triple& b)
{
    double p0, e0, p1, e1, p2, e2, s, f, t, g;
    TwoProd(a.h, b.h, p0, e0);
    TwoProd(a.h, b.m, p1, e1);
    TwoProd(a.m, b.h, p2, e2);
    // These terms are near 2^-106 of the product, so plain additions, which lose another 2^-53 of
    // them, are good enough here. e1 and e2 are the errors of the cross products and belong to
    // this level, not to the one above.
    const double low = ((a.h * b.l + a.l * b.h) + a.m * b.m) + (e1 + e2);
    // p1, p2 and e0 share the level of 2^-53 and have to be added without loss. Their errors f and
    // g fall to the level of low and are added there. A plain sum of the three would limit the
    // whole product to about 106 bits.
    TwoSum(p1, p2, s, f);
    TwoSum(e0, s, t, g);
    return Renormalize(p0, t, (g + f) + low);
}

Triple MulDouble(const Triple& a, double b)
{
    // A double is a triple with zeros below, so the general product serves; the terms with the
    // zero parts drop out. AccuratePath uses it to multiply the denominator by one digit of the
    // quotient at a time.
    return Mul(a, {b, 0.0, 0.0});
}

// The double nearest h + m + l, for a positive sum, where the sum lies farther than 2^-145
// of itself from every midpoint between two doubles; false where it does not.
// h + m + l is first brought to h2 + w + err exactly, h2 the nearest double to it and w at
// most half its gap; the midpoint on w's side is h2 + half.
bool RoundTriple(const Triple& v, double& result)
{
    double hi, mid, lo, w, err;
    // Two sweeps: the first moves what v.h cannot hold down to mid and lo, the second adds mid to
    // hi again, since after taking in v.l it may tip the rounding of hi. lo is not part of that
    // sum; it returns through w and err, so nothing of the value is dropped before the test.
    TwoSum(v.h, v.m, hi, mid);
    TwoSum(mid, v.l, mid, lo);
    double h2, mid2;
    TwoSum(hi, mid, h2, mid2);
    TwoSum(mid2, lo, w, err);
    result = h2;
    // Then err is 0 as well, and the sum is exactly the double h2, half a gap away from the
    // nearest midpoint. The case has to be settled first, because the code below picks a neighbour
    // by the sign of w, which zero does not have.
    if (w == 0.0)
        return true;
    // For a positive h2 one step in the bit pattern is one step between doubles, also at a power
    // of two, where the gaps differ: from 1.0 the step up is 2^-52 and the step down 2^-53. half
    // takes the sign of w with it, so that w - half measures how far the sum lies from the
    // midpoint.
    const double neighbour = FromBits(w > 0.0 ? Bits(h2) + 1 : Bits(h2) - 1);
    const double half = (neighbour - h2) * 0.5;
    // w - half is exact where the two are within a factor of two, the only case in which
    // it can be small.
    const double beyond = (w - half) + err;
    const double distance = beyond > 0.0 ? beyond : -beyond;
    // Take 1 + 2^-53 + 2^-100: h2 = 1, half = 2^-53, the distance is 2^-100, and 2^45 > 1 decides
    // the case. With 2^-150 in place of 2^-100 the product is 2^-5, and the answer is false: an
    // error of the size allowed for could have moved the sum across the midpoint.
    if (distance * ACCURATE_TEST_SCALE <= h2)
        return false;
    // When the distance points the same way as w, the sum lies beyond the midpoint and the
    // neighbour is nearer. In the example 1 + 2^-53 + 2^-100 both are positive and the result
    // becomes 1 + 2^-52. For negative w the signs are reversed on both sides and the comparison
    // holds as it stands.
    if ((beyond > 0.0) == (w > 0.0))
        result = neighbour;
    return true;
}

// n, d as in the fast path. With c = i / 256 the breakpoint nearest n / d,
// atan(n / d) = atan(c) + atan(z), z = (n - c d) / (d + c n), |z| <= 0.51 / 256.
// False where the rounding test fails.
bool AccuratePath(double n, double d, int octant, double& result)
{
    // 0.49 rather than 0.5: n stays within a factor of two of c d, so n - c d is exact.
    const int i = int((n / d) * 256.0 + 0.49);
    // Exact, and with at most 8 significant bits short enough for TwoProdShort. For n = 3, d = 10,
    // i is 77 and c = 0.30078125; the numerator is 3 - 3.0078125 = -0.0078125, the denominator 10
    // + 0.90234375, and z about -0.000717.
    const double c = double(i) * 0x1p-8;
    double p, e, nh, nl, dh, dm, dl;
    // The numerator cancels most of its leading bits, so an error in c d that is small beside n
    // would be large beside what is left. That is why the product is kept with its error e, which
    // the next step takes off again without loss.
    TwoProdShort(c, d, p, e);
    TwoSum(n - p, -e, nh, nl);
    TwoProdShort(c, n, p, dl);
    // c <= 1 and n <= d give d >= c n, the order FastTwoSum asks for. p now holds c n, so the
    // numerator has to be finished before this point. dh + dm + dl is d + c n with nothing
    // rounded.
    FastTwoSum(d, p, dh, dm);
    const Triple num = Renormalize(nh, nl, 0.0);
    const Triple den = Renormalize(dh, dm, dl);
    // A long division whose digits are doubles: q0 is right to about 53 bits, r1 is what it leaves
    // over, q1 and q2 continue from there. den.h is at least d and so not zero. Where n / d is
    // itself a breakpoint, num and the digits are zero, and so is z.
    const double q0 = num.h / den.h;
    // num and den * q0 agree in about their first 53 bits, which cancel. The product has to be a
    // full triple for the remainder to be meaningful; with doubles, r1 would be rounding noise and
    // q1 would add nothing.
    const Triple r1 = Add(num, Neg(MulDouble(den, q0)));
    const double q1 = r1.h / den.h;
    const Triple r2 = Add(r1, Neg(MulDouble(den, q1)));
    const double q2 = r2.h / den.h;
    // The digits can overlap or differ in sign, because each quotient is rounded to nearest and
    // may be slightly too large. Sorting them here gives Mul the ordered parts it relies on.
    const Triple z = Renormalize(q0, q1, q2);

    // atan(z) = z * sum of (-z^2)^k / (2k + 1); with z^2 <= 2^-17.8 the first term left
    // out, k = 10, is below 2^-180.
    const Triple u = Mul(z, z);
    // Horner's scheme from the last term: s starts as 1/19 and becomes 1 / (2k + 1) - z^2 s down
    // to k = 0, which leaves atan(z) / z. The high coefficients lose accuracy first, but each step
    // multiplies their errors by z^2.
    Triple s = INV_ODD[9];
    for (int k = 8; k >= 0; --k)
        s = Add(INV_ODD[k], Neg(Mul(u, s)));
    // z may be negative, but v stands for atan(n / d) with n > 0 and is positive. With i = 0 the
    // table contributes zero and v is z * s alone.
    const Triple v = Add(ATAN_TABLE[i], Mul(z, s));
    const Octant& o = OCTANTS[octant];
    // The sum is positive, as RoundTriple demands: the base is zero with a positive sign, or it is
    // at least pi/2 while v does not exceed about pi/4. The double goes to result even when the
    // test fails, so the caller must go by the returned bool.
    return RoundTriple(Add(o.base, o.sign > 0.0 ? v : Neg(v)), result);
}

// Fixed point for the fixed-point path: w[8] is the integer part, w[7] down to w[0] the
// fraction in units of 2^-32 to 2^-256.
constexpr int LIMBS = 9;
// Eight words of 32 bits, that is, the limbs without the integer word. Quotient counts its steps
// with it and RoundFixed turns bit positions into exponents, so it has to follow LIMBS, and so do
// the constant tables with their eight words to an entry.
constexpr int FRACTION_BITS = 256;

struct Fixed {
    // Without a sign: FixedPointPath keeps track of signs itself, with zNegative and with separate
    // sums for the positive and negative terms. 1.0 is w[8] = 1, one half is w[7] = 0x80000000.
    // Limbs of 32 bits let a product of two fit in a std::uint64_t.
    std::uint32_t w[LIMBS];
};

// Turns the order round: the tables read from the most significant word, the limbs count from the
// least, so fraction[0] goes to w[7] and fraction[7] to w[0]. The reference to an array of eight
// makes the compiler reject a table of another length.
Fixed FixedFraction(std::uint32_t integer, const std::uint32_t (&fraction)[8])
{
    Fixed f;
    f.w[LIMBS - 1] = integer;
    for (int i = 0; i < 8; ++i)
        f.w[LIMBS - 2 - i] = fraction[i];
    return f;
}

// Ends the series in FixedPointPath. With u below 1 and truncating products, a power that has
// reached zero stays zero, so no later term could add anything.
bool IsZero(const Fixed& f)
{
    for (const std::uint32_t w : f.w)
        if (w != 0)
            return false;
    return true;
}

// The product, truncated to 256 fraction bits; its integer part must fit in 32 bits.
Fixed Mul(const Fixed& a, const Fixed& b)
{
    // Room for the full product, 18 words, which have to start at zero because each row of the
    // long multiplication adds to what the earlier rows left.
    std::uint32_t p[2 * LIMBS] = {};
    for (int i = 0; i < LIMBS; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < LIMBS; ++j) {
            // Cannot overflow: the largest case is (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1, exactly
            // the largest 64-bit value. The cast must come before the multiplication, or the
            // product would be cut to 32 bits.
            const std::uint64_t t = std::uint64_t(a.w[i]) * b.w[j] + p[i + j] + carry;
            p[i + j] = std::uint32_t(t);
            carry = t >> 32;
        }
        // An assignment is enough, since the earlier rows reached only as far as p[i + LIMBS - 1].
        p[i + LIMBS] = std::uint32_t(carry);
    }
    Fixed r;
    // The product has 512 fraction bits; leaving out the lowest eight words brings it back to 256.
    // p[17], the overflow of the integer part, is left out too, hence the limit in the comment
    // above. For 0.5 * 0.5 the word 0x40000000 stands in p[15] and moves to w[7], which is 0.25.
    for (int i = 0; i < LIMBS; ++i)
        r.w[i] = p[i + LIMBS - 1];
    return r;
}

// Adds in place, from the lowest limb up. A carry out of w[8] would be lost, but the sums formed
// here stay below 4. a and b may be the same object, since limb i is read before it is written;
// FixedPointPath doubles pi/2 to pi that way.
void Add(Fixed& a, const Fixed& b)
{
    std::uint64_t carry = 0;
    for (int i = 0; i < LIMBS; ++i) {
        const std::uint64_t t = std::uint64_t(a.w[i]) + b.w[i] + carry;
        a.w[i] = std::uint32_t(t);
        carry = t >> 32;
    }
}

// a - b for a >= b.
void Subtract(Fixed& a, const Fixed& b)
{
    std::uint32_t borrow = 0;
    for (int i = 0; i < LIMBS; ++i) {
        // A limb that is too small makes the 64-bit difference wrap round, which sets bit 63;
        // otherwise the difference is below 2^32 and the bit is clear. A borrow left at the end is
        // dropped, and the result would then be too large by 2^32, so the callers have to see to a
        // >= b.
        const std::uint64_t t = std::uint64_t(a.w[i]) - b.w[i] - borrow;
        a.w[i] = std::uint32_t(t);
        borrow = std::uint32_t(t >> 63);
    }
}

// a / d, truncated.
void Divide(Fixed& a, std::uint32_t d)
{
    std::uint64_t rest = 0;
    for (int i = LIMBS - 1; i >= 0; --i) {
        // Long division with words for digits, from the top down. rest < d keeps t / d within 32
        // bits. For 1 / 3 the integer word gives 0, rest 1; then 2^32 / 3 gives 0x55555555, rest
        // 1, and so on through the fraction.
        const std::uint64_t t = rest << 32 | a.w[i];
        a.w[i] = std::uint32_t(t / d);
        rest = t % d;
    }
}

// a 2^-k, truncated.
void ShiftRight(Fixed& a, int k)
{
    // k may be larger than the whole number: for tiny ratios it reaches 1800, the words asked for
    // lie beyond the top, and zeros come in for them, so the result is zero and no index runs past
    // the array.
    const int words = k / 32, bits = k % 32;
    for (int i = 0; i < LIMBS; ++i) {
        // Limb i takes its bits from limbs at i + words and above. Going upwards, those have not
        // been overwritten yet when they are read; in the other direction the shift could not work
        // in place.
        const int from = i + words;
        const std::uint32_t low = from < LIMBS ? a.w[from] : 0;
        const std::uint32_t high = from + 1 < LIMBS ? a.w[from + 1] : 0;
        // A shift of a 32-bit value by 32 places is undefined in C++, so whole-word shifts cannot
        // go through the general expression, where 32 - bits would be 32.
        a.w[i] = bits == 0 ? low : (low >> bits | high << (32 - bits));
    }
}

// num / den to 256 fraction bits, truncated, for den < 2^63 and num / den < 2^32: the
// fraction bit by bit, the remainder staying below den.
Fixed Quotient(std::uint64_t num, std::uint64_t den)
{
    Fixed q = {};
    // The cast is where the demand for a quotient below 2^32 comes from. In FixedPointPath the
    // quotient is below 2 where j = 0, and small otherwise.
    q.w[LIMBS - 1] = std::uint32_t(num / den);
    std::uint64_t rest = num % den;
    for (int bit = FRACTION_BITS - 1; bit >= 0; --bit) {
        // rest is below den and den below 2^63, so twice rest still fits in 64 bits. Without that
        // limit the top bit would be lost here and the comparison with den would go wrong.
        rest <<= 1;
        if (rest >= den) {
            rest -= den;
            // Bits come from the most significant down. For 3 / 2 the integer word is 1 with rest
            // 1; doubled, 2 >= 2 sets bit 255, the top bit of w[7], and rest 0 leaves the others
            // clear, which makes 1.5.
            q.w[bit / 32] |= 1u << (bit % 32);
        }
    }
    return q;
}

// The nearest double to a value between 2^-190 and 2^32.
double RoundFixed(const Fixed& f)
{
    // Looks for the highest set bit. The value has to be positive, since for zero the search would
    // run below bit 0. From 2^-190 up, top is at least 66, so the 64 bits collected below exist
    // without a check.
    int top = 32 * LIMBS - 1;
    while (((f.w[top / 32] >> (top % 32)) & 1) == 0)
        --top;
    // The 64 bits from top down; the bits below them only as a sticky bit.
    std::uint64_t bits = 0;
    // Tells whether anything lies below the bits that were collected. That is enough to tell a
    // value exactly halfway between two doubles from one just above halfway; the bits themselves
    // are not needed.
    bool sticky = false;
    for (int b = top; b > top - 64; --b)
        bits = bits << 1 | ((f.w[b / 32] >> (b % 32)) & 1);
    for (int b = top - 64; b >= 0 && !sticky; --b)
        sticky = ((f.w[b / 32] >> (b % 32)) & 1) != 0;
    // The upper 53 of the 64 bits form the significand, the next one is worth half a unit of it,
    // and the remaining ten join the sticky bit.
    std::uint64_t m = bits >> 11;
    const bool half = (bits >> 10) & 1;
    sticky = sticky || (bits & 0x3ff) != 0;
    // Rounds to nearest, ties to even. 1 + 2^-53 has the half bit set, nothing below it and an
    // even m, so it stays 1; with any lower bit set as well, m goes up and the result is 1 +
    // 2^-52.
    if (half && (sticky || (m & 1)))
        ++m;
    // The increment can turn m into 2^53, which a double still holds exactly, so it needs no case
    // of its own. For 1.0, top is 256 and m is 2^52, and the factor is 2^(256 - 52 - 256) = 2^-52.
    // The product is exact, as it changes only the exponent.
    return double(m) * Pow2(top - 52 - FRACTION_BITS);
}

// The significand of a normal x > 0 as an integer of 53 bits.
std::uint64_t Significand(double x)
{
    // Adds the leading 1 that the format leaves out, which is right for normal numbers alone; the
    // range that Evaluate demands provides for that. For 3.0 = 1.5 * 2 the result is 1.5 * 2^52 =
    // 3 * 2^51.
    return (Bits(x) & ((1ULL << 52) - 1)) | 1ULL << 52;
}

// n, d as in the fast path, in fixed point with 256 fraction bits. With c = j / 16 the
// breakpoint nearest t = n / d, atan(t) = atan(c) + atan(z), z = (n - c d) / (d + c n),
// |z| <= 1 / 32, and atan(z) = z * sum of (-z^2)^k / (2k + 1).
double FixedPointPath(double n, double d, int octant)
{
    // n = N 2^a and d = D 2^(a + g), N and D of 53 bits. Where j >= 1, t >= 1/32 and g <= 5:
    // z = (16 n - j d) / (16 d + j n), both in units of 2^a integers below 2^63. Where j = 0,
    // z = t = (N / D) 2^-g.
    const std::uint64_t nn = Significand(n), dd = Significand(d);
    // Not negative, because n <= d. It puts the two significands on a common scale: dd << g is d
    // in the units in which nn is n. The shift is made only where j > 0, since for small ratios g
    // may be far larger than 64.
    const int g = Exponent(d) - Exponent(n);
    // From 0 to 16. The quotient is a rounded double, but the choice need not be exact: beside a
    // boundary the other j would do just as well, with |z| a trifle above 1 / 32. A plain 0.5 is
    // right here, since the integer numerator is exact however close n is to c d.
    const int j = int((n / d) * 16.0 + 0.5);
    std::uint64_t num = nn, den = dd;
    bool zNegative = false;
    // The value z stands for |z| 2^shift. Where j = 0, N / D lies between 1/2 and 2, so the
    // fixed-point number is filled with significant bits however small t is. Each use of z below
    // has to take shift into account.
    int shift = g;
    if (j > 0) {
        // For n = 3, d = 10: nn = 3 * 2^51, dd = 5 * 2^50, g = 2, j = 5. Then a = 48 and b = 50 in
        // units of 2^51, so z is negative, num = 2 and den = 175, which matches (16 * 3 - 5 * 10)
        // / (16 * 10 + 5 * 3) = -2 / 175.
        const std::uint64_t a = 16 * nn, b = std::uint64_t(j) * (dd << g);
        zNegative = a < b;
        num = zNegative ? b - a : a - b;
        // With j >= 1, d is at most 32 n, so dd << g stays below 2^58 and sixteen times it below
        // 2^62; j * nn adds at most 2^57. That keeps den under the 2^63 that Quotient requires.
        den = 16 * (dd << g) + std::uint64_t(j) * nn;
        shift = 0;
    }
    const Fixed z = Quotient(num, den); // |z| 2^shift
    Fixed u = Mul(z, z);
    // The square carries the scale 2^(2 shift), but it is to be set against the 1 at the head of
    // the series, so it needs its true size. For t below about 2^-128 it becomes zero, the loop
    // ends at once, and the arc tangent equals z to the precision kept here.
    ShiftRight(u, 2 * shift);

    // The series in two sums, of the terms added and of those taken away.
    Fixed power = {}, plus = {}, minus = {};
    // power is u^k, beginning with k = 0, whose term 1 goes straight into plus. The factor z
    // common to the terms is left for the end, so the sum is close to 1 and loses no relative
    // precision.
    power.w[LIMBS - 1] = plus.w[LIMBS - 1] = 1;
    for (std::uint32_t k = 1;; ++k) {
        // The loop has no other limit than the power running out, which it does because u is about
        // 2^-10 at most: each round takes some ten bits off, and truncation ends at zero instead
        // of sticking at a last unit.
        power = Mul(power, u);
        if (IsZero(power))
            break;
        // A copy, because Divide works in place and the next round needs the undivided power.
        Fixed term = power;
        Divide(term, 2 * k + 1);
        // Terms with odd k are negative in the series and collect in minus, as Fixed cannot hold a
        // negative number. plus contains the 1 and minus stays far below it, which gives the later
        // Subtract the order it needs.
        Add(k % 2 ? minus : plus, term);
    }
    Subtract(plus, minus);
    Fixed v = Mul(z, plus); // atan|z| 2^shift
    if (j > 0) {
        // Here shift is 0, so v and the table entry have the same scale. Subtracting keeps a >= b:
        // the smallest entry, atan(1/16), is about 0.0624, while v does not go beyond about
        // 0.0313.
        Fixed a = FixedFraction(0, ATAN_SIXTEENTHS[j]);
        if (zNegative)
            Subtract(a, v);
        else
            Add(a, v);
        v = a;
    }
    // With no base to add to, v is rounded while it still holds its full precision, and the small
    // scale is applied to the double afterwards. That is exact, since shift is at most 900 and the
    // result a normal number. Shifting v first, as the other octants do, would push out the very
    // bits that are to be rounded.
    if (octant == 0)
        return Scale(RoundFixed(v), -shift);
    // The base is pi/2 or more, so bits of v below 2^-256 can go. For a very small ratio v becomes
    // zero here, and what is rounded is the base alone.
    ShiftRight(v, shift);
    Fixed r = FixedFraction(1, HALF_PI_FRACTION);
    // Doubling pi/2 gives pi. Together with the tests that follow this repeats the table OCTANTS:
    // octant 3 adds the arc tangent, octants 1 and 2 subtract it.
    if (octant == 2)
        Add(r, r);
    if (octant == 3)
        Add(r, v);
    else
        Subtract(r, v);
    return RoundFixed(r);
}

// atan(n / d) for n / d < 2^-899 and x > 0: the quotient, correctly rounded by the
// division, except where n / d lies exactly halfway between two subnormal numbers (the arc
// tangent, just below, rounds down; the division rounds to even). Such a tie needs
// n / d < 2^-1022: a 54-bit midpoint times d has too many bits to be n.
double TinyQuotient(double n, double d)
{
    const double q = n / d;
    // The comparison is > and not >=, because 2^-1022 may itself be a tie that was rounded up:
    // 2^52 - 1/2 units go to the even 2^52, and the answer is one unit less. Where q is 0, the
    // quotient is at most half the smallest subnormal, and rounding down gives 0 as well.
    if (q > 0x1p-1022 || q == 0.0)
        return q;
    // In units of the smallest subnormal, Q = n / d is below 2^53 and a tie is an odd
    // multiple of one half.
    const int shift = -Exponent(d);
    // Brings d into [1, 2) and the quotient to an ordinary size, both exactly. The division and
    // TwoProd below then work on normal numbers, which the original quotient, being subnormal,
    // would not allow.
    const double ds = Scale(d, shift);
    const double nq = Scale(n, shift + 1074);
    const double big = nq / ds;
    double p, e;
    TwoProd(big, ds, p, e);
    // big may have been rounded, and a tie exists only if it is the exact quotient. p + e is big *
    // ds without error, and p is so close to nq that nq - p is exact, so the comparison settles
    // the matter.
    if (nq - p != e)
        return q;
    const double twice = 2.0 * big;
    // twice is at most 2^53 and fits with room to spare. For n = 3 * 2^-1074, d = 2, big is 1.5
    // and k is 3, odd, so this is a tie: the division has rounded it to the even 2 units, and the
    // result has to be 1.
    const std::int64_t k = std::int64_t(twice);
    if (double(k) != twice || (k & 1) == 0)
        return q;
    // An integer below 2^53 times the smallest subnormal, which Scale delivers without rounding,
    // so the step down made here is the only one.
    return Scale(big - 0.5, -1074);
}

// Picks where the work starts. Auto goes through the paths in order of cost until one decides;
// FastOnly stops after the first and reports a failed test; AccurateOnly still falls back on the
// fixed-point path; FixedPointOnly goes there directly. Special values and tiny ratios are
// answered in EvaluateRare whatever the choice.
enum class Path { Auto, FastOnly, AccurateOnly, FixedPointOnly };

// The accurate path, and where its rounding test fails, the fixed-point path.
double AccurateOrFixedPoint(double n, double d, int octant)
{
    // AccuratePath writes v even when its test fails, so the bool alone decides whether v counts.
    // The fixed-point path has no test of its own and gives the final answer.
    double v;
    return AccuratePath(n, d, octant, v) ? v : FixedPointPath(n, d, octant);
}

// Masks the sign off to get a magnitude and puts the sign of y back on the result, in bits,
// without a branch.
constexpr std::uint64_t SIGN = 1ULL << 63;

// n, d: finite magnitudes 0 < n <= d whose partial products (down to 2^-120 n) stay
// normal numbers, as they do for n and d between 2^-400 and 2^401.
double Evaluate(double n, double d, int octant, Path path, bool& decided)
{
    decided = true;
    if (path == Path::FixedPointOnly)
        return FixedPointPath(n, d, octant);
    if (path == Path::AccurateOnly)
        return AccurateOrFixedPoint(n, d, octant);
    // Settles nearly all calls. A failed test comes back as -1.0, so the comparison with zero is
    // all that is needed to tell.
    const double v = FastPath(n, d, octant);
    if (v > 0.0)
        return v;
    // For FastOnly this is where an undecided call is reported. The 0.0 returned with it is a
    // filler that callers must not use; Atan2Fast checks decided first.
    decided = path != Path::FastOnly;
    return decided ? AccurateOrFixedPoint(n, d, octant) : 0.0;
}

// Special values, tiny ratios and magnitudes that need scaling.
double EvaluateRare(double y, double x, Path path, bool& decided)
{
    decided = true;
    // Only a NaN differs from itself. The test comes first because the comparisons below are false
    // for a NaN and would let it through to the arithmetic. The result is one fixed pattern rather
    // than y + x, whose sign and payload can depend on the processor.
    if (y != y || x != x)
        return FromBits(DEFAULT_NAN);
    // Taken from the bits, not from y < 0, because -0.0 has to count as negative: the result for y
    // = 0, x = -0.0 is pi, and for y = -0.0 it is -pi.
    const bool negY = (Bits(y) >> 63) != 0;
    const bool negX = (Bits(x) >> 63) != 0;
    const double ay = negY ? -y : y;
    const double ax = negX ? -x : x;
    const double inf = FromBits(0x7ffULL << 52);

    // Comes before the test for x = 0, since with both zero the sign of x decides. For x on the
    // positive side y itself is the result, and returning it keeps the sign of a zero.
    if (ay == 0.0)
        return negX ? Negate(PI.h, negY) : y;
    // y is nonzero by now, so the point is on the vertical axis and the sign of a zero x no longer
    // matters.
    if (ax == 0.0)
        return Negate(PI.h * 0.5, negY);
    // Has to come before the test for an infinite x, which takes y to be finite. A finite x beside
    // an infinite y gives pi/2; two infinities count as a diagonal and give pi/4 or 3 pi / 4 by
    // the sign of x.
    if (ay == inf)
        return Negate(ax != inf ? PI.h * 0.5 : negX ? THREE_QUARTERS_PI : PI.h * 0.25, negY);
    // With y finite the ratio is zero: pi for x = -inf, zero for x = +inf, both with the sign of
    // y.
    if (ax == inf)
        return Negate(negX ? PI.h : 0.0, negY);

    // Both are finite and nonzero from here on, as Exponent and the paths require. Equal
    // magnitudes count as not swapped, with a ratio of 1, so n <= d holds in either case.
    const bool swapped = ay > ax;
    const double n = swapped ? ax : ay;
    const double d = swapped ? ay : ax;
    // Taken from d, the larger one: it ends up in [1, 2), and n cannot overflow. n may become very
    // small by this, which the next test catches before anything is scaled.
    const int shift = -Exponent(d);
    // The sum is the exponent n would have after scaling, so the ratio is below 2^-900. Where |y|
    // is the larger the result is pi/2 for either sign of x, since so small a term moves the sum
    // in no visible way. TinyQuotient gets the unscaled n and d, because its result may be
    // subnormal.
    if (Exponent(n) + shift < TINY_RATIO_EXPONENT)
        return Negate(swapped ? PI.h * 0.5 : negX ? PI.h : TinyQuotient(n, d), negY);
    // The same power of two on both: every partial product scales with them.
    return Negate(Evaluate(Scale(n, shift), Scale(d, shift), int(swapped) | int(negX) << 1, path, decided), negY);
}

// The common entry of the public functions: it takes raw arguments, strips the signs and builds
// the octant, then calls the other Evaluate, which expects ordered positive magnitudes.
inline double Evaluate(double y, double x, Path path, bool& decided)
{
    const std::uint64_t by = Bits(y), bx = Bits(x);
    // Both magnitudes within 2^-400 and 2^401: no special value, no tiny ratio, nothing
    // to scale. The common case.
    constexpr std::uint64_t LOW = 1023 - 400, SPAN = 801;
    // The fields are unsigned, so a small one wraps round to a huge number and one comparison
    // tests both ends. 1.0 has field 1023, and 400 < 801 passes. Zeros and subnormals have field
    // 0, which wraps; infinities and NaNs have 2047, which gives 1424; both fail and go to
    // EvaluateRare. What passes has fields from 623 to 1423.
    if (((by >> 52) & 0x7ff) - LOW < SPAN && ((bx >> 52) & 0x7ff) - LOW < SPAN) {
        const double ay = FromBits(by & ~SIGN), ax = FromBits(bx & ~SIGN);
        // Equal magnitudes give false, as in EvaluateRare, so that y = x comes out as the arc
        // tangent of 1 in octant 0. No separate case is needed for it.
        const bool swapped = ay > ax;
        const double n = swapped ? ax : ay;
        const double d = swapped ? ay : ax;
        // The result is positive: the sign of y goes on as a bit.
        const double v = Evaluate(n, d, int(swapped) | int(bx >> 63) << 1, path, decided);
        // v has a clear sign bit, being positive, or 0.0 where FastOnly is undecided, so the OR
        // sets just the sign of y. Attaching it after rounding is right because atan2 is odd in y
        // and rounding to nearest treats both signs alike.
        return FromBits(Bits(v) | (by & SIGN));
    }
    return EvaluateRare(y, x, path, decided);
}

} // namespace

namespace crmath {

double Atan2(double y, double x)
{
    // Filled in because Evaluate demands it, but of no interest here: with Path::Auto a call that
    // the fast path cannot settle goes on to the other paths, so it comes back true.
    bool decided;
    return Evaluate(y, x, Path::Auto, decided);
}

namespace detail {

bool Atan2Fast(double y, double x, double& result)
{
    bool decided;
    // result is left untouched when the rounding test fails, so a caller may use it only after a
    // return of true. Special values and tiny ratios count as decided, although the fast path
    // itself has no part in them.
    const double v = Evaluate(y, x, Path::FastOnly, decided);
    if (decided)
        result = v;
    return decided;
}

double Atan2Accurate(double y, double x)
{
    // Not purely the triple-double result: where the test in RoundTriple fails, the value comes
    // from the fixed-point path. decided is true for this choice and is ignored.
    bool decided;
    return Evaluate(y, x, Path::AccurateOnly, decided);
}

double Atan2FixedPoint(double y, double x)
{
    // Runs the last path even where an earlier one would have settled the call, so its results can
    // be set against those of Atan2. Zeros, infinities, NaNs and tiny ratios are still answered by
    // EvaluateRare and do not reach the fixed-point code.
    bool decided;
    return Evaluate(y, x, Path::FixedPointOnly, decided);
}

} // namespace detail
} // namespace crmath
