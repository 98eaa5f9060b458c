// The walker along a multi-element polyline, by path distance or by chord length.
#include "ZREnumMPolyline.h"

#include "GMath.h"
#include "ZRArc.h"
#include "ZRPoint2D.h"

#include <cmath>
#include <utility>

ZREnumMPolyline::ZREnumMPolyline() : m_pPolyline(nullptr)
{
    Restart();
}

ZREnumMPolyline::ZREnumMPolyline(const ZRMPolyline& polyline) : m_pPolyline(&polyline)
{
    Restart();
}

ZREnumMPolyline& ZREnumMPolyline::Set()
{
    m_pPolyline = nullptr;
    Restart();
    return *this;
}

ZREnumMPolyline& ZREnumMPolyline::Set(const ZRMPolyline& polyline)
{
    m_pPolyline = &polyline;
    Restart();
    return *this;
}

void ZREnumMPolyline::Restart()
{
    m_iCurElement = 0;
    m_dCurStart = 0.0;
    m_dCurEnd = 0.0;
    m_dPos = 0.0;
    m_dLength = 0.0;
    m_bFirst = true;
}

bool ZREnumMPolyline::Enumerate(ZRPoint3D&)
{
    return m_pPolyline != nullptr;
}

bool ZREnumMPolyline::Enumerate(ZRPoint3D& point, double step, bool chord)
{
    if (m_bFirst && !First(step, chord))
        return false;
    if (!m_pPolyline || m_pPolyline->GetNumKnots() == 0)
        return false;
    if (!chord)
        return StepDistance(point, step);
    return step > 0.0 ? StepChordForward(point, step) : StepChordBackward(point, step);
}

bool ZREnumMPolyline::First(double step, bool chord)
{
    if (!m_pPolyline || m_pPolyline->GetNumKnots() == 0)
        return false;
    const ZRMPolyline& pl = *m_pPolyline;
    m_dLength = pl.CalcLength();
    m_dPos = 0.0;
    // A backward chord walk starts at the last element. A distance walk always starts at the
    // start point, so one that steps backwards first simply runs off the start.
    m_iCurElement = chord && step <= 0.0 ? pl.GetNumKnots() - 1 : 0;
    m_dCurStart = 0.0;
    m_dCurEnd = pl.GetElement(0).CalcLength(pl.GetStartPoint());
    m_bFirst = false;
    return true;
}

bool ZREnumMPolyline::StepDistance(ZRPoint3D& point, double step)
{
    const ZRMPolyline& pl = *m_pPolyline;
    m_dPos += step;
    if (m_dPos < m_dCurStart)
    {
        while (m_dPos < m_dCurStart)
        {
            if (m_iCurElement <= 0)
                return false;
            --m_iCurElement;
            m_dCurEnd = m_dCurStart;
            m_dCurStart =
                m_dCurEnd - pl.GetElement(m_iCurElement).CalcLength(pl.GetPrevPoint(m_iCurElement));
        }
    }
    else if (m_dPos > m_dCurEnd)
    {
        while (m_dPos > m_dCurEnd)
        {
            if (m_iCurElement >= pl.GetNumKnots() - 1)
                return false;
            ++m_iCurElement;
            m_dCurStart = m_dCurEnd;
            m_dCurEnd += pl.GetElement(m_iCurElement).CalcLength(pl.GetPrevPoint(m_iCurElement));
        }
    }
    return pl.GetElement(m_iCurElement)
        .InterpolatePosition(pl.GetPrevPoint(m_iCurElement), point, m_dPos - m_dCurStart);
}

namespace
{
// The crossings of one element with the circle of the chord and their remaining lengths.
struct Crossings
{
    short count = 0;
    ZRPoint2D r1;
    ZRPoint2D r2;
    double current = 0.0;
    double rest1 = 0.0;
    double rest2 = 0.0;
};

Crossings Cross(const ZRMPolyline& pl, int i, const ZRArc& circle, const ZRPoint3D& point)
{
    Crossings c;
    const ZRMPolylineElement& e = pl.GetElement(i);
    const ZRPoint3D& prev = pl.GetPrevPoint(i);
    c.count = e.Intersect(circle, c.r1, c.r2, true, true);
    c.current = e.CalcSection(prev, point);
    if (c.count >= 1)
        c.rest1 = e.CalcSection(prev, ZRPoint3D(c.r1));
    if (c.count == 2)
    {
        c.rest2 = e.CalcSection(prev, ZRPoint3D(c.r2));
        // A current point that is not inside the element lies before it.
        if (c.current == 0.0)
            c.current = e.CalcLength(prev);
    }
    return c;
}

bool Take(ZRPoint3D& point, const ZRPoint2D& r)
{
    point.Set(r.x, r.y, 0.0);
    return true;
}
} // namespace

bool ZREnumMPolyline::StepChordForward(ZRPoint3D& point, double step)
{
    const ZRMPolyline& pl = *m_pPolyline;
    const ZRArc circle(std::fabs(step), 0.0, GMath::Twopi, ZRPoint2D(point.x, point.y), true);
    for (int i = m_iCurElement < 0 ? 0 : m_iCurElement; i < pl.GetNumKnots(); ++i)
    {
        const Crossings c = Cross(pl, i, circle, point);
        if (c.count == 2)
        {
            if (c.rest1 > c.rest2)
            {
                m_iCurElement = i;
                return Take(point, c.r2);
            }
            const double w1 = std::fabs(c.current - c.rest1 - step);
            const double w2 = std::fabs(c.current - c.rest2 - step);
            if (w1 > step && w2 < step)
            {
                m_iCurElement = i;
                return Take(point, c.r2);
            }
            if (w1 < step)
            {
                m_iCurElement = i;
                return Take(point, c.r1);
            }
        }
        else if (c.count == 1)
        {
            // A crossing behind the current point does not count.
            if (c.current > 0.0 && c.rest1 > 0.0 && c.current < c.rest1)
                continue;
            m_iCurElement = i;
            return Take(point, c.r1);
        }
    }
    return false;
}

bool ZREnumMPolyline::StepChordBackward(ZRPoint3D& point, double step)
{
    const ZRMPolyline& pl = *m_pPolyline;
    const double size = std::fabs(step);
    const ZRArc circle(size, 0.0, GMath::Twopi, ZRPoint2D(point.x, point.y), true);
    const int last = pl.GetNumKnots() - 1;
    for (int i = m_iCurElement > last ? last : m_iCurElement; i >= 0; --i)
    {
        Crossings c = Cross(pl, i, circle, point);
        if (c.count == 2)
        {
            // The two crossings are compared in the order of the element's direction: r2 is
            // the one nearer to the element's start.
            if (c.rest1 > c.rest2)
            {
                std::swap(c.r1, c.r2);
                std::swap(c.rest1, c.rest2);
            }
            if (c.rest2 > c.rest1)
            {
                m_iCurElement = i;
                return Take(point, c.r2);
            }
            const double d1 = std::fabs(c.current - c.rest1 - size);
            const double d2 = std::fabs(c.current - c.rest2 - size);
            if (d1 < size)
            {
                m_iCurElement = i;
                return Take(point, d2 > size ? c.r2 : c.r1);
            }
        }
        else if (c.count == 1)
        {
            // A crossing ahead of the current point does not count.
            if (c.current > 0.0 && c.rest1 > 0.0 && c.current > c.rest1)
                continue;
            m_iCurElement = i;
            return Take(point, c.r1);
        }
    }
    return false;
}
