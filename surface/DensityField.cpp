// The density field: the node grid laid over the box, and the particles' metaball terms
// 1/d - 1 summed on the nodes of a 9-node window around each particle.
#include "scene/FluidScene.h"
#include "surface/DensityTerms.h"

#include "view/SimdLevel.h"

#include <cmath>

namespace {

using namespace density;

// Node coordinates along each axis: the coordinate of a node depends on its index on that
// axis only.
struct Axes {
    float x[GRID_NX * MAX_TANK];
    float y[GRID_NY * MAX_TANK];
    float z[GRID_NZ * MAX_TANK];
};

// One particle's window and its squared distances along each axis to the window's nodes.
struct Window {
    int x0, x1, y0, y1, z0, z1;
    double dx2[WINDOW_NODES];
    double dy2[WINDOW_NODES];
    double dz2[WINDOW_NODES];
};

// A slice of a window is its rows at one z; slice points at its first node.
struct ScalarSlice {
    template <class Grid>
    static void Add(float* slice, const Window& w, const Grid& g, double dz2)
    {
        for (int y = 0; y < w.y1 - w.y0; ++y)
            for (int x = 0; x < w.x1 - w.x0; ++x)
                AddTerm(slice[y * g.stepY + x], w.dx2[x], w.dy2[y], dz2);
    }
};

#if defined(__SSE2__)
// Each node of a window takes one term, so the order within a window is free.
struct Sse2Kernel {
    static constexpr int LANES = 2;
    template <class Grid>
    static void AddRows(float* slice, const Window& w, const Grid& g, int ny, int whole, double dz2)
    {
        for (int y = 0; y < ny; ++y)
            AddRowSse2(slice + y * g.stepY, w.dx2, whole, w.dy2[y], dz2);
    }
    static void AddList(Leftovers& l) { AddListSse2(l); }
};
#endif

#ifdef AQUABOX_X86
struct Avx2Kernel {
    static constexpr int LANES = 4;
    template <class Grid>
    __attribute__((target("avx2"))) static void AddRows(float* slice, const Window& w, const Grid& g, int ny,
                                                        int whole, double dz2)
    {
        for (int y = 0; y < ny; ++y)
            AddRowAvx2(slice + y * g.stepY, w.dx2, whole, w.dy2[y], dz2);
    }
    __attribute__((target("avx2"))) static void AddList(Leftovers& l) { AddListAvx2(l); }
};
#endif

template <class Grid>
void WriteNodePositionsScalar(Float3* nodePos, const Axes& axes, const Grid& g)
{
    for (int z = 0; z < g.nz; ++z) {
        for (int y = 0; y < g.ny; ++y) {
            Float3* row = nodePos + g.Index(0, y, z);
            for (int x = 0; x < g.nx; ++x)
                row[x] = {axes.x[x], axes.y[y], axes.z[z]};
        }
    }
}

#if defined(__SSE2__)
// A row of nodes is its x coordinates, the same in every row, merged with its y and z,
// which repeat every three vectors: one OR and one store per four floats. Every tank's rows
// are whole runs of four nodes.
constexpr int MAX_ROW_VECTORS = GRID_NX * MAX_TANK * 3 / 4;
static_assert(GRID_NX % 4 == 0, "rows of whole vectors");

template <class Grid>
void WriteNodePositionsSse2(Float3* nodePos, const Axes& axes, const Grid& g)
{
    const int rowVectors = g.nx * 3 / 4;
    alignas(16) float xs[GRID_NX * MAX_TANK * 3] = {};
    for (int x = 0; x < g.nx; ++x)
        xs[3 * x] = axes.x[x];
    __m128 xv[MAX_ROW_VECTORS];
    for (int k = 0; k < rowVectors; ++k)
        xv[k] = _mm_load_ps(xs + 4 * k);
    for (int z = 0; z < g.nz; ++z) {
        for (int y = 0; y < g.ny; ++y) {
            const float a = axes.y[y];
            const float b = axes.z[z];
            const __m128 yz[3] = {_mm_setr_ps(0.0f, a, b, 0.0f), _mm_setr_ps(a, b, 0.0f, a), _mm_setr_ps(b, 0.0f, a, b)};
            float* row = &nodePos[g.Index(0, y, z)].x;
            for (int k = 0; k < rowVectors; k += 3) {
                _mm_storeu_ps(row + 4 * k, _mm_or_ps(xv[k], yz[0]));
                _mm_storeu_ps(row + 4 * k + 4, _mm_or_ps(xv[k + 1], yz[1]));
                _mm_storeu_ps(row + 4 * k + 8, _mm_or_ps(xv[k + 2], yz[2]));
            }
        }
    }
}
#endif

// Index scales of the windows, and where the grid starts.
struct WindowScale {
    Float3 origin;
    float sx, sy, sz;
};

// The particle's window and its squared distances along each axis; false when it adds
// nothing.
template <class Grid>
inline bool FindWindow(const Float3& p, const Axes& axes, const WindowScale& ws, const Grid& g, Window& w)
{
    if (!AxisWindow((double(p.x) - double(ws.origin.x)) * double(ws.sx) - WINDOW_HALF, g.nx, w.x0, w.x1) ||
        !AxisWindow((double(p.y) - double(ws.origin.y)) * double(ws.sy) - WINDOW_HALF, g.ny, w.y0, w.y1) ||
        !AxisWindow((double(p.z) - double(ws.origin.z)) * double(ws.sz) - WINDOW_HALF, g.nz, w.z0, w.z1))
        return false;
    for (int x = w.x0; x < w.x1; ++x) {
        const double dx = double(axes.x[x]) - double(p.x);
        w.dx2[x - w.x0] = dx * dx;
    }
    for (int y = w.y0; y < w.y1; ++y) {
        const double dy = double(axes.y[y]) - double(p.y);
        w.dy2[y - w.y0] = dy * dy;
    }
    for (int z = w.z0; z < w.z1; ++z) {
        const double dz = double(axes.z[z]) - double(p.z);
        w.dz2[z - w.z0] = dz * dz;
    }
    return true;
}

// Particles in index order; for each, its window slice by slice.
template <class Slice, class Grid>
inline __attribute__((always_inline)) void AddParticles(float* density, const Float3* pos, int count,
                                                        const Axes& axes, const WindowScale& ws, const Grid& g)
{
    Window w;
    for (int i = 0; i < count; ++i) {
        if (!FindWindow(pos[i], axes, ws, g, w))
            continue;
        for (int z = w.z0; z < w.z1; ++z)
            Slice::Add(density + g.Index(w.x0, w.y0, z), w, g, w.dz2[z - w.z0]);
    }
}

template <class Grid>
void AddParticlesScalar(float* density, const Float3* pos, int count, const Axes& axes, const WindowScale& ws,
                        const Grid& g)
{
    AddParticles<ScalarSlice>(density, pos, count, axes, ws, g);
}

#if defined(__SSE2__)
// As above, the rows of a window in whole vectors slice by slice, then its leftovers.
template <class Kernel, class Grid>
inline __attribute__((always_inline)) void AddParticlesPacked(float* density, const Float3* pos, int count,
                                                              const Axes& axes, const WindowScale& ws, const Grid& g)
{
    static_assert((Kernel::LANES - 1) * WINDOW_NODES * WINDOW_NODES + Kernel::LANES - 1 <= MAX_LEFTOVERS,
                  "room for every leftover and the padding");
    Window w;
    Leftovers l;
    float pad;
    for (int i = 0; i < count; ++i) {
        if (!FindWindow(pos[i], axes, ws, g, w))
            continue;
        const int nx = w.x1 - w.x0;
        const int ny = w.y1 - w.y0;
        const int whole = nx - nx % Kernel::LANES;
        l.count = 0;
        for (int z = w.z0; z < w.z1; ++z) {
            float* slice = density + g.Index(w.x0, w.y0, z);
            const double dz2 = w.dz2[z - w.z0];
            Kernel::AddRows(slice, w, g, ny, whole, dz2);
            for (int x = whole; x < nx; ++x) {
                for (int y = 0; y < ny; ++y) {
                    l.node[l.count] = slice + y * g.stepY + x;
                    l.dxy[l.count] = w.dx2[x] + w.dy2[y];
                    l.dz2[l.count] = dz2;
                    ++l.count;
                }
            }
        }
        while (l.count % Kernel::LANES != 0) {
            l.node[l.count] = &pad;
            l.dxy[l.count] = PAD_DXY;
            l.dz2[l.count] = 0.0;
            ++l.count;
        }
        Kernel::AddList(l);
    }
}

template <class Grid>
void AddParticlesSse2(float* density, const Float3* pos, int count, const Axes& axes, const WindowScale& ws,
                      const Grid& g)
{
    AddParticlesPacked<Sse2Kernel>(density, pos, count, axes, ws, g);
}
#endif

#ifdef AQUABOX_X86
template <class Grid>
__attribute__((target("avx2"))) void AddParticlesAvx2(float* density, const Float3* pos, int count,
                                                      const Axes& axes, const WindowScale& ws, const Grid& g)
{
    AddParticlesPacked<Avx2Kernel>(density, pos, count, axes, ws, g);
}
#endif

} // namespace

