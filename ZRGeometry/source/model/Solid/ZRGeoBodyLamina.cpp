// The sheet builders of ZRGeoBody: laminas with holes, sheets grouped by nesting, merging
// separately built sheets and rebuilding sheets from their largest faces.
#include "ZRGeoBody.h"

#include "GMath.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRPolygon.h"
#include "ZRShel.h"

#include <algorithm>
#include <cmath>
#include <memory>

ZRShel* ZRGeoBody::BuildLaminaWithHoles(std::vector<const ZRPolygon*> polygons)
{
    // Every ring is closed before anything is built, so a bad polygon builds nothing.
    for (const ZRPolygon* p : polygons)
        if (!p || p->QueryNoPnts() < 3)
            return nullptr;
    if (polygons.empty())
        return nullptr;
    std::vector<ZRShel*> rings;
    for (const ZRPolygon* p : polygons)
        rings.push_back(BuildRing(*p));
    if (rings.size() == 1)
        return rings[0];
    return CombineLamina(rings);
}

ZRShel* ZRGeoBody::CombineLamina()
{
    std::vector<ZRShel*> all;
    for (ZRShel* s = shels.first; s; s = s->next)
        all.push_back(s);
    return CombineLamina(all);
}

ZRShel* ZRGeoBody::CombineLamina(std::vector<ZRShel*> shells)
{
    if (shells.empty())
        return nullptr;
    ZRShel* base = shells[0];
    ZRFace* a = base->faces.first;
    ZRFace* b = base->faces.last;
    for (size_t i = 1; i < shells.size(); ++i)
    {
        ZRShel* s = shells[i];
        ZRFace* f1 = s->faces.first;
        ZRFace* f2 = s->faces.last;
        base->Combine(s);
        base->kfmr(a, f1);
        base->kfmr(b, f2);
    }
    SetDirty(true);
    SetGenerated(false);
    return base;
}

void ZRGeoBody::BuildLaminaMultipleShels(std::vector<const ZRPolygon*> polygons)
{
    for (const ZRPolygon* p : polygons)
        if (!p || p->QueryNoPnts() < 3)
            return;
    std::vector<std::pair<const ZRPolygon*, double>> sorted;
    for (const ZRPolygon* p : polygons)
        sorted.emplace_back(p, std::abs(p->Area()));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& x, const auto& y) { return x.second > y.second; });

    // Nesting depth by containment among the larger polygons: a polygon inside an odd number
    // of them lies in a hole of the innermost one, which is an outline; one inside an even
    // number (an island in a hole) starts a sheet of its own.
    const size_t n = sorted.size();
    std::vector<int> group(n, -1);
    std::vector<std::vector<const ZRPolygon*>> groups;
    for (size_t i = 0; i < n; ++i)
    {
        const ZRPolygon* p = sorted[i].first;
        int depth = 0;
        size_t innermost = n;
        for (size_t j = 0; j < i; ++j)
            if (sorted[j].first->Contain((*p)[0], GMath::Tight) == 1)
            {
                ++depth;
                innermost = j;
            }
        if (depth % 2 == 1)
        {
            group[i] = group[innermost];
            groups[group[i]].push_back(p);
        }
        else
        {
            group[i] = static_cast<int>(groups.size());
            groups.push_back({p});
        }
    }
    for (const auto& g : groups)
        BuildLaminaWithHoles(g);
}

void ZRGeoBody::RebuildLamina()
{
    std::vector<std::unique_ptr<ZRPolygon>> polys;
    for (ZRShel* s = shels.first; s; s = s->next)
    {
        ZRFace* best = nullptr;
        double bestArea = 0;
        for (ZRFace* f = s->faces.first; f; f = f->next)
        {
            const double a = f->Area();
            if (!best || a > bestArea)
            {
                best = f;
                bestArea = a;
            }
        }
        if (!best)
            continue;
        for (ZRLoop* l = best->loops.first; l; l = l->next)
        {
            auto p = std::make_unique<ZRPolygon>();
            l->LoopToPolygon(p.get());
            polys.push_back(std::move(p));
        }
    }
    DelChildren();
    std::vector<const ZRPolygon*> ptrs;
    for (const auto& p : polys)
        ptrs.push_back(p.get());
    BuildLaminaMultipleShels(ptrs);
}
