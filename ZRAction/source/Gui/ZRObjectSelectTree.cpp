// The object tree of the object choice dialogs and its multiple selection.
#include "ZRObjectSelectTree.h"

#include "CImageList.h"
#include "GdiBitmaps.h"
#include "InputApi.h"
#include "ResourceImages.h"
#include "MsgTypes.h"
#include "ObjectSelectHighlight.h"
#include "ZRObject.h"
#include "ZRSelectNode.h"
#include "ZRString.h"

#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(ZRObjectSelectTree, CTreeCtrl)

namespace
{
// Where a press acts on an item.
constexpr UINT kItemPressFlags = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;

HTREEITEM ToHandle(const wxTreeItemId& id)
{
    return static_cast<HTREEITEM>(id.GetID());
}
} // namespace

ZRObjectSelectTree::ZRObjectSelectTree(ZRDisplayInterface* display) : m_pDisplay(display) {}

ZRObjectSelectTree::~ZRObjectSelectTree()
{
    if (m_bMouseCentred)
        ::SetCursorPos(m_ptSavedCursor.x, m_ptSavedCursor.y);
    m_cHighlight.Clear(true);
}

BOOL ZRObjectSelectTree::Create(DWORD style, DWORD, const RECT& rect, CWnd* parent, UINT id)
{
    return Create(style, rect, parent, id);
}

BOOL ZRObjectSelectTree::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CTreeCtrl::Create(style, rect, parent, id))
        return FALSE;
    ConnectEvents();
    return TRUE;
}

BOOL ZRObjectSelectTree::SubclassDlgItemEx(UINT id, CWnd* parent)
{
    CWnd* placeholder = parent != nullptr ? parent->GetDlgItem(int(id)) : nullptr;
    wxWindow* old = placeholder != nullptr ? placeholder->m_pWxWindow : nullptr;
    if (old == nullptr)
        return FALSE;
    const wxRect area = old->GetRect();
    const RECT rect{area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1};
    old->Hide();
    // The placeholder keeps its place hidden; the tree answers to the id from now on.
    old->SetId(wxID_ANY);
    if (!Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT |
                    TVS_SHOWSELALWAYS,
                rect, parent, id))
        return FALSE;
    if (wxSizer* sizer = old->GetContainingSizer(); sizer != nullptr && m_pWxWindow != nullptr)
    {
        sizer->Replace(old, m_pWxWindow);
        sizer->Layout();
    }
    return TRUE;
}

void ZRObjectSelectTree::ConnectEvents()
{
    auto* tree = GetWxTree();
    if (tree == nullptr)
        return;
    // Bound after the platform's handlers, so these come first and may keep the toolkit's
    // own handling from running.
    tree->Bind(wxEVT_LEFT_DOWN,
               [this](wxMouseEvent& event)
               {
                   UINT keys = 0;
                   if (event.ShiftDown())
                       keys |= MK_SHIFT;
                   if (event.ControlDown())
                       keys |= MK_CONTROL;
                   if (!OnItemPress(CPoint(event.GetX(), event.GetY()), keys))
                       event.Skip();
               });
    tree->Bind(wxEVT_RIGHT_DOWN,
               [this](wxMouseEvent& event)
               {
                   event.Skip();
                   if (CWnd* parent = GetParent())
                       parent->PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
               });
    tree->Bind(wxEVT_KEY_DOWN,
               [this](wxKeyEvent& event)
               {
                   UINT key = 0;
                   switch (event.GetKeyCode())
                   {
                   case WXK_PAGEUP:
                       key = VK_PRIOR;
                       break;
                   case WXK_PAGEDOWN:
                       key = VK_NEXT;
                       break;
                   case WXK_LEFT:
                       key = VK_LEFT;
                       break;
                   case WXK_RIGHT:
                       key = VK_RIGHT;
                       break;
                   case WXK_UP:
                       key = VK_UP;
                       break;
                   case WXK_DOWN:
                       key = VK_DOWN;
                       break;
                   default:
                       break;
                   }
                   if (key == 0 || !OnTreeKey(key, event.ShiftDown()))
                       event.Skip();
               });
    tree->Bind(wxEVT_TREE_ITEM_COLLAPSED,
               [this](wxTreeEvent& event)
               {
                   event.Skip();
                   OnCollapsed(ToHandle(event.GetItem()));
               });
}

LRESULT ZRObjectSelectTree::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == RedrawSelectionMessage)
    {
        DrawSelection();
        return 0;
    }
    return CTreeCtrl::WindowProc(message, wParam, lParam);
}

