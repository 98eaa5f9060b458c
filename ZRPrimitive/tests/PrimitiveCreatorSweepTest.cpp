// Scope: the creators built from stacked rings (sphere, ellipsoid, paraboloid, hyperboloid):
// the solid's topology, rings and poles, closed outward shells checked against the volumes of
// the stacked frusta, lying bodies, the transfer between types, sizes from a box, persistence
// and the refusal of bad requests.
#include "PrimitiveCreatorCuboid.h"
#include "PrimitiveCreatorParaboloid.h"
#include "PrimitiveCreatorSphere.h"

#include "LogCapture.h"
#include "PrimitiveTestSupport.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "ZRExtent3D.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace
{

using zr::test::ExpectPoint;

class PrimitiveCreatorSweepTest : public zr::test::PrimitiveModelTest
{
protected:
    // Builds and checks what every such body must be: one closed, consistent shell of Euler
    // characteristic 2 facing outwards, dirty and not generated.
    ZRGeoBody* Build(ZRPrimitiveCreatorSweep& creator)
    {
        ZRGeoEntity* entity = creator.CreatePrimitive(model.get());
        EXPECT_NE(entity, nullptr);
        ZRGeoBody* body = Body(entity);
        if (!body)
            return nullptr;
        const zr::test::Topology t = Count(body);
        EXPECT_EQ(t.shells, 1);
        EXPECT_TRUE(t.closed);
        EXPECT_TRUE(t.valid);
        EXPECT_EQ(t.Euler(), 2);
        EXPECT_GT(body->Volume(), 0.0);
        EXPECT_TRUE(body->IsDirty());
        EXPECT_FALSE(body->IsGenerated());
        return body;
    }

    // How many faces have how many corners.
    static std::map<int, int> FaceSizes(const ZRGeoBody* body)
    {
        std::map<int, int> sizes;
        for (ZRShel* s = body->shels.first; s; s = s->next)
            for (ZRFace* f = s->faces.first; f; f = f->next)
            {
                int corners = 0;
                ZRHalf* first = f->loops.first->firstHalf;
                ZRHalf* h = first;
                do
                {
                    ++corners;
                    h = h->NextHalf();
                } while (h != first);
                ++sizes[corners];
            }
        return sizes;
    }
};

// The area of the regular n-gon of circumradius r.
double PolygonArea(int n, double r)
{
    return n / 2.0 * r * r * std::sin(GMath::Twopi / n);
}

// The volume of the polyhedral unit sphere of n segments: a pyramid on each end ring and a
// frustum of n-gons between neighbouring rings.
double UnitSphereVolume(int n)
{
    double volume = 0.0;
    double previousRadius = 0.0;
    double previousZ = 1.0;
    for (int j = 0; j <= n - 1; ++j)
    {
        const double theta = (j + 1) * GMath::Pi / n;
        const double radius = j == n - 1 ? 0.0 : std::sin(theta);
        const double z = j == n - 1 ? -1.0 : std::cos(theta);
        const double a1 = PolygonArea(n, previousRadius);
        const double a2 = PolygonArea(n, radius);
        volume += (previousZ - z) / 3.0 * (a1 + a2 + std::sqrt(a1 * a2));
        previousRadius = radius;
        previousZ = z;
    }
    return volume;
}

TEST_F(PrimitiveCreatorSweepTest, CreatorsStartWithTheirTypeNameAndReservedHandles)
{
    ZRPrimitiveCreatorSphere sphere;
    ZRPrimitiveCreatorEllipsoid ellipsoid;
    ZRPrimitiveCreatorParaboloid paraboloid;
    ZRPrimitiveCreatorHyperboloid hyperboloid;
    const struct
    {
        ZRPrimitiveCreatorBase* creator;
        EPrimitiveType type;
        const char* name;
        unsigned handles;
    } cases[] = {
        {&sphere, PRIMITIVE_SPHERE, "Kugel", 5},
        {&ellipsoid, PRIMITIVE_ELLIPSOID, "Ellipsoid", 5},
        {&paraboloid, PRIMITIVE_PARABOLOID, "Paraboloid", 6},
        {&hyperboloid, PRIMITIVE_HYPERBOLOID, "Hyperboloid", 6},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.creator->GetType(), c.type) << c.name;
        EXPECT_EQ(c.creator->GetTypename(), ZRString(c.name));
        EXPECT_EQ(c.creator->GetNumberOfHandles(), c.handles) << c.name;
        EXPECT_FALSE(c.creator->AreAllEdgesVisible()) << c.name;
        int segments = 0;
        c.creator->GetTransferElementSegments(segments);
        EXPECT_EQ(segments, 32) << c.name;
    }
    EXPECT_EQ(sphere.GetFirstDiskFace(), nullptr);
    EXPECT_TRUE(sphere.GetDiskPoints().empty());
}

