// CTreeCtrl: the tree view's items and state bits kept by a wx generic tree control.
#include "CTreeCtrl.h"

#include "CImageList.h"
#include "InputApi.h"
#include "WxWindowLink.h"

#include <wx/settings.h>
#include <wx/treectrl.h>

#include <functional>
#include <set>
#include <vector>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace zr::treeview
{
// The application value of an item.
class ItemValue : public wxTreeItemData
{
public:
    explicit ItemValue(LPARAM value) : value(value) {}
    LPARAM value;
};

// The generic tree with a comparison that sorting can replace for one call.
class WxTree : public wxGenericTreeCtrl
{
public:
    using wxGenericTreeCtrl::wxGenericTreeCtrl;
    std::function<int(const wxTreeItemId&, const wxTreeItemId&)> compare;

    int OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) override
    {
        if (compare)
            return compare(a, b);
        return GetItemText(a).CmpNoCase(GetItemText(b));
    }

    // The toolkit places new items only when it is next idle; measures taken before then
    // (item rectangles, hit tests) place them first, as the platform's trees answer at once.
    void PlaceItems()
    {
        if (m_dirty)
            DoDirtyProcessing();
    }

    // The item's selected state alone: the toolkit makes a newly selected item its current
    // item, the platform's trees leave the caret where it is.
    void SetSelectedState(const wxTreeItemId& id, bool selected)
    {
        wxGenericTreeItem* const current = m_current;
        wxGenericTreeItem* const keyCurrent = m_key_current;
        SelectItem(id, selected);
        if (m_current != current && m_current != nullptr)
            RefreshLine(m_current);
        m_current = current;
        m_key_current = keyCurrent;
        if (current != nullptr)
            RefreshLine(current);
    }
};

HTREEITEM ToHandle(const wxTreeItemId& id)
{
    return static_cast<HTREEITEM>(id.GetID());
}
} // namespace zr::treeview

struct CTreeCtrl::Data
{
    zr::treeview::WxTree* tree = nullptr;
    wxTreeItemId root;
    HTREEITEM drop = nullptr;
    // The items shown with the cut look.
    std::set<HTREEITEM> cut;
    CImageList* normal = nullptr;
    CImageList* state = nullptr;
};

CTreeCtrl::CTreeCtrl() : m_pData(std::make_unique<Data>()) {}

CTreeCtrl::~CTreeCtrl()
{
    // The toolkit's tree may outlive this object (it goes with its parent, when the toolkit
    // deletes windows) and keeps drawing and hit-testing with the image lists, which are
    // the owner's and may be gone by then.
    if (m_pWxWindow != nullptr && m_pData->tree != nullptr)
    {
        m_pData->tree->SetImageList(nullptr);
        m_pData->tree->SetStateImageList(nullptr);
    }
    // The toolkit control belongs to its parent window and goes with it.
    zr::DetachWxWindow(this);
}

wxGenericTreeCtrl* CTreeCtrl::GetWxTree() const
{
    return m_pData->tree;
}

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    long style = wxTR_HIDE_ROOT | wxTR_MULTIPLE;
    if (dwStyle & TVS_HASBUTTONS)
        style |= wxTR_HAS_BUTTONS;
    if (dwStyle & TVS_LINESATROOT)
        style |= wxTR_LINES_AT_ROOT;
    if (!(dwStyle & TVS_HASLINES))
        style |= wxTR_NO_LINES;
    auto* tree = new zr::treeview::WxTree(
        pParentWnd->m_pWxWindow, nID == 0xFFFF ? wxID_ANY : int(nID), wxPoint(rect.left, rect.top),
        wxSize(rect.right - rect.left, rect.bottom - rect.top), style);
    m_pData->tree = tree;
    m_pData->root = tree->AddRoot(wxString());
    // Keys reach the window procedure with their virtual-key code first; the control's own
    // handling follows as it does after a handler of the platform.
    tree->Bind(wxEVT_KEY_DOWN,
               [this](wxKeyEvent& event)
               {
                   event.Skip();
                   int code = event.GetKeyCode();
                   if (code >= 'a' && code <= 'z')
                       code -= 'a' - 'A';
                   if (code > 0 && code < 128)
                       WindowProc(WM_KEYDOWN, WPARAM(code), 0);
               });
    tree->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(this, tree);
    return TRUE;
}

