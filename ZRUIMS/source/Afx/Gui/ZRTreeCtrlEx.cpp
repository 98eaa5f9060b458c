// ZRTreeCtrlEx: navigation, multiple selection, check searches, colours and fonts of the tree.
#include "ZRTreeCtrlEx.h"

#include "GdiWx.h"
#include "InputApi.h"

#include <wx/treectrl.h>
#include <wx/settings.h>

#include <cstring>

namespace
{
bool IsChecked(int index)
{
    return index == 2 || index == 4;
}
} // namespace

ZRTreeCtrlEx::ZRTreeCtrlEx() = default;

ZRTreeCtrlEx::~ZRTreeCtrlEx() = default;

CImageList* ZRTreeCtrlEx::SetImageList(CImageList* pImageList, int nImageListType)
{
    return CTreeCtrl::SetImageList(pImageList, nImageListType);
}

CTreeCursor ZRTreeCtrlEx::GetNextItem(HTREEITEM hItem, UINT nCode)
{
    return CTreeCursor(CTreeCtrl::GetNextItem(hItem, nCode), this);
}
CTreeCursor ZRTreeCtrlEx::GetChildItem(HTREEITEM hItem)
{
    return GetNextItem(hItem, TVGN_CHILD);
}
CTreeCursor ZRTreeCtrlEx::GetNextSiblingItem(HTREEITEM hItem)
{
    return GetNextItem(hItem, TVGN_NEXT);
}
CTreeCursor ZRTreeCtrlEx::GetPrevSiblingItem(HTREEITEM hItem)
{
    return GetNextItem(hItem, TVGN_PREVIOUS);
}
CTreeCursor ZRTreeCtrlEx::GetParentItem(HTREEITEM hItem)
{
    return GetNextItem(hItem, TVGN_PARENT);
}
CTreeCursor ZRTreeCtrlEx::GetFirstVisibleItem()
{
    return GetNextItem(nullptr, TVGN_FIRSTVISIBLE);
}
CTreeCursor ZRTreeCtrlEx::GetNextVisibleItem(HTREEITEM hItem)
{
    return GetNextItem(hItem, TVGN_NEXTVISIBLE);
}
CTreeCursor ZRTreeCtrlEx::GetPrevVisibleItem(HTREEITEM hItem)
{
    return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE);
}
CTreeCursor ZRTreeCtrlEx::GetSelectedItem()
{
    return GetNextItem(nullptr, TVGN_CARET);
}
CTreeCursor ZRTreeCtrlEx::GetDropHilightItem()
{
    return GetNextItem(nullptr, TVGN_DROPHILITE);
}
CTreeCursor ZRTreeCtrlEx::GetRootItem()
{
    return GetNextItem(nullptr, TVGN_ROOT);
}

CTreeCursor ZRTreeCtrlEx::GetNextItem(HTREEITEM hItem)
{
    if (HTREEITEM child = CTreeCtrl::GetNextItem(hItem, TVGN_CHILD))
        return CTreeCursor(child, this);
    for (HTREEITEM at = hItem; at != nullptr; at = CTreeCtrl::GetNextItem(at, TVGN_PARENT))
        if (HTREEITEM next = CTreeCtrl::GetNextItem(at, TVGN_NEXT))
            return CTreeCursor(next, this);
    return CTreeCursor(nullptr, this);
}

CTreeCursor ZRTreeCtrlEx::GetPrevItem(HTREEITEM hItem)
{
    if (HTREEITEM prev = CTreeCtrl::GetNextItem(hItem, TVGN_PREVIOUS))
        return GetLastItem(prev);
    return GetParentItem(hItem);
}

CTreeCursor ZRTreeCtrlEx::GetLastItem(HTREEITEM hItem)
{
    HTREEITEM item = hItem;
    if (item == nullptr)
    {
        for (HTREEITEM at = CTreeCtrl::GetNextItem(nullptr, TVGN_ROOT); at != nullptr;
             at = CTreeCtrl::GetNextItem(at, TVGN_NEXT))
            item = at;
        if (item == nullptr)
            return CTreeCursor(nullptr, this);
    }
    while (HTREEITEM child = CTreeCtrl::GetNextItem(item, TVGN_CHILD))
    {
        while (HTREEITEM next = CTreeCtrl::GetNextItem(child, TVGN_NEXT))
            child = next;
        item = child;
    }
    return CTreeCursor(item, this);
}

CTreeCursor ZRTreeCtrlEx::InsertItem(TVINSERTSTRUCT* pInsert)
{
    return CTreeCursor(CTreeCtrl::InsertItem(pInsert), this);
}

