// ZRProcEdit, the numeric input field: numbers or formulas typed in the displayed length unit,
// evaluated with the formula interpreter, checked against a range, stepped with the mouse
// wheel and bound to dialog members with DDX_Formula, DDV_MinMaxFormula and DDX_CheckBool.
//
// Values are kept in centimetres when the field supports units and shown in the current unit.
// A value set by the program comes back unchanged from GetValue until the user edits the text.
// The error id runs through -1 (clear), a message id (pending: shown when the field takes the
// focus) and -2 (reported, or Escape pressed: the next kill focus is not validated).
#pragma once

#include "CBCGPEdit.h"
#include "CDataExchange.h"
#include "ZRProcControlWiring.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <vector>

namespace zr
{
// The text textId with %1 and %2 replaced by the bounds, shown as a warning message.
void ShowRangeWarning(UINT textId, const CString& low, const CString& high);
} // namespace zr

class ZRUIMS_API ZRProcEdit : public CBCGPEdit, public ZRProcControlBase
{
public:
    enum EButtonType
    {
        eNoButton = 0,
        eDistance = 1,
        eAngle = 2,
        eNotifyOnly = 3
    };

    // The picks of the embedded button, filled by the point-input code (and by tests): TRUE
    // with the distance (centimetres) or the angle (degrees); FALSE when the user cancelled.
    using GetDistanceHook = BOOL (*)(double& distance);
    using GetAngleHook = BOOL (*)(double& angle, int mode);
    static void SetPickHooks(GetDistanceHook distance, GetAngleHook angle);

    // Dynamic creation: no notify code or next control, no range, real values in units.
    ZRProcEdit();
    // The dialog-bar form; the id list is copied.
    ZRProcEdit(UINT notifyCode, double min, double max, UINT nextCtrlId, int wantChar, int wantKey,
               int wantTab, int wantReturn, UINT dataType, int ignoredIdCount,
               const UINT* ignoredIds, int supportUnit);
    // The plain dialog form: real values, no range, no forwarding of characters or keys.
    ZRProcEdit(int supportUnit, int disallowEmpty, int maxPrecision);
    ~ZRProcEdit() override;

    void SetMinValue(double value);
    void SetMaxValue(double value);
    void SupportUnit(int on) { m_bSupportUnit = on; }
    int IsSupportUnit() const { return m_bSupportUnit; }
    int IsMaxPrecision() const { return m_bMaxPrecision; }
    void SetCustomPrecision(int on, int digits);
    int GetCustomPrecision() const { return m_nCustomDigits; }
    int IsCustomPrecision() const { return m_bCustomPrecision; }
    // 1 integer, 2 real; other values are ignored.
    void SetDataType(UINT type);
    UINT GetDataType() const { return m_nDataType; }
    void DisallowEmpty(int on) { m_bDisallowEmpty = on; }
    int IsDisallowEmpty() const { return m_bDisallowEmpty; }
    int IsValueChanged() const { return m_bValueChanged; }
    void SetWheelStep(double step) { m_dWheelStep = step; }
    void SetWheelStep(int step) { m_nWheelStep = step; }
    void WantWheelEvent(int on) { m_bWantWheelEvent = on; }
    void WantWheelNotify(int on) { m_bWantWheelNotify = on; }

    double ZRConvertCMToCurrUnit(const double& value) const;
    double ZRConvertCurrUnitToCM(const double& value) const;
    int ZRConvertCMToCurrUnit(const int& value) const;
    int ZRConvertCurrUnitToCM(const int& value) const;

    BOOL SetValue(int value);
    BOOL SetValue(double value);
    BOOL GetValue(int& value);
    BOOL GetValue(double& value);
    BOOL ClearValue();
    // Evaluates the text; on success shows the formatted result, selects it and gives it (in
    // the displayed unit) through out. On an interpreter error the error id is kept and the
    // field takes the focus.
    BOOL VerifyInput(double* out);
    // Shows a pending evaluation error and restores the accepted text; FALSE when none.
    BOOL ReportError();
    void EnableButton(EButtonType type, int hideParentWhilePicking);
    EButtonType GetButtonType() const { return m_eButtonType; }
    // Runs the button's pick (as a click on the embedded button does).
    void ButtonClicked();

    const ZRString& GetAcceptedText() const { return m_strAccepted; }
    // The values last set or exchanged (centimetres when units are supported).
    double GetStoredReal() const { return m_dValue; }
    int GetStoredInt() const { return m_nValue; }
    // Loading by exchange: shows the value (centimetres when units are supported) as a result
    // of evaluation would be shown, stores it and makes the text the accepted text.
    void ShowExchanged(double value);
    void ShowExchanged(int value);
    int GetErrorId() const { return m_nErrorId; }

    ZR_DECLARE_PROC_CONTROL_WIRING()

    int Numeric(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    int Literal(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    int SpecialChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;

    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    LRESULT OnMouseWheelMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnChangeReflect(WPARAM wParam, LPARAM lParam);

    // The result text of VerifyInput and of loading by exchange.
    CString FormatResult(double value) const;
    int DisplayDigits() const;
    // The range warning (string 3679) when a range is set.
    void Fail();
    BOOL IsInRange();
    void NotifyParent(int phase);


    UINT m_nDataType = 2;
    ZRString m_strAccepted;
    int m_nErrorId = -1;
    int m_nValue = 0;
    double m_dValue = 0.0;
    std::vector<UINT> m_ignoredIds;
    double m_dMin = 0.0;
    double m_dMax = 0.0;
    int m_bRangeSet = 0;
    int m_bMaxPrecision = 0;
    int m_bCustomPrecision = 0;
    int m_bSupportUnit = 0;
    int m_bDisallowEmpty = 0;
    int m_nCustomDigits = 0;
    EButtonType m_eButtonType = eNoButton;
    int m_bHideParentWhilePicking = 0;
    double m_dWheelStep = 10.0;
    int m_nWheelStep = 1;
    int m_bWantWheelEvent = 0;
    int m_bWantWheelNotify = 0;
    int m_bValueChanged = 1;

    DECLARE_MESSAGE_MAP()
};

// Exchange of a ZRProcEdit's value (centimetres when it supports units); nothing happens when
// the control of that id is not a ZRProcEdit.
ZRUIMS_API void DDX_Formula(CDataExchange* pDX, int nIDC, double& value);
ZRUIMS_API void DDX_Formula(CDataExchange* pDX, int nIDC, int& value);
// Range checks after DDX_Formula: outside min..max the user is told, the value is clamped and
// written back when clamp is set, and the exchange fails.
ZRUIMS_API void DDV_MinMaxFormula(CDataExchange* pDX, double& value, double min, double max,
                                  bool clamp);
ZRUIMS_API void DDV_MinMaxFormula(CDataExchange* pDX, int& value, int min, int max, bool clamp);
