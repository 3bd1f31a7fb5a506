// The big tanks' wall caps and interior cells, built in parts on every thread into one
// vertex array (PolygonArrays.h).
#include "surface/PolygonArrays.h"

#include "parallel/Workers.h"
#include "surface/CellCounts.h"
#include "surface/CellPolygon.h"

#include <GL/gl.h>

namespace {

constexpr int BAND_ROWS = 5;
constexpr int MAX_CAP_POINTS = 8;
// The array holds the polygons of eight layers of cells, each cell a hexagon: a settled
// surface with its caps and splashes fits in one draw, and a wilder one takes several.
constexpr int LAYERS_IN_ONE_DRAW = 8;
constexpr int HEXAGON_VERTICES = 3 * (6 - 2);

constexpr int AXIS_X = 0;
constexpr int AXIS_Y = 1;
constexpr int AXIS_Z = 2;
constexpr int MAX_CELL_POINTS = CellEdgeSteps::COUNT;

int FanVertices(int points)
{
    return points >= 3 ? 3 * (points - 2) : 0;
}

// Writes the fan of the polygon's points around its first.
void WriteFan(const Float3* points, const Float3* normals, int count, Float3*& v, Float3*& n)
{
    for (int k = 2; k < count; ++k) {
        *v++ = points[0];
        *v++ = points[k - 1];
        *v++ = points[k];
        *n++ = normals[0];
        *n++ = normals[k - 1];
        *n++ = normals[k];
    }
}

// The interior cells: part p is the cells of rows y = 5b .. 5b + 4 at z, p = z * bands + b.
class InteriorParts {
public:
    explicit InteriorParts(const SurfaceGrid& g)
        : m_g(g), m_sy(g.nx), m_sz(g.nx * g.ny), m_bands((g.ny - 1 + BAND_ROWS - 1) / BAND_ROWS), m_edges(m_sy, m_sz)
    {
    }

    static int CountFor(int ny, int nz) { return (nz - 1) * ((ny - 1 + BAND_ROWS - 1) / BAND_ROWS); }
    static int MostVertices(int nx) { return BAND_ROWS * (nx - 1) * FanVertices(MAX_CELL_POINTS); }
    int Count() const { return CountFor(m_g.ny, m_g.nz); }

    int Vertices(int part) const
    {
        int total = 0;
        ForEachCell(part, [&](int, int points) { total += FanVertices(points); });
        return total;
    }

    void Build(int part, Float3* v, Float3* n) const
    {
        Float3 points[MAX_CELL_POINTS];
        Float3 normals[MAX_CELL_POINTS];
        ForEachCell(part, [&](int cell, int) {
            int count = 0;
            for (int e = 0; e < MAX_CELL_POINTS; ++e) {
                const int k = cell + m_edges.offset[e];
                const int a = m_edges.axis[e];
                if (m_g.flags[a][k]) {
                    points[count] = m_g.points[a][k];
                    normals[count] = m_g.normals[a][k];
                    ++count;
                }
            }
            if (OrderCellPolygon(points, normals, m_g.nodeNormal[cell], count))
                WriteFan(points, normals, count, v, n);
        });
    }

private:
    // visit(cell, points) for each cell of the part with 3 crossings or more, x ascending
    // within a row, rows ascending.
    template <class Visit>
    void ForEachCell(int part, Visit visit) const
    {
        const int z = part / m_bands;
        const int y0 = (part % m_bands) * BAND_ROWS;
        const int y1 = y0 + BAND_ROWS < m_g.ny - 1 ? y0 + BAND_ROWS : m_g.ny - 1;
        for (int y = y0; y < y1; ++y)
            ForEachCellOfRow(m_g.flags, m_edges, z * m_sz + y * m_sy, m_g.nx - 1, 3, visit);
    }

    const SurfaceGrid& m_g;
    int m_sy;
    int m_sz;
    int m_bands;
    CellEdgeSteps m_edges;
};

// One wall of caps: its first cell, the two loops over its cells, the corners in their order
// around the square, the four sides in gathering order and the wall vector.
struct CapPass {
    int first;
    int outerStep;
    int outerCount;
    int innerStep;
    int innerCount;
    int corner[4];
    int sideAxis[4];
    int sideOffset[4];
    Float3 wall;
};

constexpr int CAP_PASSES = 5;

// The caps: part p is one row of wall cells (one outer index of one wall), the walls in the
// order x = 0, x = last, y = 0, y = last, the floor.
class CapParts {
public:
    explicit CapParts(const SurfaceGrid& g) : m_g(g)
    {
        const int sy = g.nx;
        const int sz = g.nx * g.ny;
        const int nx = g.nx, ny = g.ny, nz = g.nz;
        const CapPass xWall = {0, sz, nz - 1, sy, ny - 1, {0, sy, sy + sz, sz},
                               {AXIS_Y, AXIS_Z, AXIS_Z, AXIS_Y}, {0, 0, sy, sz}, {-1.0f, 0.0f, 0.0f}};
        const CapPass yWall = {0, sz, nz - 1, 1, nx - 1, {0, 1, 1 + sz, sz},
                               {AXIS_X, AXIS_Z, AXIS_Z, AXIS_X}, {0, 0, 1, sz}, {0.0f, 1.0f, 0.0f}};
        const CapPass floor = {0, sy, ny - 1, 1, nx - 1, {0, 1, 1 + sy, sy},
                               {AXIS_X, AXIS_Y, AXIS_Y, AXIS_X}, {0, 0, 1, sy}, {0.0f, 0.0f, 1.0f}};
        m_pass[0] = xWall;
        m_pass[1] = xWall;
        m_pass[1].first = nx - 1;
        m_pass[2] = yWall;
        m_pass[3] = yWall;
        m_pass[3].first = (ny - 1) * sy;
        m_pass[4] = floor;
    }

