// ZRItemInfo: the base of the records that list rows carry as their application data.
#pragma once

#include "ZRUIMSExport.h"

// Holds nothing itself; the records of the browsers, lists and layers derive from it. A list
// with auto-delete on deletes a row's record with the row.
class ZRUIMS_API ZRItemInfo
{
public:
    ZRItemInfo() = default;
    // Copying copies nothing: the derived records copy their own data.
    ZRItemInfo(const ZRItemInfo&) {}
    ZRItemInfo& operator=(const ZRItemInfo&) { return *this; }
    virtual ~ZRItemInfo() = default;
};
