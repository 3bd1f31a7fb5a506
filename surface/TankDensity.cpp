// The big tanks' density field in parts (TankDensity.h), on the terms of the one-thread stage
// (DensityTerms.h).
#include "surface/TankDensity.h"

#include "parallel/Workers.h"
#include "surface/DensityTerms.h"
#include "view/SimdLevel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using namespace density;

// Build relies on a part never covering more than this many slices: a Clip has at most LAYERS of
// them, which is what bounds the leftovers in AddPacked.
constexpr int LAYERS = 2;      // along z, a part's nodes
constexpr int BAND_ROWS = 20;  // along y
constexpr int WINDOW_CHUNK = 1024; // particles whose windows one part finds
constexpr int NODES = TankDensity::Window::NODES;
static_assert(NODES == WINDOW_NODES, "the windows of the one-thread stage");

using Window = TankDensity::Window;

// The nodes of a window a part adds to: rows [y0, y1) of slices [z0, z1), the window's x.
struct Clip {
    // Limits are grid indices, not window offsets, so a kernel subtracts w.y0 or w.z0 to reach the
    // squared distances.
    int y0, y1, z0, z1;
};

// Takes the nodes one at a time. A window adds one term to each node, so the order of nodes within
// it does not affect the sums; only the order of particles does.
void AddScalar(float* density, int sy, int sz, const Window& w, const Clip& c)
{
    for (int z = c.z0; z < c.z1; ++z)
        for (int y = c.y0; y < c.y1; ++y) {
            float* row = density + z * sz + y * sy;
            for (int x = w.x0; x < w.x1; ++x)
                AddTerm(row[x], w.dx2[x - w.x0], w.dy2[y - w.y0], w.dz2[z - w.z0]);
        }
}

#if defined(__SSE2__)
// What AddPacked needs of a kernel: LANES nodes handled at once, AddRow for a run whose length is
// a multiple of LANES, and AddList for gathered nodes whose count is one too.
struct Sse2Kernel {
    static constexpr int LANES = 2;
    static void AddRow(float* row, const double* dx2, int whole, double dy2, double dz2)
    {
        AddRowSse2(row, dx2, whole, dy2, dz2);
    }
    static void AddList(Leftovers& l) { AddListSse2(l); }
};
#endif

#ifdef AQUABOX_X86
struct Avx2Kernel {
    static constexpr int LANES = 4;
    // The target attribute lets this function use AVX2 whatever the rest of the file is built for;
    // it is reached only through AddOf's AVX2 case.
    __attribute__((target("avx2"))) static void AddRow(float* row, const double* dx2, int whole, double dy2,
                                                       double dz2)
    {
        AddRowAvx2(row, dx2, whole, dy2, dz2);
    }
    __attribute__((target("avx2"))) static void AddList(Leftovers& l) { AddListAvx2(l); }
};
#endif

#if defined(__SSE2__)
// Adds the whole groups of lanes row by row and gathers the odd nodes at the row ends into one
// list, added in groups at the end. With 4 lanes, a row of 9 nodes gives 8 in place and 1 to the
// list. It is force-inlined so that its body takes on the target of the caller, AddAvx2 for one.
template <class Kernel>
inline __attribute__((always_inline)) void AddPacked(float* density, int sy, int sz, const Window& w, const Clip& c)
{
    // The worst case is LANES - 1 leftovers in each of 9 rows of 2 slices, plus LANES - 1 of
    // padding: 3 * 9 * 2 + 3 = 57 for 4 lanes.
    static_assert((Kernel::LANES - 1) * NODES * LAYERS + Kernel::LANES - 1 <= MAX_LEFTOVERS,
                  "room for every leftover and the padding");
    const int nx = w.x1 - w.x0;
    const int whole = nx - nx % Kernel::LANES;
    Leftovers l;
    l.count = 0;
    for (int z = c.z0; z < c.z1; ++z) {
        const double dz2 = w.dz2[z - w.z0];
        for (int y = c.y0; y < c.y1; ++y) {
            float* row = density + z * sz + y * sy + w.x0;
            const double dy2 = w.dy2[y - w.y0];
            Kernel::AddRow(row, w.dx2, whole, dy2, dz2);
            for (int x = whole; x < nx; ++x) {
                // Here row already starts at w.x0, so x counts from the window's edge, as dx2
                // does.
                l.node[l.count] = row + x;
                l.dxy[l.count] = w.dx2[x] + dy2;
                l.dz2[l.count] = dz2;
                ++l.count;
            }
        }
    }
    // The padding points at this local instead of a grid node, so filling the last group leaves
    // the density alone. With 4 lanes, 18 leftovers take 2 entries of padding to make 20.
    float pad;
    while (l.count % Kernel::LANES != 0) {
        l.node[l.count] = &pad;
        l.dxy[l.count] = PAD_DXY;
        l.dz2[l.count] = 0.0;
        ++l.count;
    }
    Kernel::AddList(l);
}

