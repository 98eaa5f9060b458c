// ZRDrawPivot and ZRDrawPivotPassive: the pivot marker of the rotate, scale and rotary-copy
// tools, the active one grabbed and dragged with the mouse, the passive one only shown.
#pragma once

#include "ZRActionExport.h"
#include "ZRDrawBase.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

class ZRProcBase;
class ZRViewInfo;

// The notification an active marker posts to the tool manager whenever it was dragged.
#define ZR_NOTIFY_PIVOT_MOVED 53263

namespace zr::action
{
// The world point a view point means for a marker in the tool's view: the point on the
// construction plane moved through depthHint (mode 2), or the snap manager's snapped world
// point when it holds one (flag 0x8000). False (pivot unchanged) without the tool or its view.
ZRACTION_API bool PivotFromView(ZRProcBase* tool, const ZRPoint2D& view, const ZRPoint3D& depthHint,
                                ZRPoint3D& pivot);
// Whether the view point lies within radius pixels of the world point in the view.
ZRACTION_API bool WithinMarker(ZRViewInfo* vi, const ZRPoint3D& pivot, const ZRPoint2D& view,
                               double radiusPixels);
} // namespace zr::action

// The marker a user drags: every move while dragging posts notification 53263.
class ZRACTION_API ZRDrawPivot : public ZRModifierBase
{
public:
    ZRDrawPivot(ZRProcBase* tool, const ZRPoint3D& pivot);
    ZRDrawPivot(const ZRDrawPivot&) = default;
    ZRDrawPivot& operator=(const ZRDrawPivot&) = default;

    ZRPoint3D GetPivot() const { return m_ptPivot; }
    // The reference point (the depth hint) stays.
    void SetPivot(const ZRPoint3D& pivot) { m_ptPivot = pivot; }
    bool IsDragging() const { return m_bDragging; }
    bool IsHover() const { return m_bHover; }
    // The grabbed look without a drag (the grid-origin tool's marker following its point).
    void SetHover(bool hover) { m_bHover = hover; }

    // Opaque black while dragged or hovered, else at alpha 0.5: a circle of 10 pixels and a
    // filled one of 6.
    void Draw(ZRViewInfo* vi) override;
    void Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    // Moves the pivot by (dx, dy) in view coordinates; dz is not used.
    void Update(double dx, double dy, double dz) override;
    // True (grabbed) when the press lies within the marker.
    bool OnMouseLBDown(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    void OnMouseMove(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    void OnMouseLBUp(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;

private:
    void PostMoved();

    bool m_bDragging = false;
    bool m_bHover = false;
    ZRPoint3D m_ptReference;
    ZRPoint3D m_ptPivot;
    double m_dRadius = 10.0;
    ZRProcBase* m_pTool;
};

// The marker only shown, always in opaque black.
class ZRACTION_API ZRDrawPivotPassive : public ZRDrawBase
{
public:
    ZRDrawPivotPassive(ZRProcBase* tool, const ZRPoint3D& pivot);
    ZRDrawPivotPassive(const ZRDrawPivotPassive&) = default;
    ZRDrawPivotPassive& operator=(const ZRDrawPivotPassive&) = default;

    ZRPoint3D GetPivot() const { return m_ptPivot; }
    void SetPivot(const ZRPoint3D& pivot) { m_ptPivot = pivot; }

    void Draw(ZRViewInfo* vi) override;
    void Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    void Update(double dx, double dy, double dz) override;

private:
    ZRPoint3D m_ptReference;
    ZRPoint3D m_ptPivot;
    double m_dRadius = 10.0;
    ZRProcBase* m_pTool;
};