TEST_F(PrimitiveCreatorSweepTest, SphereOfThreeSegmentsHasTwoRingsAndTwoPoles)
{
    ZRPrimitiveCreatorSphere sphere;
    sphere.m_cParameter.m_nSegments = 3;
    ZRGeoBody* body = Build(sphere);
    ASSERT_NE(body, nullptr);
    const zr::test::Topology t = Count(body);
    EXPECT_EQ(t.vertices, 8);
    EXPECT_EQ(t.edges, 15);
    EXPECT_EQ(t.faces, 9);
    EXPECT_EQ(FaceSizes(body), (std::map<int, int>{{3, 6}, {4, 3}}));
    // The rings at 60° and 120° from the top.
    ASSERT_EQ(sphere.GetDiskPoints().size(), 6u);
    ExpectPoint(sphere.GetDiskPoints()[0], 50 * std::sin(GMath::Pi / 3), 0, 75, "ring 0");
    ExpectPoint(sphere.GetDiskPoints()[3], 50 * std::sin(GMath::Pi / 3), 0, 25, "ring 1");
    EXPECT_NEAR(body->Volume(), 125000 * UnitSphereVolume(3), 1e-9 * 125000);
}

TEST_F(PrimitiveCreatorSweepTest, DefaultSphereStandsOnTheGroundWithFiveHandles)
{
    ZRPrimitiveCreatorSphere sphere;
    ZRGeoBody* body = Build(sphere);
    ASSERT_NE(body, nullptr);
    const zr::test::Topology t = Count(body);
    EXPECT_EQ(sphere.GetDiskPoints().size(), 31u * 32u);
    EXPECT_EQ(t.vertices, 31 * 32 + 2);
    EXPECT_EQ(FaceSizes(body), (std::map<int, int>{{3, 64}, {4, 30 * 32}}));
    const ZRCube box = Box(body);
    EXPECT_NEAR(box.min.z, 0.0, 1e-9);
    EXPECT_NEAR(box.max.z, 100.0, 1e-9);
    EXPECT_EQ(sphere.GetNumberOfHandles(), 5u);
    ExpectPoint(sphere.GetHandle(0), 0, 0, 0, "bottom pole");
    ExpectPoint(sphere.GetHandle(1), box.min.x, box.min.y, 0, "first corner");
    ExpectPoint(sphere.GetObjectCenter(), 0, 0, 50);
    ExpectPoint(sphere.m_cTopPole, 0, 0, 100);
    const double volume = 125000 * UnitSphereVolume(32);
    EXPECT_NEAR(body->Volume(), volume, 1e-9 * volume);
    // The polyhedron approaches the sphere.
    EXPECT_NEAR(volume, 4.0 / 3.0 * GMath::Pi * 125000, 0.01 * volume);
}

TEST_F(PrimitiveCreatorSweepTest, EllipsoidIsTheSphereStretchedToItsBox)
{
    ZRPrimitiveCreatorEllipsoid ellipsoid;
    ellipsoid.SetOrientation(PRIMITIVE_LYING);
    ZRGeoBody* body = Build(ellipsoid);
    ASSERT_NE(body, nullptr);
    const ZRCube box = Box(body);
    EXPECT_NEAR(box.min.x, -100.0, 1e-9);
    EXPECT_NEAR(box.max.x, 100.0, 1e-9);
    EXPECT_NEAR(box.min.z, 0.0, 1e-9);
    EXPECT_NEAR(box.max.z, 100.0, 1e-9);
    EXPECT_LE(box.max.y, 50.0 + 1e-9);
    const double volume = 100 * 50 * 50 * UnitSphereVolume(32);
    EXPECT_NEAR(body->Volume(), volume, 1e-9 * volume);
    EXPECT_EQ(ellipsoid.GetNumberOfHandles(), 5u);
}

