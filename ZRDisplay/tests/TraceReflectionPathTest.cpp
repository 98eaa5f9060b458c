// Scope: the recursive reflection and refraction tracer: leaving the scene at depth 0 and at the
// depth limit, a diffuse surface ending the path as its first surface, facing mirrors, the
// chance of reflection against refraction, Snell's law entering glass, total reflection inside
// it, and absorption inside a medium.
#include "TraceReflectionPath.h"

#include "RayPassWorker.h"
#include "RaySceneFixture.h"
#include "RaytraceTriangle.h"
#include "SampleColor.h"
#include "SampleStore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using zrdisplaytest::ExpectPointNear;
using zrdisplaytest::Surface;

constexpr double kPi = 3.14159265358979323846;

class TraceReflectionPathTest : public zrdisplaytest::RaySceneFixture
{
protected:
    void SetUp() override
    {
        RaySceneFixture::SetUp();
        worker.kernel = &kernel;
    }

    // The tracer at depth on a fresh first-surface record.
    ZRPoint3D Trace(const ZRPoint3D& from, const ZRPoint3D& direction, int depth = 0,
                    bool inside = false, const ZRPoint3D& medium = ZRPoint3D())
    {
        Ray ray;
        ray.Init(from, from + direction * 1000.0, {0, 0, 0, 0});
        ray.inside = inside;
        ray.medium[0] = medium.x;
        ray.medium[1] = medium.y;
        ray.medium[2] = medium.z;
        worker.firstHit.Init();
        worker.firstShading.Init();
        return TraceReflectionPath(worker, ray, depth);
    }

