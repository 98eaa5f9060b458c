// ZRProcSetGridOrigin: the one-point tool that moves the grid origin of the view it runs in,
// by an entered point or by dragging its marker.
#pragma once

#include "ZRActionExport.h"
#include "ZRPoint2D.h"
#include "ZRProcPointBase.h"

class ZRDrawPivot;

// The plan and the axonometric view share their grid origin: setting one sets the other.
class ZRACTION_API ZRProcSetGridOrigin : public ZRProcPointBase
{
public:
    static constexpr UINT PromptId = 3483;
    static constexpr UINT CaptionId = 32884;
    // The tool bar control that takes the focus after a notification.
    static constexpr int FocusControlId = 2094;

    ZRProcSetGridOrigin();
    ZRProcSetGridOrigin(const ZRProcSetGridOrigin&) = delete;
    ZRProcSetGridOrigin& operator=(const ZRProcSetGridOrigin&) = delete;
    ~ZRProcSetGridOrigin() override;

    // Fades the grid in and puts the marker at the view's grid origin.
    int Initialize() override;
    // True only when the tool was confirmed with exactly one point entered.
    bool Execute() override;
    // A press always enters a point: the marker takes none.
    bool OnEventLBDown(const ZREventLBDown& e) override;
    void ActivePointChanged() override;
    bool AddActivePoint() override;
    bool OnEventNotify(const ZREventNotify& e) override;
    bool OnViewChange(ZRViewInfo* vi, ZRBaseView* view) override;

    // The marker's position in the construction-plane coordinates of the tool's view; zero
    // without a view or marker.
    ZRPoint2D GetGridOrigin() const;
    ZRDrawPivot* Marker() const { return m_pMarker; }

private:
    // The view's grid origin made the marker's, and the partner view's too when asked.
    void ApplyOrigin(bool partner);
    ZRPoint3D GridOriginWorld(ZRViewInfo* vi) const;

    ZRDrawPivot* m_pMarker = nullptr;
};
