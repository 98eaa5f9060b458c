// The numeric input field: typing, evaluation, values, focus, wheel and the button's pick.
#include "ZRProcEdit.h"

#include "AfxMessageBox.h"
#include "CfxInterfaceUtility.h"
#include "ZRAngle.h"
#include "ZRBitmapLoading.h"
#include "CString.h"
#include "CWinThread.h"
#include "ZREvent.h"
#include "ZRFormulaInterpreter.h"
#include "ZRUnits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include <wx/window.h>

namespace
{
// The picks of the button: the distance and angle tools run modally in the views.
BOOL ProcEditPickDistance(double& distance)
{
    return CfxGetDistance(distance) ? TRUE : FALSE;
}

BOOL ProcEditPickAngle(double& angle, int mode)
{
    ZRAngle picked;
    if (!CfxGetAngle(picked, static_cast<EGetAngleMode>(mode), nullptr))
        return FALSE;
    angle = picked.Rad() * 180.0 / M_PI;
    return TRUE;
}

ZRProcEdit::GetDistanceHook g_procEditDistanceHook = &ProcEditPickDistance;
ZRProcEdit::GetAngleHook g_procEditAngleHook = &ProcEditPickAngle;

// Reads the leading number of the text in the C locale whatever the process locale (as atof
// does in the C locale: leading blanks and a plus sign are skipped; no number gives 0).
double ProcEditReadReal(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    if (*text == '+')
        ++text;
    double value = 0.0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}
} // namespace

