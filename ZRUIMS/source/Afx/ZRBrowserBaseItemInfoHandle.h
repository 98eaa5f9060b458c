// ZRBrowserBaseItemInfoHandle: one entry of a browser pane's history (visit time, key, record).
#pragma once

#include "CTime.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <memory>

class ZRItemInfo;

// Copies of an entry share its record: the entry never deletes it by itself, and DeleteInfo
// on any copy deletes it once and leaves every copy with none, so that no copy keeps a
// dangling record.
class ZRUIMS_API ZRBrowserBaseItemInfoHandle
{
public:
    // No record, time 0, empty key.
    ZRBrowserBaseItemInfoHandle();
    ZRBrowserBaseItemInfoHandle(ZRItemInfo* record, const ZRString& key, CTime time);
    ZRBrowserBaseItemInfoHandle(const ZRBrowserBaseItemInfoHandle& other) = default;
    ZRBrowserBaseItemInfoHandle& operator=(const ZRBrowserBaseItemInfoHandle& other) = default;
    ~ZRBrowserBaseItemInfoHandle() = default;

    ZRItemInfo* GetItemInfo() const { return *m_pRecord; }
    CTime GetTime() const { return m_time; }
    ZRString GetItemKey() const { return m_key; }
    // Deletes the shared record (when there is one); every copy then has none.
    void DeleteInfo();

protected:
    // Gives this entry (and no copy made before) a record, key and time of its own.
    void Init(ZRItemInfo* record, const ZRString& key, const CTime& time);

private:
    CTime m_time;
    ZRString m_key;
    // The record slot the copies share.
    std::shared_ptr<ZRItemInfo*> m_pRecord;
};
