// Filling the low-discrepancy and shuffled sample tables.
#include "SampleTables.h"

#include "SamplingRoutines.h"
#include "ZRRandom.h"

#include <cmath>
#include <utility>

namespace zrdisplay
{

std::array<ZRPoint3D, kSampleTableSize> g_samplePoints;
std::array<ZRPoint3D, kSampleTableSize> g_sampleSphereDirections;
std::array<ZRPoint3D, kShuffledTableSize> g_shuffledDirections;
std::array<ZRPoint3D, kShuffledTableSize> g_shuffledSquarePoints;

namespace
{

constexpr double kTablePi = 3.14159265358979323846;

// The random shuffle of the C++ library, written out so that every library shuffles alike:
// each element from the second on is exchanged with one at a drawn position up to its own.
// One 15-bit draw covers every position of these tables.
template <std::size_t N>
void ShuffleSampleTable(std::array<ZRPoint3D, N>& table, zr::RandGenerator& generator)
{
    static_assert(N <= static_cast<std::size_t>(zr::RandMax) + 1);
    for (std::size_t k = 1; k < N; ++k)
    {
        const std::size_t j = static_cast<std::size_t>(generator.Next()) % (k + 1);
        std::swap(table[k], table[j]);
    }
}

} // namespace

void BuildSampleTables()
{
    for (int i = 0; i < kSampleTableSize; ++i)
    {
        const double u = RadicalInverse(i, 2);
        const double v = RadicalInverse(i, 7);
        g_samplePoints[i] = ZRPoint3D(u, v, 0.0);
        const double theta = std::acos(1.0 - 2.0 * u);
        const double phi = 2.0 * kTablePi * v;
        g_sampleSphereDirections[i] = NormalizeVector(ZRPoint3D(
            std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)));
    }
    for (int i = 0; i < kShuffledTableSize; ++i)
    {
        const double h = RadicalInverse(i, 2);
        const double l = 2.0 * h - 1.0;
        const double phi = (i + 0.5) / kShuffledTableSize * 2.0 * kTablePi;
        const double r = std::sqrt(1.0 - l * l);
        g_shuffledDirections[i] =
            NormalizeVector(ZRPoint3D(std::cos(phi) * r, std::sin(phi) * r, l));
        g_shuffledSquarePoints[i] =
            ZRPoint3D(static_cast<double>(i) / kShuffledTableSize * 2.0 - 1.0, 2.0 * h - 1.0, 0.0);
    }
    zr::RandGenerator generator(1);
    ShuffleSampleTable(g_shuffledDirections, generator);
    ShuffleSampleTable(g_shuffledSquarePoints, generator);
}

} // namespace zrdisplay
