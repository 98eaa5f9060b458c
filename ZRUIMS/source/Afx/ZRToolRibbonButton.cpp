// The tool button's rules for the quick-access toolbar and the customisation list.
#include "ZRToolRibbonButton.h"

IMPLEMENT_DYNCREATE(ZRToolRibbonButton, CBCGPRibbonButton)

namespace
{
bool IsRecentFile(UINT id)
{
    return id >= 0xE110u && id <= 0xE11Fu;
}
} // namespace

ZRToolRibbonButton::ZRToolRibbonButton() = default;

ZRToolRibbonButton::ZRToolRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                       int nLargeImageIndex, BOOL bAlwaysShowDescription)
    : CBCGPRibbonButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex,
                        bAlwaysShowDescription)
{
}

ZRToolRibbonButton::~ZRToolRibbonButton() = default;

bool ZRToolRibbonButton::IsStandardCommand(UINT id)
{
    return IsRecentFile(id) || (id >= 0xF000u && id <= 0xF1EFu) ||
           (id >= 0xE210u && id <= 0xE21Fu) || id >= 0xFF00u;
}

BOOL ZRToolRibbonButton::CanBeAddedToQAT() const
{
    const UINT id = GetID();
    return id != 0 && id != UINT(-1) && !IsStandardCommand(id) ? TRUE : FALSE;
}

int ZRToolRibbonButton::AddToListBox(CBCGPRibbonCommandsListBox* pWndListBox, BOOL bDeep)
{
    const UINT id = GetID();
    if (id == 0 || id == UINT(-1) || IsRecentFile(id))
        return -1;
    return CBCGPBaseRibbonElement::AddToListBox(pWndListBox, bDeep);
}
