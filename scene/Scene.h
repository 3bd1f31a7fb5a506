// The scene's shared types and constants: points, the node grid and the particle table of
// tank 1, and the constants every tank shares.
#pragma once

#include <cmath>

struct Float3 {
    float x;
    float y;
    float z;
};

constexpr int GRID_NX = 40;
constexpr int GRID_NY = 20;
constexpr int GRID_NZ = 40;
constexpr int GRID_NODES = GRID_NX * GRID_NY * GRID_NZ;
constexpr int PARTICLE_COUNT = 400;

// Tanks: tank k is the default box scaled by k on each axis, with k^3 times the particles
// and nodes. Tank 1, the default, is the scene above.
constexpr int DEFAULT_TANK = 1;
constexpr int MAX_TANK = 5;

// Index steps between neighbouring nodes of tank 1's grid; a scene holds those of its tank.
constexpr int NODE_STEP_X = 1;
constexpr int NODE_STEP_Y = GRID_NX;
constexpr int NODE_STEP_Z = GRID_NX * GRID_NY;

constexpr int NodeIndex(int x, int y, int z)
{
    return (z * GRID_NY + y) * GRID_NX + x;
}

// The density field's factors on tank 1's grid: node spacing (the floats nearest to 1/39
// and 1/19) and window scale (1/40 and 1/20). A scene computes those of its tank.
constexpr float NODE_SPACING_XZ = 0.025641026f;
constexpr float NODE_SPACING_Y = 0.05263158f;
constexpr float WINDOW_SCALE_XZ = 0.025f;
constexpr float WINDOW_SCALE_Y = 0.05f;

// Particle dynamics.
constexpr float GRAVITY_PER_STEP = 0.01f;
constexpr float REPULSION_RADIUS = 0.1f;
constexpr float PUSH_SHARE = 0.5f;
constexpr float RANDOM_SCALE = 0.0001f;
constexpr float WALL_OFFSET_SCALE = 0.001f;
constexpr int RANDOM_MODULUS = 10000;
constexpr Float3 DEFAULT_BOX_MAX = {1.0f, 0.5f, 1.0f};
constexpr Float3 DEFAULT_BOX_MIN = {-1.0f, -0.5f, -1.0f};
// The cells of the bigger tanks' particle step: of side 1/8, more than the repulsion
// radius, so a pair that can push lies in the same or neighbouring cells.
constexpr int CELLS_PER_UNIT = 8;
// The particles of one part of the big tanks' passes that take a particle at a time.
constexpr int PARTICLE_BLOCK = 512;
// The big tanks' counting sort: the columns of cells of one strip, and the particles of one
// block of its first pass.
constexpr int SORT_STRIP = 8;
constexpr int SORT_BLOCK = 2048;
constexpr int StripsOf(int columns)
{
    return (columns + SORT_STRIP - 1) / SORT_STRIP;
}

// Camera and iso level at start, and what one held key changes per frame.
constexpr float DEFAULT_AZIMUTH = -1.5f;
constexpr float DEFAULT_POLAR = 1.5f;
constexpr float DEFAULT_DISTANCE = 3.0f;
constexpr float DEFAULT_ISO_LEVEL = 20.0f;
constexpr float CAMERA_KEY_STEP = 0.1f;
constexpr float ISO_KEY_STEP = 1.0f;
constexpr float DRAG_SCALE = 0.005f;

// Frames start more than this many milliseconds apart.
constexpr unsigned FRAME_INTERVAL_MS = 30;

// Length of a vector, carried in double: sqrt((x*x + y*y) + z*z).
inline double Length3(const Float3& v)
{
    const double x = v.x;
    const double y = v.y;
    const double z = v.z;
    return std::sqrt((x * x + y * y) + z * z);
}
