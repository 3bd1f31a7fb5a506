// Making a scene for its tank, and putting it back as it was made.
#include "scene/FluidScene.h"

#include "parallel/Workers.h"

#include <algorithm>

namespace {

// The double quotient 1 / n, rounded to float.
constexpr float Reciprocal(int n)
{
    // Neither factor divides by zero: the smallest count passed is GRID_NY - 1 = 19. Tank 2 gets
    // 1/79 as its node spacing along x and 1/80 as its window scale.
    return static_cast<float>(1.0 / static_cast<double>(n));
}

// The comparison is exact, so changing GRID_NX or GRID_NY without its decimal constants stops the
// build.
static_assert(Reciprocal(GRID_NX - 1) == NODE_SPACING_XZ && Reciprocal(GRID_NY - 1) == NODE_SPACING_Y &&
                  Reciprocal(GRID_NX) == WINDOW_SCALE_XZ && Reciprocal(GRID_NY) == WINDOW_SCALE_Y,
              "tank 1's grid factors are those of its constants");

} // namespace

// Tank k scales the default box by k on each axis, with k times the nodes along each axis
// and k^3 times the particles. The arrays are allocated here, zero-filled, and only here.
FluidScene::FluidScene(int tank)
    : m_tank(tank), m_nx(GRID_NX * tank), m_ny(GRID_NY * tank), m_nz(GRID_NZ * tank),
      m_nodes(m_nx * m_ny * m_nz), m_stepY(m_nx), m_stepZ(m_nx * m_ny),
      m_particleCount(PARTICLE_COUNT * tank * tank * tank), m_nodeSpacingXZ(Reciprocal(m_nx - 1)),
      m_nodeSpacingY(Reciprocal(m_ny - 1)), m_windowScaleXZ(Reciprocal(m_nx)), m_windowScaleY(Reciprocal(m_ny)),
      m_azimuth(DEFAULT_AZIMUTH), m_polar(DEFAULT_POLAR), m_distance(DEFAULT_DISTANCE * static_cast<float>(tank)),
      m_isoLevel(DEFAULT_ISO_LEVEL), m_density(m_nodes), m_nodePos(m_nodes), m_crossX(m_nodes), m_crossY(m_nodes),
      m_crossZ(m_nodes), m_crossNormalX(m_nodes), m_crossNormalY(m_nodes), m_crossNormalZ(m_nodes),
      m_nodeNormal(m_nodes), m_hasCrossX(m_nodes), m_hasCrossY(m_nodes), m_hasCrossZ(m_nodes),
      m_pos(m_particleCount), m_prevPos(m_particleCount), m_vel(m_particleCount), m_boxMax{}, m_boxMin{},
      m_seeded(0), m_step(0), m_cellsX(tank == DEFAULT_TANK ? 0 : CELLS_PER_UNIT * 2 * tank),
      m_cellsY(tank == DEFAULT_TANK ? 0 : CELLS_PER_UNIT * tank), m_cellsZ(m_cellsX),
      m_cellOf(tank == DEFAULT_TANK ? 0 : m_particleCount), m_stripOf(tank == DEFAULT_TANK ? 0 : m_particleCount), m_cellStart(m_cellsX * m_cellsY * m_cellsZ + 1),
      m_cellOrder(tank == DEFAULT_TANK ? 0 : m_particleCount), m_cellPos(tank == DEFAULT_TANK ? 0 : m_particleCount),
      m_blockStripCount(tank == DEFAULT_TANK ? 0
                                             : (m_particleCount + SORT_BLOCK - 1) / SORT_BLOCK *
                                                   StripsOf(m_cellsX * m_cellsY)),
      m_stripOrder(tank == DEFAULT_TANK ? 0 : m_particleCount), m_columnOrder(m_cellsX * m_cellsY),
      m_cellRowHeld(tank == DEFAULT_TANK ? 0 : m_ny * m_nz), m_crossRowHeld(tank == DEFAULT_TANK ? 0 : m_ny * m_nz)
{
    // Tank 1 steps by pairs and returns before any cell code, so its column marks stay null.
    if (tank != DEFAULT_TANK) {
        m_tankDensity.Make(m_nx, m_ny, m_nz, m_particleCount);
        // The trailing parentheses zero the marks. The first repulsion round is number 1, so no
        // column looks done before it has run. Tank 2 has 32 x 16 = 512 of them.
        m_columnDone.reset(new std::atomic<std::uint32_t>[std::size_t(m_cellsX) * std::size_t(m_cellsY)]());
    }
    ForgetWhatPartsWrote();
}

// A 1 means the row may hold something, the cautious answer whatever the arrays contain. In tank 1
// both row arrays are empty and the fills do nothing.
void FluidScene::ForgetWhatPartsWrote()
{
    m_tankDensity.Forget();
    std::fill(m_cellRowHeld.begin(), m_cellRowHeld.end(), std::uint8_t(1));
    std::fill(m_crossRowHeld.begin(), m_crossRowHeld.end(), std::uint8_t(1));
}

bool FluidScene::SharesWork() const
{
    return m_tank != DEFAULT_TANK && workers::ThreadCount() > 1;
}

// Keeps every allocation. The sort's arrays are left as they are, since each step rewrites them
// before reading. The column marks stay with their round counter: after one step all marks hold 1,
// and a counter restarted at 0 would make the next round 1 too, so no column would wait.
void FluidScene::Reset()
{
    m_azimuth = DEFAULT_AZIMUTH;
    m_polar = DEFAULT_POLAR;
    m_distance = DEFAULT_DISTANCE * static_cast<float>(m_tank);
    m_isoLevel = DEFAULT_ISO_LEVEL;
    m_density.Clear();
    m_nodePos.Clear();
    m_crossX.Clear();
    m_crossY.Clear();
    m_crossZ.Clear();
    m_crossNormalX.Clear();
    m_crossNormalY.Clear();
    m_crossNormalZ.Clear();
    m_nodeNormal.Clear();
    m_hasCrossX.Clear();
    m_hasCrossY.Clear();
    m_hasCrossZ.Clear();
    m_pos.Clear();
    m_prevPos.Clear();
    m_vel.Clear();
    // The box has no extent until SeedParticles sets it.
    m_boxMax = Float3{};
    m_boxMin = Float3{};
    // Until the next seeding the bigger tanks' step returns at once.
    m_seeded = 0;
    m_step = 0;
    // Without this, a stage could leave alone density it remembers writing, though Clear has just
    // zeroed it.
    ForgetWhatPartsWrote();
}
