// Scope: photon paths through the sample store: no path without hits to follow, the first
// stored hit, mirrors, paths that leave the scene (first segment, continuation after the last
// hit), colour through a glass pane entered and left, and diffuse bounces.
#include "TracePhoton.h"

#include "PhotonSceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using photontest::PhotonSceneTest;

class TracePhotonTest : public PhotonSceneTest
{
protected:
    // Two mirrors facing each other, z = 0 (up) and z = 10 (down), over x 0..length, y -5..5.
    void AddMirrors(double length)
    {
        ZRTransformNode* mirror = MaterialNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f), 0.0, 1.0);
        AddQuad({0, -5, 0}, {length, -5, 0}, {length, 5, 0}, {0, 5, 0}, {0, 0, 1}, mirror);
        AddQuad({0, -5, 10}, {length, -5, 10}, {length, 5, 10}, {0, 5, 10}, {0, 0, -1}, mirror);
        BuildGrid({-1, -6, -1}, {length + 1, 6, 11});
    }
    static std::vector<int> HitNumbers()
    {
        std::vector<int> numbers;
        for (const Photon& p : ZRPhotonMap::s_photons)
            numbers.push_back(p.hitNumber);
        return numbers;
    }
};

} // namespace

TEST_F(TracePhotonTest, MirrorsStoreAPhotonFromTheFirstStoredHitOn)
{
    AddMirrors(10);
    // Straight down and up between the mirrors: ten reflections, then the continuation meets
    // the other mirror and the last photon stays.
    TracePhoton(1, 10, {5, 0, 5}, {0, 0, -3}, 0.5, 0.25, 1.0, 7.0);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), HitNumbers());
    const Photon& first = ZRPhotonMap::s_photons.front();
    EXPECT_EQ(VirtualLightPhoton, first.kind);
    EXPECT_EQ(7.0, first.power);
    EXPECT_EQ(0.0, first.importance);
    EXPECT_TRUE(first.castsShadow);
    EXPECT_EQ(0.0, first.visible);
    // A mirror passes the colour on unchanged; the photon lies 5e-4 above the surface.
    EXPECT_EQ(0.5, first.colour[0]);
    EXPECT_EQ(0.25, first.colour[1]);
    EXPECT_EQ(1.0, first.colour[2]);
    EXPECT_NEAR(5e-4, first.position.z, 1e-12);
    EXPECT_EQ(ZRPoint3D(0, 0, 1), first.normal);
    EXPECT_NEAR(10 - 5e-4, ZRPhotonMap::s_photons[1].position.z, 1e-9);

    ZRPhotonMap::s_photons.clear();
    TracePhoton(2, 10, {5, 0, 5}, {0, 0, -1}, 1, 1, 1, 1);
    EXPECT_EQ((std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}), HitNumbers());
}

TEST_F(TracePhotonTest, NoHitsToFollowTracesNothing)
{
    AddMirrors(10);
    for (const int maxHits : {0, -3})
    {
        TracePhoton(1, maxHits, {5, 0, 5}, {0, 0, -1}, 1, 1, 1, 1);
        EXPECT_TRUE(ZRPhotonMap::s_photons.empty());
    }
}

TEST_F(TracePhotonTest, PathsLeavingTheSceneKeepNoLastPhoton)
{
    // A first segment that misses stores and removes nothing.
    AddMirrors(10);
    ZRPhotonMap::s_photons.resize(1);
    TracePhoton(1, 10, {5, 0, 5}, {1, 0, 0}, 1, 1, 1, 1);
    EXPECT_EQ(1u, ZRPhotonMap::s_photons.size());
    ZRPhotonMap::s_photons.clear();

    // Slanted from (0.25, 0, 5): hits at x = 0.75, 1.75, ... 9.75. After the tenth the
    // continuation would land at x = 10.75: beyond mirrors 10.5 long, on mirrors 11.5 long.
    for (const double length : {10.5, 11.5})
    {
        ClearSampleCaches();
        AddMirrors(length);
        ZRPhotonMap::s_photons.clear();
        TracePhoton(1, 10, {0.25, 0, 5}, {0.1, 0, -1}, 1, 1, 1, 1);
        EXPECT_EQ(length < 11 ? 9u : 10u, ZRPhotonMap::s_photons.size()) << length;
        EXPECT_NEAR(9.75, ZRPhotonMap::s_photons.back().position.x + (length < 11 ? 1.0 : 0.0),
                    1e-3);
    }

    // One hit allowed on a single mirror: the photon of that hit looks back into open space.
    ClearSampleCaches();
    ZRTransformNode* mirror = MaterialNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f), 0.0, 1.0);
    AddQuad({0, -5, 0}, {10, -5, 0}, {10, 5, 0}, {0, 5, 0}, {0, 0, 1}, mirror);
    BuildGrid({-1, -6, -1}, {11, 6, 11});
    ZRPhotonMap::s_photons.clear();
    TracePhoton(1, 1, {5, 0, 5}, {0, 0, -1}, 1, 1, 1, 1);
    EXPECT_TRUE(ZRPhotonMap::s_photons.empty());
}

