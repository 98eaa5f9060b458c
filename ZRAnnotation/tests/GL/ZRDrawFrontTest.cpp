// Scope: the front overlays read back from the off-screen context: the elevation's colours and
// alphas in the plan view, the highlighted front, the other fronts only in plan views, and a
// section's darkening outside its rectangle through the stencil buffer.
#include "AnnotationDrawFixture.h"

#include "ZRDrawFront.h"
#include "ZRPoint2D.h"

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

constexpr double kBlue[3] = {0.0, 135.0 / 255.0, 170.0 / 255.0};
constexpr double kHighlight[3] = {0.0, 112.0 / 255.0, 140.0 / 255.0};

bool HasColour(const Primitive& p, const double rgb[3], double alpha)
{
    const std::vector<float>& v = p.vertices[0];
    return std::fabs(v[3] - rgb[0]) < 1e-6 && std::fabs(v[4] - rgb[1]) < 1e-6 &&
           std::fabs(v[5] - rgb[2]) < 1e-6 && std::fabs(v[6] - alpha) < 1e-6;
}

// Lines of that colour that run along y = at from x0 to x1 (window coordinates).
int LinesAlong(const std::vector<Primitive>& drawn, const double rgb[3], double alpha, double y,
               double x0, double x1)
{
    int n = 0;
    for (const Primitive& p : drawn)
        if (IsLine(p) && HasColour(p, rgb, alpha))
        {
            const double ax = p.vertices[0][0], ay = p.vertices[0][1];
            const double bx = p.vertices[1][0], by = p.vertices[1][1];
            n += std::fabs(ay - y) < 1e-3 && std::fabs(by - y) < 1e-3 &&
                 std::fabs(std::min(ax, bx) - x0) < 1e-3 && std::fabs(std::max(ax, bx) - x1) < 1e-3;
        }
    return n;
}

class DrawFrontTest : public AnnotationDrawTest
{
protected:
    void SetUp() override
    {
        AnnotationDrawTest::SetUp();
        plain = new ZRDrawFront(scene.get());
        highlighted = new ZRDrawFrontHighlighted(scene.get());
        // A front 200 wide and 100 deep at (20, 30): its base line runs at y = 130.
        front = scene->front;
        front->SetLocation(ZRPoint3D(20, 30, 0), false);
        front->SetFrontSize(ZRPoint3D(200, 100, 300));
        front->UpdateTransformation();
    }
    void TearDown() override
    {
        delete plain;
        delete highlighted;
        AnnotationDrawTest::TearDown();
    }

    ZRDrawFront* plain = nullptr;
    ZRDrawFrontHighlighted* highlighted = nullptr;
    ZRFrontObject* front = nullptr;
};

TEST_F(DrawFrontTest, ElevationInThePlanViewInBlue)
{
    ZRViewInfo* plan = LookDown(FakeSceneDocument::Plan, 0, 0);
    const std::vector<Primitive> drawn = Feedback([&] { plain->Show(plan); });
    // The base line, and the dashed near edge, in blue at 0.8.
    EXPECT_EQ(LinesAlong(drawn, kBlue, 0.8, 130, 20, 220), 1);
    EXPECT_GE(LinesAlong(drawn, kBlue, 0.8, 30, 20, 220), 1);
    // The elevation's triangle at half the alpha: s = min(2, 1, 4) = 1.
    int triangles = 0;
    for (const Primitive& p : drawn)
        if (p.token == GL_POLYGON_TOKEN && HasColour(p, kBlue, 0.5))
        {
            ++triangles;
            ASSERT_EQ(p.vertices.size(), 3u);
            EXPECT_NEAR(p.vertices[2][0], 120, 1e-3);
            EXPECT_NEAR(p.vertices[2][1], 55, 1e-3);
        }
    EXPECT_EQ(triangles, 1);
    // The fade alpha scales every part.
    plain->SetAlpha(0.5);
    EXPECT_EQ(LinesAlong(Feedback([&] { plain->Show(plan); }), kBlue, 0.4, 130, 20, 220), 1);
    // Not in perspective views; nothing without a work space.
    EXPECT_TRUE(Feedback([&] { plain->Show(scene->Info(FakeSceneDocument::Persp)); }).empty());
    scene->SetWorkSpace(nullptr);
    EXPECT_TRUE(Feedback([&] { plain->Show(plan); }).empty());
}

