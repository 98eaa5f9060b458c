// Scope: the prism creators (cuboid, cylinder, circle segment, ellipse, general and right-angled
// triangles): outlines, handles, orientation, solids checked against textbook volumes, the
// transfer between types, sizes from a box, persistence and the refusal of bad requests.
#include "PrimitiveCreatorCircleSegment.h"
#include "PrimitiveCreatorCuboid.h"
#include "PrimitiveCreatorCylinder.h"
#include "PrimitiveCreatorEllipse.h"
#include "PrimitiveCreatorTriangleGeneral.h"
#include "PrimitiveCreatorTriangleRightangled.h"

#include "LogCapture.h"
#include "PrimitiveTestSupport.h"
#include "ZRExtent3D.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace
{

using zr::test::ExpectPoint;

class PrimitiveCreatorExtrusionTest : public zr::test::PrimitiveModelTest
{
protected:
    // Builds and checks what every prism must be: one closed, consistent shell of Euler
    // characteristic 2 whose faces are the two caps and one side per outline point.
    ZRGeoBody* Build(ZRPrimitiveCreatorExtrusion& creator)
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
        EXPECT_EQ(t.faces, creator.GetExtrusionPolygon().QueryNoPnts() + 2);
        EXPECT_GT(body->Volume(), 0.0);
        return body;
    }
};

double PrismVolume(int n, double r, double h)
{
    return n / 2.0 * r * r * std::sin(GMath::Twopi / n) * h;
}

TEST_F(PrimitiveCreatorExtrusionTest, CreatorsStartWithTheirTypeNameAndReservedHandles)
{
    struct Case
    {
        std::unique_ptr<ZRPrimitiveCreatorBase> creator;
        EPrimitiveType type;
        const char* name;
        unsigned handles;
        bool allEdges;
    };
    Case cases[] = {
        {std::make_unique<ZRPrimitiveCreatorCuboid>(), PRIMITIVE_CUBOID, "Quader", 8, true},
        {std::make_unique<ZRPrimitiveCreatorCylinder>(), PRIMITIVE_CYLINDER, "Zylinder", 6, false},
        {std::make_unique<ZRPrimitiveCreatorCircleSegment>(), PRIMITIVE_CIRCLE_SEGMENT,
         "Kreissegment", 2, false},
        {std::make_unique<ZRPrimitiveCreatorEllipse>(), PRIMITIVE_ELLIPSE, "Ellipse", 6, false},
        {std::make_unique<ZRPrimitiveCreatorTriangleGeneral>(), PRIMITIVE_TRIANGLE_GENERAL,
         "Dreieck", 4, true},
        {std::make_unique<ZRPrimitiveCreatorTriangleRightangled>(), PRIMITIVE_TRIANGLE_RIGHTANGLED,
         "Rechtwinkliges Dreieck", 4, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.creator->GetType(), c.type) << c.name;
        EXPECT_EQ(c.creator->GetTypename(), ZRString(c.name));
        EXPECT_EQ(c.creator->GetNumberOfHandles(), c.handles) << c.name;
        ExpectPoint(c.creator->GetHandle(static_cast<int>(c.handles) - 1), 0, 0, 0, c.name);
        EXPECT_EQ(c.creator->AreAllEdgesVisible(), c.allEdges) << c.name;
    }
    ZRPrimitiveCreatorCylinder cylinder;
    EXPECT_TRUE(cylinder.m_cParameter.IsInitialized());
    EXPECT_EQ(cylinder.m_cParameter.m_nSegments, 63);
}

