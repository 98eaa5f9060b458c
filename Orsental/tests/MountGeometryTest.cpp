// The plane functions of the mount operation against hand-computed boxes: farthest vertices of
// placed boxes and groups, face outlines lying in a plane, and section outlines of cut boxes.
#include "MountGeometry.h"

#include "Solid/ZRGeoBody.h"
#include "TestRegistryStore.h"
#include "ZRAngle.h"
#include "ZRCube.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRObject.h"
#include "ZRPlane.h"
#include "ZRPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
class MountGeometryTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        model = std::make_unique<ZRModel>();
        model->Initialize(nullptr);
    }
    void TearDown() override
    {
        model.reset();
        RegistryStoreTest::TearDown();
    }

    // A box object between min and max in its own coordinates, placed by `placement`.
    ZRObject* Box(const ZRPoint3D& min, const ZRPoint3D& max, const ZRModmat& placement = {},
                  bool twoSided = false, ZRObject* parent = nullptr)
    {
        auto* object = new ZRObject(model.get(), parent, nullptr, "Box", true);
        auto* body = new ZRGeoBody(model->GeoLayer());
        body->BuildSolid(ZRCube(min, max));
        body->SetTwoSided(twoSided);
        body->Update();
        *object->Geo() = body;
        object->SetTransform(placement, true);
        object->Update(true);
        if (ZRObject* root = object->Root(); root != object)
            root->Update(true);
        return object;
    }
    ZRObject* Group()
    {
        auto* object = new ZRObject(model.get(), nullptr, nullptr, "Group", true);
        *object->Geo() = new ZRGeoGroup(model->GeoLayer());
        return object;
    }
    ZRObject* Cube(double side, const ZRModmat& placement = {}, bool twoSided = false)
    {
        return Box(ZRPoint3D(0, 0, 0), ZRPoint3D(side, side, side), placement, twoSided);
    }

    std::unique_ptr<ZRModel> model;
};

ZRModmat Moved(double x, double y, double z)
{
    ZRModmat m;
    m.Translate(x, y, z, false);
    return m;
}

// Every point of the polygon lies on the plane.
void ExpectOnPlane(const ZRPolygon& polygon, const ZRPlane& plane)
{
    for (unsigned short i = 0; i < polygon.QueryNoPnts(); ++i)
        EXPECT_NEAR(plane.Distance(polygon[i]), 0.0, 1e-9) << "point " << i;
}

TEST_F(MountGeometryTest, MaxDistanceToPlaneOfPlacedBoxesAndGroups)
{
    // Turned half round about z and moved: world x runs from 900 to 1000.
    ZRModmat turned;
    turned.Rotate(ZRAngle(std::numbers::pi), 2, false).Translate(1000, 0, 0, true);
    ZRObject* placed = Box(ZRPoint3D(0, 0, 0), ZRPoint3D(100, 50, 20), turned);
    const ZRPlane alongX(ZRPoint3D(1, 0, 0), 0.0);
    EXPECT_NEAR(MaxDistanceToPlane(placed, alongX, -1e9, 1), 1000.0, 1e-9);
    EXPECT_NEAR(MaxDistanceToPlane(placed, alongX, -1e9, -1), -900.0, 1e-9);

    // A cube wholly above z = -10: farthest vertex 110 away; seen from the other side every
    // negated distance is below the start value, which comes back.
    ZRObject* cube = Cube(100);
    const ZRPlane below(ZRPoint3D(0, 0, 1), 10.0);
    EXPECT_NEAR(MaxDistanceToPlane(cube, below, 0.0, 1), 110.0, 1e-9);
    EXPECT_DOUBLE_EQ(MaxDistanceToPlane(cube, below, -5.0, -1), -5.0);

    // A group carries the running maximum through its children; an empty one gives the start.
    ZRObject* group = Group();
    Box(ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10), Moved(0, 0, 40), false, group);
    Box(ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10), Moved(0, 0, 300), false, group);
    Box(ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10), Moved(0, 0, 5), false, group);
    EXPECT_NEAR(MaxDistanceToPlane(group, below, 0.0, 1), 320.0, 1e-9);
    EXPECT_NEAR(MaxDistanceToPlane(group, below, 0.0, -1), 0.0, 1e-9);
    EXPECT_NEAR(MaxDistanceToPlane(group, below, -1e9, -1), -15.0, 1e-9);
    EXPECT_DOUBLE_EQ(MaxDistanceToPlane(Group(), below, 7.0, 1), 7.0);
}

