// Scope: clustering photons by position and sky lights by direction (seeds, membership, the
// summed colour and power, members without power) and the two resampling steps: by cluster
// importance and down to a budget, with their survival rates and power compensation; the
// same clusters whatever the number of threads.
#include "LightClusters.h"

#include "RayPassWorker.h"
#include "SampleStore.h"
#include "ZRPhotonMap.h"
#include "ZRRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{

Photon PhotonAt(const ZRPoint3D& position, double r, double g, double b, double power)
{
    Photon p;
    p.position = position;
    p.colour[0] = r;
    p.colour[1] = g;
    p.colour[2] = b;
    p.power = power;
    p.hitNumber = 1;
    return p;
}

SunVirtualLight SkyLight(const ZRPoint3D& direction, double power)
{
    SunVirtualLight s;
    s.lightDirection = s.direction = direction;
    s.colour[0] = s.colour[1] = s.colour[2] = 1.0;
    s.power = power;
    return s;
}

class LightClustersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearSampleVectors();
        zr::SRand(0);
    }
    void TearDown() override { ClearSampleVectors(); }
};

} // namespace

TEST_F(LightClustersTest, NoPhotonsMakeNoClusters)
{
    ZRPhotonMap::s_photonClusters.resize(3);
    BuildLightClusters();
    EXPECT_TRUE(ZRPhotonMap::s_photonClusters.empty());
    EXPECT_TRUE(ZRPhotonMap::s_skyClusters.empty());
    ResampleByDensity(0.0, 0.1);
    EXPECT_TRUE(ZRPhotonMap::s_photons.empty());
    EXPECT_TRUE(ZRPhotonMap::s_skyLights.empty());
}

TEST_F(LightClustersTest, PhotonsJoinTheirNearestSeedAndSumUp)
{
    // Far apart. Seeds are drawn as photon int(u (N - 1)), so the last photon is seeded
    // only by a draw of exactly 1: the others seed a cluster each (repeated seeds stay empty
    // and go) and the last joins its nearest neighbour's.
    for (int i = 0; i < 5; ++i)
        ZRPhotonMap::s_photons.push_back(PhotonAt({100.0 * i, 0, 0}, 1, 1, 1, 1));
    BuildLightClusters();
    ASSERT_EQ(4u, ZRPhotonMap::s_photonClusters.size());
    for (const PhotonCluster& c : ZRPhotonMap::s_photonClusters)
    {
        // Seeded photons are their own clusters' first members.
        EXPECT_EQ(c.position, c.members.front().position);
        EXPECT_EQ(c.position.x == 300.0 ? 2u : 1u, c.members.size());
        EXPECT_EQ(static_cast<double>(c.members.size()), c.power);
        EXPECT_NE(400.0, c.position.x);
    }
    EXPECT_EQ(5u, ZRPhotonMap::s_photons.size());

    // Of two photons only the first is seeded, bar a draw of exactly 1: both join its cluster,
    // whose colour is their summed colour times power over its largest channel.
    ClearSampleVectors();
    ZRPhotonMap::s_photons.push_back(PhotonAt({0, 0, 0}, 1.0, 0.5, 0.0, 2.0));
    ZRPhotonMap::s_photons.push_back(PhotonAt({1, 0, 0}, 0.0, 1.0, 0.0, 1.0));
    ZRPhotonMap::s_photons.back().hitNumber = 4;
    BuildLightClusters();
    ASSERT_EQ(1u, ZRPhotonMap::s_photonClusters.size());
    const PhotonCluster& c = ZRPhotonMap::s_photonClusters.front();
    EXPECT_EQ(2u, c.members.size());
    EXPECT_EQ(2.0, c.power);
    EXPECT_EQ(1.0, c.colour[0]);
    EXPECT_EQ(1.0, c.colour[1]);
    EXPECT_EQ(0.0, c.colour[2]);
    // The rest of the seed is the seeded photon's.
    EXPECT_EQ(ZRPoint3D(0, 0, 0), c.position);
    EXPECT_EQ(1, c.hitNumber);
    EXPECT_EQ(VirtualLightPhoton, c.kind);

    // Members without power leave a cluster without colour.
    ClearSampleVectors();
    ZRPhotonMap::s_photons.push_back(PhotonAt({0, 0, 0}, 1, 1, 1, 0));
    BuildLightClusters();
    ASSERT_EQ(1u, ZRPhotonMap::s_photonClusters.size());
    EXPECT_EQ(0.0, ZRPhotonMap::s_photonClusters.front().power);
    for (const double channel : ZRPhotonMap::s_photonClusters.front().colour)
        EXPECT_EQ(0.0, channel);
}

TEST_F(LightClustersTest, SkyLightsClusterByDirection)
{
    // Two bundles of directions: up to 2048 seeds, every light with a seed of its own
    // direction, the bundles never mixed.
    for (int i = 0; i < 300; ++i)
    {
        const double a = 0.001 * i;
        ZRPhotonMap::s_skyLights.push_back(SkyLight({std::sin(a), 0, -std::cos(a)}, 1.0));
        ZRPhotonMap::s_skyLights.push_back(SkyLight({0, std::sin(a), std::cos(a)}, 2.0));
    }
    BuildLightClusters();
    std::size_t members = 0;
    for (const SkyCluster& c : ZRPhotonMap::s_skyClusters)
    {
        members += c.members.size();
        for (const SunVirtualLight& m : c.members)
            EXPECT_GT(m.lightDirection * c.lightDirection, 0.9);
        EXPECT_EQ(VirtualLightSun, c.kind);
    }
    EXPECT_EQ(600u, members);
    EXPECT_GT(ZRPhotonMap::s_skyClusters.size(), 100u);
    EXPECT_LE(ZRPhotonMap::s_skyClusters.size(), 600u);
}

