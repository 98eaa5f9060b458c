// The formula edit field's check of typed texts, its variables and its tooltip text.
#include "ZRFormulaInput.h"

#include "ZRFormula.h"
#include "ZRFormulaEvaluator.h"
#include "ZRUnits.h"
#include "ZRUpdateExchangeRules.h"

#include <cstring>

zr::FormulaInput::Check
zr::FormulaInput::Verify(ZRFormula* formula, const char* windowText, const ZRString& lastText,
                         const std::function<void(const ZRString&)>& unitNotice)
{
    Check check;
    if (formula == nullptr)
        return check;
    const char* start = windowText != nullptr ? windowText : "";
    while (*start == ' ' || *start == '\t' || *start == '\r' || *start == '\n')
        ++start;
    ZRString text = start;
    if (text.IsEmpty() || text.CompareNoCase(UndefinedMarker()) == 0)
    {
        check.accepted = true;
        check.valid = false;
        return check;
    }
    if (text.Compare(lastText) == 0)
    {
        check.accepted = true;
        return check;
    }
    const _ZRUnit current = ZRGetCurrUnit();
    if (formula->GetUnit() != ZRUnitNone && formula->GetUnit() != current && unitNotice)
    {
        CString formulaUnit;
        CString currentUnit;
        ZRGetUnitString(formulaUnit, formula->GetUnit());
        ZRGetCurrUnitString(currentUnit);
        unitNotice(ZRString(kFormulaUnitNotice, formulaUnit.GetString(), currentUnit.GetString()));
    }
    formula->SetExpression(text, current);
    ZRFormulaEvaluator* evaluator = formula->GetEvaluator();
    if (formula->CanEvaluate())
    {
        const double value = formula->GetValue();
        formula->SetValue(value);
        if (evaluator->HasVariables(text))
        {
            text = evaluator->Normalize(text);
            formula->SetExpression(text, current);
        }
        else if (formula->HasUnit())
            text = ZRConvertToUnit(value, false);
        else
            text.Format("%.*f", ZRGetCurrPrecision(), value);
        check.accepted = true;
        check.newText = true;
        check.text = text;
        return check;
    }
    if (evaluator != nullptr)
    {
        check.errorId = int(evaluator->GetErrID());
        evaluator->GetErrString(check.error);
    }
    formula->SetExpression(lastText, current);
    return check;
}

std::vector<zr::FormulaInput::Variable> zr::FormulaInput::Variables(const ZRFormula& bound)
{
    std::vector<Variable> variables;
    const ZRFormulaEvaluator* evaluator = bound.GetEvaluator();
    if (evaluator == nullptr)
        return variables;
    const ZRString& own = bound.GetName();
    for (const ZRFormula* formula : evaluator->m_formulas)
    {
        const ZRString& name = formula->GetName();
        if (name.IsEmpty() || name.Compare(own) == 0)
            continue;
        variables.push_back(Variable{name, formula->GetDescription()});
    }
    return variables;
}

ZRString zr::FormulaInput::TooltipText(const ZRFormula& formula, int bufferSize)
{
    double value = 0.0;
    if (formula.GetExpression().IsEmpty() || formula.CanEvaluate())
        value = formula.GetValue();
    ZRString valueText;
    if (formula.HasUnit())
        valueText = ZRConvertToUnit(value, true);
    else
        valueText.Format("%.*lf", ZRGetCurrPrecision(), value);
    const ZRString& name = formula.GetName();
    ZRString tip = name.IsEmpty()
                       ? ZRString(kFormulaTipValue, valueText.GetString())
                       : ZRString(kFormulaTipNamed, name.GetString(), valueText.GetString());
    if (bufferSize <= 0)
        return ZRString();
    if (tip.GetLength() >= bufferSize)
    {
        // Cut before the terminator's place, not inside a character of several bytes.
        int length = bufferSize - 1;
        const char* bytes = tip.GetString();
        while (length > 0 && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
            --length;
        tip = ZRString(bytes, length);
    }
    return tip;
}
