// The sampling kernel that each image-space and styled renderer owns.
#pragma once

#include "ZRDisplayExport.h"

// Holds how the ray passes of its renderer perturb glossy directions. The threaded passes
// that use it are launched through it.
class ZRDISPLAY_API SampleKernel
{
public:
    // Random offsets from the worker's generator, table directions per 5 x 5 pixel tile, or
    // angles patterned over 3 x 3 pixels with random radii.
    enum SamplingMode : int
    {
        SamplingRandom = 0,
        SamplingTable = 1,
        SamplingPattern = 2,
    };

    // (Re)builds the process-wide sample tables and selects the patterned sampling. Called
    // when the owning renderer is constructed, on the rendering thread, never during a pass.
    void Build();

    int GetSamplingMode() const { return m_nSamplingMode; }

private:
    int m_nSamplingMode = SamplingRandom;
};
