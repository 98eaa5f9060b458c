// ZRPolyProcBase: the outline tool base with which the user draws lines, arcs, spline pieces
// and full circles on a construction plane, element by element, with its own dialog bar, mode
// menu, undo, closing, face and base-plane picking, snap offers and preview overlay.
#pragma once

#include "ZRArc.h"
#include "ZRCube.h"
#include "ZRDrawBase.h"
#include "ZRLine2D.h"
#include "ZRMPolyline.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRProcPointBase.h"
#include "ZRRect.h"

#include <vector>

class CPtrArray;
template <class BASE_CLASS, class TYPE> class CTypedPtrArray;
class ZRPickFaceInfo;
class ZRPolyline;
class ZRProcButton;
class ZRProcNaviControl;

// Controls of the outline tools' dialog bar (IDD_ZR_OUTLINE_TOOL) besides the point tool's.
#define IDC_ZR_OUTLINE_PICK_PLANE 1615
#define IDC_ZR_OUTLINE_PICK_FACE 1620
#define IDC_ZR_OUTLINE_UNDO 1626
#define IDC_ZR_OUTLINE_CLOSE 1675
#define IDC_ZR_OUTLINE_MODE 1734
#define IDC_ZR_OUTLINE_VALUE 1812
#define IDC_ZR_OUTLINE_VALUE_LABEL 2570
#define IDC_ZR_OUTLINE_STIFF 2597
#define IDC_ZR_OUTLINE_STIFF_SLIDER 2471
#define IDC_ZR_OUTLINE_STIFF_LABEL 2539
#define IDC_ZR_OUTLINE_NSEG 2104
#define IDC_ZR_OUTLINE_NSEG_SLIDER 2475
#define IDC_ZR_OUTLINE_NSEG_LABEL 2540
// Notify codes of the close button, the stiffness field and the segment-count field.
#define ZR_NOTIFY_OUTLINE_CLOSE 100
#define ZR_NOTIFY_OUTLINE_STIFF 101
#define ZR_NOTIFY_OUTLINE_NSEG 102
// The labels of the value field (the mode menu is zr::LoadPolylineModeMenu's).
#define IDS_ZR_OUTLINE_START_DIRECTION 3010
#define IDS_ZR_OUTLINE_ANGLE_TO_PREVIOUS 3324
#define IDS_ZR_OUTLINE_ARC_OFFSET 3586
#define IDS_ZR_OUTLINE_RADIUS 3677
// Tooltips of the pick buttons.
#define IDS_ZR_OUTLINE_PICK_FACE_TIP 3863
#define IDS_ZR_OUTLINE_PICK_PLANE_TIP 3864
#define ZR_OUTLINE_TOOL_HELP_ID 65589

// A plug-in tool derives from it (or runs it), sets what it offers (EnableClose,
// EnablePickFace, ...), runs Execute and, when that returned true, reads the outline, the plane
// and the matrix. The outline is built in construction coordinates (x and y in the plane, z
// along its normal); the base matrix maps them to the world. Before the first point the plane
// follows the view's construction plane; from then on it stays fixed.
//
// The element mode (zr::PolylineMode, 0 to 9, 20 after a picked face) says what the next
// accepted point adds (AddNextPolylineElement). The tool is also its own overlay: the outline
// with the element of the current point, drawn in world coordinates.
class ZRUIMS_API ZRPolyProcBase : public ZRProcPointBase, public ZRDrawBase
{
public:
    // pointLimit as for the point tool base; outline tools pass -1 (open-ended).
    explicit ZRPolyProcBase(int pointLimit = -1);
    // Takes the overlay out of the tool's list.
    ~ZRPolyProcBase() override;

    using ZRProcPointBase::GetMessageString;
    using ZRProcPointBase::Update;
    using ZRProcPointBase::Show;

    // The point tool's start, then the controls of template 2870, filled and shown for mode 0.
    int Initialize() override;
    // Step and angle, the context-menu and auto-align switches and the element parameters.
    void LoadProcessState() override;
    // "Step", then "PolylineNSeg" (untripled), "PolylineStiff", "PolylineTangRadius" and
    // "PolylineArcOffset"; angle and coordinate choice are not written.
    void SaveProcessState() override;
    // The run; afterwards the outline starts at the origin and the matrix places that origin
    // at the first point. True when confirmed with at least two points (one in mode 9), or
    // for a picked face.
    bool Execute() override;

