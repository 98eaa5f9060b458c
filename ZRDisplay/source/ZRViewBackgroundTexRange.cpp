// Where the background picture's texture lands on a frame.
#include "ZRPoint2D.h"
#include "ZRViewBackground.h"
#include "ZRViewInfo.h"

#include <cmath>

ZRViewBackgroundTexRange ZRViewBackground::GetTexRange(const ZRViewInfo& view, int texWidth,
                                                       int texHeight,
                                                       const ZRPoint2D& offset) const
{
    const ZRRect& tsa = view.GetTotalScreenArea();
    const ZRRect& tva = view.GetTotalViewArea();
    const ZRRect& va = view.GetViewArea();

    const double aspect = tsa.Height() > 0.0 ? tsa.Width() / tsa.Height() : 1.0;
    const double tvaW = tva.Width() > 0.0 ? tva.Width() : 1.0;
    const double tvaH = tva.Height() > 0.0 ? tva.Height() : 1.0;
    const double fx1 = (va.min.x - tva.min.x) / tvaW;
    const double fx2 = (va.max.x - tva.min.x) / tvaW;
    const double fy1 = (va.min.y - tva.min.y) / tvaH;
    const double fy2 = (va.max.y - tva.min.y) / tvaH;

    const double texAspect =
        (texWidth > 0 && texHeight > 0) ? static_cast<double>(texWidth) / texHeight : 1.0;
    double uMin = 0.0, uMax = 1.0, vMin = 0.0, vMax = 1.0;
    if (texAspect > aspect)
    {
        uMin = (1.0 - aspect / texAspect) * 0.5;
        uMax = 1.0 - uMin;
    }
    else
    {
        vMin = (1.0 - texAspect / aspect) * 0.5;
        vMax = 1.0 - vMin;
    }

    const double scale = m_dScale != 0.0 ? m_dScale : 1.0;
    const double uLo = -m_dX + uMin / scale, uHi = -m_dX + uMax / scale;
    const double vLo = m_dY + vMin / scale, vHi = m_dY + vMax / scale;

    const double uLo2 = uLo + std::fabs(uHi - uLo) * offset.x;
    const double rangeU = std::fabs(uHi + std::fabs(uHi - uLo2) * offset.x - uLo2);
    const double vLo2 = vLo + std::fabs(vHi - vLo) * offset.y;
    const double rangeV = std::fabs(vHi + std::fabs(vHi - vLo2) * offset.y - vLo2);

    ZRViewBackgroundTexRange r;
    r.s1 = uLo2 + rangeU * fx1;
    r.s2 = uLo2 + rangeU * fx2;
    r.t1 = vLo2 + rangeV * fy1;
    r.t2 = vLo2 + rangeV * fy2;
    return r;
}