TEST_F(MountGeometryTest, CollectFacePolygonsInPlaneTakesFacesOfTheSameOrientation)
{
    ZRObject* cube = Cube(100, Moved(0, 0, 30));
    struct Case
    {
        const char* what;
        ZRPlane plane;
        bool found;
    };
    const Case cases[] = {
        {"top", ZRPlane(ZRPoint3D(0, 0, 1), -130.0), true},
        {"bottom, facing down", ZRPlane(ZRPoint3D(0, 0, -1), 30.0), true},
        {"top plane facing down", ZRPlane(ZRPoint3D(0, 0, -1), 130.0), false},
        {"through the middle", ZRPlane(ZRPoint3D(0, 0, 1), -80.0), false},
        {"the side x = 100", ZRPlane(ZRPoint3D(1, 0, 0), -100.0), true},
    };
    for (const Case& c : cases)
    {
        ZRPolygonList polygons;
        EXPECT_EQ(CollectFacePolygonsInPlane(cube, polygons, c.plane), c.found) << c.what;
        ASSERT_EQ(polygons.size(), c.found ? 1u : 0u) << c.what;
        if (!c.found)
            continue;
        EXPECT_EQ(polygons[0]->QueryNoPnts(), 4) << c.what;
        EXPECT_NEAR(polygons[0]->Area(), 10000.0, 1e-6) << c.what;
        ExpectOnPlane(*polygons[0], c.plane);
    }

    ZRPolygonList polygons;
    EXPECT_FALSE(CollectFacePolygonsInPlane(Group(), polygons, ZRPlane(ZRPoint3D(0, 0, 1), 0.0)));
    EXPECT_TRUE(polygons.empty());
}

TEST_F(MountGeometryTest, SectionOutlineAtPlaneOfACutBox)
{
    ZRObject* cube = Cube(100, Moved(0, 0, 30), true);
    const double diagonal = 100.0 * std::numbers::sqrt2;
    struct Case
    {
        const char* what;
        ZRPlane plane;
        double area; // 0: no outline
    };
    const Case cases[] = {
        {"half height", ZRPlane(ZRPoint3D(0, 0, 1), -80.0), 10000.0},
        {"half height, facing down", ZRPlane(ZRPoint3D(0, 0, -1), 80.0), 10000.0},
        {"slanted through opposite edges",
         ZRPlane(ZRPoint3D(1, 0, 1), ZRPoint3D(0, 0, 130)), 100.0 * diagonal},
        {"touching the top", ZRPlane(ZRPoint3D(0, 0, 1), -130.0), 0.0},
        {"touching the bottom", ZRPlane(ZRPoint3D(0, 0, 1), -30.0), 0.0},
        {"touching the bottom, facing down", ZRPlane(ZRPoint3D(0, 0, -1), 30.0), 0.0},
        {"beside the box", ZRPlane(ZRPoint3D(1, 0, 0), -500.0), 0.0},
    };
    for (const Case& c : cases)
    {
        ZRPolygonList polygons;
        EXPECT_EQ(SectionOutlineAtPlane(cube, polygons, c.plane), c.area > 0.0) << c.what;
        ASSERT_EQ(polygons.size(), c.area > 0.0 ? 1u : 0u) << c.what;
        if (c.area == 0.0)
            continue;
        EXPECT_EQ(polygons[0]->QueryNoPnts(), 4) << c.what;
        EXPECT_NEAR(polygons[0]->Area(), c.area, 1e-6) << c.what;
        ExpectOnPlane(*polygons[0], c.plane);
    }

    // Only broken or two-sided bodies are cut; a closed solid box gives nothing.
    ZRPolygonList polygons;
    EXPECT_FALSE(SectionOutlineAtPlane(Cube(100), polygons, ZRPlane(ZRPoint3D(0, 0, 1), -50.0)));
    EXPECT_TRUE(polygons.empty());
}
} // namespace
