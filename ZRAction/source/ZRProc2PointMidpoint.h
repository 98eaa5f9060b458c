// ZRProc2PointMidpoint: the construction of the midpoint of two points as an input point.
#pragma once

#include "ZRActionExport.h"
#include "ZRDrawBase.h"
#include "ZRProcPointBase.h"

// Takes two points in the view of its first press; their midpoint (in window, view and world
// coordinates alike) goes to the tool below as an entered and snapped point.
class ZRACTION_API ZRProc2PointMidpoint : public ZRProcPointBase, public ZRDrawBase
{
public:
    static constexpr UINT PromptIds[2] = {3396, 3397};
    static constexpr UINT CaptionId = 32871;

    ZRProc2PointMidpoint();
    ~ZRProc2PointMidpoint() override;

    // True when two points were taken and the midpoint handed on; false (no snap result)
    // otherwise.
    bool Execute() override;
    // The wash, the line from the first point to the cursor with its ends and its middle.
    void Draw(ZRViewInfo* vi) override;

    using ZRProcPointBase::GetMessageString;
    using ZRProcPointBase::Update;
};
