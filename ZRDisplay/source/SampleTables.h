// The process-wide sample tables that SampleKernel::Build fills.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

#include <array>

namespace zrdisplay
{

constexpr int kSampleTableSize = 10000;
constexpr int kShuffledTableSize = 1000;

// (RadicalInverse(i, 2), RadicalInverse(i, 7), 0).
ZRDISPLAY_API extern std::array<ZRPoint3D, kSampleTableSize> g_samplePoints;
// Directions spread evenly over the sphere by the same two sequences.
ZRDISPLAY_API extern std::array<ZRPoint3D, kSampleTableSize> g_sampleSphereDirections;
// Unit directions over the sphere in a shuffled order (GetTableDirection).
ZRDISPLAY_API extern std::array<ZRPoint3D, kShuffledTableSize> g_shuffledDirections;
// Points of the square -1..1 in a shuffled order (GetSampleDirection).
ZRDISPLAY_API extern std::array<ZRPoint3D, kShuffledTableSize> g_shuffledSquarePoints;

// Fills the four tables. The shuffles draw from a generator of their own started at seed 1,
// so the tables are the same in every run, whatever the process drew before.
ZRDISPLAY_API void BuildSampleTables();

} // namespace zrdisplay
