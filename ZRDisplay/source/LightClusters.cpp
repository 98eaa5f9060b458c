// Clusters of photons and sky lights, and the two resampling steps that thin the lists.
#include "LightClusters.h"

#include "PhotonSampling.h"
#include "VirtualLight.h"
#include "ZRPhotonMap.h"
#include "ZRPoint3D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{

constexpr int kPhotonSeeds = 1024;
constexpr int kSkySeeds = 2048;

// Cluster (with seed fields from Record) around count seeds drawn from records; Distance
// (seed, record) orders the candidates, the first of equally near seeds wins.
template <class Cluster, class Record, class Distance>
void BuildClusters(std::vector<Cluster>& clusters, const std::vector<Record>& records, int count,
                   Distance distance)
{
    clusters.clear();
    if (records.empty())
        return;
    const std::size_t last = records.size() - 1;
    clusters.resize(static_cast<std::size_t>(count));
    for (Cluster& cluster : clusters)
        static_cast<Record&>(cluster) =
            records[static_cast<std::size_t>(zrdisplay::UnitDraw() * static_cast<double>(last))];

    // Each record's seed is found on its own (the quadratic part, shared among the threads);
    // the records then join their clusters in list order.
    std::vector<std::int32_t> nearest(records.size());
    const long long recordCount = static_cast<long long>(records.size());
    const long long seedCount = static_cast<long long>(clusters.size());
#pragma omp parallel for schedule(static) num_threads(zrdisplay::LightPassThreads())
    for (long long r = 0; r < recordCount; ++r)
    {
        const Record& record = records[static_cast<std::size_t>(r)];
        long long best = 0;
        double bestDistance = distance(clusters[0], record);
        for (long long c = 1; c < seedCount; ++c)
        {
            const double d = distance(clusters[static_cast<std::size_t>(c)], record);
            if (d < bestDistance)
            {
                bestDistance = d;
                best = c;
            }
        }
        nearest[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(best);
    }
    for (std::size_t r = 0; r < records.size(); ++r)
        clusters[static_cast<std::size_t>(nearest[r])].members.push_back(records[r]);

    clusters.erase(std::remove_if(clusters.begin(), clusters.end(),
                                  [](const Cluster& c) { return c.members.empty(); }),
                   clusters.end());

    for (Cluster& cluster : clusters)
    {
        double sum[3] = {0.0, 0.0, 0.0};
        for (const Record& member : cluster.members)
            for (int i = 0; i < 3; ++i)
                sum[i] += member.colour[i] * member.power;
        const double m = std::max({sum[0], sum[1], sum[2]});
        // Members without power leave a cluster without colour, not one of 0 / 0.
        for (int i = 0; i < 3; ++i)
            cluster.colour[i] = m != 0.0 ? sum[i] / m : 0.0;
        cluster.power = m;
    }
}

// Whether a record with keep probability p survives; one draw either way. A probability of 1
// or more always keeps the record: a draw of exactly 1 must not drop light that is not given
// back to the survivors.
bool Survives(double p)
{
    const double u = zrdisplay::UnitDraw();
    return p >= 1.0 || p > u;
}

// Keeps each record of list with the probability it carries in its importance.
template <class Record> void ThinByImportance(std::vector<Record>& list)
{
    std::vector<Record> kept;
    kept.reserve(list.size());
    for (Record& record : list)
        if (Survives(record.importance))
        {
            record.power /= record.importance;
            kept.push_back(record);
        }
    list.swap(kept);
}

// The members of all clusters, in order, each with its cluster's keep probability.
template <class Record, class Cluster>
void GatherMembers(std::vector<Record>& list, const std::vector<Cluster>& clusters, double offset,
                   double exponent)
{
    std::size_t total = 0;
    for (const Cluster& cluster : clusters)
        total += cluster.members.size();
    std::vector<Record> gathered;
    gathered.reserve(total);
    for (const Cluster& cluster : clusters)
    {
        const double keep = std::pow(cluster.importance, exponent) * (1.0 - offset) + offset;
        for (const Record& member : cluster.members)
        {
            gathered.push_back(member);
            gathered.back().importance = keep;
        }
    }
    list.swap(gathered);
}

template <class Record> void ThinToTarget(std::vector<Record>& list, int target)
{
    if (list.empty())
        return;
    const double k = std::min(static_cast<double>(target) / static_cast<double>(list.size()), 1.0);
    std::vector<Record> kept;
    kept.reserve(std::min(list.size(), static_cast<std::size_t>(std::max(target, 0)) * 2 + 16));
    for (Record& record : list)
        if (Survives(k))
        {
            record.power /= k;
            kept.push_back(record);
        }
    list.swap(kept);
}

} // namespace

void BuildLightClusters()
{
    BuildClusters(ZRPhotonMap::s_photonClusters, ZRPhotonMap::s_photons, kPhotonSeeds,
                  [](const Photon& seed, const Photon& photon)
                  {
                      const ZRPoint3D d = photon.position - seed.position;
                      return d * d;
                  });
    BuildClusters(ZRPhotonMap::s_skyClusters, ZRPhotonMap::s_skyLights, kSkySeeds,
                  [](const SunVirtualLight& seed, const SunVirtualLight& light)
                  { return 1.0 - seed.lightDirection * light.lightDirection; });
}

void ResampleByDensity(double offset, double exponent)
{
    GatherMembers(ZRPhotonMap::s_photons, ZRPhotonMap::s_photonClusters, offset, exponent);
    GatherMembers(ZRPhotonMap::s_skyLights, ZRPhotonMap::s_skyClusters, offset, exponent);
    ThinByImportance(ZRPhotonMap::s_photons);
    ThinByImportance(ZRPhotonMap::s_skyLights);
}

void ResampleHomogeneously(int photonTarget, int skyTarget)
{
    ThinToTarget(ZRPhotonMap::s_photons, photonTarget);
    ThinToTarget(ZRPhotonMap::s_skyLights, skyTarget);
}
