/*
 * Computes one frame of the fluid with plain loops over single particles and nodes, writing
 * straight into the view's m_scene. Each stage reads what the one before it left, so they run in
 * the order step, density field, crossings, node normals, crossing normals. Sums keep a fixed
 * order and intermediate values are rounded to float at fixed points, because OracleTests.cpp
 * compares the stored bytes with the program's. The number and order of random draws are part of
 * the result too, so the caller passes in one generator and keeps it across frames.
 */
#include "ReferenceStages.h"

#include "view/FluidView.h"

#include <cmath>
#include <limits>

namespace {

double RandomFraction(ReferenceRandom& random)
{
    return static_cast<double>(random.Next() % RANDOM_MODULUS) * static_cast<double>(RANDOM_SCALE);
}

// Puts a coordinate outside a wall back just inside it, at a random offset that costs one draw. A
// NaN fails both comparisons, so it stays as it is and draws nothing.
void ConstrainCoordinate(float& c, float lo, float hi, ReferenceRandom& random)
{
    if (c < lo)
        c = static_cast<float>(static_cast<double>(lo) + RandomFraction(random) * static_cast<double>(WALL_OFFSET_SCALE));
    // Tests the value the first branch may have just written. In a flat box with lo = hi = 0.25, a
    // coordinate of 0.2 is first lifted to 0.25 or above, and if it lands above, it is moved again
    // with a second draw.
    if (c > hi)
        c = static_cast<float>(static_cast<double>(hi) - RandomFraction(random) * static_cast<double>(WALL_OFFSET_SCALE));
}

constexpr int WINDOW_NODES = 9;
constexpr double WINDOW_HALF = 4.0;

// Turns the window's start u into the half-open node range [lo, hi), cut to the grid. With limit
// 40, u = 38.2 gives [38, 40) and u = -8.5 gives [0, 1), so an accepted window holds at least one
// node.
bool AxisWindow(double u, int limit, int& lo, int& hi)
{
    // Must come before the cast, since converting a NaN or an out-of-range double to int is
    // undefined. The negated form also turns NaN away.
    if (!(u > -double(WINDOW_NODES) && u < double(limit)))
        return false;
    // The cast rounds toward zero, so u = -0.5 starts at node 0, not at -1.
    const int start = static_cast<int>(u);
    lo = start < 0 ? 0 : start;
    hi = start + WINDOW_NODES > limit ? limit : start + WINDOW_NODES;
    return true;
}

// Finds where the density passes iso between two nodes. When it returns false, out is left
// untouched.
bool EdgeCrossing(const Float3& p1, float d1, const Float3& p2, float d2, float iso, Float3& out)
{
    const Float3* high;
    const Float3* low;
    float dHigh, dLow;
    // The strict test is on d1 and the loose one on d2, so a node exactly at iso counts only for
    // the edge that ends there. Densities 0.5, 1, 1.5 at iso 1 give one crossing, not two. Either
    // way dHigh > dLow, so the division below never has a zero divisor.
    if (d1 > iso && d2 <= iso) {
        high = &p1;
        dHigh = d1;
        low = &p2;
        dLow = d2;
    } else if (d1 < iso && d2 >= iso) {
        high = &p2;
        dHigh = d2;
        low = &p1;
        dLow = d1;
    } else {
        return false;
    }
    // The weight of the high end: iso 1 between 3 and 0.5 gives 0.5 / 2.5 = 0.2. An infinite dHigh
    // gives 0, which puts the crossing on the low node.
    const double t = (double(iso) - double(dLow)) / (double(dHigh) - double(dLow));
    out.x = static_cast<float>(t * double(high->x) + (1.0 - t) * double(low->x));
    out.y = static_cast<float>(t * double(high->y) + (1.0 - t) * double(low->y));
    out.z = static_cast<float>(t * double(high->z) + (1.0 - t) * double(low->z));
    return true;
}

// Any of the cell's twelve edges crossed: the four z edges, the four y edges, the four x edges.
bool CellActive(const CFluidView& v, int n)
{
    // One step is 1 in x, 40 in y and 800 in z. The node n must not lie in the last layer of any
    // axis, and the flags must already be set by ReferenceFindCrossings.
    return v.m_scene.m_hasCrossZ[n] || v.m_scene.m_hasCrossZ[n + 1] || v.m_scene.m_hasCrossZ[n + 41] || v.m_scene.m_hasCrossZ[n + 40] ||
           v.m_scene.m_hasCrossY[n] || v.m_scene.m_hasCrossY[n + 1] || v.m_scene.m_hasCrossY[n + 801] || v.m_scene.m_hasCrossY[n + 800] ||
           v.m_scene.m_hasCrossX[n] || v.m_scene.m_hasCrossX[n + 40] || v.m_scene.m_hasCrossX[n + 840] || v.m_scene.m_hasCrossX[n + 800];
}

// Adds strictly left to right, since float addition in another order can round differently. The
// mean is not normalised again: two (1,0,0) and two (0,1,0) give (0.5, 0.5, 0).
Float3 MeanOfFour(const Float3& a, const Float3& b, const Float3& c, const Float3& d)
{
    const float sx = ((a.x + b.x) + c.x) + d.x;
    const float sy = ((a.y + b.y) + c.y) + d.y;
    const float sz = ((a.z + b.z) + c.z) + d.z;
    return {0.25f * sx, 0.25f * sy, 0.25f * sz};
}

} // namespace

