// The cross-hair overlay: the cursor point and the angle-lock guide's text.
#include "ZRDrawCrossCursor.h"

#include "CString.h"
#include "GMath.h"
#include "ZRUnits.h"

#include <cmath>

ZRDrawCrossCursor::ZRDrawCrossCursor(ZRProcBase* tool) : m_pTool(tool)
{
    m_nViewFlags = 0x20000;
}

ZRDrawCrossCursor::~ZRDrawCrossCursor() = default;

void ZRDrawCrossCursor::Init(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint)
{
    m_ptView = viewPoint;
    m_ptWorld = worldPoint;
}

void ZRDrawCrossCursor::Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint)
{
    m_ptView = viewPoint;
    m_ptWorld = worldPoint;
}

double ZRDrawCrossCursor::GuideAngle(double lockAngle)
{
    double a = GMath::Mod(lockAngle, 360.0);
    if (a >= 180.0)
        a -= 360.0;
    a = std::fabs(a);
    if (a > 90.0)
        a = 180.0 - a;
    return a;
}

ZRString ZRDrawCrossCursor::GuideText(double lockAngle)
{
    const CString number = ZRConvertToAngle(GuideAngle(lockAngle), false);
    ZRString text(" ");
    text += static_cast<const char*>(number);
    text += "\xC2\xB0 ";
    return text;
}
