// ZRProcGetDistance: the ready-made tool that asks for two points in a plan or front view and
// answers their distance, with a live line, handles and length dimension while the user clicks.
#pragma once

#include "ZRDrawBase.h"
#include "ZRProcPointBase.h"

// Status texts of the two points and the command whose short name is the caption.
#define IDS_ZR_DISTANCE_FIRST 3296
#define IDS_ZR_DISTANCE_SECOND 3295
#define ID_ZR_GET_DISTANCE 33354

// The tool is its own overlay, drawn only in the tool's view while it runs.
class ZRUIMS_API ZRProcGetDistance : public ZRProcPointBase, public ZRDrawBase
{
public:
    ZRProcGetDistance();
    // Takes the overlay out of the list and has the tool's view repaint without it.
    ~ZRProcGetDistance() override;

    using ZRProcPointBase::GetMessageString;
    using ZRProcPointBase::Update;

    // The modal run; true when it was confirmed with exactly two points.
    bool Execute() override;
    // The 3D distance of the two world points; 0 unless exactly two were taken.
    double GetDistance() const;

    // From the first point on: the line to the active point with its handles and length.
    void Draw(ZRViewInfo* vi) override;
};