// The session test calls this after the first frame's step. It overwrites the box, positions and
// velocities of that step, while the random values the step drew stay consumed.
void ReferenceSeedParticles(CFluidView& v, ReferenceRandom& random)
{
    v.m_scene.m_boxMax = DEFAULT_BOX_MAX;
    v.m_scene.m_boxMin = DEFAULT_BOX_MIN;
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        // The draws go z, y, x. Drawing inside the braces of {x, y, z} would reverse them, as
        // initialisers are evaluated left to right.
        const float z = static_cast<float>(RandomFraction(random));
        const float y = static_cast<float>(RandomFraction(random));
        const float x = static_cast<float>(RandomFraction(random));
        v.m_scene.m_pos[i] = {x, y, z};
        v.m_scene.m_vel[i] = {0.0f, 0.0f, 0.0f};
        v.m_scene.m_prevPos[i] = v.m_scene.m_pos[i];
    }
}

// Moves the particles, pushes close pairs apart, confines them to the box, then takes the velocity
// from the distance really covered.
void ReferenceStepParticles(CFluidView& v, ReferenceRandom& random)
{
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        Float3& p = v.m_scene.m_pos[i];
        p.x = p.x + v.m_scene.m_vel[i].x;
        p.y = p.y + v.m_scene.m_vel[i].y;
        p.z = p.z + v.m_scene.m_vel[i].z;
        // A separate subtraction, so z is rounded once after the velocity and once after gravity.
        p.z = p.z - GRAVITY_PER_STEP;
    }

    // Each pair is visited twice, as (i, j) and as (j, i), and pushes take effect at once, so
    // later pairs see the moved positions. The loop order is therefore part of the result.
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        for (int j = 0; j < PARTICLE_COUNT; ++j) {
            if (j == i)
                continue;
            Float3& a = v.m_scene.m_pos[i];
            Float3& b = v.m_scene.m_pos[j];
            // Taken before the push, because a and b are changed in place below and both must move
            // along the same direction.
            const float delta[3] = {a.x - b.x, a.y - b.y, a.z - b.z};
            const double dx = delta[0];
            const double dy = delta[1];
            const double dz = delta[2];
            const float d = static_cast<float>(std::sqrt((dx * dx + dy * dy) + dz * dz));
            // The negated comparison also skips a NaN distance. Coincident particles have no
            // direction to part in and would divide 0 by 0.
            if (!(d < REPULSION_RADIUS) || d == 0.0f)
                continue;
            const double dd = d;
            const double s = static_cast<float>((static_cast<double>(REPULSION_RADIUS) - dd) * static_cast<double>(PUSH_SHARE));
            float* pa[3] = {&a.x, &a.y, &a.z};
            float* pb[3] = {&b.x, &b.y, &b.z};
            for (int k = 0; k < 3; ++k)
                *pa[k] = static_cast<float>(static_cast<double>(*pa[k]) + (static_cast<double>(delta[k]) / dd) * s);
            for (int k = 0; k < 3; ++k)
                *pb[k] = static_cast<float>(static_cast<double>(*pb[k]) - (static_cast<double>(delta[k]) / dd) * s);
        }
    }

    // Runs particle by particle, x then y then z; another order would hand the random values to
    // other coordinates.
    for (Float3& p : v.m_scene.m_pos) {
        ConstrainCoordinate(p.x, v.m_scene.m_boxMin.x, v.m_scene.m_boxMax.x, random);
        ConstrainCoordinate(p.y, v.m_scene.m_boxMin.y, v.m_scene.m_boxMax.y, random);
        ConstrainCoordinate(p.z, v.m_scene.m_boxMin.z, v.m_scene.m_boxMax.z, random);
    }

    // The velocity includes gravity, pushes and wall corrections. It has to be taken before
    // m_prevPos is overwritten, or it would come out as zero.
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        v.m_scene.m_vel[i].x = v.m_scene.m_pos[i].x - v.m_scene.m_prevPos[i].x;
        v.m_scene.m_vel[i].y = v.m_scene.m_pos[i].y - v.m_scene.m_prevPos[i].y;
        v.m_scene.m_vel[i].z = v.m_scene.m_pos[i].z - v.m_scene.m_prevPos[i].z;
    }
    for (int i = 0; i < PARTICLE_COUNT; ++i)
        v.m_scene.m_prevPos[i] = v.m_scene.m_pos[i];
}

