// ZRDrawConstPlane, the document manipulator that shows the construction plane of the other
// view (the active front's in the plan view, the work space's in the front view) as a dashed
// line and lets the default tool drag it by the arrows beyond its ends.
#pragma once

#include "ZRAnnotationExport.h"
#include "ZRDrawBase.h"
#include "ZRLine2D.h"

class CString;
class ZRBaseDocument;
class ZRBaseView;
class ZRPoint2D;
class ZRPoint3D;
class ZRProcBase;
class ZRViewInfo;

// Cursor resources of the manipulator: over an arrow, and while dragging.
#define IDC_ZR_CONST_PLANE_DRAG 2150
#define IDC_ZR_CONST_PLANE_HOVER 2151
// The construction-plane command; its prompt's second line is the hover text.
#define IDS_ZR_CONST_PLANE_COMMAND 32847

// Drawn in plan and front views only. Managed: the document deletes it.
class ZRANNOTATION_API ZRDrawConstPlane : public ZRModifierBase
{
public:
    explicit ZRDrawConstPlane(ZRBaseDocument* document);
    ZRDrawConstPlane(const ZRDrawConstPlane&) = default;
    ZRDrawConstPlane& operator=(const ZRDrawConstPlane&) = default;
    ~ZRDrawConstPlane() override;

    bool IsManaged() const override { return true; }
    // Index 0 while hovering: the second line of the command's prompt in upper case.
    bool GetMessageString(CString& text, int index) override;
    // The dashed line, and for the default tool's view its arrows and, while hovering, the
    // distance (window code).
    void Draw(ZRViewInfo* vi) override;
    // Grabs when the default tool's view point lies near an arrow; empties the selection.
    bool OnMouseLBDown(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    // Dragging stores the clamped distance at every move; otherwise tracks hovering.
    void OnMouseMove(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    void OnMouseLBUp(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;

    // Whether the view point lies within the pick aperture of either arrow; false without a
    // view, document or work space, or while the distance shown in that view is 0.
    bool IsNearConstPlane(ZRViewInfo* vi, const ZRPoint2D& point) const;

    // The line shown in the view (view coordinates, ends ordered by x) and its distance; false
    // without a work space or line, in other views, and when the distance is below
    // GMath::Tight.
    bool GetViewLine(ZRViewInfo* vi, ZRLine2D& line, double& distance) const;
    // The two arrows along the line from each end outwards, 5 s long (s the small size of the
    // overlay in the view's units).
    void GetArrows(ZRViewInfo* vi, const ZRLine2D& line, ZRLine2D& first,
                   ZRLine2D& second) const;
    // The small size in the view's units: the gap size of the last drawing pass taken to the
    // view.
    double SmallSize(ZRViewInfo* vi) const;

    // Signed distance of the point from the infinite line, positive on the side its normal
    // points to, 0 within GMath::Tight.
    static double SignedDistance(const ZRLine2D& line, const ZRPoint2D& point);

    bool IsGrabbed() const { return m_bGrabbed; }
    bool IsHovering() const { return m_bHovering; }
    ZRBaseDocument* Document() const { return m_pDocument; }

private:
    // The active tool when it is an input tool and the default tool, else null.
    static ZRProcBase* DefaultInputTool();

    bool m_bGrabbed = false;
    bool m_bHovering = false;
    ZRBaseDocument* m_pDocument;
};
