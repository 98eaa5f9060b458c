// Enumerators that step along a cubic curve segment in a fixed number of parameter steps.
#include "ZREnumCurve.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRCurve.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"

#include <cmath>

ZREnumCurve::ZREnumCurve() : m_skipFirst(false), m_coef(), m_prev() {}

ZREnumCurve::ZREnumCurve(const ZRCurve& c, unsigned short n) : ZREnumCurve()
{
    Set(c, n);
}

ZREnumCurve& ZREnumCurve::Set(const ZRCurve& c, unsigned short n)
{
    c.CalcCoef(m_coef);
    m_segments = n ? n : 10;
    m_skipFirst = false;
    Initialize();
    return *this;
}

ZREnumCurve& ZREnumCurve::Set()
{
    m_skipFirst = false;
    return *this;
}

void ZREnumCurve::Initialize()
{
    m_step = 1.0 / m_segments;
    m_begin = true;
    m_firstIter = true;
    m_param = m_skipFirst ? m_step : 0.0;
    m_counter = m_skipFirst ? 1 : 0;
}

bool ZREnumCurve::Step()
{
    if (m_begin)
        m_begin = false;
    else
        m_firstIter = false;
    return m_counter <= m_segments;
}

ZRPoint3D ZREnumCurve::At(double t) const
{
    return ZRCurve::InterpolatePosition(m_coef, t);
}

bool ZREnumCurve::Enumerate(ZRPoint3D& p)
{
    if (!Step())
        return false;
    p = At(m_param);
    ++m_counter;
    m_param += m_step;
    return true;
}

bool ZREnumCurve::Enumerate(ZRPoint3D& p, ZRPoint3D& tangent)
{
    if (!Step())
        return false;
    p = At(m_param);
    tangent = ZRCurve::InterpolateTangent(m_coef, m_param);
    ++m_counter;
    m_param += m_step;
    return true;
}

bool ZREnumCurve::Enumerate(ZRLine3D& l)
{
    const bool first = m_begin;
    if (!Step())
        return false;
    if (first)
    {
        m_prev = At(m_param);
        ++m_counter;
        m_param += m_step;
        if (m_counter > m_segments)
            return false;
    }
    const ZRPoint3D p = At(m_param);
    l.Set(m_prev, p);
    m_prev = p;
    ++m_counter;
    m_param += m_step;
    return true;
}

ZREnumCurve2::ZREnumCurve2() : m_skipFirst(false), m_coef(), m_prev() {}

ZREnumCurve2::ZREnumCurve2(const ZRCurve2& c, unsigned short n) : ZREnumCurve2()
{
    Set(c, n);
}

ZREnumCurve2& ZREnumCurve2::Set(const ZRCurve2& c, unsigned short n)
{
    c.CalcCoef(m_coef);
    m_segments = n ? n : 10;
    m_skipFirst = false;
    Initialize();
    return *this;
}

ZREnumCurve2& ZREnumCurve2::Set()
{
    m_skipFirst = false;
    return *this;
}

void ZREnumCurve2::Initialize()
{
    m_step = 1.0 / m_segments;
    m_begin = true;
    m_firstIter = true;
    m_param = m_skipFirst ? m_step : 0.0;
    m_counter = m_skipFirst ? 1 : 0;
}

bool ZREnumCurve2::Step()
{
    if (m_begin)
        m_begin = false;
    else
        m_firstIter = false;
    return m_counter <= m_segments;
}

ZRPoint3D ZREnumCurve2::At(double t) const
{
    return ZRPoint3D(ZRCurve2::InterpolatePosition(m_coef, t));
}

bool ZREnumCurve2::Enumerate(ZRPoint3D& p)
{
    if (!Step())
        return false;
    p = At(m_param);
    ++m_counter;
    m_param += m_step;
    return true;
}

bool ZREnumCurve2::Enumerate(ZRLine3D& l)
{
    const bool first = m_begin;
    if (!Step())
        return false;
    if (first)
    {
        m_prev = At(m_param);
        ++m_counter;
        m_param += m_step;
        if (m_counter > m_segments)
            return false;
    }
    const ZRPoint3D p = At(m_param);
    l.Set(m_prev, p);
    m_prev = p;
    ++m_counter;
    m_param += m_step;
    return true;
}

bool ZREnumCurve2::Enumerate(ZRModmat& m)
{
    if (!Step())
        return false;
    ZRPoint2D d = ZRCurve2::InterpolateTangent(m_coef, m_param);
    d.Unitize();
    m.Set(ZRAngle(GMath::Halfpi), 0);
    double a = 0.0;
    if (std::fabs(d.x) > GMath::Tight || std::fabs(d.y) > GMath::Tight)
        a = GMath::Mod(std::atan2(d.y, d.x), GMath::Twopi);
    m.Rotate(ZRAngle(a - GMath::Halfpi), 2, true);
    const ZRPoint2D p = ZRCurve2::InterpolatePosition(m_coef, m_param);
    m.Translate(p.x, p.y, 0.0, true);
    ++m_counter;
    m_param += m_step;
    return true;
}
