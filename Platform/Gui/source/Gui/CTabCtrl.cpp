// Tab controls on a window that draws its row of tabs itself.
#include "CTabCtrl.h"

#include "CDC.h"
#include "CImageList.h"
#include "GdiWx.h"
#include "WxWindowLink.h"

#include <wx/dcclient.h>
#include <wx/region.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace zr
{
// The window of a tab control: it lays the tabs out in one row from the left, paints them and
// the frame of the page area, and turns clicks and arrow keys into selections by the user.
class TabStripWindow : public wxWindow
{
public:
    // Space above the row, padding of a tab's text on each side, and the narrowest tab.
    static constexpr int kTop = 2;
    static constexpr int kPadding = 8;
    static constexpr int kMinWidth = 32;

    TabStripWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
        : wxWindow(parent, id, pos, size, wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetInitialSize(size);
        Bind(wxEVT_PAINT, &TabStripWindow::OnPaint, this);
        Bind(wxEVT_LEFT_DOWN, &TabStripWindow::OnLeftDown, this);
        Bind(wxEVT_KEY_DOWN, &TabStripWindow::OnKeyDown, this);
        auto redraw = [this](wxFocusEvent& event)
        {
            event.Skip();
            Refresh();
        };
        Bind(wxEVT_SET_FOCUS, redraw);
        Bind(wxEVT_KILL_FOCUS, redraw);
    }

    bool AcceptsFocus() const override { return IsEnabled() && IsShown(); }

    CTabCtrl* Control() const
    {
        return dynamic_cast<CTabCtrl*>(zr::WndFromWx(const_cast<TabStripWindow*>(this)));
    }

    int RowHeight() const { return GetCharHeight() + 10; }

    // The tab's rectangle in client coordinates.
    wxRect ItemRect(const CTabCtrl& control, int index) const
    {
        int x = kTop;
        for (int i = 0; i <= index && i < int(control.m_items.size()); ++i)
        {
            const int width = ItemWidth(control, i);
            if (i == index)
                return wxRect(x, kTop, width, RowHeight());
            x += width;
        }
        return wxRect();
    }

    bool m_bPainted = false;

private:
    int ItemWidth(const CTabCtrl& control, int index) const
    {
        const auto& item = control.m_items[size_t(index)];
        int width = GetTextExtent(wxString::FromUTF8(item.text)).x + 2 * kPadding;
        if (control.m_pImageList != nullptr && item.image >= 0)
        {
            int cx = 0;
            int cy = 0;
            control.m_pImageList->GetIconSize(&cx, &cy);
            width += cx + GetTextExtent(" ").x;
        }
        return std::max(width, kMinWidth);
    }

    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        CTabCtrl* control = Control();
        const wxSize size = GetClientSize();
        const int rowBottom = kTop + RowHeight();
        CDC cdc(&dc);
        // The owner hears of paints that reach the row of tabs; the page area lies under the
        // pages, whose own repaints must not come back here.
        if (control != nullptr &&
            GetUpdateRegion().Contains(wxRect(0, 0, size.x, rowBottom)) != wxOutRegion)
            control->WindowProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&cdc), 0);

        const COLORREF face = GetSysColor(COLOR_3DFACE);
        RECT all{0, 0, size.x, size.y};
        cdc.FillSolidRect(&all, face);
        const wxColour light(255, 255, 255);
        const wxColour shadow(128, 128, 128);
        // The page area's raised frame.
        dc.SetPen(wxPen(light));
        dc.DrawLine(0, rowBottom, size.x - 1, rowBottom);
        dc.DrawLine(0, rowBottom, 0, size.y - 1);
        dc.SetPen(wxPen(shadow));
        dc.DrawLine(size.x - 1, rowBottom, size.x - 1, size.y);
        dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
        m_bPainted = true;
        if (control == nullptr)
            return;

        const bool ownerDraw = (control->GetStyle() & TCS_OWNERDRAWFIXED) != 0;
        for (int i = 0; i < int(control->m_items.size()); ++i)
        {
            const wxRect r = ItemRect(*control, i);
            const bool current = i == control->m_nCurSel;
            // The tab's frame: light on the left and top, shadow on the right; the current
            // tab stands out by two pixels and opens into the page area.
            const int grow = current ? 2 : 0;
            const wxRect frame(r.x - grow, r.y - grow, r.width + 2 * grow, r.height + grow + 1);
            RECT inside{frame.x, frame.y, frame.GetRight() + 1, frame.GetBottom() + 1};
            cdc.FillSolidRect(&inside, face);
            dc.SetPen(wxPen(light));
            dc.DrawLine(frame.x, frame.GetBottom(), frame.x, frame.y);
            dc.DrawLine(frame.x, frame.y, frame.GetRight(), frame.y);
            dc.SetPen(wxPen(shadow));
            dc.DrawLine(frame.GetRight(), frame.y, frame.GetRight(), frame.GetBottom());

            const RECT item{r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1};
            if (ownerDraw)
            {
                DRAWITEMSTRUCT draw{};
                draw.CtlType = ODT_TAB;
                draw.CtlID = UINT(GetId());
                draw.itemID = UINT(i);
                draw.itemAction = ODA_DRAWENTIRE;
                draw.itemState = current ? ODS_SELECTED : 0;
                if (current && HasFocus())
                    draw.itemState |= ODS_FOCUS;
                draw.hwndItem = control->GetSafeHwnd();
                draw.hDC = reinterpret_cast<HDC>(&cdc);
                draw.rcItem = item;
                draw.itemData = UINT_PTR(control->m_items[size_t(i)].param);
                LRESULT result = 0;
                control->OnChildNotify(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw), &result);
                continue;
            }
            RECT text = item;
            const auto& entry = control->m_items[size_t(i)];
            if (control->m_pImageList != nullptr && entry.image >= 0)
            {
                int cx = 0;
                int cy = 0;
                control->m_pImageList->GetIconSize(&cx, &cy);
                text.left += GetTextExtent(" ").x;
                control->m_pImageList->Draw(&cdc, entry.image,
                                            POINT{text.left, item.top + (r.height - cy) / 2},
                                            ILD_TRANSPARENT);
                text.left += cx;
            }
            cdc.SetBkMode(TRANSPARENT);
            cdc.SetTextColor(IsEnabled() ? GetSysColor(COLOR_WINDOWTEXT)
                                         : GetSysColor(COLOR_GRAYTEXT));
            dc.SetFont(GetFont());
            cdc.DrawText(entry.text.c_str(), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            if (current && HasFocus())
            {
                RECT focus{item.left + 3, item.top + 3, item.right - 3, item.bottom - 3};
                cdc.DrawFocusRect(&focus);
            }
        }
    }

    void OnLeftDown(wxMouseEvent& event)
    {
        event.Skip();
        CTabCtrl* control = Control();
        if (control == nullptr || !IsEnabled())
            return;
        SetFocus();
        TCHITTESTINFO hit{POINT{event.GetX(), event.GetY()}, 0};
        const int index = control->HitTest(&hit);
        if (index >= 0)
            control->SelectByUser(index);
    }

    void OnKeyDown(wxKeyEvent& event)
    {
        CTabCtrl* control = Control();
        const int key = event.GetKeyCode();
        if (control == nullptr || (key != WXK_LEFT && key != WXK_RIGHT))
        {
            event.Skip();
            return;
        }
        const int current = control->GetCurSel();
        const int next = key == WXK_LEFT ? current - 1 : current + 1;
        if (next >= 0 && next < control->GetItemCount())
            control->SelectByUser(next);
    }
};
} // namespace zr