    // Clear glass (no reflection, diffuse 0) filling z < 0 under its top face z = 0, and a white
    // diffuse floor z = -10 inside it, both over -50..50.
    void AddGlassOverFloor()
    {
        Surface glass;
        glass.colour = ZRColor(0.8f, 0.9f, 1.0f, 0.0f);
        glass.transparency = 1.0;
        AddQuad(ZRPoint3D(-50, -50, 0), ZRPoint3D(100, 0, 0), ZRPoint3D(0, 100, 0),
                MaterialNode(glass));
        AddQuad(ZRPoint3D(-50, -50, -10), ZRPoint3D(100, 0, 0), ZRPoint3D(0, 100, 0),
                ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
    }

    RayPassWorker worker;
};

TEST_F(TraceReflectionPathTest, LeavingTheSceneGivesTheBackgroundOrWhite)
{
    SetBackground(51, 102, 204);
    const ZRPoint3D up(0.1, 0.2, 1.0);
    ExpectPointNear(ZRPoint3D(1, 1, 1), Trace(ZRPoint3D(0, 0, 0), up), 0.0);
    EXPECT_FALSE(worker.firstHit.hit);
    UsePerspectiveView();
    ExpectPointNear(ZRPoint3D(0.2, 0.4, 0.8), Trace(ZRPoint3D(0, 0, 0), up), 1e-6);
    EXPECT_FALSE(worker.firstHit.hit);

    // The level after the twentieth surface is black, wherever its ray goes.
    EXPECT_GT(Trace(ZRPoint3D(0, 0, 0), up, kMaxReflectionPathDepth - 1).x, 0.1);
    ExpectPointNear(ZRPoint3D(0, 0, 0), Trace(ZRPoint3D(0, 0, 0), up, kMaxReflectionPathDepth),
                    0.0);
}

TEST_F(TraceReflectionPathTest, ADiffuseSurfaceEndsThePathAsItsFirstSurface)
{
    // Colours are linear: the stored colour squared.
    AddQuad(ZRPoint3D(-50, -50, -10), ZRPoint3D(100, 0, 0), ZRPoint3D(0, 100, 0),
            ColourNode(ZRColor(0.5f, 1.0f, 0.2f, 0.0f)));
    const auto drawn = worker.random.index;
    ExpectPointNear(ZRPoint3D(0.25, 1.0, 0.04), Trace(ZRPoint3D(3, 4, 0), ZRPoint3D(0, 0, -1)),
                    1e-7);
    ASSERT_TRUE(worker.firstHit.hit);
    ExpectPointNear(ZRPoint3D(3, 4, -10), worker.firstHit.point, 1e-9);
    ExpectPointNear(ZRPoint3D(0, 0, 1), worker.firstHit.normal, 1e-9);
    EXPECT_NEAR(0.25, worker.firstShading.red, 1e-7);
    // An opaque, unreflecting surface makes no choice.
    EXPECT_EQ(drawn, worker.random.index);

    // Met from behind, the recorded normal is turned towards the ray.
    Trace(ZRPoint3D(3, 4, -20), ZRPoint3D(0, 0, 1));
    ASSERT_TRUE(worker.firstHit.hit);
    EXPECT_FALSE(worker.firstHit.front);
    ExpectPointNear(ZRPoint3D(0, 0, -1), worker.firstHit.normal, 1e-9);

    // Vertex normals against the face: from behind the normal already faces the ray and is
    // kept; the design style's rule negates it all the same.
    for (RaytraceTriangle& t : g_sampleTriangles)
        for (float* n : {t.normalA, t.normalB, t.normalC})
            n[2] = -n[2];
    Trace(ZRPoint3D(3, 4, -20), ZRPoint3D(0, 0, 1));
    ExpectPointNear(ZRPoint3D(0, 0, -1), worker.firstHit.normal, 1e-9);
    worker.firstHit.Init();
    Ray ray;
    ray.Init(ZRPoint3D(3, 4, -20), ZRPoint3D(3, 4, 20), {0, 0, 0, 0});
    zrdisplay::TraceReflectionPathWith(worker, ray, 0, zrdisplay::BackFaceNormal::AlwaysNegate);
    ExpectPointNear(ZRPoint3D(0, 0, 1), worker.firstHit.normal, 1e-9);
}

TEST_F(TraceReflectionPathTest, FacingMirrorsEndBlackAfterTwentySurfaces)
{
    Surface mirror;
    mirror.reflect = 1.0;
    ZRTransformNode* node = MaterialNode(mirror);
    AddQuad(ZRPoint3D(-5, -50, -50), ZRPoint3D(0, 100, 0), ZRPoint3D(0, 0, 100), node);
    AddQuad(ZRPoint3D(5, -50, -50), ZRPoint3D(0, 0, 100), ZRPoint3D(0, 100, 0), node);
    ExpectPointNear(ZRPoint3D(0, 0, 0), Trace(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0)), 0.0);
    EXPECT_FALSE(worker.firstHit.hit);
}

TEST_F(TraceReflectionPathTest, ReflectionIsChosenByItsShareOfTheUndiffusedLight)
{
    // A pane reflecting 0.25 and letting half of the rest through, over a red floor beneath and
    // under a green ceiling: each path reflects to the ceiling or passes to the floor.
    // Diffuse share (1 - 0.5)(1 - 0.25) = 0.375; transmission 0.375.
    Surface pane;
    pane.colour = ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
    pane.reflect = 0.25;
    pane.transparency = 0.5;
    AddQuad(ZRPoint3D(-50, -50, 0), ZRPoint3D(100, 0, 0), ZRPoint3D(0, 100, 0), MaterialNode(pane));
    AddQuad(ZRPoint3D(-50, -50, -10), ZRPoint3D(100, 0, 0), ZRPoint3D(0, 100, 0),
            ColourNode(ZRColor(1.0f, 0.0f, 0.0f, 0.0f)));
    AddQuad(ZRPoint3D(-50, -50, 10), ZRPoint3D(0, 100, 0), ZRPoint3D(100, 0, 0),
            ColourNode(ZRColor(0.0f, 1.0f, 0.0f, 0.0f)));
    worker.random.Seed(3);
    int reflected = 0;
    const int paths = 2000;
    for (int i = 0; i < paths; ++i)
    {
        const ZRPoint3D c = Trace(ZRPoint3D(0, 0, 5), ZRPoint3D(0.1, 0, -1));
        // The pane is mostly not diffuse: the first surface is the floor or the ceiling.
        ASSERT_TRUE(worker.firstHit.hit);
        const bool up = worker.firstHit.point.z > 0.0;
        reflected += up ? 1 : 0;
        // The black pane adds nothing and passes on 0.625 of what the path brings back (the
        // floor through the black glass stays red).
        EXPECT_NEAR(up ? 0.625 : 0.0, c.y, 1e-12);
    }
    // Reflection is chosen with 0.25 / (1 - 0.375) = 0.4; four standard deviations are 0.044.
    EXPECT_NEAR(0.4, static_cast<double>(reflected) / paths, 0.044);
}