CTreeCursor ZRTreeCtrlEx::InsertItem(UINT nMask, const char* text, int image, int selectedImage,
                                     UINT nState, UINT nStateMask, LPARAM lParam, HTREEITEM hParent,
                                     HTREEITEM hAfter)
{
    TVINSERTSTRUCT insert{};
    insert.hParent = hParent;
    insert.hInsertAfter = hAfter;
    insert.item = TVITEM{nMask, nullptr, nState,        nStateMask, const_cast<char*>(text),
                         0,     image,   selectedImage, 0,          lParam};
    return InsertItem(&insert);
}

CTreeCursor ZRTreeCtrlEx::InsertItem(const char* text, HTREEITEM hParent, HTREEITEM hAfter)
{
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, hParent, hAfter);
}

CTreeCursor ZRTreeCtrlEx::InsertItem(const char* text, int image, int selectedImage,
                                     HTREEITEM hParent, HTREEITEM hAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0,
                      0, hParent, hAfter);
}

CTreeCursor ZRTreeCtrlEx::HitTest(CPoint pt, UINT* pFlags)
{
    return CTreeCursor(CTreeCtrl::HitTest(pt, pFlags), this);
}

CTreeCursor ZRTreeCtrlEx::HitTest(TVHITTESTINFO* pHitTestInfo)
{
    return CTreeCursor(CTreeCtrl::HitTest(pHitTestInfo), this);
}

void ZRTreeCtrlEx::ClearSelection()
{
    for (CTreeCursor item = GetRootItem(); item.IsValidItem(); item = GetNextItem(item))
        if (item.IsSelected())
            item.SetSelect(0);
}

int ZRTreeCtrlEx::SelectItems(HTREEITEM hFrom, HTREEITEM hTo)
{
    CTreeCursor item = GetRootItem();
    // Before the first end: deselect.
    for (; item.IsValidItem() && item != hFrom && item != hTo; item = item.GetNextVisible())
        if (item.IsSelected())
            item.SetSelect(0);
    if (!item.IsValidItem())
        return 0;
    const HTREEITEM last = item == hFrom ? hTo : hFrom;
    // From the first end up to and including the other one: select.
    for (;;)
    {
        item.SetSelect(1);
        const bool done = item == last;
        item = item.GetNextVisible();
        if (done || !item.IsValidItem())
            break;
    }
    // After the other end: deselect.
    for (; item.IsValidItem(); item = item.GetNextVisible())
        if (item.IsSelected())
            item.SetSelect(0);
    return 1;
}

CTreeCursor ZRTreeCtrlEx::GetFirstSelectedItem()
{
    for (CTreeCursor item = GetRootItem(); item.IsValidItem(); item = GetNextItem(item))
        if (item.IsSelected())
            return item;
    return CTreeCursor(nullptr, this);
}

CTreeCursor ZRTreeCtrlEx::GetNextSelectedItem(HTREEITEM hItem)
{
    for (CTreeCursor item = GetNextItem(hItem); item.IsValidItem(); item = GetNextItem(item))
        if (item.IsSelected())
            return item;
    return CTreeCursor(nullptr, this);
}

CTreeCursor ZRTreeCtrlEx::GetPrevSelectedItem(HTREEITEM hItem)
{
    for (CTreeCursor item = GetPrevItem(hItem); item.IsValidItem(); item = GetPrevItem(item))
        if (item.IsSelected())
            return item;
    return CTreeCursor(nullptr, this);
}

int ZRTreeCtrlEx::IsItemChecked(HTREEITEM hItem)
{
    return IsChecked(TreeCheckIndex(GetItemState(hItem, TVIS_STATEIMAGEMASK)));
}

namespace
{
// The walk of the check searches: a checked item is the answer, an item with a checked
// descendant is entered, any other is passed over with its subtree.
CTreeCursor FindChecked(ZRTreeCtrlEx& tree, CTreeCursor item)
{
    while (item.IsValidItem())
    {
        const int index = TreeCheckIndex(item.GetState(TVIS_STATEIMAGEMASK));
        if (IsChecked(index))
            return item;
        if (index == 3)
            item = tree.GetNextItem(item);
        else if (CTreeCursor next = item.GetNextSibling(); next.IsValidItem())
            item = next;
        else
            item = tree.GetNextItem(item);
    }
    return item;
}
} // namespace

CTreeCursor ZRTreeCtrlEx::GetFirstCheckedItem()
{
    return FindChecked(*this, GetRootItem());
}

CTreeCursor ZRTreeCtrlEx::GetNextCheckedItem(HTREEITEM hItem)
{
    return FindChecked(*this, GetNextItem(hItem));
}