TEST_F(PrimitiveCreatorExtrusionTest, CuboidIsTheBoxBesideTheOriginWithEightCornerHandles)
{
    zr::test::LogCapture log;
    ZRPrimitiveCreatorCuboid cuboid;
    cuboid.m_cParameter.m_dWidth = 10;
    cuboid.m_cParameter.m_dDepth = 20;
    cuboid.m_cParameter.m_dHeight = 30;
    ZRGeoBody* body = Build(cuboid);
    ASSERT_NE(body, nullptr);
    const ZRCube box = Box(body);
    ExpectPoint(box.min, 0, -20, 0);
    ExpectPoint(box.max, 10, 0, 30);
    EXPECT_NEAR(body->Volume(), 6000.0, 1e-9);
    ExpectPoint(cuboid.GetObjectCenter(), 5, -10, 15);
    ASSERT_EQ(cuboid.GetNumberOfHandles(), 8u);
    const double expected[8][3] = {{0, 0, 0},  {0, -20, 0},  {10, -20, 0},  {10, 0, 0},
                                   {0, 0, 30}, {0, -20, 30}, {10, -20, 30}, {10, 0, 30}};
    for (int i = 0; i < 8; ++i)
        ExpectPoint(cuboid.GetHandle(i), expected[i][0], expected[i][1], expected[i][2]);
    EXPECT_EQ(log.Count("CreatePrimitive for type Cuboid started.", "INFO"), 1);
    EXPECT_EQ(log.Count("CreatePrimitive for type Cuboid finished.", "INFO"), 1);
    EXPECT_EQ(log.Count("PrimitiveCreatorCuboid.cpp"), 2);

    // A stored lying orientation leaves the cuboid standing: its height stays along +Z.
    cuboid.SetOrientation(PRIMITIVE_LYING);
    body = Build(cuboid);
    ASSERT_NE(body, nullptr);
    ExpectPoint(Box(body).max, 10, 0, 30);
    ExpectPoint(cuboid.GetHandle(4), 0, 0, 30);
}

TEST_F(PrimitiveCreatorExtrusionTest, CylinderCornersStartAt45DegreesForFourSidesElseOnY)
{
    ZRPrimitiveCreatorCylinder cylinder;
    cylinder.m_cParameter.m_nSegments = 4;
    ASSERT_NE(Build(cylinder), nullptr);
    const ZRPolygon& square = cylinder.GetExtrusionPolygon();
    ASSERT_EQ(square.QueryNoPnts(), 4);
    const double c = 50.0 / std::sqrt(2.0);
    ExpectPoint(square[0], c, c, 0);
    ExpectPoint(square[1], -c, c, 0);
    ExpectPoint(square[2], -c, -c, 0);
    ExpectPoint(square[3], c, -c, 0);

    // Three segments build although the record's own lower bound is six.
    cylinder.m_cParameter.m_nSegments = 3;
    ASSERT_NE(Build(cylinder), nullptr);
    ExpectPoint(cylinder.GetExtrusionPolygon()[0], 0, 50, 0);
}

TEST_F(PrimitiveCreatorExtrusionTest, RoundPrismsHaveTheVolumeOfTheirPolygon)
{
    for (int n : {3, 4, 5, 6, 63, 500})
    {
        ZRPrimitiveCreatorCylinder cylinder;
        cylinder.m_cParameter.m_nSegments = n;
        cylinder.m_cParameter.m_dRadius = 37.5;
        cylinder.m_cParameter.m_dHeight = 12.25;
        ZRGeoBody* body = Build(cylinder);
        ASSERT_NE(body, nullptr);
        const double expected = PrismVolume(n, 37.5, 12.25);
        EXPECT_NEAR(body->Volume() / expected, 1.0, 1e-9) << n;
        EXPECT_EQ(Count(body).vertices, 2 * n);

        // The ellipse of equal axes is the same polygon turned.
        ZRPrimitiveCreatorEllipse ellipse;
        ellipse.m_cParameter.m_nSegments = n;
        ellipse.m_cParameter.m_dWidth = 75.0;
        ellipse.m_cParameter.m_dDepth = 75.0;
        ellipse.m_cParameter.m_dHeight = 12.25;
        body = Build(ellipse);
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(body->Volume() / expected, 1.0, 1e-9) << n;
    }
    // An ellipse scales the circle by its half axes.
    ZRPrimitiveCreatorEllipse ellipse;
    ellipse.m_cParameter.m_nSegments = 40;
    ZRGeoBody* body = Build(ellipse);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->Volume() / (PrismVolume(40, 1.0, 100.0) * 100.0 * 50.0), 1.0, 1e-9);
    ExpectPoint(ellipse.GetExtrusionPolygon()[0], 100, 0, 0);
}

