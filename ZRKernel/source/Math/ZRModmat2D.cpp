// The plan placement: a 3x3 matrix with its builders and plan point transforms.
#include "ZRModmat2D.h"

#include "ZRAngle.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"

namespace
{
// The composition rule shared by every builder.
ZRModmat2D& Join(ZRModmat2D& m, const ZRMatrix3D& b, bool multiply)
{
    if (multiply)
        m *= b;
    else
        m = ZRModmat2D(b);
    return m;
}

// T(-centre) x b x T(centre): b acting about the centre.
ZRModmat2D AboutCentre(const ZRPoint2D& centre, const ZRMatrix3D& b)
{
    return ZRModmat2D(ZRModmat2D(-centre) * b * ZRModmat2D(centre));
}
} // namespace

ZRModmat2D::ZRModmat2D(double tx, double ty)
{
    m_row[2].Set(tx, ty, 1.0);
}

ZRModmat2D::ZRModmat2D(const ZRPoint2D& t)
{
    m_row[2].Set(t.x, t.y, 1.0);
}

ZRModmat2D::ZRModmat2D(const ZRAngle& a)
{
    BuildRotate(a);
}

ZRModmat2D::ZRModmat2D(const ZRModmat& m)
    : ZRMatrix3D(m[0][0], m[0][1], m[0][3], m[1][0], m[1][1], m[1][3], m[3][0], m[3][1], m[3][3])
{
}

ZRModmat2D& ZRModmat2D::Translate(double tx, double ty, bool multiply)
{
    return Join(*this, ZRModmat2D(tx, ty), multiply);
}

ZRModmat2D& ZRModmat2D::Translate(const ZRPoint2D& t, bool multiply)
{
    return Join(*this, ZRModmat2D(t), multiply);
}

ZRModmat2D& ZRModmat2D::Scale(double sx, double sy, bool multiply)
{
    return Join(*this, ZRMatrix3D(sx, 0.0, 0.0, 0.0, sy, 0.0, 0.0, 0.0, 1.0), multiply);
}

ZRModmat2D& ZRModmat2D::Scale(const ZRPoint2D& s, bool multiply)
{
    return Scale(s.x, s.y, multiply);
}

ZRModmat2D& ZRModmat2D::Scale(const ZRPoint2D& centre, double sx, double sy, bool multiply)
{
    const ZRMatrix3D s(sx, 0.0, 0.0, 0.0, sy, 0.0, 0.0, 0.0, 1.0);
    return Join(*this, AboutCentre(centre, s), multiply);
}

ZRModmat2D& ZRModmat2D::Scale(const ZRPoint2D& centre, const ZRPoint2D& s, bool multiply)
{
    return Scale(centre, s.x, s.y, multiply);
}

ZRModmat2D& ZRModmat2D::Rotate(const ZRAngle& a, bool multiply)
{
    return Join(*this, ZRModmat2D(a), multiply);
}

ZRModmat2D& ZRModmat2D::Rotate(const ZRPoint2D& centre, const ZRAngle& a, bool multiply)
{
    return Join(*this, AboutCentre(centre, ZRModmat2D(a)), multiply);
}

ZRModmat2D& ZRModmat2D::XForm(const ZRModmat2D& b, bool multiply)
{
    const ZRModmat2D copy(b);
    return Join(*this, copy, multiply);
}

void ZRModmat2D::XFormPnt(const ZRPoint2D& p, ZRPoint2D& out) const
{
    const double x = p.x * m_row[0].x + p.y * m_row[1].x + m_row[2].x;
    const double y = p.x * m_row[0].y + p.y * m_row[1].y + m_row[2].y;
    out.Set(x, y);
}

void ZRModmat2D::XFormPnt(const ZRPoint3D& p, ZRPoint2D& out) const
{
    XFormPnt(ZRPoint2D(p.x, p.y), out);
}

void ZRModmat2D::XFormPnt(const ZRPoint2D& p, ZRPoint3D& out) const
{
    ZRPoint2D r;
    XFormPnt(p, r);
    out.Set(r.x, r.y, 0.0);
}

void ZRModmat2D::XFormPnt(const ZRPoint3D& p, ZRPoint3D& out) const
{
    ZRPoint2D r;
    XFormPnt(ZRPoint2D(p.x, p.y), r);
    out.Set(r.x, r.y, p.z);
}

ZRModmat2D& ZRModmat2D::Stretch2D(const ZRModmat2D& s, const ZRModmat& a, const ZRModmat& b)
{
    const ZRModmat2D pa(a);
    const ZRModmat2D pb(b);
    *this = ZRModmat2D(pb * !pa * s * pa * !pb);
    return *this;
}

void ZRModmat2D::BuildRotate(const ZRAngle& a)
{
    const double c = a.Cos(), s = a.Sin();
    m_row[0].x = c;
    m_row[0].y = s;
    m_row[1].x = -s;
    m_row[1].y = c;
}
