// The straightforward stages: each formula of the particle step, the density field, the
// crossings and the normals carried out one node, one edge, one pair at a time, exactly
// as written. They work on a view's members like the program's own stages, and are the
// standard the fast stages are held to (tests) and measured against (benchmarks).
#pragma once

#include <cstdint>

class CFluidView;

// A generator of its own with the C runtime's sequence, so that a reference scene can
// draw the same values as the program without touching the program's source.
class ReferenceRandom {
public:
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t m_state = 1;
};

void ReferenceSeedParticles(CFluidView& view, ReferenceRandom& random);
void ReferenceStepParticles(CFluidView& view, ReferenceRandom& random);
void ReferenceBuildDensityField(CFluidView& view);
void ReferenceFindCrossings(CFluidView& view);
void ReferenceComputeNodeNormals(CFluidView& view);
void ReferenceComputeCrossingNormals(CFluidView& view);
