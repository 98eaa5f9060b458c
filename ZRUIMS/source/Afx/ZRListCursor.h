// ZRListCursor: a value that points at one row of a ZRListCtrlEx and reads and writes it.
#pragma once

#include "AfxTypes.h"
#include "CString.h"
#include "ListViewTypes.h"
#include "ZRUIMSExport.h"

class CImageList;
class ZRItemInfo;
class ZRListCtrlEx;

// A row index with its list and the last column AddSub filled. The cursor goes stale when rows
// before it are inserted or deleted. An invalid cursor (no list or no row) answers every
// operation with a failure value (0, false, an empty text or null) and changes nothing.
class ZRUIMS_API ZRListCursor
{
public:
    ZRListCursor() = default;
    ZRListCursor(int item, ZRListCtrlEx* list) : m_nItem(item), m_pList(list) {}
    ZRListCursor(const ZRListCursor&) = default;
    ZRListCursor& operator=(const ZRListCursor&) = default;

    bool IsValid() const { return m_pList != nullptr; }
    bool IsValidItem() const { return m_pList != nullptr && m_nItem != -1; }
    bool operator==(const ZRListCursor& other) const
    {
        return m_pList == other.m_pList && m_nItem == other.m_nItem;
    }

    int GetIndex() const { return m_nItem; }
    ZRListCtrlEx* GetListCtrl() const { return m_pList; }
    // The list's logical column count.
    int GetColumnCount() const;
    // The last column AddSub wrote.
    int GetSubItem() const { return m_nSubItem; }

    // Label text (column 0), the image unless it is -1, and the record; restarts AddSub at
    // column 1. 1 on success.
    int Set(const char* text, int image, ZRItemInfo* info);
    // Writes the next column after the last one written.
    int AddSub(const char* text);
    // One cell, by logical column (hidden columns too).
    BOOL SetText(int column, const CString& text);
    CString GetText(int column) const;
    BOOL SetImageIndex(int image);
    int GetImageIndex() const;
    ZRItemInfo* GetDataPtr() const;
    // Kept for the older callers: the data word is the record, so these do nothing.
    DWORD GetData() const { return 0; }
    int SetData(DWORD) { return 0; }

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

    // Deletes the row (and its record when the list's auto-delete is on).
    int Delete();
    // Copies every logical column's text from the source row; false when a cursor is invalid
    // or the lists' column counts differ.
    bool CopyColumns(const ZRListCursor& source);

    // Draws the source row's normal and small pictures over this row's (its image index
    // stays); false when a cursor, an image index or the small image lists are missing.
    bool CopyImage(const ZRListCursor& source);

private:
    int m_nSubItem = 0;
    int m_nItem = -1;
    ZRListCtrlEx* m_pList = nullptr;
};
