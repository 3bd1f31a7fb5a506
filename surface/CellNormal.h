// The normals of the surface stages, shared by the one-thread stages and the big tanks'
// parts: a cell's unit normal from the differences across it, and the mean of four normals.
#pragma once

#include "scene/Scene.h"

#include <cmath>
#include <limits>

namespace normals {

// ((a + b) + c) + d, one float operation at a time, then scaled by a quarter.
inline Float3 MeanOfFour(const Float3& a, const Float3& b, const Float3& c, const Float3& d)
{
    constexpr float QUARTER = 0.25f;
    const float sx = ((a.x + b.x) + c.x) + d.x;
    const float sy = ((a.y + b.y) + c.y) + d.y;
    const float sz = ((a.z + b.z) + c.z) + d.z;
    return {QUARTER * sx, QUARTER * sy, QUARTER * sz};
}

// v, or the float of the default quiet NaN when v is a NaN.
inline float OneNaN(float v)
{
    return v == v ? v : std::numeric_limits<float>::quiet_NaN();
}

// The unit normal of the cell whose lowest corner is node n of grid g.
template <class Grid>
inline Float3 CellNormal(const float* density, const Grid& grid, int n)
{
    const double f000 = density[n];
    const double f100 = density[n + 1];
    const double f010 = density[n + grid.stepY];
    const double f110 = density[n + grid.stepY + 1];
    const double f001 = density[n + grid.stepZ];
    const double f101 = density[n + grid.stepZ + 1];
    const double f011 = density[n + grid.stepZ + grid.stepY];
    const double f111 = density[n + grid.stepZ + grid.stepY + 1];
    // The negative gradient per grid step: it points out of the liquid.
    const Float3 g = {
        static_cast<float>((((f000 - f100) + (f011 - f111)) + (f010 - f110)) + (f001 - f101)),
        static_cast<float>((((f000 - f010) + (f100 - f110)) + (f101 - f111)) + (f001 - f011)),
        static_cast<float>((((f000 - f001) + (f100 - f101)) + (f110 - f111)) + (f010 - f011)),
    };
    // No test for a zero length: a cancelling cell gets a NaN normal. Which NaN 0 × ∞ makes
    // is the processor's (x86 sets the sign bit, Arm does not); the scene holds the same one
    // everywhere.
    const double s = 1.0 / Length3(g);
    return {OneNaN(static_cast<float>(double(g.x) * s)), OneNaN(static_cast<float>(double(g.y) * s)),
            OneNaN(static_cast<float>(double(g.z) * s))};
}

} // namespace normals