// Lays the nodes evenly over the box, clears the density and adds each particle's share to the
// nodes near it.
void ReferenceBuildDensityField(CFluidView& v)
{
    const float rx = v.m_scene.m_boxMax.x - v.m_scene.m_boxMin.x;
    const float ry = v.m_scene.m_boxMax.y - v.m_scene.m_boxMin.y;
    const float rz = v.m_scene.m_boxMax.z - v.m_scene.m_boxMin.z;

    for (int z = 0; z < GRID_NZ; ++z) {
        for (int y = 0; y < GRID_NY; ++y) {
            for (int x = 0; x < GRID_NX; ++x) {
                const int n = NodeIndex(x, y, z);
                v.m_scene.m_nodePos[n].x = static_cast<float>((double(x) * double(rx)) * double(NODE_SPACING_XZ) + double(v.m_scene.m_boxMin.x));
                v.m_scene.m_nodePos[n].y = static_cast<float>((double(y) * double(ry)) * double(NODE_SPACING_Y) + double(v.m_scene.m_boxMin.y));
                v.m_scene.m_nodePos[n].z = static_cast<float>((double(z) * double(rz)) * double(NODE_SPACING_XZ) + double(v.m_scene.m_boxMin.z));
                v.m_scene.m_density[n] = 0.0f;
            }
        }
    }

    // A flat box has a zero extent and gives an infinite scale. The products below are then
    // infinite or NaN, AxisWindow refuses every particle, and the density stays 0.
    const float sx = static_cast<float>(1.0 / (double(rx) * double(WINDOW_SCALE_XZ)));
    const float sy = static_cast<float>(1.0 / (double(ry) * double(WINDOW_SCALE_Y)));
    const float sz = static_cast<float>(1.0 / (double(rz) * double(WINDOW_SCALE_XZ)));

    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        const Float3& p = v.m_scene.m_pos[i];
        int x0, x1, y0, y1, z0, z1;
        // A scaled position of 10.3 gives u = 6.3 and nodes 6 to 14, about four on either side.
        // Missing the grid on one axis drops the whole particle.
        if (!AxisWindow((double(p.x) - double(v.m_scene.m_boxMin.x)) * double(sx) - WINDOW_HALF, GRID_NX, x0, x1) ||
            !AxisWindow((double(p.y) - double(v.m_scene.m_boxMin.y)) * double(sy) - WINDOW_HALF, GRID_NY, y0, y1) ||
            !AxisWindow((double(p.z) - double(v.m_scene.m_boxMin.z)) * double(sz) - WINDOW_HALF, GRID_NZ, z0, z1))
            continue;
        for (int z = z0; z < z1; ++z) {
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const int n = NodeIndex(x, y, z);
                    const double dx = double(v.m_scene.m_nodePos[n].x) - double(p.x);
                    const double dy = double(v.m_scene.m_nodePos[n].y) - double(p.y);
                    const double dz = double(v.m_scene.m_nodePos[n].z) - double(p.z);
                    const double d = std::sqrt((dx * dx + dy * dy) + dz * dz);
                    // The term falls to 0 at distance 1: 0.5 adds 1 and 0.25 adds 3, while a
                    // particle exactly on a node adds infinity. The sum is rounded to float after
                    // each particle, so particle order matters.
                    if (d < 1.0)
                        v.m_scene.m_density[n] = static_cast<float>((1.0 / d - 1.0) + double(v.m_scene.m_density[n]));
                }
            }
        }
    }
}

// Stores each crossing at the lower node of its edge. The last node along an axis starts no edge
// and is not written, and an uncrossed edge keeps its old position, so only the flag tells whether
// the position is current.
void ReferenceFindCrossings(CFluidView& v)
{
    const float iso = v.m_scene.m_isoLevel;
    for (int z = 0; z < GRID_NZ; ++z)
        for (int y = 0; y < GRID_NY; ++y)
            for (int x = 0; x < GRID_NX - 1; ++x) {
                const int n = NodeIndex(x, y, z);
                const int m = n + NODE_STEP_X;
                v.m_scene.m_hasCrossX[n] = EdgeCrossing(v.m_scene.m_nodePos[n], v.m_scene.m_density[n], v.m_scene.m_nodePos[m], v.m_scene.m_density[m], iso, v.m_scene.m_crossX[n]);
            }
    for (int z = 0; z < GRID_NZ; ++z)
        for (int x = 0; x < GRID_NX; ++x)
            for (int y = 0; y < GRID_NY - 1; ++y) {
                const int n = NodeIndex(x, y, z);
                const int m = n + NODE_STEP_Y;
                v.m_scene.m_hasCrossY[n] = EdgeCrossing(v.m_scene.m_nodePos[n], v.m_scene.m_density[n], v.m_scene.m_nodePos[m], v.m_scene.m_density[m], iso, v.m_scene.m_crossY[n]);
            }
    for (int y = 0; y < GRID_NY; ++y)
        for (int x = 0; x < GRID_NX; ++x)
            for (int z = 0; z < GRID_NZ - 1; ++z) {
                const int n = NodeIndex(x, y, z);
                const int m = n + NODE_STEP_Z;
                v.m_scene.m_hasCrossZ[n] = EdgeCrossing(v.m_scene.m_nodePos[n], v.m_scene.m_density[n], v.m_scene.m_nodePos[m], v.m_scene.m_density[m], iso, v.m_scene.m_crossZ[n]);
            }
}

