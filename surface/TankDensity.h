// The density field of a big tank on every thread. The rules are the default tank's with the
// tank's node counts: node positions from the box, then every particle's terms 1/d - 1 on
// the nodes of its 9-node window, the particles in index order at every node.
//
// The nodes are split into parts fixed by the grid alone: two layers of nodes along z by
// twenty rows along y (the liquid lies in the lowest layers, so thin layers spread it over
// more parts). Each particle's window's rows and layers are found once, in parts of
// particles; each pair of layers then lists, in index order, the particles whose
// windows meet it; each part zeroes its nodes, writes their positions, and adds the listed
// particles' terms to them, finding each window and its squared distances again from the
// particle's position (the same arithmetic every time). A node belongs to one part, which
// adds its particles in index order: every node sums its terms in the order of the
// one-thread rule, on any number of threads.
#pragma once

#include "scene/Scene.h"

#include <vector>

// A tank's constants of the node grid: the node spacing factors 1 / (n - 1) and the window
// scale factors 1 / n of each axis of n nodes, each a float.
struct DensityConstants {
    float spacingX, spacingY, spacingZ;
    float windowX, windowY, windowZ;
};

class TankDensity {
public:
    // Room for a grid of nx x ny x nz nodes and `particles` particles. Throws std::bad_alloc.
    void Make(int nx, int ny, int nz, int particles);

    // Writes every node's position and density. The positions of the box of the last call
    // are left as they are, and so is the density of a part that took no terms the last time
    // and takes none now (zero already): the arrays must hold what the last call wrote, or
    // Forget() be called first.
    void Build(const DensityConstants& k, const Float3& boxMin, const Float3& boxMax, const Float3* pos,
               float* density, Float3* nodePos);
    // The arrays may hold anything now (another stage wrote them, or they were cleared).
    void Forget();

    // One particle's window ([lo, hi) per axis) and its squared distances to the window's
    // nodes along each axis; empty when the particle adds nothing.
    struct Window {
        static constexpr int NODES = 9;
        bool empty;
        int x0, x1, y0, y1, z0, z1;
        double dx2[NODES];
        double dy2[NODES];
        double dz2[NODES];
    };

private:
    int m_nx = 0, m_ny = 0, m_nz = 0;
    int m_particles = 0;
    int m_layers = 0; // pairs of layers
    std::vector<float> m_axes; // node coordinates: nx along x, then ny, then nz
    // Each particle's window's rows and layers, so that listing a pair of layers' particles
    // reads eight bytes a particle; z0 = z1 = 0 for an empty window.
    struct Span {
        short y0, y1, z0, z1;
    };
    std::vector<Span> m_spans;
    // A particle of a pair of layers' list, with its window's rows, so that a part looks
    // through the list without reading the windows of the particles it leaves out.
    struct Listed {
        int particle;
        short y0, y1;
    };
    std::vector<Listed> m_lists;   // per pair of layers, room for every particle
    std::vector<int> m_listCounts; // per pair of layers
    // Per part: its nodes' density may be other than zero (it took terms the last time, or
    // the array was written elsewhere).
    std::vector<unsigned char> m_partHeld;
    // The box whose node positions the last call wrote, where positionsHeld.
    bool m_positionsHeld = false;
    Float3 m_positionsBox[2] = {};
};
