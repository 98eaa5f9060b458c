// ZRProcRotate: the tool through which the rotate command collects a rotation about a pivot,
// with key steps, typed absolute and relative angles, a movable pivot and a live preview.
#pragma once

#include "ZRActionExport.h"
#include "ZRAngle.h"
#include "ZRProcPointBase.h"

class ZRDrawObjectRotate;
class ZRDrawPivot;
class ZRObject;
class ZRSelectList;

// Dialog bar of the rotate tool and its own controls (the navigation control 2094, the step
// 2283 and OK, Cancel and Help come from the point tool's ids).
#define IDD_ZR_ROTATE_TOOL 2872
#define IDC_ZR_ROTATE_ABSOLUTE 2284
#define IDC_ZR_ROTATE_RELATIVE 2285
#define IDC_ZR_ROTATE_SET_PIVOT 2088

// The tool never changes the model: after a true Execute the caller reads GetPivot, GetAxis
// and GetRotAngle and turns the objects itself.
class ZRACTION_API ZRProcRotate : public ZRProcPointBase
{
public:
    static constexpr UINT PromptIds[2] = {3487, 3488};
    static constexpr UINT CaptionId = 32834;
    static constexpr UINT HelpId = 65545;
    // The settings key of the angle step.
    static constexpr const char* SettingsKey = "Velmora\\Temp\\Rotate";
    // Alt with the mouse rounds the angle down to multiples of this many degrees.
    static constexpr double AltStepDegrees = 22.5;

    explicit ZRProcRotate(ZRSelectList* list);
    ZRProcRotate(const ZRProcRotate&) = delete;
    ZRProcRotate& operator=(const ZRProcRotate&) = delete;
    ~ZRProcRotate() override;

    // True only when the tool was confirmed with exactly two points.
    bool Execute() override;
    ZRPoint3D GetPivot() const;
    ZRPoint3D GetAxis() const;
    // The target angle of the preview.
    ZRAngle GetRotAngle() const;
    ZRDrawObjectRotate* Preview() const { return m_pDraw; }
    ZRDrawPivot* Marker() const { return m_pMarker; }
    // The single object's angle about the view's axis (degrees); 0 for several objects.
    double GetAbsoluteAngle() const { return m_dAbsAngle; }
    bool IsSingleObject() const { return m_bSingle; }
    // The values the absolute (2284) and relative (2285) angle edits hold (degrees).
    double GetAbsoluteEdit() const { return m_dAbsEdit; }
    double GetRelativeEdit() const { return m_dRelEdit; }
    // Types a value into one of the two angle edits (the field and its value); the edit's
    // notification then applies it.
    void TypeAngle(UINT id, double degrees);

    // Builds the tool bar's controls when it is shown.
    int Initialize() override;
    // A typed absolute (2284) or relative (2285) angle.
    bool SelectPoint(const ZREventNotify& e) override;
    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventMouseMove(const ZREventMouseMove& e) override;
    bool OnEventKeyDown(const ZREventKeyDown& e) override;
    bool OnEventNotify(const ZREventNotify& e) override;
    bool OnEventPoint(const ZREventPoint& e) override;
    bool OnViewChange(ZRViewInfo* vi, ZRBaseView* view) override;
    // "Step" (45) below the settings key, written back when missing.
    void LoadProcessState() override;
    void SaveProcessState() override;

protected:
    // The input base's start state: the mouse does not move the active point until a press.
    bool IsInStartState() const { return m_nInputMode == 2; }

private:
    void CalcAbsAngle();
    // The construction plane's normal of the tool's view (the z axis without one).
    ZRPoint3D ViewAxis() const;
    // Starts the preview's reference direction one view unit right of the pivot.
    void InitAtPivot();
    // The edits show the preview's angle (to +-180) and the absolute angle plus it.
    void ShowAngles();
    void MovePivot(const ZRPoint3D& pivot);

    ZRDrawObjectRotate* m_pDraw = nullptr;
    ZRDrawPivot* m_pMarker = nullptr;
    ZRSelectList* m_pSelList;
    ZRObject* m_pSingle = nullptr;
    double m_dAbsAngle = 0.0;
    bool m_bSingle = false;
    double m_dAbsEdit = 0.0;
    double m_dRelEdit = 0.0;
};
