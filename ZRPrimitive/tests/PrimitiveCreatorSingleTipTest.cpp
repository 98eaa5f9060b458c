// Scope: the creators with one apex (cone, pyramid, tetrahedron): the solid built with the
// Euler operators checked against textbook volumes, apexes and handles, lying bodies, the
// transfer between types, sizes from a box, persistence and the refusal of bad requests.
#include "PrimitiveCreatorCone.h"
#include "PrimitiveCreatorCuboid.h"
#include "PrimitiveCreatorPyramid.h"
#include "PrimitiveCreatorTetrahedron.h"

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

class PrimitiveCreatorSingleTipTest : public zr::test::PrimitiveModelTest
{
protected:
    // Builds and checks what every such body must be: one closed, consistent shell of Euler
    // characteristic 2 with the base face and one triangle per base edge, facing outwards.
    ZRGeoBody* Build(ZRPrimitiveCreatorSingleTip& creator)
    {
        ZRGeoEntity* entity = creator.CreatePrimitive(model.get());
        EXPECT_NE(entity, nullptr);
        ZRGeoBody* body = Body(entity);
        if (!body)
            return nullptr;
        const int n = creator.GetBasePolygon().QueryNoPnts();
        const zr::test::Topology t = Count(body);
        EXPECT_EQ(t.shells, 1);
        EXPECT_TRUE(t.closed);
        EXPECT_TRUE(t.valid);
        EXPECT_EQ(t.vertices, n + 1);
        EXPECT_EQ(t.edges, 2 * n);
        EXPECT_EQ(t.faces, n + 1);
        EXPECT_GT(body->Volume(), 0.0);
        EXPECT_TRUE(body->IsDirty());
        EXPECT_FALSE(body->IsGenerated());
        return body;
    }
};

// The area of the regular n-gon of radius r.
double PolygonArea(int n, double r)
{
    return n / 2.0 * r * r * std::sin(GMath::Twopi / n);
}

TEST_F(PrimitiveCreatorSingleTipTest, CreatorsStartWithTheirTypeNameAndReservedHandles)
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
        {std::make_unique<ZRPrimitiveCreatorCone>(), PRIMITIVE_CONE, "Kegel", 6, false},
        {std::make_unique<ZRPrimitiveCreatorPyramid>(), PRIMITIVE_PYRAMID, "Pyramide", 6, true},
        {std::make_unique<ZRPrimitiveCreatorTetrahedron>(), PRIMITIVE_TETRAHEDRON, "Tetraeder", 5,
         true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.creator->GetType(), c.type) << c.name;
        EXPECT_EQ(c.creator->GetTypename(), ZRString(c.name));
        EXPECT_EQ(c.creator->GetNumberOfHandles(), c.handles) << c.name;
        EXPECT_EQ(c.creator->AreAllEdgesVisible(), c.allEdges) << c.name;
    }
    EXPECT_EQ(ZRPrimitiveCreatorCone().m_cParameter.m_nSegments, 63);
}

TEST_F(PrimitiveCreatorSingleTipTest, ConeHasTheVolumeOfItsBaseTimesAThirdOfTheHeight)
{
    for (int n : {3, 4, 5, 17, 63, 500})
        for (double offset : {0.0, 30.0, -75.5})
        {
            ZRPrimitiveCreatorCone cone;
            cone.m_cParameter.m_nSegments = n;
            cone.m_cParameter.m_dRadius = 42.0;
            cone.m_cParameter.m_dHeight = 88.0;
            cone.m_cParameter.m_dOffset = offset;
            ZRGeoBody* body = Build(cone);
            ASSERT_NE(body, nullptr) << n;
            const double expected = PolygonArea(n, 42.0) * 88.0 / 3.0;
            EXPECT_NEAR(body->Volume() / expected, 1.0, 1e-9) << n << " " << offset;
        }
}

