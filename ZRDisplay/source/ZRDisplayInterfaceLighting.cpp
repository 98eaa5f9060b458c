// The document's effective daylight values and the sun direction.
#include "ZRDisplayInterface.h"

#include "ZRModmat.h"

#include <algorithm>

double ZRDisplayInterface::GetModelDayLightIntensity(bool effective) const
{
    if (!effective)
        return m_dDayLightIntensity;
    const double sky = m_dDayLightIntensity * (m_bDayLightEnable ? 1.0 : 0.0);
    if (sky <= 0.0)
        return 0.0;
    return m_dDayLightIntensity * 0.3 / std::max(sky, 0.3);
}

double ZRDisplayInterface::GetModelDayLightSunIntensity(bool effective) const
{
    if (!effective)
        return m_dSunIntensity;
    const double total = m_dDayLightIntensity * (m_bDayLightEnable ? 1.0 : 0.0) +
                         m_dSunIntensity * (m_bSunEnable ? 1.0 : 0.0);
    if (total <= 0.0)
        return 0.0;
    return m_dSunIntensity / std::max(total, 0.3);
}

ZRColor ZRDisplayInterface::GetModelDayLightColor(bool effective) const
{
    ZRColor c = m_cDayLightColor;
    if (effective && m_bDayLightWhiteBalance)
        c.GreyScale();
    return c;
}

ZRColor ZRDisplayInterface::GetModelDayLightSunColor(bool effective) const
{
    ZRColor c = m_cSunColor;
    if (effective && m_bDayLightWhiteBalance)
        c.GreyScale();
    return c;
}

ZRPoint3D ZRDisplayInterface::GetModelDayLightSunDirection() const
{
    const ZRPoint3D origin(0.0, 0.0, 0.0);
    ZRPoint3D v(0.0, 1.0, 0.0);
    ZRPoint3D a(1.0, 0.0, 0.0);
    // The altitude turns about the east axis of the north angle alone, not the azimuth.
    ZRModmat north;
    north.Rotate(origin, m_cSunNorthAngle, 2, false);
    north.XFormPnt(a, a);
    ZRModmat turn;
    turn.Rotate(origin, m_cSunNorthAngle, 2, false);
    turn.Rotate(origin, m_cSunAzimuthAngle, 2, true);
    turn.XFormPnt(v, v);
    ZRModmat lift;
    lift.Rotate(origin, a, m_cSunAltitudeAngle, false);
    lift.XFormPnt(v, v);
    return -v;
}
