// Scope: the camera overlays read back through GL feedback: the active camera's target
// rectangle at its stored distance and its target point, the inactive cameras' pyramids and
// colours, the fade alpha, the views and switches they are drawn under, and the camera path's
// curve and arrow heads.
#include "AnnotationDrawFixture.h"

#include "RegistryInfo.h"
#include "ZRDrawCamera.h"
#include "ZRDrawCameraPath.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cmath>
#include <vector>

namespace
{
using zranno::test::AnnotationDrawTest;
using zranno::test::FakeSceneDocument;
using zranno::test::Feedback;
using zranno::test::IsLine;
using zranno::test::Primitive;

bool Coloured(const Primitive& p, double r, double g, double alpha)
{
    const std::vector<float>& v = p.vertices[0];
    return std::fabs(v[3] - r) < 1e-6 && std::fabs(v[4] - g) < 1e-6 &&
           std::fabs(v[6] - alpha) < 1e-6;
}

class DrawCameraTest : public AnnotationDrawTest
{
protected:
    // A camera at (128, 20, 100) looking along +y, with the stored target distance.
    ZRCameraObject* CameraWithTarget(double distance)
    {
        RegistryInfo().SetValue(ZRCameraObject::SettingsKey, "TargetDistance", distance);
        auto* camera = new ZRCameraObject(scene->workSpace);
        camera->SetEyePoint(ZRPoint3D(128, 20, 100));
        camera->SetAlphaAngle(ZRAngle(0.0));
        camera->SetTiltAngle(ZRAngle(0.0));
        return camera;
    }
};

TEST_F(DrawCameraTest, ActiveCameraShowsItsTargetRectangleAtTheStoredDistance)
{
    ZRCameraObject* camera = CameraWithTarget(50.0);
    ASSERT_DOUBLE_EQ(camera->GetTargetDistance(), 50.0);
    ZRDrawCamera overlay(scene.get());
    ZRViewInfo* plan = LookDown(FakeSceneDocument::Plan, 0, 0);
    // The sight runs along +y in the camera's frame.
    ASSERT_NEAR(ZRCameraObject::SightDirection(camera->GetAlphaAngle(), camera->GetTiltAngle()).y,
                1.0, 1e-12);

    EXPECT_TRUE(Feedback([&] { overlay.Show(plan); }).empty());
    overlay.EnableActiveCamera(true);
    const std::vector<Primitive> drawn = Feedback([&] { overlay.Show(plan); });
    int targetLines = 0;
    int points = 0;
    for (const Primitive& p : drawn)
    {
        if (IsLine(p) && Coloured(p, 1.0, 0.0, 1.0))
        {
            ++targetLines;
            EXPECT_NEAR(p.vertices[0][1], 70.0, 1e-3);
            EXPECT_NEAR(p.vertices[1][1], 70.0, 1e-3);
        }
        if (p.token == GL_POINT_TOKEN)
        {
            ++points;
            EXPECT_NEAR(p.vertices[0][0], 128.0, 1e-3);
            EXPECT_NEAR(p.vertices[0][1], 120.0, 1e-3);
        }
    }
    EXPECT_EQ(targetLines, 4);
    EXPECT_EQ(points, 1);
    // The pyramid's faces in orange at half the alpha (those facing away are culled).
    int faces = 0;
    for (const Primitive& p : drawn)
        faces += p.token == GL_POLYGON_TOKEN && Coloured(p, 242.0 / 255.0, 148.0 / 255.0, 0.5);
    EXPECT_GE(faces, 1);

    EXPECT_TRUE(Feedback([&] { overlay.Show(scene->Info(FakeSceneDocument::Persp)); }).empty());
    EXPECT_EQ(overlay.GetDrawAllowedViews(), 0x10000u | 0x8000u | 0x4000u);
}

TEST_F(DrawCameraTest, HighlightedOverlayDrawsTheOtherCamerasSmallInDarkOrange)
{
    ZRCameraObject* active = CameraWithTarget(100.0);
    ZRCameraObject* other = CameraWithTarget(100.0);
    other->SetEyePoint(ZRPoint3D(60, 100, 100));
    scene->camera->SetEyePoint(ZRPoint3D(200, 30, 100));
    scene->workSpace->SetActiveAnnotation(ZRWorkSpaceObject::CameraList, active, false, false,
                                          false);
    ZRDrawCameraHighlighted overlay(scene.get());
    ZRViewInfo* plan = LookDown(FakeSceneDocument::Plan, 0, 0);
    EXPECT_DOUBLE_EQ(overlay.GetAlpha(), 0.0);
    overlay.SetAlpha(1.0);

    const std::vector<Primitive> drawn = Feedback([&] { overlay.Show(plan); });
    // Two inactive cameras (the other and the fixture's), each with a base outline at full
    // alpha and four lines of sight at 0.8, 50 in front of the eye.
    int outline = 0;
    int sight = 0;
    for (const Primitive& p : drawn)
        if (IsLine(p))
        {
            outline += Coloured(p, 178.0 / 255.0, 89.0 / 255.0, 1.0);
            sight += Coloured(p, 178.0 / 255.0, 89.0 / 255.0, 0.8);
        }
    EXPECT_EQ(outline, 8);
    EXPECT_EQ(sight, 8);
    int otherBase = 0;
    for (const Primitive& p : drawn)
        otherBase += IsLine(p) && Coloured(p, 178.0 / 255.0, 89.0 / 255.0, 1.0) &&
                     std::fabs(p.vertices[0][1] - 150.0) < 1e-3 &&
                     std::fabs(p.vertices[1][1] - 150.0) < 1e-3;
    EXPECT_EQ(otherBase, 4);
    // The active one in red.
    int red = 0;
    for (const Primitive& p : drawn)
        red += IsLine(p) && Coloured(p, 1.0, 0.0, 1.0);
    EXPECT_EQ(red, 4);

    // Faded out, everything is drawn at no alpha.
    overlay.SetAlpha(0.0);
    for (const Primitive& p : Feedback([&] { overlay.Show(plan); }))
        EXPECT_EQ(p.vertices[0][6], 0.0f);
    scene->SetWorkSpace(nullptr);
    EXPECT_TRUE(Feedback([&] { overlay.Show(plan); }).empty());
}
TEST_F(DrawCameraTest, PathDrawsItsCurveInOrangeAndOneArrowPerSegment)
{
    ZRCameraObject* first = CameraWithTarget(100.0);
    ZRCameraObject* second = CameraWithTarget(100.0);
    first->SetEyePoint(ZRPoint3D(20, 20, 100));
    second->SetEyePoint(ZRPoint3D(220, 220, 100));
    ZRDrawCameraPath path;
    ZRViewInfo* plan = LookDown(FakeSceneDocument::Plan, 0, 0);
    EXPECT_TRUE(Feedback([&] { path.Show(plan); }).empty());

    path.Calculate({first, second}, false);
    const std::vector<Primitive> drawn = Feedback([&] { path.Show(plan); });
    int curve = 0;
    int arrows = 0;
    for (const Primitive& p : drawn)
    {
        if (IsLine(p) && Coloured(p, 242.0 / 255.0, 148.0 / 255.0, 1.0))
        {
            ++curve;
            // On the straight line between the two eyes.
            EXPECT_NEAR(p.vertices[0][0], p.vertices[0][1], 1e-2);
        }
        if (p.token == GL_POLYGON_TOKEN)
        {
            ++arrows;
            // The tip lies 15 pixels beyond the middle along the path.
            const double tip = 120.0 + 15.0 / std::sqrt(2.0);
            EXPECT_NEAR(p.vertices[0][0], tip, 1e-2);
            EXPECT_NEAR(p.vertices[0][1], tip, 1e-2);
        }
    }
    EXPECT_EQ(curve, 99);
    EXPECT_EQ(arrows, 1);
    EXPECT_EQ(path.GetViewFlags() & 0x3E000u, 0x20000u);
}
} // namespace
