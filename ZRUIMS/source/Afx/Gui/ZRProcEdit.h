// ZRProcEdit, the numeric input field: numbers or formulas typed in the displayed length unit,
// evaluated with the formula interpreter, checked against a range, stepped with the mouse
// wheel and bound to dialog members with DDX_Formula, DDV_MinMaxFormula and DDX_CheckBool.
//
// Values are kept in centimetres when the field supports units and shown in the current unit.
// A value set by the program comes back unchanged from GetValue until the user edits the text.
// The error id runs through -1 (clear), a message id (pending: shown when the field takes the
// focus) and -2 (reported, or Escape pressed: the next kill focus is not validated).
//
// The pick button: a text control has no frame area of its own to draw in, so the button is a
// small window of its own laid over the right end of the field (the button rectangle, kept in
// step with the field's size and place). It draws its looks from pictures composed in a
// section (ButtonPicture) and turns press, drag and release into the pick.
#pragma once

#include "CBCGPEdit.h"
#include "CDataExchange.h"
#include "CRect.h"
#include "GdiBitmaps.h"
#include "ZRNumericText.h"
#include "ZRProcControlWiring.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <vector>

class wxWindow;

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

    // The picks of the embedded button: TRUE with the distance (centimetres) or the angle
    // (degrees); FALSE when the user cancelled. By default they run the distance and angle
    // tools (CfxGetDistance, CfxGetAngle with the field's mode); tests put their own in, and
    // null puts the default back.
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

    // The button rectangle relative to the field's top-left corner (empty without a button or
    // before the field has a window), its last look (1 normal, 2 pressed, 4 disabled, plus 8
    // for the flat frame) and its window.
    const CRect& GetButtonRect() const { return m_rcButton; }
    int GetButtonState() const { return m_nButtonState; }
    int IsButtonPressed() const { return m_bButtonPressed; }
    wxWindow* GetButtonWindow() const { return m_pButtonWnd; }
    // Draws the button in the state (1 normal, 2 pressed); a disabled field draws look 4. The
    // flat-frame bit of the previous look is kept.
    void DrawButton(int state);
    // The picture of a look of a button of that size, the button picture drawn into it with
    // light grey (0xC0C0C0) transparent; the caller deletes it. nearLeftEdge: the button starts
    // within 3 pixels of the field's left edge (the flat frame's line goes to its right side).
    static HBITMAP ButtonPicture(int look, int width, int height, HBITMAP picture,
                                 bool nearLeftEdge);
    // Press, drag and release on the button, at points relative to the field's top-left corner
    // (a double click is a press).
    void OnButtonDown(POINT point);
    void OnButtonMove(POINT point);
    void OnButtonUp(POINT point);

    const ZRString& GetAcceptedText() const { return m_strAccepted; }
    // The values last set or exchanged (centimetres when units are supported).
    double GetStoredReal() const { return m_dValue; }
    int GetStoredInt() const { return m_nValue; }
    // Loading by exchange: shows the value (centimetres when units are supported) as a result
    // of evaluation would be shown, stores it and makes the text the accepted text.
    void ShowExchanged(double value);
    void ShowExchanged(int value);
    int GetErrorId() const { return m_nErrorId; }

    // Escape seen here sets the error id to -2 (leaving afterwards is not validated); then the
    // control base's pre-translation.
    BOOL PreTranslateMessage(MSG* msg);
    ZR_DECLARE_PROC_CONTROL_HANDLERS()

    int Numeric(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    int Literal(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    int SpecialChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;

    LRESULT OnCreateMessage(WPARAM wParam, LPARAM lParam);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    LRESULT OnMouseWheelMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnChangeReflect(WPARAM wParam, LPARAM lParam);

    // The result text of VerifyInput and of loading by exchange.
    CString FormatResult(double value) const;
    int DisplayDigits() const;
    // The field's text rules with its precision settings.
    ZRNumericText TextRules() const;
    // The range warning (string 3679) when a range is set.
    void Fail();
    BOOL IsInRange();
    void NotifyParent(int phase);
    // Makes the button window when a button type is set and the field has a window, and lays
    // the button over the right end of the field.
    void LayoutButton();
    void ReleaseButton();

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
    int m_bButtonPressed = 0;
    int m_nButtonState = 9;
    // Pixels; -1: 8/10 of the field's height.
    int m_nButtonWidth = 18;
    CRect m_rcButton;
    CBitmap m_bmButton;
    wxWindow* m_pButtonWnd = nullptr;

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
