// Scope: what the annotation nodes and the work-space overlays draw, read back through GL
// feedback and pixels on the off-screen context (nothing in views they are not drawn in, the
// work space's box in its colour, the front's elevation triangle), and the camera's view
// matrix cross-checked with GLU's gluLookAt, and the highlighted overlay's parts by view.
#include "AnnotationDrawFixture.h"

#include "SettingsStore.h"
#include "ZRCameraNode.h"
#include "ZRFrontNode.h"
#include "ZRGLContextTest.h"
#include "ZRPoint2D.h"
#include "ZRWorkSpaceNode.h"

#include <gtest/gtest.h>

// libepoxy first: it replaces the system GL header that GLU includes.
#include <epoxy/gl.h>

#include <GL/glu.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using zranno::test::AnnotationDrawTest;
using zranno::test::FakeSceneDocument;
using zranno::test::Feedback;
using zranno::test::IsLine;
using zranno::test::Primitive;

TEST_F(AnnotationDrawTest, NodesDrawNothingInThePerspectiveView)
{
    ZRViewInfo* persp = scene->Info(FakeSceneDocument::Persp);
    ZRWorkSpaceNode workSpaceNode(scene->workSpace);
    ZRCameraNode cameraNode(scene->camera);
    ZRFrontNode frontNode(scene->front);
    EXPECT_TRUE(Feedback([&] { workSpaceNode.DrawEdge(2, persp, nullptr, nullptr); }).empty());
    EXPECT_TRUE(Feedback([&] { cameraNode.DrawEdge(2, persp, nullptr, nullptr); }).empty());
    EXPECT_TRUE(Feedback([&] { frontNode.DrawEdge(2, persp, nullptr, nullptr); }).empty());
    EXPECT_TRUE(Feedback([&] { scene->drawWorkSpace->Show(persp); }).empty());

    // In a plan view the work space's node draws its twelve edges in black.
    scene->workSpace->SetWorkSize(ZRPoint3D(100, 80, 50));
    scene->workSpace->SetLocation(ZRPoint3D(20, 20, 0), false);
    ZRViewInfo* plan = LookDown(FakeSceneDocument::Plan, 0, 0);
    const std::vector<Primitive> box =
        Feedback([&] { workSpaceNode.DrawEdge(2, plan, nullptr, nullptr); });
    ASSERT_EQ(box.size(), 12u);
    for (const Primitive& p : box)
    {
        EXPECT_TRUE(IsLine(p));
        EXPECT_EQ(p.vertices[0][3], 0.0f);
        EXPECT_EQ(p.vertices[0][6], 1.0f);
    }
    // The camera's pyramid: a loop of four lines and four lines from the eye.
    scene->camera->SetEyePoint(ZRPoint3D(128, 128, 100));
    EXPECT_EQ(Feedback([&] { cameraNode.DrawEdge(2, plan, nullptr, nullptr); }).size(), 8u);
}

TEST_F(AnnotationDrawTest, DrawWorkSpaceDrawsTheBoxInItsColourInAPlanView)
{
    // The box 800 x 600 at (-400, -300) seen with four view units per pixel: its left edge
    // falls on the middle of pixel column 28.
    scene->workSpace->SetLocation(ZRPoint3D(-400, -300, 0), false);
    ZRViewInfo* plan = scene->Info(FakeSceneDocument::Plan);
    plan->SetView(ZRPoint3D(0, 0, 1000), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 1, 0), -5000, 5000);
    plan->SetViewArea(ZRRect(-514, -514, 510, 510), false);
    const std::vector<Primitive> lines = Feedback([&] { scene->drawWorkSpace->Show(plan); });
    ASSERT_EQ(lines.size(), 12u);
    for (const Primitive& p : lines)
    {
        ASSERT_TRUE(IsLine(p));
        EXPECT_NEAR(p.vertices[0][3], 242.0 / 255.0, 1e-6);
        EXPECT_NEAR(p.vertices[0][4], 148.0 / 255.0, 1e-6);
        EXPECT_NEAR(p.vertices[0][5], 0.0, 1e-6);
        EXPECT_NEAR(p.vertices[0][6], 0.8, 1e-6);
    }

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    scene->drawWorkSpace->Show(plan);
    unsigned char row[kWidth * 4];
    glReadPixels(0, 128, kWidth, 1, GL_RGBA, GL_UNSIGNED_BYTE, row);
    int first = -1;
    for (int x = 0; x < kWidth && first < 0; ++x)
        if (row[x * 4] != 0)
            first = x;
    ASSERT_GE(first, 27);
    ASSERT_LE(first, 29);
    // Seen from above, the bottom and top edges of the side coincide: two blends of alpha
    // 0.8 over black leave 1 - 0.2 * 0.2 of the colour.
    EXPECT_NEAR(row[first * 4], 242 * 0.96, 2.0);
    EXPECT_NEAR(row[first * 4 + 1], 148 * 0.96, 2.0);
    EXPECT_EQ(row[first * 4 + 2], 0);

    // A faded-out overlay draws at no alpha; without a work space nothing is drawn.
    scene->drawWorkSpace->SetAlpha(0.0);
    for (const Primitive& p : Feedback([&] { scene->drawWorkSpace->Show(plan); }))
        EXPECT_EQ(p.vertices[0][6], 0.0f);
    scene->SetWorkSpace(nullptr);
    EXPECT_TRUE(Feedback([&] { scene->drawWorkSpace->Show(plan); }).empty());
}

