// ZRProcConstPlane, the one-point tool that sets a construction-plane distance: in the plan
// view the active front's, in the front view the work space's, by a point or a typed value.
#pragma once

#include "ZRAnnotationExport.h"
#include "ZRDrawBase.h"
#include "ZRLine2D.h"
#include "ZRProcPointBase.h"

class ZRWorkSpaceObject;

// Tool bar template, its controls and notifications, prompt, caption and help topic.
#define IDD_ZR_CONST_PLANE_TOOL 2868
#define IDC_ZR_CONST_PLANE_DISTANCE 1773
#define IDC_ZR_CONST_PLANE_RESET 2394
#define IDC_ZR_CONST_PLANE_SPIN 3920
#define IDS_ZR_CONST_PLANE_PROMPT 3484
#define ZR_CONST_PLANE_HELP_ID 65561

// Constructed on its caller's stack with the work space, run with Execute, destroyed. It is its
// own overlay (the moved base line), drawn in its active view only.
class ZRANNOTATION_API ZRProcConstPlane : public ZRProcPointBase, public ZRDrawBase
{
public:
    static constexpr const char* SettingsKey = "Velmora\\Temp\\ConstPlane";

    explicit ZRProcConstPlane(ZRWorkSpaceObject* workSpace);
    ZRProcConstPlane(const ZRProcConstPlane&) = delete;
    ZRProcConstPlane& operator=(const ZRProcConstPlane&) = delete;
    // Takes its overlay out of the draw objects.
    ~ZRProcConstPlane() override;

    // The tool's status texts (the overlay has none of its own).
    bool GetMessageString(CString& text, int index) override;
    // The point-input start, then the base line and the distance.
    int Initialize() override;
    // The base's, then "Step" below SettingsKey (the base's step by default, written back).
    void LoadProcessState() override;
    // Only "Step" below SettingsKey.
    void SaveProcessState() override;
    // True when a distance was stored (see StoreDistance).
    bool Execute() override;
    bool OnEventKeyDown(const ZREventKeyDown& e) override;
    // 1773 typed distance and 2394 zero end the tool at once; 3920 spins the distance by the
    // step; 53254 reads the step.
    bool OnEventNotify(const ZREventNotify& e) override;
    bool OnViewChange(ZRViewInfo* vi, ZRBaseView* view) override;
    // The distance of the active point from the base line.
    void ActivePointChanged() override;
    bool AddActivePoint() override;
    // The base line moved along its normal by the distance (window code).
    void Draw(ZRViewInfo* vi) override;

    // After a confirmed run with one point, a view and a work space: stores the distance (plan
    // view: the active front's, front view: the work space's), marks the document modified and
    // invalidates the plan and front views. False, nothing stored, otherwise.
    bool StoreDistance();

    double GetDistance() const { return m_dDistance; }
    const ZRLine2D& GetBaseLine() const { return m_cBaseLine; }
    ZRWorkSpaceObject* WorkSpace() const { return m_pWorkSpace; }

protected:
    // The base line in the tool's view, the current distance and the step direction (only with
    // a view).
    void InitData();

private:
    // The controls of the tool bar of template 2868 (window code).
    void CreateBarControls();
    // Writes the distance into its field.
    void ShowDistance();
    // The distance field's value, or the distance when the field cannot be read.
    double ReadDistance();
    bool IsPlanView() const;

    double m_dDistance = 0.0;
    ZRLine2D m_cBaseLine;
    ZRWorkSpaceObject* m_pWorkSpace;
};
