// ZRProcSplineBase: the outline tool whose preview shows the raw path stippled, the offset
// path in colour, handles at the points and the live dimension of the element mode.
#pragma once

#include "ZRPolyProcBase.h"

// Plug-in path tools derive from it; input, modes and results are those of ZRPolyProcBase.
class ZRUIMS_API ZRProcSplineBase : public ZRPolyProcBase
{
public:
    explicit ZRProcSplineBase(int pointLimit = -1);
    ~ZRProcSplineBase() override;

    // The path (raw stippled in the tool's view, offset in colour), the picked plane's
    // rectangle, the handles and live dimensions in the tool's view, the tracking marks.
    void Draw(ZRViewInfo* vi) override;
};
