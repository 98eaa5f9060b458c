// Scope: tracing rays through transparent surfaces of the sample store's grid, and the
// surface description of a hit from material, texture copy or colour.
#include "TraceRay.h"

#include "RaytraceTriangle.h"
#include "SampleColor.h"
#include "SampleStore.h"
#include "ZRColor.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRTransformNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Scenes in the process-wide store over -10..10 (cells of 1), emptied after each test.
class TraceRayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearSampleCaches();
        g_SpatialGrid.Setup(ZRPoint3D(-10, -10, -10), ZRPoint3D(10, 10, 10), 21);
    }
    void TearDown() override
    {
        ClearSampleCaches();
        nodes.clear();
        materials.clear();
    }

    ZRTransformNode* ColourNode(const ZRColor& colour)
    {
        nodes.push_back(
            std::make_unique<ZRTransformNode>(1, ZRModmat(), 0.0, nullptr, nullptr, colour));
        return nodes.back().get();
    }
    ZRTransformNode* MaterialNode(double transparency, double reflect = 0.0)
    {
        materials.push_back(
            std::make_unique<ZRMaterial>(ZRString("m"), ZRColor(0.5f, 0.5f, 0.5f, 0.0f)));
        materials.back()->SetTransparency(transparency);
        materials.back()->SetReflect(reflect);
        nodes.push_back(std::make_unique<ZRTransformNode>(1, ZRModmat(), 0.0, nullptr,
                                                          materials.back().get(), ZRColor()));
        return nodes.back().get();
    }
    // The square x = at over y, z in -5..5 (two triangles), its front towards -x.
    void AddPane(double at, ZRTransformNode* owner)
    {
        const ZRPoint3D corners[2][3] = {
            {ZRPoint3D(at, -5, -5), ZRPoint3D(at, 5, 5), ZRPoint3D(at, 5, -5)},
            {ZRPoint3D(at, -5, -5), ZRPoint3D(at, -5, 5), ZRPoint3D(at, 5, 5)}};
        for (const auto& c : corners)
        {
            RaytraceTriangle t;
            t.owner = owner;
            t.a = c[0];
            t.b = c[1];
            t.c = c[2];
            t.flags = RaytraceTriangle::CastsShadow | RaytraceTriangle::FlagNine |
                      RaytraceTriangle::Visible;
            t.UpdateFaceNormal();
            for (float* n : {t.normalA, t.normalB, t.normalC})
            {
                n[0] = static_cast<float>(t.faceNormal.x);
                n[1] = static_cast<float>(t.faceNormal.y);
                n[2] = static_cast<float>(t.faceNormal.z);
            }
            g_sampleTriangles.push_back(t);
            g_SpatialGrid.InsertTriangle(&g_sampleTriangles.back());
        }
    }
    static Ray Along(const ZRPoint3D& from, const ZRPoint3D& to)
    {
        Ray ray;
        ray.Init(from, to, {0, 0, 0, 0});
        return ray;
    }
    // The grid's own nearest hit along x at height y.
    static RayHit GridHit(double y)
    {
        Ray ray = Along(ZRPoint3D(-4, y, 1), ZRPoint3D(4, y, 1));
        RayHit hit;
        hit.Init();
        g_SpatialGrid.Intersect(hit, ray);
        return hit;
    }

    // Materials outlive the nodes that hold them.
    std::vector<std::unique_ptr<ZRMaterial>> materials;
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
};

} // namespace

TEST_F(TraceRayTest, DepthAboveTenAnswersNoHit)
{
    AddPane(0, nullptr);
    const Ray ray = Along(ZRPoint3D(-4, 1, 1), ZRPoint3D(4, 1, 1));
    EXPECT_TRUE(TraceRay(ray, true, 10).hit);
    const RayHit none = TraceRay(ray, true, 11);
    EXPECT_FALSE(none.hit);
    EXPECT_EQ(none.t, 1.7976931348623157e308);
    EXPECT_EQ(none.triangle, nullptr);
}

TEST_F(TraceRayTest, MostlyTransparentPanesArePassed)
{
    AddPane(-2, MaterialNode(0.9));
    AddPane(0, nullptr);
    for (const bool lookUp : {true, false})
    {
        const RayHit hit = TraceRay(Along(ZRPoint3D(-4, 1, 1), ZRPoint3D(4, 1, 1)), lookUp, 0);
        ASSERT_TRUE(hit.hit);
        EXPECT_NEAR(hit.point.x, 0.0, 1e-12);
        // The wall's hit comes from the ray that went on 5e-4 beyond the pane to the same end.
        EXPECT_NEAR(hit.ray.origin.x, -2 + 5e-4, 1e-9);
        EXPECT_EQ(hit.ray.origin.y, 1.0);
        EXPECT_EQ(hit.ray.end.x, 4.0);
    }
    // From behind, beyond the pane lies along its normal.
    ClearSampleCaches();
    AddPane(-2, nodes.front().get());
    AddPane(-3, nullptr);
    const RayHit back = TraceRay(Along(ZRPoint3D(-1, 1, 1), ZRPoint3D(-4, 1, 1)), true, 0);
    ASSERT_TRUE(back.hit);
    EXPECT_NEAR(back.point.x, -3.0, 1e-12);
    EXPECT_NEAR(back.ray.origin.x, -2 - 5e-4, 1e-9);
}

