// Scope: spline entities: copies without fit points, mirror and stretch of the control points,
// extents, the spline node, and the stream form with damaged counts.
#include "GeoStreamSupport.h"

#include "CException.h"
#include "ZRDisplayInterface.h"
#include "ZRGeoSpline.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRSpline.h"
#include "ZRSplineNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using zr::test::Bytes;

namespace
{
// A cubic of five control points in the plane y = 0.
std::unique_ptr<ZRGeoSpline> Cubic()
{
    static double knots[9] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    static double pts[5][3] = {{0, 0, 0}, {1, 0, 2}, {2, 0, -1}, {3, 0, 1}, {4, 0, 0}};
    static double* rows[5] = {pts[0], pts[1], pts[2], pts[3], pts[4]};
    return std::make_unique<ZRGeoSpline>(nullptr, short(3), 9, 5, knots, rows);
}

std::vector<ZRPoint3D> Control(const ZRGeoSpline& s)
{
    const ZRSpline* c = s.Curve();
    return std::vector<ZRPoint3D>(c->QueryCtrlPts(), c->QueryCtrlPts() + c->QueryNoCtrlPts());
}

TEST(ZRGeoSpline, MirrorAndStretchMoveOnlyControlPoints)
{
    auto s = Cubic();
    const std::vector<ZRPoint3D> before = Control(*s);
    ZRModmat identity;
    // The control points lie in the mirror plane: nothing moves.
    EXPECT_TRUE(s->Mirror(ZRPlane(0, 1, 0, 0), identity, 0));
    EXPECT_EQ(Control(*s), before);
    // Stretch the points at x >= 2 (within -0.00025) by 10 in y.
    EXPECT_TRUE(s->Stretch(ZRPlane(1, 0, 0, -2.0002), ZRPoint3D(0, 10, 0), identity));
    const std::vector<ZRPoint3D> after = Control(*s);
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].y, before[i].x >= 2 ? 10.0 : 0.0) << i;
    EXPECT_EQ(s->CalcExtents().max.y, 10.0);
    EXPECT_FALSE(s->XForm(identity, false));
    // An empty spline refuses both.
    ZRGeoSpline empty;
    EXPECT_FALSE(empty.Mirror(ZRPlane(0, 1, 0, 0), identity, 0));
}

TEST(ZRGeoSpline, CopiesAndStreamsKeepTheCurve)
{
    double t0[3] = {1, 0, 0}, t1[3] = {1, 0, 0};
    double fit[3][3] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    double* rows[3] = {fit[0], fit[1], fit[2]};
    ZRGeoSpline through(nullptr, 3, 3, t0, t1, rows);
    ASSERT_GT(through.Curve()->QueryNoDataPts(), 0);
    std::unique_ptr<ZRGeoBase> copy(through.Duplicate(nullptr, true));
    const ZRSpline* c = static_cast<ZRGeoSpline*>(copy.get())->Curve();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->QueryNoDataPts(), 0);
    EXPECT_EQ(c->QueryNoCtrlPts(), through.Curve()->QueryNoCtrlPts());

    auto s = Cubic();
    zr::test::GeoStreamFile file;
    const Bytes bytes = file.Store(*s);
    EXPECT_EQ(bytes.size(), 12u + 6 + 9 * 8 + 5 * 24);
    ZRGeoSpline back;
    file.Load(back);
    ASSERT_NE(back.Curve(), nullptr);
    EXPECT_EQ(back.Curve()->QueryDegree(), 3);
    EXPECT_EQ(Control(back), Control(*s));
    zr::test::GeoStreamFile again;
    EXPECT_EQ(again.Store(back), bytes);

    // Counts beyond the bytes left: a stream error and no curve.
    Bytes damaged = bytes;
    damaged[16] = 0xFF; // 255 control points
    file.Put(damaged);
    ZRGeoSpline broken;
    EXPECT_THROW(file.Load(broken), CArchiveException);
    EXPECT_EQ(broken.Curve(), nullptr);
}

TEST(ZRGeoSpline, DrawsASplineNode)
{
    ZRDisplayInterface display;
    auto s = Cubic();
    s->Generate(display, nullptr, ZRModmat(), 0.0, nullptr, false);
    auto* node = dynamic_cast<ZRSplineNode*>(s->GetDisplayNode());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Degree(), 3);
    EXPECT_EQ(node->KnotCount(), 9);
    EXPECT_EQ(node->PointCount(), 5);
    EXPECT_TRUE(node->Flag());
}
} // namespace
