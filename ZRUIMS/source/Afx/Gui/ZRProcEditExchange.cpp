// Dialog data exchange of the numeric input field.
#include "AfxMessageBox.h"
#include "CString.h"
#include "ZRProcEdit.h"

#include <cfloat>
#include <climits>
#include <string>

namespace
{
ZRProcEdit* ExchangeProcEdit(CDataExchange* pDX)
{
    CWnd* control = pDX->m_pDlgWnd != nullptr && pDX->m_idLastControl != 0
                        ? pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl)
                        : nullptr;
    return dynamic_cast<ZRProcEdit*>(control);
}

// The framework's range message (string 61715) with both bounds, as a warning.
void ExchangeRangeWarning(const CString& low, const CString& high)
{
    zr::ShowRangeWarning(61715, low, high);
}
} // namespace

void DDX_Formula(CDataExchange* pDX, int nIDC, double& value)
{
    auto* edit = dynamic_cast<ZRProcEdit*>(pDX->PrepareEditCtrl(nIDC));
    if (edit == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        if (!edit->IsValueChanged())
        {
            value = edit->GetStoredReal();
            return;
        }
        double result = 0.0;
        if (!edit->VerifyInput(&result))
        {
            edit->ReportError();
            pDX->Fail();
        }
        value = edit->ZRConvertCurrUnitToCM(result);
        return;
    }
    edit->ShowExchanged(value);
}

void DDX_Formula(CDataExchange* pDX, int nIDC, int& value)
{
    auto* edit = dynamic_cast<ZRProcEdit*>(pDX->PrepareEditCtrl(nIDC));
    if (edit == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        if (!edit->IsValueChanged())
        {
            value = edit->GetStoredInt();
            return;
        }
        double result = 0.0;
        // The error is reported when the field takes the focus back.
        if (!edit->VerifyInput(&result))
            pDX->Fail();
        value = static_cast<int>(edit->ZRConvertCurrUnitToCM(result));
        return;
    }
    edit->ShowExchanged(value);
}

void DDV_MinMaxFormula(CDataExchange* pDX, double& value, double min, double max, bool clamp)
{
    if (!pDX->m_bSaveAndValidate || (min <= value && value <= max))
        return;
    ZRProcEdit* edit = ExchangeProcEdit(pDX);
    double low = min;
    double high = max;
    if (edit != nullptr && edit->IsSupportUnit())
    {
        low = edit->ZRConvertCMToCurrUnit(min);
        if (max != DBL_MAX)
            high = edit->ZRConvertCMToCurrUnit(max);
    }
    CString lowText;
    CString highText;
    lowText.Format("%.*g", 15, low);
    highText.Format("%.*g", 15, high);
    ExchangeRangeWarning(lowText, highText);
    if (clamp)
    {
        value = value < min ? min : max;
        if (edit != nullptr)
            edit->SetValue(value);
    }
    pDX->Fail();
}

void DDV_MinMaxFormula(CDataExchange* pDX, int& value, int min, int max, bool clamp)
{
    if (!pDX->m_bSaveAndValidate || (min <= value && value <= max))
        return;
    ZRProcEdit* edit = ExchangeProcEdit(pDX);
    int low = min;
    int high = max;
    if (edit != nullptr && edit->IsSupportUnit())
    {
        low = edit->ZRConvertCMToCurrUnit(min);
        if (max != INT_MAX)
            high = edit->ZRConvertCMToCurrUnit(max);
    }
    CString lowText;
    CString highText;
    lowText.Format("%d", low);
    highText.Format("%d", high);
    ExchangeRangeWarning(lowText, highText);
    if (clamp)
    {
        value = value < min ? min : max;
        if (edit != nullptr)
            edit->SetValue(value);
    }
    pDX->Fail();
}