// Gives each cell, stored at its lowest node, a unit vector toward falling density, or zero if no
// edge of it is crossed.
void ReferenceComputeNodeNormals(CFluidView& v)
{
    for (int z = 0; z < GRID_NZ - 1; ++z) {
        for (int y = 0; y < GRID_NY - 1; ++y) {
            for (int x = 0; x < GRID_NX - 1; ++x) {
                const int n = NodeIndex(x, y, z);
                v.m_scene.m_nodeNormal[n] = {0.0f, 0.0f, 0.0f};
                if (!CellActive(v, n))
                    continue;
                const double f000 = v.m_scene.m_density[n];
                const double f100 = v.m_scene.m_density[n + 1];
                const double f010 = v.m_scene.m_density[n + 40];
                const double f110 = v.m_scene.m_density[n + 41];
                const double f001 = v.m_scene.m_density[n + 800];
                const double f101 = v.m_scene.m_density[n + 801];
                const double f011 = v.m_scene.m_density[n + 840];
                const double f111 = v.m_scene.m_density[n + 841];
                // Each component sums four low-minus-high differences along its axis. Densities of
                // 2 on the low x side and 1 on the high side give (4, 0, 0), hence the normal (1,
                // 0, 0). The grouping fixes the rounding.
                const Float3 g = {
                    static_cast<float>((((f000 - f100) + (f011 - f111)) + (f010 - f110)) + (f001 - f101)),
                    static_cast<float>((((f000 - f010) + (f100 - f110)) + (f101 - f111)) + (f001 - f011)),
                    static_cast<float>((((f000 - f001) + (f100 - f101)) + (f110 - f111)) + (f010 - f011)),
                };
                // A cancelling cell: 0 × ∞, the default quiet NaN on every processor.
                const double s = 1.0 / Length3(g);
                // NaNs can differ in sign and payload, which a byte comparison would report, so
                // every NaN gets the same bits. Differences of two infinite densities end here as
                // well.
                const auto unit = [s](float c) {
                    const float u = static_cast<float>(double(c) * s);
                    return std::isnan(u) ? std::numeric_limits<float>::quiet_NaN() : u;
                };
                v.m_scene.m_nodeNormal[n] = {unit(g.x), unit(g.y), unit(g.z)};
            }
        }
    }
}

void ReferenceComputeCrossingNormals(CFluidView& v)
{
    const Float3* const normal = v.m_scene.m_nodeNormal;
    for (int z = 0; z < GRID_NZ; ++z) {
        for (int y = 0; y < GRID_NY; ++y) {
            for (int x = 0; x < GRID_NX; ++x) {
                const int n = NodeIndex(x, y, z);
                // The last layer of each axis has no cell of its own, so its nodes borrow the
                // normal of the layer before.
                const int m = NodeIndex(x < GRID_NX - 2 ? x : GRID_NX - 2, y < GRID_NY - 2 ? y : GRID_NY - 2,
                                        z < GRID_NZ - 2 ? z : GRID_NZ - 2);
                v.m_scene.m_crossNormalX[n] = normal[m];
                v.m_scene.m_crossNormalY[n] = normal[m];
                v.m_scene.m_crossNormalZ[n] = normal[m];
                const bool inner = x >= 2 && x <= GRID_NX - 3 && y >= 2 && y <= GRID_NY - 3 && z >= 2 && z <= GRID_NZ - 3;
                if (!inner || !CellActive(v, n))
                    continue;
                // The four cells around the edge that leaves n along each axis. For x they are n
                // and its neighbours one step back in y, in both y and z, and in z.
                v.m_scene.m_crossNormalX[n] = MeanOfFour(normal[n], normal[n - 40], normal[n - 840], normal[n - 800]);
                v.m_scene.m_crossNormalY[n] = MeanOfFour(normal[n], normal[n - 1], normal[n - 801], normal[n - 800]);
                v.m_scene.m_crossNormalZ[n] = MeanOfFour(normal[n], normal[n - 1], normal[n - 41], normal[n - 40]);
            }
        }
    }
}
