// CTreeCursor: item operations, check marks and deleting with item data.
#include "CTreeCursor.h"

#include "CObject.h"
#include "ZRTreeCtrlEx.h"

CTreeCursor::SelectCallback CTreeCursor::m_SelectCallback = nullptr;

namespace
{
void Tell(int selected, const CTreeCursor& item)
{
    if (CTreeCursor::m_SelectCallback != nullptr)
        CTreeCursor::m_SelectCallback(selected, item);
}

bool IsCheckedIndex(int index)
{
    return index == 2 || index == 4;
}
} // namespace

CTreeCursor CTreeCursor::_Insert(const char* text, int image, int selectedImage, HTREEITEM after)
{
    if (m_pTree == nullptr)
        return CTreeCursor();
    TVINSERTSTRUCT insert{};
    insert.hParent = m_hTreeItem != nullptr ? m_hTreeItem : TVI_ROOT;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>(text);
    if (image != -1)
    {
        insert.item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        insert.item.iImage = image;
        insert.item.iSelectedImage = selectedImage == -1 ? image : selectedImage;
    }
    return m_pTree->InsertItem(&insert);
}

CTreeCursor CTreeCursor::AddHead(const char* text, int image, int selectedImage)
{
    return _Insert(text, image, selectedImage, TVI_FIRST);
}

CTreeCursor CTreeCursor::AddTail(const char* text, int image, int selectedImage)
{
    return _Insert(text, image, selectedImage, TVI_LAST);
}

CTreeCursor CTreeCursor::AddSort(const char* text, int image, int selectedImage)
{
    return _Insert(text, image, selectedImage, TVI_SORT);
}

CTreeCursor CTreeCursor::InsertAfter(const char* text, HTREEITEM after, int image,
                                     int selectedImage)
{
    return _Insert(text, image, selectedImage, after);
}

CTreeCursor CTreeCursor::GetNext(UINT nCode) const
{
    return m_pTree ? m_pTree->GetNextItem(m_hTreeItem, nCode) : CTreeCursor();
}
CTreeCursor CTreeCursor::GetChild() const
{
    return GetNext(TVGN_CHILD);
}
CTreeCursor CTreeCursor::GetNextSibling() const
{
    return GetNext(TVGN_NEXT);
}
CTreeCursor CTreeCursor::GetPrevSibling() const
{
    return GetNext(TVGN_PREVIOUS);
}
CTreeCursor CTreeCursor::GetParent() const
{
    return GetNext(TVGN_PARENT);
}
CTreeCursor CTreeCursor::GetFirstVisible() const
{
    return GetNext(TVGN_FIRSTVISIBLE);
}
CTreeCursor CTreeCursor::GetNextVisible() const
{
    return GetNext(TVGN_NEXTVISIBLE);
}
CTreeCursor CTreeCursor::GetPrevVisible() const
{
    return GetNext(TVGN_PREVIOUSVISIBLE);
}
CTreeCursor CTreeCursor::GetSelected() const
{
    return GetNext(TVGN_CARET);
}
CTreeCursor CTreeCursor::GetDropHilight() const
{
    return GetNext(TVGN_DROPHILITE);
}
CTreeCursor CTreeCursor::GetRoot() const
{
    return GetNext(TVGN_ROOT);
}

