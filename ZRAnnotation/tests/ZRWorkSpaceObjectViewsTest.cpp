// Scope: the work space's view operations: clip planes (cross-checked against planes built
// from their defining points), planes, lines, origins and rectangles per view, the
// construction plane, the axonometric view, selection of everything, and the full update of
// the views with its missing front or camera.
#include "FakeSceneDocument.h"

#include "GMath.h"
#include "ZRCube.h"
#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint4D.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using zranno::test::FakeSceneDocument;
using zranno::test::FakeViewInfo;
using zranno::test::SceneTest;

constexpr double kShift = 2.5e-4;

void ExpectPlane(const ZRPoint4D& got, const ZRPoint4D& want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
    EXPECT_NEAR(got.z, want.z, 1e-9) << what;
    EXPECT_NEAR(got.w, want.w, 1e-7) << what;
}

// The plane through three points in the textbook form n = (b - a) x (c - a), d = -n.a, with
// n unit and turned towards inside, then moved outwards by the shift.
ZRPoint4D Through(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c,
                  const ZRPoint3D& inside, double shift)
{
    const ZRPoint3D u = b - a;
    const ZRPoint3D v = c - a;
    ZRPoint3D n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    n = n / n.Length();
    double d = -(n * a);
    if (n * inside + d < 0)
    {
        n = -n;
        d = -d;
    }
    return ZRPoint4D(n.x, n.y, n.z, d + shift);
}

// Rotation about z by the angle (degrees) then translation, in row-vector form.
ZRModmat Placement(double degrees, const ZRPoint3D& t)
{
    const double a = degrees / GMath::Deg_per_Rad;
    return ZRModmat(ZRPoint4D(std::cos(a), std::sin(a), 0, 0),
                    ZRPoint4D(-std::sin(a), std::cos(a), 0, 0), ZRPoint4D(0, 0, 1, 0),
                    ZRPoint4D(t.x, t.y, t.z, 1));
}

class WorkSpaceViewsTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        previousOffset = ZRFrontObject::s_dBackPlaneOffset;
        ZRFrontObject::s_dBackPlaneOffset = 20.0;
        previousAutoHide = ZRDisplayInterface::m_bAutoHideWalls;
        ZRDisplayInterface::m_bAutoHideWalls = false;
    }
    void TearDown() override
    {
        ZRFrontObject::s_dBackPlaneOffset = previousOffset;
        ZRDisplayInterface::m_bAutoHideWalls = previousAutoHide;
        SceneTest::TearDown();
    }

    ZRWorkSpaceObject* Ws() { return Doc().workSpace; }
    ZRBaseView* View(FakeSceneDocument::ViewIndex i) { return Doc().View(i); }

    double previousOffset = 0.0;
    bool previousAutoHide = false;
};

TEST_F(WorkSpaceViewsTest, ClipPlanesMatchPlanesThroughTheirDefiningPoints)
{
    ZRWorkSpaceObject* ws = Ws();
    ws->SetTransform(Placement(30.0, ZRPoint3D(100, -50, 10)), false);
    ZRPoint3D p[4];
    ws->QuadPoints(p);
    const ZRPoint3D down(0, 0, -10);
    const ZRPoint3D centre = ws->GetCenter();
    const ZRPoint4D expected[6] = {Through(p[2], p[3], p[2] + down, centre, kShift),
                                   Through(p[0], p[1], p[0] + down, centre, kShift),
                                   Through(p[1], p[2], p[1] + down, centre, kShift),
                                   Through(p[3], p[0], p[3] + down, centre, kShift),
                                   ZRPoint4D(0, 0, -1, 10 + 300 + kShift),
                                   ZRPoint4D(0, 0, 1, -10 + kShift)};
    ZRPlane planes[6];
    ZRPoint4D equations[6];
    ws->CreateClipPlanes(planes, equations, 0.0, nullptr);
    for (int i = 0; i < 6; ++i)
    {
        ExpectPlane(equations[i], expected[i], "plane " + std::to_string(i));
        // Every normal points into the box: the centre lies on the positive side.
        EXPECT_GT(planes[i].Distance(centre), 0.0) << i;
    }
    // Each face's points lie just inside the moved plane.
    EXPECT_NEAR(planes[0].Distance(p[2]), kShift, 1e-9);
    EXPECT_NEAR(planes[3].Distance(p[0]), kShift, 1e-9);
}

