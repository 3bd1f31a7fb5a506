// The order of a cell's polygon: its points by angle around their centroid.
#pragma once

#include "scene/Scene.h"

// Orders up to 12 points by their angle around their centroid, in a frame built from the
// first point and the reference direction, reordering the normals with them; false, with
// nothing changed, for fewer than 3 points. DrawCellPolygon draws what it orders; the big
// tanks gather it into vertex arrays.
bool OrderCellPolygon(Float3* points, Float3* normals, const Float3& reference, int count);
