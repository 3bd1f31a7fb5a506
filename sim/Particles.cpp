// Particle seeding and dynamics: motion by the last displacement, gravity, pairwise
// repulsion and the box constraint. Velocities are displacements per step. This is tank 1's
// step, every ordered pair in index order; the bigger tanks step by cells (CellStep.cpp).
#include "scene/FluidScene.h"

#include "framework/System.h"
#include "sim/PairPush.h"
#include "view/SimdLevel.h"

#include <cmath>
#include <cstdint>

namespace {

// A fresh random value r as (r mod 10000) * 0.0001, carried in double.
double RandomFraction()
{
    return static_cast<double>(crt::rand() % RANDOM_MODULUS) * static_cast<double>(RANDOM_SCALE);
}

// Puts a coordinate that left [lo, hi] back onto the wall it crossed, a little inside.
void ConstrainCoordinate(float& c, float lo, float hi)
{
    if (c < lo)
        c = static_cast<float>(static_cast<double>(lo) + RandomFraction() * static_cast<double>(WALL_OFFSET_SCALE));
    if (c > hi)
        c = static_cast<float>(static_cast<double>(hi) - RandomFraction() * static_cast<double>(WALL_OFFSET_SCALE));
}

// The block filters test a partner against where particle i stood when its row, or the
// last restart, began, with a radius wider by its drift: while i has drifted less than
// 0.01, a partner it can push now lies within 0.1000001 + 0.01 of that start, so the
// float q there is below 0.1100001^2 * (1 + 2^-21) < 0.0121001 < 0.0122f. The drift is
// measured in float as a sum of squares, below DRIFT_LIMIT only while the exact drift is
// below 0.01 (three roundings of 2^-24 on each path, underflow far below the limit).
// Filtering from a start that the pushes do not change lets the next candidates be
// found while a push is still being computed.
constexpr float WIDE_LIMIT = 0.0122f;
constexpr float DRIFT_LIMIT = 0.0000999f;

// One pair at a time, the float filter in front of the exact test.
void RepelScalar(Float3* pos)
{
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        for (int j = 0; j < PARTICLE_COUNT; ++j) {
            const float dx = pos[i].x - pos[j].x;
            const float dy = pos[i].y - pos[j].y;
            const float dz = pos[i].z - pos[j].z;
            if (j != i && (dx * dx + dy * dy) + dz * dz < PREFILTER_LIMIT)
                Push(pos[i].x, pos[i].y, pos[i].z, pos[j].x, pos[j].y, pos[j].z);
        }
    }
}

#if defined(__SSE2__)
// Partners are filtered a block at a time, one bit of a mask each.
constexpr int BLOCK = 40;
static_assert(BLOCK <= 64 && BLOCK % 8 == 0 && PARTICLE_COUNT % BLOCK == 0, "whole vectors and blocks, one mask");

// The positions, one array per coordinate, while the pairs push.
struct Columns {
    alignas(32) float x[PARTICLE_COUNT];
    alignas(32) float y[PARTICLE_COUNT];
    alignas(32) float z[PARTICLE_COUNT];
};

// Bit k set where partner b + k passes the float filter against (ax, ay, az).
struct Sse2Filter {
    static std::uint64_t Quarter(const Columns& c, __m128 ax, __m128 ay, __m128 az, int b)
    {
        const __m128 dx = _mm_sub_ps(ax, _mm_load_ps(c.x + b));
        const __m128 dy = _mm_sub_ps(ay, _mm_load_ps(c.y + b));
        const __m128 dz = _mm_sub_ps(az, _mm_load_ps(c.z + b));
        const __m128 q = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
        return static_cast<std::uint64_t>(_mm_movemask_ps(_mm_cmplt_ps(q, _mm_set1_ps(WIDE_LIMIT))));
    }
    static std::uint64_t Candidates(const Columns& c, float ax, float ay, float az, int b)
    {
        const __m128 vx = _mm_set1_ps(ax);
        const __m128 vy = _mm_set1_ps(ay);
        const __m128 vz = _mm_set1_ps(az);
        std::uint64_t mask = 0;
        for (int k = 0; k < BLOCK; k += 4)
            mask |= Quarter(c, vx, vy, vz, b + k) << k;
        return mask;
    }
};

#ifdef AQUABOX_X86
struct Avx2Filter {
    __attribute__((target("avx2"))) static std::uint64_t Candidates(const Columns& c, float ax, float ay, float az, int b)
    {
        const __m256 vx = _mm256_set1_ps(ax);
        const __m256 vy = _mm256_set1_ps(ay);
        const __m256 vz = _mm256_set1_ps(az);
        const __m256 limit = _mm256_set1_ps(WIDE_LIMIT);
        std::uint64_t mask = 0;
        for (int k = 0; k < BLOCK; k += 8) {
            const __m256 dx = _mm256_sub_ps(vx, _mm256_load_ps(c.x + b + k));
            const __m256 dy = _mm256_sub_ps(vy, _mm256_load_ps(c.y + b + k));
            const __m256 dz = _mm256_sub_ps(vz, _mm256_load_ps(c.z + b + k));
            const __m256 q = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)), _mm256_mul_ps(dz, dz));
            mask |= static_cast<std::uint64_t>(_mm256_movemask_ps(_mm256_cmp_ps(q, limit, _CMP_LT_OQ))) << k;
        }
        return mask;
    }
};
#endif