TEST_F(PrimitiveCreatorExtrusionTest, CircleSegmentOutlineDependsOnTheOpening)
{
    struct Case
    {
        double degrees;
        int segments;
        int points;
        bool apexFirst;
    } cases[] = {{180, 8, 9, false}, {360, 8, 8, false}, {90, 8, 10, true},  {270, 5, 7, true},
                 {180, 2, 3, false}, {90, 2, 4, true},   {360, 3, 3, false}, {45, 32, 34, true}};
    for (const Case& c : cases)
    {
        ZRPrimitiveCreatorCircleSegment segment;
        segment.m_cParameter.m_dEndAngle = c.degrees;
        segment.m_cParameter.m_nSegments = c.segments;
        segment.m_cParameter.m_dHeight = 10.0;
        ZRGeoBody* body = Build(segment);
        ASSERT_NE(body, nullptr) << c.degrees;
        const ZRPolygon& outline = segment.GetExtrusionPolygon();
        EXPECT_EQ(outline.QueryNoPnts(), c.points) << c.degrees << "/" << c.segments;
        const bool apex = outline[0].x == 0.0 && outline[0].y == 0.0;
        EXPECT_EQ(apex, c.apexFirst) << c.degrees;
        // Handles: arc end, arc start, middle of the arc, origin.
        ASSERT_EQ(segment.GetNumberOfHandles(), 4u);
        const double half = c.degrees * GMath::Rad_per_Deg / 2.0;
        ExpectPoint(segment.GetHandle(0), 50 * std::cos(half), 50 * std::sin(half), 0);
        ExpectPoint(segment.GetHandle(1), 50 * std::cos(half), -50 * std::sin(half), 0);
        ExpectPoint(segment.GetHandle(2), 50, 0, 0);
        ExpectPoint(segment.GetHandle(3), 0, 0, 0);
        // The slice's area: n triangles from the centre (a pie slice), the half disc likewise.
        const double area =
            c.segments * 0.5 * 2500.0 * std::sin(c.degrees * GMath::Rad_per_Deg / c.segments);
        EXPECT_NEAR(body->Volume() / (area * 10.0), 1.0, 1e-9) << c.degrees;
    }
}

TEST_F(PrimitiveCreatorExtrusionTest, TrianglesHaveTheirCornersAndCentroidAsHandles)
{
    ZRPrimitiveCreatorTriangleGeneral general;
    ZRPoint3D p1, p2, p3;
    general.GetTriangleVertices(p1, p2, p3);
    ExpectPoint(p1, 0, 0, 0);
    ExpectPoint(p2, -30, 30 * std::sqrt(3.0), 0);
    ExpectPoint(p3, -60, 0, 0);
    ZRGeoBody* body = Build(general);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->Volume(), 0.5 * 60 * 30 * std::sqrt(3.0) * 1.0, 1e-9);
    ASSERT_EQ(general.GetNumberOfHandles(), 4u);
    ExpectPoint(general.GetHandle(1), -30, 30 * std::sqrt(3.0), 0);
    ExpectPoint(general.GetHandle(3), -30, 10 * std::sqrt(3.0), 0);

    // Sides 3, 4, 5 with the right angle between A and B: the apex stands over x = -C + A·cos γ.
    general.m_cParameter.m_dEdgeLengthA = 3;
    general.m_cParameter.m_dEdgeLengthB = 4;
    general.m_cParameter.m_dEdgeLengthC = 5;
    general.GetTriangleVertices(p1, p2, p3);
    ExpectPoint(p2, -5 + 3 * 0.6, 3 * 0.8, 0);

    ZRPrimitiveCreatorTriangleRightangled right;
    right.m_cParameter.m_dAdjacent = 30;
    right.m_cParameter.m_dOpposite = 40;
    right.m_cParameter.m_dHeight = 10;
    body = Build(right);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->Volume(), 6000.0, 1e-9);
    ASSERT_EQ(right.GetNumberOfHandles(), 4u);
    ExpectPoint(right.GetHandle(0), 0, 0, 0);
    ExpectPoint(right.GetHandle(1), 0, 40, 0);
    ExpectPoint(right.GetHandle(2), -30, 0, 0);
    ExpectPoint(right.GetHandle(3), -10, 40.0 / 3.0, 0);
}

