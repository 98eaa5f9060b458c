// Scope: metering the light solution from the view (the pixels metered, exposure and keys,
// cluster importance, cancelling, the same result on several threads), the light of each
// record kind at a hit with its shadow transmission and the Oren-Nayar factor, and the
// auto-focus distance.
#include "PhotonEmitter.h"

#include "PhotonSceneFixture.h"
#include "ProjectionMatrices.h"
#include "RayPassWorker.h"
#include "TraceRay.h"
#include "ZRPoint2D.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace
{

using photontest::PhotonSceneTest;
using Pixels = std::vector<std::array<int, 2>>;

class PhotonEmitterMeteringTest : public PhotonSceneTest
{
protected:
    // The hit of a ray from above straight down onto (x, y).
    static RayHit HitBelow(double x, double y, double from = 100.0)
    {
        Ray ray;
        ray.Init({x, y, from}, {x, y, -from}, g_nPrimaryRayOptions);
        return TraceRay(ray, true, 0);
    }
    // A floor z = 0 over -size..size facing up, of a colour without material.
    void AddFloor(double size, ZRTransformNode* owner = nullptr)
    {
        if (owner == nullptr)
            owner = ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
        AddQuad({-size, -size, 0}, {size, -size, 0}, {size, size, 0}, {-size, size, 0}, {0, 0, 1},
                owner);
    }
    static OmniVirtualLight Omni(const ZRPoint3D& at, double power)
    {
        OmniVirtualLight light;
        light.power = power;
        light.lightPosition = light.position = at;
        return light;
    }
    // A view from above looking down at the floor in perspective (eye at height h).
    void LookDown(double height)
    {
        info.m_bPerspective = true;
        info.m_ptEye = ZRPoint3D(0, 0, height);
    }
    void Meter(int width, int height, double attenuation = 0.0)
    {
        double identity[16];
        IdentityMatrix(identity);
        emitter.MeterExposure(&exposure, &whiteKey, &blackKey, identity, identity, width, height,
                              attenuation);
    }

    double exposure = -1.0;
    double whiteKey = -1.0;
    double blackKey = -1.0;
};

} // namespace

TEST(PhotonEmitterPixels, MeteringCastsRaysEveryTenthOfTheView)
{
    const Pixels grid = zrdisplay::MeteringPixels(1000, 500);
    ASSERT_EQ(81u, grid.size());
    EXPECT_EQ((std::array<int, 2>{100, 50}), grid.front());
    EXPECT_EQ((std::array<int, 2>{200, 50}), grid[1]);
    EXPECT_EQ((std::array<int, 2>{100, 100}), grid[9]);
    EXPECT_EQ((std::array<int, 2>{900, 450}), grid.back());
    // 1005 wide: x = 100 ... 1000, ten columns.
    EXPECT_EQ(90u, zrdisplay::MeteringPixels(1005, 500).size());
    EXPECT_EQ(1000, zrdisplay::MeteringPixels(1005, 500).back()[0]);
    // Under ten pixels every pixel after the first is metered; nothing for an empty view.
    const Pixels small = zrdisplay::MeteringPixels(7, 2);
    ASSERT_EQ(6u, small.size());
    EXPECT_EQ((std::array<int, 2>{6, 1}), small.back());
    EXPECT_TRUE(zrdisplay::MeteringPixels(0, 500).empty());
    EXPECT_TRUE(zrdisplay::MeteringPixels(1000, 1).empty());
}

TEST(PhotonEmitterPixels, AutoFocusProbesFivePercentOfTheLongerSide)
{
    const Pixels probes = zrdisplay::AutoFocusPixels(ZRPoint2D(0, 0), 1000, 500);
    ASSERT_EQ(16u, probes.size());
    const int xs[4] = {475, 487, 500, 512};
    const int ys[4] = {225, 237, 250, 262};
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ((std::array<int, 2>{xs[a], ys[b]}), probes[a * 4 + b]) << a << " " << b;
    // Upright views spread alike; the point moves the pattern.
    const Pixels upright = zrdisplay::AutoFocusPixels(ZRPoint2D(0.5, -0.5), 500, 1000);
    EXPECT_EQ((std::array<int, 2>{350, 225}), upright.front());
    EXPECT_EQ((std::array<int, 2>{387, 262}), upright.back());
    EXPECT_TRUE(zrdisplay::AutoFocusPixels(ZRPoint2D(0, 0), 0, 500).empty());
}

