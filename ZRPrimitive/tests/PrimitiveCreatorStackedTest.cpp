// Scope: the creators stretched between a bottom and a top outline (ring, elliptic ring,
// truncated cone, truncated pyramid): closed shells checked against textbook volumes, outlines
// and handles, lying bodies, the transfer between types, sizes from a box, persistence and
// the refusal of bad requests.
#include "PrimitiveCreatorChannel.h"
#include "PrimitiveCreatorCone.h"
#include "PrimitiveCreatorCuboid.h"
#include "PrimitiveCreatorCylinder.h"
#include "PrimitiveCreatorTruncatedCone.h"

#include "LogCapture.h"
#include "PrimitiveTestSupport.h"
#include "ZRExtent3D.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{

using zr::test::ExpectPoint;

class PrimitiveCreatorStackedTest : public zr::test::PrimitiveModelTest
{
protected:
    // Builds and checks what every such body must be: one closed, consistent shell of Euler
    // characteristic 2 (a hole counts its two inner loops) facing outwards.
    ZRGeoBody* Build(ZRPrimitiveCreatorStacked& creator)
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
};

double PolygonArea(int n, double r)
{
    return n / 2.0 * r * r * std::sin(GMath::Twopi / n);
}

double Frustum(double h, double a1, double a2)
{
    return h / 3.0 * (a1 + a2 + std::sqrt(a1 * a2));
}

void ExpectVolume(ZRGeoBody* body, double volume, const char* what = "")
{
    ASSERT_NE(body, nullptr) << what;
    EXPECT_NEAR(body->Volume(), volume, 1e-9 * volume) << what;
}

TEST_F(PrimitiveCreatorStackedTest, CreatorsStartWithTheirTypeNameAndReservedHandles)
{
    ZRPrimitiveCreatorChannel ring;
    ZRPrimitiveCreatorEllipticRing elliptic;
    ZRPrimitiveCreatorTruncatedCone cone;
    ZRPrimitiveCreatorTruncatedPyramid pyramid;
    const struct
    {
        ZRPrimitiveCreatorBase* creator;
        EPrimitiveType type;
        const char* name;
        bool allEdges;
    } cases[] = {
        {&ring, PRIMITIVE_CHANNEL, "Ring", false},
        {&elliptic, PRIMITIVE_ELLIPTIC_RING, "Elliptischer Ring", false},
        {&cone, PRIMITIVE_TRUNCATED_CONE, "Abgeschnittener Kegel", false},
        {&pyramid, PRIMITIVE_TRUNCATED_PYRAMID, "Abgeschnittene Pyramide", true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.creator->GetType(), c.type) << c.name;
        EXPECT_EQ(c.creator->GetTypename(), ZRString(c.name));
        EXPECT_EQ(c.creator->GetNumberOfHandles(), 6u) << c.name;
        EXPECT_EQ(c.creator->AreAllEdgesVisible(), c.allEdges) << c.name;
    }
}

TEST_F(PrimitiveCreatorStackedTest, RingVolumesMatchTheAnnulusOfPolygons)
{
    for (int n : {3, 4, 7, 40})
    {
        ZRPrimitiveCreatorChannel ring;
        ring.m_cParameter.m_nSegments = n;
        ZRGeoBody* body = Build(ring);
        ExpectVolume(body, n / 2.0 * (50 * 50 - 25 * 25) * std::sin(GMath::Twopi / n) * 100,
                     "ring");
        EXPECT_EQ(Count(body).faces, 2 * n + 2);
        ASSERT_EQ(ring.GetNumberOfHandles(), 6u);
        ExpectPoint(ring.GetHandle(0), 0, 0, 0);
        ExpectPoint(ring.GetHandle(1), 0, 0, 100);
        if (n == 4)
        {
            // Squares with their sides parallel to the axes.
            const ZRCube box = Box(body);
            EXPECT_NEAR(box.max.x, 50 / std::sqrt(2.0), 1e-9);
            EXPECT_NEAR(box.min.y, -50 / std::sqrt(2.0), 1e-9);
        }
    }
    ZRPrimitiveCreatorEllipticRing elliptic;
    elliptic.m_cParameter.m_nSegments = 24;
    // An ellipse of n corners has the area of the unit n-gon scaled by its semi-axes.
    ExpectVolume(Build(elliptic),
                 (PolygonArea(24, 1) * (100 * 50 - 90 * 40)) * 100, "elliptic ring");
}

