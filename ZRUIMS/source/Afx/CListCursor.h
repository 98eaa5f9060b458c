// CListCursor: a value that points at one row of the older list control (CListCtrlEx).
#pragma once

#include "AfxTypes.h"
#include "CString.h"
#include "ListRowCursor.h"
#include "ZRUIMSExport.h"

class CItemInfo;
class CListCtrlEx;

// A row index with its control and the last column written through it. An invalid cursor
// (no control or no row) answers with failure values and changes nothing. Columns are the
// control's physical columns.
class ZRUIMS_API CListCursor : public ListRowCursor
{
public:
    CListCursor() = default;
    CListCursor(int item, CListCtrlEx* list);
    CListCursor(int subItem, int item, CListCtrlEx* list);
    CListCursor(const CListCursor&) = default;
    CListCursor& operator=(const CListCursor&) = default;

    bool operator==(const CListCursor& other) const { return IsSameRow(other); }

    CListCtrlEx* GetListCtrl() const;
    int GetColumnCount() const;

    // Label text, the image unless -1, and the record; AddSub restarts at column 1.
    int Set(const char* text, int image, CItemInfo* info);
    CString GetText(int column) const;
    CItemInfo* GetDataPtr() const;
    // The record's id and database index (0 without a record).
    int GetID() const;
    DWORD GetData() const;
    int SetData(DWORD index);

    // Deletes the row (and its record while the control's auto-delete is on).
    int Delete();
    // Copies every column's text; false for an invalid cursor or other column counts.
    bool CopyColumns(const CListCursor& source);
};
