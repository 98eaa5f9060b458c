// The distance rubber band: the line and its length text on the offset line that keeps it
// upright.
#include "ZRDragDistLine.h"

#include "DragConstruction.h"
#include "DragPointSource.h"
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
    const ZRString text(ZRConvertToUnit(World(a).Dist(World(b)), false));
    const double h = ZRDisplayInterface::m_dDragDimFontSize * 4.0;
    ZRPoint3D min, max;
    double w = 0.0;
    if (GetTextExtentScr(text, min, max, h))
        w = std::fabs(max.x - min.x);
    ZRPoint2D at;
    double angle = 0.0;
    zr::DragLengthTextPlace(a, b, kTextOffset, w, at, angle);
    DrawTextScr(text, at, h, ZRAngle(angle));
}

void ZRDragDistLine::Erase(ZRViewInfo*)
{
    Display();
}
