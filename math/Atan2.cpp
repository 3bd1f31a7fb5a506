// atan2 correctly rounded, from plain IEEE double operations only: no fused multiply-add,
// no extended precision, no library call, so the same bits come out everywhere.
//
// Reduction: with n = min(|y|, |x|) and d = max(|y|, |x|), both scaled by the same power of
// two so that d lies in [1, 2), the result is B + s * atan(n / d) for B in {0, pi/2, pi} and
// s = +-1 chosen by the octant. With c = i / 256 the breakpoint nearest n / d,
//   atan(n / d) = atan(c) + atan(z),  z = (n - c d) / (d + c n),  |z| <= 0.51 / 256.
// The numerator is exact as a double-double and the denominator within 2^-106; products are
// split exactly by Veltkamp's and Dekker's method.
//
// Fast path, double-double: atan(z) = z + z^3 (-1/3 + z^2/5 - z^4/7 + z^6/9), the terms past
// z^3 in plain double. The largest error is that of the z^3 term: its value is at most
// 2^-19.5 |z|, and counting the relative errors that enter it (three from the high part of
// z standing for z, one from 1/3 as a double, four roundings) gives 7.5 * 2^-53, so
// 2^-69.6 |z|; two double additions of that term to the low part add 2^-71.5 |z|; the
// truncated series (alternating) at most |z|^11 / 11 < 2^-92 |z|; the quotient, the table
// entries and the other sums below 2^-100 |z|. In all less than 2^-69.2 |z|. Since
// |z| <= 1.0001 |atan(n/d)| and |B + s atan(n/d)| >= |atan(n/d)|, the result is within
// EPS = 2^-69 of its own size (the largest error seen against MPFR is 2^-70.8). The
// rounding test accepts the result only when both ends of hi + lo +- EPS |hi| round to the
// same double.
//
// Accurate path, triple-double (about 2^-150), for the few calls in a million that the
// test turns away: the same reduction, the quotient by two Newton corrections, the
// series to z^19 and a rounding that looks at all three parts.
//
// Ratios below 2^-900 go neither way: then atan(n/d) differs from n/d by less than
// (n/d)^3, far below any distance of n/d from a rounding boundary, so the result is the
// correctly rounded pi/2 or pi, or the quotient n/d itself, rounded down where it lies
// exactly halfway between two subnormal numbers.
#include "math/CrMath.h"
#include "math/Atan2Paths.h"

#include <cstdint>
#include <cstring>

