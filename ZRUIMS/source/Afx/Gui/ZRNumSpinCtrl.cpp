// The numeric spin control.
#include "ZRNumSpinCtrl.h"

#include "ZRFormula.h"
#include "ZRNumSpinStep.h"
#include "ZRProcEdit.h"
#include "ZRProcFormulaEdit.h"

IMPLEMENT_DYNAMIC(ZRNumSpinCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(ZRNumSpinCtrl, CSpinButtonCtrl)
ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, &ZRNumSpinCtrl::OnDeltaPos)
END_MESSAGE_MAP()

ZRNumSpinCtrl::ZRNumSpinCtrl() = default;

ZRNumSpinCtrl::~ZRNumSpinCtrl() = default;

void ZRNumSpinCtrl::SetUpperLimit(double limit)
{
    m_dUpperLimit = limit;
    m_bUpperLimitSet = true;
}

void ZRNumSpinCtrl::SetLowerLimit(double limit)
{
    m_dLowerLimit = limit;
    m_bLowerLimitSet = true;
}

void ZRNumSpinCtrl::ClearLimits()
{
    m_bUpperLimitSet = false;
    m_bLowerLimitSet = false;
}

BOOL ZRNumSpinCtrl::OnDeltaPos(NMHDR* pHeader, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<const NMUPDOWN*>(pHeader);
    // The framework's count: -1 for a step up.
    const int delta = -change->iDelta;
    const zr::SpinLimits limits{m_bUpperLimitSet, m_dUpperLimit, m_bLowerLimitSet, m_dLowerLimit};
    CWnd* buddy = GetBuddy();
    if (auto* edit = dynamic_cast<ZRProcEdit*>(buddy))
    {
        double value = 0.0;
        if (!edit->GetValue(value))
            value = 0.0;
        edit->SetValue(zr::SpinStepValue(value, delta, m_dDelta, limits));
    }
    else if (auto* field = dynamic_cast<ZRProcFormulaEdit*>(buddy);
             field != nullptr && field->GetFormula() != nullptr)
    {
        ZRFormula* formula = field->GetFormula();
        formula->SetValue(zr::SpinStepValue(formula->GetValue(), delta, m_dDelta, limits));
        field->SetValue(formula, true);
    }
    if (pResult != nullptr)
        *pResult = 0;
    // The parent hears of the step too.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(pHeader));
    return TRUE;
}
