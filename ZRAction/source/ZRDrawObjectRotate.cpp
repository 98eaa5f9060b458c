// The rotate preview.
#include "ZRDrawObjectRotate.h"

#include "GMath.h"
#include "ZRModmat.h"
#include "ZRProcBase.h"
#include "ZRString.h"
#include "ZRViewInfo.h"

#include <cmath>

namespace
{
// The difference of two angles brought into (-pi, pi].
double AngleDifference(double a, double b)
{
    double d = std::fmod(a - b, 2.0 * M_PI);
    if (d > M_PI)
        d -= 2.0 * M_PI;
    else if (d <= -M_PI)
        d += 2.0 * M_PI;
    return d;
}
} // namespace

ZRDrawObjectRotate::ZRDrawObjectRotate(ZRProcBase* tool, ZRSelectList* list, const ZRPoint3D& pivot)
    : ZRDrawHighlightObject(list, false, false, false), m_ptPivot(pivot), m_ptReference(0, 0),
      m_ptAxis(0, 0, 1), m_pTool(tool)
{
}

ZRDrawObjectRotate::~ZRDrawObjectRotate()
{
    StopAnimation();
}

ZRViewInfo* ZRDrawObjectRotate::ToolView() const
{
    return m_pTool != nullptr ? m_pTool->GetViewInfo() : nullptr;
}

void ZRDrawObjectRotate::SetRotation(double radians)
{
    m_cMat.Identity();
    m_cMat.Rotate(m_ptPivot, m_ptAxis, ZRAngle(radians), false);
}

void ZRDrawObjectRotate::ShowAt(double radians)
{
    StopAnimation();
    m_dShownAngle = radians;
    SetRotation(radians);
}

void ZRDrawObjectRotate::Reset()
{
    m_dAngle = 0.0;
    ShowAt(0.0);
}

void ZRDrawObjectRotate::SetRotAngle(double radians, bool animate)
{
    m_dAngle = radians;
    if (animate)
        StartAnimation(ToolView());
    else
        ShowAt(radians);
}

void ZRDrawObjectRotate::SetAxis(const ZRPoint3D& axis)
{
    m_ptAxis = axis;
    Reset();
}

void ZRDrawObjectRotate::SetPivot(const ZRPoint3D& pivot)
{
    m_ptPivot = pivot;
    Reset();
}

void ZRDrawObjectRotate::Init(const ZRPoint2D& viewPoint, const ZRPoint3D&)
{
    m_ptReference = viewPoint;
    Reset();
}

void ZRDrawObjectRotate::Update(const ZRPoint2D& viewPoint, const ZRPoint3D&)
{
    ZRViewInfo* vi = ToolView();
    if (vi == nullptr)
        return;
    const ZRPoint2D p = vi->XFormPointWorld2View(m_ptPivot);
    const double a0 = GMath::Atan2pi(m_ptReference.y - p.y, p.x - m_ptReference.x);
    const double a1 = GMath::Atan2pi(viewPoint.y - p.y, p.x - viewPoint.x);
    SetRotAngle(a0 - a1, false);
}

void ZRDrawObjectRotate::Update(double degrees, double relative, double)
{
    if (relative == 0.0)
        m_dAngle = degrees * M_PI / 180.0;
    else
        m_dAngle += relative * M_PI / 180.0;
    StartAnimation(ToolView());
}

void ZRDrawObjectRotate::Animate()
{
    const double decay = ZRAnimation::m_dDecay;
    m_dShownAngle = m_dAngle * (1.0 - decay) + m_dShownAngle * decay;
    SetRotation(m_dShownAngle);
}

bool ZRDrawObjectRotate::IsFinished()
{
    return std::fabs(AngleDifference(m_dShownAngle, m_dAngle)) <= ArrivalAngle;
}

void ZRDrawObjectRotate::Finish()
{
    m_dShownAngle = m_dAngle;
    SetRotation(m_dShownAngle);
}

void ZRDrawObjectRotate::Draw(ZRViewInfo* vi)
{
    ZRDrawHighlightObject::Draw(vi);
    if (vi == nullptr || vi != ToolView() || std::fabs(m_dShownAngle) <= GMath::Loose ||
        !IsFinished())
        return;
    const ZRPoint2D centre = vi->XFormPointWorld2View(m_ptPivot);
    const double c = std::cos(m_dShownAngle);
    const double s = std::sin(m_dShownAngle);
    const ZRPoint2D d = m_ptReference - centre;
    const ZRPoint2D turned = centre + ZRPoint2D(d.x * c - d.y * s, d.x * s + d.y * c);
    const ECoordinateMode saved = GetCoordinateMode();
    SetCoordinateMode(COORDINATES_VIEW);
    SetColor(ZRColor(0.0f, 0.0f, 0.0f, 0.3f));
    DrawAngleDimension(vi, centre, m_ptReference, turned, 80.0, ZRString());
    SetCoordinateMode(saved);
}
