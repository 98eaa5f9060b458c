// CListCursor: a value that points at one row of the older list control (CListCtrlEx).
#pragma once

#include "AfxTypes.h"
#include "CString.h"
#include "ListViewTypes.h"
#include "ZRUIMSExport.h"

class CImageList;
class CItemInfo;
class CListCtrl;
class CListCtrlEx;

// A row index with its control and the last column written through it. An invalid cursor
// (no control or no row) answers with failure values and changes nothing.
class ZRUIMS_API CListCursor
{
public:
    CListCursor() = default;
    CListCursor(int item, CListCtrlEx* list);
    CListCursor(int subItem, int item, CListCtrlEx* list);
    CListCursor(const CListCursor&) = default;
    CListCursor& operator=(const CListCursor&) = default;

    bool IsValid() const { return m_pList != nullptr; }
    bool IsValidItem() const { return m_pList != nullptr && m_nItem != -1; }
    bool operator==(const CListCursor& other) const
    {
        return m_pList == other.m_pList && m_nItem == other.m_nItem;
    }

    int GetIndex() const { return m_nItem; }
    int GetSubItem() const { return m_nSubItem; }
    CListCtrlEx* GetListCtrl() const { return m_pList; }
    int GetColumnCount() const;

    // Label text, the image unless -1, and the record; AddSub restarts at column 1.
    int Set(const char* text, int image, CItemInfo* info);
    int AddSub(const char* text);
    BOOL SetText(int column, const CString& text);
    CString GetText(int column) const;
    BOOL SetImageIndex(int image);
    int GetImageIndex() const;
    CItemInfo* GetDataPtr() const;
    // The record's id and database index (0 without a record).
    int GetID() const;
    DWORD GetData() const;
    int SetData(DWORD index);

    BOOL Select(BOOL select);
    BOOL IsSelected() const;
    BOOL DropHighlight(BOOL highlight);
    BOOL SetDropTarget(BOOL highlight) { return DropHighlight(highlight); }
    BOOL IsDropHighlighted() const;
    BOOL SetCheck(BOOL check);
    BOOL GetCheck() const;
    BOOL SetState(UINT state, UINT mask);
    UINT GetState(UINT mask) const;
    BOOL EnsureVisible(BOOL partialOk);
    BOOL GetItemRect(RECT* rect, UINT code) const;
    // The row's own picture (the caller deletes it); null for an invalid cursor.
    CImageList* CreateDragImage(POINT* point) const;

    // Deletes the row (and its record while the control's auto-delete is on).
    int Delete();
    // Copies every column's text; false for an invalid cursor or other column counts.
    bool CopyColumns(const CListCursor& source);

    // Draws the source row's normal and small pictures over this row's (its image index
    // stays); false when a cursor, an image index or the small image lists are missing.
    bool CopyImage(const CListCursor& source);

private:
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;

    int m_nSubItem = 0;
    int m_nItem = -1;
    CListCtrlEx* m_pList = nullptr;
};
