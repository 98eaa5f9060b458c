// Scope: the view state without a GL context: the view record in both layouts, the camera,
// view areas, the coordinate maps, clip planes, the background fields and the animations with
// the view's window timer.
#include "CException.h"
#include "CWnd.h"
#include "MsgApi.h"
#include "ZRAnimationAutoHideWallsFadeInOut.h"
#include "ZRAnimationHideUnhideObject.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "ZRPropertyColl.h"
#include "ZRViewInfo.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

namespace
{

constexpr double kPi = 3.14159265358979323846;

void ExpectRect(const ZRRect& r, double x1, double y1, double x2, double y2, double tol = 1e-9)
{
    EXPECT_NEAR(r.min.x, x1, tol);
    EXPECT_NEAR(r.min.y, y1, tol);
    EXPECT_NEAR(r.max.x, x2, tol);
    EXPECT_NEAR(r.max.y, y2, tol);
}

// A view without context: the default constructor, given a type and a screen area.
struct PlainView : ZRViewInfo
{
    explicit PlainView(EViewType type, double w = 200.0, double h = 100.0)
    {
        m_eViewType = type;
        m_cScreenArea = ZRRect(0.0, 0.0, w, h);
        m_cTotalScreenArea = m_cScreenArea;
        if (type == VIEW_PERSP)
        {
            m_dNear = 10.0;
            m_dFar = 10000.0;
        }
    }
    using ZRViewInfo::OnAnimationTimer;
};

class ViewRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        temp = std::make_unique<zr::test::TempFolder>();
        folder = temp->Path();
        file = temp->File("view.t3d");
    }
    void TearDown() override { temp.reset(); }

    std::unique_ptr<zr::test::TempFolder> temp;

    // Writes the view with the file version; returns the record's length as stored.
    uint64_t Write(ZRViewInfo& view, unsigned version)
    {
        {
            ZRArchive archive(file.c_str(), 0, true, false);
            archive.SetFileVersion(version);
            ZRIOStream stream("View", archive, 0);
            view.Serialize(archive, stream);
        }
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream stream("View", archive, 9);
        return stream.GetLength();
    }
    void Read(ZRViewInfo& view, unsigned version)
    {
        ZRArchive archive(file.c_str(), 9, false, false);
        archive.SetFileVersion(version);
        ZRIOStream stream("View", archive, 9);
        view.Serialize(archive, stream);
    }

    std::string folder;
    std::string file;
};

