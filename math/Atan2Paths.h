// The two evaluations behind crmath::Atan2, open to the checks against a multiprecision
// reference. Both take any pair of doubles, special values included.
#pragma once

namespace crmath::detail {

// The double-double evaluation: false where its rounding test cannot vouch for the
// correctly rounded result (then result is left as it was).
bool Atan2Fast(double y, double x, double& result);

// The triple-double evaluation that Atan2 falls back to.
double Atan2Accurate(double y, double x);

} // namespace crmath::detail
