// The scene after a number of frames of the default animation (no input), rebuilt by
// running the stages that make no GL call in the order the frame cycle runs them.
#pragma once

#include "view/FluidView.h"

#include <cstring>

// The stages that make no GL call, in the order the frame cycle runs them: those the stage
// measurements time (aquabox-bench, aquabox-stage-timer).
struct TimedStage {
    const char* name;
    void (CFluidView::*run)();
};
inline constexpr TimedStage kTimedStages[] = {
    {"StepParticles", &CFluidView::StepParticles},
    {"BuildDensityField", &CFluidView::BuildDensityField},
    {"FindCrossings", &CFluidView::FindCrossings},
    {"ComputeNodeNormals", &CFluidView::ComputeNodeNormals},
    {"ComputeCrossingNormals", &CFluidView::ComputeCrossingNormals},
};
inline constexpr int kTimedStageCount = sizeof kTimedStages / sizeof kTimedStages[0];

// frames >= 1. Must run on a fresh view in a process that has drawn nothing yet from the
// random source. Leaves this frame's field, crossings and normals in place and the
// client size at 700 x 700.
void ReplayDefaultAnimation(CFluidView& view, int frames);

// The particle step is the only stage that changes its own input: a measurement saves the
// particles once and puts them back between calls, outside the time, so that every call
// works on the same scene.
struct ParticleState {
    Float3 pos[PARTICLE_COUNT], prev[PARTICLE_COUNT], vel[PARTICLE_COUNT];
    void Save(const CFluidView& v)
    {
        std::memcpy(pos, v.m_scene.m_pos, sizeof pos);
        std::memcpy(prev, v.m_scene.m_prevPos, sizeof prev);
        std::memcpy(vel, v.m_scene.m_vel, sizeof vel);
    }
    void Restore(CFluidView& v) const
    {
        std::memcpy(v.m_scene.m_pos, pos, sizeof pos);
        std::memcpy(v.m_scene.m_prevPos, prev, sizeof prev);
        std::memcpy(v.m_scene.m_vel, vel, sizeof vel);
    }
};
