// The particle step of tanks 2 to 5: the passes of tank 1's step, with the repulsion taken
// cell by cell and the wall offsets from a hash, so that the work splits into parts fixed
// by the tank and any number of threads gives the same bits.
//
// Every pair closer than the repulsion radius is pushed apart by the push share, each pair
// examined twice a step as in tank 1, every particle ends inside the box, and nothing
// depends on which thread ran what. The readings, in the form of the numeric table of
// tank 1 (R3, R4, R5 and R7 are tank 1's):
//
// | # | where | reading |
// |---|---|---|
// | C1 | first frame | The step of a scene not yet seeded (the first frame's, on the zero state) does nothing: seeding replaces all it would make, and it would draw from no shared source. |
// | C2 | motion | R3, every particle. |
// | C3 | cells | A lattice of cells of side 1/8 from `m_boxMin`: 16k × 8k × 16k cells in tank k. Along x, u = (D(p.x) − D(boxMin.x)) × 8.0 in double; the cell is trunc(u) for 0 ≤ u < 16k, 0 where u < 0 or u is NaN, 16k − 1 where u ≥ 16k; likewise y (8k cells) and z. Particles outside the box go to the edge cells. Two particles less than 1/8 apart on an axis lie in the same or neighbouring cells, so a pair whose stored d is below 0.1f does. The cells are taken once, after the motion pass; pushes do not move a particle to another cell. |
// | C4 | sort | A counting sort in index order: within a cell, particles by ascending index. Cell c is (cy × 16k + cx) × 16k + cz: the cells of a column (below) follow each other in slot order. |
// | C5 | repulsion order | 9 colours of columns: a column (cx, cy) holds the cells of every cz, and its colour is (cx mod 3, cy mod 3), taken with the y residue outermost, then x. Within a colour, each column's cells by ascending cz; a column is a part. For each cell: for each particle i of the cell by ascending index; for each neighbouring cell (the cell itself included, those inside the lattice) with dy, then dx, then dz running −1, 0, 1 (the three cells of one column one after the other); for each particle j ≠ i of that cell by ascending index: the examination (i, j) of R4, each push applied at once, so later examinations see it. Columns of one colour are three cells apart along x or y: they touch disjoint particles, so the columns may run in any order or at once. |
// | C6 | box constraint | R5's six tests in its order, with r = h mod 10000, h the upper 32 bits of SplitMix64's finaliser (below) of the 64-bit key (s << 20) + (i << 3) + t: s the steps since seeding (0 for the first), i the particle, t the test, 0 to 5 in R5's order. The shared random source is not drawn from. |
// | C7 | velocity | R7, every particle. |
//
// Every pass but two short ones (the sort's running sum over the strips, the order the
// columns are handed out in) runs in parts fixed by the tank: blocks of particles (or slots)
// for the passes one particle at a time, strips of columns for the sort's second pass, the
// columns for the repulsion. The passes that touch each particle alone are run together, a particle at a
// time: C2 with C3's cells, and C6 and C7 with the return to index order.
#include "scene/FluidScene.h"

#include "parallel/Workers.h"
#include "sim/Cells.h"
#include "sim/PairPush.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace {

constexpr int COLOURS = 3;

int PartsOf(int count)
{
    return (count + PARTICLE_BLOCK - 1) / PARTICLE_BLOCK;
}

// Calls f(i) for every i in [0, count), in parts of PARTICLE_BLOCK.
template <class F>
void ForEachParticle(int count, F f)
{
    auto part = [&](int p) {
        const int end = (p + 1) * PARTICLE_BLOCK < count ? (p + 1) * PARTICLE_BLOCK : count;
        for (int i = p * PARTICLE_BLOCK; i < end; ++i)
            f(i);
    };
    workers::ForEachPart(PartsOf(count), part);
}

// SplitMix64's finaliser: a bijection of 64-bit words whose every output bit depends on
// every input bit.
std::uint64_t Mix(std::uint64_t x)
{
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

// The wall offset of test t of particle i in step s, carried in double.
double WallOffset(std::uint32_t s, int i, int t)
{
    const std::uint64_t key = (std::uint64_t(s) << 20) + (std::uint64_t(i) << 3) + std::uint64_t(t);
    const std::uint32_t h = static_cast<std::uint32_t>(Mix(key) >> 32);
    return (static_cast<double>(h % RANDOM_MODULUS) * static_cast<double>(RANDOM_SCALE)) *
           static_cast<double>(WALL_OFFSET_SCALE);
}

// The two tests of one axis, lower wall first; t is the lower test's number.
void ConstrainCoordinate(float& c, float lo, float hi, std::uint32_t s, int i, int t)
{
    if (c < lo)
        c = static_cast<float>(static_cast<double>(lo) + WallOffset(s, i, t));
    if (c > hi)
        c = static_cast<float>(static_cast<double>(hi) - WallOffset(s, i, t + 1));
}

} // namespace