TEST_F(PrimitiveCreatorStackedTest, TruncatedConeIsTheFrustumOfItsPolygons)
{
    ZRPrimitiveCreatorTruncatedCone cone;
    cone.m_cParameter.m_nSegments = 16;
    ExpectVolume(Build(cone), Frustum(100, PolygonArea(16, 50), PolygonArea(16, 25)));

    // Equal radii and no offset: a prism; the top moved along x keeps the volume.
    cone.m_cParameter.m_dRadiusTop = 50;
    ExpectVolume(Build(cone), PolygonArea(16, 50) * 100, "prism");
    cone.m_cParameter.m_dRadiusTop = 25;
    cone.m_cParameter.m_dOffset = 20;
    ExpectVolume(Build(cone), Frustum(100, PolygonArea(16, 50), PolygonArea(16, 25)), "offset");
    ExpectPoint(cone.GetHandle(1), 20, 0, 100, "top centre");

    // Wider at the top: the box answers the top radius.
    cone.m_cParameter.m_dOffset = 0;
    cone.m_cParameter.m_dRadiusTop = 70;
    ExpectVolume(Build(cone), Frustum(100, PolygonArea(16, 50), PolygonArea(16, 70)), "widening");
    double w, h, d;
    cone.GetTransferElementExtents(w, h, d);
    EXPECT_DOUBLE_EQ(w, 140);
    EXPECT_DOUBLE_EQ(h, 100);
}

TEST_F(PrimitiveCreatorStackedTest, TruncatedPyramidTopFollowsItsOffsets)
{
    ZRPrimitiveCreatorTruncatedPyramid pyramid;
    ZRGeoBody* body = Build(pyramid);
    ExpectVolume(body, Frustum(100, 50 * 50, 25 * 25));
    EXPECT_EQ(Count(body).faces, 6);
    ExpectPoint(pyramid.GetHandle(2), 50, 50, 0, "third corner");
    ExpectPoint(pyramid.GetHandle(4), 25, 25, 0, "bottom centre");
    ExpectPoint(pyramid.GetHandle(5), 25, 25, 100, "top centre");
    ExpectPoint(pyramid.GetObjectCenter(), 25, 25, 50);

    // Flush with the side x = BottomWidth.
    pyramid.m_cParameter.m_dOffsetX = (50 - 25) / 2.0;
    body = Build(pyramid);
    ExpectVolume(body, Frustum(100, 50 * 50, 25 * 25), "flush");
    EXPECT_NEAR(Box(body).max.x, 50, 1e-9);
    ExpectPoint(pyramid.GetHandle(5), 37.5, 25, 100, "top centre");
}

TEST_F(PrimitiveCreatorStackedTest, LyingBodiesRiseAlongYAndStillFaceOutwards)
{
    ZRPrimitiveCreatorChannel ring;
    ZRPrimitiveCreatorEllipticRing elliptic;
    ZRPrimitiveCreatorTruncatedCone cone;
    ZRPrimitiveCreatorTruncatedPyramid pyramid;
    for (ZRPrimitiveCreatorStacked* creator : {static_cast<ZRPrimitiveCreatorStacked*>(&ring),
                                               static_cast<ZRPrimitiveCreatorStacked*>(&elliptic),
                                               static_cast<ZRPrimitiveCreatorStacked*>(&cone),
                                               static_cast<ZRPrimitiveCreatorStacked*>(&pyramid)})
    {
        const std::string name = static_cast<const char*>(creator->GetTypename());
        const double standing = Build(*creator)->Volume();
        creator->SetOrientation(PRIMITIVE_LYING);
        ZRGeoBody* body = Build(*creator);
        ExpectVolume(body, standing, name.c_str());
        EXPECT_NEAR(Box(body).min.y, 0.0, 1e-9) << name;
        EXPECT_NEAR(Box(body).max.y, 100.0, 1e-9) << name;
    }
}