LRESULT CTreeCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETREDRAW && m_pData->tree != nullptr)
    {
        if (wParam == 0)
            m_pData->tree->Freeze();
        else if (m_pData->tree->IsFrozen())
        {
            m_pData->tree->Thaw();
            m_pData->tree->Refresh();
        }
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* pInsert)
{
    zr::treeview::WxTree* tree = m_pData->tree;
    if (tree == nullptr || pInsert == nullptr)
        return nullptr;
    const TVITEM& item = pInsert->item;
    const wxTreeItemId parent = pInsert->hParent == nullptr || pInsert->hParent == TVI_ROOT
                                    ? m_pData->root
                                    : wxTreeItemId(pInsert->hParent);
    const wxString text = (item.mask & TVIF_TEXT) && item.pszText != nullptr
                              ? wxString::FromUTF8(item.pszText)
                              : wxString();
    const int image = (item.mask & TVIF_IMAGE) ? item.iImage : -1;
    const int selected = (item.mask & TVIF_SELECTEDIMAGE) ? item.iSelectedImage : image;
    auto* value = new zr::treeview::ItemValue((item.mask & TVIF_PARAM) ? item.lParam : 0);
    wxTreeItemId id;
    const HTREEITEM after = pInsert->hInsertAfter;
    if (after == TVI_FIRST)
        id = tree->InsertItem(parent, 0, text, image, selected, value);
    else if (after == TVI_SORT)
    {
        // Before the first child whose text sorts after the new one.
        size_t pos = 0;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk();
             c = tree->GetNextChild(parent, cookie), ++pos)
            if (tree->GetItemText(c).CmpNoCase(text) > 0)
                break;
        id = tree->InsertItem(parent, pos, text, image, selected, value);
    }
    else if (after == nullptr || after == TVI_LAST || after == TVI_ROOT)
        id = tree->AppendItem(parent, text, image, selected, value);
    else
        id = tree->InsertItem(parent, wxTreeItemId(after), text, image, selected, value);
    if (!id.IsOk())
        return nullptr;
    if (item.mask & TVIF_STATE)
        SetItemState(zr::treeview::ToHandle(id), item.state, item.stateMask);
    return zr::treeview::ToHandle(id);
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    zr::treeview::WxTree* tree = m_pData->tree;
    if (tree == nullptr)
        return nullptr;
    const wxTreeItemId root = m_pData->root;
    const wxTreeItemId id = hItem == nullptr || hItem == TVI_ROOT ? root : wxTreeItemId(hItem);
    wxTreeItemIdValue cookie;
    switch (nCode)
    {
    case TVGN_ROOT:
    case TVGN_FIRSTVISIBLE:
        return zr::treeview::ToHandle(tree->GetFirstChild(root, cookie));
    case TVGN_NEXT:
        return id == root ? nullptr : zr::treeview::ToHandle(tree->GetNextSibling(id));
    case TVGN_PREVIOUS:
        return id == root ? nullptr : zr::treeview::ToHandle(tree->GetPrevSibling(id));
    case TVGN_PARENT:
    {
        if (id == root)
            return nullptr;
        const wxTreeItemId parent = tree->GetItemParent(id);
        return parent == root ? nullptr : zr::treeview::ToHandle(parent);
    }
    case TVGN_CHILD:
        return zr::treeview::ToHandle(tree->GetFirstChild(id, cookie));
    case TVGN_NEXTVISIBLE:
    {
        // Visible means outside collapsed branches; scrolling does not matter.
        if (id == root)
            return nullptr;
        if (tree->ItemHasChildren(id) && tree->IsExpanded(id))
            return zr::treeview::ToHandle(tree->GetFirstChild(id, cookie));
        for (wxTreeItemId at = id; at.IsOk() && at != root; at = tree->GetItemParent(at))
        {
            const wxTreeItemId next = tree->GetNextSibling(at);
            if (next.IsOk())
                return zr::treeview::ToHandle(next);
        }
        return nullptr;
    }
    case TVGN_PREVIOUSVISIBLE:
    {
        if (id == root)
            return nullptr;
        wxTreeItemId prev = tree->GetPrevSibling(id);
        if (!prev.IsOk())
        {
            const wxTreeItemId parent = tree->GetItemParent(id);
            return parent == root ? nullptr : zr::treeview::ToHandle(parent);
        }
        while (tree->ItemHasChildren(prev) && tree->IsExpanded(prev))
            prev = tree->GetLastChild(prev);
        return zr::treeview::ToHandle(prev);
    }
    case TVGN_DROPHILITE:
        return m_pData->drop;
    case TVGN_CARET:
        return zr::treeview::ToHandle(tree->GetFocusedItem());
    default:
        return nullptr;
    }
}

