#include "SceneReplay.h"

#include "view/FluidView.h"

void ReplayDefaultAnimation(CFluidView& view, int frames)
{
    // The first frame steps the zero state (drawing from the random source as its box
    // tests fire), then seeds; every later frame steps once. No key is held, so the
    // camera and the iso level keep their defaults.
    view.StepParticles();
    view.SeedParticles();
    for (int f = 1; f < frames; ++f)
        view.StepParticles();

    view.m_cx = 700;
    view.m_cy = 700;
    view.BuildDensityField();
    view.FindCrossings();
    view.ComputeNodeNormals();
    view.ComputeCrossingNormals();
}
