// Cross-check of the solid builders, the tiler and the mass properties against CGAL's
// polygon-mesh processing on the tiled bodies.
#include "BodyFixture.h"
#include "CgalMesh.h"

#include "GMath.h"
#include "ZRCube.h"

#include <CGAL/Polygon_mesh_processing/measure.h>

#include <functional>
#include <memory>

using namespace solidtest;
namespace PMP = CGAL::Polygon_mesh_processing;

namespace
{
struct Case
{
    const char* name;
    std::function<std::unique_ptr<ZRGeoBody>()> make;
};

std::vector<Case> Cases()
{
    static const ZRPolygon s0 = Rect(0, 0, 3, 2),
                           s1 = Poly({{0.5, 0, 0}, {3, 0.5, 0}, {2.5, 2, 0}, {0, 1.5, 0}});
    static const ZRPolygon out = Rect(0, 0, 5, 4);
    static const ZRPolygon hole = Poly({{1, 1, 0}, {1, 3, 0}, {2, 3, 0}, {2, 1, 0}});
    static const ZRPolygon hole2 = Poly({{3, 1, 0}, {3, 2, 0}, {4, 2, 0}, {4, 1, 0}});
    return {
        {"box",
         []
         {
             auto b = std::make_unique<ZRGeoBody>();
             b->BuildSolid(ZRCube(ZRPoint3D(-1, 0, 2), ZRPoint3D(1.5, 2, 3.25)));
             b->Update();
             return b;
         }},
        {"L prism",
         []
         {
             const ZRPoint3D pts[6] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0},
                                       {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
             auto b = std::make_unique<ZRGeoBody>();
             b->BuildSolid(pts, 6, 1.5, ZRPoint3D(), ZRPoint3D(0.2, 0.1, 1));
             return b;
         }},
        {"stack",
         []
         {
             double h[3] = {0, 1, 2.5};
             double r1 = 0, r2 = 0;
             return std::make_unique<ZRGeoBody>(
                 nullptr, std::vector<const ZRPolygon*>{&s0, &s1, &s0}, h, ZRPoint3D(), r1, r2,
                 ZRPoint3D(0, 0, 1), false, static_cast<ZREdgeFlags>(-1), 0, 0, 0, 0, false);
         }},
        {"slab with holes",
         []
         {
             double r1 = 0, r2 = 0;
             return std::make_unique<ZRGeoBody>(
                 nullptr, std::vector<const ZRPolygon*>{&out, &hole, &hole2}, 0.3, r1, r2,
                 ZRPoint3D(0, 0, 0), false, static_cast<ZREdgeFlags>(-1), 0, 0, 0, 0);
         }},
        {"revolution",
         []
         {
             return std::make_unique<ZRGeoBody>(nullptr, RectXZ(1, 0, 2, 1), ZRPoint3D(),
                                                ZRPoint3D(0, 0, 1), ZRPoint3D(1, 0, 0), 12, 360, 0,
                                                0);
         }},
        {"helix",
         []
         {
             auto b = std::make_unique<ZRGeoBody>(nullptr, RectXZ(1, 0, 2, 1), ZRPoint3D(),
                                                  ZRPoint3D(0, 0, 1), ZRPoint3D(1, 0, 0), 12, 270,
                                                  0.5, 3);
             // Helical side quads are not planar: compared once tiled.
             b->Tile(true);
             b->Update();
             return b;
         }},
    };
}
} // namespace

TEST(ZRGeoBodyCgal, VolumesAndAreasAgreeWithCgal)
{
    for (const Case& c : Cases())
    {
        std::unique_ptr<ZRGeoBody> b = c.make();
        ASSERT_GT(b->shels.count, 0) << c.name;
        CgalMesh mesh;
        ASSERT_TRUE(ToCgalMesh(*b, mesh)) << c.name;
        ASSERT_TRUE(CGAL::is_closed(mesh)) << c.name;
        const double v = b->Volume();
        const double a = b->SurfaceArea();
        EXPECT_GT(v, 0) << c.name;
        EXPECT_LT(Rel(CGAL::to_double(PMP::volume(mesh)), v), 1e-9) << c.name;
        EXPECT_LT(Rel(CGAL::to_double(PMP::area(mesh)), a), 1e-9) << c.name;
        ExpectSound(*b,
                    std::string(c.name) == "revolution" || std::string(c.name) == "slab with holes"
                        ? (std::string(c.name) == "slab with holes" ? 2 : 1)
                        : 0);
    }
}