TEST_F(TraceReflectionPathTest, RaysEnteringGlassBendTowardsTheNormalBySnellsLaw)
{
    AddGlassOverFloor();
    const double in = 30.0 * kPi / 180.0;
    Trace(ZRPoint3D(0, 0, 10), ZRPoint3D(std::sin(in), 0, -std::cos(in)));
    ASSERT_TRUE(worker.firstHit.hit);
    // The floor seen along the refracted ray, 10 below the entry point 10 tan 30 along x.
    const ZRPoint3D& d = worker.firstHit.ray.direction;
    const double out = std::atan2(d.x, -d.z);
    EXPECT_NEAR(std::asin(std::sin(in) / 1.4), out, 1e-6);
    EXPECT_NEAR(20.92, out * 180.0 / kPi, 0.005);
    EXPECT_NEAR(10 * std::tan(in) + 10 * std::tan(out), worker.firstHit.point.x, 1e-3);
    EXPECT_NEAR(-10.0, worker.firstHit.point.z, 1e-9);
}

TEST_F(TraceReflectionPathTest, InsideGlassAFlatRayIsReflectedBackAndStaysInTheMedium)
{
    AddGlassOverFloor();
    // 50 degrees from the normal is past the critical angle asin(1 / 1.4) = 45.58 degrees.
    const double angle = 50.0 * kPi / 180.0;
    const ZRPoint3D medium(0.2, 0.4, 0.6);
    const ZRPoint3D start(0, 0, -5);
    const ZRPoint3D c =
        Trace(start, ZRPoint3D(std::sin(angle), 0, std::cos(angle)), 0, true, medium);
    ASSERT_TRUE(worker.firstHit.hit);
    const ZRPoint3D& d = worker.firstHit.ray.direction;
    EXPECT_LT(d.z, 0.0);
    EXPECT_NEAR(angle, std::atan2(d.x, -d.z), 1e-9);
    const ZRPoint3D top(5 * std::tan(angle), 0, 0);
    EXPECT_NEAR(top.x + 10 * std::tan(angle), worker.firstHit.point.x, 1e-3);

    // Both legs of the path run inside the glass and take its colour.
    const double a =
        std::exp(-0.01 * ((top - start).Length() + (worker.firstHit.point - top).Length()));
    ExpectPointNear(ZRPoint3D(1, 1, 1) * a + medium * (1 - a), c, 2e-5);
}

TEST_F(TraceReflectionPathTest, AMediumKeepsExpMinusOneOfTheColourOverAMetre)
{
    AddQuad(ZRPoint3D(-50, -50, -50), ZRPoint3D(100, 0, 0), ZRPoint3D(0, 100, 0),
            ColourNode(ZRColor(1.0f, 1.0f, 0.0f, 0.0f)));
    const ZRPoint3D medium(0.2, 0.4, 0.6);
    const ZRPoint3D c = Trace(ZRPoint3D(0, 0, 50), ZRPoint3D(0, 0, -1), 0, true, medium);
    const double a = std::exp(-1.0);
    EXPECT_NEAR(0.368, a, 5e-4);
    ExpectPointNear(ZRPoint3D(a + 0.2 * (1 - a), a + 0.4 * (1 - a), 0.6 * (1 - a)), c, 1e-9);
    // Outside any medium the colour is the surface's.
    ExpectPointNear(ZRPoint3D(1, 1, 0), Trace(ZRPoint3D(0, 0, 50), ZRPoint3D(0, 0, -1)), 1e-12);
}

} // namespace
