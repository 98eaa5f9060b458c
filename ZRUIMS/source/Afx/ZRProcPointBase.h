// ZRProcPointBase: the tool base through which a command asks the user for a sequence of
// points (a fixed number, or an open-ended run the user finishes), each held in pixel, view and
// world coordinates, with the point tool's dialog bar and the tool's own points offered for
// snapping.
#pragma once

#include "ZRPointArray.h"
#include "ZRProcInputBase.h"

#include <memory>

class ZRAngle;

// Dialog template and controls of the point tool's dialog bar; notify codes of its fields.
#define IDD_ZR_POINT_TOOL 2869
// The outline tools' template: the point tool's fields with their own controls.
#define IDD_ZR_OUTLINE_TOOL 2870
// The template of the distance and angle tools: a prompt and the OK, Cancel and Help buttons.
#define IDD_ZR_DISTANCE_ANGLE 2866
#define IDC_ZR_POINT_DX 2284
#define IDC_ZR_POINT_DY 2285
#define IDC_ZR_POINT_OFFSET 2281
#define IDC_ZR_POINT_OFFSET_LABEL 2555
#define IDC_ZR_POINT_PCS_FRAME 3887
#define IDC_ZR_POINT_HELP 9
#define ZR_NOTIFY_POINT_TYPED 53253
#define ZR_NOTIFY_STEP_ANGLE 53254
#define ZR_NOTIFY_POINT_OFFSET 53262
// Option bit: the dialog bar shows the coordinate choice (2168, 2718 and their frame).
#define PROC_MASK_COORDINATE_CHOICE 0x1000000
// The prompt "point n" of a tool without a message list, and the tool's help context.
#define IDS_ZR_POINT_PROMPT 3627
#define ZR_POINT_TOOL_HELP_ID 65543

// A caller constructs the tool with its point limit (-1 open-ended), runs Execute and reads the
// points afterwards; derived tools override the virtual operations. The three point lists
// always hold the same number of points; a positive limit is their fixed capacity.
class ZRUIMS_API ZRProcPointBase : public ZRProcInputBase
{
public:
    explicit ZRProcPointBase(int pointLimit);
    ~ZRProcPointBase() override;

    // Index 0 only: the message list's entry min (Count (), n - 1), else string 3627 with the
    // number of the point asked for.
    bool GetMessageString(CString& text, int index) override;
    // The input base's start, then the point tool's controls on a dialog bar of template 2869
    // (the OK, Cancel and Help buttons on one of template 2866).
    int Initialize() override;
    // Reason 0 gives the navigation control the focus.
    int Update(int reason) override;
    bool GetMenuStatus(UINT command) override;
    // A typed point pending is added first; a running tool is confirmed.
    void Confirm() override;
    // Adds the active point; a running tool whose limit is reached is confirmed.
    void Return() override;
    // A running tool forgets its points and is cancelled.
    void Cancel() override;
    // The modal run with the ribbon's key tips switched off (Alt drives the angle lock).
    bool Execute() override;
    bool Resume(ZRBaseView* view) override;

    bool OnEventKeyDown(const ZREventKeyDown& e) override;
    bool OnEventSysKeyDown(const ZREventSysKeyDown& e) override;
    bool OnEventSysKeyUp(const ZREventSysKeyUp& e) override;
    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;
    bool OnEventLDblClk(const ZREventLDblClk& e) override;
    bool OnEventNotify(const ZREventNotify& e) override;
    bool OnEventActivate(const ZREventActivate& e) override;
    bool OnEventPoint(const ZREventPoint& e) override;
    bool OnEventMouseMove(const ZREventMouseMove& e) override;
    // The first taken point (before the last one) within the pick aperture of the cursor.
    bool GetProcessSnap(ZRViewInfo* vi, const ZRPoint2D& screen, ZRPoint2D& view,
                        ZRPoint3D& world) override;

    // The cross hair follows the active point; a full sequence's last point follows it too.
    virtual void ActivePointChanged();
    // Appends the active point; false when the limit is reached or it repeats the last point.
    virtual bool AddActivePoint();
    virtual void RemoveLastPoint();
    // The typed offset fields changed: the active point moves to the last point plus them.
    virtual bool SelectPoint(const ZREventNotify& e);