BEGIN_MESSAGE_MAP(ZRProcEdit, CBCGPEdit)
ZR_PROC_CONTROL_MESSAGES()
ON_MESSAGE(WM_CREATE, &ThisClass::OnCreateMessage)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_MESSAGE(WM_MOUSEWHEEL, &ThisClass::OnMouseWheelMessage)
// The reflected EN_CHANGE marks the value as edited; the parent sees the notification too.
{WM_REFLECT_BASE + 0x0111, EN_CHANGE, 0, 0xFFFF,
 [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT
 { return static_cast<ZRProcEdit*>(target)->OnChangeReflect(wParam, lParam); }},
    END_MESSAGE_MAP()

        ZR_IMPLEMENT_PROC_CONTROL_WIRING(ZRProcEdit, CBCGPEdit)

            void ZRProcEdit::SetPickHooks(GetDistanceHook distance, GetAngleHook angle)
{
    g_procEditDistanceHook = distance != nullptr ? distance : &ProcEditPickDistance;
    g_procEditAngleHook = angle != nullptr ? angle : &ProcEditPickAngle;
}

ZRProcEdit::ZRProcEdit() : ZRProcEdit(kNone, 0.0, 0.0, kNone, 0, 0, 0, 0, 2, 0, nullptr, 1) {}

ZRProcEdit::ZRProcEdit(UINT notifyCode, double min, double max, UINT nextCtrlId, int wantChar,
                       int wantKey, int wantTab, int wantReturn, UINT dataType, int ignoredIdCount,
                       const UINT* ignoredIds, int supportUnit)
    : ZRProcControlBase(this, notifyCode, nextCtrlId, wantChar, wantKey, 0, wantTab, wantReturn),
      m_nDataType(dataType == 1 ? 1 : 2), m_dMin(min), m_dMax(max),
      m_bRangeSet(min != 0.0 || max != 0.0), m_bSupportUnit(supportUnit)
{
    if (ignoredIds != nullptr && ignoredIdCount > 0)
        m_ignoredIds.assign(ignoredIds, ignoredIds + ignoredIdCount);
    m_bEventOnKillFocus = 1;
}

ZRProcEdit::ZRProcEdit(int supportUnit, int disallowEmpty, int maxPrecision)
    : ZRProcEdit(kNone, 0.0, 0.0, kNone, 0, 0, 0, 0, 2, 0, nullptr, supportUnit)
{
    m_bWantAccel = 1;
    m_bDisallowEmpty = disallowEmpty;
    m_bMaxPrecision = maxPrecision;
    m_nDlgCode = 0;
}

ZRProcEdit::~ZRProcEdit()
{
    if (m_pButtonWnd != nullptr)
    {
        wxWindow* button = m_pButtonWnd;
        m_pButtonWnd = nullptr;
        button->Destroy();
    }
}

void ZRProcEdit::SetMinValue(double value)
{
    m_dMin = value;
    m_bRangeSet = 1;
}

void ZRProcEdit::SetMaxValue(double value)
{
    m_dMax = value;
    m_bRangeSet = 1;
}

void ZRProcEdit::SetCustomPrecision(int on, int digits)
{
    m_bCustomPrecision = on;
    m_nCustomDigits = digits;
}

void ZRProcEdit::SetDataType(UINT type)
{
    if (type == 1 || type == 2)
        m_nDataType = type;
}

double ZRProcEdit::ZRConvertCMToCurrUnit(const double& value) const
{
    return m_bSupportUnit ? ::ZRConvertCMToCurrUnit(value) : value;
}

double ZRProcEdit::ZRConvertCurrUnitToCM(const double& value) const
{
    return m_bSupportUnit ? ::ZRConvertCurrUnitToCM(value) : value;
}

int ZRProcEdit::ZRConvertCMToCurrUnit(const int& value) const
{
    return m_bSupportUnit ? ::ZRConvertCMToCurrUnit(value) : value;
}

int ZRProcEdit::ZRConvertCurrUnitToCM(const int& value) const
{
    return m_bSupportUnit ? ::ZRConvertCurrUnitToCM(value) : value;
}

int ZRProcEdit::DisplayDigits() const
{
    return TextRules().Digits();
}

ZRNumericText ZRProcEdit::TextRules() const
{
    return ZRNumericText(m_bMaxPrecision, m_bCustomPrecision, m_nCustomDigits);
}

CString ZRProcEdit::FormatResult(double value) const
{
    return TextRules().FormatResult(value);
}

int ZRProcEdit::Numeric(unsigned, unsigned, unsigned)
{
    m_nErrorId = -1;
    return 3;
}

int ZRProcEdit::Literal(unsigned, unsigned, unsigned)
{
    m_nErrorId = -1;
    return m_nDataType == 1 ? 1 : 3;
}

int ZRProcEdit::SpecialChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    if (m_nDataType == 1)
        return nChar == 8 ? 3 : 1;
    if (nChar == ',')
    {
        SendMessage(WM_CHAR, '.', LPARAM(MAKELPARAM(nRepCnt, nFlags)));
        return 1;
    }
    if (nChar == '=')
    {
        VerifyInput(nullptr);
        if (!ReportError())
        {
            CString text;
            GetWindowText(text);
            m_strAccepted = text;
        }
        return 1;
    }
    m_nErrorId = -1;
    return 3;
}

BOOL ZRProcEdit::VerifyInput(double* out)
{
    CString window;
    GetWindowText(window);
    const char* text = ZRNumericText::SkipBlanks(window.GetString());
    if (*text == '\0' && !m_bDisallowEmpty)
    {
        if (out != nullptr)
            *out = 0.0;
        return TRUE;
    }
    double result = 0.0;
    if (!ZRNumericText::Evaluate(text, result, m_nErrorId))
    {
        SetFocus();
        return FALSE;
    }
    SetWindowText(FormatResult(result));
    SetSel(0, -1);
    if (out != nullptr)
        *out = result;
    return TRUE;
}

BOOL ZRProcEdit::ReportError()
{
    if (m_nErrorId == -1 || m_nErrorId == -2)
        return FALSE;
    CString message;
    message.LoadString(static_cast<UINT>(m_nErrorId));
    CString text;
    text.LoadString(3220);
    text += message;
    m_nErrorId = -2;
    AfxMessageBox(text, MB_OK);
    SetWindowText(m_strAccepted.GetString());
    return TRUE;
}

void ZRProcEdit::Fail()
{
    if (!m_bRangeSet)
        return;
    CString low;
    CString high;
    if (m_nDataType == 1)
    {
        low.Format("%d", static_cast<int>(m_dMin));
        high.Format("%d", static_cast<int>(m_dMax));
    }
    else
    {
        low.Format("%5.2g", m_dMin);
        high.Format("%5.2g", m_dMax);
    }
    zr::ShowRangeWarning(3679, low, high);
}