TEST_F(PrimitiveCreatorSingleTipTest, ConeBaseAndApexAndHandles)
{
    ZRPrimitiveCreatorCone cone;
    cone.m_cParameter.m_nSegments = 4;
    cone.m_cParameter.m_dOffset = 30.0;
    ZRGeoBody* body = Build(cone);
    ASSERT_NE(body, nullptr);
    const double c = 50.0 / std::sqrt(2.0);
    ExpectPoint(cone.GetBasePolygon()[0], c, c, 0);
    ExpectPoint(cone.GetBasePolygon()[2], -c, -c, 0);
    ExpectPoint(cone.GetTipPoint(), 30, 0, 100);
    ExpectPoint(cone.GetObjectCenter(), 0, 0, 50);
    ASSERT_EQ(cone.GetNumberOfHandles(), 6u);
    ExpectPoint(cone.GetHandle(0), 0, 0, 0);
    ExpectPoint(cone.GetHandle(1), 30, 0, 100);
    const ZRCube box = Box(body);
    ExpectPoint(cone.GetHandle(2), box.min.x, box.min.y, 0);
    ExpectPoint(cone.GetHandle(4), box.max.x, box.max.y, 0);
    EXPECT_NEAR(box.max.z, 100, 1e-9);

    cone.m_cParameter.m_nSegments = 3;
    ASSERT_NE(Build(cone), nullptr);
    ExpectPoint(cone.GetBasePolygon()[0], 0, 50, 0);
}

TEST_F(PrimitiveCreatorSingleTipTest, PyramidApexFollowsItsOffsets)
{
    ZRPrimitiveCreatorPyramid pyramid;
    pyramid.m_cParameter.m_dOffsetX = 50.0;
    ZRGeoBody* body = Build(pyramid);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->Volume(), 100.0 * 100.0 * 100.0 / 3.0, 1e-6);
    ASSERT_EQ(pyramid.GetNumberOfHandles(), 6u);
    const double expected[6][3] = {{0, 0, 0},   {100, 0, 0}, {100, 100, 0},
                                   {0, 100, 0}, {50, 50, 0}, {100, 50, 100}};
    for (int i = 0; i < 6; ++i)
        ExpectPoint(pyramid.GetHandle(i), expected[i][0], expected[i][1], expected[i][2]);
    ExpectPoint(pyramid.GetObjectCenter(), 50, 50, 50);

    // An apex far outside the base still gives a closed body of the same volume.
    pyramid.m_cParameter.m_dOffsetX = -400.0;
    pyramid.m_cParameter.m_dOffsetY = 250.0;
    body = Build(pyramid);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->Volume(), 100.0 * 100.0 * 100.0 / 3.0, 1e-6);
}

TEST_F(PrimitiveCreatorSingleTipTest, TetrahedronApexStandsOverTheCentroid)
{
    ZRPrimitiveCreatorTetrahedron tetrahedron;
    ZRGeoBody* body = Build(tetrahedron);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->Volume(), 0.5 * 100.0 * 100.0 * 100.0 / 3.0, 1e-6);
    ASSERT_EQ(tetrahedron.GetNumberOfHandles(), 5u);
    ExpectPoint(tetrahedron.GetHandle(2), 50, 100, 0);
    ExpectPoint(tetrahedron.GetHandle(3), 50, 100.0 / 3.0, 0);
    ExpectPoint(tetrahedron.GetHandle(4), 50, 100.0 / 3.0, 100);
    ExpectPoint(tetrahedron.GetObjectCenter(), 50, 100.0 / 3.0, 50);
}

