// The tooltip kinds and their parameters.
#include "CBCGPTooltipManager.h"

IMPLEMENT_DYNCREATE(CBCGPToolTipCtrl, CObject)

CBCGPTooltipManager* g_pTooltipManager = nullptr;

CBCGPTooltipManager::CBCGPTooltipManager()
{
    if (g_pTooltipManager == nullptr)
        g_pTooltipManager = this;
}

CBCGPTooltipManager::~CBCGPTooltipManager()
{
    if (g_pTooltipManager == this)
        g_pTooltipManager = nullptr;
}

void CBCGPTooltipManager::SetTooltipParams(UINT nTypes, CRuntimeClass* pRTC,
                                           const CBCGPToolTipParams* pParams)
{
    for (UINT bit = 1; bit != 0 && bit <= 0x8000u; bit <<= 1)
    {
        if ((nTypes & bit) == 0)
            continue;
        Kind& kind = m_kinds[bit];
        kind.runtimeClass = pRTC;
        kind.params = pParams != nullptr ? *pParams : CBCGPToolTipParams();
    }
}

CRuntimeClass* CBCGPTooltipManager::GetTooltipClass(UINT nType) const
{
    const auto it = m_kinds.find(nType);
    return it != m_kinds.end() ? it->second.runtimeClass : nullptr;
}

CBCGPToolTipParams CBCGPTooltipManager::GetTooltipParams(UINT nType) const
{
    const auto it = m_kinds.find(nType);
    return it != m_kinds.end() ? it->second.params : CBCGPToolTipParams();
}

BOOL CBCGPTooltipManager::IsDescriptionShown(UINT nType)
{
    return g_pTooltipManager != nullptr ? g_pTooltipManager->GetTooltipParams(nType).m_bDrawDescription
                                        : TRUE;
}