void AddSse2(float* density, int sy, int sz, const Window& w, const Clip& c)
{
    AddPacked<Sse2Kernel>(density, sy, sz, w, c);
}
#endif

#ifdef AQUABOX_X86
__attribute__((target("avx2"))) void AddAvx2(float* density, int sy, int sz, const Window& w, const Clip& c)
{
    AddPacked<Avx2Kernel>(density, sy, sz, w, c);
}
#endif

using AddWindow = void (*)(float*, int, int, const Window&, const Clip&);

// A level whose kernel is not compiled in falls through to the scalar loop.
AddWindow AddOf(SimdLevel level)
{
    switch (level) {
#ifdef AQUABOX_X86
    case SimdLevel::AVX2:
        return AddAvx2;
#endif
#if defined(__SSE2__)
    case SimdLevel::SSE2:
        return AddSse2;
#endif
    default:
        break;
    }
    return AddScalar;
}

} // namespace

void TankDensity::Make(int nx, int ny, int nz, int particles)
{
    m_nx = nx;
    m_ny = ny;
    m_nz = nz;
    m_particles = particles;
    m_layers = (nz + LAYERS - 1) / LAYERS;
    m_axes.assign(std::size_t(nx + ny + nz), 0.0f);
    m_spans.assign(std::size_t(particles), Span{0, 0, 0, 0});
    // Sized for the worst case, every particle in every pair of layers, so that each pair fills
    // its own stretch without a lock or a reallocation.
    m_lists.assign(std::size_t(m_layers) * std::size_t(particles), Listed{0, 0, 0});
    m_listCounts.assign(std::size_t(m_layers), 0);
    // Starts as held, so the first Build zeroes every part.
    m_partHeld.assign(std::size_t(m_layers) * std::size_t((ny + BAND_ROWS - 1) / BAND_ROWS), 1);
}

void TankDensity::Forget()
{
    m_positionsHeld = false;
    std::fill(m_partHeld.begin(), m_partHeld.end(), 1);
}