TEST_F(PhotonEmitterMeteringTest, ExposureAndKeysAreMeansOfTheSampleBrightness)
{
    // A 105 x 2 identity view meters ten rays upwards at x = 2 (10 k) / 105 - 1 (k = 1..10),
    // y = 0. Under each, a small quad tilted so that a sun of power 100 straight above gives
    // it the brightness sqrt(100 cos) = k; the cases leave quads out.
    struct Case
    {
        std::vector<int> brightness;
        double exposure;
        double white;
        double black;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5.5, 8.0, 3.0},
        {{1, 2, 3}, 2.0, 2.0, 2.0},
        {{}, 1.0, 1.0, 0.0},
    };
    SunVirtualLight sun;
    sun.power = 100.0;
    sun.lightDirection = sun.direction = ZRPoint3D(0, 0, -1);
    for (const Case& c : cases)
    {
        ClearSampleCaches();
        ClearSampleVectors();
        ZRPhotonMap::s_sunLights.push_back(sun);
        ZRTransformNode* owner = ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
        for (const int k : c.brightness)
        {
            const double cosine = k * k / 100.0;
            const double sine = std::sqrt(1.0 - cosine * cosine);
            const ZRPoint3D centre(2.0 * (10 * k) / 105.0 - 1.0, 0, 0);
            const ZRPoint3D u = ZRPoint3D(cosine, 0, -sine) * 0.04;
            const ZRPoint3D v(0, 0.4, 0);
            AddQuad(centre - u - v, centre + u - v, centre + u + v, centre - u + v,
                    {sine, 0, cosine}, owner);
        }
        BuildGrid({-2, -2, -2}, {2, 2, 2});
        Meter(105, 2);
        EXPECT_NEAR(c.exposure, exposure, 1e-6) << c.brightness.size();
        EXPECT_NEAR(c.white, whiteKey, 1e-6) << c.brightness.size();
        EXPECT_NEAR(c.black, blackKey, 1e-6) << c.brightness.size();
        // The sun was seen unshadowed from every hit.
        EXPECT_EQ(static_cast<double>(c.brightness.size()),
                  ZRPhotonMap::s_sunLights.front().importance);
    }
}