    bool OnEventKeyDown(const ZREventKeyDown& e) override;
    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventNotify(const ZREventNotify& e) override;
    bool OnEventMouseMove(const ZREventMouseMove& e) override;
    // The outline's own points (kind 1) and, with Alt held, tracking crossings with the locked
    // line (kinds 2 and 3).
    bool GetProcessSnap(ZRViewInfo* vi, const ZRPoint2D& screen, ZRPoint2D& view,
                        ZRPoint3D& world) override;
    void GetProcessSnapPoints(ZRViewInfo* vi, const ZRPoint2D& screen,
                              ZRBaseSelFactory* factory) override;
    void GetProcessSnapEdges(ZRViewInfo* vi, const ZRPoint2D& screen,
                             ZRBaseSelFactory* factory) override;
    // The angle lock evaluated in construction coordinates.
    bool GetAngleLockPoint(const ZRPoint2D& cursor, ZRPoint2D& locked) override;
    void ActivePointChanged() override;
    bool AddActivePoint() override;
    void RemoveLastPoint() override;

    // Turns the current point into the next element by the mode; the number of elements
    // appended (0, 1, or 2 for a circle).
    virtual int AddNextPolylineElement();

    // The preview: the outline with the element of the current point.
    void Draw(ZRViewInfo* vi) override;

    // --- Results
    ZRMPolyline* GetPolyline() { return &m_Outline; }
    const ZRMPolyline& GetOutline() const { return m_Outline; }
    void GetPolyline(ZRMPolyline& out) const { out.Init(m_Outline); }
    const std::vector<ZRMPolyline>& GetPickedOutlines() const { return m_vPickedOutlines; }
    ZRPlane GetBasePlane() const { return m_BasePlane; }
    ZRModmat GetBasePlaneMatrix() const { return m_BaseMatrix; }
    int GetMode() const { return m_nMode; }
    bool IsClose() const { return m_bClosed; }

    // --- Options (before Execute)
    void EnableClose(bool enable) { m_bCloseAllowed = enable; }
    void EnablePickFace(bool enable, CTypedPtrArray<CPtrArray, ZRPickFaceInfo*>* filter)
    {
        m_bPickFaceAllowed = enable;
        m_pPickFaceFilter = filter;
    }
    void EnablePickBasePlane(bool enable) { m_bPickPlaneAllowed = enable; }
    void Enable3DSnap(bool enable) { m_b3DSnap = enable; }
    // Which element kinds the mode menu and combo box offer.
    void EnableLineModes(bool enable) { m_bLineModesAllowed = enable; }
    void EnableSplineMode(bool enable) { m_bSplineModeAllowed = enable; }
    void EnableArcModes(bool enable) { m_bArcModesAllowed = enable; }

    // --- Coordinates; the view ones do nothing without a view.
    void XFormPointWorld2Cst(const ZRPoint3D& world, ZRPoint3D& cst) const;
    void XFormPointCst2World(const ZRPoint3D& cst, ZRPoint3D& world) const;
    void XFormPointView2Cst(const ZRPoint2D& view, ZRPoint3D& cst) const;
    void XFormPointCst2View(const ZRPoint3D& cst, ZRPoint2D& view) const;

    // --- Modes and controls
    // Makes m the mode: the value field, the spline and segment controls and the prompt.
    void UpdateMode(int m);
    // The undo button, the pick buttons and, in mode 9, the circle's fields.
    void UpdateControls();
    // The prompt of the mode and the state of the outline.
    void UpdateMessage();
    // With auto-align on, the dialog angle follows the last element.
    void UpdateNaviControl();
    // The angle-lock origin: the last knot (mode 4: the centre of the last arc).
    void UpdateAngleLock();
    // Removes the last element with its point (or, with none, the start point).
    void UndoLast();
    // The outline of a face picked in the document (closed, mode 20, confirmed) or cancelled.
    void PickFace();
    // The plane of a face picked in the document becomes the fixed construction plane.
    void PickBasePlane();

