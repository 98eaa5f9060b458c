// ZRDragHandler: what a drop target does when an item is dragged over it and dropped.
#pragma once

#include "CPoint.h"
#include "ZRUIMSExport.h"

class CImageList;
class CWnd;
class ZRDragData;

// Each call gets the target window, the mouse key flags, the point in screen coordinates, the
// dragged data, the drag type and the drag image.
class ZRUIMS_API ZRDragHandler
{
public:
    ZRDragHandler() = default;
    ZRDragHandler(const ZRDragHandler&) {}
    ZRDragHandler& operator=(const ZRDragHandler&) { return *this; }
    virtual ~ZRDragHandler() = default;

    // True when a drop here would be accepted.
    virtual bool OnDragOver(CWnd* target, UINT flags, CPoint screenPoint, ZRDragData* data,
                            UINT type, CImageList* image) = 0;
    virtual bool OnDrop(CWnd* target, UINT flags, CPoint screenPoint, ZRDragData* data, UINT type,
                        CImageList* image) = 0;
    virtual bool OnDragEnter(CWnd*, UINT, CPoint, ZRDragData*, UINT, CImageList*) { return true; }
    virtual bool OnDragLeave(CWnd*, UINT, CPoint, ZRDragData*, UINT, CImageList*) { return true; }
};