TEST_F(WorkSpaceViewsTest, BottomOffsetLowersTheBottomPlaneUnlessNegligible)
{
    ZRWorkSpaceObject* ws = Ws();
    const struct
    {
        double offset;
        double bottomD;
    } cases[] = {{20.0, 20.0}, {1e-12, kShift}, {0.0, kShift}, {-5.0, -5.0}};
    for (const auto& c : cases)
    {
        ZRPlane planes[6];
        ZRPoint4D equations[6];
        ws->CreateClipPlanes(planes, equations, c.offset, nullptr);
        ExpectPlane(equations[5], ZRPoint4D(0, 0, 1, c.bottomD), std::to_string(c.offset));
        ExpectPlane(equations[4], ZRPoint4D(0, 0, -1, 300 + kShift), std::to_string(c.offset));
    }
}

TEST_F(WorkSpaceViewsTest, SectionFrontSetsTopAndBottomAtItsCrossSection)
{
    ZRWorkSpaceObject* ws = Ws();
    ws->SetLocation(ZRPoint3D(0, 0, 50), false);
    ZRFrontObject* front = Doc().front;
    front->SetCrossSectionTop(120.0);
    front->SetCrossSectionBottom(30.0);
    ZRPlane planes[6];
    ZRPoint4D equations[6];
    ws->CreateClipPlanes(planes, equations, 0.0, front);
    ExpectPlane(equations[4], ZRPoint4D(0, 0, -1, 50 + 120 + kShift), "top");
    ExpectPlane(equations[5], ZRPoint4D(0, 0, 1, -(50 + 30) + kShift), "bottom");
    // The side planes still face the middle of the section's height.
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(planes[i].Distance(ZRPoint3D(400, 300, 125)), 0.0) << i;
}

TEST_F(WorkSpaceViewsTest, ViewRectIsTheBoxOnlyWhenClippingOrForced)
{
    ZRWorkSpaceObject* ws = Ws();
    ZRBaseView* plan = View(FakeSceneDocument::Plan);
    const ZRRect box(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(800, 600, 300)),
                     plan->ViewInfo()->GetMatWorld2View());
    ZRRect rect;

    ws->UseClipping(false);
    ASSERT_TRUE(ws->GetViewRect(rect, plan, false));
    EXPECT_EQ(rect.min.x, -DBL_MAX);
    EXPECT_EQ(rect.min.y, -DBL_MAX);
    EXPECT_EQ(rect.max.x, DBL_MAX);
    EXPECT_EQ(rect.max.y, DBL_MAX);
    ASSERT_TRUE(ws->GetViewRect(rect, plan, true));
    EXPECT_TRUE(rect.IsEqual(box, 1e-9));

    ws->UseClipping(true);
    ASSERT_TRUE(ws->GetViewRect(rect, plan, false));
    EXPECT_TRUE(rect.IsEqual(box, 1e-9));

    // A caller holding only the view state finds its view.
    EXPECT_EQ(ws->ViewOf(plan->ViewInfo()), plan);
    EXPECT_EQ(ws->ViewOf(nullptr), nullptr);

    // The front and side views show the front's rectangle.
    ZRRect frontRect;
    Doc().front->GetViewRect(frontRect, true);
    ASSERT_TRUE(ws->GetViewRect(rect, View(FakeSceneDocument::Side), false));
    EXPECT_TRUE(rect.IsEqual(frontRect, 1e-9));
}

TEST_F(WorkSpaceViewsTest, PlanesAndLinesPerView)
{
    ZRWorkSpaceObject* ws = Ws();
    ws->SetLocation(ZRPoint3D(10, 20, 5), false);
    ZRBaseView* plan = View(FakeSceneDocument::Plan);
    ZRBaseView* frontView = View(FakeSceneDocument::Front);
    ZRFrontObject* front = Doc().front;

    ZRLine3D line;
    ASSERT_TRUE(ws->GetBaseLine(line, plan));
    EXPECT_EQ(line.start, ZRPoint3D(810, 620, 5));
    EXPECT_EQ(line.end, ZRPoint3D(10, 620, 5));
    ZRLine3D frontLine;
    front->GetBaseLine(frontLine, false);
    ASSERT_TRUE(ws->GetBaseLine(line, frontView));
    EXPECT_EQ(line.start, frontLine.start);
    EXPECT_EQ(line.end, frontLine.end);

    ZRPlane plane;
    ASSERT_TRUE(ws->GetBasePlane(plane, plan));
    ExpectPlane(plane.GetGLPlane(), ZRPoint4D(0, 0, 1, -5), "base");
    ASSERT_TRUE(ws->GetFarPlane(plane, Doc().View(FakeSceneDocument::Axono)));
    ExpectPlane(plane.GetGLPlane(), ZRPoint4D(0, 0, 1, -305), "far");
    ZRPlane frontPlane;
    front->GetFarPlane(frontPlane);
    ASSERT_TRUE(ws->GetFarPlane(plane, frontView));
    ExpectPlane(plane.GetGLPlane(), frontPlane.GetGLPlane(), "front far");

    // The construction-plane line of the plan view lies on the work space's plane.
    ws->SetCPlaneDist(plan, 40.0);
    ASSERT_TRUE(ws->GetCPlaneLine(line, plan));
    EXPECT_DOUBLE_EQ(line.start.z, 45.0);
    EXPECT_DOUBLE_EQ(line.end.z, 45.0);
    EXPECT_DOUBLE_EQ(line.start.x, frontLine.start.x);

    ZRPoint2D origin;
    ASSERT_TRUE(ws->GetOrigin(plan, origin));
    EXPECT_EQ(origin, plan->ViewInfo()->XFormPointWorld2View(ZRPoint3D(10, 20, 5)));
}

