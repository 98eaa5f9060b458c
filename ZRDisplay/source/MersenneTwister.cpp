// The twist and tempering of the published 32-bit Mersenne Twister.
#include "MersenneTwister.h"

namespace
{
constexpr int kTwisterMiddleWord = 397;
constexpr std::uint32_t kTwisterMatrix = 0x9908B0DFu;
constexpr std::uint32_t kTwisterUpperBit = 0x80000000u;
constexpr std::uint32_t kTwisterLowerBits = 0x7FFFFFFFu;
} // namespace

void MersenneTwister::Seed(std::uint32_t seed)
{
    words[0] = seed;
    for (int k = 1; k < StateSize; ++k)
        words[k] = 69069u * words[k - 1];
    index = NothingDrawn;
}

void MersenneTwister::Regenerate()
{
    for (int k = 0; k < StateSize; ++k)
    {
        const std::uint32_t y =
            (words[k] & kTwisterUpperBit) | (words[(k + 1) % StateSize] & kTwisterLowerBits);
        words[k] = words[(k + kTwisterMiddleWord) % StateSize] ^ (y >> 1) ^
                   ((y & 1u) ? kTwisterMatrix : 0u);
    }
}

std::uint32_t MersenneTwister::Next()
{
    if (index >= StateSize)
    {
        Regenerate();
        index = 0;
    }
    std::uint32_t y = words[index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y - 1u;
}
