// The ribbon's numeric field: values in and out, evaluation and its error message.
#include "ZRRibbonEdit.h"

#include "AfxMessageBox.h"
#include "CString.h"
#include "ZRNumericText.h"
#include "ZRUnits.h"

#include <algorithm>
#include <climits>
#include <cmath>

IMPLEMENT_DYNCREATE(ZRRibbonEdit, CBCGPRibbonEdit)

ZRRibbonEdit::ZRRibbonEdit() = default;

ZRRibbonEdit::ZRRibbonEdit(UINT nID, int nWidth, LPCTSTR lpszLabel, int nImage)
    : CBCGPRibbonEdit(nID, nWidth, lpszLabel, nImage)
{
}

ZRRibbonEdit::~ZRRibbonEdit() = default;

BOOL ZRRibbonEdit::SetValue(int value)
{
    CString text;
    text.Format("%ld", long(m_bSupportUnit ? ZRConvertCMToCurrUnit(value) : value));
    SetEditText(text.GetString());
    m_strRestore = text.GetString();
    return TRUE;
}

BOOL ZRRibbonEdit::SetValue(double value)
{
    value = ZRNumericText::Clamp(value);
    const ZRNumericText rules(m_bMaxPrecision, m_bCustomPrecision, m_nCustomPrecision);
    const double shown = m_bSupportUnit ? ZRConvertCMToCurrUnit(value) : value;
    const CString text = rules.FormatValue(shown);
    SetEditText(text.GetString());
    m_strRestore = text.GetString();
    return TRUE;
}

BOOL ZRRibbonEdit::ClearValue()
{
    SetEditText("");
    return TRUE;
}

BOOL ZRRibbonEdit::VerifyInput(double* out)
{
    const std::string field = GetEditText();
    const char* text = ZRNumericText::SkipBlanks(field.c_str());
    if (*text == '\0' && !m_bDisallowEmpty)
    {
        if (out != nullptr)
            *out = 0.0;
        return TRUE;
    }
    double value = 0.0;
    if (!ZRNumericText::Evaluate(text, value, m_nErrorId))
    {
        if (HasEditWindow())
        {
            SetEditFocus();
            if (!field.empty())
                SelectAllEditText();
        }
        return FALSE;
    }
    if (!m_bMaxPrecision)
    {
        // The setting is read (and written back when missing) even when custom digits are on.
        ZRGetCurrPrecision();
    }
    const ZRNumericText rules(m_bMaxPrecision, m_bCustomPrecision, m_nCustomPrecision);
    const CString formatted = rules.FormatResult(value);
    SetEditText(formatted.GetString());
    m_strRestore = formatted.GetString();
    if (HasEditWindow())
        SelectAllEditText();
    if (out != nullptr)
        *out = value;
    return TRUE;
}

BOOL ZRRibbonEdit::ReportError()
{
    if (m_nErrorId == -1 || m_nErrorId == -2)
        return FALSE;
    CString text;
    text.LoadString(3220);
    CString message;
    message.LoadString(static_cast<UINT>(m_nErrorId));
    text += message;
    m_nErrorId = -2;
    AfxMessageBox(text, MB_OK);
    SetEditText(m_strRestore.GetString());
    return TRUE;
}

BOOL ZRRibbonEdit::GetValue(int& value)
{
    if (*ZRNumericText::SkipBlanks(GetEditText().c_str()) == '\0')
        return FALSE;
    double result = 0.0;
    if (!VerifyInput(&result))
    {
        ReportError();
        return FALSE;
    }
    const double converted = m_bSupportUnit ? ZRConvertCurrUnitToCM(result) : result;
    // Toward zero, held to the int range (a formula may give any number).
    value = std::isnan(converted) ? 0
                                  : static_cast<int>(std::clamp(std::trunc(converted),
                                                                double(INT_MIN), double(INT_MAX)));
    return TRUE;
}

BOOL ZRRibbonEdit::GetValue(double& value)
{
    if (*ZRNumericText::SkipBlanks(GetEditText().c_str()) == '\0')
        return FALSE;
    double result = 0.0;
    if (!VerifyInput(&result))
    {
        ReportError();
        return FALSE;
    }
    value = m_bSupportUnit ? ZRConvertCurrUnitToCM(result) : result;
    return TRUE;
}

void ZRRibbonEdit::CopyFrom(const CBCGPBaseRibbonElement& src)
{
    CBCGPRibbonEdit::CopyFrom(src);
    const auto* edit = dynamic_cast<const ZRRibbonEdit*>(&src);
    if (edit == nullptr || edit == this)
        return;
    m_nDataType = edit->m_nDataType;
    m_nErrorId = edit->m_nErrorId;
    m_bSupportUnit = edit->m_bSupportUnit;
    m_bDisallowEmpty = edit->m_bDisallowEmpty;
    m_bMaxPrecision = edit->m_bMaxPrecision;
    m_bCustomPrecision = edit->m_bCustomPrecision;
    m_nCustomPrecision = edit->m_nCustomPrecision;
}

void ZRRibbonEdit::OnAfterChangeRect(CDC* pDC)
{
    CBCGPRibbonEdit::OnAfterChangeRect(pDC);
    SetEditTextColor(RGB(215, 210, 220));
}
