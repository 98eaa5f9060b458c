// Scope: ZRMatrix4D algebra (products, inverse, transpose, determinant) and the ZRModmat
// builders, the composition rule and the point transforms, with randomised round trips.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRMatrix3D.h"
#include "ZRMatrix4D.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRPoint3Df.h"
#include "ZRPoint4D.h"
#include "ZRRandom.h"
#include "ZRWVTran.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ZRModmatTestScope
{

namespace
{
constexpr double Deg90 = GMath::Halfpi;

ZRPoint3D Apply(const ZRModmat& m, const ZRPoint3D& p)
{
    ZRPoint3D out;
    m.XFormPnt(p, out);
    return out;
}

bool Near(const ZRPoint3D& a, const ZRPoint3D& b, double tol = 1e-12)
{
    return a.IsNear(b, tol);
}

bool NearMatrix(const ZRMatrix4D& a, const ZRMatrix4D& b, double tol)
{
    for (short r = 0; r < 4; ++r)
        for (short c = 0; c < 4; ++c)
            if (std::fabs(a[r][c] - b[r][c]) > tol)
                return false;
    return true;
}

double Random(double lo, double hi)
{
    return lo + (hi - lo) * GMath::RandDouble();
}

// A random placement: rotations about random axes, non-uniform scale and translation.
ZRModmat RandomTransform()
{
    ZRModmat m;
    m.Scale(Random(0.2, 5), Random(0.2, 5), Random(0.2, 5), false);
    m.Rotate(ZRAngle(Random(0, GMath::Twopi)), static_cast<unsigned short>(zr::Rand() % 6), true);
    m.Rotate(ZRPoint3D(Random(-1, 1), Random(-1, 1), Random(0.1, 1)),
             ZRAngle(Random(0, GMath::Twopi)), true);
    m.Translate(Random(-1000, 1000), Random(-1000, 1000), Random(-1000, 1000), true);
    return m;
}
} // namespace

TEST(ZRMatrix4D, ConstructionAndAccess)
{
    EXPECT_EQ(GMath::MatIdent, ZRModmat());
    const ZRMatrix4D twos(2.0);
    for (short r = 0; r < 4; ++r)
        for (short c = 0; c < 4; ++c)
            EXPECT_EQ(2.0, twos[r][c]);
    const ZRMatrix4D rows(ZRPoint3D(1, 2, 3), ZRPoint3D(4, 5, 6), ZRPoint3D(7, 8, 9));
    EXPECT_EQ(ZRPoint4D(4, 5, 6, 0), rows[1]);
    EXPECT_EQ(ZRPoint4D(0, 0, 0, 1), rows[3]);
    EXPECT_EQ(ZRPoint4D(3, 6, 9, 0), rows.Col(2));
    double out[16];
    ZRModmat(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16).Doubles(out);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(i + 1.0, out[i]);
    EXPECT_EQ(ZRModmat(out), ZRModmat(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16));
}

TEST(ZRMatrix4D, ProductsAndTranspose)
{
    const ZRMatrix4D a(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    const ZRMatrix4D b = ~a;
    EXPECT_EQ(a[1][2], b[2][1]);
    const ZRMatrix4D ab = a * b;
    EXPECT_EQ(30.0, ab[0][0]); // row 0 of a dotted with row 0 of a
    EXPECT_EQ(70.0, ab[0][1]);
    ZRMatrix4D sq = a;
    sq *= sq; // the right operand may be the matrix itself
    EXPECT_EQ(a * a, sq);
    EXPECT_EQ(a * 0.5, a / 2.0);
    ZRMatrix4D half = a;
    half /= 2.0;
    EXPECT_EQ(a * 0.5, half);
    EXPECT_EQ(ZRMatrix4D(0.0), a - a);
    EXPECT_EQ(a * 2.0, a + a);
    EXPECT_EQ(a * -1.0, -a);
    // The column product: a translation row only feeds w.
    ZRModmat t;
    t.Translate(4, 5, 6, false);
    EXPECT_EQ(ZRPoint4D(1, 2, 3, 1 + 4 + 10 + 18), t * ZRPoint4D(1, 2, 3, 1));
}

TEST(ZRMatrix4D, EqualityToleranceIsPerElement)
{
    ZRModmat a;
    ZRModmat b;
    b.RowPtr(2)[1] = 1e-12;
    EXPECT_EQ(a, b);
    b.RowPtr(2)[1] = 1e-10;
    EXPECT_NE(a, b);
}

TEST(ZRMatrix4D, InverseAndSingularMarker)
{
    const ZRMatrix4D singular(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    const ZRMatrix4D inv = !singular;
    for (short r = 0; r < 4; ++r)
        for (short c = 0; c < 4; ++c)
            EXPECT_EQ(1e300, inv[r][c]);
    ZRModmat m;
    m.Rotate(ZRAngle(0.7), 2, false).Translate(3, -4, 5, true);
    EXPECT_TRUE(NearMatrix(m * !m, ZRMatrix4D(), 1e-9));
    EXPECT_DOUBLE_EQ(24.0, ZRMatrix4D(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 9, 9, 9, 1).Det());
    EXPECT_TRUE(NearMatrix(ZRMatrix4D(), m / m, 1e-9));
    ZRMatrix3D sub;
    m.Sub(sub);
    EXPECT_EQ(m[1][0], sub[1][0]);
}

TEST(ZRModmat, CompositionOrder)
{
    // The translation acts first, then the rotation.
    ZRModmat m;
    m.Translate(10, 0, 0, false).Rotate(ZRAngle(Deg90), 2, true);
    EXPECT_TRUE(Near(ZRPoint3D(-2, 11, 3), Apply(m, ZRPoint3D(1, 2, 3))));
    // The rotation first, then the translation.
    ZRModmat n;
    n.Rotate(ZRAngle(Deg90), 2, false).Translate(1, 2, 3, true);
    EXPECT_TRUE(Near(ZRPoint3D(1, 3, 3), Apply(n, ZRPoint3D(1, 0, 0))));
    // Replacing leaves no trace of the earlier matrix.
    n.Translate(5, 0, 0, false);
    EXPECT_TRUE(Near(ZRPoint3D(6, 0, 0), Apply(n, ZRPoint3D(1, 0, 0))));
}

TEST(ZRModmat, PartialSetters)
{
    ZRModmat m(1, 2, 3, 0);
    m.Set(2, 3, 4, 2);
    EXPECT_EQ(ZRModmat(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1), m);
    ZRModmat r(0.3, 0, 0, 1);
    EXPECT_EQ(ZRModmat(ZRAngle(0.3), 0), r);
    EXPECT_EQ(ZRModmat(ZRAngle(0.4), 1), ZRModmat(0, 0.4, 0, 1));
    EXPECT_EQ(ZRModmat(ZRAngle(0.5), 2), ZRModmat(0, 0, 0.5, 1));
    // About X, then Y, then Z.
    ZRModmat seq;
    seq.Rotate(ZRAngle(0.3), 0, false).Rotate(ZRAngle(0.4), 1, true).Rotate(ZRAngle(0.5), 2, true);
    EXPECT_EQ(seq, ZRModmat(0.3, 0.4, 0.5, 1));
    ZRModmat keep(1, 2, 3, 0);
    keep.Set(ZRPoint3D(0.1, 0.2, 0.3), 1);
    EXPECT_EQ(ZRPoint4D(0, 0, 0, 1), keep[3]);
}

TEST(ZRModmat, ElementaryRotations)
{
    const ZRPoint3D x(1, 0, 0);
    EXPECT_TRUE(Near(ZRPoint3D(0, 1, 0), Apply(ZRModmat().Rotate(ZRAngle(Deg90), 2, false), x)));
    EXPECT_TRUE(Near(ZRPoint3D(0, -1, 0), Apply(ZRModmat().Rotate(ZRAngle(Deg90), 5, false), x)));
    EXPECT_EQ(GMath::MatIdent, ZRModmat().Rotate(ZRAngle(Deg90), 7, false));
    EXPECT_TRUE(Near(ZRPoint3D(0, 0, 1), Apply(ZRModmat(ZRAngle(Deg90), 0), ZRPoint3D(0, 1, 0))));
    EXPECT_TRUE(Near(ZRPoint3D(0, 0, -1), Apply(ZRModmat(ZRAngle(Deg90), 1), x)));
}

TEST(ZRModmat, RotationAboutAxesAndCentres)
{
    ZRModmat m;
    m.Rotate(ZRPoint3D(0, 1, 1), ZRAngle(Deg90), false);
    EXPECT_TRUE(Near(ZRPoint3D(0, 1, 1), Apply(m, ZRPoint3D(0, 1, 1))));
    const double h = 1.0 / GMath::Sqrt2;
    EXPECT_TRUE(Near(ZRPoint3D(0, h, -h), Apply(m, ZRPoint3D(1, 0, 0))));
    EXPECT_EQ(ZRModmat(ZRAngle(0.8), 2),
              ZRModmat().Rotate(ZRPoint3D(0, 0, 3), ZRAngle(0.8), false));

    const ZRPoint3D c(5, 6, 7);
    ZRModmat about;
    about.Rotate(c, ZRAngle(1.1), 2, false);
    EXPECT_TRUE(Near(c, Apply(about, c)));
    about.Rotate(c, ZRAngle(0.1), ZRAngle(0.2), ZRAngle(0.3), false);
    EXPECT_TRUE(Near(c, Apply(about, c)));
    about.Rotate(c, ZRPoint3D(1, 2, 3), ZRAngle(0.4), false);
    EXPECT_TRUE(Near(c, Apply(about, c), 1e-11));
    about.Scale(c, 2, 3, 4, false);
    EXPECT_TRUE(Near(c, Apply(about, c)));
    EXPECT_TRUE(Near(ZRPoint3D(7, 9, 11), Apply(about, ZRPoint3D(6, 7, 8))));
}

TEST(ZRModmat, MirrorShearObliqueReflect)
{
    ZRModmat m;
    m.Mirror(ZRPlane(0, 0, 1, -5), false);
    EXPECT_TRUE(Near(ZRPoint3D(1, 2, 7), Apply(m, ZRPoint3D(1, 2, 3))));
    m.Shear(ZRAngle(Deg90 / 3), false);
    EXPECT_TRUE(Near(ZRPoint3D(0.5, std::sqrt(0.75), 0), Apply(m, ZRPoint3D(0, 1, 0))));
    m.Oblique(ZRAngle(0), 0.5, false);
    EXPECT_TRUE(Near(ZRPoint3D(0.5, 0, 1), Apply(m, ZRPoint3D(0, 0, 1))));
    m.ReflectXY(false);
    EXPECT_TRUE(Near(ZRPoint3D(-1, -2, 3), Apply(m, ZRPoint3D(1, 2, 3))));
}

TEST(ZRModmat, Align)
{
    ZRModmat m;
    m.Align(ZRPoint3D(0, 0, -2), false);
    EXPECT_EQ(ZRModmat(1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1), m);
    m.Align(ZRPoint3D(3, 0, 0), false);
    EXPECT_TRUE(Near(ZRPoint3D(1, 0, 0), Apply(m, ZRPoint3D(0, 0, 1))));
    m.Align(ZRPoint3D(1, 2, 2), false);
    EXPECT_TRUE(Near(ZRPoint3D(1, 2, 2) / 3.0, Apply(m, ZRPoint3D(0, 0, 1))));
    EXPECT_NEAR(1.0, m.Det(), 1e-12);
    EXPECT_EQ(GMath::MatIdent, m.Align(ZRPoint3D(0, 0, 0), false));
}

TEST(ZRModmat, Perspective)
{
    ZRModmat m;
    m.Perspect(10, 1, 100, false);
    ZRPoint4D out;
    m.XFormPnt(ZRPoint3D(2, 3, 5), out);
    EXPECT_DOUBLE_EQ(0.5, out.w); // w' = 1 - z / d
    EXPECT_DOUBLE_EQ(2.0, out.x);
}

TEST(ZRModmat, PointTransformForms)
{
    ZRModmat m;
    m.Rotate(ZRAngle(Deg90), 2, false).Translate(10, 20, 30, true);
    ZRPoint3D v;
    m.XFormVector(ZRPoint3D(1, 0, 0), v);
    EXPECT_TRUE(Near(ZRPoint3D(0, 1, 0), v));
    ZRPoint4D h;
    GMath::MatIdent.XFormPnt(ZRPoint3D(1, 0, 0), h);
    EXPECT_EQ(ZRPoint4D(1, 0, 0, 1), h);
    ZRPoint2D p2;
    m.XFormPnt(ZRPoint2D(1, 0), p2);
    EXPECT_TRUE(p2.IsNear(ZRPoint2D(10, 21), 1e-12));
    ZRPoint3D p3;
    m.XFormPnt(ZRPoint2D(1, 0), p3);
    EXPECT_TRUE(Near(ZRPoint3D(10, 21, 30), p3));
    ZRPoint3Df f;
    m.XFormPnt(ZRPoint3Df(1.0f, 0.0f, 0.0f), f);
    EXPECT_FLOAT_EQ(21.0f, f.y);
    m.XFormPnt(ZRPoint4D(1, 0, 0, 0), p3);
    EXPECT_TRUE(Near(ZRPoint3D(0, 1, 0), p3));
    EXPECT_DOUBLE_EQ(21.0, m.XFormY(ZRPoint3D(1, 0, 0)));
    ZRModmat shrink;
    shrink.Scale(1e-9, 1e-9, 1e-9, false);
    shrink.XFormUnit(ZRPoint3D(1, 0, 0), v);
    EXPECT_EQ(1e-9, v.x);
    m.XFormUnit(ZRPoint3D(5, 0, 0), v);
    EXPECT_TRUE(Near(ZRPoint3D(0, 1, 0), v));
}

TEST(ZRModmat, FromWorldViewTransform)
{
    const ZRWVTran w(2, 3, 10, 20);
    EXPECT_TRUE(Near(ZRPoint3D(12, 23, 5), Apply(ZRModmat(w), ZRPoint3D(1, 1, 5))));
    // As a builder the x scale serves both axes.
    ZRModmat m;
    m.XForm(w, false);
    EXPECT_TRUE(Near(ZRPoint3D(12, 22, 5), Apply(m, ZRPoint3D(1, 1, 5))));
    ZRModmat part(7, 7, 7, 0);
    part.Set(w);
    EXPECT_TRUE(Near(ZRPoint3D(12, 23, 8), Apply(part, ZRPoint3D(1, 1, 1))));
}

TEST(ZRModmat, PlaneFrame)
{
    const ZRModmat f(ZRPlane(0, 0, 1, -5));
    EXPECT_EQ(ZRModmat(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 5, 1), f);
    // A point of the plane's own coordinates lands on the plane.
    const ZRPlane tilted(ZRPoint3D(1, 1, 1), 4.0);
    const ZRPoint3D p = Apply(ZRModmat(tilted), ZRPoint3D(3, -2, 0));
    EXPECT_NEAR(0.0, tilted.Distance(p), 1e-12);
}

TEST(ZRModmat, IsNormalZ)
{
    EXPECT_TRUE(ZRModmat(ZRAngle(GMath::Pi), 2).IsNormalZ());
    EXPECT_FALSE(ZRModmat(ZRAngle(Deg90), 0).IsNormalZ());
}

TEST(ZRModmat, RandomisedRoundTrips)
{
    zr::SRand(7);
    for (int i = 0; i < 200; ++i)
    {
        const ZRModmat a = RandomTransform();
        const ZRModmat b = RandomTransform();
        // The inverse undoes the transform within a tolerance scaled from Tight by the size of
        // the numbers involved.
        double size = 1.0;
        for (short r = 0; r < 4; ++r)
            for (short c = 0; c < 4; ++c)
                size = std::max(size, std::fabs(a[r][c]));
        EXPECT_TRUE(NearMatrix(a * !a, ZRMatrix4D(), GMath::Tight * size * 100)) << i;

        const ZRPoint3D p(Random(-500, 500), Random(-500, 500), Random(-500, 500));
        ZRModmat ab = a;
        ab *= b;
        const ZRPoint3D direct = Apply(ab, p);
        const ZRPoint3D stepwise = Apply(b, Apply(a, p));
        EXPECT_TRUE(direct.IsNear(stepwise, GMath::Tight * 1e5)) << i;
        ZRPoint3D moved = p;
        moved.XForm(a).XForm(b);
        EXPECT_TRUE(direct.IsNear(moved, GMath::Tight * 1e5)) << i;
    }
}
} // namespace ZRModmatTestScope