TEST_F(PhotonEmitterMeteringTest, ClustersLearnWhichShareOfTheViewSeesThem)
{
    // The identity view looks up at a ceiling z = 0.5; a photon cluster below it shines up.
    // An occluder at z = 0 over x < -0.1 that the view does not see (not visible) shadows
    // the columns x = -0.8 ... -0.2: 36 of the 81 samples.
    AddQuad({-2, -2, 0.5}, {2, -2, 0.5}, {2, 2, 0.5}, {-2, 2, 0.5}, {0, 0, -1},
            ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
    RaytraceTriangle& t1 = AddTriangle({-2, -2, 0}, {-0.1, -2, 0}, {-0.1, 2, 0}, {0, 0, 1},
                                       ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
    RaytraceTriangle& t2 = AddTriangle({-2, -2, 0}, {-0.1, 2, 0}, {-2, 2, 0}, {0, 0, 1},
                                       ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
    t1.flags &= static_cast<std::uint8_t>(~RaytraceTriangle::Visible);
    t2.flags &= static_cast<std::uint8_t>(~RaytraceTriangle::Visible);
    BuildGrid({-3, -3, -6}, {3, 3, 3});
    PhotonCluster cluster;
    cluster.power = 1.0;
    cluster.position = ZRPoint3D(0, 0, -5);
    cluster.normal = ZRPoint3D(0, 0, 1);
    cluster.hitNumber = 1;
    ZRPhotonMap::s_photonClusters.push_back(cluster);
    SkyCluster sky;
    sky.power = 1.0;
    sky.lightDirection = ZRPoint3D(0, 0, -1);
    ZRPhotonMap::s_skyClusters.push_back(sky);
    Meter(1000, 500);
    EXPECT_DOUBLE_EQ(45.0 / 81.0, ZRPhotonMap::s_photonClusters.front().importance);
    // The sky cluster shines down onto the back of the ceiling: it lights nothing the view
    // sees and is never rated.
    EXPECT_EQ(0.0, ZRPhotonMap::s_skyClusters.front().importance);

    // A view that sees nothing sets every cluster's importance to 1.
    ClearSampleCaches();
    BuildGrid({-3, -3, -6}, {3, 3, 3});
    Meter(1000, 500);
    EXPECT_EQ(1.0, exposure);
    EXPECT_EQ(1.0, whiteKey);
    EXPECT_EQ(0.0, blackKey);
    EXPECT_EQ(1.0, ZRPhotonMap::s_photonClusters.front().importance);
    EXPECT_EQ(1.0, ZRPhotonMap::s_skyClusters.front().importance);
}

TEST_F(PhotonEmitterMeteringTest, ThreadsShareTheRecordsWithoutChangingTheResult)
{
    // A room with lights of several kinds and clusters: metered on one and on four threads.
    AddBox({-2, -2, -2}, {2, 2, 0.5}, ColourNode(ZRColor(0.9f, 0.8f, 0.7f, 0.0f)));
    AddQuad({-1, -1, 0}, {0, -1, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 0, -1},
            MaterialNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f), 0.6));
    BuildGrid({-3, -3, -3}, {3, 3, 3});
    for (int i = 0; i < 40; ++i)
    {
        ZRPhotonMap::s_omniLights.push_back(Omni({-1.5 + 0.07 * i, 0.3, -1.0}, 1.0 + i));
        PhotonCluster c;
        c.power = 0.5 * i;
        c.position = ZRPoint3D(1.5 - 0.07 * i, -0.4, -1.9);
        c.normal = ZRPoint3D(0, 0, 1);
        c.hitNumber = static_cast<std::uint8_t>(i % 3);
        ZRPhotonMap::s_photonClusters.push_back(c);
    }
    const int saved = g_nRayPassThreads;
    std::vector<double> results;
    for (const int threads : {1, 4})
    {
        g_nRayPassThreads = threads;
        for (PhotonCluster& c : ZRPhotonMap::s_photonClusters)
            c.importance = 0.0;
        Meter(1000, 500, 0.25);
        results.insert(results.end(), {exposure, whiteKey, blackKey});
        for (const PhotonCluster& c : ZRPhotonMap::s_photonClusters)
            results.push_back(c.importance);
    }
    g_nRayPassThreads = saved;
    const std::size_t half = results.size() / 2;
    EXPECT_EQ(std::vector<double>(results.begin(), results.begin() + half),
              std::vector<double>(results.begin() + half, results.end()));
    EXPECT_GT(exposure, 0.0);
}

TEST_F(PhotonEmitterMeteringTest, CancellingKeepsTheSamplesGathered)
{
    AddQuad({-2, -2, 0.5}, {2, -2, 0.5}, {2, 2, 0.5}, {-2, 2, 0.5}, {0, 0, -1},
            ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
    BuildGrid({-3, -3, -3}, {3, 3, 3});
    OmniVirtualLight light = Omni({0, 0, -0.5}, 1.0);
    ZRPhotonMap::s_omniLights.push_back(light);
    frame.cancelAfter = 3;
    Meter(1000, 500);
    EXPECT_EQ(std::vector<int>{100}, frame.planned);
    EXPECT_EQ(std::vector<int>{3}, frame.stepped);
    EXPECT_EQ(3.0, ZRPhotonMap::s_omniLights.front().importance);
}

TEST_F(PhotonEmitterMeteringTest, OmniLightOverAFloorFollowsTheInverseSquareLaw)
{
    // Straight below: power / (|W|^2 + attenuation) with |W| the height less 5e-4.
    AddFloor(50);
    BuildGrid({-51, -51, -1}, {51, 51, 101});
    LookDown(200);
    OmniVirtualLight light = Omni({0, 0, 40}, 1000.0);
    const RayHit below = HitBelow(0, 0);
    ASSERT_TRUE(below.hit);
    for (const double attenuation : {0.0, 0.25, 30.0})
    {
        const std::array<double, 3> c = emitter.EvaluateLight(light, below, attenuation);
        const double w = 40.0 - 5e-4;
        EXPECT_NEAR(1000.0 / (w * w + attenuation), c[0], 1e-12);
        EXPECT_EQ(c[0], c[1]);
        EXPECT_EQ(c[0], c[2]);
    }
    EXPECT_EQ(3.0, light.importance);

    // Metered from a view looking down: each sample is the square root of the textbook
    // I cos(theta) / r^2 at the floor point under its pixel (identity matrices: the pixel
    // (x, y) of a 1000 x 500 view looks down at (x / 500 - 1, y / 250 - 1)).
    ZRPhotonMap::s_omniLights.push_back(Omni({0.3, -0.2, 0.5}, 2.0));
    double down[16];
    IdentityMatrix(down);
    down[10] = -1.0;
    double identity[16];
    IdentityMatrix(identity);
    emitter.MeterExposure(&exposure, &whiteKey, &blackKey, down, identity, 1000, 500, 0.0);
    std::vector<double> samples;
    for (const auto& p : zrdisplay::MeteringPixels(1000, 500))
    {
        const ZRPoint3D at(p[0] / 500.0 - 1.0, p[1] / 250.0 - 1.0, 5e-4);
        const ZRPoint3D toLight = ZRPoint3D(0.3, -0.2, 0.5) - at;
        const double r2 = toLight * toLight;
        samples.push_back(std::sqrt(2.0 * (toLight.z / std::sqrt(r2)) / r2));
    }
    std::sort(samples.begin(), samples.end());
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), exposure,
                1e-9);
    EXPECT_NEAR((samples[76] + samples[77] + samples[78] + samples[79] + samples[80]) / 5, whiteKey,
                1e-9);
    EXPECT_NEAR((samples[0] + samples[1] + samples[2] + samples[3] + samples[4]) / 5, blackKey,
                1e-9);
}

