// Scope: the ambient-occlusion pass over a 16 x 16 view of a floor, half of it under a low
// ceiling that the view does not show: misses, occluded and open floor, the hidden-object
// option, samples of none, and repeatable results.
#include "AmbientOcclusionWorker.h"

#include "ProjectionMatrices.h"
#include "Ray.h"
#include "RaytraceTriangle.h"
#include "SampleKernel.h"
#include "SampleStore.h"
#include "ZRFrameInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace
{

constexpr int kSide = 16;

class AmbientOcclusionWorkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedThreads = g_nRayPassThreads;
        savedOptions = g_nSecondaryRayOptions;
        ClearSampleCaches();
        g_SpatialGrid.Setup(ZRPoint3D(-21, -21, -1), ZRPoint3D(21, 21, 2), 64);
        // The floor z = 0 over x -20..4; the ceiling z = 1 over x -20..0, facing down and not
        // visible in the view, so that primary rays pass it and occlusion rays meet it.
        const unsigned shown =
            RaytraceTriangle::CastsShadow | RaytraceTriangle::FlagNine | RaytraceTriangle::Visible;
        AddQuad(-20, 4, 0, ZRPoint3D(0, 0, 1), shown);
        AddQuad(-20, 0, 1, ZRPoint3D(0, 0, -1), shown & ~unsigned(RaytraceTriangle::Visible));

        // A parallel view down -z from (0, 0, 10), one unit per pixel: window point (c, r) is
        // world (c - 8, r - 8).
        zrdisplay::LookAtMatrix(ZRPoint3D(0, 0, 10), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 1, 0),
                                frame.m_dModelView);
        const double projection[16] = {2.0 / kSide, 0,         0, 0, 0, 2.0 / kSide, 0, 0, 0,
                                       0,           -2.0 / 99, 0, 0, 0, -101.0 / 99, 1};
        std::copy(projection, projection + 16, frame.m_dProjection);
        frame.m_nWidth = frame.m_nHeight = kSide;
        kernel.Build(&frame);
        kernel.SetAmbientOcclusionRadius(2.0);
        kernel.SetAmbientOcclusionSamples(32);
        g_nRayPassThreads = 4;
    }
    void TearDown() override
    {
        ClearSampleCaches();
        g_nRayPassThreads = savedThreads;
        g_nSecondaryRayOptions = savedOptions;
    }

    void AddQuad(double x0, double x1, double z, const ZRPoint3D& normal, unsigned flags)
    {
        const ZRPoint3D corners[4] = {ZRPoint3D(x0, -20, z), ZRPoint3D(x1, -20, z),
                                      ZRPoint3D(x1, 20, z), ZRPoint3D(x0, 20, z)};
        for (const auto& tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}})
        {
            RaytraceTriangle t;
            t.a = corners[tri[0]];
            t.b = corners[tri[1]];
            t.c = corners[tri[2]];
            t.UpdateFaceNormal();
            if (t.faceNormal * normal < 0)
            {
                std::swap(t.b, t.c);
                t.UpdateFaceNormal();
            }
            for (float* n : {t.normalA, t.normalB, t.normalC})
            {
                n[0] = static_cast<float>(normal.x);
                n[1] = static_cast<float>(normal.y);
                n[2] = static_cast<float>(normal.z);
            }
            t.flags = static_cast<std::uint8_t>(flags);
            g_sampleTriangles.push_back(t);
            g_SpatialGrid.InsertTriangle(&g_sampleTriangles.back());
        }
    }

    std::vector<float> Run()
    {
        std::vector<float> buffer(kSide * kSide, -1.0f);
        kernel.RunImageSpacePassThreaded(kSide, kSide, buffer.data(), 0, 1);
        return buffer;
    }
    static float At(const std::vector<float>& buffer, int column, int row)
    {
        return buffer[static_cast<std::size_t>(row * kSide + column)];
    }

    ZRFrameInfo frame;
    SampleKernel kernel;
    int savedThreads = 1;
    RayOptions savedOptions{};
};

} // namespace

TEST_F(AmbientOcclusionWorkerTest, CeilingDarkensTheFloorBelowItAndMissesKeepOne)
{
    const std::vector<float> buffer = Run();
    for (int row = 0; row < kSide; ++row)
    {
        for (int column = 0; column < kSide; ++column)
        {
            const float value = At(buffer, column, row);
            // Every pixel was worked on; beyond x = 4 (column 12) no floor is hit.
            ASSERT_GE(value, 0.0f) << column << ", " << row;
            ASSERT_LE(value, 1.0f) << column << ", " << row;
            if (column > 12)
            {
                EXPECT_EQ(1.0f, value) << column << ", " << row;
            }
        }
    }
    // Open floor three units from the ceiling's edge has nothing within the radius of 2.
    const float open = At(buffer, 11, 8);
    const float covered = At(buffer, 2, 8);
    EXPECT_EQ(1.0f, open);
    EXPECT_LT(covered, 0.5f);
    EXPECT_LT(At(buffer, 7, 3), open);

    // The same thread count gives the same picture.
    EXPECT_EQ(buffer, Run());
}

TEST_F(AmbientOcclusionWorkerTest, HiddenObjectsOccludeOnlyWhenTheOptionsLetThem)
{
    g_nSecondaryRayOptions[Ray::OptionVisibleOnly] = 1;
    const std::vector<float> buffer = Run();
    for (float value : buffer)
        EXPECT_EQ(1.0f, value);
}

TEST_F(AmbientOcclusionWorkerTest, NoSamplesOccludeNothing)
{
    kernel.SetAmbientOcclusionSamples(0);
    for (float value : Run())
        EXPECT_EQ(1.0f, value);
}
