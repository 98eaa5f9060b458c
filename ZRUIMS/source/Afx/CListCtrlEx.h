// CListCtrlEx: the older list control with cursors: rows with their records, a case-insensitive
// sort by one column, automatic column widths, row tips and rows copied into containers.
#pragma once

#include "AfxTypes.h"
#include "CListCtrl.h"
#include "CListCursor.h"
#include "CString.h"
#include "ZRUIMSExport.h"

#include <string>

class CItemInfo;
class CListCursorContainer;

// Works on the list control directly (physical columns). Every row carries a CItemInfo as its
// data; with auto-delete on (the default) the control's delete operations delete it.
class ZRUIMS_API CListCtrlEx : public CListCtrl
{
    DECLARE_DYNCREATE(CListCtrlEx)

public:
    CListCtrlEx() = default;
    ~CListCtrlEx() override = default;

    CListCursor Add(const char* text, int image, int id);
    CListCursor Insert(int index, const char* text, int image, int id);
    // The control takes the record over.
    CListCursor Add(const char* text, int image, CItemInfo* info);
    CListCursor Insert(int index, const char* text, int image, CItemInfo* info);
    // A row made from a container (its record copied; the container keeps its own). A
    // container without texts inserts nothing and gives a cursor on row -1.
    CListCursor Add(CListCursorContainer& container);
    CListCursor Insert(int index, CListCursorContainer& container);

    // The first row whose record has that database index; (0, -1, null) when none.
    CListCursor FindByData(DWORD value);
    CItemInfo* GetItemInfo(int index);
    BOOL DeleteItem(int index);
    // Deletes row 0 as many times as there were rows; 1.
    BOOL DeleteAllItems();
    void SetAutoDeleteItemInfo(bool autoDelete) { m_bAutoDeleteItemInfo = autoDelete; }
    bool GetAutoDeleteItemInfo() const { return m_bAutoDeleteItemInfo; }

    // Quicksort of rows low..high (-1: the last row) by one column's text without regard to
    // case; rows whose texts differ only in case are never exchanged. FALSE for a column not
    // below the column count or low not below high.
    BOOL SortTextItems(int column, BOOL ascending, int low = 0, int high = -1);
    // The header's column count.
    int GetColumnCount();
    // A width other than 0 is set as given; 0 sizes to the larger of contents and header, at
    // least 10 pixels. A negative column means every column.
    void AutoSizeColumns(int column = -1, int width = 0);

    // The tip of a row asked for with id row + 1: each column's title, ":  " and the row's
    // text, one column a line. FALSE (no text) for id 0 or an id beyond the rows.
    BOOL GetRowTipText(UINT id, CString& text);
    // The need-text notification of the tip window (TTN_GETDISPINFO with NMTTDISPINFO, or
    // TTN_GETDISPINFOW with NMTTDISPINFOW): the text goes into the control's buffer of that
    // width and the notification points at it.
    BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    int GetMaxTipWidth() const { return m_nMaxTipWidth; }
    // The row under a client point among the rows shown: fills the tool (this window, id row
    // + 1, text asked for, the row's bounds) and gives row + 1; -1 outside the client area or
    // any row.
    INT_PTR OnToolHitTest(POINT point, TOOLINFO* pTI);

    // Positions are row index + 1, null after the last row.
    POSITION GetFirstPosition();
    CListCursor GetNext(POSITION& pos);
    POSITION GetFirstSelectedPosition();
    CListCursor GetNextSelected(POSITION& pos);
    CListCursor GetFirstSelected();
    void SelectAll(BOOL select);
    void DropHighlightAll(BOOL highlight);
    int AddColumnEx(const char* text, int column, int width = 0);

    // One picture of all selected rows on pure green, the transparent colour (the caller
    // deletes it); hotSpot receives the cursor's place in it. Null when none is selected.
    CImageList* CreateDragImageEx(POINT* hotSpot, UINT flags);

    // A message straight to this window's procedure.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

protected:
    friend class CListCursor;
    // Draws image srcIndex of src, scaled to dst's size, over image dstIndex of dst.
    bool CopyImage(CImageList* dst, int dstIndex, CImageList* src, int srcIndex);
    void SwapRows(int row1, int row2);

    CString m_strTipText;
    std::wstring m_strWideTipText;
    int m_nMaxTipWidth = 800;
    bool m_bAutoDeleteItemInfo = true;
};