TEST_F(PhotonEmitterMeteringTest, EachKindLightsTheHitByItsOwnLaw)
{
    AddFloor(50);
    BuildGrid({-51, -51, -1}, {51, 51, 101});
    LookDown(200);
    const RayHit hit = HitBelow(0, 0);
    ASSERT_TRUE(hit.hit);
    const double h = 4.0 - 5e-4;

    // Spot straight above, aimed down: inside its core the omni law scaled by the cone.
    SpotVirtualLight spot;
    spot.power = 10.0;
    spot.lightPosition = spot.position = ZRPoint3D(0, 0, 4);
    spot.direction = ZRPoint3D(0, 0, -1);
    spot.halfAngle = 0.5;
    spot.focus = 0.5;
    spot.attenuation = 0.5;
    const double coneScale = (1.0 - std::cos(0.785398163397448)) / (1.0 - std::cos(0.5));
    EXPECT_NEAR(10.0 / (h * h) / h * coneScale, emitter.EvaluateLight(spot, hit, 0.0)[0], 1e-12);
    // Outside its cone it gives nothing and is not rated.
    spot.direction = ZRPoint3D(0, 1, 0);
    spot.importance = 0.0;
    EXPECT_EQ(0.0, emitter.EvaluateLight(spot, hit, 0.0)[0]);
    EXPECT_EQ(0.0, spot.importance);

    // LED straight above, facing down: five times the omni law with 0.2 attenuation.
    LedVirtualLight led;
    led.power = 10.0;
    led.lightPosition = led.position = ZRPoint3D(0, 0, 4);
    led.direction = ZRPoint3D(0, 0, -1);
    EXPECT_NEAR(10.0 * 5.0 / (h * h + 0.2 * 3.0), emitter.EvaluateLight(led, hit, 3.0)[0], 1e-12);
    // Beyond 30 degrees off its axis: nothing.
    led.position = ZRPoint3D(3, 0, 4);
    EXPECT_EQ(0.0, emitter.EvaluateLight(led, hit, 0.0)[0]);

    // Tube 100 long at height 40 across the hit: (50 / 100) 0.2 g^0.8, g of its nearest point
    // (the points 10 to either side are lit less).
    TubeVirtualLight tube;
    tube.power = 10.0;
    tube.end1 = ZRPoint3D(-50, 0, 40);
    tube.end2 = ZRPoint3D(50, 0, 40);
    EXPECT_NEAR(10.0 * 0.5 * 0.2 * std::pow(1.0 / 1600.0, 0.8),
                emitter.EvaluateLight(tube, hit, 0.0)[0], 1e-15);
    // A tube of no length lights nothing.
    tube.end2 = tube.end1;
    EXPECT_EQ(0.0, emitter.EvaluateLight(tube, hit, 0.0)[0]);

    // Spot tube at height 4 aimed down, wide open: the tube law over |Q - P|^(2 attenuation)
    // and the cone.
    SpotTubeVirtualLight spotTube;
    spotTube.power = 10.0;
    spotTube.end1 = ZRPoint3D(-50, 0, 4);
    spotTube.end2 = ZRPoint3D(50, 0, 4);
    spotTube.direction = ZRPoint3D(0, 0, -1);
    spotTube.halfAngle = 1.0;
    spotTube.attenuation = 0.5;
    EXPECT_NEAR(10.0 * 0.5 * 0.2 * std::pow(1.0 / 16.0, 0.8) / 4.0 *
                    (1.0 - std::cos(0.785398163397448)) / (1.0 - std::cos(1.0)),
                emitter.EvaluateLight(spotTube, hit, 0.0)[0], 1e-15);

    // Photons: the squared distance is clamped at 1000 for photons on luminous surfaces and
    // at 10000 for bounced ones; both must face the hit.
    Photon photon;
    photon.power = 1.0;
    photon.position = ZRPoint3D(0, 0, 5);
    photon.normal = ZRPoint3D(0, 0, -1);
    photon.hitNumber = 0;
    EXPECT_NEAR(1.0 / 1000.0, emitter.EvaluateLight(photon, hit, 0.0)[0], 1e-15);
    photon.hitNumber = 3;
    EXPECT_NEAR(1.0 / 10000.0, emitter.EvaluateLight(photon, hit, 0.0)[0], 1e-15);
    photon.position = ZRPoint3D(0, 0, 200);
    EXPECT_NEAR(1.0 / ((200 - 5e-4) * (200 - 5e-4)), emitter.EvaluateLight(photon, hit, 0.0)[0],
                1e-15);
    photon.normal = ZRPoint3D(0, 0, 1);
    EXPECT_EQ(0.0, emitter.EvaluateLight(photon, hit, 0.0)[0]);

    // Sun: its power times the cosine; a record whose kind is not its type's gives black.
    SunVirtualLight sun;
    sun.power = 3.0;
    sun.lightDirection = ZRPoint3D(0, -0.6, -0.8);
    EXPECT_NEAR(3.0 * 0.8, emitter.EvaluateLight(sun, hit, 0.0)[0], 1e-9);
    sun.kind = VirtualLightOmni;
    sun.importance = 0.0;
    EXPECT_EQ(0.0, emitter.EvaluateLight(sun, hit, 0.0)[0]);
    EXPECT_EQ(0.0, sun.importance);
}

