// ZRProcPoint: the point tool through which commands take one or more points in a view
// (clicks with snapping, alignment on earlier points and an angle lock, typed offsets, arrow-key
// steps, a rubber band and a cross-hair cursor).
#pragma once

#include "DragPointSource.h"
#include "ZRDisplayInterface.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRPointArray.h"
#include "ZRProcPointBase.h"
#include "ZRProcZoomBase.h"

#include <memory>

class ZRAngle;
class ZREntity;
class ZRModmat;
class ZRProcCursor;
class ZRProcDragGL;

// State word: the Cancel button of the dialog bar ended the tool.
#define PROC_STATE_CANCEL_BUTTON 0x0400

// Mask word of the point tool (the view bits, PROC_MASK_RESTRICT_VIEW, PROC_MASK_CROSS_CURSOR,
// PROC_MASK_COORDINATE_CHOICE and PROC_MASK_SNAP_TOOLBAR, which switches snapping on, are the
// input tools').
#define PROC_MASK_POINT_FIRST 0x100
#define PROC_MASK_POINT_USE_PREV 0x200
#define PROC_MASK_POINT_DRAG_RESTART 0x10000000
#define PROC_MASK_POINT_HOLD_FIRST 0x20000000
#define PROC_MASK_POINT_DRAG_SELECT 0x40000000
#define PROC_MASK_POINT_OBJECT_NOTIFY 0x80000000u
// The mask word a point tool starts with.
#define PROC_MASK_POINT_DEFAULT 0x411C300u

// The cursor shown while Alt aligns the point on two earlier points.
#define IDC_ZR_ALIGN_CURSOR 2509

// Notify codes of the point tool's navigation control and fields.
#define ZR_NOTIFY_STEP_DOUBLE 0xD007
#define ZR_NOTIFY_ANGLE_UP 0xD008
#define ZR_NOTIFY_STEP_HALVE 0xD009
#define ZR_NOTIFY_ANGLE_DOWN 0xD00A
#define ZR_NOTIFY_DIAL_TURNED 0xD00D

// A caller builds the tool for n points (n <= 0: any number), may give it a rubber band
// (SetDrag) and a point check (SetNotify), runs Execute and reads the points afterwards. The
// points are kept twice: as view points (the view plane) and as world points (centimetres, on
// the view's construction plane). The reference point, from which typed offsets and the angle
// lock measure, is the last taken point (the view's origin before the first).
class ZRUIMS_API ZRProcPoint : public ZRProcZoomBase, public zr::DragPointSource
{
public:
    explicit ZRProcPoint(int n, int messageCount = 0, UINT* messageIds = nullptr);
    // The caller's array is the storage of the view (or world) points: the tool writes into it
    // and never frees it. Only a tool for n > 0 points uses it (then it must hold n points);
    // without a fixed count the tool keeps its own growing storage.
    ZRProcPoint(int n, ZRPoint2D* viewPoints, int messageCount = 0, UINT* messageIds = nullptr);
    ZRProcPoint(int n, ZRPoint3D* worldPoints, int messageCount = 0, UINT* messageIds = nullptr);
    // Deletes the rubber band and the tool cursor.
    ~ZRProcPoint() override;

    // Index 0 only: the message-list entry for the number of points taken (the last entry once
    // the count passes the list), else string 3627 with the number of the next point.
    bool GetMessageString(CString& text, int which) override;
    // Makes the dialog bar (template 2869) and its controls the first time, takes step, angle
    // and the coordinate choice from the settings and has the tool read them (notify 0xD006).
    int Initialize() override;
    void Terminate() override;
    // -1 (another tool comes on top): the cursor and the band are taken off the view; 0 (back
    // on top): the band is taken off and the navigation control takes the focus.
    int Update(int code) override;
    // "Step", "Angle" and "PCS" under "Velmora\Temp\GetPoint".
    void SaveProcessState() override;
    bool GetMenuStatus(UINT id) override;
    // Takes the point under the tool cursor (nothing without one).
    void Return() override;
    void Cancel() override;
    // The modal run with the snap tab shown and the ribbon's key tips off; true when confirmed.
    bool Execute() override;

