// The drawing of the big tanks' surface: the polygons of the wall caps and of the interior
// cells, built on every thread into one vertex array and drawn from it with glDrawArrays.
//
// The cells are split into parts fixed by the grid alone: a row of wall cells, or five rows
// of interior cells at one z. A first pass counts each part's vertices, a running sum over
// the parts in order gives each part its place in the array, and a second pass builds every
// part's polygons there, each cell's points ordered as DrawCellPolygon orders them and drawn
// as the fan of triangles around its first point, as GL draws a polygon. The parts are drawn
// in order, as many at a time as the array holds: the calls and the vertices are the same
// whatever the number of threads.
#pragma once

#include "scene/Scene.h"

#include <cstdint>
#include <vector>

// What the drawing reads of a scene: the grid's node counts and this frame's arrays.
struct SurfaceGrid {
    int nx, ny, nz;
    float iso;
    const float* density;
    const Float3* nodePos;
    const Float3* nodeNormal;
    // Per edge, indexed by the edge's axis (x, y, z): crossing flags, points and normals.
    const std::uint8_t* flags[3];
    const Float3* points[3];
    const Float3* normals[3];
};

class PolygonArrays {
public:
    // Takes the room for a grid of nx x ny x nz nodes: by default the polygons of a few
    // layers of cells, never less than the largest part. Throws std::bad_alloc.
    void Make(int nx, int ny, int nz, int vertices = 0);

    // Unlit caps in faint blue, then the lit interior cells, as DrawWallCaps and
    // DrawInteriorCells draw them.
    void DrawWallCaps(const SurfaceGrid& grid);
    void DrawInteriorCells(const SurfaceGrid& grid);

    // Vertices the array holds; the vertices of the last stage drawn.
    int Capacity() const { return m_capacity; }
    int LastVertices() const { return m_lastVertices; }

private:
    template <class Parts>
    void Draw(const Parts& parts);

    int m_capacity = 0;
    int m_lastVertices = 0;
    std::vector<Float3> m_vertices;
    std::vector<Float3> m_normals;
    std::vector<int> m_counts;  // per part: its vertices
    std::vector<int> m_offsets; // per part: where they start in this draw
};
