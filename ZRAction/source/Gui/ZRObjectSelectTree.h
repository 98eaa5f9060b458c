// ZRObjectSelectTree: the tree of scene objects of the object choice trees, with multiple
// selection under the rule that a selected item never has a selected ancestor or descendant.
#pragma once

#include "ZRActionExport.h"
#include "CPoint.h"
#include "CTreeCtrl.h"
#include "ZRSelectList.h"

#include <functional>
#include <vector>

class ZRDisplayInterface;
class ZRObject;

// Items stand for objects (the object is the item data; TVI_ROOT and null stand for none).
// "Selected" is the selected state of an item; the caret is the tree's current item. Clicks on
// an item's icon or label select it alone, with Ctrl toggle it and with Shift select the range
// from the anchor; the selection is highlighted in the views of the active document.
class ZRACTION_API ZRObjectSelectTree : public CTreeCtrl
{
    DECLARE_DYNAMIC(ZRObjectSelectTree)

public:
    // The code of GetNextItem for the next item of the whole tree in depth-first order.
    static constexpr UINT NextInTree = 15;
    // Posted to itself after a branch collapsed: the selection is drawn again.
    static constexpr UINT RedrawSelectionMessage = WM_USER + 1;

    explicit ZRObjectSelectTree(ZRDisplayInterface* display);
    // Puts the cursor back where it was before CenterMouse.
    ~ZRObjectSelectTree() override;

    BOOL Create(DWORD style, DWORD exStyle, const RECT& rect, CWnd* parent, UINT id);
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Replaces the parent's placeholder control of that id by the tree, in the placeholder's
    // place (and in its layout); the placeholder is hidden.
    BOOL SubclassDlgItemEx(UINT id, CWnd* parent);

    // The previous setting.
    bool SetMultiSelect(bool multiple);
    void LockDrawSelection(bool lock) { m_bLockDrawing = lock; }
    // The preselection becomes that one object.
    void SelectObject(ZRObject* object);
    // The selection as last drawn.
    void GetFinalSelObjects(std::vector<ZRObject*>& objects) const;
    // The objects of the selected items in visible order.
    void GetCurSelObjects(std::vector<ZRObject*>& objects) const;

    // The selected items in visible order.
    UINT GetSelectedCount() const;
    HTREEITEM GetFirstSelectedItem() const;
    HTREEITEM GetNextSelectedItem(HTREEITEM item) const;
    HTREEITEM GetPrevSelectedItem(HTREEITEM item) const;
    // NextInTree: the next item of the whole tree depth first (null at the end); any other
    // code: the tree's own query.
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;

    // Selects the visible items from the earlier to the later of the two (the last becomes the
    // caret) and deselects the other visible ones; 0 when either is not a visible item.
    BOOL SelectItems(HTREEITEM first, HTREEITEM last);
    // Deselects every visible item.
    void ClearSelection();
    // Sets or clears the children's selected state (with recursive, the descendants' of
    // expanded children too); whether any of them was selected before.
    bool SelectChildren(HTREEITEM item, bool select, bool recursive);

    // Moves the cursor to the centre of the caret item's text (the old position is kept).
    void CenterMouse();
    // Unless drawing is locked: the objects of the selected items become the selection as
    // drawn and are highlighted in the views.
    void DrawSelection();
    ZRObject* GetItemObject(HTREEITEM item) const;
    // Inserts the object as last child of the parent: its icon when image is 0 and it has one,
    // the cut look when it is hidden; a preselected object's item becomes the caret, shown.
    HTREEITEM InsertObject(HTREEITEM parent, ZRObject* object, int image);

    // The caret item; null when none.
    HTREEITEM GetCaretItem() const;
    HTREEITEM GetAnchorItem() const { return m_hAnchor; }
    bool IsItemSelected(HTREEITEM item) const;
    ZRSelectList& GetHighlight() { return m_cHighlight; }

    // Told after every change of the selection (the parent's selection-changed notification).
    std::function<void()> m_onSelectionChanged;

    // The input of the control (the toolkit's events call them; tests too). The press on an
    // item's icon, label or state icon; false when it was elsewhere (the default handling).
    bool OnItemPress(CPoint point, UINT keyFlags);
    // A key with Shift or Ctrl held; false for a key left to the default handling.
    bool OnTreeKey(UINT key, bool shift);
    // After a branch collapsed.
    void OnCollapsed(HTREEITEM item);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The selection change of a press, by the key flags (MK_SHIFT, MK_CONTROL).
    void SelectMultiple(HTREEITEM item, UINT keyFlags, CPoint point);
    // Deselects the item's descendants and ancestors.
    void UpdateSelection(HTREEITEM item);

    // The selected state without moving the caret.
    void SetSelected(HTREEITEM item, bool selected);
    // The caret moves (the toolkit's selection of it, as the platform's trees do).
    void SetCaret(HTREEITEM item);
    // The caret moves; no item's selected state changes.
    void PlaceCaret(HTREEITEM item);
    // The visible items in order.
    std::vector<HTREEITEM> VisibleItems() const;
    // Deselects every descendant of the item, shown or not.
    void DeselectDescendants(HTREEITEM item);
    // The caret moved by a number of visible items (negative: up); null when there is none.
    HTREEITEM MoveCaret(int steps);
    // The number of items a page key moves.
    int PageSize() const;
    void NotifyChanged();
    // Binds the toolkit's events of the tree's window.
    void ConnectEvents();

    HTREEITEM m_hAnchor = nullptr;
    bool m_bMouseCentred = false;
    CPoint m_ptSavedCursor;
    ZRSelectList m_cHighlight;
    ZRDisplayInterface* m_pDisplay;
    std::vector<ZRObject*> m_arrSelectedObjects;
    bool m_bLockDrawing = false;
    bool m_bMultiSelect = true;
};