TEST_F(WorkSpaceViewsTest, ConstructionPlaneDistanceBelongsToTheViewKind)
{
    ZRWorkSpaceObject* ws = Ws();
    ZRBaseView* plan = View(FakeSceneDocument::Plan);
    ZRBaseView* frontView = View(FakeSceneDocument::Front);
    ZRBaseView* side = View(FakeSceneDocument::Side);

    ws->SetCPlaneDist(plan, 75.0);
    ws->SetCPlaneDist(frontView, 12.0);
    EXPECT_DOUBLE_EQ(ws->CPlaneDist(plan), 75.0);
    EXPECT_DOUBLE_EQ(ws->CPlaneDist(View(FakeSceneDocument::Persp)), 75.0);
    EXPECT_DOUBLE_EQ(ws->CPlaneDist(frontView), 12.0);
    EXPECT_DOUBLE_EQ(Doc().front->CPlaneDist(), 12.0);
    EXPECT_DOUBLE_EQ(ws->CPlaneDist(side), 0.0);

    // The plan, perspective and axonometric views work on the horizontal plane at 75.
    for (auto i : {FakeSceneDocument::Plan, FakeSceneDocument::Persp, FakeSceneDocument::Axono})
    {
        ZRPlane plane;
        ASSERT_TRUE(Doc().Info(i)->GetCPlane(plane)) << i;
        EXPECT_NEAR(std::fabs(plane.Normal().z), 1.0, 1e-12) << i;
        EXPECT_NEAR(plane.Distance(ZRPoint3D(123, -45, 75)), 0.0, 1e-9) << i;
    }
}

TEST_F(WorkSpaceViewsTest, FrontViewOperationsWithoutActiveFrontLeaveTheirOutputs)
{
    ZRWorkSpaceObject* ws = Ws();
    ZRFrontObject* front = Doc().front;
    ASSERT_TRUE(ws->DeleteAnnotation(ZRWorkSpaceObject::FrontList, front));
    ZRBaseView* frontView = View(FakeSceneDocument::Front);
    ZRBaseView* side = View(FakeSceneDocument::Side);

    ZRPlane plane(0, 0, 1, 7);
    ZRLine3D line(ZRPoint3D(1, 2, 3), ZRPoint3D(4, 5, 6));
    ZRRect rect(1, 2, 3, 4);
    ZRPoint2D origin(8, 9);
    EXPECT_FALSE(ws->GetBasePlane(plane, frontView));
    EXPECT_FALSE(ws->GetFarPlane(plane, side));
    EXPECT_FALSE(ws->GetBaseLine(line, frontView));
    EXPECT_FALSE(ws->GetCPlaneLine(line, side));
    EXPECT_FALSE(ws->GetCPlaneLine(line, View(FakeSceneDocument::Plan)));
    EXPECT_FALSE(ws->GetViewRect(rect, frontView, true));
    EXPECT_FALSE(ws->GetOrigin(side, origin));
    EXPECT_DOUBLE_EQ(plane.Depth(), 7.0);
    EXPECT_EQ(line.start, ZRPoint3D(1, 2, 3));
    EXPECT_TRUE(rect.IsEqual(ZRRect(1, 2, 3, 4), 0.0));
    EXPECT_EQ(origin, ZRPoint2D(8, 9));
    EXPECT_DOUBLE_EQ(ws->CPlaneDist(frontView), 0.0);
    ws->SetCPlaneDist(frontView, 3.0);

    // The plan view does not need the front.
    EXPECT_TRUE(ws->GetBasePlane(plane, View(FakeSceneDocument::Plan)));
    delete front;
}

