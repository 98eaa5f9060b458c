// Scope: emission of the light solution: virtual lights and photon counts of every scene
// light type by quality and indirect share, their fields and jitter, cones that never accept
// a photon, cancelling; the daylight's sun, sky lights and photons; photons of luminous
// surfaces and of the studio light.
#include "PhotonEmitter.h"

#include "LogCapture.h"
#include "PhotonSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace
{

using photontest::PhotonSceneTest;

constexpr double kPi = 3.141592653589793;

class PhotonEmitterTest : public PhotonSceneTest
{
protected:
    void EmitScene(double quality, int maxHits = 1, double indirectShare = 0.5)
    {
        emitter.m_dQuality = quality;
        emitter.EmitSceneLights(lo, hi, maxHits, indirectShare);
    }
    static double Length(const ZRPoint3D& v) { return std::sqrt(v * v); }

    ZRPoint3D lo{-100, -100, -100};
    ZRPoint3D hi{100, 100, 100};
};

} // namespace

TEST_F(PhotonEmitterTest, SceneLightsGiveTheirCountsOfVirtualLightsAndPhotons)
{
    // Per light type at quality 1 and 0.1, intensity 100 (photon counts of the empty scene
    // are read from the progress bars: one bar per light that emits, a step per photon).
    struct Case
    {
        int type;
        double quality;
        std::size_t lights;
        int photons; // 0: no bar
    };
    const Case cases[] = {
        {0, 1.0, 64, 4000},  {0, 0.1, 6, 400},    {1, 1.0, 64, 6000}, {2, 1.0, 256, 200000},
        {2, 0.1, 25, 20000}, {3, 1.0, 16, 400},   {3, 0.1, 1, 40},    {4, 1.0, 128, 4000},
        {5, 1.0, 0, 10000},  {6, 1.0, 128, 4000}, {0, 0.0, 1, 0},     {1, 0.0, 1, 0},
        {2, 0.0, 1, 0},      {3, 0.0, 1, 0},      {4, 0.0, 1, 0},     {6, 0.0, 1, 0},
    };
    for (const Case& c : cases)
    {
        ClearSampleVectors();
        ZRPhotonMap::s_sceneLights.clear();
        frame.planned.clear();
        frame.stepped.clear();
        // Tubes are 100 long, lying across the spot-tube's aim.
        AddLight(LightOfType(c.type), {0, 0, 50}, {0, 0, 0}, {-50, 0, 50}, {50, 0, 50});
        EmitScene(c.quality);
        const std::size_t lights =
            ZRPhotonMap::s_omniLights.size() + ZRPhotonMap::s_spotLights.size() +
            ZRPhotonMap::s_sunLights.size() + ZRPhotonMap::s_ledLights.size() +
            ZRPhotonMap::s_tubeLights.size() + ZRPhotonMap::s_spotTubeLights.size();
        EXPECT_EQ(c.lights, lights) << c.type << " " << c.quality;
        EXPECT_EQ(c.photons == 0 ? std::vector<int>{} : std::vector<int>{c.photons}, frame.planned)
            << c.type << " " << c.quality;
        EXPECT_EQ(frame.planned, frame.stepped);
    }
}

TEST_F(PhotonEmitterTest, NoPhotonsWithoutHitsToFollowOrForNarrowSpots)
{
    ZRLightParameter narrow = LightOfType(1);
    narrow.m_dSpotAngle = 2.0;
    AddLight(narrow, {0, 0, 50}, {0, 0, 0});
    AddLight(LightOfType(7), {0, 0, 50}, {0, 0, 0});
    EmitScene(1.0, 10);
    EXPECT_EQ(64u, ZRPhotonMap::s_spotLights.size());
    EXPECT_TRUE(frame.planned.empty());

    // The design style: no photons, one virtual light per light.
    ClearSampleVectors();
    AddLight(LightOfType(0), {0, 0, 50}, {0, 0, 0});
    AddLight(LightOfType(5), {0, 0, 50}, {0, 0, 0});
    EmitScene(0.0, 0);
    EXPECT_EQ(1u, ZRPhotonMap::s_spotLights.size());
    EXPECT_EQ(1u, ZRPhotonMap::s_omniLights.size());
    EXPECT_TRUE(frame.planned.empty());
    EXPECT_TRUE(ZRPhotonMap::s_photons.empty());
}

