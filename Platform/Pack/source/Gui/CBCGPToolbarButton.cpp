// Tool-bar buttons: copying, storing and the base behaviour of a plain command button.
#include "CBCGPToolbarButton.h"

#include "CArchive.h"
#include "CBCGPToolBar.h"

IMPLEMENT_SERIAL(CBCGPToolbarButton, CObject, 1)

CBCGPToolbarButton::CBCGPToolbarButton() = default;

CBCGPToolbarButton::CBCGPToolbarButton(UINT uiID, int iImage, LPCTSTR lpszText, BOOL bUserButton,
                                       BOOL bLocked)
    : m_nID(uiID), m_strText(lpszText != nullptr ? lpszText : ""), m_iImage(iImage),
      m_bUserButton(bUserButton), m_bLocked(bLocked)
{
}

CBCGPToolbarButton::~CBCGPToolbarButton() = default;

void CBCGPToolbarButton::CopyFrom(const CBCGPToolbarButton& src)
{
    m_nID = src.m_nID;
    m_nStyle = src.m_nStyle;
    m_strText = src.m_strText;
    m_iImage = src.m_iImage;
    m_bUserButton = src.m_bUserButton;
    m_bLocked = src.m_bLocked;
    m_bVisible = src.m_bVisible;
}

void CBCGPToolbarButton::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << DWORD(m_nID) << m_iImage << int(m_bUserButton) << DWORD(m_nStyle);
        ar << m_strText;
        return;
    }
    DWORD id = 0;
    DWORD style = 0;
    int user = 0;
    ar >> id >> m_iImage >> user >> style;
    ar >> m_strText;
    m_nID = id;
    m_nStyle = style;
    m_bUserButton = user != 0;
}

SIZE CBCGPToolbarButton::OnCalculateSize(CDC*, const SIZE& sizeDefault, BOOL bHorz)
{
    if (IsSeparator())
        return bHorz ? SIZE{kSeparatorWidth, sizeDefault.cy}
                     : SIZE{sizeDefault.cx, kSeparatorWidth};
    return sizeDefault;
}

void CBCGPToolbarButton::OnShow(BOOL) {}

void CBCGPToolbarButton::OnChangeParentWnd(CWnd* pWndParent)
{
    m_pParentBar = dynamic_cast<CBCGPToolBar*>(pWndParent);
}

void CBCGPToolbarButton::OnMove() {}

BOOL CBCGPToolbarButton::OnClick(CWnd*, BOOL)
{
    return FALSE;
}

void CBCGPToolbarButton::EnableWindow(BOOL) {}

void CBCGPToolbarButton::SetRect(const CRect& rect)
{
    m_rect = rect;
    OnMove();
}
