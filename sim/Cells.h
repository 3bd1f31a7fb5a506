// The lattice of cells the bigger tanks' particle step sorts its particles into.
#pragma once

#include "scene/Scene.h"

// The cell along one axis of n cells, from the offset of a coordinate from the box: 0 below
// it (and for NaN), n - 1 above it.
inline int AxisCell(float c, float lo, int n)
{
    const double u = (double(c) - double(lo)) * double(CELLS_PER_UNIT);
    if (!(u >= 0.0))
        return 0;
    if (u >= double(n))
        return n - 1;
    return static_cast<int>(u);
}