TEST_F(WorkSpaceViewsTest, AxonoViewTurnsByTheStoredAnglesAndDefaultsForNaN)
{
    ZRWorkSpaceObject* ws = Ws();
    ZRViewInfo* axono = Doc().Info(FakeSceneDocument::Axono);
    FakeViewInfo reference(Doc().model->DisplayInterface(), ZRViewInfo::VIEW_AXONO,
                           ZRRect(0, 0, 400, 300), ZRRect(0, 0, 4000, 3000));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double x, z, wantX, wantZ;
    } cases[] = {{-60.0, 45.0, -60.0, 45.0}, {nan, nan, -70.0, 30.0}, {-20.0, nan, -20.0, 30.0}};
    const ZRPoint3D centre(400, 300, 0);
    for (const auto& c : cases)
    {
        ws->SetAxonoView(c.x, c.z, centre);
        EXPECT_DOUBLE_EQ(ws->AxonoXAngle(), c.wantX);
        EXPECT_DOUBLE_EQ(ws->AxonoZAngle(), c.wantZ);
        EXPECT_EQ(ws->AxonoCenter(), centre);
        reference.SetView(centre, ZRAngle(-(90.0 + c.wantX) / GMath::Deg_per_Rad),
                          ZRAngle((c.wantZ - 90.0) / GMath::Deg_per_Rad), -5000, 5000);
        EXPECT_TRUE(axono->GetViewMatrix() == reference.GetViewMatrix()) << c.wantX;
        EXPECT_EQ(axono->GetViewID(), ws->AxonoViewID());
    }
}

TEST_F(WorkSpaceViewsTest, UpdateSetsIdsGridClipPlanesAndViewVolume)
{
    ZRWorkSpaceObject* ws = Ws();
    ws->SetLocation(ZRPoint3D(100, 200, 10), false);
    Doc().model->SetPlanGridParameter(ZRPoint2D(5, 6), 25.0, ZRAngle(0.25));
    ws->Update(true);

    EXPECT_NE(ws->PlanViewID(), 0);
    EXPECT_NE(ws->AxonoViewID(), 0);
    EXPECT_NE(ws->PlanViewID(), ws->AxonoViewID());
    EXPECT_EQ(Doc().Info(FakeSceneDocument::Plan)->GetViewID(), ws->PlanViewID());

    ZRPoint2D origin;
    double spacing = 0;
    ZRAngle angle;
    Doc().Info(FakeSceneDocument::Axono)->GetGridParameter(origin, spacing, angle);
    EXPECT_EQ(origin, ZRPoint2D(5, 6));
    EXPECT_DOUBLE_EQ(angle.Rad(), 0.25);
    EXPECT_DOUBLE_EQ(spacing, ZRModel::m_sGridSpacing);

    // An elevation clips plan, perspective and axonometric views to the box, the bottom
    // plane lowered by the back-plane offset.
    ZRPlane planes[6];
    ZRPoint4D equations[6];
    ws->CreateClipPlanes(planes, equations, 20.0, nullptr);
    for (auto i : {FakeSceneDocument::Plan, FakeSceneDocument::Persp, FakeSceneDocument::Axono})
        for (unsigned k = 0; k < 6; ++k)
            ExpectPlane(Doc().Info(i)->GetClipPlane(k), equations[k],
                        "view " + std::to_string(i) + " plane " + std::to_string(k));

    const ZRCube& volume = Doc().model->DisplayInterface()->GetViewVolume();
    EXPECT_EQ(volume.min, ZRPoint3D(80, 180, -10));
    EXPECT_EQ(volume.max, ZRPoint3D(920, 820, 330));
    EXPECT_EQ(ws->AxonoCenter(), ZRPoint3D(500, 500, 10));
}

TEST_F(WorkSpaceViewsTest, UpdateWithSectionClipsPlanByTheBoxAndOthersByTheFront)
{
    ZRWorkSpaceObject* ws = Ws();
    ZRFrontObject* front = Doc().front;
    front->SetFrontType(FRONT_SECTION);
    front->SetCrossSectionTop(150.0);
    ws->Update(false);
    ZRPlane planes[6];
    ZRPoint4D equations[6];
    ws->CreateClipPlanes(planes, equations, 20.0, front);
    for (unsigned k = 0; k < 6; ++k)
        ExpectPlane(Doc().Info(FakeSceneDocument::Plan)->GetClipPlane(k), equations[k],
                    "plan " + std::to_string(k));
    front->CreateClipPlanes(planes, equations, 0.0, 0.0, false, true);
    for (unsigned k = 0; k < 6; ++k)
        ExpectPlane(Doc().Info(FakeSceneDocument::Axono)->GetClipPlane(k), equations[k],
                    "axono " + std::to_string(k));
}