TEST_F(ViewRecordTest, CurrentLayoutRoundTripRestoresEveryMemberButSoftwareEmulation)
{
    PlainView a(ZRViewInfo::VIEW_PERSP);
    a.m_eRenderMode = 12;
    a.m_bSoftwareEmulation = true;
    a.m_nColorBits = 32;
    a.SetViewID(77);
    a.SetView(ZRPoint3D(100, -500, 170), ZRPoint3D(0, 0, 50), ZRPoint3D(0, 0, 1), 12.0, 9000.0);
    a.SetViewArea(ZRRect(-3, -1.5, 3, 1.5), false);
    a.m_cTotalViewArea = ZRRect(-6, -3, 6, 3);
    a.m_cTotalScreenArea = ZRRect(0, 0, 400, 200);
    a.SetScissorArea(ZRRect(10, 10, 50, 40), ZRRect(-1, -1, 1, 1));
    const ZRPoint4D planes[2] = {ZRPoint4D(1, 0, 0, -5), ZRPoint4D(0, 1, 0, 7)};
    a.SetClipPlanes(planes, 2);
    a.m_bClipPlanesEnabled = true;
    a.SetCPlane(ZRPlane(0, 0, 1, -30), true);
    a.GetMatView2World();
    ZRViewBackground bg;
    bg.m_bEnabled = true;
    bg.m_strMaterial = "Sky";
    bg.m_cColor = ZRColor(1.0f, 0.0f, 0.0f, 1.0f);
    bg.m_dX = 0.25;
    bg.m_dY = -0.5;
    bg.m_dScale = 2.0;
    a.SetViewBackground(bg);
    Write(a, 80);

    ZRViewInfo b;
    b.m_bSoftwareEmulation = false;
    b.SetBmpDirtyFlag(false, true);
    Read(b, 80);
    EXPECT_EQ(b.GetViewType(), ZRViewInfo::VIEW_PERSP);
    EXPECT_EQ(b.GetRenderMode(), 12);
    EXPECT_FALSE(b.IsSoftwareEmulated());
    EXPECT_EQ(b.GetColorBits(), 32);
    EXPECT_EQ(b.GetViewID(), 77);
    ExpectRect(b.GetViewArea(), -3, -1.5, 3, 1.5, 0);
    ExpectRect(b.GetTotalViewArea(), -6, -3, 6, 3, 0);
    ExpectRect(b.GetScreenArea(), 0, 0, 200, 100, 0);
    ExpectRect(b.GetTotalScreenArea(), 0, 0, 400, 200, 0);
    ExpectRect(b.m_cScissorRect, 10, 10, 50, 40, 0);
    ExpectRect(b.GetScissorArea(), -1, -1, 1, 1, 0);
    EXPECT_TRUE(b.IsScissorEnabled());
    EXPECT_EQ(b.GetNear(), 12.0);
    EXPECT_EQ(b.GetFar(), 9000.0);
    EXPECT_EQ(b.GetPerspEyePoint(), ZRPoint3D(100, -500, 170));
    EXPECT_EQ(b.GetPerspTargetPoint(), ZRPoint3D(0, 0, 50));
    EXPECT_EQ(b.GetUpVector(), ZRPoint3D(0, 0, 1));
    EXPECT_EQ(b.GetViewMatrix(), a.GetViewMatrix());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(b.GetGLViewMatrix()[i], a.GetGLViewMatrix()[i]);
    EXPECT_TRUE(b.IsClipPlanesEnabled());
    ASSERT_EQ(b.GetClipPlaneCount(), 3u); // the two planes and the near plane
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(b.GetClipPlane(i), a.GetClipPlane(i));
    EXPECT_TRUE(b.m_bMatView2World);
    EXPECT_EQ(b.m_cMatView2World, a.m_cMatView2World);
    EXPECT_TRUE(b.m_bMatCstWld);
    EXPECT_EQ(b.m_cCPlaneMat, a.m_cCPlaneMat);
    EXPECT_TRUE(b.IsCPlaneEnabled());
    const ZRViewBackground& rb = b.GetViewBackground();
    EXPECT_TRUE(rb.m_bEnabled);
    EXPECT_EQ(std::string(rb.m_strMaterial), "Sky");
    EXPECT_EQ(rb.m_cColor, bg.m_cColor);
    EXPECT_EQ(rb.m_dX, 0.25);
    EXPECT_EQ(rb.m_dY, -0.5);
    EXPECT_EQ(rb.m_dScale, 2.0);
    // Read or written, the picture must be drawn again.
    EXPECT_TRUE(b.IsBmpDirty());
    EXPECT_FALSE(b.IsSlowRendererFallback());
    EXPECT_TRUE(a.IsBmpDirty());
    EXPECT_FALSE(a.IsSlowRendererFallback());
}

TEST_F(ViewRecordTest, RecordLengthsOfBothLayouts)
{
    PlainView view(ZRViewInfo::VIEW_PLAN);
    EXPECT_EQ(Write(view, 80), 1528u);
    // The old layout carries a 408-byte clip volume among its 2521 bytes.
    EXPECT_EQ(Write(view, 79), 2521u);
}

TEST_F(ViewRecordTest, OldPerspectiveRecordScalesTheAreaByNearAndMapsRenderMode7)
{
    PlainView a(ZRViewInfo::VIEW_PERSP);
    a.m_eRenderMode = 7;
    a.SetView(ZRPoint3D(0, -100, 0), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1), 10.0, 5000.0);
    a.SetViewArea(ZRRect(-10, -7.5, 10, 7.5), false);
    Write(a, 79); // stored at unit distance: (-1, -0.75, 1, 0.75)

    ZRViewInfo b;
    Read(b, 79);
    ExpectRect(b.GetViewArea(), -10, -7.5, 10, 7.5);
    EXPECT_EQ(b.GetRenderMode(), 12);
    EXPECT_EQ(b.GetViewMatrix(), a.GetViewMatrix());
    // The GL matrix is rebuilt from the view matrix, not read.
    double expected[16];
    a.GetViewMatrix().Doubles(expected);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(b.GetGLViewMatrix()[i], expected[i]);
    EXPECT_TRUE(b.IsBmpDirty());
}

