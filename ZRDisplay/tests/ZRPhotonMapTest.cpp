// Scope: the light solution's lists: their reservation (capacities, a second reservation,
// lists that already have more) and their clearing, which keeps the capacity.
#include "ZRPhotonMap.h"

#include "SampleStore.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace
{

// The capacities of the ten lists in the order of the reservation table.
std::vector<std::size_t> Capacities()
{
    return {ZRPhotonMap::s_omniLights.capacity(),     ZRPhotonMap::s_sunLights.capacity(),
            ZRPhotonMap::s_spotLights.capacity(),     ZRPhotonMap::s_ledLights.capacity(),
            ZRPhotonMap::s_tubeLights.capacity(),     ZRPhotonMap::s_spotTubeLights.capacity(),
            ZRPhotonMap::s_photons.capacity(),        ZRPhotonMap::s_skyLights.capacity(),
            ZRPhotonMap::s_photonClusters.capacity(), ZRPhotonMap::s_skyClusters.capacity()};
}

std::vector<std::size_t> Sizes()
{
    return {ZRPhotonMap::s_omniLights.size(),     ZRPhotonMap::s_sunLights.size(),
            ZRPhotonMap::s_spotLights.size(),     ZRPhotonMap::s_ledLights.size(),
            ZRPhotonMap::s_tubeLights.size(),     ZRPhotonMap::s_spotTubeLights.size(),
            ZRPhotonMap::s_photons.size(),        ZRPhotonMap::s_skyLights.size(),
            ZRPhotonMap::s_photonClusters.size(), ZRPhotonMap::s_skyClusters.size()};
}

template <class Record> void Release(std::vector<Record>& list)
{
    std::vector<Record>().swap(list);
}

void ReleaseAll()
{
    Release(ZRPhotonMap::s_omniLights);
    Release(ZRPhotonMap::s_sunLights);
    Release(ZRPhotonMap::s_spotLights);
    Release(ZRPhotonMap::s_ledLights);
    Release(ZRPhotonMap::s_tubeLights);
    Release(ZRPhotonMap::s_spotTubeLights);
    Release(ZRPhotonMap::s_photons);
    Release(ZRPhotonMap::s_skyLights);
    Release(ZRPhotonMap::s_photonClusters);
    Release(ZRPhotonMap::s_skyClusters);
}

const std::vector<std::size_t> kReserved = {5000, 5000,   1000,   10000, 1000,
                                            1000, 100000, 100000, 2000,  2000};

} // namespace

TEST(ZRPhotonMap, ReservationGrowsEachListToItsCapacityOnce)
{
    ReleaseAll();
    // A list that already holds more keeps its capacity, and contents stay.
    ZRPhotonMap::s_spotLights.reserve(3000);
    ZRPhotonMap::s_photons.resize(7);
    ReserveSampleVectors();
    std::vector<std::size_t> expected = kReserved;
    expected[2] = 3000;
    EXPECT_EQ(expected, Capacities());
    EXPECT_EQ(7u, ZRPhotonMap::s_photons.size());

    const auto* photons = ZRPhotonMap::s_photons.data();
    ReserveSampleVectors();
    EXPECT_EQ(expected, Capacities());
    EXPECT_EQ(photons, ZRPhotonMap::s_photons.data());
    ReleaseAll();
}

TEST(ZRPhotonMap, ClearingEmptiesTheListsAndKeepsTheirCapacity)
{
    ReleaseAll();
    ReserveSampleVectors();
    ZRPhotonMap::s_omniLights.resize(3);
    ZRPhotonMap::s_sunLights.resize(3);
    ZRPhotonMap::s_spotLights.resize(3);
    ZRPhotonMap::s_ledLights.resize(3);
    ZRPhotonMap::s_tubeLights.resize(3);
    ZRPhotonMap::s_spotTubeLights.resize(3);
    ZRPhotonMap::s_photons.resize(3);
    ZRPhotonMap::s_skyLights.resize(3);
    ZRPhotonMap::s_photonClusters.resize(3);
    ZRPhotonMap::s_photonClusters[1].members.resize(50);
    ZRPhotonMap::s_skyClusters.resize(3);
    ZRPhotonMap::s_skyClusters[2].members.resize(50);
    ZRPhotonMap::s_sceneLights.resize(2);

    ClearSampleVectors();
    EXPECT_EQ(std::vector<std::size_t>(10, 0), Sizes());
    EXPECT_EQ(kReserved, Capacities());
    // The scene lights belong to the sample store and its clearing.
    EXPECT_EQ(2u, ZRPhotonMap::s_sceneLights.size());
    ClearSampleCaches();
    EXPECT_TRUE(ZRPhotonMap::s_sceneLights.empty());
    ReleaseAll();
}