TEST_F(LightClustersTest, DensityResamplingKeepsWhatTheViewSees)
{
    // Three clusters rated 0 (unseen), 1 (fully seen) and 0.5: their photons are kept with
    // the probability importance^0.1, their power divided by it.
    for (int i = 0; i < 3; ++i)
    {
        PhotonCluster c;
        c.importance = i == 0 ? 0.0 : (i == 1 ? 1.0 : 0.5);
        for (int k = 0; k < 2000; ++k)
            c.members.push_back(PhotonAt({10.0 * i, 0, 0}, 1, 1, 1, 3.0));
        ZRPhotonMap::s_photonClusters.push_back(c);
    }
    SkyCluster sky;
    sky.importance = 1.0;
    sky.members.assign(10, SkyLight({0, 0, -1}, 5.0));
    ZRPhotonMap::s_skyClusters.push_back(sky);
    ResampleByDensity(0.0, 0.1);

    const double keep = std::pow(0.5, 0.1);
    int seen = 0;
    int half = 0;
    for (const Photon& p : ZRPhotonMap::s_photons)
    {
        ASSERT_NE(0.0, p.position.x);
        if (p.position.x == 10.0)
        {
            ++seen;
            EXPECT_EQ(3.0, p.power);
            EXPECT_EQ(1.0, p.importance);
        }
        else
        {
            ++half;
            EXPECT_DOUBLE_EQ(3.0 / keep, p.power);
        }
    }
    EXPECT_EQ(2000, seen);
    EXPECT_NEAR(2000 * keep, half, 4 * std::sqrt(2000 * keep * (1 - keep)));
    ASSERT_EQ(10u, ZRPhotonMap::s_skyLights.size());
    EXPECT_EQ(5.0, ZRPhotonMap::s_skyLights.front().power);
    // The clusters stay as they were.
    EXPECT_EQ(3u, ZRPhotonMap::s_photonClusters.size());

    // An offset raises every probability: offset 1 keeps everything.
    ClearSampleVectors();
    PhotonCluster unseen;
    unseen.members.assign(100, PhotonAt({0, 0, 0}, 1, 1, 1, 1.0));
    ZRPhotonMap::s_photonClusters.push_back(unseen);
    ResampleByDensity(1.0, 0.1);
    EXPECT_EQ(100u, ZRPhotonMap::s_photons.size());
}

TEST_F(LightClustersTest, HomogeneousResamplingThinsToTheBudget)
{
    for (int i = 0; i < 10000; ++i)
        ZRPhotonMap::s_photons.push_back(PhotonAt({0, 0, 0}, 1, 1, 1, 2.0));
    for (int i = 0; i < 1000; ++i)
        ZRPhotonMap::s_skyLights.push_back(SkyLight({0, 0, -1}, 3.0));
    ResampleHomogeneously(2048, 2048);
    // Survival 0.2048 at 1 / 0.2048 = 4.8828125 times the power.
    const double n = static_cast<double>(ZRPhotonMap::s_photons.size());
    EXPECT_NEAR(2048.0, n, 4 * std::sqrt(10000 * 0.2048 * 0.7952));
    for (const Photon& p : ZRPhotonMap::s_photons)
        EXPECT_DOUBLE_EQ(2.0 * 4.8828125, p.power);
    // No more than the budget: all kept, unchanged.
    ASSERT_EQ(1000u, ZRPhotonMap::s_skyLights.size());
    for (const SunVirtualLight& s : ZRPhotonMap::s_skyLights)
        EXPECT_EQ(3.0, s.power);

    // A budget of 0 keeps nothing.
    ResampleHomogeneously(0, 0);
    EXPECT_TRUE(ZRPhotonMap::s_photons.empty());
    EXPECT_TRUE(ZRPhotonMap::s_skyLights.empty());
}

TEST_F(LightClustersTest, ThreadsShareTheSearchWithoutChangingTheClusters)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> at(-100.0, 100.0);
    for (int i = 0; i < 3000; ++i)
        ZRPhotonMap::s_photons.push_back(
            PhotonAt({at(random), at(random), at(random)}, 1, 0.5, 0.25, 1.0 + i % 7));
    const int saved = g_nRayPassThreads;
    std::vector<std::vector<double>> byThreads;
    for (const int threads : {1, 4})
    {
        g_nRayPassThreads = threads;
        zr::SRand(0);
        BuildLightClusters();
        std::vector<double> summary;
        for (const PhotonCluster& c : ZRPhotonMap::s_photonClusters)
        {
            summary.push_back(c.power);
            for (const Photon& m : c.members)
                summary.push_back(m.position.x);
        }
        byThreads.push_back(summary);
    }
    g_nRayPassThreads = saved;
    EXPECT_EQ(byThreads[0], byThreads[1]);
    EXPECT_GT(ZRPhotonMap::s_photonClusters.size(), 500u);
}
