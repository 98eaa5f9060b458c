// ZRProcScale: the tool through which the scale command collects new sizes of the selection
// about a pivot, per axis or proportionally, by keys or typed values, with a live preview.
#pragma once

#include "ZRActionExport.h"
#include "ZRCube.h"
#include "ZRDrawHighlightObject.h"
#include "ZRPoint3D.h"
#include "ZRProcInputBase.h"

class ZRDrawPivot;
class ZRObject;
class ZRSelectList;

// Dialog bar of the scale tool and its controls (the navigation control 2094, the step 2283
// and OK, Cancel and Help come from the input tools' ids).
#define IDD_ZR_SCALE_TOOL 2873
#define IDC_ZR_SCALE_FACTOR 2922
#define IDC_ZR_SCALE_SIZE_X 2923
#define IDC_ZR_SCALE_SIZE_Y 2924
#define IDC_ZR_SCALE_SIZE_Z 2925
#define IDC_ZR_SCALE_PROPORTIONAL 4225
#define IDC_ZR_SCALE_FACTOR_LABEL 4224
#define IDC_ZR_SCALE_FACTOR_UNIT 4226
#define IDC_ZR_SCALE_SET_PIVOT 2421
// The label of the factor edit when it shows a factor.
#define IDS_ZR_SCALE_FACTOR 1321

// The tool is its own preview. It never changes the model: after a true Execute the caller
// reads GetPivot and GetScale and scales the objects itself.
class ZRACTION_API ZRProcScale : public ZRProcInputBase, public ZRDrawHighlightObject
{
public:
    static constexpr UINT PromptId = 3495;
    static constexpr UINT CaptionId = 32836;
    static constexpr UINT HelpId = 65549;
    static constexpr const char* SettingsKey = "Velmora\\Temp\\Scale";
    static constexpr const char* InteractionKey = "Velmora\\Settings\\Interaction";
    // No size falls below this.
    static constexpr double MinSize = 0.001;

    explicit ZRProcScale(ZRSelectList* list);
    ZRProcScale(const ZRProcScale&) = delete;
    ZRProcScale& operator=(const ZRProcScale&) = delete;
    ~ZRProcScale() override;

    // True when confirmed.
    bool Execute() override;
    ZRPoint3D GetPivot() const;
    // The factors per axis.
    ZRPoint3D GetScale() const { return ZRPoint3D(m_dFactor[0], m_dFactor[1], m_dFactor[2]); }
    const ZRPoint3D& GetNewSizes() const { return m_ptNewSizes; }
    ZRPoint3D GetStartSizes() const { return ZRPoint3D(m_dStart[0], m_dStart[1], m_dStart[2]); }
    const ZRCube& GetReferenceBox() const { return m_cBox; }
    ZRDrawPivot* Marker() const { return m_pMarker; }
    double GetStep() const { return m_dStep; }
    bool UsesFactor() const { return m_bUseFactor; }
    // Whether the size of that axis (0 x, 1 y, 2 z) may change: its starting size exceeds
    // the minimum.
    bool IsSizeEditable(int axis) const { return m_dStart[axis] > MinSize; }
    // The value the factor edit (2922) holds.
    double GetFactorEdit() const { return m_dFactorEdit; }
    // Types a value into the factor edit or a size edit (the field and its value); the
    // edit's notification then applies it.
    void TypeValue(UINT id, double value);
    // The proportional option, shared by all scale tools.
    static bool IsProportional() { return m_bProportional; }
    static void SetProportional(bool on) { m_bProportional = on; }

    // Builds the tool bar's controls when it is shown.
    int Initialize() override;
    // "ScaleUseFactor" (true) below the interaction key, written back when missing; "Step"
    // (10) below the settings key.
    void LoadProcessState() override;
    void SaveProcessState() override;
    // Arrow keys change the sizes by the step along the view's right and up axes; every
    // other key is swallowed.
    bool OnEventKeyDown(const ZREventKeyDown& e) override;
    bool OnEventNotify(const ZREventNotify& e) override;
    // The objects scaled by the factors about the pivot (in the object's own system for one).
    void Draw(ZRViewInfo* vi) override;

    using ZRProcInputBase::GetMessageString;
    using ZRProcInputBase::Update;

protected:
    // Clamps the sizes to the minimum, takes them as the new sizes, recomputes the factors
    // and shows the sizes.
    void ApplyScale(ZRPoint3D& sizes);

private:
    void UpdateTransform();
    double FactorDefault() const { return m_bUseFactor ? 1.0 : 100.0; }

    ZRSelectList* m_pList;
    ZRDrawPivot* m_pMarker = nullptr;
    ZRObject* m_pSingle = nullptr;
    ZRCube m_cBox;
    double m_dStart[3] = {0.0, 0.0, 0.0};
    ZRPoint3D m_ptNewSizes;
    double m_dFactor[3] = {1.0, 1.0, 1.0};
    bool m_bUseFactor = true;
    double m_dFactorEdit = 1.0;
    double m_dSizeEdit[3] = {0.0, 0.0, 0.0};

    static bool m_bProportional;
};
