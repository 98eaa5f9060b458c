// ZRTreeCtrlEx: the tree of the browser panes, walked through cursors, with five-state check
// marks, multiple selection and a colour and font per item.
#pragma once

#include "CImageList.h"
#include "CTreeCursor.h"
#include "GdiTypes.h"

#include <map>

// Check states (state-image index): 0 no box, 1 unchecked, 2 checked, 3 unchecked with a
// checked descendant, 4 checked with a checked descendant (passing; stored as 2). A checked
// item never has a checked ancestor or descendant. Navigation results are cursors on this
// tree; an empty result has a null item.
class ZRUIMS_API ZRTreeCtrlEx : public CTreeCtrl
{
public:
    ZRTreeCtrlEx();
    ~ZRTreeCtrlEx() override;

    CImageList* SetImageList(CImageList* pImageList, int nImageListType);

    CTreeCursor GetNextItem(HTREEITEM hItem, UINT nCode);
    CTreeCursor GetChildItem(HTREEITEM hItem);
    CTreeCursor GetNextSiblingItem(HTREEITEM hItem);
    CTreeCursor GetPrevSiblingItem(HTREEITEM hItem);
    CTreeCursor GetParentItem(HTREEITEM hItem);
    CTreeCursor GetFirstVisibleItem();
    CTreeCursor GetNextVisibleItem(HTREEITEM hItem);
    CTreeCursor GetPrevVisibleItem(HTREEITEM hItem);
    CTreeCursor GetSelectedItem();
    CTreeCursor GetDropHilightItem();
    CTreeCursor GetRootItem();
    // Pre-order over the whole tree, expanded or not; empty after the last item.
    CTreeCursor GetNextItem(HTREEITEM hItem);
    CTreeCursor GetPrevItem(HTREEITEM hItem);
    // The last item of the subtree (null: of the whole tree).
    CTreeCursor GetLastItem(HTREEITEM hItem);

    CTreeCursor InsertItem(TVINSERTSTRUCT* pInsert);
    CTreeCursor InsertItem(UINT nMask, const char* text, int image, int selectedImage, UINT nState,
                           UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hAfter);
    CTreeCursor InsertItem(const char* text, HTREEITEM hParent = TVI_ROOT,
                           HTREEITEM hAfter = TVI_LAST);
    CTreeCursor InsertItem(const char* text, int image, int selectedImage,
                           HTREEITEM hParent = TVI_ROOT, HTREEITEM hAfter = TVI_LAST);

    CTreeCursor HitTest(CPoint pt, UINT* pFlags = nullptr);
    CTreeCursor HitTest(TVHITTESTINFO* pHitTestInfo);

    // Multiple selection over the selected bit; each change is told to the selection callback.
    void ClearSelection();
    // Selects the visible items between from and to (either order) and deselects the other
    // visible ones; 0 when neither end is a visible item.
    int SelectItems(HTREEITEM hFrom, HTREEITEM hTo);
    CTreeCursor GetFirstSelectedItem();
    CTreeCursor GetNextSelectedItem(HTREEITEM hItem);
    CTreeCursor GetPrevSelectedItem(HTREEITEM hItem);

    // Clicks on an item's icon, label or state picture and the space key toggle checks only
    // while enabled.
    void EnableCheckboxes(bool enable) { m_bCheckboxes = enable; }
    int IsItemChecked(HTREEITEM hItem);
    CTreeCursor GetFirstCheckedItem();
    CTreeCursor GetNextCheckedItem(HTREEITEM hItem);
    CTreeCursor GetPrevCheckedItem(HTREEITEM hItem);

    // An empty face name stands for the control's font, colour -1 for the theme's text colour.
    void SetItemFont(HTREEITEM hItem, LOGFONTA& font);
    // 1 with the stored font; 0 without a record or with an empty face name.
    int GetItemFont(HTREEITEM hItem, LOGFONTA* font);
    void SetItemBold(HTREEITEM hItem, int bold);
    int GetItemBold(HTREEITEM hItem);
    void SetItemColor(HTREEITEM hItem, COLORREF color);
    COLORREF GetItemColor(HTREEITEM hItem);

    // Nested pairs switch drawing off at the first FALSE and on at the matching TRUE.
    void SetRedraw(int redraw);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Applies the item's colour and font to the toolkit item (the standard look while it is
    // selected or drop-highlighted and the tree has the focus).
    void UpdateItemLook(HTREEITEM hItem);

protected:
    void OnDeleteItem(HTREEITEM hItem) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar);

    struct ColorFont
    {
        COLORREF color;
        LOGFONTA font;
    };

    CImageList m_imageList;
    CImageList m_stateImageList;
    int m_nRedrawLock = 0;
    bool m_bCheckboxes = true;
    std::map<HTREEITEM, ColorFont> m_mapColorFont;
};
