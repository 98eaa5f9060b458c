// The tab control with pages: adding, enabling and selecting tabs, drawing and hovering.
#include "ZRTabCtrl.h"

#include "CDC.h"
#include "CException.h"
#include "CImageList.h"
#include "CRect.h"
#include "InputApi.h"
#include "ZRString.h"

#include <wx/window.h>

namespace
{
// The height of a window edge (the top of a tab's drawing lies this far down).
constexpr int kEdgeHeight = 2;
} // namespace

BEGIN_MESSAGE_MAP(ZRTabCtrl, CTabCtrl)
ON_WM_MOUSEMOVE()
ON_WM_ERASEBKGND()
ON_WM_TIMER()
ON_MESSAGE(WM_REFLECT_BASE + WM_NOTIFY, &ZRTabCtrl::OnNotifyReflect)
END_MESSAGE_MAP()

ZRTabCtrl::ZRTabCtrl() = default;

ZRTabCtrl::~ZRTabCtrl() = default;

void ZRTabCtrl::PreSubclassWindow()
{
    CTabCtrl::PreSubclassWindow();
    ModifyStyle(0, TCS_OWNERDRAWFIXED);
}

void ZRTabCtrl::CheckIndex(int index) const
{
    if (index < 0 || index >= GetItemCount() || index >= int(m_enabled.size()))
        throw CInvalidArgException("no such tab");
}

CWnd* ZRTabCtrl::PageOf(int index) const
{
    TCITEM item{};
    item.mask = TCIF_PARAM;
    if (!GetItem(index, &item))
        return nullptr;
    return reinterpret_cast<CWnd*>(item.lParam);
}

void ZRTabCtrl::ShowPage(CWnd* page)
{
    if (page == nullptr)
        return;
    page->ShowWindow(SW_SHOW);
    page->SetFocus();
    page->SendMessage(kTabPageActivated);
}

void ZRTabCtrl::HidePage(CWnd* page)
{
    if (page == nullptr)
        return;
    page->ShowWindow(SW_HIDE);
    page->SendMessage(kTabPageDeactivated);
}

void ZRTabCtrl::AddTab(CWnd* page, const char* label, int image)
{
    const int index = int(InsertItem(TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM, GetItemCount(), label,
                                     image, reinterpret_cast<LPARAM>(page)));
    if (index < 0)
        return;
    if (page != nullptr && page->m_pWxWindow != nullptr)
        page->m_pWxWindow->Move(m_ptTopLeft.x, m_ptTopLeft.y);
    if (index == 0)
        ShowPage(page);
    else
        HidePage(page);
    m_enabled.push_back(TRUE);
}

void ZRTabCtrl::AddTab(CWnd* page, UINT labelStringId, int image)
{
    const ZRString label(labelStringId);
    AddTab(page, static_cast<const char*>(label), image);
}

void ZRTabCtrl::InvalidateTab(int index)
{
    RECT rect;
    if (m_pWxWindow != nullptr && GetItemRect(index, &rect))
        m_pWxWindow->RefreshRect(
            wxRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
}

void ZRTabCtrl::EnableTab(int index, BOOL enable)
{
    CheckIndex(index);
    if ((m_enabled[size_t(index)] != FALSE) == (enable != FALSE))
        return;
    m_enabled[size_t(index)] = enable != FALSE;
    InvalidateTab(index);
}

BOOL ZRTabCtrl::IsTabEnabled(int index) const
{
    CheckIndex(index);
    return m_enabled[size_t(index)];
}

void ZRTabCtrl::DeleteTab(int index)
{
    CheckIndex(index);
    DeleteItem(index);
    m_enabled.erase(m_enabled.begin() + index);
}

void ZRTabCtrl::DeleteAllTabs()
{
    DeleteAllItems();
    m_enabled.clear();
}

BOOL ZRTabCtrl::SelectTab(int index)
{
    CheckIndex(index);
    if (index == GetCurSel())
        return TRUE;
    if (!m_enabled[size_t(index)])
        return FALSE;
    HidePage(GetCurrentTab());
    SetCurSel(index);
    ShowPage(PageOf(index));
    return TRUE;
}

CWnd* ZRTabCtrl::GetCurrentTab() const
{
    const int current = GetCurSel();
    return current < 0 ? nullptr : PageOf(current);
}

void ZRTabCtrl::NotifyCurrentTab()
{
    ShowPage(GetCurrentTab());
}

void ZRTabCtrl::SetSelectedColor(COLORREF color)
{
    m_crSelected = color;
    m_bSelectedSet = true;
}

void ZRTabCtrl::SetNormalColor(COLORREF color)
{
    m_crNormal = color;
    m_bNormalSet = true;
}

void ZRTabCtrl::SetDisabledColor(COLORREF color)
{
    m_crDisabled = color;
    m_bDisabledSet = true;
}

void ZRTabCtrl::SetMouseOverColor(COLORREF color)
{
    m_crMouseOver = color;
    m_bMouseOverSet = true;
}

LRESULT ZRTabCtrl::OnNotifyReflect(WPARAM wParam, LPARAM lParam)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    auto* result = reinterpret_cast<LRESULT*>(wParam);
    if (header == nullptr)
        return FALSE;
    if (header->code == UINT(TCN_SELCHANGING))
        return OnSelChanging(header, result);
    if (header->code == UINT(TCN_SELCHANGE))
        return OnSelChange(header, result);
    return FALSE;
}