TEST_F(PrimitiveCreatorSingleTipTest, LyingBodiesExchangeYAndZAndStillFaceOutwards)
{
    ZRPrimitiveCreatorTetrahedron tetrahedron;
    tetrahedron.SetOrientation(PRIMITIVE_LYING);
    ZRGeoBody* body = Build(tetrahedron);
    ASSERT_NE(body, nullptr);
    ExpectPoint(tetrahedron.GetHandle(4), 50, 100, 100.0 / 3.0);
    const ZRCube box = Box(body);
    EXPECT_NEAR(box.min.y, 0, 1e-9);
    EXPECT_NEAR(box.max.y, 100, 1e-9);
    EXPECT_NEAR(body->Volume(), 0.5 * 100.0 * 100.0 * 100.0 / 3.0, 1e-6);

    ZRPrimitiveCreatorCone cone;
    cone.SetOrientation(PRIMITIVE_LYING);
    cone.m_cParameter.m_nSegments = 12;
    body = Build(cone);
    ASSERT_NE(body, nullptr);
    ExpectPoint(cone.GetHandle(1), 0, 100, 0);
    ExpectPoint(cone.GetObjectCenter(), 0, 50, 0);
    EXPECT_NEAR(body->Volume() / (PolygonArea(12, 50) * 100.0 / 3.0), 1.0, 1e-9);
    // The box's base corners lie in y = 0.
    EXPECT_NEAR(cone.GetHandle(3).y, 0, 1e-12);

    ZRPrimitiveCreatorPyramid pyramid;
    pyramid.SetOrientation(PRIMITIVE_LYING);
    ASSERT_NE(Build(pyramid), nullptr);
    ExpectPoint(pyramid.GetHandle(2), 100, 0, 100);
    ExpectPoint(pyramid.GetHandle(5), 50, 100, 50);
}

TEST_F(PrimitiveCreatorSingleTipTest, TransferAnswersAndSizeAcrossAChangeOfType)
{
    ZRPrimitiveCreatorCone cone;
    double r = 0, w = 0, d = 0;
    cone.GetTransferElementRadiusTop(r);
    EXPECT_DOUBLE_EQ(r, 25);
    cone.GetTransferElementRadiusInner(r);
    EXPECT_DOUBLE_EQ(r, 25);
    cone.GetTransferElementExtentsTop(w, d);
    EXPECT_DOUBLE_EQ(w, 0.02);
    EXPECT_DOUBLE_EQ(d, 0.02);
    cone.GetTransferElementRadius(r);
    EXPECT_NEAR(r, 0.5 * std::sqrt(3.0) * 100.0, 1e-9);
    double angle = 0;
    cone.GetTransferElementEndAngle(angle);
    EXPECT_DOUBLE_EQ(angle, GMath::Twopi);

    ZRPrimitiveCreatorPyramid pyramid;
    pyramid.m_cParameter.m_dOffsetX = 7;
    pyramid.m_cParameter.m_dOffsetY = -3;
    pyramid.m_cParameter.m_dHeight = 40;
    pyramid.SetOrientation(PRIMITIVE_LYING);
    pyramid.GetTransferElementExtentsTop(w, d);
    EXPECT_DOUBLE_EQ(w, 50);
    int segments = 0;
    pyramid.GetTransferElementSegments(segments);
    EXPECT_EQ(segments, 4);

    // A cone takes the pyramid's bottom radius, the x of its apex offset, its height and its
    // orientation; a pyramid takes both offsets back.
    cone.CopyValues(&pyramid);
    EXPECT_NEAR(cone.m_cParameter.m_dRadius, 50.0 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(cone.m_cParameter.m_dDiameter, 100.0 * std::sqrt(2.0), 1e-9);
    EXPECT_DOUBLE_EQ(cone.m_cParameter.m_dOffset, 7);
    EXPECT_DOUBLE_EQ(cone.m_cParameter.m_dHeight, 40);
    EXPECT_EQ(cone.m_cParameter.m_nSegments, 4);
    EXPECT_EQ(cone.GetOrientation(), PRIMITIVE_LYING);
    ZRPrimitiveCreatorPyramid back;
    back.CopyValues(&cone);
    EXPECT_DOUBLE_EQ(back.m_cParameter.m_dOffsetX, 7);
    EXPECT_DOUBLE_EQ(back.m_cParameter.m_dOffsetY, 0);
    EXPECT_NEAR(back.m_cParameter.m_dWidth, 100.0 * std::sqrt(2.0), 1e-9);

    ZRPrimitiveCreatorCuboid cuboid;
    cuboid.m_cParameter.m_dWidth = 20;
    ZRPrimitiveCreatorTetrahedron tetrahedron;
    tetrahedron.CopyValues(&cuboid);
    EXPECT_DOUBLE_EQ(tetrahedron.m_cParameter.m_dWidth, 20);
    tetrahedron.m_cParameter.m_dWidth = 9;
    tetrahedron.CopyValues(nullptr);
    EXPECT_DOUBLE_EQ(tetrahedron.m_cParameter.m_dWidth, 9);

    // The handle index comes along when it is a valid index here.
    ASSERT_NE(Build(pyramid), nullptr);
    pyramid.SetHandleIndex(5);
    ZRPrimitiveCreatorTetrahedron small;
    small.CopyValues(&pyramid);
    EXPECT_EQ(small.GetHandleIndex(), 0);
    pyramid.SetHandleIndex(4);
    small.CopyValues(&pyramid);
    EXPECT_EQ(small.GetHandleIndex(), 4);
}

TEST_F(PrimitiveCreatorSingleTipTest, SizesFromABoxHonourTheOrientation)
{
    const ZRExtent3D standing(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(30, 40, 10)));
    const ZRExtent3D lying(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(30, 10, 40)));

    ZRPrimitiveCreatorCone cone;
    cone.m_cParameter.m_dOffset = 5;
    cone.InitByExtents(standing, false);
    EXPECT_DOUBLE_EQ(cone.m_cParameter.m_dRadius, 20);
    EXPECT_DOUBLE_EQ(cone.m_cParameter.m_dDiameter, 40);
    EXPECT_DOUBLE_EQ(cone.m_cParameter.m_dHeight, 10);
    EXPECT_DOUBLE_EQ(cone.m_cParameter.m_dOffset, 5);

    for (auto* box : {&standing, &lying})
    {
        const bool isLying = box == &lying;
        ZRPrimitiveCreatorPyramid pyramid;
        ZRPrimitiveCreatorTetrahedron tetrahedron;
        pyramid.m_cParameter.m_dOffsetY = 2;
        if (isLying)
        {
            pyramid.SetOrientation(PRIMITIVE_LYING);
            tetrahedron.SetOrientation(PRIMITIVE_LYING);
        }
        pyramid.InitByExtents(*box, false);
        tetrahedron.InitByExtents(*box, false);
        for (const auto* record : {&pyramid.m_cParameter})
        {
            EXPECT_DOUBLE_EQ(record->m_dWidth, 30) << isLying;
            EXPECT_DOUBLE_EQ(record->m_dDepth, 40) << isLying;
            EXPECT_DOUBLE_EQ(record->m_dHeight, 10) << isLying;
            EXPECT_DOUBLE_EQ(record->m_dOffsetY, 2) << isLying;
        }
        EXPECT_DOUBLE_EQ(tetrahedron.m_cParameter.m_dWidth, 30) << isLying;
        EXPECT_DOUBLE_EQ(tetrahedron.m_cParameter.m_dDepth, 40) << isLying;
        EXPECT_DOUBLE_EQ(tetrahedron.m_cParameter.m_dHeight, 10) << isLying;
    }
}

