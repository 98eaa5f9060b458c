// ZRMPolyProc: the polyline tool, the point tool with which the user draws an outline of lines,
// splines, arcs and full circles point by point, or takes the outline of a picked face.
#pragma once

#include "ZRProcPoint.h"

class CPtrArray;
template <class BASE_CLASS, class TYPE> class CTypedPtrArray;
class ZRMPolyDrag;
class ZRMPolyline;
class ZRPickFaceInfo;
class ZRPolyline;
class ZRProcButton;
class ZRProcEdit;

// The dialog bar of the polyline tool and its controls (besides the point tool's).
#define IDD_ZR_POLYLINE_TOOL 2870
#define IDC_ZR_POLY_PICK_FACE 1620
#define IDC_ZR_POLY_UNDO 1626
#define IDC_ZR_POLY_CLOSE 1675
#define IDC_ZR_POLY_MODE 1734
#define IDC_ZR_POLY_PARAMETER 1812
#define IDC_ZR_POLY_PARAMETER_LABEL 2570
#define IDC_ZR_POLY_STIFF 2597
#define IDC_ZR_POLY_STIFF_SLIDER 2471
#define IDC_ZR_POLY_STIFF_LABEL 2539
#define IDC_ZR_POLY_NSEG 2104
#define IDC_ZR_POLY_NSEG_SLIDER 2475
#define IDC_ZR_POLY_NSEG_LABEL 2540
// Notify codes of the close check box, the stiffness field and the segment-count field.
#define ZR_NOTIFY_POLY_CLOSE 100
#define ZR_NOTIFY_POLY_STIFF 101
#define ZR_NOTIFY_POLY_NSEG 102
// The labels of the parameter field: start angle (mode 8), offset (mode 5), radius (4 and 9).
#define IDS_ZR_POLY_START_ANGLE 3010
#define IDS_ZR_POLY_OFFSET 3586
#define IDS_ZR_POLY_RADIUS 3677
// The help topic of the tool.
#define ZR_POLYLINE_TOOL_HELP_ID 0x10035

// A caller builds the tool, gives it a ZRMPolyDrag as its rubber band (SetDrag (band, true)),
// runs Execute and, when it returned true, reads the outline (GetPolylineObject, or as points).
// The band owns the outline being drawn (view coordinates); the tool owns the element mode
// and its parameters, the dialog bar (template 2870), the context menu of the right button and
// the settings that outlive a run.
//
// The mode (zr::PolylineMode) says what the next click adds; its parameter is typed into field
// 1812. The tool ends confirmed by OK, notify 1, the right button without context menu, the
// menu's confirm command, a picked face, a completed circle or a new circle radius with
// elements present; cancelled by notify 2, the menu's cancel command or a failed face pick.
class ZRUIMS_API ZRMPolyProc : public ZRProcPoint
{
public:
    // A tool for n points (n <= 0: any number) without message list. closeOption shows the
    // close check box and keeps "PolylineClose"; faces (not owned, may be null) are offered to
    // the face pick. Reads "PntInputContextMenu".
    ZRMPolyProc(bool closeOption, int n, CTypedPtrArray<CPtrArray, ZRPickFaceInfo*>* faces);
    ~ZRMPolyProc() override;

    // The point tool's start, then the tool's own controls, defaults and settings.
    int Initialize() override;
    // -1 takes the tool cursor off the input view (the band stays); then the tool base's
    // Update (the point tool's own is skipped).
    int Update(int code) override;
    // The modal run on dialog bar 2870; a confirmed run writes "PolylineClose", "PolylineStiff",
    // "Radius", "Offset" and "PolylineNSeg" (the untripled count).
    bool Execute() override;
    // As the point tool's, but a click that does not snap shows the view the snap manager's
    // cursor (or the arrow) at once.
    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventNotify(const ZREventNotify& e) override;

