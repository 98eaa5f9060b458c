// The outline contours of a text, grouped into one figure per character.
#include "ZRQGraphicsPath.h"

#include "ZRPoint2D.h"
#include "ZRPolygon.h"

#include <cmath>

namespace
{
// Consecutive outline points closer than this in every coordinate collapse into one.
constexpr double PointTolerance = 0.025;
} // namespace

ZRQGraphicsPath::ZRQGraphicsPath() : m_newContour(true) {}

ZRQGraphicsPath::ZRQGraphicsPath(const ZRQGraphicsPath& other) = default;

ZRQGraphicsPath& ZRQGraphicsPath::operator=(const ZRQGraphicsPath& other) = default;

ZRQGraphicsPath::~ZRQGraphicsPath() = default;

void ZRQGraphicsPath::AddPoint(ZRPoint2D p)
{
    const ZRPoint3D q(p.x, p.y, 0.0);
    if (m_newContour || m_current.empty())
    {
        m_newContour = false;
        auto* contour = new ZRPolygon;
        contour->Add(q);
        m_current.push_back(contour);
        return;
    }
    ZRPolygon& contour = *m_current.back();
    if (contour.QueryNoPnts() > 0 && contour[contour.QueryNoPnts() - 1].IsNear(q, PointTolerance))
        return;
    contour.Add(q);
}

void ZRQGraphicsPath::Closepolygon()
{
    m_newContour = true;
}

void ZRQGraphicsPath::CloseFigure(char ch)
{
    m_newContour = true;
    if (!m_current.empty())
    {
        m_figures.push_back(m_current);
        m_figureChars.push_back(ch);
    }
    m_current.clear();
}