    // Arrow keys move the current point by the step in the keyboard direction.
    bool OnEventKeyDown(const ZREventKeyDown& e) override;
    // Swallowed: Alt drives the alignment and the angle lock.
    bool OnEventKeyUp(const ZREventKeyUp& e) override;
    bool OnEventSysKeyDown(const ZREventSysKeyDown& e) override;
    bool OnEventSysKeyUp(const ZREventSysKeyUp& e) override;
    bool OnEventLDblClk(const ZREventLDblClk& e) override;
    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;
    bool OnEventNotify(const ZREventNotify& e) override;
    bool OnEventActivate(const ZREventActivate& e) override;
    // After a new picture of the input view: the band and the cursor are drawn into it again.
    bool OnEventDraw(const ZREventDraw& e) override;
    bool OnEventPoint(const ZREventPoint& e) override;
    bool OnEventMouseMove(const ZREventMouseMove& e) override;
    // With PROC_MASK_RESTRICT_VIEW and a point taken, another view cancels the tool.
    bool OnViewChange(ZRViewInfo* info, ZRBaseView* view) override;
    // The first clicked point within the pick aperture of the screen point.
    bool GetProcessSnap(ZRViewInfo* vi, const ZRPoint2D& screen, ZRPoint2D& view,
                        ZRPoint3D& world) override;

    // Makes the navigation control and the OK, Cancel and Help buttons of the dialog bar where
    // its template has them.
    virtual void SubClassDefButtons();
    // Shows or hides the offset field (2281) and its label (2555).
    virtual void ShowOffsetControl(bool show);
    // Reads the offset field anew while it is shown.
    virtual double GetOffset();
    virtual void SetOffset(double offset);
    // Takes the current point: 0 when taken (or silently dropped as a repetition or beyond the
    // count); 1 in a view type the tool does not allow (after the message); the notification's
    // value when it rejects the point.
    virtual int PostSelect();
    // The point typed into the dx and dy fields, relative to the reference point.
    virtual int SelectPnt(unsigned value);
    // With PROC_MASK_POINT_OBJECT_NOTIFY the objects under the mouse (null and 0 when none) at
    // every move; the base does nothing.
    virtual bool OnMouseOverObject(ZREntity** objects, int count, const ZRPoint2D& point);

    // --- Results
    // remaining false: the points taken. True: the points still to take for a tool of n points;
    // without a fixed count never 0 (1 while no storage is reserved, afterwards minus the
    // reserved capacity minus the points taken).
    int Count(bool remaining) const;
    // The i-th point; an index outside the points gives the last one; with no point
    // CInvalidArgException.
    const ZRPoint3D& operator[](int i) const;
    const ZRPoint2D& operator()(int i) const;
    const ZRPoint3D* Points3D() const { return m_arrWorld.GetData(); }
    const ZRPoint2D* Points2D() const { return m_arrView.GetData(); }
    // The transform (and its angle) that carries points taken in a front view into plan
    // coordinates: the identity and 0 when the construction plane is the ground plane.
    void GetFrontToPlanMatrix(ZRModmat& m) const;
    ZRAngle GetFrontAngle() const;

    // Forgets the taken points and runs again; the reference point, the alignment points and
    // the clicked points stay.
    void Reset();
    // Takes a point without any check (a repetition is still refused unless allowed).
    void AddPoint(const ZRPoint3D& world, const ZRPoint2D& view);
    // CInvalidArgException without a point.
    void RemoveLast();
    void SetAllowDuplicatePnts(bool allow) { m_bAllowDuplicates = allow; }
    bool GetAllowDuplicatePnts() const { return m_bAllowDuplicates; }
    void UseSnapClickPnt(bool use) { m_bUseSnapClickPnt = use; }
    bool UseSnapClickPnt() const { return m_bUseSnapClickPnt; }
    bool IsFirst() const { return GetMaskState(PROC_MASK_POINT_FIRST); }
    void SetFirst(bool first);
    void UsePrev(bool use);
    bool UsePrev() const { return GetMaskState(PROC_MASK_POINT_USE_PREV); }
    void UseObjectNotify(bool on, SELECTION_MODE mode);
    bool UseObjectNotify() const { return GetMaskState(PROC_MASK_POINT_OBJECT_NOTIFY); }
    // Installs the band (owned from now on) and returns the previous one (the caller's now);
    // restart also sets PROC_MASK_POINT_DRAG_RESTART.
    ZRProcDragGL* SetDrag(ZRProcDragGL* drag, bool restart);
    ZRProcDragGL* GetDrag() const { return m_pDrag; }
    // Installs the point check (not owned) and returns the previous one.
    ZRProcNotification* SetNotify(ZRProcNotification* notify, void* data);
    // Set the value, show it in its field and have the tool read step and angle anew.
    void SetStep(double step);
    void SetAngle(const ZRAngle& angle);
    // False makes the step (2283) or angle (2282) field read-only.
    void EnableStep(bool enable);
    void EnableAngle(bool enable);
    // Lets the tool cursor forget its drawing (after its view was redrawn).
    void KillProcCursor();

