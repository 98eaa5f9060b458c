// ZRProcSetPivot: the one-point tool by which the user places the pivot of a rotation, scaling
// or rotary copy.
#pragma once

#include "ZRActionExport.h"
#include "ZRProcPointBase.h"

class ZRDrawPivotPassive;

// Shows a passive marker at the current pivot that follows the active point; a snapped point
// wins over the cursor. The caller reads GetPivot after a true Execute.
class ZRACTION_API ZRProcSetPivot : public ZRProcPointBase
{
public:
    static constexpr UINT PromptId = 3483;
    static constexpr UINT CaptionId = 32884;

    explicit ZRProcSetPivot(const ZRPoint3D& currentPivot);
    ZRProcSetPivot(const ZRProcSetPivot&) = delete;
    ZRProcSetPivot& operator=(const ZRProcSetPivot&) = delete;
    ~ZRProcSetPivot() override;

    // True only when the tool was confirmed with exactly one point entered.
    bool Execute() override;
    void ActivePointChanged() override;
    // The marker's pivot (a snapped position when there was one) is the point added.
    bool AddActivePoint() override;
    ZRPoint3D GetPivot() const;

private:
    ZRDrawPivotPassive* m_pMarker;
};