CString CTreeCursor::GetText() const
{
    return m_pTree ? m_pTree->GetItemText(m_hTreeItem) : CString();
}
BOOL CTreeCursor::SetText(const char* text)
{
    return m_pTree ? m_pTree->SetItemText(m_hTreeItem, text) : FALSE;
}
BOOL CTreeCursor::GetImage(int& image, int& selectedImage) const
{
    return m_pTree ? m_pTree->GetItemImage(m_hTreeItem, image, selectedImage) : FALSE;
}
BOOL CTreeCursor::SetImage(int image, int selectedImage)
{
    return m_pTree ? m_pTree->SetItemImage(m_hTreeItem, image, selectedImage) : FALSE;
}
int CTreeCursor::GetImageID() const
{
    int image = 0;
    int selected = 0;
    GetImage(image, selected);
    return image;
}
UINT CTreeCursor::GetState(UINT nStateMask) const
{
    return m_pTree ? m_pTree->GetItemState(m_hTreeItem, nStateMask) : 0;
}
BOOL CTreeCursor::SetState(UINT nState, UINT nStateMask)
{
    return m_pTree ? m_pTree->SetItemState(m_hTreeItem, nState, nStateMask) : FALSE;
}
DWORD_PTR CTreeCursor::GetData() const
{
    return m_pTree ? m_pTree->GetItemData(m_hTreeItem) : 0;
}
BOOL CTreeCursor::SetData(DWORD_PTR data)
{
    return m_pTree ? m_pTree->SetItemData(m_hTreeItem, data) : FALSE;
}
BOOL CTreeCursor::HasChildren() const
{
    return m_pTree ? m_pTree->ItemHasChildren(m_hTreeItem) : FALSE;
}
BOOL CTreeCursor::GetRect(RECT* rect, BOOL textOnly) const
{
    return m_pTree ? m_pTree->GetItemRect(m_hTreeItem, rect, textOnly) : FALSE;
}

BOOL CTreeCursor::Delete()
{
    if (m_pTree == nullptr)
        return FALSE;
    const BOOL done = m_pTree->DeleteItem(m_hTreeItem);
    m_hTreeItem = nullptr;
    return done;
}
BOOL CTreeCursor::Expand(UINT nCode)
{
    return m_pTree ? m_pTree->Expand(m_hTreeItem, nCode) : FALSE;
}
BOOL CTreeCursor::Select(UINT nCode)
{
    return m_pTree ? m_pTree->Select(m_hTreeItem, nCode) : FALSE;
}
BOOL CTreeCursor::Select()
{
    return Select(TVGN_CARET);
}
BOOL CTreeCursor::SelectDropTarget()
{
    return Select(TVGN_DROPHILITE);
}
BOOL CTreeCursor::SelectSetFirstVisible()
{
    return Select(TVGN_FIRSTVISIBLE);
}
CEdit* CTreeCursor::EditLabel()
{
    return nullptr;
}
CImageList* CTreeCursor::CreateDragImage()
{
    return nullptr;
}
BOOL CTreeCursor::SortChildren()
{
    return m_pTree ? m_pTree->SortChildren(m_hTreeItem) : FALSE;
}
BOOL CTreeCursor::SortChildrenCB(PFNTVCOMPARE compare)
{
    if (m_pTree == nullptr)
        return FALSE;
    TVSORTCB sort{m_hTreeItem, compare, reinterpret_cast<LPARAM>(m_pTree)};
    return m_pTree->CTreeCtrl::SortChildrenCB(&sort);
}
BOOL CTreeCursor::EnsureVisible()
{
    return m_pTree ? m_pTree->EnsureVisible(m_hTreeItem) : FALSE;
}
void CTreeCursor::UpdateTreeControl()
{
    if (m_pTree != nullptr)
        m_pTree->RedrawWindow();
}

void CTreeCursor::SetSelect(int select)
{
    Tell(select, *this);
    SetState(select ? TVIS_SELECTED : 0, TVIS_SELECTED);
}

int CTreeCursor::IsSelected() const
{
    return (GetState(TVIS_SELECTED) & TVIS_SELECTED) != 0;
}