TEST_F(PhotonEmitterMeteringTest, ShadowsPassThroughTransparentSurfacesOnly)
{
    // Panes over the floor: one letting through 0.8 of the light, then an opaque one above.
    AddFloor(50);
    AddQuad({-5, -5, 10}, {5, -5, 10}, {5, 5, 10}, {-5, 5, 10}, {0, 0, -1},
            MaterialNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f), 0.8));
    BuildGrid({-51, -51, -1}, {51, 51, 101});
    LookDown(200);
    const RayHit hit = HitBelow(0, 0);
    OmniVirtualLight light = Omni({0, 0, 20}, 1.0);
    const double direct = 1.0 / ((20 - 5e-4) * (20 - 5e-4));
    EXPECT_NEAR(0.8 * direct, emitter.EvaluateLight(light, hit, 0.0)[0], 1e-15);
    EXPECT_NEAR(0.8, light.importance, 1e-15);
    // A record that casts no shadow ignores the pane.
    light.castsShadow = false;
    EXPECT_NEAR(direct, emitter.EvaluateLight(light, hit, 0.0)[0], 1e-15);

    Ray segment;
    segment.Init(ZRPoint3D(0, 0, 5e-4), ZRPoint3D(0, 0, 90), g_nLightRayOptions);
    EXPECT_NEAR(0.8, emitter.ShadowTransmission(segment, 0), 1e-15);
    // Ten surfaces may be crossed, an eleventh gives 0.
    EXPECT_NEAR(0.8, emitter.ShadowTransmission(segment, 9), 1e-15);
    EXPECT_EQ(0.0, emitter.ShadowTransmission(segment, 10));
    AddQuad({-5, -5, 50}, {5, -5, 50}, {5, 5, 50}, {-5, 5, 50}, {0, 0, -1},
            MaterialNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f), 0.5));
    AddQuad({-5, -5, 60}, {5, -5, 60}, {5, 5, 60}, {-5, 5, 60}, {0, 0, -1},
            MaterialNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
    BuildGrid({-51, -51, -1}, {51, 51, 101});
    // Two panes multiply; the opaque one behind them stops everything.
    Ray nearer;
    nearer.Init(ZRPoint3D(0, 0, 5e-4), ZRPoint3D(0, 0, 55), g_nLightRayOptions);
    EXPECT_NEAR(0.4, emitter.ShadowTransmission(nearer, 0), 1e-15);
    EXPECT_EQ(0.0, emitter.ShadowTransmission(segment, 0));
}

