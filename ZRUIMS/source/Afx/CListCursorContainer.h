// CListCursorContainer: a detached copy of one row of a CListCtrlEx (texts, image, state and
// a copy of its record) that can be inserted again.
#pragma once

#include "AfxTypes.h"
#include "CStringArray.h"
#include "ZRUIMSExport.h"

class CItemInfo;
class CListCursor;

class ZRUIMS_API CListCursorContainer
{
public:
    CListCursorContainer() = default;
    explicit CListCursorContainer(CListCursor& cursor);
    CListCursorContainer(const CListCursorContainer&) = delete;
    CListCursorContainer& operator=(const CListCursorContainer&) = delete;
    ~CListCursorContainer();

    // Takes the row's image, state bits, column texts and a copy of its record; a second
    // copy replaces what the container held. 0 for a cursor without control or row.
    int Copy(CListCursor& cursor);

    CStringArray m_texts;
    int m_nImage = 0;
    UINT m_nState = 0;
    // Owned.
    CItemInfo* m_pInfo = nullptr;

protected:
    // Forgets image, state and record without freeing the record.
    void Init();
};
