// The linear-light loops of the styled renderers.
#include "ParallelPixelLoops.h"

#include "SampleStore.h"

#include <algorithm>
#include <array>

namespace
{

// The 256 answers, worked out once: f = b / 255 in single precision, squared in double
// precision, back to single precision, times 255, truncated.
const std::array<std::uint8_t, 256>& LinearLightTable()
{
    static const std::array<std::uint8_t, 256> table = []
    {
        std::array<std::uint8_t, 256> t{};
        for (int b = 0; b < 256; ++b)
        {
            const float f = static_cast<float>(b) / 255.0f;
            const auto square = static_cast<float>(static_cast<double>(f) * f);
            t[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(square * 255.0f);
        }
        return t;
    }();
    return table;
}

} // namespace

namespace zrdisplay
{

std::uint8_t LinearLightByte(std::uint8_t b)
{
    return LinearLightTable()[b];
}

void LinearizeBytes(std::uint8_t* bytes, std::size_t count)
{
    const auto& table = LinearLightTable();
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = table[bytes[i]];
}

} // namespace zrdisplay

void LinearizeBackgroundImage()
{
    if (g_backgroundWidth <= 0 || g_backgroundHeight <= 0)
        return;
    const auto count = static_cast<long long>(std::min<std::size_t>(
        g_backgroundImage.size(),
        static_cast<std::size_t>(g_backgroundWidth) * g_backgroundHeight * 4));
    const auto& table = LinearLightTable();
    std::uint8_t* bytes = g_backgroundImage.data();
#pragma omp parallel for schedule(static)
    for (long long i = 0; i < count; ++i)
        bytes[i] = table[bytes[i]];
}