TEST_F(TracePhotonTest, GlassKeepsTheColourEnteringAndTintsItLeaving)
{
    // A white diffuse room x 0..10 whose side x = 0 is a pane of glass (all light through or
    // mirrored, never scattered; stored colour (0.5, 1, 1), so C = (0.25, 1, 1)). Photons come
    // from outside along +x. With the pane's front outside they enter it; with its back
    // outside the tracer takes them as leaving a medium and tints them by wt + (1 - wt) C.
    const double start[3] = {0.8, 0.6, 0.4};
    for (const bool frontOutside : {true, false})
    {
        ClearSampleCaches();
        ZRPhotonMap::s_photons.clear();
        ZRTransformNode* wall = ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
        ZRTransformNode* glass = MaterialNode(ZRColor(0.5f, 1.0f, 1.0f, 0.0f), 1.0, 0.5);
        AddQuad({10, 0, 0}, {10, 10, 0}, {10, 10, 10}, {10, 0, 10}, {-1, 0, 0}, wall);
        AddQuad({0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 1}, wall);
        AddQuad({0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}, {0, 0, -1}, wall);
        AddQuad({0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 1, 0}, wall);
        AddQuad({0, 10, 0}, {10, 10, 0}, {10, 10, 10}, {0, 10, 10}, {0, -1, 0}, wall);
        AddQuad({0, 0, 0}, {0, 10, 0}, {0, 10, 10}, {0, 0, 10}, {frontOutside ? -1.0 : 1.0, 0, 0},
                glass);
        BuildGrid({-6, -1, -1}, {11, 11, 11});

        for (int i = 0; i < 200; ++i)
            TracePhoton(1, 10, {-5, 5, 5}, {1, 0, 0}, start[0], start[1], start[2], 1);
        // The photons of the far wall's first hit behind the pane (hit 2).
        const double tint = frontOutside ? 1.0 : 0.5 + 0.5 * 0.25;
        int found = 0;
        for (const Photon& p : ZRPhotonMap::s_photons)
        {
            if (p.hitNumber != 2 || std::fabs(p.position.x - (10 - 5e-4)) > 1e-9)
                continue;
            ++found;
            EXPECT_DOUBLE_EQ(start[0] * tint, p.colour[0]);
            EXPECT_DOUBLE_EQ(start[1], p.colour[1]);
            EXPECT_DOUBLE_EQ(start[2], p.colour[2]);
        }
        // About half the photons pass the pane; most of those stay in the room.
        EXPECT_GT(found, 40) << frontOutside;
    }
}

TEST_F(TracePhotonTest, DiffuseBouncesTakeOnTheSurfaceColourAndTurnToItsSide)
{
    // A closed room, coloured: every photon of hit n carries start x C^n and faces the room.
    ZRTransformNode* wall = ColourNode(ZRColor(0.5f, 1.0f, 0.8f, 0.0f));
    AddBox({0, 0, 0}, {10, 10, 10}, wall);
    BuildGrid({-1, -1, -1}, {11, 11, 11});
    for (int i = 0; i < 50; ++i)
        TracePhoton(1, 10, {5, 5, 5}, {0.3, -0.2, 1}, 1, 1, 1, 2);
    ASSERT_GT(ZRPhotonMap::s_photons.size(), 50u);
    int deep = 0;
    for (const Photon& p : ZRPhotonMap::s_photons)
    {
        ASSERT_GE(p.hitNumber, 1);
        ASSERT_LE(p.hitNumber, 10);
        deep += p.hitNumber > 1 ? 1 : 0;
        const double n = p.hitNumber;
        EXPECT_NEAR(std::pow(0.25, n), p.colour[0], 1e-12);
        EXPECT_NEAR(1.0, p.colour[1], 1e-12);
        EXPECT_NEAR(std::pow(0.64, n), p.colour[2], 1e-6);
        EXPECT_EQ(2.0, p.power);
        // Inside the room, 5e-4 off a wall.
        bool offWall = true;
        bool onWall = false;
        for (short i = 0; i < 3; ++i)
        {
            offWall = offWall && p.position[i] > 0.0 && p.position[i] < 10.0;
            onWall = onWall || std::fabs(p.position[i] - 5e-4) < 1e-9 ||
                     std::fabs(p.position[i] - (10 - 5e-4)) < 1e-9;
        }
        EXPECT_TRUE(offWall && onWall);
    }
    EXPECT_GT(deep, 0);
}
