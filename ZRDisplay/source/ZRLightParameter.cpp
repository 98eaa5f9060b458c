// Light settings: defaults, copies, dialog merges and the property collection.
#include "ZRLightParameter.h"

#include "GMath.h"
#include "ZRLightParameterDialogData.h"
#include "ZRPropertyColl.h"

#include <cmath>

namespace
{

template <class T> bool Take(bool same, T& field, const T& value, bool differ, bool checkOnly)
{
    if (!same || !differ)
        return false;
    if (!checkOnly)
        field = value;
    return true;
}

} // namespace

ZRLightParameter::ZRLightParameter()
{
    Init();
}

void ZRLightParameter::Init()
{
    m_bOn = true;
    m_nType = 0;
    m_cColor = ZRColor(1.0f, 1.0f, 1.0f, 0.0f);
    m_dIntensity = 100.0;
    m_dVisible = 0.0;
    m_bShadow = true;
    m_dSpotAngle = 30.0;
    m_dSpotFocus = 50.0;
    m_dSpotAttenuation = 0.0;
    m_nSpotType = 0;
}

void ZRLightParameter::Init(const ZRLightParameter& other)
{
    *this = other;
}

void ZRLightParameter::Replace(const ZRLightParameter& other)
{
    m_bOn = other.m_bOn;
    m_cColor = other.m_cColor;
    m_dIntensity = other.m_dIntensity;
    m_dVisible = other.m_dVisible;
    m_bShadow = other.m_bShadow;
    if (m_nType == other.m_nType && (m_nType == 1 || m_nType == 6))
    {
        m_dSpotAngle = other.m_dSpotAngle;
        m_dSpotFocus = other.m_dSpotFocus;
        m_dSpotAttenuation = other.m_dSpotAttenuation;
        m_nSpotType = other.m_nSpotType;
    }
}

bool ZRLightParameter::UpdateConfiguration(const ZRLightParameterDialogData& d, bool checkOnly)
{
    bool changed = false;
    changed |= Take(d.m_bSameOn, m_bOn, d.m_bOn, m_bOn != d.m_bOn, checkOnly);
    changed |= Take(d.m_bSameType, m_nType, d.m_nType, m_nType != d.m_nType, checkOnly);
    changed |= Take(d.m_bSameColor, m_cColor, d.m_cColor, m_cColor != d.m_cColor, checkOnly);
    changed |= Take(d.m_bSameIntensity, m_dIntensity, d.m_dIntensity,
                    !GMath::IsEqual(m_dIntensity, d.m_dIntensity, GMath::Tight), checkOnly);
    changed |= Take(d.m_bSameVisible, m_dVisible, d.m_dVisible,
                    !GMath::IsEqual(m_dVisible, d.m_dVisible, GMath::Tight), checkOnly);
    changed |= Take(d.m_bSameShadow, m_bShadow, d.m_bShadow, m_bShadow != d.m_bShadow, checkOnly);
    changed |= Take(d.m_bSameSpotAngle, m_dSpotAngle, d.m_dSpotAngle,
                    !GMath::IsEqual(m_dSpotAngle, d.m_dSpotAngle, GMath::Tight), checkOnly);
    changed |= Take(d.m_bSameSpotFocus, m_dSpotFocus, d.m_dSpotFocus,
                    !GMath::IsEqual(m_dSpotFocus, d.m_dSpotFocus, GMath::Tight), checkOnly);
    changed |=
        Take(d.m_bSameSpotAttenuation, m_dSpotAttenuation, d.m_dSpotAttenuation,
             !GMath::IsEqual(m_dSpotAttenuation, d.m_dSpotAttenuation, GMath::Tight), checkOnly);
    changed |= Take(d.m_bSameSpotType, m_nSpotType, d.m_nSpotType, m_nSpotType != d.m_nSpotType,
                    checkOnly);
    return changed;
}

void ZRLightParameter::LocalSave(ZRPropertyColl& coll) const
{
    coll.Add("LightOn", m_bOn);
    coll.Add("LightType", m_nType);
    coll.Add("Color", m_cColor);
    coll.Add("Intensity", m_dIntensity);
    coll.Add("Visible", m_dVisible);
    coll.Add("Shadow", m_bShadow);
    coll.Add("SpotAngle", m_dSpotAngle);
    coll.Add("SpotFocus", m_dSpotFocus);
    coll.Add("SpotAttenuation", m_dSpotAttenuation);
    coll.Add("SpotType", m_nSpotType);
}

void ZRLightParameter::LocalRead(const ZRPropertyColl& coll, int)
{
    coll.Get("LightOn", m_bOn);
    if (!coll.Get("LightType", m_nType))
        m_nType = 0;
    coll.Get("Color", m_cColor);
    coll.Get("Intensity", m_dIntensity);
    if (!coll.Get("Visible", m_dVisible))
    {
        // A record without the value gets the default of the type just read.
        const bool half = m_nType == 1 || m_nType == 2 || m_nType == 3 || m_nType == 6;
        m_dVisible = half ? 50.0 : 0.0;
    }
    coll.Get("Shadow", m_bShadow);
    coll.Get("SpotAngle", m_dSpotAngle);
    coll.Get("SpotFocus", m_dSpotFocus);
    coll.Get("SpotAttenuation", m_dSpotAttenuation);
    coll.Get("SpotType", m_nSpotType);
}
