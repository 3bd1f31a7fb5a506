// The examination of one pair of particles by the repulsion rule, and the float filter in
// front of it. Shared by the particle steps of every tank.
#pragma once

#include "scene/Scene.h"

#include <cmath>

// The repulsion test in float, as a cheap filter in front of the exact one: a pair whose
// float sum of squares q = (dx*dx + dy*dy) + dz*dz is not below this can never push.
// Why: a push needs the stored d = f(sqrt(S)) < t = 0.1f, so the double sqrt(S) < t and
// S < t*t (t*t has 48 significant bits, so it is a double and its root is exactly t).
// The double squares are exact and S carries two roundings, so the exact sum E of the
// squares is below t*t / (1 - 2^-53)^2 < 0.01000001. The float q has at most three
// roundings of 2^-24 on each path to it (underflow adds at most 2^-149 per operation), so
// q < E * (1 + 2^-22) < 0.0100001, far below 0.0101f. A NaN difference fails both tests.
constexpr float PREFILTER_LIMIT = 0.0101f;

// The exact examination of the pair (a, b): pushes both apart when the stored distance is
// below the radius. True when it pushed.
inline bool Push(float& ax, float& ay, float& az, float& bx, float& by, float& bz)
{
    const float delta[3] = {ax - bx, ay - by, az - bz};
    const double dx = delta[0];
    const double dy = delta[1];
    const double dz = delta[2];
    const float d = static_cast<float>(std::sqrt((dx * dx + dy * dy) + dz * dz));
    // Coincident particles have no direction to be pushed in.
    if (!(d < REPULSION_RADIUS) || d == 0.0f)
        return false;
    const double dd = d;
    const double s = static_cast<float>((static_cast<double>(REPULSION_RADIUS) - dd) * static_cast<double>(PUSH_SHARE));
    float* pa[3] = {&ax, &ay, &az};
    float* pb[3] = {&bx, &by, &bz};
    for (int k = 0; k < 3; ++k)
        *pa[k] = static_cast<float>(static_cast<double>(*pa[k]) + (static_cast<double>(delta[k]) / dd) * s);
    for (int k = 0; k < 3; ++k)
        *pb[k] = static_cast<float>(static_cast<double>(*pb[k]) - (static_cast<double>(delta[k]) / dd) * s);
    return true;
}
