// ZRDragData: the base of what is dragged between windows.
#pragma once

#include "ZRUIMSExport.h"

// Concrete payloads derive from it; the starter of a drag keeps it alive during the drag.
class ZRUIMS_API ZRDragData
{
public:
    ZRDragData() = default;
    ZRDragData(const ZRDragData&) {}
    ZRDragData& operator=(const ZRDragData&) { return *this; }
    virtual ~ZRDragData() = default;
};
