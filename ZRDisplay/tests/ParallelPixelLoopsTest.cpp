// Scope: the byte squaring into linear light that the background capture and the texture
// copies share, and the background loop on all cores against one thread.
#include "ParallelPixelLoops.h"

#include "SampleStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

TEST(ParallelPixelLoops, BytesAreSquaredIntoLinearLight)
{
    EXPECT_EQ(64, zrdisplay::LinearLightByte(128));
    EXPECT_EQ(156, zrdisplay::LinearLightByte(200));
    EXPECT_EQ(255, zrdisplay::LinearLightByte(255));
    EXPECT_EQ(0, zrdisplay::LinearLightByte(1));
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(b * b / 255, zrdisplay::LinearLightByte(static_cast<std::uint8_t>(b))) << b;

    // The background on all cores gives what one thread gives; an empty one is left alone.
    ClearSampleCaches();
    LinearizeBackgroundImage();
    EXPECT_TRUE(g_backgroundImage.empty());
    g_backgroundWidth = 301;
    g_backgroundHeight = 97;
    g_backgroundImage.resize(301 * 97 * 4);
    for (size_t i = 0; i < g_backgroundImage.size(); ++i)
        g_backgroundImage[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
    std::vector<std::uint8_t> expected = g_backgroundImage;
    zrdisplay::LinearizeBytes(expected.data(), expected.size());
    LinearizeBackgroundImage();
    EXPECT_EQ(expected, g_backgroundImage);
    ClearSampleCaches();
}

} // namespace