TEST_F(WorkSpaceViewsTest, UpdateWithoutFrontOrCameraLeavesThoseViewsAlone)
{
    ZRWorkSpaceObject* ws = Ws();
    ZRFrontObject* front = Doc().front;
    ZRCameraObject* camera = Doc().camera;
    ASSERT_TRUE(ws->DeleteAnnotation(ZRWorkSpaceObject::FrontList, front));
    ASSERT_TRUE(ws->DeleteAnnotation(ZRWorkSpaceObject::CameraList, camera));
    const ZRPoint4D marker(0, 0, 1, 42);
    ZRViewInfo* plan = Doc().Info(FakeSceneDocument::Plan);
    plan->SetClipPlanes(&marker, 1);

    ws->Update(true);
    ExpectPlane(plan->GetClipPlane(0), marker, "kept");
    // The rest of the update still ran.
    EXPECT_NE(ws->PlanViewID(), 0);
    EXPECT_EQ(Doc().model->DisplayInterface()->GetViewVolume().max, ZRPoint3D(820, 620, 320));
    delete front;
    delete camera;
}

TEST_F(WorkSpaceViewsTest, UpdateNeedsTheDocumentAndItsViews)
{
    ZRWorkSpaceObject* ws = Ws();
    ws->InitViews(&Doc(), nullptr, Doc().View(FakeSceneDocument::Front),
                  Doc().View(FakeSceneDocument::Axono), Doc().View(FakeSceneDocument::Persp),
                  Doc().View(FakeSceneDocument::Side));
    ws->Update(true);
    EXPECT_EQ(ws->PlanViewID(), 0);
    EXPECT_FALSE(Doc().model->DisplayInterface()->GetViewVolume().IsSet());
}

// A display that records the rectangle picks instead of drawing.
class RecordingDisplay : public ZRDisplayInterface
{
public:
    int DoSelection(const ZRRect& screen, const ZRRect& view, ZRViewInfo* vi, ZRBaseSelFactory*,
                    const char* layer, bool all) override
    {
        picks.push_back({screen, view, vi, layer ? layer : "", all});
        return 3;
    }
    struct Pick
    {
        ZRRect screen;
        ZRRect view;
        ZRViewInfo* vi;
        std::string layer;
        bool all;
    };
    std::vector<Pick> picks;
};

class SelectingDocument : public FakeSceneDocument
{
public:
    ZRDisplayInterface* DisplayInterface() override { return &display; }
    RecordingDisplay display;
};

TEST_F(WorkSpaceViewsTest, SelectAllPicksTheScaledBoxInThePlanViewOrTheFrontView)
{
    SelectingDocument doc;
    ZRWorkSpaceObject* ws = doc.workSpace;
    ZRViewInfo* plan = doc.Info(FakeSceneDocument::Plan);
    ZRRect box(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(800, 600, 300)), plan->GetMatWorld2View());
    box.ScaleRect(5.0);

    EXPECT_EQ(ws->SelectAll(doc.View(FakeSceneDocument::Axono), nullptr), 3);
    ASSERT_EQ(doc.display.picks.size(), 1u);
    const auto& pick = doc.display.picks[0];
    EXPECT_EQ(pick.vi, plan);
    EXPECT_EQ(pick.layer, ZRDispListMap::DEFLAYER_NAME);
    EXPECT_TRUE(pick.view.IsEqual(box, 1e-9));
    ZRRect screen;
    screen.Update(plan->XFormPointView2Screen(box.min));
    screen.Update(plan->XFormPointView2Screen(box.max));
    EXPECT_TRUE(pick.screen.IsEqual(screen, 1e-9));

    // Without clipping the rectangle also reaches every object, with a margin of 10.
    ws->UseClipping(false);
    ws->SelectAll(doc.View(FakeSceneDocument::Plan), nullptr);
    ASSERT_EQ(doc.display.picks.size(), 2u);
    box.Inflate(10.0);
    EXPECT_TRUE(doc.display.picks[1].view.IsEqual(box, 1e-9));

    ws->UseClipping(true);
    ws->SelectAll(doc.View(FakeSceneDocument::Side), nullptr);
    ASSERT_EQ(doc.display.picks.size(), 3u);
    EXPECT_EQ(doc.display.picks[2].vi, doc.Info(FakeSceneDocument::Side));
}
} // namespace
