// The one drawing primitive of the liquid surface: up to 12 points of a cell, ordered by
// their angle around the centroid in a frame built from the first point and a reference
// direction, drawn as one polygon.
#include "surface/CellPolygon.h"
#include "view/FluidView.h"

#include "math/CrMath.h"

#include <GL/gl.h>

namespace {

constexpr int MAX_POLYGON_POINTS = 12;

Float3 Minus(const Float3& a, const Float3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

} // namespace

bool OrderCellPolygon(Float3* points, Float3* normals, const Float3& reference, int count)
{
    if (count < 3)
        return false;

    double sumX = 0.0, sumY = 0.0, sumZ = 0.0;
    for (int k = 0; k < count; ++k) {
        sumX += points[k].x;
        sumY += points[k].y;
        sumZ += points[k].z;
    }
    const float inv = static_cast<float>(1.0 / count);
    const Float3 centroid = {static_cast<float>(sumX * double(inv)), static_cast<float>(sumY * double(inv)),
                             static_cast<float>(sumZ * double(inv))};

    // u points from the centroid to the first point; w = u x r lies in the polygon's
    // plane, so the angle grows counter-clockwise seen from the side r points to.
    const Float3 d = Minus(points[0], centroid);
    const double invD = 1.0 / Length3(d);
    const Float3 u = {static_cast<float>(double(d.x) * invD), static_cast<float>(double(d.y) * invD),
                      static_cast<float>(double(d.z) * invD)};
    const Float3& r = reference;
    const Float3 w = {static_cast<float>(double(u.y) * double(r.z) - double(u.z) * double(r.y)),
                      static_cast<float>(double(u.z) * double(r.x) - double(u.x) * double(r.z)),
                      static_cast<float>(double(u.x) * double(r.y) - double(u.y) * double(r.x))};

    float angle[MAX_POLYGON_POINTS];
    for (int k = 0; k < count; ++k) {
        const Float3 e = Minus(points[k], centroid);
        const double invE = 1.0 / Length3(e);
        const double ex = double(e.x) * invE;
        const double ey = double(e.y) * invE;
        const double ez = double(e.z) * invE;
        const double a = (ex * double(u.x) + ey * double(u.y)) + ez * double(u.z);
        const double b = (ex * double(w.x) + ey * double(w.y)) + ez * double(w.z);
        angle[k] = static_cast<float>(crmath::Atan2(a, b));
    }

    // Selection sort with exchanges: ties are not kept in their given order, and a NaN
    // angle is never taken as the smallest.
    for (int i = 0; i < count; ++i) {
        int m = i;
        for (int j = i + 1; j < count; ++j)
            if (angle[j] < angle[m])
                m = j;
        if (m != i) {
            const Float3 p = points[i];
            points[i] = points[m];
            points[m] = p;
            const Float3 nrm = normals[i];
            normals[i] = normals[m];
            normals[m] = nrm;
            const float t = angle[i];
            angle[i] = angle[m];
            angle[m] = t;
        }
    }
    return true;
}

void CFluidView::DrawCellPolygon(Float3* points, Float3* normals, const Float3& reference, int count)
{
    if (!OrderCellPolygon(points, normals, reference, count))
        return;
    glBegin(GL_POLYGON);
    for (int k = 0; k < count; ++k) {
        glNormal3fv(&normals[k].x);
        glVertex3fv(&points[k].x);
    }
    glEnd();
}