namespace {

struct Triple {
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

constexpr Triple PI = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53, -0x1.f1976b7ed8fbcp-109};
constexpr double THREE_QUARTERS_PI = 0x1.2d97c7f3321d2p+1;

constexpr double EPS = 0x1p-69;
constexpr int TINY_RATIO_EXPONENT = -900;

std::uint64_t Bits(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

double FromBits(std::uint64_t b)
{
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// 2^k for -1022 <= k <= 1023.
double Pow2(int k)
{
    return FromBits(std::uint64_t(k + 1023) << 52);
}

// x * 2^k in steps that stay in range; exact whenever the result is a normal number or a
// multiple of the smallest subnormal.
double Scale(double x, int k)
{
    while (k > 1023) {
        x *= Pow2(1023);
        k -= 1023;
    }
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
    if ((b >> 52) == 0) {
        b = Bits(x * 0x1p64);
        bias += 64;
    }
    return int(b >> 52) - bias;
}

double Negate(double v, bool negative)
{
    return negative ? -v : v;
}

void TwoSum(double a, double b, double& s, double& e)
{
    s = a + b;
    const double bb = s - a;
    e = (a - (s - bb)) + (b - bb);
}

// |a| >= |b|, or a == 0.
void FastTwoSum(double a, double b, double& s, double& e)
{
    s = a + b;
    e = b - (s - a);
}

void Split(double a, double& hi, double& lo)
{
    const double t = 134217729.0 * a; // 2^27 + 1
    hi = t - (t - a);
    lo = a - hi;
}

void TwoProd(double a, double b, double& p, double& e)
{
    p = a * b;
    double ah, al, bh, bl;
    Split(a, ah, al);
    Split(b, bh, bl);
    e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// a has at most 26 significant bits, so it needs no splitting.
void TwoProdShort(double a, double b, double& p, double& e)
{
    p = a * b;
    double bh, bl;
    Split(b, bh, bl);
    e = (a * bh - p) + a * bl;
}

// The octant reduction of a pair of finite, non-zero magnitudes whose smaller is at least
// 2^TINY_RATIO_EXPONENT times the larger. Result = base + (subtract ? -1 : 1) * atan(n/d),
// base in units of pi/2.
struct Reduction {
    int i;
    int base;
    bool subtract;
    double numHi, numLo;      // n - c d, exact
    double denHi, denMid, denLo; // d + c n, exact as three parts
};

Reduction Reduce(double n, double d, bool swapped, bool negX)
{
    const int shift = -Exponent(d);
    const double ns = Scale(n, shift);
    const double ds = Scale(d, shift);

    Reduction r;
    // 0.49 rather than 0.5: n stays within a factor of two of c d, so n - c d is exact.
    r.i = int((ns / ds) * 256.0 + 0.49);
    const double c = double(r.i) * 0x1p-8;
    double p, e;
    TwoProdShort(c, ds, p, e);
    TwoSum(ns - p, -e, r.numHi, r.numLo);
    TwoProdShort(c, ns, p, r.denLo);
    FastTwoSum(ds, p, r.denHi, r.denMid);

    if (!swapped) {
        r.base = negX ? 2 : 0;
        r.subtract = negX;
    } else {
        r.base = 1;
        r.subtract = !negX;
    }
    return r;
}

bool FastPath(const Reduction& r, double& result)
{
    const double dh = r.denHi;
    const double dl = r.denMid + r.denLo;
    const double inv = 1.0 / dh;
    const double zh = r.numHi * inv;
    double q, qe;
    TwoProd(zh, dh, q, qe);
    const double zl = ((((r.numHi - q) - qe) + r.numLo) - zh * dl) * inv;

    const double z2 = zh * zh;
    const double poly = z2 * (-INV_ODD[1].h + z2 * (INV_ODD[2].h + z2 * (-INV_ODD[3].h + z2 * INV_ODD[4].h)));
    const double corr = zl + (zh * poly - zl * z2);

    const Triple& a = ATAN_TABLE[r.i];
    double sh, se, rh, rl;
    TwoSum(a.h, zh, sh, se);
    FastTwoSum(sh, se + (a.m + corr), rh, rl);

    if (r.base != 0) {
        const double scale = r.base == 2 ? 1.0 : 0.5;
        const double bh = PI.h * scale, bl = PI.m * scale;
        if (r.subtract) {
            rh = -rh;
            rl = -rl;
        }
        double h, e;
        FastTwoSum(bh, rh, h, e);
        FastTwoSum(h, e + (bl + rl), rh, rl);
    }

    // The ends of the interval that holds the exact value, widened by far more than the
    // roundings of these sums, rounded to doubles: where both ends give the same double,
    // so does every point between them.
    const double bound = (EPS + 0x1p-100) * (rh > 0.0 ? rh : -rh);
    const double above = rh + (rl + bound);
    const double below = rh + (rl - bound);
    if (above != below)
        return false;
    result = above;
    return true;
}

// Three doubles into a triple with its parts ordered by size; exact.
Triple Renormalize(double a, double b, double c)
{
    double s, e2, h, e1, m, l;
    TwoSum(b, c, s, e2);
    TwoSum(a, s, h, e1);
    TwoSum(e1, e2, m, l);
    return {h, m, l};
}

Triple Neg(const Triple& a)
{
    return {-a.h, -a.m, -a.l};
}

Triple Add(const Triple& a, const Triple& b)
{
    double s0, e0, s1, e1, t1, f1;
    TwoSum(a.h, b.h, s0, e0);
    TwoSum(a.m, b.m, s1, e1);
    TwoSum(s1, e0, t1, f1);
    return Renormalize(s0, t1, (a.l + b.l) + (e1 + f1));
}

Triple Mul(const Triple& a, const Triple& b)
{
    double p0, e0, p1, e1, p2, e2, s, f, t, g;
    TwoProd(a.h, b.h, p0, e0);
    TwoProd(a.h, b.m, p1, e1);
    TwoProd(a.m, b.h, p2, e2);
    const double low = ((a.h * b.l + a.l * b.h) + a.m * b.m) + (e1 + e2);
    TwoSum(p1, p2, s, f);
    TwoSum(e0, s, t, g);
    return Renormalize(p0, t, (g + f) + low);
}

Triple MulDouble(const Triple& a, double b)
{
    return Mul(a, {b, 0.0, 0.0});
}

// The double nearest h + m + l, for a positive sum: h + m + l is first brought to
// hi + mid + lo with hi the nearest double to hi + mid, then hi moves to its neighbour where
// mid + lo reaches past half the gap.
double RoundTriple(const Triple& v)
{
    double hi, mid, lo, w, err;
    TwoSum(v.h, v.m, hi, mid);
    TwoSum(mid, v.l, mid, lo);
    double h2, mid2;
    TwoSum(hi, mid, h2, mid2);
    TwoSum(mid2, lo, w, err);
    if (w == 0.0)
        return h2;
    const double neighbour = FromBits(w > 0.0 ? Bits(h2) + 1 : Bits(h2) - 1);
    const double half = (neighbour - h2) * 0.5;
    const double aw = w > 0.0 ? w : -w, ahalf = half > 0.0 ? half : -half;
    if (aw > ahalf)
        return neighbour;
    if (aw == ahalf && (err > 0.0) == (w > 0.0) && err != 0.0)
        return neighbour;
    return h2;
}

double AccuratePath(const Reduction& r)
{
    const Triple num = Renormalize(r.numHi, r.numLo, 0.0);
    const Triple den = Renormalize(r.denHi, r.denMid, r.denLo);
    const double q0 = num.h / den.h;
    const Triple r1 = Add(num, Neg(MulDouble(den, q0)));
    const double q1 = r1.h / den.h;
    const Triple r2 = Add(r1, Neg(MulDouble(den, q1)));
    const double q2 = r2.h / den.h;
    const Triple z = Renormalize(q0, q1, q2);

    // atan(z) = z * sum of (-z^2)^k / (2k + 1); with z^2 <= 2^-17.8 the first term left
    // out, k = 10, is below 2^-180.
    const Triple u = Mul(z, z);
    Triple s = INV_ODD[9];
    for (int k = 8; k >= 0; --k)
        s = Add(INV_ODD[k], Neg(Mul(u, s)));
    Triple v = Add(ATAN_TABLE[r.i], Mul(z, s));

    if (r.base != 0) {
        const double scale = r.base == 2 ? 1.0 : 0.5;
        const Triple b = {PI.h * scale, PI.m * scale, PI.l * scale};
        v = Add(b, r.subtract ? Neg(v) : v);
    }
    return RoundTriple(v);
}

// atan(n / d) for n / d < 2^-899 and x > 0: the quotient, correctly rounded by the
// division, except where n / d lies exactly halfway between two subnormal numbers (the arc
// tangent, just below, rounds down; the division rounds to even). Such a tie needs
// n / d < 2^-1022: a 54-bit midpoint times d has too many bits to be n.
double TinyQuotient(double n, double d)
{
    const double q = n / d;
    if (q > 0x1p-1022 || q == 0.0)
        return q;
    // In units of the smallest subnormal, Q = n / d is below 2^53 and a tie is an odd
    // multiple of one half.
    const int shift = -Exponent(d);
    const double ds = Scale(d, shift);
    const double nq = Scale(n, shift + 1074);
    const double big = nq / ds;
    double p, e;
    TwoProd(big, ds, p, e);
    if (nq - p != e)
        return q;
    const double twice = 2.0 * big;
    const std::int64_t k = std::int64_t(twice);
    if (double(k) != twice || (k & 1) == 0)
        return q;
    return Scale(big - 0.5, -1074);
}

enum class Path { Auto, FastOnly, AccurateOnly };

// Special values, tiny ratios and the octant reduction; false where the fast path alone
// was asked for and could not decide.
bool Evaluate(double y, double x, Path path, double& result)
{
    if (y != y || x != x) {
        result = x + y;
        return true;
    }
    const bool negY = (Bits(y) >> 63) != 0;
    const bool negX = (Bits(x) >> 63) != 0;
    const double ay = negY ? -y : y;
    const double ax = negX ? -x : x;
    const double inf = FromBits(0x7ffULL << 52);

    if (ay == 0.0) {
        result = negX ? Negate(PI.h, negY) : y;
        return true;
    }
    if (ax == 0.0) {
        result = Negate(PI.h * 0.5, negY);
        return true;
    }
    if (ay == inf) {
        const double v = ax != inf ? PI.h * 0.5 : negX ? THREE_QUARTERS_PI : PI.h * 0.25;
        result = Negate(v, negY);
        return true;
    }
    if (ax == inf) {
        result = Negate(negX ? PI.h : 0.0, negY);
        return true;
    }

    const bool swapped = ay > ax;
    const double n = swapped ? ax : ay;
    const double d = swapped ? ay : ax;
    if (Exponent(n) - Exponent(d) < TINY_RATIO_EXPONENT) {
        const double v = swapped ? PI.h * 0.5 : negX ? PI.h : TinyQuotient(n, d);
        result = Negate(v, negY);
        return true;
    }

    const Reduction r = Reduce(n, d, swapped, negX);
    double v;
    if (path == Path::AccurateOnly)
        v = AccuratePath(r);
    else if (!FastPath(r, v)) {
        if (path == Path::FastOnly)
            return false;
        v = AccuratePath(r);
    }
    result = Negate(v, negY);
    return true;
}

} // namespace

namespace crmath {

double Atan2(double y, double x)
{
    double result;
    Evaluate(y, x, Path::Auto, result);
    return result;
}

namespace detail {

bool Atan2Fast(double y, double x, double& result)
{
    return Evaluate(y, x, Path::FastOnly, result);
}

double Atan2Accurate(double y, double x)
{
    double result;
    Evaluate(y, x, Path::AccurateOnly, result);
    return result;
}

} // namespace detail
} // namespace crmath