void FluidScene::StepParticlesByCells()
{
    if (!m_seeded)
        return;
    const int n = m_particleCount;

    // The motion and the cells, one particle at a time; then the counting sort.
    const int nx = m_cellsX;
    const int ny = m_cellsY;
    const int nz = m_cellsZ;
    ForEachParticle(n, [&](int i) {
        Float3& p = m_pos[i];
        p.x = p.x + m_vel[i].x;
        p.y = p.y + m_vel[i].y;
        p.z = p.z + m_vel[i].z;
        p.z = p.z - GRAVITY_PER_STEP;
        const int column = AxisCell(p.y, m_boxMin.y, ny) * nx + AxisCell(p.x, m_boxMin.x, nx);
        m_stripOf[i] = column / SORT_STRIP;
        m_cellOf[i] = column * nz + AxisCell(p.z, m_boxMin.z, nz);
    });
    // The counting sort in parts, first by strips of SORT_STRIP columns (the cells of
    // columns cy * nx + cx in [strip * SORT_STRIP, ...), one run of cells), then by cells
    // within a strip. Each block of SORT_BLOCK particles counts its particles of every strip;
    // the blocks' slots in each strip follow in block order, so each block puts its
    // particles, in index order, into their strip's run; then each strip sorts its run,
    // which is in index order, into its cells, and gathers their positions.
    constexpr int MAX_STRIP_CELLS = SORT_STRIP * CELLS_PER_UNIT * 2 * MAX_TANK;
    const int strips = StripsOf(nx * ny);
    const int stripCells = SORT_STRIP * nz;
    const int blocks = (n + SORT_BLOCK - 1) / SORT_BLOCK;
    int* const start = m_cellStart;
    int* const count = m_blockStripCount; // blocks x strips, then each block's first slot in each strip
    int* const byStrip = m_stripOrder;
    auto countStrips = [&](int b) {
        int* const own = count + b * strips;
        std::fill(own, own + strips, 0);
        const int end = (b + 1) * SORT_BLOCK < n ? (b + 1) * SORT_BLOCK : n;
        for (int i = b * SORT_BLOCK; i < end; ++i)
            ++own[m_stripOf[i]];
    };
    workers::ForEachPart(blocks, countStrips);
    int slot = 0;
    for (int k = 0; k < strips; ++k) {
        start[k * stripCells] = slot;
        for (int b = 0; b < blocks; ++b) {
            const int c = count[b * strips + k];
            count[b * strips + k] = slot;
            slot += c;
        }
    }
    const int cells = nx * ny * nz;
    start[cells] = slot;
    auto putStrips = [&](int b) {
        int* const own = count + b * strips;
        const int end = (b + 1) * SORT_BLOCK < n ? (b + 1) * SORT_BLOCK : n;
        for (int i = b * SORT_BLOCK; i < end; ++i)
            byStrip[own[m_stripOf[i]]++] = i;
    };
    workers::ForEachPart(blocks, putStrips);
    auto sortStrip = [&](int k) {
        const int base = k * stripCells;
        const int size = (base + stripCells < cells ? base + stripCells : cells) - base;
        const int first = start[base];
        const int last = start[base + size];
        int next[MAX_STRIP_CELLS];
        std::fill(next, next + size, 0);
        for (int s = first; s < last; ++s)
            ++next[m_cellOf[byStrip[s]] - base];
        // The strip's first cell starts where the strip does, as the pass before wrote: the
        // strip before reads that entry as its end.
        int at = first;
        for (int c = 0; c < size; ++c) {
            if (c > 0)
                start[base + c] = at;
            const int h = next[c];
            next[c] = at;
            at += h;
        }
        for (int s = first; s < last; ++s) {
            const int i = byStrip[s];
            const int to = next[m_cellOf[i] - base]++;
            m_cellOrder[to] = i;
            m_cellPos[to] = m_pos[i];
        }
    };
    workers::ForEachPart(strips, sortStrip);

    // The repulsion.
    Float3* const pos = m_cellPos;
    const auto repelCell = [&](int cx, int cy, int cz) {
        const int c = (cy * nx + cx) * nz + cz;
        const int below = cz > 0 ? cz - 1 : cz;
        const int above = cz < nz - 1 ? cz + 2 : cz + 1;
        for (int s = start[c]; s < start[c + 1]; ++s) {
            Float3 a = pos[s];
            for (int y = cy - 1; y <= cy + 1; ++y) {
                if (y < 0 || y >= ny)
                    continue;
                for (int x = cx - 1; x <= cx + 1; ++x) {
                    if (x < 0 || x >= nx)
                        continue;
                    const int column = (y * nx + x) * nz;
                    const int first = start[column + below];
                    const int last = start[column + above];
                    for (int t = first; t < last; ++t) {
                        Float3& b = pos[t];
                        const float dx = a.x - b.x;
                        const float dy = a.y - b.y;
                        const float dz = a.z - b.z;
                        if (t != s && (dx * dx + dy * dy) + dz * dz < PREFILTER_LIMIT)
                            Push(a.x, a.y, a.z, b.x, b.y, b.z);
                    }
                }
            }
            pos[s] = a;
        }
    };
    // The nine colours in one call: the parts are every colour's columns, colour after colour,
    // and within a colour those that hold many particles (the liquid heaps against a wall)
    // first. Two columns touch common particles only where they lie within two columns of
    // each other along x and along y; of two such columns the one of the earlier colour must
    // run first, as colour after colour would run them. So a column waits until every column
    // of an earlier colour within two columns of it has run (each marks itself done with this
    // round's number), instead of every column of the colour before: a heavy column no longer
    // holds up the columns far from it. Parts are handed out in order, so the columns waited
    // for were handed out before, and the lowest one not done never waits.
    const int heavy = 3 * n / (nx * ny);
    int* const columns = m_columnOrder;
    int total = 0;
    for (int ry = 0; ry < COLOURS; ++ry)
        for (int rx = 0; rx < COLOURS; ++rx)
            for (const bool heavyPass : {true, false})
                for (int cy = ry; cy < ny; cy += COLOURS)
                    for (int cx = rx; cx < nx; cx += COLOURS) {
                        const int column = cy * nx + cx;
                        if ((start[(column + 1) * nz] - start[column * nz] > heavy) == heavyPass)
                            columns[total++] = column;
                    }
    const std::uint32_t round = ++m_repelRound;
    std::atomic<std::uint32_t>* const done = m_columnDone.get();
    auto column = [&](int p) {
        const int cx = columns[p] % nx;
        const int cy = columns[p] / nx;
        const int colour = (cy % COLOURS) * COLOURS + cx % COLOURS;
        for (int y = cy - 2; y <= cy + 2; ++y) {
            if (y < 0 || y >= ny)
                continue;
            for (int x = cx - 2; x <= cx + 2; ++x) {
                if (x < 0 || x >= nx || (y % COLOURS) * COLOURS + x % COLOURS >= colour)
                    continue;
                for (unsigned looks = 1; done[y * nx + x].load(std::memory_order_acquire) != round; ++looks)
                    workers::Wait(looks);
            }
        }
        for (int cz = 0; cz < nz; ++cz)
            repelCell(cx, cy, cz);
        done[columns[p]].store(round, std::memory_order_release);
    };
    workers::ForEachPart(total, column);
    // Back to index order, the box constraint, the velocity and the previous position, each
    // particle from its slot.
    const std::uint32_t step = m_step;
    ForEachParticle(n, [&](int s) {
        const int i = m_cellOrder[s];
        Float3 p = m_cellPos[s];
        ConstrainCoordinate(p.x, m_boxMin.x, m_boxMax.x, step, i, 0);
        ConstrainCoordinate(p.y, m_boxMin.y, m_boxMax.y, step, i, 2);
        ConstrainCoordinate(p.z, m_boxMin.z, m_boxMax.z, step, i, 4);
        m_pos[i] = p;
        m_vel[i].x = p.x - m_prevPos[i].x;
        m_vel[i].y = p.y - m_prevPos[i].y;
        m_vel[i].z = p.z - m_prevPos[i].z;
        m_prevPos[i] = p;
    });
    ++m_step;
}
