// Scope: ZRMatrix3D algebra and the plan placement ZRModmat2D.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRMatrix3D.h"
#include "ZRModmat.h"
#include "ZRModmat2D.h"

#include <gtest/gtest.h>

namespace ZRModmat2DTestScope
{

namespace
{
ZRPoint2D Apply(const ZRModmat2D& m, const ZRPoint2D& p)
{
    ZRPoint2D out;
    m.XFormPnt(p, out);
    return out;
}
} // namespace

TEST(ZRMatrix3D, Algebra)
{
    const ZRMatrix3D a(2, 0, 1, 1, 3, 0, 0, 1, 4);
    EXPECT_DOUBLE_EQ(2 * 12 - 0 + 1 * 1, a.Det());
    EXPECT_EQ(ZRMatrix3D(), a * !a);
    EXPECT_EQ(ZRMatrix3D(), a / a);
    EXPECT_EQ(a[0][2], (~a)[2][0]);
    EXPECT_EQ(ZRPoint3D(3, 4, 5), a * ZRPoint3D(1, 1, 1)); // column product
    ZRMatrix3D sq = a;
    sq *= sq;
    EXPECT_EQ(a * a, sq);
    EXPECT_EQ(a * 2.0, a + a);
    EXPECT_EQ(ZRMatrix3D(0.0), a - a);
    EXPECT_EQ(ZRPoint3D(0, 3, 1), a.Col(1));
    const ZRMatrix3D singular(1, 2, 3, 2, 4, 6, 0, 0, 1);
    EXPECT_EQ(ZRMatrix3D(1e300), !singular);
    ZRMatrix3D b(1.0);
    b.Set(0, 0, 0, 0, 0, 0, 0, 0, 1e-12);
    EXPECT_EQ(ZRMatrix3D(0.0), b);
}

TEST(ZRModmat2D, BuildersAndComposition)
{
    const ZRPoint2D x(1, 0);
    EXPECT_TRUE(Apply(ZRModmat2D(ZRAngle(GMath::Halfpi)), x).IsNear(ZRPoint2D(0, 1), 1e-12));
    ZRModmat2D m;
    m.Rotate(ZRAngle(GMath::Halfpi), false).Translate(1, 2, true);
    EXPECT_TRUE(Apply(m, x).IsNear(ZRPoint2D(1, 3), 1e-12));
    m.Scale(2, 3, false);
    EXPECT_EQ(ZRPoint2D(2, 3), Apply(m, ZRPoint2D(1, 1)));
    const ZRPoint2D c(5, 5);
    m.Scale(c, 2, 2, false);
    EXPECT_EQ(c, Apply(m, c));
    EXPECT_EQ(ZRPoint2D(7, 5), Apply(m, ZRPoint2D(6, 5)));
    m.Rotate(c, ZRAngle(GMath::Pi), false);
    EXPECT_TRUE(Apply(m, ZRPoint2D(6, 5)).IsNear(ZRPoint2D(4, 5), 1e-12));
    m.XForm(ZRModmat2D(10, 0), true);
    EXPECT_TRUE(Apply(m, ZRPoint2D(6, 5)).IsNear(ZRPoint2D(14, 5), 1e-12));
}

TEST(ZRModmat2D, FromAPlacementAndStretch)
{
    const ZRModmat2D plan(ZRModmat(5, 6, 7, 0));
    EXPECT_EQ(ZRPoint2D(6, 7), Apply(plan, ZRPoint2D(1, 1)));
    ZRPoint3D out;
    ZRModmat2D(1, 1).XFormPnt(ZRPoint3D(1, 1, 4), out);
    EXPECT_EQ(ZRPoint3D(2, 2, 4), out);
    ZRModmat a(ZRAngle(0.3), 2);
    ZRModmat b(3, 4, 0, 0);
    ZRModmat2D s;
    s.Stretch2D(ZRModmat2D(), a, b);
    EXPECT_EQ(ZRModmat2D(), s);
    // Stretching along the local x of a placement turned by 90 degrees stretches world y.
    ZRModmat2D stretch;
    stretch.Scale(2, 1, false);
    s.Stretch2D(stretch, ZRModmat(ZRAngle(-GMath::Halfpi), 2), GMath::MatIdent);
    EXPECT_TRUE(Apply(s, ZRPoint2D(1, 1)).IsNear(ZRPoint2D(1, 2), 1e-12));
}
} // namespace ZRModmat2DTestScope
