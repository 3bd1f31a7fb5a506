// The scene after a number of frames of the default animation (no input), rebuilt by
// running the stages that make no GL call in the order the frame cycle runs them.
#pragma once

class CFluidView;

// frames >= 1. Must run on a fresh view in a process that has drawn nothing yet from the
// random source. Leaves this frame's field, crossings and normals in place and the
// client size at 700 x 700.
void ReplayDefaultAnimation(CFluidView& view, int frames);