TEST_F(PhotonEmitterTest, VirtualLightsShareTheDirectPower)
{
    // An omni light's records sum to I d 50000 at any quality; the indirect share 1 leaves
    // them no power and an indirect-only light no photons.
    for (const double quality : {0.0, 0.1, 0.37, 1.0})
        for (const double share : {0.0, 0.5, 0.75, 1.0})
        {
            ClearSampleVectors();
            ZRPhotonMap::s_sceneLights.clear();
            AddLight(LightOfType(0, 250.0), {0, 0, 50}, {0, 0, 0});
            EmitScene(quality, 0, share);
            const double d = std::clamp(2.0 * (1.0 - share), 0.0, 1.0);
            double sum = 0.0;
            for (const OmniVirtualLight& v : ZRPhotonMap::s_omniLights)
            {
                EXPECT_EQ(ZRPhotonMap::s_omniLights.front().power, v.power);
                sum += v.power;
            }
            EXPECT_NEAR(2.5 * d * 50000.0, sum, 1e-7) << quality << " " << share;
        }
    frame.planned.clear();
    ClearSampleVectors();
    ZRPhotonMap::s_sceneLights.clear();
    AddLight(LightOfType(5), {0, 0, 50}, {0, 0, 0});
    EmitScene(1.0, 10, 1.0);
    EXPECT_TRUE(frame.planned.empty());
}