TEST_F(PrimitiveCreatorSingleTipTest, EveryCreatorRoundTripsThroughAPropertyCollection)
{
    auto check = [](ZRPrimitiveCreatorBase& source, ZRPrimitiveCreatorBase& read, auto& record,
                    auto& readRecord)
    {
        int k = 0;
        for (const auto& f : record.Fields())
        {
            ++k;
            if (f.value)
                record.*f.value = -2.75 * k;
            else
                record.*f.count = 7 + k;
        }
        source.SetOrientation(PRIMITIVE_LYING);
        source.SetHandleIndex(2);
        ZRPropertyColl coll("ZRPrimitiveObject");
        source.LocalSave(coll);
        read.LocalRead(coll, 0);
        EXPECT_EQ(read.GetOrientation(), PRIMITIVE_LYING);
        EXPECT_EQ(read.GetHandleIndex(), 2);
        for (const auto& f : record.Fields())
            if (f.value)
                EXPECT_EQ(readRecord.*f.value, record.*f.value) << f.key;
            else
                EXPECT_EQ(readRecord.*f.count, record.*f.count) << f.key;
    };
    {
        ZRPrimitiveCreatorCone a, b;
        check(a, b, a.m_cParameter, b.m_cParameter);
    }
    {
        ZRPrimitiveCreatorPyramid a, b;
        check(a, b, a.m_cParameter, b.m_cParameter);
    }
    {
        ZRPrimitiveCreatorTetrahedron a, b;
        check(a, b, a.m_cParameter, b.m_cParameter);
    }
}

