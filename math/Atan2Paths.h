// The evaluations behind crmath::Atan2, open to the checks against a multiprecision
// reference. Each takes any pair of doubles, special values included.
#pragma once

namespace crmath::detail {

// The double-double evaluation: false where its rounding test cannot vouch for the
// correctly rounded result (then result is left as it was).
bool Atan2Fast(double y, double x, double& result);

// What Atan2 falls back to: the triple-double evaluation, and where its own rounding test
// fails, the fixed-point one.
double Atan2Accurate(double y, double x);

// The fixed-point evaluation alone.
double Atan2FixedPoint(double y, double x);

} // namespace crmath::detail