TEST_F(PrimitiveCreatorExtrusionTest, LyingPrismsRunAlongY)
{
    ZRPrimitiveCreatorCylinder cylinder;
    cylinder.SetOrientation(PRIMITIVE_LYING);
    cylinder.m_cParameter.m_nSegments = 8;
    ZRGeoBody* body = Build(cylinder);
    ASSERT_NE(body, nullptr);
    const ZRCube box = Box(body);
    EXPECT_NEAR(box.min.y, 0, 1e-9);
    EXPECT_NEAR(box.max.y, 100, 1e-9);
    EXPECT_NEAR(box.max.z, 50, 1e-9);
    EXPECT_NEAR(box.min.z, -50, 1e-9);
    for (unsigned short i = 0; i < cylinder.GetExtrusionPolygon().QueryNoPnts(); ++i)
        EXPECT_EQ(cylinder.GetExtrusionPolygon()[i].y, 0.0);
    ExpectPoint(cylinder.GetObjectCenter(), 0, 50, 0);
    ExpectPoint(cylinder.GetHandle(0), 0, 0, 0);
    ExpectPoint(cylinder.GetHandle(1), 0, 100, 0);
    // The box's base corners lie in y = 0.
    ExpectPoint(cylinder.GetHandle(2), box.min.x, 0, box.min.z);
    ExpectPoint(cylinder.GetHandle(4), box.max.x, 0, box.max.z);
    EXPECT_NEAR(body->Volume() / PrismVolume(8, 50, 100), 1.0, 1e-9);

    ZRPrimitiveCreatorTriangleRightangled right;
    right.SetOrientation(PRIMITIVE_LYING);
    body = Build(right);
    ASSERT_NE(body, nullptr);
    ExpectPoint(Box(body).max, 0, 100, 100);
    ExpectPoint(right.GetHandle(1), 0, 0, 100);
}

TEST_F(PrimitiveCreatorExtrusionTest, HandlesOfTheRoundPrismsAreAxisEndsAndBoxBase)
{
    struct Case
    {
        std::unique_ptr<ZRPrimitiveCreatorExtrusion> creator;
        double halfX, halfY;
    };
    Case cases[2] = {{std::make_unique<ZRPrimitiveCreatorCylinder>(), 0, 0},
                     {std::make_unique<ZRPrimitiveCreatorEllipse>(), 100, 0}};
    for (Case& c : cases)
    {
        ZRGeoBody* body = Build(*c.creator);
        ASSERT_NE(body, nullptr);
        const ZRCube box = Box(body);
        ASSERT_EQ(c.creator->GetNumberOfHandles(), 6u);
        ExpectPoint(c.creator->GetHandle(0), 0, 0, 0);
        ExpectPoint(c.creator->GetHandle(1), 0, 0, 100);
        ExpectPoint(c.creator->GetHandle(2), box.min.x, box.min.y, 0);
        ExpectPoint(c.creator->GetHandle(3), box.max.x, box.min.y, 0);
        ExpectPoint(c.creator->GetHandle(4), box.max.x, box.max.y, 0);
        ExpectPoint(c.creator->GetHandle(5), box.min.x, box.max.y, 0);
        ExpectPoint(c.creator->GetObjectCenter(), 0, 0, 50);
    }
}

TEST_F(PrimitiveCreatorExtrusionTest, TransferAnswersDescribeTheBody)
{
    ZRPrimitiveCreatorTriangleRightangled right;
    double r = 0;
    right.GetTransferElementRadiusBottom(r);
    EXPECT_NEAR(r, std::sqrt(100.0 * 100.0 + 50.0 * 50.0), 1e-9);
    right.GetTransferElementRadius(r);
    EXPECT_NEAR(r, 0.5 * std::sqrt(3.0) * 100.0, 1e-9);

    ZRPrimitiveCreatorTriangleGeneral general;
    double w, h, d;
    general.GetTransferElementExtents(w, h, d);
    EXPECT_NEAR(w, 60, 1e-9);
    EXPECT_NEAR(h, 1, 1e-9);
    EXPECT_NEAR(d, 30 * std::sqrt(3.0), 1e-9);
    int segments = 0;
    general.GetTransferElementSegments(segments);
    EXPECT_EQ(segments, 3);

    ZRPrimitiveCreatorCuboid cuboid;
    cuboid.GetTransferElementSegments(segments);
    EXPECT_EQ(segments, 4);
    cuboid.GetTransferElementRadiusInner(r);
    EXPECT_NEAR(r, 0.25 * std::sqrt(20000.0), 1e-9);
    double x = 1, y = 1;
    cuboid.GetTransferElementOffsetTop(x, y);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);

    // Every type answers its angle in radians, the circle segment its opening.
    double angle = 0;
    cuboid.GetTransferElementEndAngle(angle);
    EXPECT_DOUBLE_EQ(angle, GMath::Twopi);
    ZRPrimitiveCreatorCircleSegment segment;
    segment.GetTransferElementEndAngle(angle);
    EXPECT_DOUBLE_EQ(angle, GMath::Pi);
}

