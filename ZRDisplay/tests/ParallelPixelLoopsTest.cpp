// Scope: the byte squaring into linear light that the background capture and the texture
// copies share, the background loop on all cores against one thread, the difference sum of the
// exposure measure, the visibility test of hidden-line segments, and the coding of world
// positions in the position buffer.
#include "ParallelPixelLoops.h"

#include "HLRSegment.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "ZRFrameInfo.h"
#include "ZRHybridHiddenLineEnumerator.h"
#include "ZRModmat.h"
#include "ZRTransformNode.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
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

TEST(ParallelPixelLoops, ImageDifferenceSumsTheBrighteningOfEachPixel)
{
    // f(1) for a pixel whose composed colour is 10 longer than its reference.
    const double one = std::sqrt(1.0 / (std::exp(-1.5) + 1.0));
    struct Case
    {
        float reference[3];
        float composed[3];
        double value;
    };
    const Case cases[] = {
        {{3, 4, 0}, {3, 4, 0}, 0.0},  // unchanged
        {{0, 0, 0}, {10, 0, 0}, one}, // brighter by 10 in one channel
        {{0, 3, 4}, {0, 9, 12}, one}, // by 10 in length
        {{10, 0, 0}, {0, 0, 0}, 0.0}, // darker: no NaN, no contribution
        {{0, 0, 0}, {0, 0, 20}, std::sqrt(2.0 / (std::exp(-3.0) + 2.0))},
    };
    const int width = 37;
    const int height = 11;
    std::vector<float> reference;
    std::vector<float> composed;
    double expected = 0.0;
    for (int i = 0; i < width * height; ++i)
    {
        const Case& c = cases[i % std::size(cases)];
        reference.insert(reference.end(), c.reference, c.reference + 3);
        composed.insert(composed.end(), c.composed, c.composed + 3);
        expected += c.value;
    }
    // The sum is added to what the caller holds.
    double sum = 2.0;
    SumImageDifference(&sum, width, height, reference.data(), composed.data());
    ASSERT_TRUE(std::isfinite(sum));
    EXPECT_NEAR(expected + 2.0, sum, 1e-9);

    // Two equal images give exactly 0.
    double same = 0.0;
    SumImageDifference(&same, width, height, composed.data(), composed.data());
    EXPECT_EQ(0.0, same);
}

// A square at depth 0.5 over x in [-2, 0], y in [-2, 2], facing +z, in the store and its grid;
// device and world coordinates are the same (identity matrices), the eye far along +z.
class EdgeVisibilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearSampleCaches();
        const ZRPoint3D corners[4] = {{-2, -2, 0.5}, {0, -2, 0.5}, {0, 2, 0.5}, {-2, 2, 0.5}};
        for (const auto& [a, b, c] : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}})
        {
            RaytraceTriangle& t = g_sampleTriangles.emplace_back();
            t.a = corners[a];
            t.b = corners[b];
            t.c = corners[c];
            t.UpdateFaceNormal();
        }
        g_SpatialGrid.Setup(ZRPoint3D(-3, -3, -1), ZRPoint3D(3, 3, 1), 128u);
        for (const RaytraceTriangle& t : g_sampleTriangles)
            g_SpatialGrid.InsertTriangle(&t);
        m_renderer.m_bPerspective = false;
        m_renderer.m_vViewAxis = ZRPoint3D(0, 0, 1);
        m_threads = omp_get_max_threads();
        omp_set_num_threads(4);
    }
    void TearDown() override
    {
        omp_set_num_threads(m_threads);
        ClearSampleCaches();
    }

    lumo::HLRSegment& Add(double x0, double y0, double x1, double y1, unsigned char flags,
                          ZRTransformNode* node = nullptr)
    {
        lumo::HLRSegment& s = m_segments.emplace_back();
        s.m_Start = ZRPoint3D(x0, y0, 0.0);
        s.m_End = ZRPoint3D(x1, y1, 0.0);
        s.m_nFlags = flags;
        s.m_pNode = node;
        return s;
    }
    void Run()
    {
        std::vector<lumo::HLRSegment*> records;
        for (lumo::HLRSegment& s : m_segments)
            records.push_back(&s);
        TestEdgeVisibility(records, ZRModmat(), m_renderer);
    }
    static bool Visible(const lumo::HLRSegment& s)
    {
        return (s.m_nFlags & lumo::HLRSegment::Visible) != 0;
    }

    ZRHybridHiddenLineEnumerator m_renderer{nullptr};
    std::deque<lumo::HLRSegment> m_segments;
    int m_threads = 1;
};

