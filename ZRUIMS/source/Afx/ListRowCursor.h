// ListRowCursor: the row operations both list cursor families share, and row walks and row helpers
// of their lists.
#pragma once

#include "AfxTypes.h"
#include "CString.h"
#include "ListViewTypes.h"
#include "ZRUIMSExport.h"

class CImageList;
class CListCtrl;

// A row index of a list control with the last column AddSub wrote. Every operation goes to the
// list as a message through its WindowProc, so a list whose engine sees messages first gets
// them too. An invalid cursor (no list or no row) answers with a failure value (0, false, -1,
// an empty text or null) and changes nothing. The typed cursors derive from it and add what
// depends on their list (records, column counts, texts).
class ZRUIMS_API ListRowCursor
{
public:
    bool IsValid() const { return m_pCtrl != nullptr; }
    bool IsValidItem() const { return m_pCtrl != nullptr && m_nItem != -1; }

    int GetIndex() const { return m_nItem; }
    // The last column AddSub wrote.
    int GetSubItem() const { return m_nSubItem; }

    // Writes the next column after the last one written.
    int AddSub(const char* text);
    // One cell by the column the list's messages use.
    BOOL SetText(int column, const CString& text);
    BOOL SetImageIndex(int image);
    int GetImageIndex() const;

    BOOL Select(BOOL select);
    BOOL IsSelected() const;
    BOOL DropHighlight(BOOL highlight);
    BOOL SetDropTarget(BOOL highlight) { return DropHighlight(highlight); }
    BOOL IsDropHighlighted() const;
    // The check mark is state image 2 (checked) or 1 (unchecked).
    BOOL SetCheck(BOOL check);
    BOOL GetCheck() const;
    BOOL SetState(UINT state, UINT mask);
    UINT GetState(UINT mask) const;
    BOOL EnsureVisible(BOOL partialOk);
    BOOL GetItemRect(RECT* rect, UINT code) const;
    // The row's own picture (the caller deletes it); null for an invalid cursor.
    CImageList* CreateDragImage(POINT* point) const;
    // Draws the source row's normal and small pictures over this row's (its image index
    // stays); false when a cursor, an image index or the small image lists are missing.
    bool CopyImage(const ListRowCursor& source);

    // Walks of a list's rows: a position is the row index + 1, null after the last row.
    static POSITION FirstPosition(int itemCount);
    // The row at pos; pos moves to the next row.
    static int NextPosition(POSITION& pos, int itemCount);
    static POSITION FirstSelectedPosition(CListCtrl& list);
    // The selected row at pos; pos moves to the next selected row.
    static int NextSelectedPosition(CListCtrl& list, POSITION& pos);
    // The first selected row, -1 when none is.
    static int FirstSelectedIndex(CListCtrl& list);
    // A new row with label text, image (-1: none) and data word; its index, -1 on failure.
    static int InsertRow(CListCtrl& list, int index, const char* text, int image, LPARAM data);
    // Sets the masked state bits of every row.
    static void SetAllRowStates(CListCtrl& list, UINT state, UINT mask);
    // A row's data word, 0 for a row that is not there.
    static LPARAM GetRowData(CListCtrl& list, int index);
    // Sets a row's data word to 0, so that it no longer points at a record about to go.
    static void ClearRowData(CListCtrl& list, int index);
    // Exchanges what mask names (LVIF_IMAGE, LVIF_PARAM, LVIF_STATE with the stateMask bits,
    // LVIF_GROUPID ...) between two rows; the cell texts stay.
    static void SwapRowAttributes(CListCtrl& list, int row1, int row2, UINT mask, UINT stateMask);

protected:
    ListRowCursor() = default;
    ListRowCursor(int subItem, int item, CListCtrl* list)
        : m_nSubItem(subItem), m_nItem(item), m_pCtrl(list)
    {
    }
    ListRowCursor(const ListRowCursor&) = default;
    ListRowCursor& operator=(const ListRowCursor&) = default;
    ~ListRowCursor() = default;

    bool IsSameRow(const ListRowCursor& other) const
    {
        return m_pCtrl == other.m_pCtrl && m_nItem == other.m_nItem;
    }
    // Label text, the image unless it is -1, and the data word; restarts AddSub at column 1.
    int SetRow(const char* text, int image, LPARAM data);
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;
    CListCtrl* GetCtrl() const { return m_pCtrl; }

    int m_nSubItem = 0;
    int m_nItem = -1;

private:
    CListCtrl* m_pCtrl = nullptr;
};
