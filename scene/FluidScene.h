// The scene: the particles and the box that holds them, the camera, the iso level, and the
// node grid with its density field, crossings and normals, every array sized for the tank
// when the scene is made. Its stages compute these members in place (each defined in the
// folder of its subsystem, sim/ and surface/); it knows no window and no GL context, so a
// tool or a test can step, dump and compare one with nothing else.
#pragma once

#include "scene/GridShape.h"
#include "scene/Scene.h"
#include "surface/TankDensity.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

// One array of a scene: allocated zero-filled when the scene is made, never in a frame. It
// reads as a plain array: it converts to a pointer to its first element.
template <typename T>
class SceneArray {
public:
    SceneArray() = default;
    explicit SceneArray(int count) : m_data(new T[static_cast<std::size_t>(count)]()), m_count(count) {}

    operator T*() { return m_data.get(); }
    operator const T*() const { return m_data.get(); }
    T* begin() { return m_data.get(); }
    T* end() { return m_data.get() + m_count; }
    const T* begin() const { return m_data.get(); }
    const T* end() const { return m_data.get() + m_count; }
    int size() const { return m_count; }
    std::size_t bytes() const { return sizeof(T) * static_cast<std::size_t>(m_count); }
    void Clear() { std::fill(begin(), end(), T{}); }

private:
    std::unique_ptr<T[]> m_data;
    int m_count = 0;
};

class FluidScene {
public:
    // The scene of tank `tank` (DEFAULT_TANK to MAX_TANK) as at the program's start: the
    // camera and iso level at their defaults, everything else zero. Throws std::bad_alloc
    // when its arrays cannot be had.
    explicit FluidScene(int tank = DEFAULT_TANK);

    // Everything as when the scene was made, in the same tank.
    void Reset();

    int Tank() const { return m_tank; }

    // Node (x, y, z) of this scene's grid: +1 along x, m_stepY along y, m_stepZ along z.
    int NodeIndex(int x, int y, int z) const { return (z * m_ny + y) * m_nx + x; }

    // Calls f(grid) with the shape of this scene's grid: a TankOneGrid in tank 1, else a
    // SceneGrid.
    template <class F>
    void WithGrid(F&& f) const
    {
        if (m_tank == DEFAULT_TANK)
            f(TankOneGrid{});
        else
            f(SceneGrid{m_nx, m_ny, m_nz, m_stepY, m_stepZ});
    }

    // Whether the stages share their work among threads: in tanks 2 to 5 on more than one
    // thread. They then split it into parts fixed by the tank (surface/TankGrid.h,
    // surface/TankDensity.h), and give the bits of the one-thread stages.
    bool SharesWork() const;

    // ---- Stages, in the order the frame cycle calls them ------------------------------
    // Tank 1 steps every ordered pair in index order; the bigger tanks step by cells.
    void StepParticles();
    void StepParticlesByCells();
    void SeedParticles();
    void BuildDensityField();
    void FindCrossings();
    void ComputeNodeNormals();
    void ComputeCrossingNormals();

    // Crossing of the iso level on the edge p1-p2; writes out only when it returns true.
    static bool EdgeCrossing(const Float3& p1, float d1, const Float3& p2, float d2, float iso, Float3& out);

    // ---- Sizes of the tank, fixed when the scene is made ------------------------------
    int m_tank;
    int m_nx, m_ny, m_nz; // nodes along each axis
    int m_nodes;          // m_nx * m_ny * m_nz
    int m_stepY, m_stepZ; // index steps of a node along y and z (along x it is 1)
    int m_particleCount;
    // The grid factors of the density field, each the double quotient rounded once to
    // float: node spacing f(1.0 / (m_nx - 1)) and f(1.0 / (m_ny - 1)), window scale
    // f(1.0 / m_nx) and f(1.0 / m_ny). Tank 1's are its named constants.
    float m_nodeSpacingXZ, m_nodeSpacingY;
    float m_windowScaleXZ, m_windowScaleY;

    // ---- Scene state, in declaration order --------------------------------------------
    float m_azimuth;
    float m_polar;
    float m_distance;
    float m_isoLevel;
    SceneArray<float> m_density;
    SceneArray<Float3> m_nodePos;
    SceneArray<Float3> m_crossX;
    SceneArray<Float3> m_crossY;
    SceneArray<Float3> m_crossZ;
    SceneArray<Float3> m_crossNormalX;
    SceneArray<Float3> m_crossNormalY;
    SceneArray<Float3> m_crossNormalZ;
    SceneArray<Float3> m_nodeNormal;
    SceneArray<std::uint8_t> m_hasCrossX;
    SceneArray<std::uint8_t> m_hasCrossY;
    SceneArray<std::uint8_t> m_hasCrossZ;
    SceneArray<Float3> m_pos;
    SceneArray<Float3> m_prevPos;
    SceneArray<Float3> m_vel;
    Float3 m_boxMax;
    Float3 m_boxMin;

    // ---- The particle step of tanks 2 to 5 (sim/CellStep.cpp) -------------------------
    // Whether the particles have been seeded, and the steps since: the key of the wall
    // offsets.
    std::uint8_t m_seeded;
    std::uint32_t m_step;
    // The lattice of cells the particles are sorted into, and the sort: each particle's
    // cell, each cell's first slot (and one past the last cell's), the particles by slot and
    // their positions in that order. Empty in tank 1.
    int m_cellsX, m_cellsY, m_cellsZ;
    SceneArray<int> m_cellOf;
    SceneArray<int> m_stripOf; // each particle's strip of columns (the sort's first pass)
    SceneArray<int> m_cellStart;
    SceneArray<int> m_cellOrder;
    SceneArray<Float3> m_cellPos;
    // The sort's first pass: each block of particles' count of every strip of columns, and
    // the particles by strip.
    SceneArray<int> m_blockStripCount;
    SceneArray<int> m_stripOrder;
    SceneArray<int> m_columnOrder; // the columns in the order they are handed out
    // Per column, the repulsion round it last ran in; the rounds count every step of this
    // scene, and Reset keeps counting, so that a round's number is never an earlier one's.
    std::unique_ptr<std::atomic<std::uint32_t>[]> m_columnDone;
    std::uint32_t m_repelRound = 0;

    // The density field's parts in tanks 2 to 5: room made with the scene.
    TankDensity m_tankDensity;
    // What the parts' stages of tanks 2 to 5 know of what they wrote the last time, so as
    // to leave alone what has not changed (the density's in m_tankDensity): per row of cells
    // (y, z), whether the cells' normals may be other than zero, and per row of nodes,
    // whether the crossing normals may be. Any other writer of these arrays says so (Reset,
    // the one-thread stages): everything then may hold anything.
    SceneArray<std::uint8_t> m_cellRowHeld;
    SceneArray<std::uint8_t> m_crossRowHeld;
    void ForgetWhatPartsWrote();
};
