// The distance rubber band: the line and its length text on the offset line that keeps it
// upright.
#include "ZRDragDistLine.h"

#include "DragPointSource.h"
#include "GMath.h"
#include "ZRAngle.h"
#include "ZRDisplayInterface.h"
#include "ZRPoint3D.h"
#include "ZRString.h"
#include "ZRUnits.h"

#include <cmath>

zr::DragPointSource::~DragPointSource() = default;

ZRDragDistLine::ZRDragDistLine(ZRDisplayInterface* display, zr::DragPointSource* pointTool)
    : ZRDragLine(display), m_pPointTool(pointTool)
{
}

ZRDragDistLine::~ZRDragDistLine() = default;

void ZRDragDistLine::Display()
{
    ZRDragLine::Display();
    if (!ZRDisplayInterface::m_bDragDimDisplay || m_aPoints.IsEmpty() || m_pPointTool == nullptr)
        return;
    const int taken = m_pPointTool->GetDragPointCount();
    const int maximum = m_pPointTool->GetDragPointMaximum();
    if (taken < 1 || !(maximum < 0 || maximum > taken))
        return;

    const ZRPoint2D a = m_aPoints[GetNumPoints() - 1];
    const ZRPoint2D b = m_ptCurrent;
    const ZRPoint3D n3 = GMath::CrossUnit(ZRPoint3D(0, 0, 1), ZRPoint3D(b.x - a.x, b.y - a.y, 0));
    const ZRPoint2D n(n3.x, n3.y);
    const ZRPoint2D a1 = a + n * kTextOffset, b1 = b + n * kTextOffset;
    const ZRPoint2D a2 = a - n * kTextOffset, b2 = b - n * kTextOffset;

    const ZRString text(ZRConvertToUnit(World(a).Dist(World(b)), false));
    const double h = ZRDisplayInterface::m_dDragDimFontSize * 4.0;
    ZRPoint3D min, max;
    double w = 0.0;
    if (GetTextExtentScr(text, min, max, h))
        w = std::fabs(max.x - min.x);

    // The direction is measured from the view's y axis towards its x axis.
    const double phi = GMath::Atan2pi(b1.x - a1.x, b1.y - a1.y);
    const double psi = -phi - GMath::Halfpi;
    const ZRPoint2D e(std::cos(psi) * w / 2.0, std::sin(psi) * w / 2.0);
    const ZRPoint2D u = (a1 + b1) * 0.5 + e;
    const ZRPoint2D v = (a2 + b2) * 0.5 - e;
    const double tau = GMath::Pi + psi;
    if (tau > GMath::Halfpi || tau < -GMath::Halfpi)
        DrawTextScr(text, v, h, ZRAngle(tau - GMath::Pi));
    else
        DrawTextScr(text, u, h, ZRAngle(tau));
}

void ZRDragDistLine::Erase(ZRViewInfo*)
{
    Display();
}
