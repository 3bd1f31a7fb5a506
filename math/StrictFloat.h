// Included first by every file of math/: their error bounds count each rounding of plain
// IEEE double operations, so a build that fuses a * b + c into one rounding, keeps
// intermediate results in wider registers, reorders sums or assumes there are no NaNs
// would give other bits. Contraction is turned off here, whatever the command line says
// (GCC contracts by default in its GNU dialects, and ignores the standard pragma); what no
// pragma can undo stops the build with the reason.
#pragma once

#if defined(__FAST_MATH__) || defined(__ASSOCIATIVE_MATH__) || defined(__RECIPROCAL_MATH__) || \
    defined(__NO_SIGNED_ZEROS__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "math/ needs strict IEEE arithmetic: compile it without -ffast-math, -Ofast or any of the -f...-math options they imply"
#endif
#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0
#error "math/ needs double arithmetic in double registers: on 32-bit x86 compile it with -msse2 -mfpmath=sse"
#endif

#if defined(__clang__)
#pragma clang fp contract(off)
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
#elif defined(_MSC_VER)
#pragma fp_contract(off)
#pragma float_control(precise, on)
#else
#pragma STDC FP_CONTRACT OFF
#endif