void FluidScene::BuildDensityField()
{
    if (SharesWork()) {
        const DensityConstants k = {m_nodeSpacingXZ, m_nodeSpacingY, m_nodeSpacingXZ,
                                    m_windowScaleXZ, m_windowScaleY, m_windowScaleXZ};
        m_tankDensity.Build(k, m_boxMin, m_boxMax, m_pos, m_density, m_nodePos);
        return;
    }
    m_tankDensity.Forget();
    WithGrid([&](auto g) {
        const float rx = m_boxMax.x - m_boxMin.x;
        const float ry = m_boxMax.y - m_boxMin.y;
        const float rz = m_boxMax.z - m_boxMin.z;

        Axes axes;
        for (int x = 0; x < g.nx; ++x)
            axes.x[x] = static_cast<float>((double(x) * double(rx)) * double(m_nodeSpacingXZ) + double(m_boxMin.x));
        for (int y = 0; y < g.ny; ++y)
            axes.y[y] = static_cast<float>((double(y) * double(ry)) * double(m_nodeSpacingY) + double(m_boxMin.y));
        for (int z = 0; z < g.nz; ++z)
            axes.z[z] = static_cast<float>((double(z) * double(rz)) * double(m_nodeSpacingXZ) + double(m_boxMin.z));

        const SimdLevel level = ActiveSimdLevel();
#if defined(__SSE2__)
        if (level != SimdLevel::Scalar)
            WriteNodePositionsSse2(m_nodePos, axes, g);
        else
#endif
            WriteNodePositionsScalar(m_nodePos, axes, g);
        for (float& d : m_density)
            d = 0.0f;

        const WindowScale ws = {m_boxMin, static_cast<float>(1.0 / (double(rx) * double(m_windowScaleXZ))),
                                static_cast<float>(1.0 / (double(ry) * double(m_windowScaleY))),
                                static_cast<float>(1.0 / (double(rz) * double(m_windowScaleXZ)))};

        switch (level) {
#ifdef AQUABOX_X86
        case SimdLevel::AVX2:
            AddParticlesAvx2(m_density, m_pos, m_particleCount, axes, ws, g);
            break;
#endif
#if defined(__SSE2__)
        case SimdLevel::SSE2:
            AddParticlesSse2(m_density, m_pos, m_particleCount, axes, ws, g);
            break;
#endif
        default:
            AddParticlesScalar(m_density, m_pos, m_particleCount, axes, ws, g);
            break;
        }
    });
}