// Runs three passes over the parts: windows, lists, nodes. Each reads what the one before wrote,
// so their order is fixed.
void TankDensity::Build(const DensityConstants& k, const Float3& boxMin, const Float3& boxMax, const Float3* pos,
                        float* density, Float3* nodePos)
{
    // The node positions depend on the box alone: written again only when it moved.
    const bool positionsHeld = m_positionsHeld &&
                               std::memcmp(&m_positionsBox[0], &boxMin, sizeof(Float3)) == 0 &&
                               std::memcmp(&m_positionsBox[1], &boxMax, sizeof(Float3)) == 0;
    // The comparison is already kept in positionsHeld, so recording the new box here does not stop
    // this call from writing the positions.
    m_positionsHeld = true;
    m_positionsBox[0] = boxMin;
    m_positionsBox[1] = boxMax;
    const float rx = boxMax.x - boxMin.x;
    const float ry = boxMax.y - boxMin.y;
    const float rz = boxMax.z - boxMin.z;
    float* const ax = m_axes.data();
    float* const ay = ax + m_nx;
    float* const az = ay + m_ny;
    // Computed in double and rounded to float once. With a box from 0 to 2 and 5 nodes, spacingX
    // is 0.25 and node 3 lies at 3 * 2 * 0.25 = 1.5.
    for (int x = 0; x < m_nx; ++x)
        ax[x] = static_cast<float>((double(x) * double(rx)) * double(k.spacingX) + double(boxMin.x));
    for (int y = 0; y < m_ny; ++y)
        ay[y] = static_cast<float>((double(y) * double(ry)) * double(k.spacingY) + double(boxMin.y));
    for (int z = 0; z < m_nz; ++z)
        az[z] = static_cast<float>((double(z) * double(rz)) * double(k.spacingZ) + double(boxMin.z));
    // Grid units per unit of length, on n and not n - 1: a side of 2 with 64 nodes gives 1 / (2 /
    // 64) = 32.
    const float sx = static_cast<float>(1.0 / (double(rx) * double(k.windowX)));
    const float sy = static_cast<float>(1.0 / (double(ry) * double(k.windowY)));
    const float sz = static_cast<float>(1.0 / (double(rz) * double(k.windowZ)));

    // Every particle's rows and layers; a part finds a listed particle's window again from
    // its position, which costs less than reading a stored window from memory.
    const Float3 origin = boxMin;
    // The tests stop at the first axis that fails, leaving the later limits unset: read empty
    // before any of them.
    auto find = [&](const Float3& p, Window& w) {
        w.empty = !AxisWindow((double(p.x) - double(origin.x)) * double(sx) - WINDOW_HALF, m_nx, w.x0, w.x1) ||
                  !AxisWindow((double(p.y) - double(origin.y)) * double(sy) - WINDOW_HALF, m_ny, w.y0, w.y1) ||
                  !AxisWindow((double(p.z) - double(origin.z)) * double(sz) - WINDOW_HALF, m_nz, w.z0, w.z1);
    };
    auto windows = [&](int part) {
        const int end = (part + 1) * WINDOW_CHUNK < m_particles ? (part + 1) * WINDOW_CHUNK : m_particles;
        for (int i = part * WINDOW_CHUNK; i < end; ++i) {
            Window w;
            find(pos[i], w);
            // The zero span meets no pair of layers, since z1 > z0 fails even for the first. Node
            // counts have to fit in a short.
            m_spans[i] = w.empty ? Span{0, 0, 0, 0} : Span{short(w.y0), short(w.y1), short(w.z0), short(w.z1)};
        }
    };
    workers::ForEachPart((m_particles + WINDOW_CHUNK - 1) / WINDOW_CHUNK, windows);

    // Each pair of layers' particles, in index order.
    auto lists = [&](int g) {
        const int z0 = g * LAYERS;
        const int z1 = z0 + LAYERS;
        Listed* list = m_lists.data() + std::size_t(g) * std::size_t(m_particles);
        int count = 0;
        const Span* spans = m_spans.data();
        for (int i = 0; i < m_particles; ++i) {
            const Span& w = spans[i];
            // Half-open ranges: a window over layers [3, 12) is listed for the pairs starting at
            // 2, 4, 6, 8 and 10, but not 12.
            if (w.z0 < z1 && w.z1 > z0)
                list[count++] = {i, w.y0, w.y1};
        }
        m_listCounts[g] = count;
    };
    workers::ForEachPart(m_layers, lists);

    const int stepY = m_nx;
    const int stepZ = m_nx * m_ny;
    const int bands = (m_ny + BAND_ROWS - 1) / BAND_ROWS;
    const AddWindow add = AddOf(ActiveSimdLevel());
    auto nodes = [&](int part) {
        // Parts run through the bands of one pair of layers before the next. With 3 bands, part 7
        // is pair 2, band 1: layers 4 and 5, rows 20 to 39.
        const int g = part / bands;
        const Clip slab = {(part % bands) * BAND_ROWS, (part % bands) * BAND_ROWS + BAND_ROWS, g * LAYERS,
                           g * LAYERS + LAYERS};
        const int y1 = slab.y1 < m_ny ? slab.y1 : m_ny;
        const int z1 = slab.z1 < m_nz ? slab.z1 : m_nz;
        const Listed* list = m_lists.data() + std::size_t(g) * std::size_t(m_particles);
        for (int z = slab.z0; z < z1; ++z) {
            // A part that took no terms last time still holds zeros, so the write is saved.
            if (m_partHeld[part]) {
                float* rows = density + z * stepZ + slab.y0 * stepY;
                std::fill(rows, rows + (y1 - slab.y0) * stepY, 0.0f);
            }
            if (positionsHeld)
                continue;
            for (int y = slab.y0; y < y1; ++y) {
                Float3* row = nodePos + z * stepZ + y * stepY;
                const float py = ay[y];
                const float pz = az[z];
                for (int x = 0; x < m_nx; ++x)
                    row[x] = {ax[x], py, pz};
            }
        }
        bool takes = false;
        Window w;
        for (int k = 0; k < m_listCounts[g]; ++k) {
            if (list[k].y0 >= y1 || list[k].y1 <= slab.y0)
                continue;
            // Set on meeting the part's rows alone; the list has already settled the layers.
            takes = true;
            const Float3& p = pos[list[k].particle];
            // Listed particles have non-empty windows, so every limit is set here.
            find(p, w);
            const Clip c = {w.y0 > slab.y0 ? w.y0 : slab.y0, w.y1 < y1 ? w.y1 : y1, w.z0 > slab.z0 ? w.z0 : slab.z0,
                            w.z1 < z1 ? w.z1 : z1};
            // Parts do not split x, so the whole width is needed; along y and z only the clipped
            // entries are filled, and the kernels read no others.
            for (int x = w.x0; x < w.x1; ++x) {
                const double d = double(ax[x]) - double(p.x);
                w.dx2[x - w.x0] = d * d;
            }
            for (int y = c.y0; y < c.y1; ++y) {
                const double d = double(ay[y]) - double(p.y);
                w.dy2[y - w.y0] = d * d;
            }
            for (int z = c.z0; z < c.z1; ++z) {
                const double d = double(az[z]) - double(p.z);
                w.dz2[z - w.z0] = d * d;
            }
            add(density, stepY, stepZ, w, c);
        }
        // Decides whether the next Build must zero this part. Each part writes its own byte, so
        // the threads do not collide.
        m_partHeld[part] = takes;
    };
    workers::ForEachPart(m_layers * bands, nodes);
}
