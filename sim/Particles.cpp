// Particle seeding and dynamics: motion by the last displacement, gravity, pairwise
// repulsion and the box constraint. Velocities are displacements per step.
#include "view/FluidView.h"

#include "framework/System.h"

#include <cmath>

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

} // namespace

void CFluidView::SeedParticles()
{
    m_boxMax = DEFAULT_BOX_MAX;
    m_boxMin = DEFAULT_BOX_MIN;
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        const float z = static_cast<float>(RandomFraction());
        const float y = static_cast<float>(RandomFraction());
        const float x = static_cast<float>(RandomFraction());
        m_pos[i] = {x, y, z};
        m_vel[i] = {0.0f, 0.0f, 0.0f};
        m_prevPos[i] = m_pos[i];
    }
}

void CFluidView::StepParticles()
{
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        Float3& p = m_pos[i];
        p.x = p.x + m_vel[i].x;
        p.y = p.y + m_vel[i].y;
        p.z = p.z + m_vel[i].z;
        p.z = p.z - GRAVITY_PER_STEP;
    }

    // Every ordered pair, each push applied at once so later pairs see it.
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        for (int j = 0; j < PARTICLE_COUNT; ++j) {
            if (j == i)
                continue;
            Float3& a = m_pos[i];
            Float3& b = m_pos[j];
            const float delta[3] = {a.x - b.x, a.y - b.y, a.z - b.z};
            const double dx = delta[0];
            const double dy = delta[1];
            const double dz = delta[2];
            const float d = static_cast<float>(std::sqrt((dx * dx + dy * dy) + dz * dz));
            // Coincident particles have no direction to be pushed in.
            if (!(d < REPULSION_RADIUS) || d == 0.0f)
                continue;
            const double dd = d;
            const double s = static_cast<float>((static_cast<double>(REPULSION_RADIUS) - dd) * static_cast<double>(PUSH_SHARE));
            float* pa[3] = {&a.x, &a.y, &a.z};
            float* pb[3] = {&b.x, &b.y, &b.z};
            for (int k = 0; k < 3; ++k)
                *pa[k] = static_cast<float>(static_cast<double>(*pa[k]) + (static_cast<double>(delta[k]) / dd) * s);
            for (int k = 0; k < 3; ++k)
                *pb[k] = static_cast<float>(static_cast<double>(*pb[k]) - (static_cast<double>(delta[k]) / dd) * s);
        }
    }

    for (Float3& p : m_pos) {
        ConstrainCoordinate(p.x, m_boxMin.x, m_boxMax.x);
        ConstrainCoordinate(p.y, m_boxMin.y, m_boxMax.y);
        ConstrainCoordinate(p.z, m_boxMin.z, m_boxMax.z);
    }

    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        m_vel[i].x = m_pos[i].x - m_prevPos[i].x;
        m_vel[i].y = m_pos[i].y - m_prevPos[i].y;
        m_vel[i].z = m_pos[i].z - m_prevPos[i].z;
    }
    for (int i = 0; i < PARTICLE_COUNT; ++i)
        m_prevPos[i] = m_pos[i];
}