TEST_F(PrimitiveCreatorExtrusionTest, SizeCarriesAcrossAChangeOfType)
{
    ZRPrimitiveCreatorCylinder cylinder;
    cylinder.m_cParameter.m_dRadius = 50;
    cylinder.m_cParameter.m_dHeight = 100;
    cylinder.SetOrientation(PRIMITIVE_LYING);
    ZRPrimitiveCreatorCuboid cuboid;
    cuboid.CopyValues(&cylinder);
    EXPECT_DOUBLE_EQ(cuboid.m_cParameter.m_dWidth, 100);
    EXPECT_DOUBLE_EQ(cuboid.m_cParameter.m_dHeight, 100);
    EXPECT_DOUBLE_EQ(cuboid.m_cParameter.m_dDepth, 100);
    EXPECT_EQ(cuboid.GetOrientation(), PRIMITIVE_STANDING);

    ZRPrimitiveCreatorCylinder back;
    back.CopyValues(&cuboid);
    EXPECT_NEAR(back.m_cParameter.m_dRadius, 70.710678118654755, 1e-9);
    EXPECT_NEAR(back.m_cParameter.m_dDiameter, 141.42135623730951, 1e-9);
    EXPECT_EQ(back.m_cParameter.m_nSegments, 4);
    back.CopyValues(&cylinder);
    EXPECT_EQ(back.GetOrientation(), PRIMITIVE_LYING);
    EXPECT_EQ(back.m_cParameter.m_nSegments, 63);

    // The opening goes out in radians and comes back in degrees: a cylinder gives a disc.
    ZRPrimitiveCreatorCircleSegment segment;
    segment.CopyValues(&cylinder);
    EXPECT_NEAR(segment.m_cParameter.m_dEndAngle, 360.0, 1e-9);
    EXPECT_DOUBLE_EQ(segment.m_cParameter.m_dRadius, 50);
    ASSERT_NE(Build(segment), nullptr);
    EXPECT_EQ(segment.GetExtrusionPolygon().QueryNoPnts(), 63);
    segment.m_cParameter.m_dEndAngle = 90.0;
    ZRPrimitiveCreatorCircleSegment copy;
    copy.CopyValues(&segment);
    EXPECT_NEAR(copy.m_cParameter.m_dEndAngle, 90.0, 1e-9);

    ZRPrimitiveCreatorEllipse ellipse;
    ellipse.CopyValues(&cuboid);
    EXPECT_DOUBLE_EQ(ellipse.m_cParameter.m_dWidth, 100);
    EXPECT_EQ(ellipse.m_cParameter.m_nSegments, 4);

    // Triangles copy their own kind whole and make an isosceles triangle of any other box.
    ZRPrimitiveCreatorTriangleGeneral general;
    general.CopyValues(&cuboid);
    EXPECT_DOUBLE_EQ(general.m_cParameter.m_dEdgeLengthC, 100);
    EXPECT_NEAR(general.m_cParameter.m_dEdgeLengthA, std::sqrt(100.0 * 100.0 + 50.0 * 50.0), 1e-9);
    EXPECT_DOUBLE_EQ(general.m_cParameter.m_dEdgeLengthA, general.m_cParameter.m_dEdgeLengthB);
    general.m_cParameter.m_dEdgeLengthB = 70;
    ZRPrimitiveCreatorTriangleGeneral other;
    other.CopyValues(&general);
    EXPECT_DOUBLE_EQ(other.m_cParameter.m_dEdgeLengthB, 70);

    ZRPrimitiveCreatorTriangleRightangled right;
    right.m_cParameter.m_dHypothenuse = 1;
    ZRPrimitiveCreatorTriangleRightangled rightCopy;
    rightCopy.CopyValues(&right);
    EXPECT_DOUBLE_EQ(rightCopy.m_cParameter.m_dHypothenuse, 1);
    rightCopy.CopyValues(&cuboid);
    EXPECT_NEAR(rightCopy.m_cParameter.m_dHypothenuse, std::sqrt(20000.0), 1e-9);

    // A null source changes nothing.
    cuboid.m_cParameter.m_dWidth = 3;
    cuboid.CopyValues(nullptr);
    EXPECT_DOUBLE_EQ(cuboid.m_cParameter.m_dWidth, 3);
}

