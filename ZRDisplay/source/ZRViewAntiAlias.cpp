#include "ZRViewAntiAlias.h"

ZRAntiAliasJitter::ZRAntiAliasJitter()
{
    m_cTwister.Seed(Seed);
}

double ZRAntiAliasJitter::NextOffset()
{
    // The shared twister hands out its tempered word minus 1; the jitter wants the tempered
    // word itself, as the reference generator gives it.
    const std::uint32_t word = m_cTwister.Next() + 1u;
    return (MersenneTwister::ToFraction(word) - 0.5) * 2.0;
}

void ZRAntiAliasJitter::ForPass(int pass, double& jitterX, double& jitterY)
{
    if (pass <= 0)
    {
        jitterX = jitterY = 0.0;
        return;
    }
    jitterX = NextOffset();
    jitterY = NextOffset();
}