void CTreeCtrl::OnDeleteItem(HTREEITEM) {}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    zr::treeview::WxTree* tree = m_pData->tree;
    if (tree == nullptr || hItem == nullptr)
        return FALSE;
    if (hItem == TVI_ROOT)
        return DeleteAllItems();
    // Children first, so that a record kept by a subclass goes with each item.
    std::function<void(const wxTreeItemId&)> announce = [&](const wxTreeItemId& id)
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree->GetFirstChild(id, cookie); c.IsOk();
             c = tree->GetNextChild(id, cookie))
            announce(c);
        if (zr::treeview::ToHandle(id) == m_pData->drop)
            m_pData->drop = nullptr;
        m_pData->cut.erase(zr::treeview::ToHandle(id));
        OnDeleteItem(zr::treeview::ToHandle(id));
    };
    const wxTreeItemId id(hItem);
    announce(id);
    tree->Delete(id);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    zr::treeview::WxTree* tree = m_pData->tree;
    if (tree == nullptr)
        return FALSE;
    while (HTREEITEM first = GetNextItem(nullptr, TVGN_ROOT))
        DeleteItem(first);
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    return m_pData->tree != nullptr ? UINT(m_pData->tree->GetCount()) : 0;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    if (m_pData->tree == nullptr || hItem == nullptr)
        return CString();
    return CString(m_pData->tree->GetItemText(wxTreeItemId(hItem)).utf8_str().data());
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    if (m_pData->tree == nullptr || hItem == nullptr)
        return FALSE;
    m_pData->tree->SetItemText(wxTreeItemId(hItem),
                               wxString::FromUTF8(lpszItem != nullptr ? lpszItem : ""));
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    if (m_pData->tree == nullptr || hItem == nullptr)
        return FALSE;
    nImage = m_pData->tree->GetItemImage(wxTreeItemId(hItem), wxTreeItemIcon_Normal);
    nSelectedImage = m_pData->tree->GetItemImage(wxTreeItemId(hItem), wxTreeItemIcon_Selected);
    if (nSelectedImage < 0)
        nSelectedImage = nImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    if (m_pData->tree == nullptr || hItem == nullptr)
        return FALSE;
    m_pData->tree->SetItemImage(wxTreeItemId(hItem), nImage, wxTreeItemIcon_Normal);
    m_pData->tree->SetItemImage(wxTreeItemId(hItem), nSelectedImage, wxTreeItemIcon_Selected);
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    zr::treeview::WxTree* tree = m_pData->tree;
    if (tree == nullptr || hItem == nullptr)
        return 0;
    const wxTreeItemId id(hItem);
    UINT state = 0;
    if (tree->IsSelected(id))
        state |= TVIS_SELECTED;
    if (hItem == m_pData->drop)
        state |= TVIS_DROPHILITED;
    if (m_pData->cut.count(hItem) != 0)
        state |= TVIS_CUT;
    if (tree->IsBold(id))
        state |= TVIS_BOLD;
    if (tree->IsExpanded(id))
        state |= TVIS_EXPANDED;
    const int image = tree->GetItemState(id);
    if (image > 0 && image < 16)
        state |= INDEXTOSTATEIMAGEMASK(image);
    return state & nStateMask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    zr::treeview::WxTree* tree = m_pData->tree;
    if (tree == nullptr || hItem == nullptr)
        return FALSE;
    const wxTreeItemId id(hItem);
    if (nStateMask & TVIS_SELECTED)
        tree->SetSelectedState(id, (nState & TVIS_SELECTED) != 0);
    if (nStateMask & TVIS_DROPHILITED)
    {
        const bool on = (nState & TVIS_DROPHILITED) != 0;
        if (on)
            Select(hItem, TVGN_DROPHILITE);
        else if (m_pData->drop == hItem)
            Select(nullptr, TVGN_DROPHILITE);
    }
    if (nStateMask & TVIS_BOLD)
        tree->SetItemBold(id, (nState & TVIS_BOLD) != 0);
    if (nStateMask & TVIS_CUT)
    {
        const bool cut = (nState & TVIS_CUT) != 0;
        if (cut)
            m_pData->cut.insert(hItem);
        else
            m_pData->cut.erase(hItem);
        tree->SetItemTextColour(id, wxSystemSettings::GetColour(cut ? wxSYS_COLOUR_GRAYTEXT
                                                                    : wxSYS_COLOUR_WINDOWTEXT));
    }
    if (nStateMask & TVIS_EXPANDED)
        Expand(hItem, (nState & TVIS_EXPANDED) ? TVE_EXPAND : TVE_COLLAPSE);
    if (nStateMask & TVIS_STATEIMAGEMASK)
    {
        // Index 0 is no check box; the state pictures stand at their index in the list.
        const int image = int((nState & TVIS_STATEIMAGEMASK) >> 12);
        tree->SetItemState(id, image == 0 ? wxTREE_ITEMSTATE_NONE : image);
    }
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    if (m_pData->tree == nullptr || hItem == nullptr)
        return 0;
    auto* value =
        static_cast<zr::treeview::ItemValue*>(m_pData->tree->GetItemData(wxTreeItemId(hItem)));
    return value != nullptr ? DWORD_PTR(value->value) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    if (m_pData->tree == nullptr || hItem == nullptr)
        return FALSE;
    m_pData->tree->SetItemData(wxTreeItemId(hItem), new zr::treeview::ItemValue(LPARAM(dwData)));
    return TRUE;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    if (m_pData->tree == nullptr || hItem == nullptr)
        return FALSE;
    return m_pData->tree->ItemHasChildren(wxTreeItemId(hItem));
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, RECT* lpRect, BOOL bTextOnly) const
{
    if (m_pData->tree == nullptr || hItem == nullptr || lpRect == nullptr)
        return FALSE;
    m_pData->tree->PlaceItems();
    wxRect r;
    if (!m_pData->tree->GetBoundingRect(wxTreeItemId(hItem), r, bTextOnly != FALSE))
        return FALSE;
    *lpRect = RECT{r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1};
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    zr::treeview::WxTree* tree = m_pData->tree;
    if (tree == nullptr || hItem == nullptr || !tree->ItemHasChildren(wxTreeItemId(hItem)))
        return FALSE;
    const wxTreeItemId id(hItem);
    switch (nCode & 0x3)
    {
    case TVE_COLLAPSE:
        tree->Collapse(id);
        return TRUE;
    case TVE_EXPAND:
        tree->Expand(id);
        return TRUE;
    case TVE_TOGGLE:
        tree->Toggle(id);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode)
{
    zr::treeview::WxTree* tree = m_pData->tree;
    if (tree == nullptr)
        return FALSE;
    switch (nCode)
    {
    case TVGN_CARET:
    {
        // The caret carries the selection with it, as in a tree of single selection.
        const wxTreeItemId old = tree->GetFocusedItem();
        if (old.IsOk() && zr::treeview::ToHandle(old) != hItem && tree->IsSelected(old))
            tree->SelectItem(old, false);
        if (hItem == nullptr)
        {
            tree->ClearFocusedItem();
            return TRUE;
        }
        tree->SelectItem(wxTreeItemId(hItem), true);
        tree->SetFocusedItem(wxTreeItemId(hItem));
        return TRUE;
    }
    case TVGN_DROPHILITE:
        if (m_pData->drop != nullptr)
            tree->SetItemDropHighlight(wxTreeItemId(m_pData->drop), false);
        m_pData->drop = hItem;
        if (hItem != nullptr)
            tree->SetItemDropHighlight(wxTreeItemId(hItem), true);
        return TRUE;
    case TVGN_FIRSTVISIBLE:
        if (hItem == nullptr)
            return FALSE;
        tree->ScrollTo(wxTreeItemId(hItem));
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    if (m_pData->tree == nullptr || hItem == nullptr)
        return FALSE;
    m_pData->tree->EnsureVisible(wxTreeItemId(hItem));
    return TRUE;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM hItem)
{
    zr::treeview::WxTree* tree = m_pData->tree;
    if (tree == nullptr)
        return FALSE;
    tree->SortChildren(hItem == nullptr || hItem == TVI_ROOT ? m_pData->root : wxTreeItemId(hItem));
    return TRUE;
}

BOOL CTreeCtrl::SortChildrenCB(const TVSORTCB* pSort)
{
    zr::treeview::WxTree* tree = m_pData->tree;
    if (tree == nullptr || pSort == nullptr || pSort->lpfnCompare == nullptr)
        return FALSE;
    tree->compare = [this, pSort](const wxTreeItemId& a, const wxTreeItemId& b)
    {
        return pSort->lpfnCompare(LPARAM(GetItemData(zr::treeview::ToHandle(a))),
                                  LPARAM(GetItemData(zr::treeview::ToHandle(b))), pSort->lParam);
    };
    tree->SortChildren(pSort->hParent == nullptr || pSort->hParent == TVI_ROOT
                           ? m_pData->root
                           : wxTreeItemId(pSort->hParent));
    tree->compare = nullptr;
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO info{};
    info.pt = pt;
    const HTREEITEM item = HitTest(&info);
    if (pFlags != nullptr)
        *pFlags = info.flags;
    return item;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const
{
    if (m_pData->tree == nullptr || pHitTestInfo == nullptr)
        return nullptr;
    m_pData->tree->PlaceItems();
    int wxFlags = 0;
    const wxTreeItemId id =
        m_pData->tree->HitTest(wxPoint(pHitTestInfo->pt.x, pHitTestInfo->pt.y), wxFlags);
    static const struct
    {
        int wx;
        UINT tv;
    } flagMap[] = {{wxTREE_HITTEST_ABOVE, TVHT_ABOVE},
                   {wxTREE_HITTEST_BELOW, TVHT_BELOW},
                   {wxTREE_HITTEST_NOWHERE, TVHT_NOWHERE},
                   {wxTREE_HITTEST_ONITEMBUTTON, TVHT_ONITEMBUTTON},
                   {wxTREE_HITTEST_ONITEMICON, TVHT_ONITEMICON},
                   {wxTREE_HITTEST_ONITEMINDENT, TVHT_ONITEMINDENT},
                   {wxTREE_HITTEST_ONITEMLABEL, TVHT_ONITEMLABEL},
                   {wxTREE_HITTEST_ONITEMRIGHT, TVHT_ONITEMRIGHT},
                   {wxTREE_HITTEST_ONITEMSTATEICON, TVHT_ONITEMSTATEICON},
                   {wxTREE_HITTEST_TOLEFT, TVHT_TOLEFT},
                   {wxTREE_HITTEST_TORIGHT, TVHT_TORIGHT}};
    UINT flags = 0;
    for (const auto& f : flagMap)
        if (wxFlags & f.wx)
            flags |= f.tv;
    pHitTestInfo->flags = flags;
    pHitTestInfo->hItem = id.IsOk() ? zr::treeview::ToHandle(id) : nullptr;
    return pHitTestInfo->hItem;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    zr::treeview::WxTree* tree = m_pData->tree;
    CImageList*& slot = nImageListType == TVSIL_STATE ? m_pData->state : m_pData->normal;
    CImageList* previous = slot;
    slot = pImageList;
    if (tree != nullptr)
    {
        wxImageList* list = pImageList != nullptr ? pImageList->GetWxImageList() : nullptr;
        if (nImageListType == TVSIL_STATE)
            tree->SetStateImageList(list);
        else
            tree->SetImageList(list);
    }
    return previous;
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const
{
    return nImageListType == TVSIL_STATE ? m_pData->state : m_pData->normal;
}

BOOL CTreeCtrl::HasFocus() const
{
    return m_pData->tree != nullptr && m_pData->tree->HasFocus();
}
