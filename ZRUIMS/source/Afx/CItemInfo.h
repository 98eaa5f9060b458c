// CItemInfo: the record a row of the older list control (CListCtrlEx) carries: an id and a
// database index.
#pragma once

#include "AfxTypes.h"
#include "ZRUIMSExport.h"

class ZRUIMS_API CItemInfo
{
public:
    // The database index starts at 0.
    explicit CItemInfo(int id) : m_nID(id) {}
    explicit CItemInfo(const CItemInfo* other)
        : m_dwDBIndex(other != nullptr ? other->m_dwDBIndex : 0),
          m_nID(other != nullptr ? other->m_nID : 0)
    {
    }
    CItemInfo(const CItemInfo& other) = default;
    CItemInfo& operator=(const CItemInfo& other) = default;
    virtual ~CItemInfo() = default;

    // A new record with the same values; the caller owns it.
    virtual CItemInfo* Copy() const { return new CItemInfo(*this); }

    int SetDBIndex(DWORD index)
    {
        m_dwDBIndex = index;
        return 1;
    }
    DWORD GetDBIndex() const { return m_dwDBIndex; }
    void SetID(int id) { m_nID = id; }
    int GetID() const { return m_nID; }

private:
    DWORD m_dwDBIndex = 0;
    int m_nID = 0;
};
