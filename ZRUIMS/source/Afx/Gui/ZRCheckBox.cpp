// The check box that follows its window style.
#include "ZRCheckBox.h"

IMPLEMENT_DYNCREATE(ZRCheckBox, CBCGPButton)

BEGIN_MESSAGE_MAP(ZRCheckBox, CBCGPButton)
ON_WM_STYLECHANGED()
END_MESSAGE_MAP()

ZRCheckBox::ZRCheckBox() = default;

ZRCheckBox::~ZRCheckBox() = default;

void ZRCheckBox::OnStyleChanged(int, LPSTYLESTRUCT lpStyleStruct)
{
    const DWORD style = lpStyleStruct != nullptr ? lpStyleStruct->styleNew : GetStyle();
    const DWORD kind = style & 7;
    if (kind == BS_3STATE || kind == BS_AUTO3STATE)
    {
        m_bCheckButton = TRUE;
        const int check = GetCheck();
        m_bChecked = check != BST_UNCHECKED;
        m_bIndeterminate = check == BST_INDETERMINATE;
    }
    else
    {
        m_bCheckButton = FALSE;
        m_bIndeterminate = FALSE;
    }
    RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
}
