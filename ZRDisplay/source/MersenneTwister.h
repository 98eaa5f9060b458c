// The 32-bit Mersenne Twister that every ray worker and styled renderer draws from.
#pragma once

#include "ZRDisplayExport.h"

#include <cstdint>

// MT19937 on a state of its own: each worker thread and each renderer owns one, so draws
// never race and a state seeded the same way repeats its sequence.
struct ZRDISPLAY_API MersenneTwister
{
    static constexpr int StateSize = 624;
    // The draw index of a state from which nothing was drawn yet: the next draw regenerates.
    static constexpr std::uint16_t NothingDrawn = 0xFFFF;
    // What the largest value Next can give (from a tempered 0) counts as when a fraction is
    // needed, 1 - 2^-32, so that fractions stay below 1.
    static constexpr double LargestFraction = 0.9999999997671694;

    std::uint32_t words[StateSize] = {};
    std::uint16_t index = NothingDrawn;

    // Word 0 = seed, word k = 69069 * word k-1 (modulo 2^32), nothing drawn yet.
    void Seed(std::uint32_t seed);
    // Twists all 624 words into new ones.
    void Regenerate();
    // The next tempered word minus 1 (modulo 2^32). The first draw of a state and every 624th
    // after it regenerate the words first.
    std::uint32_t Next();
    // Next divided by 4294967295, LargestFraction for 0xFFFFFFFF: a value in [0, 1).
    double NextFraction() { return ToFraction(Next()); }
    static double ToFraction(std::uint32_t value)
    {
        return value == 0xFFFFFFFFu ? LargestFraction : value / 4294967295.0;
    }
};