// Every ordered pair in index order, each push applied at once so later pairs see it.
// Particle i stays in registers while its partners go by; once it has drifted too far
// from where the filters stand, they restart there after the partner it just pushed.
template <class Filter>
inline __attribute__((always_inline)) void Repel(Float3* pos)
{
    Columns c;
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        c.x[i] = pos[i].x;
        c.y[i] = pos[i].y;
        c.z[i] = pos[i].z;
    }
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        float ax = c.x[i];
        float ay = c.y[i];
        float az = c.z[i];
        float sx = ax;
        float sy = ay;
        float sz = az;
        // A particle passes its own filter: its bit is cleared before the walk.
        const int self = i % BLOCK;
        const int own = i - self;
        int j = 0;
        while (j < PARTICLE_COUNT) {
            const int b = j - j % BLOCK;
            std::uint64_t mask = Filter::Candidates(c, sx, sy, sz, b) & (~std::uint64_t{0} << (j - b));
            if (b == own)
                mask &= ~(std::uint64_t{1} << self);
            j = b + BLOCK;
            while (mask != 0) {
                const int k = b + __builtin_ctzll(mask);
                mask &= mask - 1;
                if (!Push(ax, ay, az, c.x[k], c.y[k], c.z[k]))
                    continue;
                const float ex = ax - sx;
                const float ey = ay - sy;
                const float ez = az - sz;
                if ((ex * ex + ey * ey) + ez * ez < DRIFT_LIMIT)
                    continue;
                sx = ax;
                sy = ay;
                sz = az;
                j = k + 1;
                break;
            }
        }
        c.x[i] = ax;
        c.y[i] = ay;
        c.z[i] = az;
    }
    for (int i = 0; i < PARTICLE_COUNT; ++i)
        pos[i] = {c.x[i], c.y[i], c.z[i]};
}

void RepelSse2(Float3* pos)
{
    Repel<Sse2Filter>(pos);
}

#ifdef AQUABOX_X86
__attribute__((target("avx2"))) void RepelAvx2(Float3* pos)
{
    Repel<Avx2Filter>(pos);
}
#endif
#endif

} // namespace

// Tank k scales the box and the block by k: each coordinate is drawn as in tank 1 and
// multiplied by k, one float multiplication (exact for tank 1).
void FluidScene::SeedParticles()
{
    const float k = static_cast<float>(m_tank);
    m_boxMax = {DEFAULT_BOX_MAX.x * k, DEFAULT_BOX_MAX.y * k, DEFAULT_BOX_MAX.z * k};
    m_boxMin = {DEFAULT_BOX_MIN.x * k, DEFAULT_BOX_MIN.y * k, DEFAULT_BOX_MIN.z * k};
    for (int i = 0; i < m_particleCount; ++i) {
        const float z = static_cast<float>(RandomFraction()) * k;
        const float y = static_cast<float>(RandomFraction()) * k;
        const float x = static_cast<float>(RandomFraction()) * k;
        m_pos[i] = {x, y, z};
        m_vel[i] = {0.0f, 0.0f, 0.0f};
        m_prevPos[i] = m_pos[i];
    }
    m_seeded = 1;
    m_step = 0;
}

void FluidScene::StepParticles()
{
    if (m_tank != DEFAULT_TANK) {
        StepParticlesByCells();
        return;
    }
    for (int i = 0; i < m_particleCount; ++i) {
        Float3& p = m_pos[i];
        p.x = p.x + m_vel[i].x;
        p.y = p.y + m_vel[i].y;
        p.z = p.z + m_vel[i].z;
        p.z = p.z - GRAVITY_PER_STEP;
    }

    switch (ActiveSimdLevel()) {
#ifdef AQUABOX_X86
    case SimdLevel::AVX2:
        RepelAvx2(m_pos);
        break;
#endif
#if defined(__SSE2__)
    case SimdLevel::SSE2:
        RepelSse2(m_pos);
        break;
#endif
    default:
        RepelScalar(m_pos);
        break;
    }

    for (Float3& p : m_pos) {
        ConstrainCoordinate(p.x, m_boxMin.x, m_boxMax.x);
        ConstrainCoordinate(p.y, m_boxMin.y, m_boxMax.y);
        ConstrainCoordinate(p.z, m_boxMin.z, m_boxMax.z);
    }

    for (int i = 0; i < m_particleCount; ++i) {
        m_vel[i].x = m_pos[i].x - m_prevPos[i].x;
        m_vel[i].y = m_pos[i].y - m_prevPos[i].y;
        m_vel[i].z = m_pos[i].z - m_prevPos[i].z;
    }
    for (int i = 0; i < m_particleCount; ++i)
        m_prevPos[i] = m_pos[i];
}
