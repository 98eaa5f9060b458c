// zr::DragPointSource: what a distance rubber band reads of the point tool that drives it.
#pragma once

#include "ZRUIMSExport.h"

namespace zr
{

// Implemented by the point tool; the band asks at every display.
class ZRUIMS_API DragPointSource
{
public:
    virtual ~DragPointSource();
    // The number of points the tool has taken.
    virtual int GetDragPointCount() const = 0;
    // The number of points the tool takes at most; negative when it has no maximum.
    virtual int GetDragPointMaximum() const = 0;
};

} // namespace zr