TEST_F(PhotonEmitterTest, VirtualLightsCarryTheLightsFieldsAndJitter)
{
    ZRLightParameter spot = LightOfType(1, 300.0);
    spot.m_cColor = ZRColor(0.5f, 1.0f, 0.25f, 0.0f);
    spot.m_dVisible = 40.0;
    spot.m_bShadow = false;
    spot.m_dSpotAngle = 60.0;
    spot.m_dSpotFocus = 30.0;
    spot.m_dSpotAttenuation = 20.0;
    spot.m_nSpotType = 0x1203;
    const ZRPoint3D P(10, 20, 30);
    AddLight(spot, P, {10, 20, 0});
    AddLight(LightOfType(0), P, {10, 20, 0});
    AddLight(LightOfType(2), P, {10, 20, 0});
    AddLight(LightOfType(3), P, {10, 20, 0});
    AddLight(LightOfType(6), P, {10, 20, 0}, {0, 0, 0}, {0, 40, 0});
    EmitScene(1.0, 0);

    const SpotVirtualLight& s = ZRPhotonMap::s_spotLights.front();
    EXPECT_EQ(VirtualLightSpot, s.kind);
    EXPECT_EQ(0.25, s.colour[0]);
    EXPECT_EQ(1.0, s.colour[1]);
    EXPECT_EQ(0.0625, s.colour[2]);
    EXPECT_DOUBLE_EQ(3.0 * 75000.0 / 64, s.power);
    EXPECT_EQ(0.0, s.importance);
    EXPECT_FALSE(s.castsShadow);
    EXPECT_DOUBLE_EQ(0.4, s.visible);
    EXPECT_EQ(ZRPoint3D(0, 0, -1), s.direction);
    EXPECT_DOUBLE_EQ(30.0 / 180.0 * kPi, s.halfAngle);
    EXPECT_DOUBLE_EQ(0.3, s.focus);
    EXPECT_DOUBLE_EQ(0.2, s.attenuation);
    EXPECT_EQ(0x03, s.spotType);
    EXPECT_TRUE(ZRPhotonMap::s_omniLights.front().castsShadow);

    // Record 0 sits at the light; the others spread within 2.5 (omni, spot), 0.5 (LED), along
    // the axis (tubes) or around the direction (sun).
    const auto spread =
        [&](const ZRPoint3D& at, const ZRPoint3D& origin, double radius, std::size_t k)
    {
        if (k == 0)
        {
            EXPECT_EQ(origin, at);
        }
        EXPECT_LE(Length(at - origin), radius + 1e-12);
    };
    bool moved = false;
    for (std::size_t k = 0; k < 64; ++k)
    {
        spread(ZRPhotonMap::s_omniLights[k].position, P, 2.5, k);
        spread(ZRPhotonMap::s_spotLights[k].position, P, 2.5, k);
        EXPECT_EQ(P, ZRPhotonMap::s_omniLights[k].lightPosition);
        moved = moved || !(ZRPhotonMap::s_omniLights[k].position == P);
    }
    EXPECT_TRUE(moved);
    for (std::size_t k = 0; k < ZRPhotonMap::s_ledLights.size(); ++k)
        spread(ZRPhotonMap::s_ledLights[k].position, P, 0.5, k);
    for (std::size_t k = 0; k < ZRPhotonMap::s_sunLights.size(); ++k)
    {
        const SunVirtualLight& sun = ZRPhotonMap::s_sunLights[k];
        EXPECT_EQ(VirtualLightSun, sun.kind);
        EXPECT_EQ(ZRPoint3D(0, 0, -1), sun.lightDirection);
        EXPECT_NEAR(1.0, Length(sun.direction), 1e-12);
        spread(sun.direction, sun.lightDirection, 0.026, k);
    }
    for (std::size_t k = 0; k < ZRPhotonMap::s_spotTubeLights.size(); ++k)
    {
        const SpotTubeVirtualLight& t = ZRPhotonMap::s_spotTubeLights[k];
        EXPECT_EQ(0.0, t.position.x);
        EXPECT_EQ(0.0, t.position.z);
        spread(t.position, ZRPoint3D(0, 20, 0), 20.0, k);
        EXPECT_EQ(ZRPoint3D(0, 40, 0), t.end2);
    }
}

TEST_F(PhotonEmitterTest, ConesThatNeverAcceptEndTheirLightsPhotonsWithALogLine)
{
    zr::test::LogCapture log;
    // A spot tube aimed along its own axis, one of no length, and a spot without direction:
    // each gives up on its first photon; the omni light after them emits all of its own.
    ZRLightParameter spotTube = LightOfType(6);
    spotTube.m_dSpotAngle = 60.0;
    AddLight(spotTube, {0, 0, 0}, {100, 0, 0}, {-50, 0, 0}, {50, 0, 0});
    AddLight(spotTube, {0, 0, 0}, {0, 0, -100}, {5, 5, 5}, {5, 5, 5});
    AddLight(LightOfType(1), {0, 0, 0}, {0, 0, 0});
    AddLight(LightOfType(0), {0, 0, 0}, {0, 0, -1});
    EmitScene(1.0);
    EXPECT_EQ((std::vector<int>{4000, 4000, 6000, 4000}), frame.planned);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 4000}), frame.stepped);
    EXPECT_EQ(3, log.Count("rejected 100000 photon directions", "WARNING"));
}

TEST_F(PhotonEmitterTest, CancellingEndsOneLightsPhotons)
{
    frame.cancelAfter = 10;
    AddLight(LightOfType(0), {0, 0, 0}, {0, 0, -1});
    AddLight(LightOfType(3), {0, 0, 0}, {0, 0, -1});
    EmitScene(1.0);
    EXPECT_EQ((std::vector<int>{4000, 400}), frame.planned);
    EXPECT_EQ((std::vector<int>{10, 10}), frame.stepped);
}

