// Scope: the spline band in a view whose window is a base view: the curve through the points
// and the cursor placed through the view, leaving and arriving in direction (1, 1) with one
// fixed point, nothing drawn for a view without a base view, and the removal (Erase then
// DrawEnd gives the picture back; DrawEnd alone leaves the curve).
#include "DragTestSupport.h"

#include "ZRBaseView.h"
#include "ZRDragSpline.h"

#include <cmath>
#include <memory>

using zrtest::Picture;
using zrtest::Segment;

namespace
{

class SplineHostView : public ZRBaseView
{
public:
    void Show(ZRViewInfo* vi) { m_pViewInfo = vi; }
    ~SplineHostView() override { m_pViewInfo = nullptr; }
};

class ZRDragSplineTest : public zrtest::DragViewTest
{
protected:
    void SetUp() override
    {
        zrtest::DragViewTest::SetUp();
        // The same view, drawing for a base view window.
        bare = view;
        bare->MakeNotCurrent();
        host = std::make_unique<SplineHostView>();
        view = new ZRViewInfo(host.get(), &di, ZRViewInfo::VIEW_PLAN, 4);
        host->Show(view);
        view->SetScreenArea(ZRRect(0, 0, kWidth, kHeight));
        view->SetView(ZRPoint3D(0, 0, 100), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 1, 0), -1000.0,
                      1000.0);
        view->SetViewArea(ZRRect(0, 0, kWidth, kHeight), false);
        ASSERT_TRUE(view->MakeCurrent());
        view->InitGLViewport();
        view->InitGLProjectionMatrix(0.0);
        view->InitGLViewMatrix();
        Paint(scene);
    }
    void TearDown() override
    {
        zrtest::DragViewTest::TearDown();
        host.reset();
        delete bare;
    }

    ZRViewInfo* bare = nullptr;
    std::unique_ptr<SplineHostView> host;
};

TEST_F(ZRDragSplineTest, OneFixedPointLeavesAndArrivesInDirectionOneOne)
{
    const ZRPoint2D p(40, 20), cursor(160, 60);
    ZRDragSpline band(&di, nullptr, 0);
    band.Init(p);
    band.DrawBeg(view);
    band.Update(cursor);
    const auto curve = Segments(band);
    ASSERT_GT(curve.size(), 4u);
    const auto& c = band.GetControlPoints();
    ASSERT_EQ(band.GetNumControlPoints(), 4);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(band.GetKnots(), (std::vector<double>{0, 0, 0, 0, 1, 1, 1, 1}));
    // Control points are world points on the view's plane (which lies at the eye's height).
    ZRPoint3D expected;
    view->XFormPointView2World(p, expected, ZRViewInfo::PROJECT_CPLANE);
    EXPECT_NEAR(c[0].Dist(expected), 0.0, 1e-9);
    EXPECT_NEAR(c[0].x, 40, 1e-9);
    view->XFormPointView2World(cursor, expected, ZRViewInfo::PROJECT_CPLANE);
    EXPECT_NEAR(c[3].Dist(expected), 0.0, 1e-9);
    EXPECT_NEAR(c[3].y, 60, 1e-9);
    const ZRPoint3D start = c[1] - c[0], end = c[3] - c[2];
    EXPECT_GT(start.x, 0.0);
    EXPECT_NEAR(start.x, start.y, 1e-9);
    EXPECT_GT(end.x, 0.0);
    EXPECT_NEAR(end.x, end.y, 1e-9);
    // The drawn curve runs from the point to the cursor.
    ZRPoint2D first = curve.front().a, last = curve.back().b;
    for (const Segment& s : curve)
    {
        if (s.a.Dist(p) < first.Dist(p))
            first = s.a;
        if (s.b.Dist(cursor) < last.Dist(cursor))
            last = s.b;
    }
    EXPECT_LT(first.Dist(p), 1.0);
    EXPECT_LT(last.Dist(cursor), 1.0);
}

TEST_F(ZRDragSplineTest, AViewWithoutABaseViewWindowGetsNoCurve)
{
    ZRDragSpline band(&di, ZRPoint2D(40, 20));
    band.DrawBeg(bare);
    band.Update(ZRPoint2D(160, 60));
    EXPECT_TRUE(Segments(band).empty());
    EXPECT_EQ(band.GetNumControlPoints(), 0);
}

TEST_F(ZRDragSplineTest, EraseThenDrawEndGivesThePictureBackAndDrawEndAloneLeavesTheCurve)
{
    const ZRPoint2D points[3] = {ZRPoint2D(20, 20), ZRPoint2D(60, 70), ZRPoint2D(110, 30)};
    ZRDragSpline band(&di, points, 3);
    band.DrawBeg(view);
    band.Draw(view, ZRPoint2D(170, 80));
    band.Draw(view, ZRPoint2D(150, 20));
    const Picture drawn = Read();
    EXPECT_GT(Differing(drawn, scene), 100u);
    band.Erase(view);
    band.DrawEnd(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);

    ZRDragSpline alone(&di, points, 3);
    alone.DrawBeg(view);
    alone.Draw(view, ZRPoint2D(170, 80));
    alone.Draw(view, ZRPoint2D(150, 20));
    alone.DrawEnd(view);
    EXPECT_EQ(Differing(Read(), drawn), 0u);
}

} // namespace