TEST_F(ViewRecordTest, AClipPlaneCountBeyondTheRecordIsRefused)
{
    PlainView a(ZRViewInfo::VIEW_PLAN);
    Write(a, 80);
    // Patch the count (after 595 - 4 bytes of the record) to a huge number.
    {
        std::string patched = folder + "/patched.t3d";
        ZRArchive in(file.c_str(), 9, false, false);
        ZRIOStream src("View", in, 9);
        std::vector<unsigned char> bytes(1528);
        src.Read(bytes.data(), 1528);
        bytes[591] = 0xFF;
        bytes[592] = 0xFF;
        bytes[593] = 0xFF;
        bytes[594] = 0x0F;
        ZRArchive out(patched.c_str(), 0, true, false);
        ZRIOStream dst("View", out, 0);
        dst.Write(bytes.data(), 1528);
        file = patched;
    }
    ZRViewInfo b;
    EXPECT_THROW(Read(b, 80), CArchiveException);
    EXPECT_EQ(b.GetClipPlaneCount(), 0u);
}

TEST(ViewCameraTest, LookAtMapsWorldToView)
{
    PlainView view(ZRViewInfo::VIEW_PERSP);
    view.SetView(ZRPoint3D(0, -10, 0), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1), 10.0, 1000.0);
    ZRPoint3D v;
    view.GetMatWorld2View().XFormPnt(ZRPoint3D(1, 0, 0), v);
    EXPECT_NEAR(v.x, 1.0, 1e-12);
    EXPECT_NEAR(v.y, 0.0, 1e-12);
    EXPECT_NEAR(v.z, -10.0, 1e-12);
    EXPECT_TRUE(view.IsBmpDirty());
    EXPECT_TRUE(view.IsSlowRendererFallback());
    // The view's z axis points from the target to the eye.
    const ZRPoint3D z = view.GetViewVector();
    EXPECT_NEAR(z.y, -1.0, 1e-12);
}

TEST(ViewAreaTest, FitScrollAndPerspectiveAreaOnAWideScreen)
{
    PlainView view(ZRViewInfo::VIEW_PLAN);
    view.ViewAreaFit(ZRRect(0, 0, 10, 10), false);
    ExpectRect(view.GetViewArea(), -5, 0, 15, 10);

    view.SetViewArea(ZRRect(0, 0, 10, 10), false);
    view.ViewAreaScroll(0.5, ZRViewInfo::SCROLL_DOWN, false);
    ExpectRect(view.GetViewArea(), 0, -5, 10, 5);

    view.ViewAreaPan(ZRPoint2D(1, 2), false);
    ExpectRect(view.GetViewArea(), -1, -7, 9, 3);

    view.SetPerspectiveViewArea(ZRAngle(kPi / 2));
    ExpectRect(view.GetViewArea(), -1, -7, 9, 3); // not a perspective view: unchanged

    PlainView persp(ZRViewInfo::VIEW_PERSP);
    persp.SetPerspectiveViewArea(ZRAngle(kPi / 2));
    ExpectRect(persp.GetViewArea(), -10, -5, 10, 5);
    ExpectRect(persp.GetPerspMaxViewArea(), -10, -5, 10, 5);
    // Zooming out stops at the largest area; a pan past its edge is pushed back.
    persp.ViewAreaScale(0.5, false);
    ExpectRect(persp.GetViewArea(), -10, -5, 10, 5);
    ZRRect r(5, 0, 15, 4);
    persp.LimitToPerspectiveMaxViewArea(r);
    ExpectRect(r, 0, 0, 10, 4);
}