TEST_F(PrimitiveCreatorSweepTest, ParaboloidRingsNarrowTowardsTheApex)
{
    for (int n : {3, 8})
    {
        ZRPrimitiveCreatorParaboloid paraboloid;
        paraboloid.m_cParameter.m_dWidth = 120;
        paraboloid.m_cParameter.m_dDepth = 80;
        paraboloid.m_cParameter.m_dHeight = 90;
        paraboloid.m_cParameter.m_nSegments = n;
        ZRGeoBody* body = Build(paraboloid);
        ASSERT_NE(body, nullptr);
        const auto& points = paraboloid.GetDiskPoints();
        ASSERT_EQ(points.size(), static_cast<size_t>(n * n));
        ExpectPoint(points[0], 60.0 / n, 0, 90 * (1 - 1.0 / (n * n)), "ring 1");
        ExpectPoint(points[static_cast<size_t>((n - 1) * n)], 60, 0, 0, "base ring");
        const zr::test::Topology t = Count(body);
        EXPECT_EQ(t.vertices, n * n + 1);
        const std::map<int, int> sizes =
            n == 3 ? std::map<int, int>{{3, 4}, {4, 6}} : std::map<int, int>{{3, 8}, {4, 56}, {8, 1}};
        EXPECT_EQ(FaceSizes(body), sizes);
        ExpectPoint(paraboloid.m_cApexPoint, 0, 0, 90);
        ASSERT_EQ(paraboloid.GetNumberOfHandles(), 6u);
        ExpectPoint(paraboloid.GetHandle(0), 0, 0, 0);
        ExpectPoint(paraboloid.GetHandle(1), 0, 0, 90);
    }
}

TEST_F(PrimitiveCreatorSweepTest, HyperboloidWithEqualRadiiIsAPrism)
{
    ZRPrimitiveCreatorHyperboloid hyperboloid;
    hyperboloid.m_cParameter.m_dRadiusTop = 35;
    hyperboloid.m_cParameter.m_nSegments = 12;
    ZRGeoBody* body = Build(hyperboloid);
    ASSERT_NE(body, nullptr);
    for (const ZRPoint3D& p : hyperboloid.GetDiskPoints())
        EXPECT_NEAR(std::hypot(p.x, p.y), 35.0, 1e-9);
    const double volume = PolygonArea(12, 35) * 100;
    EXPECT_NEAR(body->Volume(), volume, 1e-9 * volume);
}

TEST_F(PrimitiveCreatorSweepTest, HyperboloidNarrowsFromItsBottomToItsTop)
{
    ZRPrimitiveCreatorHyperboloid hyperboloid;
    ZRGeoBody* body = Build(hyperboloid);
    ASSERT_NE(body, nullptr);
    const auto& points = hyperboloid.GetDiskPoints();
    ASSERT_EQ(points.size(), 33u * 32u);
    EXPECT_NEAR(std::hypot(points.front().x, points.front().y), 35.0, 1e-9);
    EXPECT_NEAR(points.front().z, 0.0, 1e-9);
    EXPECT_NEAR(std::hypot(points.back().x, points.back().y), 20.0, 1e-9);
    EXPECT_NEAR(points.back().z, 100.0, 1e-9);
    const zr::test::Topology t = Count(body);
    EXPECT_EQ(t.vertices, 33 * 32);
    EXPECT_EQ(t.faces, 32 * 32 + 2);
    // Between the cylinders through its waist and its base.
    EXPECT_GT(body->Volume(), PolygonArea(32, 20) * 100);
    EXPECT_LT(body->Volume(), PolygonArea(32, 35) * 100);
}

TEST_F(PrimitiveCreatorSweepTest, LyingBodiesRiseAlongYAndStillFaceOutwards)
{
    ZRPrimitiveCreatorParaboloid paraboloid;
    ZRPrimitiveCreatorHyperboloid hyperboloid;
    for (ZRPrimitiveCreatorSweep* creator :
         {static_cast<ZRPrimitiveCreatorSweep*>(&paraboloid),
          static_cast<ZRPrimitiveCreatorSweep*>(&hyperboloid)})
    {
        const double standing = Build(*creator)->Volume();
        creator->SetOrientation(PRIMITIVE_LYING);
        ZRGeoBody* body = Build(*creator);
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(body->Volume(), standing, 1e-9 * standing);
        const ZRCube box = Box(body);
        EXPECT_NEAR(box.min.y, 0.0, 1e-9);
        EXPECT_NEAR(box.max.y, 100.0, 1e-9);
        ExpectPoint(creator->GetHandle(1), 0, 100, 0, "top handle");
        ExpectPoint(creator->GetObjectCenter(), 0, 50, 0, "centre");
    }
}

