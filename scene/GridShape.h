// The shape of a scene's node grid for the stages that walk it: node counts and index steps.
// Tank 1's is known when the code is compiled, so its stages keep their fixed strides and
// loop counts; the bigger tanks' are read at run time. A stage is written once, as a
// template over the shape, and FluidScene::WithGrid runs it on the scene's.
#pragma once

#include "scene/Scene.h"

// Rows of nodes go in runs of RUN_NODES nodes along x (every tank's rows are whole runs);
// a run of cells is as long, but the last run of a row, which has one cell fewer. A stage
// that needs the x edge to the next run takes that run's first node too.
constexpr int RUN_NODES = GRID_NX;

struct TankOneGrid {
    static constexpr int nx = GRID_NX;
    static constexpr int ny = GRID_NY;
    static constexpr int nz = GRID_NZ;
    static constexpr int stepY = NODE_STEP_Y;
    static constexpr int stepZ = NODE_STEP_Z;
    static constexpr int Index(int x, int y, int z) { return NodeIndex(x, y, z); }
    // Cells in the run of cells that starts at x0: the row's 39.
    static constexpr int RunCells(int) { return GRID_NX - 1; }
    // Nodes in the run of nodes that starts at x0, the next run's first included: the row's 40.
    static constexpr int RunNodes(int) { return GRID_NX; }
};

struct SceneGrid {
    int nx;
    int ny;
    int nz;
    int stepY;
    int stepZ;
    int Index(int x, int y, int z) const { return z * stepZ + y * stepY + x; }
    int RunCells(int x0) const { return x0 + RUN_NODES < nx ? RUN_NODES : RUN_NODES - 1; }
    int RunNodes(int x0) const { return x0 + RUN_NODES < nx ? RUN_NODES + 1 : RUN_NODES; }
};