    // --- State that callers and derived tools read
    double GetStep() const { return m_dStep; }
    // Degrees.
    double GetAngle() const { return m_dAngle; }
    bool IsPCS() const { return m_bPCS; }
    ZRViewInfo* GetInputView() const { return m_pInputView; }
    const ZRPoint2D& GetReferencePoint() const { return m_ptReference; }
    const ZRPoint2D& GetCurViewPoint() const { return m_ptCurView; }
    const ZRPoint3D& GetCurWorldPoint() const { return m_ptCurWorld; }
    // The points Alt aligns on; a rubber band may record the taken points here.
    ZRPointArray<ZRPoint2D>& GetAlignmentPoints() { return m_arrAlign; }
    ZRProcCursor* GetProcCursor() const { return m_pProcCursor; }

    // What a distance band reads: the points taken and the count (-1 without one).
    int GetDragPointCount() const override;
    int GetDragPointMaximum() const override;

    // The grid (view units) to which the angle lock rounds: "AngleLockDistance" under
    // "Velmora\Settings\Interaction", read by every constructor and Initialize.
    static double s_dAngleLockDistance;

protected:
    // The point p (pixels of the input view) as a view point.
    ZRPoint2D ViewOf(const CPoint& p) const;
    // Alt held: aligns v on the alignment points or locks its direction from the reference
    // point, rounding to s_dAngleLockDistance when that is at least minGrid. keepHits: the
    // alignment hits stay set (a mouse move), else only the indices are kept (a press).
    void AlignOrLock(const ZRPoint2D& pixel, ZRPoint2D& v, double minGrid, bool keepHits);
    // The point of a press (the input view must be set): aligned or locked while Alt is held,
    // snapped, put on the construction plane as the current point and remembered among the
    // clicked points. True when it snapped, with the snap's cursor (null otherwise).
    bool TakeClickPoint(const ZREventLBDown& e, HICON& cursor);
    // Moves the current point by d (view units) as the arrow keys do: the mouse is ignored
    // until it really moves, and the band, the tool cursor and the dx and dy fields follow.
    void MoveCurrentPoint(const ZRPoint2D& d);
    // Draws the tool cursor at the current view point with the alignment marks.
    void DrawProcCursor();
    // Takes the band's image off the view once (it then knows that none is shown).
    void EraseDrag(ZRViewInfo* view);
    // The band's end point after a redraw: the tool cursor's point, else the mouse.
    ZRPoint2D DragPoint() const;
    bool IsCountReached() const { return m_nRequested > 0 && Count(false) >= m_nRequested; }
    // Writes step and angle into their fields and gives the navigation control the focus.
    void ShowStepAndAngle();
    void ReadAngleLockDistance();

    bool m_bAlignHitX = false;
    bool m_bAlignHitY = false;
    bool m_bUseSnapClickPnt = true;
    int m_nAlignIndexX = 0;
    int m_nAlignIndexY = 0;
    bool m_bOffsetShown = false;
    double m_dOffset = 0.0;
    ZRPointArray<ZRPoint3D> m_arrClicked;
    HICON m_hSavedViewCursor = nullptr;
    bool m_bViewCursorSaved = false;
    bool m_bAngleLockAllowed = true;
    bool m_bSnapWanted = true;
    bool m_bMovedByKeyboard = false;
    double m_dStep = 100.0;
    double m_dAngle = 0.0;
    ZRProcDragGL* m_pDrag = nullptr;
    ZRProcCursor* m_pProcCursor = nullptr;
    ZRProcNotification* m_pNotify = nullptr;
    void* m_pNotifyData = nullptr;
    bool m_bPCS = false;
    SELECTION_MODE m_nSelectionMode = 1;
    bool m_bAllowDuplicates = false;
    ZRViewInfo* m_pInputView = nullptr;
    int m_nRequested;
    ZRPoint3D m_ptCurWorld;
    ZRPoint2D m_ptCurView;
    ZRPoint2D m_ptReference;
    ZRPoint2D m_ptClickPixel;
    ZRPointArray<ZRPoint2D> m_arrAlign;

    // The pixel position of the last mouse move that a point tool processed.
    static ZRPoint2D s_ptLastMouse;

private:
    void Construct();
    // Appends the current point to the view and world points unless it repeats the last one
    // or the count is full; true when taken.
    bool AppendCurrent();
    // The edits and the coordinate choice of the dialog bar (window code).
    void CreatePointControls();

    std::unique_ptr<ZRPoint2D[]> m_bufView;
    std::unique_ptr<ZRPoint3D[]> m_bufWorld;

protected:
    ZRPointArray<ZRPoint2D> m_arrView;
    ZRPointArray<ZRPoint3D> m_arrWorld;
};