namespace
{
zr::TabStripWindow* StripOf(const CWnd* wnd)
{
    return dynamic_cast<zr::TabStripWindow*>(wnd->m_pWxWindow);
}
} // namespace

CTabCtrl::CTabCtrl() = default;

CTabCtrl::~CTabCtrl()
{
    zr::DetachWxWindow(this);
}

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    auto* strip =
        new zr::TabStripWindow(pParentWnd->m_pWxWindow, int(nID), wxPoint(rect.left, rect.top),
                               wxSize(rect.right - rect.left, rect.bottom - rect.top));
    strip->Show((dwStyle & WS_VISIBLE) != 0);
    strip->Enable((dwStyle & WS_DISABLED) == 0);
    zr::AttachWxWindow(this, strip);
    PreSubclassWindow();
    return TRUE;
}

BOOL CTabCtrl::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (pParent == nullptr || pParent->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    wxWindow* old = pParent->m_pWxWindow->FindWindow(int(nID));
    if (old == nullptr || old == pParent->m_pWxWindow)
        return FALSE;
    wxWindow* parent = old->GetParent();
    auto* strip = new zr::TabStripWindow(parent, old->GetId(), old->GetPosition(), old->GetSize());
    strip->SetMinSize(old->GetMinSize());
    strip->SetFont(old->GetFont());
    strip->Show(old->IsShown());
    strip->Enable(old->IsEnabled());
    if (wxSizer* sizer = old->GetContainingSizer())
        sizer->Replace(old, strip, true);
    strip->MoveAfterInTabOrder(old);
    m_dwStyle = (m_dwStyle & ~(WS_VISIBLE | WS_DISABLED)) | WS_CHILD |
                (old->IsShown() ? WS_VISIBLE : 0) | (old->IsEnabled() ? 0 : WS_DISABLED);
    old->Destroy();
    zr::AttachWxWindow(this, strip);
    parent->Layout();
    PreSubclassWindow();
    return TRUE;
}

