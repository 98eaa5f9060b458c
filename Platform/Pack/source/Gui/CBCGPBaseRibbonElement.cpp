// Ribbon elements: texts, state, containers, the customisation list and their controls.
#include "CBCGPBaseRibbonElement.h"

#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonCommandsListBox.h"
#include "CBCGPRibbonPanel.h"
#include "CBCGPRibbonStatusBar.h"
#include "CBCGPToolBar.h"
#include "CString.h"
#include "InputApi.h"

#include <wx/window.h>

IMPLEMENT_DYNAMIC(CBCGPBaseRibbonElement, CObject)
IMPLEMENT_DYNCREATE(CBCGPRibbonSeparator, CBCGPBaseRibbonElement)

CBCGPBaseRibbonElement::CBCGPBaseRibbonElement() = default;

CBCGPBaseRibbonElement::~CBCGPBaseRibbonElement()
{
    DestroyControl();
}

void CBCGPBaseRibbonElement::SetText(LPCTSTR lpszText)
{
    m_strText = lpszText != nullptr ? lpszText : "";
}

void CBCGPBaseRibbonElement::UpdateTooltipInfo()
{
    if (m_nID == 0 || m_nID == UINT(-1))
        return;
    CString text;
    if (!text.LoadString(m_nID))
        return;
    const int newline = text.Find('\n');
    const CString prompt = newline >= 0 ? text.Left(newline) : text;
    const CString tip = newline >= 0 ? text.Mid(newline + 1) : CString();
    if (m_strToolTip.empty())
        m_strToolTip = tip.GetString();
    if (m_strDescription.empty())
        m_strDescription = prompt.GetString();
}

void CBCGPBaseRibbonElement::SetEnabledState(BOOL bEnabled)
{
    m_bIsDisabled = !bEnabled;
}

void CBCGPBaseRibbonElement::SetCheckedState(BOOL bChecked)
{
    m_bIsChecked = bChecked;
}

BOOL CBCGPBaseRibbonElement::CanBeAddedToQAT() const
{
    return m_nID != 0 && m_nID != UINT(-1);
}

int CBCGPBaseRibbonElement::AddToListBox(CBCGPRibbonCommandsListBox* pWndListBox, BOOL)
{
    if (pWndListBox == nullptr || m_nID == 0 || m_nID == UINT(-1) ||
        !CBCGPToolBar::IsCommandPermitted(m_nID))
        return -1;
    for (int i = 0; i < pWndListBox->GetCount(); ++i)
    {
        const CBCGPBaseRibbonElement* listed = pWndListBox->GetCommand(i);
        if (listed != nullptr && listed->GetID() == m_nID &&
            !(listed->HasMenu() && !pWndListBox->IsCommandsOnly()))
            return -1;
    }
    UpdateTooltipInfo();
    const std::string text = StripAmpersands(m_strToolTip.empty() ? m_strText : m_strToolTip);
    const int index = pWndListBox->AddString(text.c_str());
    pWndListBox->SetItemDataPtr(index, this);
    return index;
}

void CBCGPBaseRibbonElement::CopyFrom(const CBCGPBaseRibbonElement& src)
{
    m_nID = src.m_nID;
    m_strText = src.m_strText;
    m_strDescription = src.m_strDescription;
    m_strToolTip = src.m_strToolTip;
    m_strKeys = src.m_strKeys;
    m_bVisible = src.m_bVisible;
}

void CBCGPBaseRibbonElement::OnAfterChangeRect(CDC*) {}

BOOL CBCGPBaseRibbonElement::NotifyCommand()
{
    CWnd* target = GetTargetWnd();
    if (target == nullptr || target->GetSafeHwnd() == nullptr || m_nID == 0 || m_bIsDisabled)
        return FALSE;
    target->SendMessage(WM_COMMAND, MAKEWPARAM(m_nID, BN_CLICKED), 0);
    return TRUE;
}

void CBCGPBaseRibbonElement::SetRect(const CRect& rect)
{
    m_rect = rect;
}

CBCGPRibbonCategory* CBCGPBaseRibbonElement::GetParentCategory() const
{
    return m_pParentPanel != nullptr ? m_pParentPanel->GetParentCategory() : nullptr;
}

CBCGPRibbonBar* CBCGPBaseRibbonElement::GetParentRibbonBar() const
{
    if (m_pRibbonBar != nullptr)
        return m_pRibbonBar;
    const CBCGPRibbonCategory* category = GetParentCategory();
    return category != nullptr ? category->GetParentRibbonBar() : nullptr;
}

CWnd* CBCGPBaseRibbonElement::GetTargetWnd() const
{
    if (const CBCGPRibbonBar* ribbon = GetParentRibbonBar())
        return ribbon->GetOwnerFrame();
    return m_pBar != nullptr ? m_pBar->GetOwnerFrame() : nullptr;
}

void CBCGPBaseRibbonElement::SetContainers(CBCGPRibbonPanel* pPanel, CBCGPRibbonBar* pRibbonBar,
                                           CBCGPRibbonStatusBar* pStatusBar)
{
    m_pParentPanel = pPanel;
    m_pRibbonBar = pRibbonBar;
    m_pBar = pStatusBar;
}

wxWindow* CBCGPBaseRibbonElement::CreateControl(wxWindow*)
{
    return nullptr;
}

wxWindow* CBCGPBaseRibbonElement::EnsureControl(wxWindow* pParent)
{
    if (m_pControl == nullptr && pParent != nullptr)
    {
        m_pControl = CreateControl(pParent);
        if (wxWindow* control = m_pControl)
        {
            control->Bind(wxEVT_DESTROY,
                          [this](wxWindowDestroyEvent& event)
                          {
                              if (event.GetEventObject() == m_pControl)
                                  m_pControl = nullptr;
                              event.Skip();
                          });
        }
    }
    UpdateControl();
    return m_pControl;
}

void CBCGPBaseRibbonElement::DestroyControl()
{
    if (wxWindow* control = m_pControl)
    {
        m_pControl = nullptr;
        control->Destroy();
    }
}

std::string CBCGPBaseRibbonElement::StripAmpersands(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '&')
            result += text[i];
        else if (i + 1 < text.size() && text[i + 1] == '&')
            result += text[i++];
    }
    return result;
}