TEST_F(PrimitiveCreatorExtrusionTest, SizesFromABoxHonourTheOrientation)
{
    const ZRExtent3D standing(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(30, 40, 10)));
    const ZRExtent3D lying(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(30, 10, 40)));

    ZRPrimitiveCreatorTriangleRightangled right;
    right.InitByExtents(standing, false);
    EXPECT_DOUBLE_EQ(right.m_cParameter.m_dAdjacent, 30);
    EXPECT_DOUBLE_EQ(right.m_cParameter.m_dOpposite, 40);
    EXPECT_DOUBLE_EQ(right.m_cParameter.m_dHeight, 10);
    EXPECT_DOUBLE_EQ(right.m_cParameter.m_dHypothenuse, 50);
    ZRPrimitiveCreatorTriangleRightangled rightLying;
    rightLying.SetOrientation(PRIMITIVE_LYING);
    rightLying.InitByExtents(lying, false);
    EXPECT_DOUBLE_EQ(rightLying.m_cParameter.m_dAdjacent, 30);
    EXPECT_DOUBLE_EQ(rightLying.m_cParameter.m_dOpposite, 40);
    EXPECT_DOUBLE_EQ(rightLying.m_cParameter.m_dHeight, 10);
    EXPECT_DOUBLE_EQ(rightLying.m_cParameter.m_dHypothenuse, 50);

    ZRPrimitiveCreatorCuboid cuboid;
    cuboid.SetOrientation(PRIMITIVE_LYING);
    cuboid.InitByExtents(standing, false);
    EXPECT_DOUBLE_EQ(cuboid.m_cParameter.m_dWidth, 30);
    EXPECT_DOUBLE_EQ(cuboid.m_cParameter.m_dDepth, 40);
    EXPECT_DOUBLE_EQ(cuboid.m_cParameter.m_dHeight, 10);

    ZRPrimitiveCreatorCylinder cylinder;
    cylinder.InitByExtents(standing, false);
    EXPECT_DOUBLE_EQ(cylinder.m_cParameter.m_dRadius, 20);
    EXPECT_DOUBLE_EQ(cylinder.m_cParameter.m_dDiameter, 40);
    EXPECT_DOUBLE_EQ(cylinder.m_cParameter.m_dHeight, 10);
    cylinder.SetOrientation(PRIMITIVE_LYING);
    cylinder.InitByExtents(lying, false);
    EXPECT_DOUBLE_EQ(cylinder.m_cParameter.m_dRadius, 20);
    EXPECT_DOUBLE_EQ(cylinder.m_cParameter.m_dHeight, 10);

    ZRPrimitiveCreatorCircleSegment segment;
    segment.InitByExtents(standing, false);
    EXPECT_DOUBLE_EQ(segment.m_cParameter.m_dRadius, 25);
    EXPECT_DOUBLE_EQ(segment.m_cParameter.m_dHeight, 10);

    ZRPrimitiveCreatorEllipse ellipse;
    ellipse.SetOrientation(PRIMITIVE_LYING);
    ellipse.InitByExtents(lying, false);
    EXPECT_DOUBLE_EQ(ellipse.m_cParameter.m_dWidth, 30);
    EXPECT_DOUBLE_EQ(ellipse.m_cParameter.m_dDepth, 40);
    EXPECT_DOUBLE_EQ(ellipse.m_cParameter.m_dHeight, 10);

    ZRPrimitiveCreatorTriangleGeneral general;
    general.InitByExtents(ZRExtent3D(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(60, 40, 5))), false);
    EXPECT_DOUBLE_EQ(general.m_cParameter.m_dEdgeLengthC, 60);
    EXPECT_NEAR(general.m_cParameter.m_dEdgeLengthA, 50, 1e-9);
    EXPECT_NEAR(general.m_cParameter.m_dEdgeLengthB, 50, 1e-9);
    EXPECT_DOUBLE_EQ(general.m_cParameter.m_dHeight, 5);
}