CTreeCursor ZRTreeCtrlEx::GetPrevCheckedItem(HTREEITEM hItem)
{
    for (CTreeCursor item = GetPrevItem(hItem); item.IsValidItem(); item = GetPrevItem(item))
        if (IsItemChecked(item))
            return item;
    return CTreeCursor(nullptr, this);
}

void ZRTreeCtrlEx::SetItemFont(HTREEITEM hItem, LOGFONTA& font)
{
    auto found = m_mapColorFont.find(hItem);
    if (found == m_mapColorFont.end())
        found = m_mapColorFont.emplace(hItem, ColorFont{COLORREF(-1), LOGFONTA{}}).first;
    found->second.font = font;
    UpdateItemLook(hItem);
}

int ZRTreeCtrlEx::GetItemFont(HTREEITEM hItem, LOGFONTA* font)
{
    const auto found = m_mapColorFont.find(hItem);
    if (found == m_mapColorFont.end() || found->second.font.lfFaceName[0] == '\0')
        return 0;
    if (font != nullptr)
        *font = found->second.font;
    return 1;
}

void ZRTreeCtrlEx::SetItemBold(HTREEITEM hItem, int bold)
{
    SetItemState(hItem, bold ? TVIS_BOLD : 0, TVIS_BOLD);
    UpdateItemLook(hItem);
}

int ZRTreeCtrlEx::GetItemBold(HTREEITEM hItem)
{
    return int(GetItemState(hItem, TVIS_BOLD));
}

void ZRTreeCtrlEx::SetItemColor(HTREEITEM hItem, COLORREF color)
{
    auto found = m_mapColorFont.find(hItem);
    if (found == m_mapColorFont.end())
        found = m_mapColorFont.emplace(hItem, ColorFont{color, LOGFONTA{}}).first;
    found->second.color = color;
    UpdateItemLook(hItem);
}

COLORREF ZRTreeCtrlEx::GetItemColor(HTREEITEM hItem)
{
    const auto found = m_mapColorFont.find(hItem);
    return found == m_mapColorFont.end() ? COLORREF(-1) : found->second.color;
}

void ZRTreeCtrlEx::OnDeleteItem(HTREEITEM hItem)
{
    // Handles are reused: a record left behind would colour a later item.
    m_mapColorFont.erase(hItem);
}

void ZRTreeCtrlEx::UpdateItemLook(HTREEITEM hItem)
{
    wxGenericTreeCtrl* tree = GetWxTree();
    const auto found = m_mapColorFont.find(hItem);
    if (tree == nullptr || hItem == nullptr || found == m_mapColorFont.end())
        return;
    const wxTreeItemId id(hItem);
    const bool standard =
        HasFocus() && (GetItemState(hItem, TVIS_SELECTED | TVIS_DROPHILITED) != 0);
    const ColorFont& record = found->second;
    if (standard || record.color == COLORREF(-1))
        tree->SetItemTextColour(id, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    else
        tree->SetItemTextColour(id, zr::ToWxColour(record.color));
    wxFont font = record.font.lfFaceName[0] != '\0' && !standard ? zr::ToWxFont(record.font)
                                                                 : tree->GetFont();
    if (GetItemBold(hItem))
        font.SetWeight(wxFONTWEIGHT_BOLD);
    tree->SetItemFont(id, font);
}

void ZRTreeCtrlEx::SetRedraw(int redraw)
{
    if (!redraw)
    {
        if (m_nRedrawLock == 0)
            SendMessage(WM_SETREDRAW, 0, 0);
        ++m_nRedrawLock;
        return;
    }
    if (--m_nRedrawLock <= 0)
    {
        SendMessage(WM_SETREDRAW, 1, 0);
        m_nRedrawLock = 0;
    }
}

void ZRTreeCtrlEx::OnLButtonDown(UINT, CPoint point)
{
    if (!m_bCheckboxes)
        return;
    UINT flags = 0;
    CTreeCursor item = HitTest(point, &flags);
    if (item.IsValidItem() && (flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)))
        item.SetCheck(CTreeCursor::Toggle);
}

void ZRTreeCtrlEx::OnKeyDown(UINT nChar)
{
    if (m_bCheckboxes && nChar == VK_SPACE)
        GetSelectedItem().SetCheck(CTreeCursor::Toggle);
}

LRESULT ZRTreeCtrlEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The default processing follows in both cases (the toolkit's own handling of the event
    // goes on after this).
    if (message == WM_LBUTTONDOWN)
        OnLButtonDown(UINT(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    else if (message == WM_KEYDOWN)
        OnKeyDown(UINT(wParam));
    return CTreeCtrl::WindowProc(message, wParam, lParam);
}
