// Ribbon panels: their elements.
#include "CBCGPRibbonPanel.h"

#include "CBCGPBaseRibbonElement.h"
#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonCategory.h"

CBCGPRibbonPanel::CBCGPRibbonPanel(CBCGPRibbonCategory* pParent, LPCTSTR lpszName, int nImage)
    : m_pParent(pParent), m_strName(lpszName != nullptr ? lpszName : ""), m_nImage(nImage)
{
}

CBCGPRibbonPanel::~CBCGPRibbonPanel() = default;

void CBCGPRibbonPanel::Adopt(CBCGPBaseRibbonElement* pElem)
{
    pElem->SetContainers(this, nullptr, nullptr);
    if (auto* button = dynamic_cast<CBCGPRibbonButton*>(pElem))
    {
        for (int i = 0; i < button->GetSubItemCount(); ++i)
            button->GetSubItem(i)->SetContainers(this, nullptr, nullptr);
    }
}

void CBCGPRibbonPanel::Add(CBCGPBaseRibbonElement* pElem)
{
    Insert(pElem, GetCount());
}

void CBCGPRibbonPanel::Insert(CBCGPBaseRibbonElement* pElem, int nIndex)
{
    if (pElem == nullptr)
        return;
    Adopt(pElem);
    std::unique_ptr<CBCGPBaseRibbonElement> element(pElem);
    if (nIndex < 0 || nIndex >= GetCount())
        m_elements.push_back(std::move(element));
    else
        m_elements.insert(m_elements.begin() + nIndex, std::move(element));
}

void CBCGPRibbonPanel::AddSeparator()
{
    Add(new CBCGPRibbonSeparator);
}

BOOL CBCGPRibbonPanel::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_elements.erase(m_elements.begin() + nIndex);
    return TRUE;
}

void CBCGPRibbonPanel::RemoveAll()
{
    m_elements.clear();
}

BOOL CBCGPRibbonPanel::Replace(int nIndex, CBCGPBaseRibbonElement* pElem)
{
    std::unique_ptr<CBCGPBaseRibbonElement> element(pElem);
    if (!element || nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    Adopt(element.get());
    m_elements[size_t(nIndex)] = std::move(element);
    return TRUE;
}

CBCGPBaseRibbonElement* CBCGPRibbonPanel::GetElement(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_elements[size_t(nIndex)].get() : nullptr;
}

int CBCGPRibbonPanel::GetIndex(const CBCGPBaseRibbonElement* pElem) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (m_elements[size_t(i)].get() == pElem)
            return i;
    }
    return -1;
}

CBCGPBaseRibbonElement* CBCGPRibbonPanel::FindByID(UINT uiCmdID) const
{
    std::vector<CBCGPBaseRibbonElement*> elements;
    GetElements(elements);
    for (CBCGPBaseRibbonElement* element : elements)
    {
        if (element->GetID() == uiCmdID)
            return element;
    }
    return nullptr;
}

void CBCGPRibbonPanel::GetElements(std::vector<CBCGPBaseRibbonElement*>& elements) const
{
    for (const auto& element : m_elements)
    {
        elements.push_back(element.get());
        if (const auto* button = dynamic_cast<const CBCGPRibbonButton*>(element.get()))
        {
            for (int i = 0; i < button->GetSubItemCount(); ++i)
                elements.push_back(button->GetSubItem(i));
        }
    }
}