    // --- Results
    int Count() const { return int(m_arrWorld.GetSize()); }
    // 1 while open-ended, else the points still to take.
    int CountRemaining() const { return m_nPointLimit == -1 ? 1 : m_nPointLimit - Count(); }
    int GetPointLimit() const { return m_nPointLimit; }
    // The first element of the lists (Count () elements); null while empty.
    const ZRPoint3D* GetPointsWorld() const { return m_arrWorld.GetData(); }
    const ZRPoint2D* GetPointsView() const { return m_arrView.GetData(); }
    // The point of that index; an index outside the list gives the last point; an empty list
    // raises CInvalidArgException.
    const ZRPoint3D& GetPointsWorld(int index) const;
    const ZRPoint2D& GetPointsView(int index) const;
    const ZRPoint2D& operator[](int index) const { return GetPointsView(index); }
    const ZRPoint2D& GetPointsScreen(int index) const;

    void SetAllowDuplicatePnts(bool allow) { m_bAllowDuplicates = allow; }
    bool GetAllowDuplicatePnts() const { return m_bAllowDuplicates; }

    // --- The active point: the one AddActivePoint appends next
    const ZRPoint2D& GetActiveScreenPoint() const { return m_ptActiveScreen; }
    const ZRPoint2D& GetActiveViewPoint() const { return m_ptActiveView; }
    const ZRPoint3D& GetActiveWorldPoint() const { return m_ptActiveWorld; }
    // The offset of the active view point from the last taken one, as typed or keyed.
    const ZRPoint2D& GetTypedOffset() const { return m_ptTypedOffset; }
    // World point given: view and pixel points derived (nothing without a view).
    void SetActivePoint(const ZRPoint3D& world);
    // View point given: world point on the construction plane, pixel point derived (nothing
    // without a view).
    void SetActivePoint(const ZRPoint2D& view);
    void SetActivePoint(const ZRPoint2D& screen, const ZRPoint2D& view, const ZRPoint3D& world);

    // --- Dialog-bar values
    // Shows or hides the offset field (2281) and its label when the bar has it.
    void EnableOffset(bool enable);
    bool IsOffsetEnabled() const { return m_bOffsetEnabled; }
    // While enabled, read from the field first.
    double GetOffset();
    void SetOffset(double offset);
    // The navigation control's digits go to the offset field (true) or the step field.
    void SetNumericInputToOffset(bool toOffset);
    // Stores the value, writes its field and has the tool read step and angle anew.
    void SetStep(double step);
    void SetAngle(const ZRAngle& angle);
    double GetStep() const { return m_dStep; }
    double GetAngleDegrees() const { return m_dAngle; }
    // False makes the step or angle field read-only.
    void EnableStep(bool enable);
    void EnableAngle(bool enable);
    int GetInputMode() const { return m_nInputMode; }

protected:
    // Whether the sequence is full (a limit of -1 never is).
    bool IsLimitReached() const { return m_nPointLimit != -1 && Count() >= m_nPointLimit; }
    // Writes the active view point's offset from the last taken point into 2284 and 2285.
    void ShowTypedOffset();
    // The navigation control takes the focus when it is shown and enabled.
    void FocusNavigation();

    int m_nPointLimit;
    bool m_bAllowDuplicates = false;
    ZRPoint2D m_ptActiveScreen;
    ZRPoint2D m_ptActiveView;
    ZRPoint3D m_ptActiveWorld;
    ZRPoint2D m_ptTypedOffset;
    bool m_bOffsetEnabled = false;
    double m_dOffset = 0.0;

private:
    // Builds the controls of the dialog bar's template (window code).
    void CreatePointControls();

    // Buffers behind the lists of a tool with a fixed number of points.
    std::unique_ptr<ZRPoint2D[]> m_bufScreen;
    std::unique_ptr<ZRPoint2D[]> m_bufView;
    std::unique_ptr<ZRPoint3D[]> m_bufWorld;

protected:
    ZRPointArray<ZRPoint2D> m_arrScreen;
    ZRPointArray<ZRPoint2D> m_arrView;
    ZRPointArray<ZRPoint3D> m_arrWorld;
};