bool ZRObjectSelectTree::SetMultiSelect(bool multiple)
{
    const bool previous = m_bMultiSelect;
    m_bMultiSelect = multiple;
    return previous;
}

void ZRObjectSelectTree::SelectObject(ZRObject* object)
{
    m_arrSelectedObjects.clear();
    if (object != nullptr)
        m_arrSelectedObjects.push_back(object);
}

void ZRObjectSelectTree::GetFinalSelObjects(std::vector<ZRObject*>& objects) const
{
    objects = m_arrSelectedObjects;
}

void ZRObjectSelectTree::GetCurSelObjects(std::vector<ZRObject*>& objects) const
{
    objects.clear();
    for (HTREEITEM item : VisibleItems())
        if (IsItemSelected(item))
            if (ZRObject* object = GetItemObject(item))
                objects.push_back(object);
}

ZRObject* ZRObjectSelectTree::GetItemObject(HTREEITEM item) const
{
    if (item == nullptr || item == TVI_ROOT)
        return nullptr;
    return reinterpret_cast<ZRObject*>(GetItemData(item));
}

bool ZRObjectSelectTree::IsItemSelected(HTREEITEM item) const
{
    return item != nullptr && GetItemState(item, TVIS_SELECTED) != 0;
}

HTREEITEM ZRObjectSelectTree::GetCaretItem() const
{
    auto* tree = GetWxTree();
    return tree != nullptr ? ToHandle(tree->GetFocusedItem()) : nullptr;
}

std::vector<HTREEITEM> ZRObjectSelectTree::VisibleItems() const
{
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = CTreeCtrl::GetNextItem(nullptr, TVGN_FIRSTVISIBLE); item != nullptr;
         item = CTreeCtrl::GetNextItem(item, TVGN_NEXTVISIBLE))
        items.push_back(item);
    return items;
}

UINT ZRObjectSelectTree::GetSelectedCount() const
{
    UINT n = 0;
    for (HTREEITEM item : VisibleItems())
        n += IsItemSelected(item) ? 1 : 0;
    return n;
}

HTREEITEM ZRObjectSelectTree::GetFirstSelectedItem() const
{
    for (HTREEITEM item : VisibleItems())
        if (IsItemSelected(item))
            return item;
    return nullptr;
}

HTREEITEM ZRObjectSelectTree::GetNextSelectedItem(HTREEITEM item) const
{
    for (HTREEITEM at = CTreeCtrl::GetNextItem(item, TVGN_NEXTVISIBLE); at != nullptr;
         at = CTreeCtrl::GetNextItem(at, TVGN_NEXTVISIBLE))
        if (IsItemSelected(at))
            return at;
    return nullptr;
}

HTREEITEM ZRObjectSelectTree::GetPrevSelectedItem(HTREEITEM item) const
{
    for (HTREEITEM at = CTreeCtrl::GetNextItem(item, TVGN_PREVIOUSVISIBLE); at != nullptr;
         at = CTreeCtrl::GetNextItem(at, TVGN_PREVIOUSVISIBLE))
        if (IsItemSelected(at))
            return at;
    return nullptr;
}

HTREEITEM ZRObjectSelectTree::GetNextItem(HTREEITEM item, UINT code) const
{
    if (code != NextInTree)
        return CTreeCtrl::GetNextItem(item, code);
    if (HTREEITEM child = CTreeCtrl::GetNextItem(item, TVGN_CHILD))
        return child;
    for (HTREEITEM at = item; at != nullptr; at = CTreeCtrl::GetNextItem(at, TVGN_PARENT))
        if (HTREEITEM next = CTreeCtrl::GetNextItem(at, TVGN_NEXT))
            return next;
    return nullptr;
}

void ZRObjectSelectTree::SetSelected(HTREEITEM item, bool selected)
{
    if (item == nullptr || IsItemSelected(item) == selected)
        return;
    SetItemState(item, selected ? TVIS_SELECTED : 0, TVIS_SELECTED);
}

void ZRObjectSelectTree::SetCaret(HTREEITEM item)
{
    if (item != nullptr)
        SelectItem(item);
}

void ZRObjectSelectTree::PlaceCaret(HTREEITEM item)
{
    const HTREEITEM old = GetCaretItem();
    if (item == nullptr || item == old)
        return;
    const bool oldSelected = IsItemSelected(old);
    const bool itemSelected = IsItemSelected(item);
    SelectItem(item);
    SetSelected(old, oldSelected);
    SetSelected(item, itemSelected);
}