TEST_F(EdgeVisibilityTest, ARaySeesEachSegmentUnlessItsNodeIsAlwaysShown)
{
    constexpr unsigned char active = lumo::HLRSegment::Active;
    constexpr unsigned char visible = lumo::HLRSegment::Visible;
    ZRTransformNode noClip(1u, ZRModmat(), 0.0, nullptr, nullptr, ZRColor());
    noClip.SetFlag(5, true);
    ZRTransformNode noHiddenLines(2u, ZRModmat(), 0.0, nullptr, nullptr, ZRColor());
    noHiddenLines.SetFlag(10, true);
    ZRTransformNode plain(3u, ZRModmat(), 0.0, nullptr, nullptr, ZRColor());

    lumo::HLRSegment& under = Add(-1.5, 0, -0.5, 0, active | visible, &plain);
    lumo::HLRSegment& beside = Add(0.5, 0, 1.5, 1, active);
    // Half under the square: the midpoint (0.25, 0) is beside it.
    lumo::HLRSegment& half = Add(-1, 0, 1.5, 0, active);
    lumo::HLRSegment& flagged5 = Add(-1.5, 1, -0.5, 1, active, &noClip);
    lumo::HLRSegment& flagged10 = Add(-1.5, -1, -0.5, -1, active, &noHiddenLines);
    // Not taking part: left exactly as it is.
    lumo::HLRSegment& idle = Add(0.5, 0, 1.5, 0, visible);
    lumo::HLRSegment& idleUnder = Add(-1.5, 0, -0.5, 0, 0);
    Run();
    EXPECT_FALSE(Visible(under));
    EXPECT_TRUE(Visible(beside));
    EXPECT_TRUE(Visible(half));
    EXPECT_TRUE(Visible(flagged5));
    EXPECT_TRUE(Visible(flagged10));
    EXPECT_EQ(visible, idle.m_nFlags);
    EXPECT_EQ(0, idleUnder.m_nFlags);
    // Only the rays that found nothing count: the flagged segments were shown without one.
    EXPECT_EQ(2, m_renderer.GetVisibleCount());

    // With hidden-line removal off every taking part is visible, without a ray.
    m_renderer.m_bNoHiddenLineRemoval = true;
    under.m_nFlags = active;
    Run();
    EXPECT_TRUE(Visible(under));
    EXPECT_EQ(2, m_renderer.GetVisibleCount());
}

TEST_F(EdgeVisibilityTest, TenThousandVisibleSegmentsOnFourThreadsCountExactly)
{
    for (int i = 0; i < 10000; ++i)
        Add(0.5, -1.0 + i * 2e-4, 1.5, -1.0 + i * 2e-4, lumo::HLRSegment::Active);
    // Ten thousand more hidden under the square.
    for (int i = 0; i < 10000; ++i)
        Add(-1.5, -1.0 + i * 2e-4, -0.5, -1.0 + i * 2e-4, lumo::HLRSegment::Active);
    Run();
    EXPECT_EQ(10000, m_renderer.GetVisibleCount());
    int shown = 0;
    for (const lumo::HLRSegment& s : m_segments)
        shown += Visible(s) ? 1 : 0;
    EXPECT_EQ(10000, shown);
}

TEST(ParallelPixelLoops, WorldPositionsDecodeAndEncodeBack)
{
    ZRFrameInfo frame;
    frame.m_nWidth = 23;
    frame.m_nHeight = 9;
    // Scale 0 on z: no scene was summarised on that axis, which stays as it is.
    frame.m_vSceneInvSize = ZRPoint3D(1.0 / 850.0, 1.0 / 3.0, 0.0);
    frame.m_ptSceneOrigin = ZRPoint3D(1234.5, -20.0, 7.0);
    const int pixels = frame.m_nWidth * frame.m_nHeight;
    g_passPositions.resize(static_cast<std::size_t>(pixels) * 4);
    for (int i = 0; i < pixels; ++i)
    {
        float* p = &g_passPositions[4 * static_cast<std::size_t>(i)];
        p[0] = -0.5f + static_cast<float>(i) / pixels;
        p[1] = 0.49f - 0.003f * static_cast<float>(i % 97);
        p[2] = 0.25f;
        p[3] = static_cast<float>(i);
    }
    const std::vector<float> stored = g_passPositions;

    DecodeWorldPositions(frame);
    for (int i = 0; i < pixels; ++i)
    {
        const float* p = &g_passPositions[4 * static_cast<std::size_t>(i)];
        const float* s = &stored[4 * static_cast<std::size_t>(i)];
        ASSERT_EQ(static_cast<float>(s[0] / (1.0 / 850.0) + 1234.5), p[0]) << i;
        ASSERT_EQ(static_cast<float>(s[1] / (1.0 / 3.0) - 20.0), p[1]) << i;
        ASSERT_EQ(s[2], p[2]) << i;
        ASSERT_EQ(s[3], p[3]) << i;
    }

    EncodeWorldPositions(frame);
    for (std::size_t i = 0; i < stored.size(); ++i)
        ASSERT_NEAR(stored[i], g_passPositions[i], 1e-6) << i;
    ClearSampleCaches();
}

} // namespace