    // --- Results; nothing (or zero) without a ZRMPolyDrag band.
    // A copy of the outline (view coordinates). A closed outline ends with its closing element.
    void GetPolylineObject(ZRMPolyline& out) const;
    // That outline with its arcs and splines broken into points, in view coordinates or carried
    // into the world (onto the input view's construction plane).
    void GetPolylineViw(ZRPolyline& out) const;
    void GetPolylineWld(ZRPolyline& out) const;
    // The start point (when asked) and every knot.
    void GetKnotsViw(ZRPolyline& out, bool withStart) const;
    void GetKnotsWld(ZRPolyline& out, bool withStart) const;
    ZRPoint3D GetStartPointViw() const;
    ZRPoint3D GetStartPointWld() const;

    // Read the stiffness field (kept within 0 to 2) and the segment-count field (within 1 and
    // the maximum), store and return the value.
    double GetCurStiff();
    int GetCurNSeg();
    bool IsClose() const { return m_bClosed; }
    int GetMode() const { return m_nMode; }
    void ShowPickFace(bool show) { m_bPickFace = show; }

    // Takes the last element back (or, with none, the start point); nothing when nothing is
    // taken.
    void UndoLast();
    // The outline of a face picked through the active document: closed, flat (z 0), mode 20,
    // the tool confirmed; a failed pick cancels the tool.
    void PickFace();
    // The undo button enabled once the outline has a start point; the pick-face button shown
    // only while the outline is empty, the mode is 0 and the face pick is allowed.
    void UpdateControls();
    // Makes m (1 counts as 0) the mode: the band's wait for an auxiliary point ends, the prompt
    // is renewed and the dialog bar shows the mode's fields.
    void UpdateMode(int m);
    // The circle leaves the mode combo box (once the first element is added).
    void RemoceCircleMode();

    // --- State
    ZRMPolyDrag* GetPolyDrag() const;
    int GetSegments() const { return m_nSeg; }
    double GetStiffness() const { return m_dStiff; }
    double GetStartAngle() const { return m_dStartAngle; }
    double GetRadius() const { return m_dRadius; }
    double GetCircleRadius() const { return m_dCircleRadius; }
    // The offset of mode 5 (0 counts as GMath::Loose); the point tool's GetOffset is the
    // sideways offset of the whole band.
    double GetArcOffset() const { return m_dArcOffset; }
    bool IsSegmentsTripled() const { return m_bSegTripled; }
    bool HasContextMenu() const { return m_bContextMenu; }

protected:
    friend class ZRMPolyDrag;

    bool m_bClosed = false;
    bool m_bSplineMode = false;
    double m_dStiff = 1.0;
    int m_nSeg = 20;
    int m_nSegMax = 1000;
    int m_nMode = 0;
    double m_dStartAngle = 0.0;
    double m_dRadius = 20.0;
    double m_dCircleRadius = 0.0;
    double m_dArcOffset = 20.0;
    bool m_bCloseOption;
    bool m_bPickFace = true;
    bool m_bContextMenu = true;
    bool m_bSegTripled = false;
    ZRProcButton* m_pCloseCheck = nullptr;
    ZRProcEdit* m_pNSegEdit = nullptr;
    ZRProcEdit* m_pParameterEdit = nullptr;
    CTypedPtrArray<CPtrArray, ZRPickFaceInfo*>* m_pFaces;

private:
    // A mode chosen in the combo box or the menu: UpdateMode, then the circle's segment count
    // (tripled on entering the circle, divided by 3 again on leaving it) and the focus.
    void ChooseMode(int m);
    // The right button with the context menu on: the mode menu at the cursor and its command.
    void ContextMenu();
    // Mode 9 with a start point and no element yet: the circle of the circle radius is taken
    // (which confirms the tool); true when that case applied.
    bool TakeCircle();
    // A new value of the parameter field.
    void TakeParameter();
    // Takes the band's image off the view and draws it again there.
    void RedisplayDrag(ZRViewInfo* view);
    // Segment count and stiffness within their bounds, the count even in mode 9.
    void ClampSegments();
    void ShowSegments();
    ZRViewInfo* ActiveViewInfo() const;
    void ReadSettings();
    void SaveSettings();

    // Window side: the tool's controls on a new dialog bar, and the parameter field and its
    // label for a mode.
    void CreatePolyControls();
    void ShowParameterField(int m);
};
