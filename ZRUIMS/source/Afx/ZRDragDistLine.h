// ZRDragDistLine: the polyline rubber band that also writes the length of its moving segment
// beside it.
#pragma once

#include "ZRDragLine.h"

namespace zr
{
class DragPointSource;
}

// The length is shown while the display's live dimensions are on and the point tool still
// takes points: it has at least one and its maximum is not reached.
class ZRUIMS_API ZRDragDistLine : public ZRDragLine
{
public:
    // No fixed points; the tool (not owned) is asked for its count and maximum at every display.
    ZRDragDistLine(ZRDisplayInterface* display, zr::DragPointSource* pointTool);
    ZRDragDistLine(const ZRDragDistLine&) = default;
    ZRDragDistLine& operator=(const ZRDragDistLine&) = default;
    ~ZRDragDistLine() override;

    // The line, then the length of the segment from the last fixed point to the cursor,
    // centred beside it on the side from which it reads upright.
    void Display() override;
    // Display only: the caller provides the drawing pass.
    void Erase(ZRViewInfo* view) override;

    // Distance of the offset lines on which the text stands, in view units.
    static constexpr double kTextOffset = 10.0;

private:
    zr::DragPointSource* m_pPointTool;
};