TEST_F(PhotonEmitterTest, PhotonsOfSceneLightsCarryTheLightAndTheIndirectShare)
{
    // Lights inside a closed white room, one hit each: every path leaves exactly one photon.
    AddBox({-50, -50, -50}, {50, 50, 50}, ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
    BuildGrid({-51, -51, -51}, {51, 51, 51});
    ZRLightParameter omni = LightOfType(0);
    omni.m_cColor = ZRColor(0.5f, 1.0f, 1.0f, 0.0f);
    AddLight(omni, {0, 0, 0}, {0, 0, -1});
    EmitScene(1.0, 1, 0.25);
    ASSERT_EQ(4000u, ZRPhotonMap::s_photons.size());
    for (const Photon& p : ZRPhotonMap::s_photons)
    {
        EXPECT_EQ(1, p.hitNumber);
        EXPECT_DOUBLE_EQ(25.0, p.power);
        EXPECT_EQ(0.25, p.colour[0]);
        EXPECT_EQ(1.0, p.colour[1]);
    }

    // Indirect-only lights store from the second hit on with the full photon energy.
    ClearSampleVectors();
    ZRPhotonMap::s_sceneLights.clear();
    AddLight(LightOfType(5, 10.0), {0, 0, 0}, {0, 0, -1});
    EmitScene(1.0, 2);
    ASSERT_FALSE(ZRPhotonMap::s_photons.empty());
    for (const Photon& p : ZRPhotonMap::s_photons)
    {
        EXPECT_EQ(2, p.hitNumber);
        EXPECT_EQ(50.0, p.power);
    }
}

TEST_F(PhotonEmitterTest, DaylightSunLightsSpreadWithTheHaze)
{
    emitter.m_dSunIntensity = 0.8;
    emitter.m_vSunDirection = ZRPoint3D(0, 0.6, -0.8);
    emitter.m_sunColour[0] = 0.9;
    emitter.m_dSunVisible = 0.3;
    for (const double haze : {0.0, 1.0})
    {
        ClearSampleVectors();
        emitter.m_dSunHaze = haze;
        emitter.EmitDaylight(lo, hi, 0, 0, 0.5);
        const std::size_t n = haze == 0.0 ? 512 : 896;
        ASSERT_EQ(n, ZRPhotonMap::s_sunLights.size());
        EXPECT_TRUE(ZRPhotonMap::s_skyLights.empty());
        for (const SunVirtualLight& s : ZRPhotonMap::s_sunLights)
        {
            EXPECT_DOUBLE_EQ(0.64 * 1e7 / 180625.0 / n, s.power);
            EXPECT_EQ(0.9, s.colour[0]);
            EXPECT_TRUE(s.castsShadow);
            EXPECT_EQ(0.3, s.visible);
            EXPECT_EQ(s.lightDirection, s.direction);
            const double alongSun = s.direction * emitter.m_vSunDirection;
            EXPECT_GT(alongSun, haze == 0.0 ? 1.0 - 1e-12 : 0.5);
        }
    }
    EXPECT_TRUE(frame.planned.empty());
}

TEST_F(PhotonEmitterTest, DaylightSkyLightsAndPhotons)
{
    emitter.m_dQuality = 0.1;
    emitter.m_dSkyIntensity = 0.3;
    emitter.m_skyColour[2] = 0.7;
    emitter.m_dSunIntensity = 0.5;
    emitter.EmitDaylight(lo, hi, 0, 10, 0.5);
    // Sky photons, then sun photons (the sun counts squared), each under its own bar.
    EXPECT_EQ((std::vector<int>{6000, 5000}), frame.planned);
    EXPECT_EQ(frame.planned, frame.stepped);
    ASSERT_EQ(6000u, ZRPhotonMap::s_skyLights.size());
    for (const SunVirtualLight& s : ZRPhotonMap::s_skyLights)
    {
        EXPECT_DOUBLE_EQ(500.0 / 180625.0, s.power);
        EXPECT_EQ(0.7, s.colour[2]);
        EXPECT_EQ(0.0, s.visible);
        EXPECT_NEAR(1.0, Length(s.direction), 1e-12);
        // From the upper half of the sphere around the box into the box.
        EXPECT_LT(s.direction.z, 0.45);
    }
    EXPECT_EQ(51u, ZRPhotonMap::s_sunLights.size());

    // Nothing at all for (-1, -1); a sun of intensity 0 still gets its lights, without power.
    ClearSampleVectors();
    frame.planned.clear();
    emitter.EmitDaylight(lo, hi, -1, -1, 0.5);
    EXPECT_TRUE(ZRPhotonMap::s_sunLights.empty());
    EXPECT_TRUE(ZRPhotonMap::s_skyLights.empty());
    EXPECT_TRUE(frame.planned.empty());
    emitter.m_dSunIntensity = 0.0;
    emitter.EmitDaylight(lo, hi, 0, 0, 0.5);
    EXPECT_EQ(51u, ZRPhotonMap::s_sunLights.size());
    EXPECT_EQ(0.0, ZRPhotonMap::s_sunLights.front().power);
}

TEST_F(PhotonEmitterTest, DesignSunLightsAreEqualRecordsAlongTheSun)
{
    emitter.m_dSunIntensity = 2.0;
    emitter.m_vSunDirection = ZRPoint3D(0, 3, -4);
    emitter.m_dSunVisible = 0.5;
    emitter.m_dSunHaze = 1.0;
    emitter.AddSunLights();
    ASSERT_EQ(256u, ZRPhotonMap::s_sunLights.size());
    for (const SunVirtualLight& s : ZRPhotonMap::s_sunLights)
    {
        EXPECT_DOUBLE_EQ(4.0 * 1e7 / 180625.0 / 256, s.power);
        EXPECT_EQ(ZRPoint3D(0, 0.6, -0.8), s.direction);
        EXPECT_EQ(s.direction, s.lightDirection);
        EXPECT_EQ(0.5, s.visible);
    }
    ClearSampleVectors();
    emitter.m_dQuality = 0.0;
    emitter.AddSunLights();
    EXPECT_EQ(1u, ZRPhotonMap::s_sunLights.size());
}

TEST_F(PhotonEmitterTest, LuminousSurfacesEmitInProportionToRadiationAndArea)
{
    // Two quads of one material (areas 3 : 1) and one of a weaker material, facing up.
    ZRTransformNode* lamp = MaterialNode(ZRColor(0.5f, 1.0f, 1.0f, 0.0f));
    materials.back()->SetRadiation(1.0);
    materials.back()->SetRadiationVisibleF(0.6);
    AddQuad({0, 0, 0}, {30, 0, 0}, {30, 10, 0}, {0, 10, 0}, {0, 0, 1}, lamp);
    AddQuad({50, 0, 0}, {60, 0, 0}, {60, 10, 0}, {50, 10, 0}, {0, 0, 1}, lamp);
    BuildGrid({-1, -1, -1}, {61, 11, 1});
    emitter.EmitLuminousSurfaces(0, 0, 0.5);
    ASSERT_EQ(4000u, ZRPhotonMap::s_photons.size());
    EXPECT_EQ(std::vector<int>{4000}, frame.planned);
    int onLarger = 0;
    for (const Photon& p : ZRPhotonMap::s_photons)
    {
        EXPECT_EQ(0, p.hitNumber);
        EXPECT_EQ(50.0, p.power);
        EXPECT_EQ(0.6, p.visible);
        EXPECT_EQ(0.25, p.colour[0]);
        EXPECT_EQ(1.0, p.colour[1]);
        EXPECT_NEAR(1.0, Length(p.normal), 1e-12);
        EXPECT_GT(p.normal.z, 0.0);
        // 0.15 above the surface, then 5e-4 along the emission direction.
        EXPECT_NEAR(0.15 + 5e-4 * p.normal.z, p.position.z, 1e-9);
        onLarger += p.position.x < 40 ? 1 : 0;
    }
    // 3 / 4 of the samples, within four standard deviations.
    EXPECT_NEAR(3000, onLarger, 4 * std::sqrt(4000 * 0.75 * 0.25));
    EXPECT_FLOAT_EQ(150.0f, g_sampleTriangles.front().area);

    // With paths traced from the surface, photons of later hits follow.
    ClearSampleVectors();
    frame.planned.clear();
    AddQuad({-5, -5, 20}, {65, -5, 20}, {65, 15, 20}, {-5, 15, 20}, {0, 0, -1},
            ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
    BuildGrid({-6, -6, -1}, {66, 16, 21});
    emitter.EmitLuminousSurfaces(-1, 10, 0.5);
    ASSERT_FALSE(ZRPhotonMap::s_photons.empty());
    for (const Photon& p : ZRPhotonMap::s_photons)
        EXPECT_GE(p.hitNumber, 1);
}

TEST_F(PhotonEmitterTest, WeakRadiationEmitsFewOrNoSamples)
{
    struct Case
    {
        double radiation;
        double quality;
        std::size_t samples;
    };
    const Case cases[] = {{0.0005, 1.0, 2}, {0.0005, 0.1, 0}, {0.0004, 1.0, 0}, {-1.0, 1.0, 0}};
    for (const Case& c : cases)
    {
        ClearSampleCaches();
        ClearSampleVectors();
        ZRTransformNode* lamp = MaterialNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
        materials.back()->SetRadiation(c.radiation);
        AddQuad({0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 1}, lamp);
        BuildGrid({-1, -1, -1}, {11, 11, 1});
        emitter.m_dQuality = c.quality;
        emitter.EmitLuminousSurfaces(0, 0, 0.5);
        EXPECT_EQ(c.samples, ZRPhotonMap::s_photons.size()) << c.radiation << " " << c.quality;
    }
    // Triangles of no area give their material nothing to emit from.
    ClearSampleCaches();
    ClearSampleVectors();
    frame.planned.clear();
    ZRTransformNode* lamp = MaterialNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
    materials.back()->SetRadiation(1.0);
    AddTriangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 1}, lamp);
    BuildGrid({-1, -1, -1}, {3, 3, 3});
    emitter.EmitLuminousSurfaces(0, 10, 0.5);
    EXPECT_TRUE(ZRPhotonMap::s_photons.empty());
    EXPECT_TRUE(frame.planned.empty());
}