    // --- State
    const ZRPoint3D& GetCurrentPoint() const { return m_ptCurrent; }
    const ZRPoint2D& GetPendingPoint() const { return m_ptPending; }
    bool IsSecondClickPending() const { return m_bSecondClickPending; }
    bool IsTwoClickMode() const { return m_bTwoClickMode; }
    bool IsPlaneFixed() const { return m_bPlaneFixed; }
    bool IsBasePlanePicked() const { return m_bBasePlanePicked; }
    const ZRRect& GetPickedExtent() const { return m_PickedExtent; }
    const ZRCube& GetPickedBox() const { return m_PickedBox; }
    const ZRArc& GetArc() const { return m_Arc; }
    const ZRLine2D& GetPreviewLine() const { return m_PreviewLine; }
    int GetProcessSnapKind() const { return m_nProcessSnapKind; }
    const ZRPoint2D& GetTrackingReference() const { return m_ptTrackingRef; }
    int GetSegments() const { return m_nSegments; }
    double GetStiffness() const { return m_dStiffness; }
    double GetAngleToPrevious() const { return m_dAngleToPrevious; }
    double GetArcOffset() const { return m_dArcOffset; }
    double GetTangentRadius() const { return m_dTangentRadius; }
    double GetStartDirection() const { return m_dStartDirection; }
    double GetCircleRadius() const { return m_dCircleRadius; }
    bool IsContextMenuAllowed() const { return m_bContextMenu; }
    bool IsAutoAlign() const { return m_bAutoAlign; }
    void SetSegments(int n) { m_nSegments = n; }
    void SetStiffness(double s) { m_dStiffness = s; }
    void SetAngleToPrevious(double degrees) { m_dAngleToPrevious = degrees; }
    void SetArcOffset(double offset) { m_dArcOffset = offset; }
    void SetTangentRadius(double r) { m_dTangentRadius = r; }
    void SetStartDirection(double degrees) { m_dStartDirection = degrees; }
    void SetCircleRadius(double r) { m_dCircleRadius = r; }

protected:
    // The last point (start point or last knot) and the direction in which the next element
    // leaves it (the outline's end tangent, or the axis nearer the cursor with no element).
    ZRPoint3D LastPoint() const;
    ZRPoint2D LastDirection() const;
    // The base plane and matrix from a construction-to-world matrix.
    void SetBaseMatrix(const ZRModmat& m);
    // The preview path: the outline with the element of the current point (while the tool
    // runs) and, with closeBand, a closing line once the outline so has two elements,
    // approximated (construction coordinates). Temporary elements are removed again.
    void ApproximatePreview(ZRPolyline& out, bool closeBand = false);
    // The overlay in world coordinates with the base matrix pushed and the active-object colour
    // (window code); EndPreview pops the matrix again.
    void BeginPreview();
    void EndPreview();
    // The handles and the live dimension of the current mode (window code).
    void DrawLiveDimensions(ZRViewInfo* vi);
    // The working rectangle of a picked base plane (window code).
    void DrawPickedPlane(const ZRRect& extent);
    // In the tool's view, after a tracking snap: the reference point, the line to it and the
    // angle at the snapped point (window code; view coordinates).
    void DrawTrackingMarks(ZRViewInfo* vi);
    // The offset of the offset field (read first when enabled).
    double CurrentOffset();

    ZRMPolyline m_Outline;
    std::vector<ZRMPolyline> m_vPickedOutlines;
    int m_nMode = 0;
    bool m_bContextMenu = true;
    bool m_bLineModesAllowed = true;
    bool m_bSplineModeAllowed = true;
    bool m_bArcModesAllowed = true;
    bool m_bAutoAlign = true;
    bool m_b3DSnap = false;
    double m_dStiffness = 1.0;
    int m_nSegments = 20;
    double m_dStartDirection = 0.0;
    double m_dAngleToPrevious = 90.0;
    double m_dArcOffset = 20.0;
    double m_dTangentRadius = 20.0;
    double m_dCircleRadius = 0.0;
    bool m_bSegmentsTripled = false;
    ZRLine2D m_PreviewLine;
    ZRArc m_Arc;
    bool m_bClockwise = false;
    bool m_bSide = false;
    ZRPoint3D m_ptCurrent;
    ZRPoint2D m_ptPending;
    bool m_bSecondClickPending = false;
    bool m_bTwoClickMode = false;
    bool m_bCloseAllowed = true;
    bool m_bClosed = false;
    bool m_bPickFaceAllowed = true;
    CTypedPtrArray<CPtrArray, ZRPickFaceInfo*>* m_pPickFaceFilter = nullptr;
    bool m_bPickPlaneAllowed = true;
    bool m_bPlaneFixed = false;
    ZRPlane m_BasePlane;
    ZRModmat m_BaseMatrix;
    ZRRect m_PickedExtent;
    ZRCube m_PickedBox;
    bool m_bBasePlanePicked = false;
    ZRProcButton* m_pCloseButton = nullptr;
    ZRProcNaviControl* m_pNaviControl = nullptr;
    ZRPoint2D m_ptTrackingRef;
    int m_nProcessSnapKind = 0;

private:
    // Window side: the controls of template 2870, and the value field of a mode as a length
    // (with its minimum) or a plain number, with its label and value.
    void CreateOutlineControls();
    void ShowValueField(bool length, double minimum, UINT label, double value);
    // The combo box or the menu chose the mode.
    void ChooseMode(int m, bool fromCombo);
    void ModeMenu();
    // Writes the segment count into its field and slider.
    void ShowSegments();
    // The circle of mode 9 about the pending centre is built and the tool confirmed.
    void TakeCircle();
    ZRViewInfo* ToolView() const { return m_pViewInfo; }
    // The prompt by mode and state.
    UINT MessageID() const;
    UINT m_nMessageID = 0;
};
