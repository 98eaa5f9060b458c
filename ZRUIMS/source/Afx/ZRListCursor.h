// ZRListCursor: a value that points at one row of a ZRListCtrlEx and reads and writes it.
#pragma once

#include "AfxTypes.h"
#include "CString.h"
#include "ListRowCursor.h"
#include "ZRUIMSExport.h"

class ZRItemInfo;
class ZRListCtrlEx;

// A row index with its list and the last column AddSub filled. The cursor goes stale when rows
// before it are inserted or deleted. An invalid cursor (no list or no row) answers every
// operation with a failure value (0, false, an empty text or null) and changes nothing.
// Columns are the list's logical columns (hidden ones too).
class ZRUIMS_API ZRListCursor : public ListRowCursor
{
public:
    ZRListCursor() = default;
    ZRListCursor(int item, ZRListCtrlEx* list);
    ZRListCursor(const ZRListCursor&) = default;
    ZRListCursor& operator=(const ZRListCursor&) = default;

    bool operator==(const ZRListCursor& other) const { return IsSameRow(other); }

    ZRListCtrlEx* GetListCtrl() const;
    // The list's logical column count.
    int GetColumnCount() const;

    // Label text (column 0), the image unless it is -1, and the record; restarts AddSub at
    // column 1. 1 on success.
    int Set(const char* text, int image, ZRItemInfo* info);
    CString GetText(int column) const;
    ZRItemInfo* GetDataPtr() const;
    // Kept for the older callers: the data word is the record, so these do nothing.
    DWORD GetData() const { return 0; }
    int SetData(DWORD) { return 0; }

    // Deletes the row (and its record when the list's auto-delete is on).
    int Delete();
    // Copies every logical column's text from the source row; false when a cursor is invalid
    // or the lists' column counts differ.
    bool CopyColumns(const ZRListCursor& source);
};