void zr::ShowRangeWarning(UINT textId, const CString& low, const CString& high)
{
    CString format;
    format.LoadString(textId);
    std::string text = format.GetString();
    for (const auto& [mark, value] : {std::pair<std::string, CString>{"%1", low}, {"%2", high}})
    {
        const auto at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, 2, value.GetString());
    }
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONWARNING);
}

BOOL ZRProcEdit::IsInRange()
{
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return FALSE;
    double value =
        m_nDataType == 1 ? double(std::atoi(text.GetString())) : ProcEditReadReal(text.GetString());
    value = ZRConvertCurrUnitToCM(value);
    if (value < m_dMin || value > m_dMax)
    {
        Fail();
        SetWindowText(m_strAccepted.GetString());
        return FALSE;
    }
    return TRUE;
}

BOOL ZRProcEdit::SetValue(int value)
{
    if (m_pWxWindow == nullptr)
        return FALSE;
    CString text;
    text.Format("%d", ZRConvertCMToCurrUnit(value));
    SetWindowText(text);
    m_nValue = value;
    m_bValueChanged = 0;
    return TRUE;
}

BOOL ZRProcEdit::SetValue(double value)
{
    if (m_pWxWindow == nullptr)
        return FALSE;
    value = ZRNumericText::Clamp(value);
    SetWindowText(TextRules().FormatValue(ZRConvertCMToCurrUnit(value)));
    m_dValue = value;
    m_bValueChanged = 0;
    return TRUE;
}

BOOL ZRProcEdit::ClearValue()
{
    SetWindowText("");
    return TRUE;
}

BOOL ZRProcEdit::GetValue(int& value)
{
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return FALSE;
    if (!m_bValueChanged)
    {
        value = m_nValue;
        return TRUE;
    }
    double result = 0.0;
    if (VerifyInput(&result))
    {
        value = static_cast<int>(ZRConvertCurrUnitToCM(result));
        return TRUE;
    }
    ReportError();
    Fail();
    return FALSE;
}

BOOL ZRProcEdit::GetValue(double& value)
{
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return FALSE;
    if (!m_bValueChanged)
    {
        value = m_dValue;
        return TRUE;
    }
    double result = 0.0;
    if (VerifyInput(&result))
    {
        value = ZRConvertCurrUnitToCM(result);
        return TRUE;
    }
    ReportError();
    Fail();
    return FALSE;
}

void ZRProcEdit::OnSetFocus(CWnd* pOldWnd)
{
    if (ReportError())
    {
        SetFocus();
        return;
    }
    CBCGPEdit::OnSetFocus(pOldWnd);
    SetSel(0, -1);
    CString text;
    GetWindowText(text);
    m_strAccepted = text;
}

void ZRProcEdit::OnKillFocus(CWnd* pNewWnd)
{
    if (m_bButtonPressed)
        ReleaseButton();
    const int newId = pNewWnd != nullptr ? pNewWnd->GetDlgCtrlID() : 0;
    if (m_nErrorId == -2 || newId == 2)
    {
        CBCGPEdit::OnKillFocus(pNewWnd);
        m_nErrorId = -1;
        return;
    }
    CString text;
    GetWindowText(text);
    const bool unchanged = text.Compare(m_strAccepted.GetString()) == 0;
    if (m_nDataType == 1 || unchanged || VerifyInput(nullptr))
    {
        GetWindowText(text);
        if (m_bRangeSet && !text.IsEmpty() && !IsInRange())
        {
            SetFocus();
            return;
        }
        CBCGPEdit::OnKillFocus(pNewWnd);
        GetWindowText(text);
        bool ignored = false;
        for (UINT id : m_ignoredIds)
            ignored = ignored || (pNewWnd != nullptr && UINT(newId) == id);
        if (m_bEventOnKillFocus && pNewWnd != nullptr &&
            text.Compare(m_strAccepted.GetString()) != 0 && m_nNotifyCode != kNone && !ignored)
            Post(new ZREventNotify(m_nNotifyCode, GetDlgCtrlID()));
    }
}

