// Ribbon categories: panels, picture strips, context and the place of their elements.
#include "CBCGPRibbonCategory.h"

#include "CBCGPBaseRibbonElement.h"
#include "CBCGPRibbonPanel.h"

#include <algorithm>

CBCGPRibbonCategory::CBCGPRibbonCategory(CBCGPRibbonBar* pParentRibbonBar, LPCTSTR lpszName,
                                         UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                         SIZE sizeSmallImage, SIZE sizeLargeImage)
    : m_pParentRibbonBar(pParentRibbonBar), m_strName(lpszName != nullptr ? lpszName : "")
{
    m_SmallImages.SetImageSize(sizeSmallImage);
    m_LargeImages.SetImageSize(sizeLargeImage);
    if (uiSmallImagesResID != 0)
        m_SmallImages.Load(uiSmallImagesResID);
    if (uiLargeImagesResID != 0)
        m_LargeImages.Load(uiLargeImagesResID);
}

CBCGPRibbonCategory::~CBCGPRibbonCategory() = default;

CBCGPRibbonPanel* CBCGPRibbonCategory::AddPanel(LPCTSTR lpszPanelName, int nImage)
{
    m_panels.push_back(std::make_unique<CBCGPRibbonPanel>(this, lpszPanelName, nImage));
    return m_panels.back().get();
}

CBCGPRibbonPanel* CBCGPRibbonCategory::GetPanel(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPanelCount() ? m_panels[size_t(nIndex)].get() : nullptr;
}

BOOL CBCGPRibbonCategory::RemovePanel(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetPanelCount())
        return FALSE;
    m_panels.erase(m_panels.begin() + nIndex);
    return TRUE;
}

CBCGPBaseRibbonElement* CBCGPRibbonCategory::FindByID(UINT uiCmdID) const
{
    for (const auto& panel : m_panels)
    {
        if (CBCGPBaseRibbonElement* element = panel->FindByID(uiCmdID))
            return element;
    }
    return nullptr;
}

void CBCGPRibbonCategory::GetElements(std::vector<CBCGPBaseRibbonElement*>& elements) const
{
    for (const auto& panel : m_panels)
        panel->GetElements(elements);
}

void CBCGPRibbonCategory::SetContext(UINT uiContextID, LPCTSTR lpszContextName, int nColor)
{
    m_uiContextID = uiContextID;
    m_strContextName = lpszContextName != nullptr ? lpszContextName : "";
    m_nColor = nColor;
}

int CBCGPRibbonCategory::GetLastVisibleElementRight(int rectRight) const
{
    int right = 0;
    bool any = false;
    for (const auto& panel : m_panels)
    {
        for (int i = 0; i < panel->GetCount(); ++i)
        {
            const CBCGPBaseRibbonElement* element = panel->GetElement(i);
            if (!element->IsVisible() || element->GetRect().IsRectEmpty())
                continue;
            right = any ? std::max<int>(right, element->GetRect().right) : element->GetRect().right;
            any = true;
        }
    }
    return any ? right : rectRight;
}