int CTreeCursor::SetCheck(CheckType type)
{
    if (m_hTreeItem == nullptr || m_pTree == nullptr)
        return 0;
    const int old = TreeCheckIndex(GetState(TVIS_STATEIMAGEMASK));
    int now = old;
    switch (type)
    {
    case Check:
        if (IsCheckedIndex(old))
            return 1;
        now = old == 1 ? 2 : old == 3 ? 4 : old;
        break;
    case Uncheck:
        if (old == 1 || old == 3)
            return 1;
        now = old == 2 ? 1 : old == 4 ? 3 : old;
        break;
    case Toggle:
        now = old == 1 ? 2 : old == 2 ? 1 : old == 3 ? 4 : old == 4 ? 3 : old;
        break;
    case Refresh:
    {
        bool marked = false;
        for (CTreeCursor c = GetChild(); c.IsValidItem(); c = c.GetNextSibling())
        {
            const int index = TreeCheckIndex(c.GetState(TVIS_STATEIMAGEMASK));
            if (index >= 2 && index <= 4)
            {
                marked = true;
                break;
            }
        }
        if (marked)
            now = old == 2 ? 4 : old == 1 ? 3 : old;
        else
            now = old == 4 ? 2 : old == 3 ? 1 : old;
        break;
    }
    }
    if (IsCheckedIndex(old) && (now == 1 || now == 3))
        Tell(0, *this);
    if (!IsCheckedIndex(old) && IsCheckedIndex(now))
    {
        Tell(1, *this);
        if (now == 4)
        {
            UncheckChilds();
            now = 2;
        }
        UncheckParents();
    }
    SetState(INDEXTOSTATEIMAGEMASK(now), TVIS_STATEIMAGEMASK);
    if (now >= 2 && now <= 4)
    {
        for (CTreeCursor p = GetParent(); p.IsValidItem(); p = p.GetParent())
        {
            const int index = TreeCheckIndex(p.GetState(TVIS_STATEIMAGEMASK));
            if (index == 1)
                p.SetState(INDEXTOSTATEIMAGEMASK(3), TVIS_STATEIMAGEMASK);
            else if (index == 2)
                p.SetState(INDEXTOSTATEIMAGEMASK(4), TVIS_STATEIMAGEMASK);
        }
    }
    else if (now == 1)
    {
        for (CTreeCursor p = GetParent(); p.IsValidItem(); p = p.GetParent())
        {
            bool marked = false;
            for (CTreeCursor c = p.GetChild(); c.IsValidItem() && !marked; c = c.GetNextSibling())
            {
                const int index = TreeCheckIndex(c.GetState(TVIS_STATEIMAGEMASK));
                marked = index >= 2 && index <= 4;
            }
            if (marked)
                break;
            const int index = TreeCheckIndex(p.GetState(TVIS_STATEIMAGEMASK));
            if (index == 3)
                p.SetState(INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
            else if (index == 4)
                p.SetState(INDEXTOSTATEIMAGEMASK(2), TVIS_STATEIMAGEMASK);
        }
    }
    return 1;
}

void CTreeCursor::UncheckChilds()
{
    for (CTreeCursor c = GetChild(); c.IsValidItem(); c = c.GetNextSibling())
    {
        const int index = TreeCheckIndex(c.GetState(TVIS_STATEIMAGEMASK));
        if (IsCheckedIndex(index))
            c.SetCheck(Uncheck);
        if (index == 4 || index == 3)
            c.UncheckChilds();
    }
}

void CTreeCursor::UncheckParents()
{
    CTreeCursor parent = GetParent();
    if (parent.IsValidItem())
    {
        parent.SetCheck(Uncheck);
        parent.UncheckParents();
    }
}

int CTreeCursor::DeleteAllChildren()
{
    for (CTreeCursor c = GetChild(); c.IsValidItem();)
    {
        CTreeCursor next = c.GetNextSibling();
        c.Delete();
        c = next;
    }
    return 1;
}

namespace
{
void DeleteHeld(CTreeCursor& item)
{
    if (auto* held = reinterpret_cast<CObject*>(item.GetData()))
        delete held;
    item.SetData(DWORD_PTR(0));
}
} // namespace

int CTreeCursor::DeleteDat()
{
    if (m_pTree == nullptr || m_hTreeItem == nullptr)
        return 0;
    DeleteHeld(*this);
    for (CTreeCursor c = GetChild(); c.IsValidItem();)
    {
        CTreeCursor next = c.GetNextSibling();
        c.DeleteDat();
        c = next;
    }
    return Delete();
}

int CTreeCursor::DeleteAllChildrenDat()
{
    for (CTreeCursor c = GetChild(); c.IsValidItem();)
    {
        CTreeCursor next = c.GetNextSibling();
        c.DeleteDat();
        c = next;
    }
    return 1;
}