TEST_F(PrimitiveCreatorStackedTest, StretchingKeepsTheWallAndScalingHalvesTheRadius)
{
    const ZRExtent3D box(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(160, 120, 80)));
    ZRPrimitiveCreatorChannel ring;
    ring.InitByExtents(box, true);
    EXPECT_DOUBLE_EQ(ring.m_cParameter.m_dRadiusOuter, 80);
    EXPECT_DOUBLE_EQ(ring.m_cParameter.m_dDiameterOuter, 160);
    EXPECT_DOUBLE_EQ(ring.m_cParameter.m_dHeight, 80);
    EXPECT_DOUBLE_EQ(ring.m_cParameter.m_dStrength, 25);
    ring.InitByExtents(box, false);
    EXPECT_DOUBLE_EQ(ring.m_cParameter.m_dStrength, 40);

    ZRPrimitiveCreatorEllipticRing elliptic;
    elliptic.SetOrientation(PRIMITIVE_LYING);
    elliptic.InitByExtents(box, true);
    EXPECT_DOUBLE_EQ(elliptic.m_cParameter.m_dDepth, 80);
    EXPECT_DOUBLE_EQ(elliptic.m_cParameter.m_dHeight, 120);
    EXPECT_DOUBLE_EQ(elliptic.m_cParameter.m_dStrength, 10);
    elliptic.InitByExtents(box, false);
    EXPECT_DOUBLE_EQ(elliptic.m_cParameter.m_dStrength, 20);

    ZRPrimitiveCreatorTruncatedCone cone;
    cone.m_cParameter.m_dOffset = 5;
    cone.InitByExtents(box, false);
    EXPECT_DOUBLE_EQ(cone.m_cParameter.m_dRadiusBottom, 80);
    EXPECT_DOUBLE_EQ(cone.m_cParameter.m_dDiameterTop, 80);
    EXPECT_DOUBLE_EQ(cone.m_cParameter.m_dOffset, 5);

    ZRPrimitiveCreatorTruncatedPyramid pyramid;
    pyramid.InitByExtents(box, false);
    EXPECT_DOUBLE_EQ(pyramid.m_cParameter.m_dBottomDepth, 120);
    EXPECT_DOUBLE_EQ(pyramid.m_cParameter.m_dTopWidth, 80);
    EXPECT_DOUBLE_EQ(pyramid.m_cParameter.m_dHeight, 80);
}