TEST_F(PrimitiveCreatorSweepTest, TransferCarriesTheSizesAcross)
{
    ZRPrimitiveCreatorCuboid cuboid;
    cuboid.m_cParameter.m_dWidth = cuboid.m_cParameter.m_dHeight = cuboid.m_cParameter.m_dDepth =
        100;
    ZRPrimitiveCreatorSphere sphere;
    sphere.SetOrientation(PRIMITIVE_STANDING);
    cuboid.SetOrientation(PRIMITIVE_LYING);
    sphere.CopyValues(&cuboid);
    EXPECT_NEAR(sphere.m_cParameter.m_dRadius, 0.5 * std::sqrt(30000.0), 1e-9);
    EXPECT_NEAR(sphere.m_cParameter.m_dDiameter, std::sqrt(30000.0), 1e-9);
    EXPECT_EQ(sphere.GetOrientation(), PRIMITIVE_STANDING);

    ZRPrimitiveCreatorHyperboloid hyperboloid;
    sphere.SetOrientation(PRIMITIVE_LYING);
    hyperboloid.CopyValues(&sphere);
    EXPECT_EQ(hyperboloid.GetOrientation(), PRIMITIVE_LYING);
    EXPECT_NEAR(hyperboloid.m_cParameter.m_dRadiusBottom, sphere.m_cParameter.m_dRadius, 1e-9);
    EXPECT_NEAR(hyperboloid.m_cParameter.m_dDiameterTop, 2 * sphere.m_cParameter.m_dRadius, 1e-9);
    EXPECT_NEAR(hyperboloid.m_cParameter.m_dHeight, 2 * sphere.m_cParameter.m_dRadius, 1e-9);

    ZRPrimitiveCreatorEllipsoid ellipsoid;
    ellipsoid.CopyValues(&hyperboloid);
    EXPECT_NEAR(ellipsoid.m_cParameter.m_dWidth, 2 * sphere.m_cParameter.m_dRadius, 1e-9);
    double radius = 0;
    ellipsoid.GetTransferElementRadius(radius);
    EXPECT_NEAR(radius, 0.5 * std::sqrt(3.0) * 2 * sphere.m_cParameter.m_dRadius, 1e-9);

    // A null source changes nothing.
    sphere.CopyValues(nullptr);
    EXPECT_NEAR(sphere.m_cParameter.m_dRadius, 0.5 * std::sqrt(30000.0), 1e-9);
}

TEST_F(PrimitiveCreatorSweepTest, SizesFromABox)
{
    const ZRExtent3D box(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(40, 60, 30)));
    ZRPrimitiveCreatorSphere sphere;
    sphere.InitByExtents(box, false);
    EXPECT_DOUBLE_EQ(sphere.m_cParameter.m_dRadius, 30);
    ZRPrimitiveCreatorEllipsoid ellipsoid;
    ellipsoid.SetOrientation(PRIMITIVE_LYING);
    ellipsoid.InitByExtents(box, true);
    EXPECT_DOUBLE_EQ(ellipsoid.m_cParameter.m_dDepth, 60);
    EXPECT_DOUBLE_EQ(ellipsoid.m_cParameter.m_dHeight, 30);
    ZRPrimitiveCreatorParaboloid paraboloid;
    paraboloid.SetOrientation(PRIMITIVE_LYING);
    paraboloid.InitByExtents(box, false);
    EXPECT_DOUBLE_EQ(paraboloid.m_cParameter.m_dDepth, 30);
    EXPECT_DOUBLE_EQ(paraboloid.m_cParameter.m_dHeight, 60);
    ZRPrimitiveCreatorHyperboloid hyperboloid;
    hyperboloid.InitByExtents(box, false);
    EXPECT_DOUBLE_EQ(hyperboloid.m_cParameter.m_dRadiusBottom, 30);
    EXPECT_DOUBLE_EQ(hyperboloid.m_cParameter.m_dRadiusTop, 15);
    EXPECT_DOUBLE_EQ(hyperboloid.m_cParameter.m_dDiameterTop, 30);
    EXPECT_DOUBLE_EQ(hyperboloid.m_cParameter.m_dHeight, 30);
}

