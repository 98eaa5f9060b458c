// Test helpers of solid bodies: polygons from point lists and the soundness checks that every
// built body must pass.
#pragma once

#include "SolidFixture.h"

#include "Solid/ZRGeoBody.h"
#include "Solid/ZRPhdScan.h"
#include "ZRPolygon.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace solidtest
{
inline ZRPolygon Poly(const std::vector<ZRPoint3D>& pts)
{
    ZRPolygon p;
    for (const ZRPoint3D& q : pts)
        p.Add(q);
    return p;
}

inline ZRPolygon Rect(double x0, double y0, double x1, double y1, double z = 0)
{
    return Poly({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}});
}

// The square ring from x0..x1 in y = z = 0 plane... in the XZ plane at y = 0.
inline ZRPolygon RectXZ(double x0, double z0, double x1, double z1)
{
    return Poly({{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
}

// A prism over a comb of n teeth (x from 0 to 2n - 1, teeth from y = 1 to 3), 1 high.
inline std::unique_ptr<ZRGeoBody> Comb(int n)
{
    std::vector<ZRPoint3D> pts{{0, 0, 0}, {2.0 * n - 1, 0, 0}};
    for (int k = n - 1; k >= 0; --k)
    {
        pts.emplace_back(2.0 * k + 1, 3, 0);
        pts.emplace_back(2.0 * k, 3, 0);
        if (k > 0)
        {
            pts.emplace_back(2.0 * k, 1, 0);
            pts.emplace_back(2.0 * k - 1, 1, 0);
        }
    }
    auto body = std::make_unique<ZRGeoBody>(static_cast<ZREntity*>(nullptr));
    body->BuildSolid(pts.data(), static_cast<int>(pts.size()), 1.0, ZRPoint3D(),
                     ZRPoint3D(0, 0, 1));
    body->Update();
    return body;
}

// Scans clean, no free half-edges, planar faces and V - E + 2F - L = 2 (S - genus).
inline void ExpectSound(const ZRGeoBody& b, int genus = 0)
{
    ZRPhdScan scan;
    b.ScanTopology(scan);
    EXPECT_EQ(scan.totalErrors, 0u);
    EXPECT_EQ(scan.freeHalfEdges, 0u);
    EXPECT_TRUE(b.IsAllFacesPlanar(1e-7));
    int v = 0, e = 0, f = 0, l = 0, s = 0;
    for (ZRShel* sh = b.shels.first; sh; sh = sh->next)
    {
        const Counts c = Count(sh);
        v += c.v;
        e += c.e;
        f += c.f;
        l += c.l;
        ++s;
        EXPECT_TRUE(sh->IsTopologicallyValid());
    }
    EXPECT_EQ(v - e + 2 * f - l, 2 * (s - genus));
}

inline double Rel(double a, double b)
{
    return std::abs(a - b) / std::max(1.0, std::abs(b));
}
} // namespace solidtest
