// ZRDragLine: the rubber band of an open polyline, the points taken so far and the segment
// from the last of them to the cursor.
#pragma once

#include "DragPointList.h"

// Wall, floor and profile tools derive their bands from it. The owner adds a fixed point with
// Init after each accepted point and takes one back with RemoveLast.
class ZRUIMS_API ZRDragLine : public zr::DragPointList
{
public:
    explicit ZRDragLine(ZRDisplayInterface* display);
    ZRDragLine(ZRDisplayInterface* display, const ZRPoint2D& point);
    ZRDragLine(ZRDisplayInterface* display, const ZRPoint2D* points, int count);
    ~ZRDragLine() override;

    using zr::DragPointList::Update;
    // The cursor moves by (dx, dy) freely; true.
    bool Update(double dx, double dy, double dz) override;
    // The segments between the fixed points, then the one from the last to the cursor.
    void Display() override;
    // One pass that removes only the segment to the cursor (the fixed segments stay).
    void Erase(ZRViewInfo* view) override;
    // Removes the last fixed point (the cursor stays); false when fewer than two remain.
    bool RemoveLast();
};