TEST_F(PrimitiveCreatorSweepTest, RecordsRoundTripThroughTheirKeys)
{
    ZRPrimitiveCreatorHyperboloid source;
    source.m_cParameter.m_dRadiusBottom = 41;
    source.m_cParameter.m_dRadiusTop = 12;
    source.m_cParameter.m_nSegments = 17;
    source.SetOrientation(PRIMITIVE_LYING);
    source.SetHandleIndex(3);
    ZRPropertyColl coll("ZRPrimitiveObject");
    source.LocalSave(coll);
    ZRPrimitiveCreatorHyperboloid read;
    read.LocalRead(coll, 0);
    EXPECT_EQ(read.GetOrientation(), PRIMITIVE_LYING);
    EXPECT_EQ(read.GetHandleIndex(), 3);
    EXPECT_EQ(read.m_cParameter.m_dRadiusBottom, 41);
    EXPECT_EQ(read.m_cParameter.m_dRadiusTop, 12);
    EXPECT_EQ(read.m_cParameter.m_nSegments, 17);

    ZRPrimitiveCreatorSphere sphere;
    sphere.m_cParameter.m_dRadius = 7;
    ZRPropertyColl sphereColl("ZRPrimitiveObject");
    sphere.LocalSave(sphereColl);
    ZRPrimitiveCreatorSphere sphereRead;
    sphereRead.LocalRead(sphereColl, 0);
    EXPECT_EQ(sphereRead.m_cParameter.m_dRadius, 7);
    // Keys of another type leave the values as they are.
    ZRPrimitiveCreatorParaboloid paraboloid;
    paraboloid.LocalRead(sphereColl, 0);
    EXPECT_EQ(paraboloid.m_cParameter.m_dWidth, 100);
}

TEST_F(PrimitiveCreatorSweepTest, BadRequestsAreRefusedAndChangeNothing)
{
    ZRPrimitiveCreatorSphere sphere;
    ZRPrimitiveCreatorParaboloid paraboloid;
    ZRPrimitiveCreatorHyperboloid hyperboloid;
    struct Case
    {
        ZRPrimitiveCreatorSweep* creator;
        std::function<void()> spoil;
        std::function<void()> mend;
        const char* line;
    } cases[] = {
        {&sphere, [&] { sphere.m_cParameter.m_nSegments = 2; },
         [&] { sphere.m_cParameter.m_nSegments = 12; }, "an invalid segmentation: 2."},
        {&paraboloid, [&] { paraboloid.m_cParameter.m_nSegments = 32001; },
         [&] { paraboloid.m_cParameter.m_nSegments = 12; }, "an invalid segmentation: 32001."},
        {&sphere, [&] { sphere.m_cParameter.m_dRadius = 0; },
         [&] { sphere.m_cParameter.m_dRadius = 50; }, "an invalid value of Radius: 0."},
        {&hyperboloid, [&] { hyperboloid.m_cParameter.m_dRadiusTop = 36; },
         [&] { hyperboloid.m_cParameter.m_dRadiusTop = 20; },
         "RadiusTop 36 not below RadiusBottom 35."},
    };
    for (const Case& c : cases)
    {
        zr::test::LogCapture log;
        ASSERT_NE(c.creator->CreatePrimitive(model.get()), nullptr) << c.line;
        const ZRPoint3D lastHandle = c.creator->GetHandle(4);
        const size_t points = c.creator->GetDiskPoints().size();
        c.spoil();
        EXPECT_EQ(c.creator->CreatePrimitive(model.get()), nullptr) << c.line;
        EXPECT_EQ(log.Count(std::string("CreatePrimitive requested for ") + c.line, "WARNING"), 1)
            << c.line;
        EXPECT_EQ(c.creator->GetHandle(4), lastHandle) << c.line;
        EXPECT_EQ(c.creator->GetDiskPoints().size(), points) << c.line;
        c.mend();
    }
    zr::test::LogCapture log;
    EXPECT_EQ(sphere.CreatePrimitive(nullptr), nullptr);
    EXPECT_EQ(log.Count("CreatePrimitive requested without a model.", "WARNING"), 1);
}

} // namespace
