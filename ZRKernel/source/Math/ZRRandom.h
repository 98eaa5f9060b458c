// The process-wide 15-bit pseudo-random generator that the geometry and error codes draw from.
#pragma once

#include "ZRKernelExport.h"

#include <cstdint>

namespace zr
{
// Largest value Rand() returns.
constexpr int RandMax = 32767;

// Next pseudo-random integer in [0, 32767]: the linear congruential sequence of the classic
// Windows C run time, so sequences match the original program for the same seed.
ZRKERNEL_API int Rand();

// Restarts the sequence; the process starts as if seeded with 1.
ZRKERNEL_API void SRand(unsigned int seed);

// One step of Rand()'s sequence on a state of the caller's own (for sequences private to one
// operation): advances state and gives the next value in [0, 32767].
inline int RandStep(uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fffu);
}

// A generator of Rand()'s sequence with a state of its own, for code whose draws must not
// depend on what the rest of the process drew before (tables built the same in every run,
// jitter repeated every frame). A new generator starts as the process does, at seed 1.
class RandGenerator
{
public:
    explicit RandGenerator(uint32_t seed = 1) : m_state(seed) {}
    // Restarts the sequence, as SRand does for the process-wide one.
    void Seed(uint32_t seed) { m_state = seed; }
    // Next value in [0, 32767].
    int Next() { return RandStep(m_state); }

private:
    uint32_t m_state;
};
} // namespace zr