TEST_F(PrimitiveCreatorSingleTipTest, BadRequestsAreRefusedAndChangeNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ZRPrimitiveCreatorCone cone;
    ZRPrimitiveCreatorPyramid pyramid;
    ZRPrimitiveCreatorTetrahedron tetrahedron;
    struct Case
    {
        ZRPrimitiveCreatorSingleTip* creator;
        std::function<void()> spoil;
        std::function<void()> mend;
        const char* line;
        const char* file;
    } cases[] = {
        {&cone, [&] { cone.m_cParameter.m_nSegments = 2; },
         [&] { cone.m_cParameter.m_nSegments = 63; }, "an invalid segmentation: 2.",
         "PrimitiveCreatorCone.cpp"},
        {&cone, [&] { cone.m_cParameter.m_nSegments = 40000; },
         [&] { cone.m_cParameter.m_nSegments = 63; }, "an invalid segmentation: 40000.",
         "PrimitiveCreatorCone.cpp"},
        {&cone, [&] { cone.m_cParameter.m_dRadius = 0; }, [&] { cone.m_cParameter.m_dRadius = 50; },
         "an invalid value of Radius: 0.", "PrimitiveCreatorCone.cpp"},
        {&cone, [&] { cone.m_cParameter.m_dOffset = nan; },
         [&] { cone.m_cParameter.m_dOffset = 0; }, "an invalid value of Offset: nan.",
         "PrimitiveCreatorCone.cpp"},
        {&pyramid, [&] { pyramid.m_cParameter.m_dHeight = -1; },
         [&] { pyramid.m_cParameter.m_dHeight = 100; }, "an invalid value of Height: -1.",
         "PrimitiveCreatorPyramid.cpp"},
        {&pyramid, [&] { pyramid.m_cParameter.m_dOffsetY = -nan; },
         [&] { pyramid.m_cParameter.m_dOffsetY = 0; },
         "an invalid value of OffsetY:", "PrimitiveCreatorPyramid.cpp"},
        {&tetrahedron, [&] { tetrahedron.m_cParameter.m_dDepth = 0; },
         [&] { tetrahedron.m_cParameter.m_dDepth = 100; }, "an invalid value of Depth: 0.",
         "PrimitiveCreatorTetrahedron.cpp"},
    };
    for (const Case& c : cases)
    {
        zr::test::LogCapture log;
        ZRPrimitiveCreatorSingleTip& creator = *c.creator;
        ASSERT_NE(creator.CreatePrimitive(model.get()), nullptr) << c.line;
        const unsigned handles = creator.GetNumberOfHandles();
        const ZRPoint3D lastHandle = creator.GetHandle(static_cast<int>(handles) - 1);
        const ZRPoint3D tip = creator.GetTipPoint();
        const unsigned short points = creator.GetBasePolygon().QueryNoPnts();

        c.spoil();
        EXPECT_EQ(creator.CreatePrimitive(model.get()), nullptr) << c.line;
        EXPECT_EQ(log.Count(std::string("CreatePrimitive requested for ") + c.line, "WARNING"), 1)
            << c.line;
        EXPECT_EQ(log.Count(c.file), c.creator == &tetrahedron ? 2 : 3) << c.line;
        EXPECT_EQ(creator.GetNumberOfHandles(), handles) << c.line;
        EXPECT_EQ(creator.GetHandle(static_cast<int>(handles) - 1), lastHandle) << c.line;
        EXPECT_EQ(creator.GetTipPoint(), tip) << c.line;
        EXPECT_EQ(creator.GetBasePolygon().QueryNoPnts(), points) << c.line;
        c.mend();
    }

    zr::test::LogCapture log;
    EXPECT_EQ(tetrahedron.CreatePrimitive(nullptr), nullptr);
    EXPECT_EQ(log.Count("CreatePrimitive requested without a model.", "WARNING"), 1);
}

} // namespace
