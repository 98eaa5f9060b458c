// CTreeCursor: a value that stands on one item of a ZRTreeCtrlEx and works on it.
#pragma once

#include "CTreeCtrl.h"
#include "ZRUIMSExport.h"

class CEdit;
class ZRTreeCtrlEx;

// Two words, the item and its tree, copied by value. A cursor stays usable while its item
// exists. The plain operations answer what the tree answers.
class ZRUIMS_API CTreeCursor
{
public:
    enum CheckType
    {
        Check = 0,
        Uncheck = 1,
        Toggle = 2,
        Refresh = 3
    };
    // Told (1 selected or checked, 0 unselected or unchecked) before every selection or check
    // change made through cursors or the tree's selection operations.
    using SelectCallback = void (*)(int selected, CTreeCursor item);

    CTreeCursor() = default;
    CTreeCursor(HTREEITEM hItem, ZRTreeCtrlEx* pTree) : m_hTreeItem(hItem), m_pTree(pTree) {}
    CTreeCursor(const CTreeCursor&) = default;
    CTreeCursor& operator=(const CTreeCursor&) = default;
    bool operator==(const CTreeCursor& other) const
    {
        return m_hTreeItem == other.m_hTreeItem && m_pTree == other.m_pTree;
    }
    operator HTREEITEM() const { return m_hTreeItem; }
    bool IsValid() const { return m_pTree != nullptr; }
    bool IsValidItem() const { return m_hTreeItem != nullptr; }

    // Insertion below this item; image -1 leaves the images out, selected image -1 takes the
    // image.
    CTreeCursor AddHead(const char* text, int image = -1, int selectedImage = -1);
    CTreeCursor AddTail(const char* text, int image = -1, int selectedImage = -1);
    CTreeCursor AddSort(const char* text, int image = -1, int selectedImage = -1);
    CTreeCursor InsertAfter(const char* text, HTREEITEM after, int image = -1,
                            int selectedImage = -1);

    CTreeCursor GetNext(UINT nCode) const;
    CTreeCursor GetChild() const;
    CTreeCursor GetNextSibling() const;
    CTreeCursor GetPrevSibling() const;
    CTreeCursor GetParent() const;
    CTreeCursor GetFirstVisible() const;
    CTreeCursor GetNextVisible() const;
    CTreeCursor GetPrevVisible() const;
    CTreeCursor GetSelected() const;
    CTreeCursor GetDropHilight() const;
    CTreeCursor GetRoot() const;

    CString GetText() const;
    BOOL SetText(const char* text);
    BOOL GetImage(int& image, int& selectedImage) const;
    BOOL SetImage(int image, int selectedImage);
    int GetImageID() const;
    UINT GetState(UINT nStateMask) const;
    BOOL SetState(UINT nState, UINT nStateMask);
    DWORD_PTR GetData() const;
    BOOL SetData(DWORD_PTR data);
    BOOL SetData(void* data) { return SetData(reinterpret_cast<DWORD_PTR>(data)); }
    BOOL HasChildren() const;
    BOOL GetRect(RECT* rect, BOOL textOnly) const;

    // Deletes the item with its subtree; the cursor then stands on no item.
    BOOL Delete();
    BOOL Expand(UINT nCode = TVE_EXPAND);
    BOOL Select(UINT nCode);
    BOOL Select();
    BOOL SelectDropTarget();
    BOOL SelectSetFirstVisible();
    // In-place label editing is not offered by the toolkit tree here: always null.
    CEdit* EditLabel();
    // Drag images come from the pane's own image list: always null.
    CImageList* CreateDragImage();
    BOOL SortChildren();
    BOOL SortChildrenCB(PFNTVCOMPARE compare);
    BOOL EnsureVisible();
    void UpdateTreeControl();

    // Multiple selection and five-state check marks.
    void SetSelect(int select);
    int IsSelected() const;
    int SetCheck(CheckType type);
    void UncheckChilds();
    void UncheckParents();
    // Deleting children without or with the objects (CObject) held in their item data.
    int DeleteAllChildren();
    int DeleteDat();
    int DeleteAllChildrenDat();

    static void SetSelectCallback(SelectCallback callback) { m_SelectCallback = callback; }
    static SelectCallback m_SelectCallback;

protected:
    CTreeCursor _Insert(const char* text, int image, int selectedImage, HTREEITEM after);

    HTREEITEM m_hTreeItem = nullptr;
    ZRTreeCtrlEx* m_pTree = nullptr;
};

// The state-image index (0 to 4) of a state word.
inline int TreeCheckIndex(UINT state)
{
    return int((state & TVIS_STATEIMAGEMASK) >> 12);
}