TEST_F(DrawFrontTest, HighlightedOverlayMarksTheActiveFrontAndShowsTheOthersInPlan)
{
    new ZRFrontObject(scene->workSpace, ZRPoint3D(20, 150, 0), ZRPoint2D(100, 50), ZRAngle(0.0),
                      ZRString("Other"));
    scene->workSpace->SetActiveAnnotation(ZRWorkSpaceObject::FrontList, front, false, false, false);
    highlighted->SetAlpha(1.0);
    ZRViewInfo* plan = LookDown(FakeSceneDocument::Plan, 0, 0);
    const std::vector<Primitive> drawn = Feedback([&] { highlighted->Show(plan); });
    // The active front's near edge in the highlight colour, its rectangle filled in blue.
    EXPECT_GE(LinesAlong(drawn, kHighlight, 1.0, 30, 20, 220), 1);
    int fills = 0;
    for (const Primitive& p : drawn)
        fills += p.token == GL_POLYGON_TOKEN && HasColour(p, kBlue, 0.45);
    EXPECT_GE(fills, 1);
    // The other front plainly, with its base line at y = 200.
    EXPECT_EQ(LinesAlong(drawn, kBlue, 0.8, 200, 20, 120), 1);
    EXPECT_EQ(LinesAlong(drawn, kHighlight, 1.0, 150, 20, 120), 0);

    // In a front view only the active one is drawn: no line of the other's width.
    ZRViewInfo* frontView = LookDown(FakeSceneDocument::Front, 0, 0);
    for (const Primitive& p : Feedback([&] { highlighted->Show(frontView); }))
    {
        if (IsLine(p))
        {
            EXPECT_GT(std::fabs(std::fabs(p.vertices[0][0] - p.vertices[1][0]) - 100.0), 1e-3);
        }
    }
}

TEST_F(DrawFrontTest, SectionDarkensThePlanOutsideItsRectangle)
{
    front->SetFrontType(FRONT_SECTION);
    ZRViewInfo* plan = LookDown(FakeSceneDocument::Plan, 0, 0);
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClearStencil(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    plain->Show(plan);
    const auto pixel = [](int x, int y)
    {
        unsigned char rgba[4];
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return std::vector<int>{rgba[0], rgba[1], rgba[2]};
    };
    // Inside the rectangle (20..220 x 30..130): untouched grey.
    EXPECT_EQ(pixel(120, 80), (std::vector<int>{128, 128, 128}));
    EXPECT_EQ(pixel(60, 100), (std::vector<int>{128, 128, 128}));
    // Outside: black at 0.1 over grey.
    for (const auto& at : {std::pair{5, 5}, std::pair{240, 80}, std::pair{120, 200}})
    {
        const std::vector<int> c = pixel(at.first, at.second);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c[size_t(k)], 128 * 0.9, 1.5) << at.first << "," << at.second;
    }
}
TEST_F(DrawFrontTest, SectionDarkensTheFrontViewBelowAndAboveTheCut)
{
    front->SetFrontType(FRONT_SECTION);
    front->SetCrossSectionBottom(60.0);
    front->SetCrossSectionTop(160.0);
    // The front view looks along +y at the front's face, one view unit per pixel.
    ZRViewInfo* vi = scene->Info(FakeSceneDocument::Front);
    vi->SetView(ZRPoint3D(120, -1000, 128), ZRPoint3D(120, 0, 128), ZRPoint3D(0, 0, 1), -5000,
                5000);
    const ZRPoint2D centre = vi->XFormPointWorld2View(ZRPoint3D(120, 0, 128));
    vi->SetViewArea(ZRRect(centre.x - 128, centre.y - 128, centre.x + 128, centre.y + 128), false);
    vi->InitGLViewport();
    vi->InitGLProjectionMatrix(0.0);
    vi->InitGLViewMatrix();
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    plain->Show(vi);
    // The pixel of a world point in the middle of the face's width.
    const auto grey = [&](double z)
    {
        const ZRPoint2D v = vi->XFormPointWorld2View(ZRPoint3D(100, 30, z));
        unsigned char rgba[4];
        glReadPixels(int(v.x - vi->GetViewArea().min.x), int(v.y - vi->GetViewArea().min.y), 1, 1,
                     GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return int(rgba[1]);
    };
    EXPECT_EQ(grey(110), 128);
    EXPECT_NEAR(grey(30), 128 * 0.9, 1.5);
    EXPECT_NEAR(grey(200), 128 * 0.9, 1.5);
}
} // namespace
