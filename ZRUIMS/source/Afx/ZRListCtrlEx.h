// ZRListCtrlEx: the report list of the browsers and dialogs, a list control driven by the list
// engine with a described header, sorting by cell text, owned item records and cursors.
#pragma once

#include "AfxTypes.h"
#include "CListCtrl.h"
#include "CString.h"
#include "ZRListBase.h"
#include "ZRListCursor.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <cstdint>

class ZRItemInfo;
class ZRListDisplayInfo;

// Every message passes the engine first (ZRListBase::HandleListMessage), so the application
// addresses columns by their logical index. Rows carry a ZRItemInfo as their data; with
// auto-delete on (the default) the list's own delete operations delete it with the row.
// The header is described by a ZRListDisplayInfo: SetHeader builds the columns from it and
// restores the stored layout, and every change the user makes to the header (a click that
// sorts, a column shown or hidden, a width or order changed) is written back at once.
class ZRUIMS_API ZRListCtrlEx : public CListCtrl, public ZRListBase
{
    DECLARE_DYNCREATE(ZRListCtrlEx)

public:
    ZRListCtrlEx();
    ~ZRListCtrlEx() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Settings key (relative to the program's base key) below which the layout image
    // "HeaderInfo" of a header is kept; the browsers use "Velmora\Settings\Browsers".
    void SetBaseKey(const char* key) { m_strBaseKey = key != nullptr ? key : ""; }
    const ZRString& GetBaseKey() const { return m_strBaseKey; }
    void SetAutoDeleteItems(bool autoDelete) { m_bAutoDeleteItems = autoDelete; }
    bool GetAutoDeleteItems() const { return m_bAutoDeleteItems; }

    // Replaces rows and columns by the columns the description lists (it must outlive the
    // list) and restores the stored layout in report view.
    void SetHeader(ZRListDisplayInfo* info);
    ZRListDisplayInfo* GetHeader() const { return m_pDisplayInfo; }
    // Writes the header's names, widths, visibility, order and sorting back to the
    // description and to the settings; nothing without a description.
    void SaveHeader();
    // Sorts by the description's sort column and direction: 0 without a description, else 1.
    int Sort();
    // Quicksort of rows low to high (-1: the last row) by the text of a logical column, with
    // the description's comparison or CompareItems. FALSE for a column not below the column
    // count or fewer than two rows. Rows that compare equal may change places.
    virtual BOOL SortTextItems(int column, int ascending, int low = 0, int high = -1);
    // Texts that consist only of digits and "+,-." compare as numbers (read as in the C
    // locale; a comma ends the number), any others without regard to case. -1, 0 or 1.
    static int CompareItems(const ZRString& text1, const ZRString& text2, std::intptr_t item1,
                            std::intptr_t item2, int32_t column, int32_t ascending);

    // The header text of a logical column (hidden ones too); the message's result.
    int GetColumnName(int column, ZRString& name);
    // Inserts a column of the text's width + 15 with an LVCOLUMN mask and format; subItem -1
    // means the column's own index. The new index.
    int AddColumn(const char* text, int column, int subItem = -1, int mask = 0x000F,
                  int format = 0);
    // A left-aligned column; width 0 chooses the text's width + 15.
    int AddColumnEx(const char* text, int column, int width = 0);
    int AddColumnEx(UINT stringId, int column, int width = 0);

    // New rows with text, image (-1: none) and record; a cursor on the row (index -1 when the
    // row could not be made).
    ZRListCursor Add(const char* text, int image = -1, ZRItemInfo* info = nullptr);
    ZRListCursor Insert(int index, const char* text, int image = -1, ZRItemInfo* info = nullptr);

    // Walks all rows, or the selected ones: a position is the row index + 1, null after the
    // last row.
    POSITION GetFirstPosition();
    ZRListCursor GetNext(POSITION& pos);
    POSITION GetFirstSelectedPosition();
    ZRListCursor GetNextSelected(POSITION& pos);
    // The first selected row; index -1 when none is.
    ZRListCursor GetFirstSelected();
    ZRListCursor HitTest(POINT point, UINT* flags = nullptr);
    // The first row whose record is info; an invalid cursor when none.
    ZRListCursor FindByData(ZRItemInfo* info);
    void SelectAll(BOOL select);
    void DropHighlightAll(BOOL highlight);

    // The row's record goes first when auto-delete is on.
    BOOL DeleteItem(int index);
    // Deletes the rows one by one from the top; 1.
    BOOL DeleteAllItems();
    // The record of a row (null for none).
    ZRItemInfo* GetItemInfo(int index);

    // One line per visible column with text: header, tab(s) and cell text.
    CString GetToolTip(int item) const override;
    using ZRListBase::GetToolTip;
    // Nested: drawing stops at the first SetRedraw (0) and resumes when every one of them has
    // been matched by a SetRedraw (1).
    virtual void SetRedraw(int redraw);
    int GetRedrawLock() const { return m_nRedrawLock; }
    // The engine's ShowColumn, then the header is saved.
    void ShowColumn(int column, int show) override;

    int GetItemCount() const { return ZRListBase::GetItemCount(); }
    BOOL IsReportView() const { return (GetStyle() & LVS_TYPEMASK) == LVS_REPORT; }

    BOOL IsGroupViewEnabled() { return Send(LVM_ISGROUPVIEWENABLED) != 0; }

    // One picture of all selected rows on pure green, the transparent colour (the caller
    // deletes it); hotSpot receives the cursor's place in it. Null when none is selected.
    CImageList* CreateDragImageEx(POINT* hotSpot, UINT flags);

protected:
    friend class ZRListCursor;
    // Draws image srcIndex of src, scaled to dst's size, over image dstIndex of dst.
    bool CopyImage(CImageList* dst, int dstIndex, CImageList* src, int srcIndex);
    // Reads every row (texts of all columns, image, record, state, group), deletes the rows
    // (not their records), turns group view on and inserts the rows again in the same order,
    // so that each group lists its members in the sorted order.
    void ResortGroupedList();
    // Sorts with group view off and then regroups the rows when it was on.
    void SortKeepingGroups(int column, int ascending);
    // A message straight to this window's procedure (the engine first).
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SwapRows(int row1, int row2);
    int CompareCells(const ZRString& text1, const ZRString& text2, LPARAM data1, LPARAM data2,
                     int column, int ascending) const;
    BOOL SortRange(int column, int ascending, int low, int high);
    LPARAM GetRowData(int index);
    // The description's browser name, the key of its settings.
    ZRString HeaderName() const;

    ZRListDisplayInfo* m_pDisplayInfo = nullptr;
    ZRString m_strBaseKey;
    bool m_bAutoDeleteItems = true;
    // While SetHeader builds the header: columns shown or hidden then are not saved, so the
    // stored layout is not overwritten half restored.
    bool m_bBuildingHeader = false;
};
