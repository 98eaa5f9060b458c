// zr::FlatHeaderModel: the items, extended item records, width rules, sort arrow and colours of
// the flat column header, without its window.
#pragma once

#include "CString.h"
#include "ReportCtrlTypes.h"
#include "ZRUIMSExport.h"

#include <vector>

namespace zr
{
// Items are kept in display order (index 0 is the leftmost). Each item carries its extended
// record (HDITEMEX), so records stay in step with the items through insertions, deletions and
// moves. The window class (CFlatHeaderCtrl) supplies text measures and paints.
class ZRUIMS_API FlatHeaderModel
{
public:
    struct Item
    {
        int cxy = 0;
        int fmt = HDF_LEFT | HDF_STRING;
        CString text;
        // Index into the header's image list (shown with HDF_IMAGE); -1 none.
        int iImage = -1;
        // Width of the item's bitmap, 0 for none.
        int cxBitmap = 0;
        LPARAM lParam = 0;
        HDITEMEX ex;
    };

    FlatHeaderModel();
    virtual ~FlatHeaderModel();
    FlatHeaderModel(const FlatHeaderModel&) = delete;
    FlatHeaderModel& operator=(const FlatHeaderModel&) = delete;

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Inserts before index (past the end: appended) with an empty extended record; the index
    // given to the item, -1 for a negative index.
    int InsertItem(int index, const Item& item);
    BOOL DeleteItem(int index);
    void DeleteAllItems();
    // Moves an item (with its extended record) to another display position.
    BOOL MoveItem(int from, int to);
    const Item* GetItemData(int index) const;
    Item* GetItemData(int index);
    // -1 for an index outside the items.
    int GetItemWidth(int index) const;
    // Sets the width as it is (no rules; negative counts as 0).
    BOOL SetItemWidth(int index, int width);

    // Stores the record and applies its width rule at once: with HDF_EX_AUTOWIDTH the width is
    // worked out from the content (spacing, then spacing and image width with an image,
    // spacing and bitmap width with a bitmap, spacing and arrow width with
    // HDF_EX_INCLUDESORT, spacing and text width with a text); a fixed width (HDF_EX_FIXEDWIDTH)
    // is applied only when it was worked out; otherwise the width is raised to the minimum and
    // lowered to a positive maximum. 0 for an index without a record or a null record.
    BOOL SetItemEx(int nItem, HDITEMEX* pHDItemEx);
    // The record; a fixed-width item reports its current width as minimum and maximum.
    BOOL GetItemEx(int nItem, HDITEMEX* pHDItemEx) const;
    UINT GetItemExStyle(int nItem) const;
    BOOL SetItemExStyle(int nItem, UINT nStyle);
    // A width the user gives an item, within its limits (a fixed-width item keeps its own).
    int LimitWidth(int nItem, int width) const;
    BOOL IsFixedWidth(int nItem) const { return (GetItemExStyle(nItem) & HDF_EX_FIXEDWIDTH) != 0; }

    void SetSortColumn(int nColumn, BOOL bAscending);
    // The sort column (-1 none) and, optionally, its direction.
    int GetSortColumn(BOOL* pbAscending = nullptr) const;

    // FH_PROPERTY_SPACING (pixels), FH_PROPERTY_ARROW (width low, height high 16 bits) and
    // FH_PROPERTY_ENABLETOOLTIPS (1 on): 1 and a repaint for those, 0 for other numbers.
    BOOL ModifyProperty(WPARAM wParam, LPARAM lParam);
    BOOL AreToolTipsEnabled() const { return m_bToolTips; }

    // The visual style flag; the colours follow at the next OnSysColorChange.
    void EnableVisualStyle(BOOL bEnable) { m_bVisualStyle = bEnable ? 1 : 0; }
    BOOL IsVisualStyle() const { return m_bVisualStyle; }
    // Takes the colours anew: in the visual style the face of a header band, the text
    // RGB(215, 210, 220), the system's button highlight and the visual manager's line colour;
    // otherwise the system's button highlight, shadow, face and text colours.
    void UpdateColors();
    COLORREF GetFaceColor() const { return m_cr3DFace; }
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF GetHighlightColor() const { return m_cr3DHighLight; }
    COLORREF GetShadowColor() const { return m_cr3DShadow; }

    int GetSpacing() const { return m_iSpacing; }
    SIZE GetArrowSize() const { return m_sizeArrow; }
    BOOL IsDoubleBuffered() const { return m_bDoubleBuffer; }
    void SetDoubleBuffered(BOOL bOn) { m_bDoubleBuffer = bOn; }
    // A fixed header height for the layout; -1 gives the window's own.
    void SetHeight(int nHeight) { m_iHeight = nHeight; }
    int GetHeight() const;

    // The content width of an item as the auto-width rule works it out.
    int ContentWidth(int nItem, BOOL bWithArrow) const;

protected:
    // The width of a text in the header's font; the model's guess is 7 pixels a character.
    virtual int MeasureText(const CString& text) const;
    // The width of the header's images; 0 without an image list.
    virtual int GetImageWidth() const { return 0; }
    // An item's width, text, format or order changed, or the colours: repaint.
    virtual void OnHeaderChanged() {}
    // The height of the header window.
    virtual int GetWindowHeight() const { return 0; }

private:
    std::vector<Item> m_items;
    int m_iSortColumn = -1;
    BOOL m_bSortAscending = TRUE;
    BOOL m_bVisualStyle = FALSE;
    BOOL m_bToolTips = FALSE;
    BOOL m_bDoubleBuffer = TRUE;
    int m_iSpacing = 6;
    SIZE m_sizeArrow{8, 8};
    int m_iHeight = -1;
    COLORREF m_cr3DHighLight = 0;
    COLORREF m_cr3DShadow = 0;
    COLORREF m_cr3DFace = 0;
    COLORREF m_crText = 0;
};
} // namespace zr
