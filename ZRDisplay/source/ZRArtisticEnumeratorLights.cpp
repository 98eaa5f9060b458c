// The artistic renderer's arithmetic of its light stage: the exposure of a frame, the share of
// each light list a sample draws, the reproducible shuffle of the lists and the reflection blur.
#include "ZRArtisticEnumerator.h"

#include <algorithm>
#include <cmath>

ZRArtisticEnumerator::ExposureKeys ZRArtisticEnumerator::NormaliseExposure(double estimate,
                                                                           double whiteKey,
                                                                           double blackKey)
{
    ExposureKeys keys;
    // An estimate that is no number says as little about the view as one of 0.
    if (estimate == 0.0 || std::isnan(estimate))
        return keys;
    const double limited = std::max(std::min(estimate, 6.0), 0.6);
    const double k = 2.0 * limited;
    keys.exposure = k * k;
    keys.whiteKey = whiteKey / k;
    keys.blackKey = blackKey / k;
    return keys;
}

void ZRArtisticEnumerator::LightShare(std::size_t count, int sample, int samples,
                                      std::size_t& first, std::size_t& last)
{
    first = last = 0;
    if (samples <= 0 || sample < 0 || sample >= samples)
        return;
    // Integer products give the truncated bounds exactly, where n x (k / N) in doubles can
    // land just below a whole number.
    const auto n = static_cast<unsigned long long>(count);
    first = static_cast<std::size_t>(n * static_cast<unsigned>(sample) /
                                     static_cast<unsigned>(samples));
    last = static_cast<std::size_t>(n * (static_cast<unsigned>(sample) + 1u) /
                                    static_cast<unsigned>(samples));
}

std::size_t ZRArtisticEnumerator::UniformIndex(zr::RandGenerator& generator, std::size_t bound)
{
    if (bound <= 1)
        return 0;
    constexpr std::uint64_t kDraw = static_cast<std::uint64_t>(zr::RandMax) + 1;
    std::uint64_t range = kDraw;
    int draws = 1;
    // Four draws (60 bits) cover any list that fits in memory.
    while (range < bound && draws < 4)
    {
        range *= kDraw;
        ++draws;
    }
    // The largest multiple of the bound within the range: values at or above it would make
    // the low indices one draw more likely.
    const std::uint64_t limit = range - range % bound;
    for (;;)
    {
        std::uint64_t value = 0;
        for (int d = 0; d < draws; ++d)
            value = value * kDraw + static_cast<std::uint64_t>(generator.Next());
        if (value < limit || limit == 0)
            return static_cast<std::size_t>(value % bound);
    }
}

void ZRArtisticEnumerator::BlurReflectionMap(std::vector<std::uint8_t>& rgba, int width,
                                             int height)
{
    if (width <= 0 || height <= 0)
        return;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (rgba.size() < size)
        return;
    const auto at = [width](int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)) *
               4;
    };
    // (a + 2b + c) x 0.25 truncated: the sums are never negative, so integer division.
    const auto tap = [](int a, int b, int c) { return static_cast<std::uint8_t>((a + 2 * b + c) / 4); };
    std::vector<std::uint8_t> rows(size);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::size_t left = at(std::max(x - 1, 0), y);
            const std::size_t centre = at(x, y);
            const std::size_t right = at(std::min(x + 1, width - 1), y);
            for (int c = 0; c < 4; ++c)
                rows[centre + c] = tap(rgba[left + c], rgba[centre + c], rgba[right + c]);
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::size_t up = at(x, std::max(y - 1, 0));
            const std::size_t centre = at(x, y);
            const std::size_t down = at(x, std::min(y + 1, height - 1));
            for (int c = 0; c < 4; ++c)
                rgba[centre + c] = tap(rows[up + c], rows[centre + c], rows[down + c]);
        }
}