TEST_F(TraceRayTest, PanesStopTheRayUnlessMoreThanHalfPasses)
{
    struct Case
    {
        double transparency;
        double reflect;
        double hitX;
    };
    // Reflection takes its share from the light that would pass: 0.9 of 0.5 is 0.45.
    const Case cases[] = {{0.5, 0.0, -2}, {0.51, 0.0, 0}, {0.9, 0.5, -2}, {1.0, 0.0, 0}};
    for (const Case& c : cases)
    {
        ClearSampleCaches();
        AddPane(-2, MaterialNode(c.transparency, c.reflect));
        AddPane(0, nullptr);
        const RayHit hit = TraceRay(Along(ZRPoint3D(-4, 1, 1), ZRPoint3D(4, 1, 1)), true, 0);
        ASSERT_TRUE(hit.hit);
        EXPECT_NEAR(hit.point.x, c.hitX, 1e-12) << c.transparency << " " << c.reflect;
    }
}

TEST_F(TraceRayTest, TenPanesArePassedButNotEleven)
{
    ZRTransformNode* clear = MaterialNode(0.9);
    for (int i = 0; i < 10; ++i)
        AddPane(-9 + 0.5 * i, clear);
    AddPane(0, nullptr);
    const Ray ray = Along(ZRPoint3D(-9.5, 1, 1), ZRPoint3D(4, 1, 1));
    const RayHit wall = TraceRay(ray, true, 0);
    ASSERT_TRUE(wall.hit);
    EXPECT_NEAR(wall.point.x, 0.0, 1e-12);
    // One more pane in front: the wall would be the twelfth query.
    AddPane(-9.25, clear);
    EXPECT_FALSE(TraceRay(ray, true, 0).hit);
}

TEST_F(TraceRayTest, SampleHitColorOfAColourMaterial)
{
    AddPane(0, MaterialNode(0.3, 0.2));
    const RayHit hit = GridHit(1);
    ASSERT_TRUE(hit.hit);
    SampleColor sample;
    sample.Init();
    SampleHitColor(sample, hit, true);
    EXPECT_DOUBLE_EQ(sample.red, 0.25);
    EXPECT_DOUBLE_EQ(sample.blue, 0.25);
    EXPECT_NEAR(sample.diffuse, 0.56, 1e-12);
    EXPECT_NEAR(sample.transmission, 0.24, 1e-12);
    EXPECT_NEAR(sample.reflection, 0.2, 1e-12);
    EXPECT_FALSE(sample.flag9);
}

TEST_F(TraceRayTest, SampleHitColorOfTexturesAndColours)
{
    ZRTransformNode* textured = MaterialNode(0.0);
    AddPane(0, textured);
    // A 2 x 1 copy: a red opaque texel and a green half-transparent one, across y.
    TextureImage& image = g_textureTexelCache[7];
    image.width = 2;
    image.height = 1;
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 128};
    for (RaytraceTriangle& t : g_sampleTriangles)
    {
        t.textureId = 7;
        t.textureAxisU[1] = 0.2f; // u = y / 5
        t.flags &= ~RaytraceTriangle::FlagNine;
    }
    struct Case
    {
        double y;
        bool lookUp;
        double red;
        double green;
        double transmission;
    };
    const Case cases[] = {
        {1, true, 1.0, 0.0, 0.0},
        {3, true, 0.0, 1.0, 1.0 - 128 / 255.0},
        {-4, true, 0.0, 1.0, 1.0 - 128 / 255.0}, // repeated
        // Without the look-up the material's colour (0.5 squared) stands.
        {3, false, 0.25, 0.25, 0.0},
    };
    for (const Case& c : cases)
    {
        const RayHit hit = GridHit(c.y);
        ASSERT_TRUE(hit.hit);
        SampleColor sample;
        sample.Init();
        SampleHitColor(sample, hit, c.lookUp);
        EXPECT_NEAR(sample.red, c.red, 1e-6) << c.y << c.lookUp;
        EXPECT_NEAR(sample.green, c.green, 1e-6) << c.y << c.lookUp;
        EXPECT_NEAR(sample.transmission, c.transmission, 1e-6) << c.y << c.lookUp;
        EXPECT_TRUE(sample.flag9);
    }
    // A texture id missing from the copies reads white.
    for (RaytraceTriangle& t : g_sampleTriangles)
        t.textureId = 9;
    const RayHit hit = TraceRay(Along(ZRPoint3D(-4, 1, 1), ZRPoint3D(4, 1, 1)), true, 0);
    ASSERT_TRUE(hit.hit);
    SampleColor sample;
    sample.Init();
    SampleHitColor(sample, hit, true);
    EXPECT_EQ(sample.green, 1.0);
    EXPECT_EQ(sample.transmission, 0.0);

    // Without a material: the colour squared, transparent by flag 1 or the colour's alpha.
    struct ColourCase
    {
        ZRColor colour;
        bool flagOne;
        double transmission;
    };
    const ColourCase colours[] = {{ZRColor(0.5f, 0.0f, 1.0f, 0.0f), false, 0.0},
                                  {ZRColor(0.5f, 0.0f, 1.0f, 0.0f), true, 1.0},
                                  {ZRColor(0.5f, 0.0f, 1.0f, 0.25f), true, 0.25}};
    for (const ColourCase& c : colours)
    {
        ZRTransformNode* node = ColourNode(c.colour);
        node->SetFlag(1, c.flagOne);
        for (RaytraceTriangle& t : g_sampleTriangles)
            t.owner = node;
        const RayHit colourHit = GridHit(1);
        ASSERT_TRUE(colourHit.hit);
        SampleHitColor(sample, colourHit, true);
        EXPECT_EQ(sample.red, 0.25);
        EXPECT_EQ(sample.blue, 1.0);
        EXPECT_EQ(sample.transmission, c.transmission);
        EXPECT_EQ(sample.diffuse, 1.0 - c.transmission);
        EXPECT_EQ(sample.nonDiffuse, 1.0);
        EXPECT_FALSE(sample.flag9);
    }
}
