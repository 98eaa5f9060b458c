// The undo button's list of actions.
#include "CBCGPRibbonUndoButton.h"

#include "CBCGPRibbonBar.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonUndoButton, CBCGPRibbonButton)

CBCGPRibbonUndoButton::CBCGPRibbonUndoButton() = default;

CBCGPRibbonUndoButton::CBCGPRibbonUndoButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                             int nLargeImageIndex)
    : CBCGPRibbonButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex)
{
}

CBCGPRibbonUndoButton::~CBCGPRibbonUndoButton() = default;

void CBCGPRibbonUndoButton::AddUndoAction(LPCTSTR lpszLabel)
{
    m_actions.emplace_back(lpszLabel != nullptr ? lpszLabel : "");
}

void CBCGPRibbonUndoButton::CleanUpUndoList()
{
    m_actions.clear();
}

std::string CBCGPRibbonUndoButton::GetAction(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetActionCount() ? m_actions[size_t(nIndex)] : std::string();
}

void CBCGPRibbonUndoButton::OnChooseActions(int nCount)
{
    if (nCount <= 0 || nCount > GetActionCount())
        return;
    m_nActionNumber = nCount;
    NotifyCommand();
    m_nActionNumber = -1;
}

void CBCGPRibbonUndoButton::OnShowPopupMenu()
{
    if (CBCGPRibbonBar* ribbon = GetParentRibbonBar())
        ribbon->ShowUndoList(this);
}

void CBCGPRibbonUndoButton::CopyFrom(const CBCGPBaseRibbonElement& src)
{
    CBCGPRibbonButton::CopyFrom(src);
    if (const auto* undo = dynamic_cast<const CBCGPRibbonUndoButton*>(&src); undo && undo != this)
        m_actions = undo->m_actions;
}