void ZRObjectSelectTree::DeselectDescendants(HTREEITEM item)
{
    for (HTREEITEM child = CTreeCtrl::GetNextItem(item, TVGN_CHILD); child != nullptr;
         child = CTreeCtrl::GetNextItem(child, TVGN_NEXT))
    {
        SetSelected(child, false);
        DeselectDescendants(child);
    }
}

void ZRObjectSelectTree::UpdateSelection(HTREEITEM item)
{
    DeselectDescendants(item);
    for (HTREEITEM up = CTreeCtrl::GetNextItem(item, TVGN_PARENT); up != nullptr;
         up = CTreeCtrl::GetNextItem(up, TVGN_PARENT))
        SetSelected(up, false);
}

bool ZRObjectSelectTree::SelectChildren(HTREEITEM item, bool select, bool recursive)
{
    bool wasSelected = false;
    for (HTREEITEM child = CTreeCtrl::GetNextItem(item, TVGN_CHILD); child != nullptr;
         child = CTreeCtrl::GetNextItem(child, TVGN_NEXT))
    {
        wasSelected = IsItemSelected(child) || wasSelected;
        SetSelected(child, select);
        if (recursive && GetItemState(child, TVIS_EXPANDED) != 0)
            wasSelected = SelectChildren(child, select, true) || wasSelected;
    }
    return wasSelected;
}

void ZRObjectSelectTree::ClearSelection()
{
    for (HTREEITEM item : VisibleItems())
        SetSelected(item, false);
}

BOOL ZRObjectSelectTree::SelectItems(HTREEITEM first, HTREEITEM last)
{
    const std::vector<HTREEITEM> items = VisibleItems();
    const auto a = std::find(items.begin(), items.end(), first);
    const auto b = std::find(items.begin(), items.end(), last);
    if (a == items.end() || b == items.end())
        return 0;
    SetCaret(last);
    const auto from = std::min(a, b);
    const auto to = std::max(a, b);
    for (auto it = items.begin(); it != items.end(); ++it)
    {
        if (it >= from && it <= to)
        {
            SetSelected(*it, true);
            UpdateSelection(*it);
        }
        else
            SetSelected(*it, false);
    }

    return 1;
}

void ZRObjectSelectTree::NotifyChanged()
{
    if (m_onSelectionChanged)
        m_onSelectionChanged();
}

void ZRObjectSelectTree::SelectMultiple(HTREEITEM item, UINT keyFlags, CPoint)
{
    if ((keyFlags & MK_SHIFT) && m_bMultiSelect)
        SelectItems(m_hAnchor != nullptr ? m_hAnchor : GetCaretItem(), item);
    else if ((keyFlags & MK_CONTROL) && m_bMultiSelect)
    {
        const bool select = !IsItemSelected(item);
        SetSelected(item, select);
        if (select)
            UpdateSelection(item);
        if (m_hAnchor == nullptr)
            m_hAnchor = item;
    }
    else
    {
        ClearSelection();
        SetCaret(item);
        SetSelected(item, true);
        m_hAnchor = item;
    }
    NotifyChanged();
    DrawSelection();
}

bool ZRObjectSelectTree::OnItemPress(CPoint point, UINT keyFlags)
{
    UINT flags = 0;
    HTREEITEM item = HitTest(point, &flags);
    if (item == nullptr || (flags & kItemPressFlags) == 0)
        return false;
    SetFocus();
    SelectMultiple(item, keyFlags, point);
    return true;
}

int ZRObjectSelectTree::PageSize() const
{
    auto* tree = GetWxTree();
    const HTREEITEM caret = GetCaretItem();
    RECT line{};
    if (tree == nullptr || caret == nullptr || !GetItemRect(caret, &line, FALSE) ||
        line.bottom <= line.top)
        return 1;
    return std::max(1, tree->GetClientSize().y / int(line.bottom - line.top) - 1);
}

HTREEITEM ZRObjectSelectTree::MoveCaret(int steps)
{
    HTREEITEM at = GetCaretItem();
    if (at == nullptr)
        return nullptr;
    const UINT code = steps < 0 ? TVGN_PREVIOUSVISIBLE : TVGN_NEXTVISIBLE;
    for (int i = 0; i < std::abs(steps); ++i)
    {
        HTREEITEM next = CTreeCtrl::GetNextItem(at, code);
        if (next == nullptr)
            break;
        at = next;
    }
    return at;
}