TEST(ViewAreaTest, ScreenToViewToScreenIsTheIdentity)
{
    PlainView view(ZRViewInfo::VIEW_PLAN, 640, 480);
    view.SetViewArea(ZRRect(-37.5, 12.25, 400.0, 340.375), false);
    for (const ZRPoint2D& s : {ZRPoint2D(0, 0), ZRPoint2D(639, 479), ZRPoint2D(123.5, 77.25)})
    {
        const ZRPoint2D back = view.XFormPointView2Screen(view.XFormPointScreen2View(s));
        EXPECT_NEAR(back.x, s.x, 1e-9);
        EXPECT_NEAR(back.y, s.y, 1e-9);
    }
    // Screen y grows downwards: the top edge is the area's upper edge.
    EXPECT_NEAR(view.XFormPointScreen2View(ZRPoint2D(0, 0)).y, 340.375, 1e-12);
}

TEST(ViewAreaTest, AnAreaWithoutHeightStillMapsX)
{
    // Screen area (0, 0, 100, 0) over view area (0, 0, 10, 10).
    PlainView flatScreen(ZRViewInfo::VIEW_PLAN, 100, 0);
    flatScreen.SetViewArea(ZRRect(0, 0, 10, 10), false);
    EXPECT_EQ(5.0, flatScreen.XFormPointScreen2View(ZRPoint2D(50, 0)).x);
    // Screen area (0, 0, 100, 50) over view area (0, 0, 10, 0).
    PlainView flatView(ZRViewInfo::VIEW_PLAN, 100, 50);
    flatView.SetViewArea(ZRRect(0, 0, 10, 0), false);
    EXPECT_EQ(50.0, flatView.XFormPointView2Screen(ZRPoint2D(5, 0)).x);
}

TEST(ViewTransformTest, ViewToWorldProjectionModes)
{
    PlainView persp(ZRViewInfo::VIEW_PERSP);
    persp.SetView(ZRPoint3D(0, -100, 0), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1), 10.0, 1000.0);
    persp.SetCPlane(ZRPlane(0, 0, 1, 0), true);
    // Whatever the mode, a perspective view answers the point of the near plane.
    for (auto mode : {ZRViewInfo::PROJECT_VIEW_PLANE, ZRViewInfo::PROJECT_CPLANE,
                      ZRViewInfo::PROJECT_CPLANE_THROUGH_POINT})
    {
        const ZRPoint3D w = persp.XFormPointView2World(ZRPoint2D(2, 3), mode);
        EXPECT_NEAR(w.x, 2.0, 1e-9);
        EXPECT_NEAR(w.y, -90.0, 1e-9);
        EXPECT_NEAR(w.z, 3.0, 1e-9);
    }

    PlainView front(ZRViewInfo::VIEW_FRONT);
    front.SetView(ZRPoint3D(0, -100, 0), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1), -5000, 5000);
    front.SetCPlane(ZRPlane(0, 1, 0, -20), false); // y = 20
    ZRPoint3D w = front.XFormPointView2World(ZRPoint2D(2, 3), ZRViewInfo::PROJECT_CPLANE);
    ZRPoint3D v;
    front.GetMatWorld2View().XFormPnt(w, v);
    EXPECT_NEAR(v.z, 0.0, 1e-9); // disabled plane: the view plane
    front.EnableCPlane(true);
    w = front.XFormPointView2World(ZRPoint2D(2, 3), ZRViewInfo::PROJECT_CPLANE);
    EXPECT_NEAR(w.y, 20.0, 1e-9);
    EXPECT_NEAR(w.x, 2.0, 1e-9);
    // Mode 2 moves the plane through the given point.
    w = ZRPoint3D(0, 55, 0);
    front.XFormPointView2World(ZRPoint2D(2, 3), w, ZRViewInfo::PROJECT_CPLANE_THROUGH_POINT);
    EXPECT_NEAR(w.y, 55.0, 1e-9);
    // The same from a screen point: the point passed in still places the plane.
    front.m_cScreenArea = ZRRect(0, 0, 200, 100);
    front.SetViewArea(ZRRect(-100, -50, 100, 50), false);
    w = ZRPoint3D(0, -35, 0);
    front.XFormPointScreen2World(ZRPoint2D(102, 47), w, ZRViewInfo::PROJECT_CPLANE_THROUGH_POINT);
    EXPECT_NEAR(w.y, -35.0, 1e-9);
    EXPECT_NEAR(w.x, 2.0, 1e-9);
    EXPECT_NEAR(w.z, 3.0, 1e-9);

    // Construction coordinates go there and back.
    ZRPoint3D c;
    front.XFormPointView2Cst(ZRPoint2D(2, 3), c);
    ZRPoint2D back;
    front.XFormPointCst2View(c, back);
    EXPECT_NEAR(back.x, 2.0, 1e-9);
    EXPECT_NEAR(back.y, 3.0, 1e-9);
}