TEST_F(PrimitiveCreatorExtrusionTest, EveryCreatorRoundTripsThroughAPropertyCollection)
{
    auto check = [](ZRPrimitiveCreatorBase& source, ZRPrimitiveCreatorBase& read, auto& record,
                    auto& readRecord)
    {
        int k = 0;
        for (const auto& f : record.Fields())
        {
            ++k;
            if (f.value)
                record.*f.value = 3.5 * k;
            else
                record.*f.count = 100 + k;
        }
        source.SetOrientation(PRIMITIVE_LYING);
        source.SetHandleIndex(1);
        ZRPropertyColl coll("ZRPrimitiveObject");
        source.LocalSave(coll);
        read.LocalRead(coll, 0);
        EXPECT_EQ(read.GetOrientation(), PRIMITIVE_LYING);
        EXPECT_EQ(read.GetHandleIndex(), 1);
        for (const auto& f : record.Fields())
            if (f.value)
                EXPECT_EQ(readRecord.*f.value, record.*f.value) << f.key;
            else
                EXPECT_EQ(readRecord.*f.count, record.*f.count) << f.key;
    };
    {
        ZRPrimitiveCreatorCuboid a, b;
        check(a, b, a.m_cParameter, b.m_cParameter);
    }
    {
        ZRPrimitiveCreatorCylinder a, b;
        check(a, b, a.m_cParameter, b.m_cParameter);
    }
    {
        ZRPrimitiveCreatorCircleSegment a, b;
        check(a, b, a.m_cParameter, b.m_cParameter);
    }
    {
        ZRPrimitiveCreatorEllipse a, b;
        check(a, b, a.m_cParameter, b.m_cParameter);
    }
    {
        ZRPrimitiveCreatorTriangleGeneral a, b;
        check(a, b, a.m_cParameter, b.m_cParameter);
    }
    {
        ZRPrimitiveCreatorTriangleRightangled a, b;
        check(a, b, a.m_cParameter, b.m_cParameter);
    }
}

TEST_F(PrimitiveCreatorExtrusionTest, MissingModelAndBadSegmentCountsBuildNothing)
{
    zr::test::LogCapture log;
    ZRPrimitiveCreatorCylinder cylinder;
    EXPECT_EQ(cylinder.CreatePrimitive(nullptr), nullptr);
    EXPECT_EQ(log.Count("CreatePrimitive requested without a model.", "WARNING"), 1);
    EXPECT_EQ(log.Count("PrimitiveCreatorCylinder.cpp"), 1);

    ZRPrimitiveCreatorEllipse ellipse;
    ZRPrimitiveCreatorCircleSegment segment;
    struct Case
    {
        ZRPrimitiveCreatorBase* creator;
        int* segments;
        int count;
        const char* file;
    } cases[] = {
        {&cylinder, &cylinder.m_cParameter.m_nSegments, 2, "PrimitiveCreatorCylinder.cpp"},
        {&cylinder, &cylinder.m_cParameter.m_nSegments, 32001, "PrimitiveCreatorCylinder.cpp"},
        {&ellipse, &ellipse.m_cParameter.m_nSegments, 2, "PrimitiveCreatorEllipse.cpp"},
        {&ellipse, &ellipse.m_cParameter.m_nSegments, -4, "PrimitiveCreatorEllipse.cpp"},
        {&segment, &segment.m_cParameter.m_nSegments, 1, "PrimitiveCreatorCircleSegment.cpp"},
    };
    for (const Case& c : cases)
    {
        *c.segments = c.count;
        const std::string line =
            "CreatePrimitive requested for an invalid segmentation: " + std::to_string(c.count) +
            ".";
        const int before = log.Count(line, "WARNING");
        EXPECT_EQ(c.creator->CreatePrimitive(model.get()), nullptr) << c.count;
        EXPECT_EQ(log.Count(line, "WARNING"), before + 1) << c.file;
        EXPECT_EQ(c.creator->GetNumberOfHandles(), c.creator == &segment ? 2u : 6u);
    }
    EXPECT_EQ(log.Count("started"), 0);

    // A whole disc needs three segments; a half disc builds with two.
    segment.m_cParameter.m_nSegments = 2;
    segment.m_cParameter.m_dEndAngle = 360.0;
    EXPECT_EQ(segment.CreatePrimitive(model.get()), nullptr);
    EXPECT_EQ(log.Count("CreatePrimitive requested for an invalid segmentation: 2."), 3);
    segment.m_cParameter.m_dEndAngle = 180.0;
    EXPECT_NE(segment.CreatePrimitive(model.get()), nullptr);
}