BOOL ZRTabCtrl::OnSelChanging(NMHDR*, LRESULT* pResult)
{
    m_nPrevSel = GetCurSel();
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

BOOL ZRTabCtrl::OnSelChange(NMHDR*, LRESULT* pResult)
{
    const int current = GetCurSel();
    if (current >= 0 && current < int(m_enabled.size()) && m_enabled[size_t(current)])
    {
        if (m_nPrevSel >= 0 && m_nPrevSel < GetItemCount())
            HidePage(PageOf(m_nPrevSel));
        ShowPage(PageOf(current));
    }
    else
        SetCurSel(m_nPrevSel);
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

void ZRTabCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    auto* dc = reinterpret_cast<CDC*>(lpDrawItemStruct->hDC);
    if (dc == nullptr)
        return;
    const int index = int(lpDrawItemStruct->itemID);
    CRect rect(lpDrawItemStruct->rcItem);
    rect.top += kEdgeHeight;

    const COLORREF selected = m_bSelectedSet ? m_crSelected : GetSysColor(COLOR_BTNTEXT);
    const COLORREF normal = m_bNormalSet ? m_crNormal : GetSysColor(COLOR_BTNTEXT);
    const COLORREF disabled = m_bDisabledSet ? m_crDisabled : GetSysColor(COLOR_GRAYTEXT);

    char text[64] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = text;
    item.cchTextMax = int(sizeof text);
    if (!GetItem(index, &item))
        return;

    POINT cursor{0, 0};
    if (::GetCursorPos(&cursor) && ::ScreenToClient(GetSafeHwnd(), &cursor))
    {
        const CRect whole(lpDrawItemStruct->rcItem);
        if (cursor.x >= whole.left && cursor.x < whole.right && cursor.y >= whole.top &&
            cursor.y < whole.bottom)
            m_nHovered = index;
    }

    dc->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    dc->SetBkMode(TRANSPARENT);
    CImageList* images = GetImageList();
    if (images != nullptr && item.iImage >= 0)
    {
        rect.left += dc->GetTextWidth(" ");
        images->Draw(dc, item.iImage, POINT{rect.left, rect.top}, ILD_TRANSPARENT);
        int cx = 0;
        int cy = 0;
        images->GetIconSize(&cx, &cy);
        rect.left += cx;
    }

    const bool enabled = index < int(m_enabled.size()) && m_enabled[size_t(index)];
    COLORREF colour = disabled;
    if (enabled)
    {
        if (index == GetCurSel())
            colour = selected;
        else if (m_bMouseOverSet && index == m_nHovered)
            colour = m_crMouseOver;
        else
            colour = normal;
    }
    dc->SetTextColor(colour);
    rect.top -= kEdgeHeight;
    dc->DrawText(text, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void ZRTabCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bMouseOverSet)
    {
        SetTimer(kHoverTimer, 10);
        RECT hovered;
        if (m_nHovered >= 0 && GetItemRect(m_nHovered, &hovered) &&
            !(point.x >= hovered.left && point.x < hovered.right && point.y >= hovered.top &&
              point.y < hovered.bottom))
        {
            const int left = m_nHovered;
            m_nHovered = -1;
            InvalidateTab(left);
            return;
        }
        if (!m_bHoverTimer)
        {
            m_bHoverTimer = true;
            TCHITTESTINFO hit{POINT{point.x, point.y}, 0};
            const int index = HitTest(&hit);
            if (index >= 0 && index < int(m_enabled.size()) && m_enabled[size_t(index)])
                InvalidateTab(index);
        }
    }
    Default();
    (void)nFlags;
}

void ZRTabCtrl::OnTimer(UINT_PTR nIDEvent)
{
    POINT cursor{0, 0};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(GetSafeHwnd(), &cursor);
    RECT hovered{0, 0, 0, 0};
    const bool over = m_nHovered >= 0 && GetItemRect(m_nHovered, &hovered) &&
                      cursor.x >= hovered.left && cursor.x < hovered.right &&
                      cursor.y >= hovered.top && cursor.y < hovered.bottom;
    if (!over)
    {
        KillTimer(kHoverTimer);
        m_bHoverTimer = false;
        const int left = m_nHovered;
        m_nHovered = -1;
        if (left >= 0)
            InvalidateTab(left);
    }
    Default();
    (void)nIDEvent;
}

BOOL ZRTabCtrl::OnEraseBkgnd(CDC*)
{
    if (CWnd* page = GetCurrentTab())
        page->Invalidate(TRUE);
    return TRUE;
}