LRESULT ZRProcEdit::OnMouseWheelMessage(WPARAM wParam, LPARAM)
{
    const int delta = static_cast<short>(HIWORD(wParam));
    BOOL set = FALSE;
    if (m_nDataType == 1)
    {
        int value = 0;
        if (!GetValue(value))
            return 0;
        int next = value + (delta / 120) * m_nWheelStep;
        if (m_bRangeSet)
        {
            next = std::max(next, static_cast<int>(m_dMin));
            next = std::min(next, static_cast<int>(m_dMax));
        }
        set = SetValue(next);
    }
    else if (m_nDataType == 2)
    {
        double value = 0.0;
        if (!GetValue(value))
            return 0;
        double next = value + m_dWheelStep / 120.0 * delta;
        if (m_bRangeSet && next < m_dMin)
            next = m_dMin;
        else if (m_bRangeSet && next > m_dMax)
            next = m_dMax;
        set = SetValue(next);
    }
    if (set)
    {
        if (m_bWantWheelEvent)
            Post(new ZREventNotify(m_nNotifyCode, GetDlgCtrlID()));
        if (m_bWantWheelNotify)
            NotifyParent(3);
    }
    return 0;
}

void ZRProcEdit::EnableButton(EButtonType type, int hideParentWhilePicking)
{
    m_eButtonType = type;
    m_bHideParentWhilePicking = hideParentWhilePicking;
    LayoutButton();
    if (m_bmButton.GetSafeHandle() == nullptr)
    {
        int width = 0;
        int height = 0;
        m_bmButton.Attach(ZRLoadBitmap(1340u, width, height));
    }
}

void ZRProcEdit::NotifyParent(int phase)
{
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return;
    struct
    {
        NMHDR hdr;
        int phase;
    } note{};
    note.hdr.hwndFrom = GetSafeHwnd();
    note.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    note.hdr.code = 1;
    note.phase = phase;
    parent->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&note));
}

void ZRProcEdit::ButtonClicked()
{
    CWnd* hidden = nullptr;
    if (m_bHideParentWhilePicking)
    {
        CWnd* main = AfxGetMainWnd();
        for (CWnd* w = GetParent(); w != nullptr && w != main; w = w->GetParent())
            hidden = w;
        if (hidden != nullptr)
            hidden->ShowWindow(SW_HIDE);
    }
    NotifyParent(1);
    bool picked = m_eButtonType == eNotifyOnly;
    if (m_eButtonType == eAngle && g_procEditAngleHook != nullptr)
    {
        double angle = 0.0;
        if (g_procEditAngleHook(angle, 2))
        {
            angle = std::fmod(angle, 360.0);
            if (angle < 0.0)
                angle += 360.0;
            if (angle >= 180.0)
                angle -= 360.0;
            SetValue(angle);
            picked = true;
        }
    }
    else if (m_eButtonType == eDistance && g_procEditDistanceHook != nullptr)
    {
        double distance = 0.0;
        if (g_procEditDistanceHook(distance))
        {
            SetValue(distance);
            picked = true;
        }
    }
    if (picked)
        Post(new ZREventNotify(m_nNotifyCode, GetDlgCtrlID()));
    if (m_eButtonType != eNotifyOnly)
        NotifyParent(2);
    if (hidden != nullptr)
        hidden->ShowWindow(SW_SHOW);
}

LRESULT ZRProcEdit::OnChangeReflect(WPARAM wParam, LPARAM)
{
    if (HIWORD(wParam) == EN_CHANGE)
        m_bValueChanged = 1;
    return 0;
}

void ZRProcEdit::ShowExchanged(double value)
{
    value = ZRNumericText::Clamp(value);
    const CString text = FormatResult(ZRConvertCMToCurrUnit(value));
    SetWindowText(text);
    m_dValue = value;
    m_bValueChanged = 0;
    m_strAccepted = text.GetString();
}

void ZRProcEdit::ShowExchanged(int value)
{
    CString text;
    text.Format("%d", ZRConvertCMToCurrUnit(value));
    SetWindowText(text);
    m_nValue = value;
    m_bValueChanged = 0;
    m_strAccepted = text.GetString();
}