TEST_F(PrimitiveCreatorExtrusionTest, DimensionsThatMakeNoSolidAreRefusedAndChangeNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ZRPrimitiveCreatorCuboid cuboid;
    ZRPrimitiveCreatorCylinder cylinder;
    ZRPrimitiveCreatorCircleSegment segment;
    ZRPrimitiveCreatorEllipse ellipse;
    ZRPrimitiveCreatorTriangleGeneral general;
    ZRPrimitiveCreatorTriangleRightangled right;
    struct Case
    {
        ZRPrimitiveCreatorExtrusion* creator;
        double* value;
        double bad;
        const char* line;
    } cases[] = {
        {&cuboid, &cuboid.m_cParameter.m_dWidth, 0.0, "an invalid value of Width: 0."},
        {&cuboid, &cuboid.m_cParameter.m_dDepth, -5.0, "an invalid value of Depth: -5."},
        {&cuboid, &cuboid.m_cParameter.m_dHeight, nan, "an invalid value of Height: nan."},
        {&cylinder, &cylinder.m_cParameter.m_dRadius, 0.0, "an invalid value of Radius: 0."},
        {&cylinder, &cylinder.m_cParameter.m_dHeight, inf, "an invalid value of Height: inf."},
        {&segment, &segment.m_cParameter.m_dEndAngle, 0.0, "an invalid value of EndAngle: 0."},
        {&segment, &segment.m_cParameter.m_dEndAngle, -90.0, "an invalid value of EndAngle: -90."},
        {&segment, &segment.m_cParameter.m_dEndAngle, 400.0, "an invalid value of EndAngle: 400."},
        {&segment, &segment.m_cParameter.m_dRadius, -1.0, "an invalid value of Radius: -1."},
        {&ellipse, &ellipse.m_cParameter.m_dDepth, 0.0, "an invalid value of Depth: 0."},
        {&general, &general.m_cParameter.m_dEdgeLengthB, 200.0,
         "edge lengths that form no triangle: 60, 200, 60."},
        {&general, &general.m_cParameter.m_dEdgeLengthC, 120.0,
         "edge lengths that form no triangle: 60, 60, 120."},
        {&general, &general.m_cParameter.m_dEdgeLengthA, nan,
         "an invalid value of EdgeLengthA: nan."},
        {&general, &general.m_cParameter.m_dHeight, 0.0, "an invalid value of Height: 0."},
        {&right, &right.m_cParameter.m_dOpposite, -3.0, "an invalid value of Opposite: -3."},
        {&right, &right.m_cParameter.m_dAdjacent, 0.0, "an invalid value of Adjacent: 0."},
    };
    for (const Case& c : cases)
    {
        zr::test::LogCapture log;
        ZRPrimitiveCreatorExtrusion& creator = *c.creator;
        ASSERT_NE(creator.CreatePrimitive(model.get()), nullptr) << c.line;
        const unsigned handles = creator.GetNumberOfHandles();
        const ZRPoint3D firstHandle = creator.GetHandle(0);
        const ZRPoint3D centre = creator.GetObjectCenter();
        const unsigned short points = creator.GetExtrusionPolygon().QueryNoPnts();

        const double good = *c.value;
        *c.value = c.bad;
        EXPECT_EQ(creator.CreatePrimitive(model.get()), nullptr) << c.line;
        EXPECT_EQ(log.Count(std::string("CreatePrimitive requested for ") + c.line, "WARNING"), 1)
            << c.line;
        EXPECT_EQ(creator.GetNumberOfHandles(), handles) << c.line;
        EXPECT_EQ(creator.GetHandle(0), firstHandle) << c.line;
        EXPECT_EQ(creator.GetObjectCenter(), centre) << c.line;
        EXPECT_EQ(creator.GetExtrusionPolygon().QueryNoPnts(), points) << c.line;
        *c.value = good;
    }
}

} // namespace