TEST(ViewTransformTest, ClipPlaneAccessAndPerspectiveNearPlane)
{
    PlainView view(ZRViewInfo::VIEW_PLAN);
    const ZRPoint4D planes[2] = {ZRPoint4D(1, 0, 0, 0), ZRPoint4D(0, 1, 0, 0)};
    view.SetClipPlanes(planes, 2);
    ASSERT_EQ(view.GetClipPlaneCount(), 2u);
    EXPECT_EQ(view.GetClipPlane(2), ZRPoint4D(0, 0, 0, 1));
    EXPECT_EQ(view.GetClipPlane(1000), ZRPoint4D(0, 0, 0, 1));

    // A perspective view keeps its near plane last and moves it with the camera.
    PlainView persp(ZRViewInfo::VIEW_PERSP);
    persp.SetView(ZRPoint3D(0, -100, 0), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1), 10, 1000);
    persp.SetClipPlanes(planes, 2);
    ASSERT_EQ(persp.GetClipPlaneCount(), 3u);
    persp.SetView(ZRPoint3D(0, -50, 0), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1), 10, 1000);
    ASSERT_EQ(persp.GetClipPlaneCount(), 3u);
    const ZRPoint4D nearPlane = persp.GetClipPlane(2);
    // The point 10 in front of the eye lies on it.
    EXPECT_NEAR(nearPlane.x * 0 + nearPlane.y * -40 + nearPlane.z * 0 + nearPlane.w, 0.0, 1e-9);
}

TEST(ViewTransformTest, BestViewNormalCorrelationKeepsTheInputOnAnExactTie)
{
    PlainView view(ZRViewInfo::VIEW_PLAN);
    ZRPoint3D x(0, 0, 2), y(0, 3, 0), z(9, 9, 9);
    const ZRMatrix3D basis(ZRPoint3D(1, 1, 0), ZRPoint3D(-1, 1, 0), ZRPoint3D(0, 0, 1));
    view.GetBestViewNormalCorrelation(x, y, z, &basis);
    EXPECT_EQ(x, ZRPoint3D(0, 0, 1)); // tie: the input, unitised
    EXPECT_EQ(y, ZRPoint3D(0, 1, 0));
    EXPECT_EQ(z, ZRPoint3D(0, 0, 1));

    view.GetBestViewNormalCorrelation(x, y, z, nullptr);
    EXPECT_EQ(x, ZRPoint3D(1, 0, 0));
    EXPECT_EQ(y, ZRPoint3D(0, 1, 0));
}

TEST(ViewBackgroundTest, FieldsRoundTripThroughAPropertyCollection)
{
    ZRViewBackground a;
    a.m_bEnabled = true;
    a.m_strMaterial = "Marble";
    a.m_cColor = ZRColor(0.0f, 1.0f, 0.0f, 1.0f);
    a.m_dX = 0.125;
    a.m_dY = 0.75;
    a.m_dScale = 3.0;
    ZRPropertyColl coll;
    a.SaveToPropColl(coll);
    ZRViewBackground b;
    b.ReadFromPropColl(coll, 0);
    EXPECT_TRUE(b.m_bEnabled);
    EXPECT_EQ(std::string(b.m_strMaterial), "Marble");
    EXPECT_EQ(b.m_cColor, a.m_cColor);
    EXPECT_EQ(b.m_dX, 0.125);
    EXPECT_EQ(b.m_dY, 0.75);
    EXPECT_EQ(b.m_dScale, 3.0);

    ZRPropertyColl noScale;
    noScale.Add("BGPosX", 4.0);
    ZRViewBackground c;
    c.m_dScale = 5.0;
    c.ReadFromPropColl(noScale, 0);
    EXPECT_EQ(c.m_dScale, 5.0);
    EXPECT_EQ(c.m_dX, 4.0);
    EXPECT_FALSE(c.m_bEnabled);
}

class ViewAnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedMode = ZRViewInfo::s_eAnimationMode;
        ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_ADAPTIVE;
    }
    void TearDown() override { ZRViewInfo::s_eAnimationMode = savedMode; }
    ZRViewInfo::EAnimationMode savedMode = ZRViewInfo::ANIMATION_ADAPTIVE;
};

TEST_F(ViewAnimationTest, MedianOfTheLastSevenFrameTimesAndTheTimerInterval)
{
    PlainView view(ZRViewInfo::VIEW_PLAN);
    for (double t : {10.0, 50.0, 20.0, 40.0, 30.0, 60.0, 70.0})
        view.AddFrameTime(t);
    EXPECT_EQ(view.GetMedianFrameTime(), 40.0);
    view.AddFrameTime(35.0); // drops the 10: 20 30 35 40 50 60 70
    EXPECT_EQ(view.GetMedianFrameTime(), 40.0);
    EXPECT_EQ(view.GetLastFrameTime(), 35.0);
    view.AddFrameTime(1.0);
    view.AddFrameTime(1.0); // 1 1 30 35 40 60 70
    EXPECT_EQ(view.GetMedianFrameTime(), 35.0);

    struct Case
    {
        double median;
        int interval;
    };
    for (Case c : {Case{30.0, 0}, Case{20.0, 5}, Case{25.0, 0}, Case{0.0, 25}})
    {
        PlainView v(ZRViewInfo::VIEW_PLAN);
        v.AddFrameTime(c.median);
        EXPECT_EQ(v.GetAnimationInterval(), c.interval) << c.median;
    }
}

TEST_F(ViewAnimationTest, HideUnhideFadeStepsAndEndsExactlyAtTheTarget)
{
    PlainView view(ZRViewInfo::VIEW_PLAN);
    ZRAnimationHideUnhideObject fade;
    fade.SetAlpha(0.0);
    fade.FadeIn(&view, 0.5);
    ASSERT_TRUE(view.FindAnimation(&fade));
    const double steps[] = {0.5, 0.75, 0.875, 0.9375};
    for (double expected : steps)
    {
        fade.Animate();
        EXPECT_EQ(fade.GetAlpha(), expected);
        EXPECT_FALSE(fade.IsFinished());
    }
    fade.Animate();
    EXPECT_EQ(fade.GetAlpha(), 0.96875);
    EXPECT_TRUE(fade.IsFinished());
    EXPECT_EQ(fade.GetAlpha(), 1.0);

    // A decay outside 0..1 steps as 0.5.
    ZRAnimationHideUnhideObject odd;
    odd.SetAlpha(1.0);
    odd.FadeOut(&view, 1.5);
    odd.Animate();
    EXPECT_EQ(odd.GetAlpha(), 0.5);
    fade.StopAnimation();
    odd.StopAnimation();
    EXPECT_EQ(view.GetAnimationCount(), 0u);
}

TEST_F(ViewAnimationTest, ModeZeroAppliesAnAnimatedZoomAtOnce)
{
    ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_OFF;
    PlainView view(ZRViewInfo::VIEW_PLAN);
    view.SetViewArea(ZRRect(0, 0, 20, 10), false);
    view.ViewAreaScale(2.0, true);
    ExpectRect(view.GetViewArea(), 5, 2.5, 15, 7.5);
    EXPECT_FALSE(view.IsAnimationTimer());
    EXPECT_EQ(view.GetAnimationCount(), 0u);
    EXPECT_TRUE(view.IsRedrawSlaveViews());
}

TEST_F(ViewAnimationTest, AnAnimationStartedTwiceIsOneEntry)
{
    PlainView view(ZRViewInfo::VIEW_PLAN);
    ZRAnimationHideUnhideObject fade;
    fade.FadeOut(&view, 0.5);
    fade.FadeOut(&view, 0.5);
    EXPECT_EQ(view.GetAnimationCount(), 1u);
    EXPECT_EQ(fade.GetAnimationView(), &view);
    fade.StopAnimation();
    EXPECT_EQ(view.GetAnimationCount(), 0u);
    EXPECT_EQ(fade.GetAlpha(), 0.0); // stopped in its end state
    EXPECT_EQ(fade.GetAnimationView(), nullptr);
}

