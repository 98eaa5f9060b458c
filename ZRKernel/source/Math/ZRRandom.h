// The process-wide 15-bit pseudo-random generator that the geometry and error codes draw from.
#pragma once

#include "ZRKernelExport.h"

namespace zr
{
// Largest value Rand() returns.
constexpr int RandMax = 32767;

// Next pseudo-random integer in [0, 32767]: the linear congruential sequence of the classic
// Windows C run time, so sequences match the original program for the same seed.
ZRKERNEL_API int Rand();

// Restarts the sequence; the process starts as if seeded with 1.
ZRKERNEL_API void SRand(unsigned int seed);
} // namespace zr