bool ZRObjectSelectTree::OnTreeKey(UINT key, bool shift)
{
    const HTREEITEM caret = GetCaretItem();
    if (caret == nullptr)
        return false;
    switch (key)
    {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
    {
        const bool page = key == VK_PRIOR || key == VK_NEXT;
        const int sign = key == VK_PRIOR || key == VK_UP ? -1 : 1;
        HTREEITEM target = MoveCaret(sign * (page ? PageSize() : 1));
        if (shift && m_bMultiSelect)
        {
            const bool bothSelected = IsItemSelected(caret) && IsItemSelected(target);
            if (m_hAnchor == nullptr)
                m_hAnchor = caret;
            if (page || !bothSelected)
                SelectItems(m_hAnchor, target);
            else
                PlaceCaret(target);
            NotifyChanged();
        }
        else
        {
            // Without Shift the caret carries the one selected item with it.
            if (GetSelectedCount() > 1)
                ClearSelection();
            SetCaret(target);
            m_hAnchor = target;
            NotifyChanged();
        }
        EnsureVisible(target);
        DrawSelection();
        return true;
    }
    case VK_LEFT:
    case VK_RIGHT:
    {
        const bool expanded = GetItemState(caret, TVIS_EXPANDED) != 0;
        HTREEITEM target = caret;
        if (key == VK_LEFT && expanded)
            Expand(caret, TVE_COLLAPSE);
        else if (key == VK_LEFT)
            target = CTreeCtrl::GetNextItem(caret, TVGN_PARENT);
        else if (ItemHasChildren(caret) && !expanded)
            Expand(caret, TVE_EXPAND);
        else
            target = CTreeCtrl::GetNextItem(caret, TVGN_CHILD);
        if (target != nullptr && target != caret)
        {
            ClearSelection();
            SetCaret(target);
            NotifyChanged();
        }
        const HTREEITEM now = GetCaretItem();
        m_hAnchor = now;
        if (now != nullptr)
            DeselectDescendants(now);
        DrawSelection();
        return true;
    }
    default:
        return false;
    }
}

void ZRObjectSelectTree::OnCollapsed(HTREEITEM item)
{
    DeselectDescendants(item);
    PostMessage(RedrawSelectionMessage);
    DrawSelection();
}

void ZRObjectSelectTree::DrawSelection()
{
    if (m_bLockDrawing)
        return;
    GetCurSelObjects(m_arrSelectedObjects);
    m_cHighlight.Clear(true);
    for (ZRObject* object : m_arrSelectedObjects)
        m_cHighlight.Append(new ZRObjectSelectNode(object));
    zr::action::DrawHighlightInViews(m_cHighlight, m_pDisplay);
}

void ZRObjectSelectTree::CenterMouse()
{
    auto* tree = GetWxTree();
    const HTREEITEM caret = GetCaretItem();
    RECT text{};
    if (tree == nullptr || caret == nullptr || !GetItemRect(caret, &text, TRUE))
        return;
    // The cursor goes back to where it was before the first centring.
    if (!m_bMouseCentred)
    {
        POINT saved{0, 0};
        ::GetCursorPos(&saved);
        m_ptSavedCursor = CPoint(saved);
        m_bMouseCentred = true;
    }
    const wxPoint centre =
        tree->ClientToScreen(wxPoint((text.left + text.right) / 2, (text.top + text.bottom) / 2));
    ::SetCursorPos(centre.x, centre.y);
}

HTREEITEM ZRObjectSelectTree::InsertObject(HTREEITEM parent, ZRObject* object, int image)
{
    if (object == nullptr)
        return nullptr;
    if (image == 0)
    {
        CImageList* images = GetImageList(TVSIL_NORMAL);
        CBitmap icon;
        ZRString text;
        bool flag = false;
        if (images != nullptr && object->GetIntelligenceIcon(icon, text, flag, true) &&
            icon.GetSafeHandle() != nullptr)
        {
            const int added = images->Add(&icon, zr::action::kObjectIconMask);
            image = added >= 0 ? added : 0;
        }
    }
    ZRString name = object->GetName();
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    insert.item.pszText = name.GetBuffer(0);
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
    insert.item.lParam = reinterpret_cast<LPARAM>(object);
    insert.item.state = object->IsHidden() ? TVIS_CUT : 0;
    insert.item.stateMask = TVIS_CUT;
    const HTREEITEM item = InsertItem(&insert);
    name.ReleaseBuffer();
    if (item != nullptr && std::find(m_arrSelectedObjects.begin(), m_arrSelectedObjects.end(),
                                     object) != m_arrSelectedObjects.end())
    {
        SetCaret(item);
        EnsureVisible(item);
    }
    return item;
}