TEST_F(AnnotationDrawTest, ElevationTriangleScalesWithTheSmallestOfItsFactors)
{
    auto* front = new ZRFrontObject(scene->workSpace, ZRPoint3D(100, 100, 0), ZRPoint2D(50, 10),
                                    ZRAngle(0.0), ZRString("Small"));
    ZRFrontNode node(front);
    ZRViewInfo* plan = LookDown(FakeSceneDocument::Plan, 0, 0);
    std::vector<Primitive> triangles;
    for (const Primitive& p : Feedback([&] { node.DrawEdge(2, plan, nullptr, nullptr); }))
        if (p.token == GL_POLYGON_TOKEN)
            triangles.push_back(p);
    ASSERT_EQ(triangles.size(), 1u);
    // s = min(50 / 100, 1, 10 / 25) = 0.4: base (5, 0)-(45, 0), tip (25, 10) in the front's
    // frame, here moved by (100, 100).
    const ZRPoint2D expected[3] = {ZRPoint2D(105, 100), ZRPoint2D(145, 100), ZRPoint2D(125, 110)};
    ASSERT_EQ(triangles[0].vertices.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(triangles[0].vertices[size_t(i)][0], expected[i].x, 1e-3) << i;
        EXPECT_NEAR(triangles[0].vertices[size_t(i)][1], expected[i].y, 1e-3) << i;
    }
    // A section draws its line and two end triangles instead.
    front->SetFrontType(FRONT_SECTION);
    int polygons = 0;
    for (const Primitive& p : Feedback([&] { node.DrawEdge(2, plan, nullptr, nullptr); }))
        polygons += p.token == GL_POLYGON_TOKEN;
    EXPECT_EQ(polygons, 2);
}

TEST_F(AnnotationDrawTest, CameraViewMatrixEqualsGluLookAt)
{
    struct Pose
    {
        ZRPoint3D eye;
        double alphaDegrees;
    };
    // Poses whose matrix entries a float matrix stack holds exactly.
    const Pose poses[] = {{ZRPoint3D(100, 50, 170), 0.0},
                          {ZRPoint3D(-250.5, 320, 90), 90.0},
                          {ZRPoint3D(40, -60, 200), 180.0}};
    ZRCameraObject* camera = scene->camera;
    ZRViewInfo* vi = scene->Info(FakeSceneDocument::Persp);
    for (const Pose& pose : poses)
    {
        camera->SetEyePoint(pose.eye);
        camera->SetAlphaAngle(ZRAngle(pose.alphaDegrees * GMath::Degree));
        camera->Update(scene->PerspView());
        const ZRPoint3D target =
            camera->GetEyePoint() +
            ZRCameraObject::SightDirection(camera->GetAlphaAngle(), camera->GetTiltAngle()) *
                camera->GetTargetDistance();
        const ZRPoint3D up = camera->GetUpVector();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(pose.eye.x, pose.eye.y, pose.eye.z, target.x, target.y, target.z, up.x, up.y,
                  up.z);
        double m[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, m);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(vi->GetGLViewMatrix()[i], m[i], 1e-9) << pose.alphaDegrees << " " << i;
    }
}

TEST_F(AnnotationDrawTest, HighlightedOverlayDrawsTheOthersTheActiveOneAndItsBottom)
{
    scene->workSpace->SetWorkSize(ZRPoint3D(60, 40, 30));
    scene->workSpace->SetLocation(ZRPoint3D(20, 20, 0), false);
    auto* other =
        new ZRWorkSpaceObject(scene->model.get(), scene->layer, scene.get(), ZRPoint3D(50, 50, 30),
                              nullptr, nullptr, nullptr, nullptr, nullptr);
    other->SetLocation(ZRPoint3D(150, 150, 0), false);
    scene->drawWorkSpaceHighlighted->SetAlpha(1.0);
    const auto count = [](const std::vector<Primitive>& drawn, GLenum kind, double r, double a)
    {
        int n = 0;
        for (const Primitive& p : drawn)
            n += (kind == GL_POLYGON_TOKEN ? p.token == GL_POLYGON_TOKEN : IsLine(p)) &&
                 std::fabs(p.vertices[0][3] - r) < 1e-6 && std::fabs(p.vertices[0][6] - a) < 1e-6;
        return n;
    };
    ZRViewInfo* plan = LookDown(FakeSceneDocument::Plan, 0, 0);
    const std::vector<Primitive> inPlan =
        Feedback([&] { scene->drawWorkSpaceHighlighted->Show(plan); });
    EXPECT_EQ(count(inPlan, GL_LINE_TOKEN, 242.0 / 255.0, 0.8), 12);
    EXPECT_EQ(count(inPlan, GL_LINE_TOKEN, 178.0 / 255.0, 1.0), 12);
    EXPECT_GE(count(inPlan, GL_POLYGON_TOKEN, 242.0 / 255.0, 0.5), 1);
    // In a front view only the active work space is drawn.
    ZRViewInfo* front = LookDown(FakeSceneDocument::Front, 0, 0);
    const std::vector<Primitive> inFront =
        Feedback([&] { scene->drawWorkSpaceHighlighted->Show(front); });
    EXPECT_EQ(count(inFront, GL_LINE_TOKEN, 242.0 / 255.0, 0.8), 0);
    EXPECT_EQ(count(inFront, GL_LINE_TOKEN, 178.0 / 255.0, 1.0), 12);
    // The plain overlay is shown in plan and axonometric views, the highlighted one in the
    // front view as well.
    EXPECT_EQ(scene->drawWorkSpace->GetDrawAllowedViews(), 0x10000u | 0x4000u);
    EXPECT_EQ(scene->drawWorkSpaceHighlighted->GetDrawAllowedViews(), 0x10000u | 0x8000u | 0x4000u);
    EXPECT_TRUE(scene->drawWorkSpace->IsManaged());
}
} // namespace