    static int CountFor(int ny, int nz) { return 4 * (nz - 1) + (ny - 1); }
    static int MostVertices(int nx, int ny) { return (nx > ny ? nx : ny) * FanVertices(MAX_CAP_POINTS); }
    int Count() const { return CountFor(m_g.ny, m_g.nz); }

    int Vertices(int part) const
    {
        int total = 0;
        ForEachCell(part, [&](const CapPass&, int, const bool*, int points) { total += FanVertices(points); });
        return total;
    }

    void Build(int part, Float3* v, Float3* n) const
    {
        Float3 points[MAX_CAP_POINTS];
        Float3 normals[MAX_CAP_POINTS];
        ForEachCell(part, [&](const CapPass& pass, int cell, const bool* above, int) {
            int count = 0;
            for (int c = 0; c < 4; ++c)
                if (above[c])
                    points[count++] = m_g.nodePos[cell + pass.corner[c]];
            const bool whole = count == 4;
            if (!whole) {
                for (int s = 0; s < 4; ++s) {
                    const int k = cell + pass.sideOffset[s];
                    if (m_g.flags[pass.sideAxis[s]][k])
                        points[count++] = m_g.points[pass.sideAxis[s]][k];
                }
            }
            for (int k = 0; k < count; ++k)
                normals[k] = pass.wall;
            // A wall cell wholly above the iso level is its square, corners in their order.
            if (whole || OrderCellPolygon(points, normals, pass.wall, count))
                WriteFan(points, normals, count, v, n);
        });
    }

private:
    // visit(pass, cell, above, points) for each wall cell of the part that draws something.
    template <class Visit>
    void ForEachCell(int part, Visit visit) const
    {
        int p = 0;
        while (part >= m_pass[p].outerCount) {
            part -= m_pass[p].outerCount;
            ++p;
        }
        const CapPass& pass = m_pass[p];
        const float iso = m_g.iso;
        for (int i = 0; i < pass.innerCount; ++i) {
            const int cell = pass.first + part * pass.outerStep + i * pass.innerStep;
            bool above[4];
            int points = 0;
            for (int c = 0; c < 4; ++c) {
                above[c] = m_g.density[cell + pass.corner[c]] > iso;
                points += above[c];
            }
            if (points < 4)
                for (int s = 0; s < 4; ++s)
                    points += m_g.flags[pass.sideAxis[s]][cell + pass.sideOffset[s]];
            if (points >= 3)
                visit(pass, cell, above, points);
        }
    }

    const SurfaceGrid& m_g;
    CapPass m_pass[CAP_PASSES];
};

} // namespace

void PolygonArrays::Make(int nx, int ny, int nz, int vertices)
{
    int capacity = vertices > 0 ? vertices : LAYERS_IN_ONE_DRAW * nx * ny * HEXAGON_VERTICES;
    const int mostInterior = InteriorParts::MostVertices(nx);
    const int mostCaps = CapParts::MostVertices(nx, ny);
    if (capacity < mostInterior)
        capacity = mostInterior;
    if (capacity < mostCaps)
        capacity = mostCaps;
    const int interior = InteriorParts::CountFor(ny, nz);
    const int caps = CapParts::CountFor(ny, nz);
    const int parts = interior > caps ? interior : caps;
    m_vertices.assign(std::size_t(capacity), Float3{});
    m_normals.assign(std::size_t(capacity), Float3{});
    m_counts.assign(std::size_t(parts), 0);
    m_offsets.assign(std::size_t(parts), 0);
    m_capacity = capacity;
}

template <class Parts>
void PolygonArrays::Draw(const Parts& parts)
{
    const int count = parts.Count();
    auto countPart = [&](int p) { m_counts[p] = parts.Vertices(p); };
    workers::ForEachPart(count, countPart);

    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, m_vertices.data());
    glNormalPointer(GL_FLOAT, 0, m_normals.data());
    m_lastVertices = 0;
    // The parts in order, as many as the array holds at a time (at least one: it holds the
    // largest part).
    for (int first = 0; first < count;) {
        int end = first;
        int used = 0;
        while (end < count && used + m_counts[end] <= m_capacity) {
            m_offsets[end] = used;
            used += m_counts[end];
            ++end;
        }
        auto buildPart = [&](int k) {
            const int p = first + k;
            if (m_counts[p] > 0)
                parts.Build(p, m_vertices.data() + m_offsets[p], m_normals.data() + m_offsets[p]);
        };
        workers::ForEachPart(end - first, buildPart);
        if (used > 0)
            glDrawArrays(GL_TRIANGLES, 0, used);
        m_lastVertices += used;
        first = end;
    }
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void PolygonArrays::DrawWallCaps(const SurfaceGrid& grid)
{
    // Unlit; with additive blending each cap adds 0.1 to the blue it covers.
    glDisable(GL_LIGHTING);
    glColor4f(0.0f, 0.0f, 0.1f, 1.0f);
    Draw(CapParts(grid));
}

void PolygonArrays::DrawInteriorCells(const SurfaceGrid& grid)
{
    // Drawn in the colour the wall caps left, through colour material.
    glEnable(GL_LIGHTING);
    Draw(InteriorParts(grid));
}