TEST_F(PrimitiveCreatorStackedTest, TransferCarriesTheSizesAcross)
{
    ZRPrimitiveCreatorCylinder cylinder;
    cylinder.m_cParameter.m_dRadius = 50;
    ZRPrimitiveCreatorChannel ring;
    ring.CopyValues(&cylinder);
    EXPECT_DOUBLE_EQ(ring.m_cParameter.m_dRadiusOuter, 50);
    EXPECT_DOUBLE_EQ(ring.m_cParameter.m_dStrength, 25);

    ZRPrimitiveCreatorCone cone;
    cone.m_cParameter.m_dRadius = 50;
    ZRPrimitiveCreatorTruncatedCone truncated;
    truncated.CopyValues(&cone);
    EXPECT_DOUBLE_EQ(truncated.m_cParameter.m_dRadiusBottom, 50);
    EXPECT_DOUBLE_EQ(truncated.m_cParameter.m_dRadiusTop, 25);
    EXPECT_DOUBLE_EQ(truncated.m_cParameter.m_dDiameterTop, 50);
    ZRPrimitiveCreatorTruncatedPyramid pyramid;
    pyramid.CopyValues(&cone);
    EXPECT_NEAR(pyramid.m_cParameter.m_dTopWidth, 0.02, 1e-12);
    EXPECT_NEAR(pyramid.m_cParameter.m_dTopDepth, 0.02, 1e-12);

    ZRPrimitiveCreatorTruncatedPyramid fresh;
    double bottom, top;
    fresh.GetTransferElementRadiusBottom(bottom);
    fresh.GetTransferElementRadiusTop(top);
    EXPECT_NEAR(bottom, 50 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(top, 25 * std::sqrt(2.0), 1e-9);

    ZRPrimitiveCreatorCuboid cuboid;
    cuboid.m_cParameter.m_dWidth = cuboid.m_cParameter.m_dHeight = cuboid.m_cParameter.m_dDepth =
        100;
    pyramid.CopyValues(&cuboid);
    EXPECT_DOUBLE_EQ(pyramid.m_cParameter.m_dTopWidth, 100);
    EXPECT_DOUBLE_EQ(pyramid.m_cParameter.m_dTopDepth, 100);
    EXPECT_DOUBLE_EQ(pyramid.m_cParameter.m_dBottomWidth, 100);
    EXPECT_DOUBLE_EQ(pyramid.m_cParameter.m_dBottomDepth, 100);
    EXPECT_DOUBLE_EQ(pyramid.m_cParameter.m_dHeight, 100);

    ZRPrimitiveCreatorEllipticRing elliptic;
    elliptic.CopyValues(&cuboid);
    EXPECT_DOUBLE_EQ(elliptic.m_cParameter.m_dStrength, 25);
}

TEST_F(PrimitiveCreatorStackedTest, RecordsRoundTripThroughTheirKeys)
{
    ZRPrimitiveCreatorTruncatedPyramid source;
    source.m_cParameter.m_dOffsetX = -3.5;
    source.m_cParameter.m_dTopDepth = 11;
    source.SetOrientation(PRIMITIVE_LYING);
    ZRPropertyColl coll("ZRPrimitiveObject");
    source.LocalSave(coll);
    ZRPrimitiveCreatorTruncatedPyramid read;
    read.LocalRead(coll, 0);
    EXPECT_EQ(read.GetOrientation(), PRIMITIVE_LYING);
    EXPECT_EQ(read.m_cParameter.m_dOffsetX, -3.5);
    EXPECT_EQ(read.m_cParameter.m_dTopDepth, 11);

    ZRPrimitiveCreatorChannel ring;
    ring.m_cParameter.m_dStrength = 7;
    ring.m_cParameter.m_nSegments = 9;
    ZRPropertyColl ringColl("ZRPrimitiveObject");
    ring.LocalSave(ringColl);
    ZRPrimitiveCreatorChannel ringRead;
    ringRead.LocalRead(ringColl, 0);
    EXPECT_EQ(ringRead.m_cParameter.m_dStrength, 7);
    EXPECT_EQ(ringRead.m_cParameter.m_nSegments, 9);
}

TEST_F(PrimitiveCreatorStackedTest, BadRequestsAreRefusedAndChangeNothing)
{
    ZRPrimitiveCreatorChannel ring;
    ZRPrimitiveCreatorEllipticRing elliptic;
    ZRPrimitiveCreatorTruncatedCone cone;
    ZRPrimitiveCreatorTruncatedPyramid pyramid;
    struct Case
    {
        ZRPrimitiveCreatorStacked* creator;
        std::function<void()> spoil;
        std::function<void()> mend;
        const char* line;
    } cases[] = {
        {&ring, [&] { ring.m_cParameter.m_nSegments = 2; },
         [&] { ring.m_cParameter.m_nSegments = 12; }, "an invalid segmentation: 2."},
        {&ring, [&] { ring.m_cParameter.m_dStrength = 50; },
         [&] { ring.m_cParameter.m_dStrength = 25; }, "Strength 50 not below RadiusOuter 50."},
        {&elliptic, [&] { elliptic.m_cParameter.m_dStrength = 60; },
         [&] { elliptic.m_cParameter.m_dStrength = 10; },
         "Strength 60 not below half the smaller axis 50."},
        {&cone, [&] { cone.m_cParameter.m_nSegments = 32001; },
         [&] { cone.m_cParameter.m_nSegments = 12; }, "an invalid segmentation: 32001."},
        {&pyramid, [&] { pyramid.m_cParameter.m_dTopWidth = 0; },
         [&] { pyramid.m_cParameter.m_dTopWidth = 25; }, "an invalid value of TopWidth: 0."},
    };
    for (const Case& c : cases)
    {
        zr::test::LogCapture log;
        ASSERT_NE(c.creator->CreatePrimitive(model.get()), nullptr) << c.line;
        const ZRPoint3D lastHandle = c.creator->GetHandle(5);
        c.spoil();
        EXPECT_EQ(c.creator->CreatePrimitive(model.get()), nullptr) << c.line;
        EXPECT_EQ(log.Count(std::string("CreatePrimitive requested for ") + c.line, "WARNING"), 1)
            << c.line;
        EXPECT_EQ(c.creator->GetHandle(5), lastHandle) << c.line;
        c.mend();
    }
    zr::test::LogCapture log;
    EXPECT_EQ(pyramid.CreatePrimitive(nullptr), nullptr);
    EXPECT_EQ(log.Count("CreatePrimitive requested without a model.", "WARNING"), 1);
}

} // namespace
