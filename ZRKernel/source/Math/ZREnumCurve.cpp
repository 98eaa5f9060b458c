// Enumerators that step along a cubic curve segment in a fixed number of parameter steps.
#include "ZREnumCurve.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRCurve.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"

#include <cmath>

ZREnumCurve::ZREnumCurve() : m_coef(), m_prev() {}

ZREnumCurve::ZREnumCurve(const ZRCurve& c, unsigned short n) : ZREnumCurve()
{
    Set(c, n);
}

ZREnumCurve& ZREnumCurve::Set(const ZRCurve& c, unsigned short n)
{
    c.CalcCoef(m_coef);
    m_steps.Start(n);
    return *this;
}

ZREnumCurve& ZREnumCurve::Set()
{
    m_steps.skipFirst = false;
    return *this;
}

void ZREnumCurve::Initialize()
{
    m_steps.Restart();
}

ZRPoint3D ZREnumCurve::At(double t) const
{
    return ZRCurve::InterpolatePosition(m_coef, t);
}

bool ZREnumCurve::Enumerate(ZRPoint3D& p)
{
    return m_steps.NextPoint(p, [this](double t) { return At(t); });
}

bool ZREnumCurve::Enumerate(ZRPoint3D& p, ZRPoint3D& tangent)
{
    const double t = m_steps.param;
    if (!m_steps.NextPoint(p, [this](double u) { return At(u); }))
        return false;
    tangent = ZRCurve::InterpolateTangent(m_coef, t);
    return true;
}

bool ZREnumCurve::Enumerate(ZRLine3D& l)
{
    return m_steps.NextChord(m_prev, l, [this](double t) { return At(t); });
}

ZREnumCurve2::ZREnumCurve2() : m_coef(), m_prev() {}

ZREnumCurve2::ZREnumCurve2(const ZRCurve2& c, unsigned short n) : ZREnumCurve2()
{
    Set(c, n);
}

ZREnumCurve2& ZREnumCurve2::Set(const ZRCurve2& c, unsigned short n)
{
    c.CalcCoef(m_coef);
    m_steps.Start(n);
    return *this;
}

ZREnumCurve2& ZREnumCurve2::Set()
{
    m_steps.skipFirst = false;
    return *this;
}

void ZREnumCurve2::Initialize()
{
    m_steps.Restart();
}

ZRPoint3D ZREnumCurve2::At(double t) const
{
    return ZRPoint3D(ZRCurve2::InterpolatePosition(m_coef, t));
}

bool ZREnumCurve2::Enumerate(ZRPoint3D& p)
{
    return m_steps.NextPoint(p, [this](double t) { return At(t); });
}

bool ZREnumCurve2::Enumerate(ZRLine3D& l)
{
    return m_steps.NextChord(m_prev, l, [this](double t) { return At(t); });
}

bool ZREnumCurve2::Enumerate(ZRModmat& m)
{
    if (!m_steps.Step())
        return false;
    const double t = m_steps.param;
    ZRPoint2D d = ZRCurve2::InterpolateTangent(m_coef, t);
    d.Unitize();
    m.Set(ZRAngle(GMath::Halfpi), 0);
    double a = 0.0;
    if (std::fabs(d.x) > GMath::Tight || std::fabs(d.y) > GMath::Tight)
        a = GMath::Mod(std::atan2(d.y, d.x), GMath::Twopi);
    m.Rotate(ZRAngle(a - GMath::Halfpi), 2, true);
    const ZRPoint2D p = ZRCurve2::InterpolatePosition(m_coef, t);
    m.Translate(p.x, p.y, 0.0, true);
    m_steps.Advance();
    return true;
}
