// Scope: ellipse entities: the tessellation from start to end, the ellipse from three points
// and from a centre, point and axis, degenerate input and the stream form.
#include "GeoStreamSupport.h"

#include "GMath.h"
#include "ZRGeoEllipse.h"
#include "ZRGeoLayer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(ZRGeoEllipse, FromThreePoints)
{
    const ZRPoint3D pts[3] = {{-2, 0, 0}, {2, 0, 0}, {0, 1, 0}};
    bool ok = true;
    ZRGeoEllipse e(nullptr, pts, true, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(e.GetMajor(), 2, 1e-12);
    EXPECT_NEAR(e.GetMinor(), 1, 1e-12);
    EXPECT_NEAR(e.GetEndAngle(), GMath::Twopi - GMath::Loose, 1e-12);
    const ZRPolyLine3D& p = e.LineList().Front();
    ASSERT_EQ(p.Count(), 37);
    EXPECT_TRUE(p.IsClosed());
    for (int k = 0; k < 37; ++k)
        EXPECT_NEAR(p[k].x * p[k].x / 4 + p[k].y * p[k].y, 1, 1e-12) << k;

    for (const ZRPoint3D third : {ZRPoint3D(3, 0.5, 0), ZRPoint3D(1, 0, 0)})
    {
        const ZRPoint3D bad[3] = {pts[0], pts[1], third};
        ok = true;
        ZRGeoEllipse none(nullptr, bad, true, &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(none.LineList().IsEmpty());
    }
}

TEST(ZRGeoEllipse, ArcsAxesAndRatios)
{
    bool ok = true;
    ZRGeoEllipse arc(nullptr, nullptr, 3.0, 1.0, 0.0, GMath::Halfpi, false, &ok);
    EXPECT_TRUE(ok);
    const ZRPolyLine3D& p = arc.LineList().Front();
    EXPECT_NEAR(p[0].x, 3, 1e-12);
    EXPECT_NEAR(p[36].y, 1, 1e-12);
    ZRGeoEllipse flat(nullptr, nullptr, 3.0, 0.0, 0.0, 1.0, false, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(flat.LineList().GetCount(), 1u);

    // The axis form takes its length in x and y and joins the layer.
    ZRGeoLayer layer;
    const ZRPoint3D axis(3, 4, 7);
    ok = true;
    auto* joined = new ZRGeoEllipse(&layer, nullptr, &axis, 0.5, 0, GMath::Twopi, true, &ok);
    EXPECT_EQ(joined->ParentEnt(), &layer);
    EXPECT_NEAR(joined->GetMajor(), 5, 1e-12);
    EXPECT_NEAR(joined->GetMinor(), 2.5, 1e-12);

    const ZRPoint3D centre(1, 1, 0), point(4, 3, 0);
    ZRGeoEllipse fromAxis(nullptr, &centre, &point, ZRPoint3D(2, 0, 0), true, nullptr);
    EXPECT_NEAR(fromAxis.GetMajor(), 3, 1e-12);
    EXPECT_NEAR(fromAxis.GetMinor(), 2, 1e-12);
}

TEST(ZRGeoEllipse, ReadingRebuildsTheFullEllipse)
{
    ZRGeoEllipse e;
    e.AddEllipse(ZRPoint3D(), ZRPoint3D(0, 0, 4), 0.25, 1.0, 2.0);
    EXPECT_EQ(e.GetStartAngle(), 1.0);
    zr::test::GeoStreamFile file;
    EXPECT_EQ(file.Store(e).size(), 12u + 16);
    ZRGeoEllipse back;
    file.Load(back);
    EXPECT_EQ(back.GetMajor(), 4.0);
    EXPECT_EQ(back.GetMinor(), 1.0);
    EXPECT_EQ(back.GetStartAngle(), 0.0); // the angles are not stored
    EXPECT_TRUE(back.LineList().Front().IsClosed());
    EXPECT_NEAR(back.CalcExtents().max.y, 1, 1e-12);
}
} // namespace