TEST_F(ViewAnimationTest, ASlowMachineFinishesAnimationsAtOnce)
{
    PlainView view(ZRViewInfo::VIEW_PLAN);
    view.AddFrameTime(45.0); // above 0.8 x 50 ms
    view.SetViewArea(ZRRect(0, 0, 20, 10), false);
    view.ViewAreaScale(2.0, true);
    ExpectRect(view.GetViewArea(), 5, 2.5, 15, 7.5);
    EXPECT_EQ(view.GetAnimationCount(), 0u);
}

TEST_F(ViewAnimationTest, TimerStepsRedrawTheViewTypesOfTheAnimations)
{
    PlainView view(ZRViewInfo::VIEW_AXONO);
    ZRAnimationAutoHideWallsFadeInOut walls;
    walls.FadeOut(&view, 0.5);
    view.SetBmpDirtyFlag(false, false);
    view.OnAnimationTimer();
    EXPECT_EQ(walls.GetAlpha(), 0.5);
    EXPECT_TRUE(view.IsRedrawSlaveViews());
    EXPECT_EQ(view.GetSlaveViewMask(), ZRAnimation::ViewBitAxono);
    EXPECT_TRUE(view.IsBmpDirty());
    EXPECT_TRUE(view.IsAnimationTimer());

    // A plain fade keeps stepping until it is within GMath::Tight of its target.
    ZRAnimationFadeInOut plain;
    plain.SetAlpha(0.0);
    plain.FadeIn(&view);
    int steps = 0;
    while (view.FindAnimation(&plain) && steps < 100)
    {
        view.OnAnimationTimer();
        ++steps;
    }
    EXPECT_GT(steps, 30);
    EXPECT_EQ(plain.GetAlpha(), 1.0);
    EXPECT_FALSE(view.FindAnimation(&walls));
    EXPECT_EQ(walls.GetAlpha(), 0.0);
    EXPECT_FALSE(view.IsAnimationTimer());
}

TEST_F(ViewAnimationTest, FramesSlowerThanTheLimitEndRunningAnimations)
{
    PlainView view(ZRViewInfo::VIEW_PLAN);
    view.SetViewArea(ZRRect(0, 0, 20, 10), false);
    view.ViewAreaScale(2.0, true);
    ASSERT_EQ(view.GetAnimationCount(), 1u);
    view.AddFrameTime(60.0);
    view.OnAnimationTimer();
    EXPECT_EQ(view.GetAnimationCount(), 0u);
    EXPECT_FALSE(view.IsAnimationTimer());
    ExpectRect(view.GetViewArea(), 5, 2.5, 15, 7.5, 0);
}

TEST_F(ViewAnimationTest, TheWindowTimerGlidesTheViewAreaToItsEnd)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    PlainView view(ZRViewInfo::VIEW_PLAN);
    view.m_pWnd = &wnd;
    view.SetViewArea(ZRRect(0, 0, 20, 10), false);
    view.ViewAreaScale(2.0, true);
    EXPECT_TRUE(view.IsAnimationTimer());
    ExpectRect(view.GetViewArea(), 0, 0, 20, 10); // nothing moved yet
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int steps = 0;
    double lastWidth = 20.0;
    MSG msg;
    while (view.GetAnimationCount() != 0 && std::chrono::steady_clock::now() < deadline &&
           GetMessage(&msg, wnd.GetSafeHwnd(), 0, 0))
    {
        DispatchMessage(&msg);
        if (view.GetAnimationCount() != 0)
        {
            const double width = view.GetViewArea().Width();
            EXPECT_LT(width, lastWidth);
            lastWidth = width;
        }
        ++steps;
    }
    EXPECT_EQ(view.GetAnimationCount(), 0u);
    EXPECT_FALSE(view.IsAnimationTimer());
    EXPECT_GE(steps, 3);
    ExpectRect(view.GetViewArea(), 5, 2.5, 15, 7.5, 0);
    view.m_pWnd = nullptr;
    wnd.DestroyWindow();
}

} // namespace
