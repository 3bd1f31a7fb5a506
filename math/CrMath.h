// The scene's sine, cosine and arc tangent: the correctly rounded values (round to nearest,
// ties to even) of the exact functions, computed with plain IEEE double operations only, so
// that every processor and system gives the same bits. The C library's differ between
// processors and systems, and a drag or a polygon's order would then drift apart.
#pragma once

namespace crmath {

double Sin(double x);
double Cos(double x);
double Atan2(double y, double x);

} // namespace crmath
