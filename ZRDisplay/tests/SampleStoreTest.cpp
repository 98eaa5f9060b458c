// Scope: emptying the process-wide sample store between frames.
#include "SampleStore.h"

#include "RayHit.h"
#include "ZRPhotonMap.h"

#include <gtest/gtest.h>

namespace
{

TEST(SampleStoreTest, ClearSampleCachesEmptiesEverythingButKeepsGridAndStorage)
{
    RaytraceTriangle wall;
    wall.a = ZRPoint3D(0, -5, -5);
    wall.b = ZRPoint3D(0, 5, -5);
    wall.c = ZRPoint3D(0, 0, 5);
    wall.UpdateFaceNormal();
    g_sampleTriangles.push_back(wall);
    g_SpatialGrid.Setup(ZRPoint3D(-6, -6, -6), ZRPoint3D(6, 6, 6), 128);
    g_SpatialGrid.InsertTriangle(&g_sampleTriangles.back());
    ZRPhotonMap::s_sceneLights.push_back(SceneLightEntry());
    g_textureTexelCache[7].pixels.assign(16, 255);
    g_backgroundImage.assign(64, 1);
    g_backgroundWidth = 4;
    g_backgroundHeight = 4;
    g_passPositions.assign(400, 1.0f);
    g_passNormals.assign(400, 1.0f);
    g_passColours.assign(400, 1.0f);
    g_passParameters.assign(400, 1);

    const auto query = []
    {
        Ray ray;
        ray.Init(ZRPoint3D(-4, 0, 0), ZRPoint3D(4, 0, 0), RayOptions{0, 0, 0, 0});
        RayHit hit;
        hit.Init();
        g_SpatialGrid.Intersect(hit, ray);
        return hit.hit;
    };
    ASSERT_TRUE(query());

    ClearSampleCaches();
    EXPECT_FALSE(query());
    EXPECT_TRUE(g_sampleTriangles.empty());
    EXPECT_TRUE(ZRPhotonMap::s_sceneLights.empty());
    EXPECT_TRUE(g_textureTexelCache.empty());
    EXPECT_EQ(g_SpatialGrid.CellCount(), 0u);
    EXPECT_DOUBLE_EQ(g_SpatialGrid.Min().x, -6.0);
    EXPECT_DOUBLE_EQ(g_SpatialGrid.Max().z, 6.0);
    EXPECT_EQ(g_SpatialGrid.CountX(), 128);
    EXPECT_EQ(g_backgroundWidth, 0);
    EXPECT_EQ(g_backgroundHeight, 0);
    EXPECT_TRUE(g_backgroundImage.empty());
    EXPECT_GE(g_backgroundImage.capacity(), 64u);
    for (const auto* buffer : {&g_passPositions, &g_passNormals, &g_passColours})
    {
        EXPECT_TRUE(buffer->empty());
        EXPECT_GE(buffer->capacity(), 400u);
    }
    EXPECT_TRUE(g_passParameters.empty());
    EXPECT_GE(g_passParameters.capacity(), 400u);
}

TEST(SampleStoreTest, InitialisedRecords)
{
    RayHit hit;
    hit.hit = true;
    hit.t = 0.5;
    hit.u = 0.3;
    hit.ray.inside = true;
    hit.Init();
    EXPECT_FALSE(hit.hit);
    EXPECT_EQ(hit.t, 1.7976931348623157e308);
    EXPECT_EQ(hit.u, 0.0);
    EXPECT_EQ(hit.ray.options, (RayOptions{1, 0, 0, 1}));
    EXPECT_FALSE(hit.ray.inside);

    Ray ray;
    ray.inside = true;
    ray.medium[1] = 0.5;
    ray.Init(ZRPoint3D(1, 2, 3), ZRPoint3D(4, 0, 3), RayOptions{0, 1, 1, 0});
    EXPECT_DOUBLE_EQ(ray.direction.x, 3.0);
    EXPECT_DOUBLE_EQ(ray.direction.y, -2.0);
    EXPECT_EQ(ray.options, (RayOptions{0, 1, 1, 0}));
    EXPECT_FALSE(ray.inside);
    EXPECT_EQ(ray.medium[1], 0.0);

    RaytraceTriangle triangle;
    EXPECT_EQ(triangle.flags, RaytraceTriangle::Visible);
    triangle.a = ZRPoint3D(0, 0, 0);
    triangle.b = ZRPoint3D(2, 0, 0);
    triangle.c = ZRPoint3D(0, 2, 0);
    triangle.UpdateFaceNormal();
    // (a - b) x (b - c) = (-2, 0, 0) x (2, -2, 0) = (0, 0, 4).
    EXPECT_DOUBLE_EQ(triangle.faceNormal.z, 1.0);
    EXPECT_FLOAT_EQ(triangle.area, 2.0f);
}

} // namespace
