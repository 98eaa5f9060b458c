// ZRProcInputBase: the tool base of point input. It follows the cursor in pixel, view and world
// coordinates, clamps it to the view, snaps it with the snap manager, locks its direction to
// angle steps while Alt is held, moves it by keyboard steps, offers mouse presses to
// manipulators first, pans and zooms views, drives the camera in perspective views, greys out
// the views the tool does not work in, shows a cross hair and keeps its step, angle and
// coordinate choice between runs.
#pragma once

#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRProcBase.h"

class ZRBaseDocument;
class ZRDrawCrossCursor;
class ZRDrawDisableView;
class ZRModifierBase;

// Option bits of the mask word of input tools.
#define PROC_MASK_RESTRICT_VIEW 0x40000
#define PROC_MASK_CROSS_CURSOR 0x100000
#define PROC_MASK_SET_LOCK_ORIGIN 0x200000
#define PROC_MASK_ANGLE_LOCK 0x400000
#define PROC_MASK_CLAMP_TO_VIEW 0x800000
#define PROC_MASK_SNAP 0x2000000
#define PROC_MASK_RESET_INPUT_MODE 0x8000000

// The cursor of the angle lock, and the message of a view type the tool does not work in.
#define IDC_ZR_ANGLE_LOCK_CURSOR 2128
#define IDS_ZR_WRONG_VIEW 3859

// Control ids and notify codes of the input tools' dialog bar.
#define IDC_ZR_INPUT_STEP 2283
#define IDC_ZR_INPUT_ANGLE 2282
#define IDC_ZR_INPUT_ANGLE_ENTRY 2094
#define IDC_ZR_INPUT_PCS_ON 2168
#define IDC_ZR_INPUT_PCS_OFF 2718

class ZRUIMS_API ZRProcInputBase : public ZRProcBase
{
public:
    // Adds cross hair, lock origin on the first click, angle lock, clamping and snapping to the
    // base's mask (so that plan, front and axonometric views are allowed).
    explicit ZRProcInputBase(int nMessages = 0, UINT* pMessageIDs = nullptr);
    // Takes the cross hair and the view veil out of the overlays and deletes them.
    ~ZRProcInputBase() override;

    // The tool's own texts first, then those of the manipulators of the tool and the document.
    bool GetMessageString(CString& text, int index) override;
    int Initialize() override;
    void Terminate() override;
    // Step, angle and the two-way choice from "Velmora\Temp\GetPoint", the angle lock from
    // "Velmora\Settings\Interaction" and the drag threshold from "Velmora\Settings\Snap".
    void LoadProcessState() override;
    void SaveProcessState() override;
    bool Suspend() override;
    bool Resume(ZRBaseView* view) override;

    // Arrow keys: the keyboard offset of one step (times the repeat count) in the keyboard
    // direction; never consumed.
    bool OnEventKeyDown(const ZREventKeyDown& e) override;
    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;
    bool OnEventMBDown(const ZREventMBDown& e) override;
    bool OnEventMBUp(const ZREventMBUp& e) override;
    bool OnEventMDblClk(const ZREventMDblClk& e) override;
    bool OnEventMouseWheel(const ZREventMouseWheel& e) override;
    // The dialog bar's step, angle and choice controls.
    bool OnEventNotify(const ZREventNotify& e) override;
    bool OnEventMouseMove(const ZREventMouseMove& e) override;
    // A view type the tool does not allow cancels it with a message.
    bool OnViewChange(ZRViewInfo* vi, ZRBaseView* view) override;

    // The view point p locked to the angle steps (offset by the keyboard angle) and the
    // distance steps about the lock origin; true.
    virtual bool GetAngleLockPoint(const ZRPoint2D& p, ZRPoint2D& locked);

    // --- What the cross hair shows
    double GetInputAngle() const { return m_dAngle; }
    bool IsLButtonDown() const { return m_bLButtonDown; }
    bool IsAngleLocked() const { return m_bAngleLocked; }
    const ZRPoint2D& GetLockOrigin() const { return m_ptLockOrigin; }
    double GetLockAngle() const { return m_dLockAngle; }
    ZRDrawCrossCursor* GetCrossCursor() const { return m_pCrossCursor; }
    ZRDrawDisableView* GetDisableView() const { return m_pDisableView; }

protected:
    // Clamp, snap and angle lock of the pixel point into the current points; a move does not
    // snap or lock while panning.
    void TrackCursor(const CPoint& pixel, bool move);
    // The current points from a pixel point (world on the working plane).
    void SetCurrentFromScreen(const ZRPoint2D& screen);
    void SetCurrentFromView(const ZRPoint2D& view);
    // The manipulators of the tool and then of the active document, in list order; with
    // inView only those shown in the tool's view.
    std::vector<ZRModifierBase*> Modifiers(bool inView = true) const;
    ZRBaseDocument* Document() const;
    // Applies the step and angle to their controls and ends a handled notification.
    bool FinishNotify();

    ZRPoint2D m_ptDownScreen, m_ptDownView;
    ZRPoint3D m_ptDownWorld;
    ZRPoint2D m_ptUpScreen, m_ptUpView;
    ZRPoint3D m_ptUpWorld;
    ZRPoint2D m_ptLastMouse;
    ZRPoint2D m_ptCurScreen, m_ptCurView;
    ZRPoint3D m_ptCurWorld;
    double m_dStep = 100.0;
    double m_dAngle = 0.0;
    ZRPoint2D m_ptKeyOffset;
    bool m_bPCS = false;
    int m_nInputMode = 2;
    int m_nSavedInputMode = 2;
    double m_dMouseThreshold = 2.0;
    bool m_bDragging = false;
    bool m_bMoved = false;
    bool m_bLButtonDown = false;
    bool m_bPanning = false;
    bool m_bMDblClk = false;
    double m_dAngleLockStep = 22.5;
    double m_dAngleLockDistance = 1.0;
    ZRPoint2D m_ptLockOrigin;
    bool m_bLockOriginSet = false;
    bool m_bAngleLocked = false;
    double m_dLockAngle = 0.0;
    bool m_bAngleLockShow = true;
    ZRDrawCrossCursor* m_pCrossCursor = nullptr;
    ZRDrawDisableView* m_pDisableView = nullptr;
    bool m_bSnapToolbar = false;
    DWORD m_dwSavedSnapModes = 0;
    bool m_bCameraNavigation = true;
};

namespace zr
{
// The offset of one arrow-key press in the keyboard direction (angle in degrees) with the step:
// step times the repeat count along the direction for the right arrow, against it for the left,
// turned by 90 degrees for up and against that for down. False, offset unchanged, for any other
// key.
ZRUIMS_API bool KeyboardStep(UINT key, double angleDegrees, double step, UINT repeat,
                             ZRPoint2D& offset);
} // namespace zr