void CTabCtrl::PreSubclassWindow() {}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    return InsertItem(TCIF_TEXT, nItem, lpszItem, -1, 0);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    return InsertItem(TCIF_TEXT | TCIF_IMAGE, nItem, lpszItem, nImage, 0);
}

LONG CTabCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, int nImage, LPARAM lParam)
{
    if (m_pWxWindow == nullptr || nItem < 0)
        return -1;
    Item item;
    if ((nMask & TCIF_TEXT) != 0 && lpszItem != nullptr)
        item.text = lpszItem;
    if ((nMask & TCIF_IMAGE) != 0)
        item.image = nImage;
    if ((nMask & TCIF_PARAM) != 0)
        item.param = lParam;
    const int at = std::min(nItem, int(m_items.size()));
    m_items.insert(m_items.begin() + at, item);
    if (m_nCurSel >= at)
        ++m_nCurSel;
    else if (m_nCurSel < 0 && m_items.size() == 1)
        m_nCurSel = 0;
    Invalidate(TRUE);
    return at;
}

LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem)
{
    if (pTabCtrlItem == nullptr)
        return -1;
    return InsertItem(pTabCtrlItem->mask, nItem, pTabCtrlItem->pszText, pTabCtrlItem->iImage,
                      pTabCtrlItem->lParam);
}

BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const
{
    if (pTabCtrlItem == nullptr || nItem < 0 || nItem >= int(m_items.size()))
        return FALSE;
    const Item& item = m_items[size_t(nItem)];
    if ((pTabCtrlItem->mask & TCIF_TEXT) != 0 && pTabCtrlItem->pszText != nullptr &&
        pTabCtrlItem->cchTextMax > 0)
    {
        const size_t n = std::min(item.text.size(), size_t(pTabCtrlItem->cchTextMax - 1));
        std::memcpy(pTabCtrlItem->pszText, item.text.data(), n);
        pTabCtrlItem->pszText[n] = '\0';
    }
    if ((pTabCtrlItem->mask & TCIF_IMAGE) != 0)
        pTabCtrlItem->iImage = item.image;
    if ((pTabCtrlItem->mask & TCIF_PARAM) != 0)
        pTabCtrlItem->lParam = item.param;
    return TRUE;
}

BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem)
{
    if (pTabCtrlItem == nullptr || nItem < 0 || nItem >= int(m_items.size()))
        return FALSE;
    Item& item = m_items[size_t(nItem)];
    if ((pTabCtrlItem->mask & TCIF_TEXT) != 0)
        item.text = pTabCtrlItem->pszText != nullptr ? pTabCtrlItem->pszText : "";
    if ((pTabCtrlItem->mask & TCIF_IMAGE) != 0)
        item.image = pTabCtrlItem->iImage;
    if ((pTabCtrlItem->mask & TCIF_PARAM) != 0)
        item.param = pTabCtrlItem->lParam;
    Invalidate(TRUE);
    return TRUE;
}

BOOL CTabCtrl::DeleteItem(int nItem)
{
    if (nItem < 0 || nItem >= int(m_items.size()))
        return FALSE;
    m_items.erase(m_items.begin() + nItem);
    if (m_nCurSel == nItem)
        m_nCurSel = -1;
    else if (m_nCurSel > nItem)
        --m_nCurSel;
    Invalidate(TRUE);
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    m_items.clear();
    m_nCurSel = -1;
    Invalidate(TRUE);
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    return int(m_items.size());
}

int CTabCtrl::GetCurSel() const
{
    return m_nCurSel;
}

int CTabCtrl::SetCurSel(int nItem)
{
    if (nItem < 0 || nItem >= int(m_items.size()))
        return -1;
    const int before = m_nCurSel;
    m_nCurSel = nItem;
    if (before != nItem)
        Invalidate(TRUE);
    return before;
}

BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const
{
    zr::TabStripWindow* strip = StripOf(this);
    if (strip == nullptr || lpRect == nullptr || nItem < 0 || nItem >= int(m_items.size()))
        return FALSE;
    const wxRect r = strip->ItemRect(*this, nItem);
    *lpRect = RECT{r.x, r.y, r.x + r.width, r.y + r.height};
    return TRUE;
}

int CTabCtrl::HitTest(TCHITTESTINFO* pHitTestInfo) const
{
    if (pHitTestInfo == nullptr)
        return -1;
    pHitTestInfo->flags = TCHT_NOWHERE;
    for (int i = 0; i < int(m_items.size()); ++i)
    {
        RECT r;
        if (GetItemRect(i, &r) && pHitTestInfo->pt.x >= r.left && pHitTestInfo->pt.x < r.right &&
            pHitTestInfo->pt.y >= r.top && pHitTestInfo->pt.y < r.bottom)
        {
            pHitTestInfo->flags = TCHT_ONITEM;
            return i;
        }
    }
    return -1;
}

CImageList* CTabCtrl::SetImageList(CImageList* pImageList)
{
    CImageList* before = m_pImageList;
    m_pImageList = pImageList;
    Invalidate(TRUE);
    return before;
}

void CTabCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM || lParam == 0)
        return FALSE;
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult != nullptr)
        *pResult = TRUE;
    return TRUE;
}

void CTabCtrl::SelectByUser(int nItem)
{
    if (nItem < 0 || nItem >= int(m_items.size()) || nItem == m_nCurSel)
        return;
    if (SendNotify(TCN_SELCHANGING) != 0)
        return;
    m_nCurSel = nItem;
    Invalidate(TRUE);
    SendNotify(TCN_SELCHANGE);
}

LRESULT CTabCtrl::SendNotify(int code)
{
    NMHDR header{GetSafeHwnd(), UINT_PTR(GetDlgCtrlID()), UINT(code)};
    LRESULT answer = 0;
    if (FindMessageEntry(WM_REFLECT_BASE + WM_NOTIFY, 0, 0) != nullptr &&
        WindowProc(WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<WPARAM>(&answer),
                   reinterpret_cast<LPARAM>(&header)) != 0)
        return answer;
    if (CWnd* parent = GetParent())
        answer = parent->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()),
                                     reinterpret_cast<LPARAM>(&header));
    return answer;
}
