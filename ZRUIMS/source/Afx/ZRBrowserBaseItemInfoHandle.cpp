// ZRBrowserBaseItemInfoHandle: the history entry's shared record slot.
#include "ZRBrowserBaseItemInfoHandle.h"

#include "ZRItemInfo.h"

ZRBrowserBaseItemInfoHandle::ZRBrowserBaseItemInfoHandle()
{
    Init(nullptr, ZRString(), CTime());
}

ZRBrowserBaseItemInfoHandle::ZRBrowserBaseItemInfoHandle(ZRItemInfo* record, const ZRString& key,
                                                         CTime time)
{
    Init(record, key, time);
}

void ZRBrowserBaseItemInfoHandle::Init(ZRItemInfo* record, const ZRString& key, const CTime& time)
{
    m_time = time;
    m_key = key;
    m_pRecord = std::make_shared<ZRItemInfo*>(record);
}

void ZRBrowserBaseItemInfoHandle::DeleteInfo()
{
    delete *m_pRecord;
    *m_pRecord = nullptr;
}
