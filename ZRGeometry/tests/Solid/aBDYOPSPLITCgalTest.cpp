// Random plane splits of boxes and prisms checked by volume conservation, soundness of both
// parts and CGAL's plane clip of the tiled body.
#include "BodyFixture.h"
#include "CgalMesh.h"

#include "Solid/ZRVert.h"
#include "ZRAngle.h"
#include "ZRCube.h"
#include "ZRModmat.h"
#include "ZRPlane.h"

#include <CGAL/Polygon_mesh_processing/clip.h>
#include <CGAL/Polygon_mesh_processing/measure.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

using namespace solidtest;
namespace PMP = CGAL::Polygon_mesh_processing;

namespace
{
std::unique_ptr<ZRGeoBody> RandomSplitBody(std::mt19937& rng, int kind)
{
    std::uniform_real_distribution<double> size(0.5, 5.0), angle(0.0, 2 * std::numbers::pi),
        offset(-3.0, 3.0);
    auto body = std::make_unique<ZRGeoBody>(static_cast<ZREntity*>(nullptr));
    if (kind == 0)
        body->BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(size(rng), size(rng), size(rng))));
    else
    {
        // A convex prism over a polygon of 3 to 9 corners on an ellipse.
        std::uniform_int_distribution<int> corners(3, 9);
        const int n = corners(rng);
        const double rx = size(rng), ry = size(rng);
        std::vector<double> a;
        for (int i = 0; i < n; ++i)
            a.push_back(angle(rng));
        std::sort(a.begin(), a.end());
        std::vector<ZRPoint3D> pts;
        for (double t : a)
            pts.emplace_back(rx * std::cos(t), ry * std::sin(t), 0.0);
        // Corners too close together make a sliver; keep the polygon clean.
        std::vector<ZRPoint3D> clean;
        for (const ZRPoint3D& p : pts)
            if (clean.empty() || clean.back().Dist(p) > 0.05)
                clean.push_back(p);
        if (clean.size() > 3 && clean.back().Dist(clean.front()) <= 0.05)
            clean.pop_back();
        if (clean.size() < 3)
            clean = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        body->BuildSolid(clean.data(), static_cast<int>(clean.size()), size(rng), ZRPoint3D(),
                         ZRPoint3D(0, 0, 1));
    }
    ZRModmat m;
    m.Rotate(ZRAngle(angle(rng)), 0, false);
    m.Rotate(ZRAngle(angle(rng)), 2, true);
    m.Translate(ZRPoint3D(offset(rng), offset(rng), offset(rng)), true);
    body->XForm(m, true);
    body->Update();
    return body;
}
} // namespace

TEST(aBDYOPSPLITCgal, RandomPlanesThroughBoxesAndPrisms)
{
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<double> unit(-1.0, 1.0), inside(0.1, 0.9);
    int checked = 0;
    for (int i = 0; i < 200; ++i)
    {
        std::unique_ptr<ZRGeoBody> body = RandomSplitBody(rng, i % 2);
        ASSERT_GT(body->shels.count, 0);
        const double volume = body->Volume();
        const ZRCube box = body->CalcExtents();
        ZRPoint3D n(unit(rng), unit(rng), unit(rng));
        if (!n.Unitize())
            continue;
        const ZRPoint3D through(box.min.x + inside(rng) * box.SizeX(),
                                box.min.y + inside(rng) * box.SizeY(),
                                box.min.z + inside(rng) * box.SizeZ());
        const ZRPlane plane(n.x, n.y, n.z, -(n * through));

        ZRGeoBase* first = nullptr;
        ZRGeoBase* second = nullptr;
        ASSERT_TRUE(body->Split(plane, first, second, 0, ZRModmat())) << "case " << i;
        std::unique_ptr<ZRGeoBody> pos(static_cast<ZRGeoBody*>(first));
        std::unique_ptr<ZRGeoBody> neg(static_cast<ZRGeoBody*>(second));
        const double vp = pos ? pos->Volume() : 0.0;
        const double vn = neg ? neg->Volume() : 0.0;
        EXPECT_LT(std::abs(vp + vn - volume) / volume, 1e-9) << "case " << i;
        for (ZRGeoBody* part : {pos.get(), neg.get()})
            if (part)
            {
                SCOPED_TRACE(i);
                ExpectSound(*part);
            }
        if (pos)
        {
            for (ZRShel* s = pos->shels.first; s; s = s->next)
                for (ZRVert* v = s->verts.first; v; v = v->next)
                {
                    EXPECT_GE(plane.Distance(v->point), -1e-7) << "case " << i;
                }
        }

        // CGAL keeps the part on the negative side of the plane.
        CgalMesh mesh;
        ASSERT_TRUE(ToCgalMesh(*body, mesh)) << "case " << i;
        const CgalKernel::Plane_3 cgalPlane(n.x, n.y, n.z, plane.Depth());
        PMP::clip(mesh, cgalPlane, CGAL::parameters::clip_volume(true));
        const double cgalNegative = CGAL::to_double(PMP::volume(mesh));
        EXPECT_LT(std::abs(cgalNegative - vn) / volume, 1e-9) << "case " << i;
        ++checked;
    }
    EXPECT_GT(checked, 150);
}