TEST_F(PhotonEmitterMeteringTest, OrenNayarFactorOfRoughSurfaces)
{
    // Without material (or with Diffuse 0) the surface is Lambertian: factor 1.
    AddFloor(10);
    BuildGrid({-11, -11, -1}, {11, 11, 11});
    const RayHit plain = HitBelow(0, 0);
    const ZRPoint3D L = ZRPoint3D(0.6, 0, 0.8);
    const ZRPoint3D V = ZRPoint3D(-0.6, 0, 0.8);
    EXPECT_EQ(1.0, OrenNayarFactor(L, V, plain));

    // Diffuse 1: sigma^2 = 1, A = 1 - 0.5 / 1.574, B = 0.45 / 1.09. With L and V mirrored
    // about the normal gamma is negative (no B term); with L = V it is sin^2 and
    // alpha = beta = theta.
    ClearSampleCaches();
    ZRTransformNode* rough = MaterialNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
    materials.back()->SetDiffuse(1.0);
    AddFloor(10, rough);
    BuildGrid({-11, -11, -1}, {11, 11, 11});
    const RayHit hit = HitBelow(0, 0);
    const double A = 1.0 - 0.5 / 1.574;
    const double B = 0.45 / 1.09;
    EXPECT_NEAR(A, OrenNayarFactor(L, V, hit), 1e-12);
    const double theta = std::acos(0.8);
    EXPECT_NEAR(A + B * 0.36 * std::sin(theta) * std::tan(theta), OrenNayarFactor(L, L, hit),
                1e-12);
}

TEST_F(PhotonEmitterMeteringTest, AutoFocusMeasuresToTheNearestHits)
{
    // A 1000 x 500 perspective view from the origin along -z, 60 degrees high; a wall at
    // z = -300 facing it.
    info.m_nFullWidth = 1000;
    info.m_nFullHeight = 500;
    info.m_ptEye = ZRPoint3D(0, 0, 0);
    IdentityMatrix(info.m_dFullModelView);
    double projection[16];
    BuildPerspectiveMatrix(projection, ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, -1), ZRPoint3D(1, 0, 0),
                           ZRPoint3D(0, 1, 0), 60.0, 2.0, 1.0, 1000.0);
    std::copy(projection, projection + 16, info.m_dFullProjection);

    // Empty sky first.
    BuildGrid({-1000, -1000, -1000}, {1000, 1000, 1000});
    EXPECT_EQ(999999999.9, emitter.AutoFocusDistance(ZRPoint2D(0, 0)));

    AddQuad({-500, -500, -300}, {500, -500, -300}, {500, 500, -300}, {-500, 500, -300}, {0, 0, 1},
            ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
    BuildGrid({-1000, -1000, -1000}, {1000, 1000, 1000});
    // The distance along the ray of pixel (x, y) to the wall, from the view's geometry.
    const double t = std::tan(30.0 / 180.0 * 3.141592653589793);
    const auto distance = [&](const std::array<int, 2>& p)
    {
        const double nx = 2.0 * p[0] / 1000.0 - 1.0;
        const double ny = 2.0 * p[1] / 500.0 - 1.0;
        const ZRPoint3D d(nx * t * 2.0, ny * t, -1.0);
        return 300.0 * std::sqrt(d * d);
    };
    std::vector<double> expected;
    for (const auto& p : zrdisplay::AutoFocusPixels(ZRPoint2D(0, 0), 1000, 500))
        expected.push_back(distance(p));
    std::sort(expected.begin(), expected.end());
    const double five = std::accumulate(expected.begin(), expected.begin() + 5, 0.0) / 5;
    EXPECT_GT(five, 300.0);
    EXPECT_NEAR(five, emitter.AutoFocusDistance(ZRPoint2D(0, 0)), 1e-6);

    // A strip that only the probes of the column x = 475 meet: the mean of those four.
    ClearSampleCaches();
    const double x = (2.0 * 475 / 1000.0 - 1.0) * t * 2.0 * 300.0;
    AddQuad({x - 0.5, -500, -300}, {x + 0.5, -500, -300}, {x + 0.5, 500, -300},
            {x - 0.5, 500, -300}, {0, 0, 1}, ColourNode(ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
    BuildGrid({-1000, -1000, -1000}, {1000, 1000, 1000});
    double four = 0.0;
    for (int b = 0; b < 4; ++b)
        four += distance({475, std::array<int, 4>{225, 237, 250, 262}[b]}) / 4.0;
    EXPECT_NEAR(four, emitter.AutoFocusDistance(ZRPoint2D(0, 0)), 1e-6);

    // Without a frame record no ray is cast.
    PhotonEmitter bare;
    EXPECT_EQ(999999999.9, bare.AutoFocusDistance(ZRPoint2D(0, 0)));
}
