// The sub-pixel offsets of the jittered passes of an accumulation render of a view (the
// pass count comes from ZRDisplayInterface::GLGetAntialiasPasses).
#pragma once

#include "MersenneTwister.h"
#include "ZRDisplayExport.h"

// The jitter of the passes of one accumulation render. Every render starts a fresh sequence
// from the same seed, so two renders of the same scene give the same picture. Pass 0 is not
// jittered; every later pass draws two numbers and maps each to (u - 0.5) * 2, i.e. up to
// one pixel of the projection's translation, which is half a pixel in each direction.
class ZRDISPLAY_API ZRAntiAliasJitter
{
public:
    static constexpr unsigned Seed = 7937u;

    ZRAntiAliasJitter();

    // The offsets of pass `pass`; passes must be asked for in order 0, 1, 2, ...
    void ForPass(int pass, double& jitterX, double& jitterY);

private:
    double NextOffset();

    MersenneTwister m_cTwister;
};
