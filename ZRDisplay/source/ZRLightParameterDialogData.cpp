// Light settings merged over several selected lights for the light dialog.
#include "ZRLightParameterDialogData.h"

#include "GMath.h"

#include <cmath>

namespace
{

// Combo index i (1 to 10) lists spot profile kSpotTypes[i - 1].
constexpr int kSpotTypes[10] = {7, 8, 4, 9, 10, 1, 2, 3, 5, 6};

} // namespace

ZRLightParameterDialogData::ZRLightParameterDialogData() = default;

void ZRLightParameterDialogData::Init()
{
    m_bSameOn = m_bSameType = m_bSameColor = m_bSameIntensity = m_bSameUnused = true;
    m_bSameVisible = m_bSameShadow = m_bSameSpotAngle = m_bSameSpotFocus = true;
    m_bSameSpotAttenuation = m_bSameSpotType = true;
}

ZRLightParameterDialogData& ZRLightParameterDialogData::operator=(const ZRLightParameter& p)
{
    Init();
    ZRLightParameter::Init(p);
    return *this;
}

void ZRLightParameterDialogData::UpdateConfiguration(const ZRLightParameter& p)
{
    if (!m_bInitialized)
    {
        *this = p;
        m_bInitialized = true;
        return;
    }
    if (m_bOn != p.m_bOn)
        m_bSameOn = false;
    if (m_nType != p.m_nType)
        m_bSameType = false;
    if (m_cColor != p.m_cColor)
        m_bSameColor = false;
    if (!GMath::IsEqual(m_dIntensity, p.m_dIntensity, GMath::Tight))
        m_bSameIntensity = false;
    if (!GMath::IsEqual(m_dVisible, p.m_dVisible, GMath::Tight))
        m_bSameVisible = false;
    if (m_bShadow != p.m_bShadow)
        m_bSameShadow = false;
    if (!GMath::IsEqual(m_dSpotAngle, p.m_dSpotAngle, GMath::Tight))
        m_bSameSpotAngle = false;
    if (!GMath::IsEqual(m_dSpotFocus, p.m_dSpotFocus, GMath::Tight))
        m_bSameSpotFocus = false;
    if (!GMath::IsEqual(m_dSpotAttenuation, p.m_dSpotAttenuation, GMath::Tight))
        m_bSameSpotAttenuation = false;
    if (m_nSpotType != p.m_nSpotType)
        m_bSameSpotType = false;
}

int ZRLightParameterDialogData::GetSpotTypeFromIndex(int index)
{
    return index >= 1 && index <= 10 ? kSpotTypes[index - 1] : 0;
}

int ZRLightParameterDialogData::GetIndexFromSpotType(int spotType)
{
    for (int i = 0; i < 10; ++i)
        if (kSpotTypes[i] == spotType)
            return i + 1;
    return 0;
}