TEST_F(PhotonEmitterTest, StudioLightSendsWhitePhotonsFromWhatTheViewSees)
{
    // The identity view looks up from z = -1 to z = 1 over x, y in -1..1: into a white room
    // whose ceiling is at z = 0.5.
    AddBox({-2, -2, -2}, {2, 2, 0.5}, ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
    BuildGrid({-3, -3, -3}, {3, 3, 3});
    double identity[16];
    IdentityMatrix(identity);
    emitter.EmitStudioLight(identity, identity, 200, 100, 10, 1.0);
    EXPECT_EQ(std::vector<int>{40000}, frame.planned);
    EXPECT_EQ(frame.planned, frame.stepped);
    ASSERT_FALSE(ZRPhotonMap::s_photons.empty());
    for (const Photon& p : ZRPhotonMap::s_photons)
    {
        EXPECT_GE(p.hitNumber, 2);
        EXPECT_EQ(50.0, p.power);
        EXPECT_EQ(1.0, p.colour[0]);
    }

    ClearSampleVectors();
    frame.planned.clear();
    emitter.m_dQuality = 0.5;
    emitter.EmitStudioLight(identity, identity, 200, 100, 10, 0.25);
    EXPECT_EQ(std::vector<int>{5000}, frame.planned);
    emitter.EmitStudioLight(identity, identity, 200, 100, 10, 0.0);
    EXPECT_EQ(std::vector<int>{5000}, frame.planned);
}
