// ZRProcStretch: the point tool through which the stretch command takes the stretch line, the
// side to stretch and the distance, drawn or typed.
#pragma once

#include "ZRActionExport.h"
#include "ZRDrawBase.h"
#include "ZRProcPointBase.h"

// Up to five points: the stretch line (points 1 and 2), the side (point 3) and the distance
// from point 4 to point 5, or the typed offset when fewer were entered. The caller builds the
// stretch plane from the points and stretches the objects itself.
class ZRACTION_API ZRProcStretch : public ZRProcPointBase, public ZRDrawBase
{
public:
    static constexpr UINT PromptIds[5] = {3505, 3506, 3507, 3508, 3509};
    static constexpr UINT CaptionId = 32838;
    static constexpr UINT HelpId = 65553;
    // The side arrow while the side is chosen, and once it was.
    static constexpr float ChoosingColour[3] = {0.827f, 0.0f, 0.0f};
    static constexpr float ChosenColour[3] = {0.616f, 0.820f, 0.106f};

    ZRProcStretch();
    ZRProcStretch(const ZRProcStretch&) = delete;
    ZRProcStretch& operator=(const ZRProcStretch&) = delete;
    ~ZRProcStretch() override;

    // True when confirmed with more than two points.
    bool Execute() override;
    // Whether the side to stretch lies left of the line from the first to the second point.
    bool GetSide() const { return m_bSide; }

    // The point base's, then the angle lock and the numeric input follow the step reached.
    bool AddActivePoint() override;
    void ActivePointChanged() override;
    // 66 confirms; 67 cancels; an entered offset (53262) confirms; the rest goes to the input
    // base.
    bool OnEventNotify(const ZREventNotify& e) override;
    // The lines drawn so far and the side arrow, in the tool's view.
    void Draw(ZRViewInfo* vi) override;
    // While the side is chosen (two points), the side of the view point.
    void Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;

    using ZRDrawBase::Update;
    using ZRProcPointBase::GetMessageString;
    using ZRProcPointBase::Update;

private:
    void DrawSegment(ZRViewInfo* vi, const ZRPoint2D& from, const ZRPoint2D& to, bool infinite);

    bool m_bSide = true;
};
