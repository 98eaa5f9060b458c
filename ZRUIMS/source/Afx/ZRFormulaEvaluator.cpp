// Formula evaluators: registration of formulas as variables and their evaluation.
#include "ZRFormulaEvaluator.h"

#include "ZRFormula.h"

#include <algorithm>

ZRFormulaEvaluator::ZRFormulaEvaluator() = default;

// The formulas of the other evaluator refer to it, not to the copy: the copy's list starts
// empty, so that it never reaches a formula that left only the other one.
ZRFormulaEvaluator::ZRFormulaEvaluator(const ZRFormulaEvaluator& other)
    : m_interpreter(other.m_interpreter)
{
}

ZRFormulaEvaluator& ZRFormulaEvaluator::operator=(const ZRFormulaEvaluator& other)
{
    if (this != &other)
        m_interpreter = other.m_interpreter;
    return *this;
}

ZRFormulaEvaluator::~ZRFormulaEvaluator()
{
    // A formula that outlives its evaluator becomes a formula without one instead of keeping a
    // pointer to freed memory.
    for (ZRFormula* formula : m_attached)
        formula->m_pEvaluator = nullptr;
}

void ZRFormulaEvaluator::Attach(ZRFormula* formula)
{
    if (std::find(m_attached.begin(), m_attached.end(), formula) == m_attached.end())
        m_attached.push_back(formula);
}

void ZRFormulaEvaluator::Detach(ZRFormula* formula)
{
    m_attached.erase(std::remove(m_attached.begin(), m_attached.end(), formula), m_attached.end());
    m_formulas.erase(std::remove(m_formulas.begin(), m_formulas.end(), formula), m_formulas.end());
}

bool ZRFormulaEvaluator::PutVariable(const ZRFormula* formula)
{
    if (!formula->m_strExpression.IsEmpty())
        return m_interpreter.RegisterVar(formula->m_strName, formula->m_strExpression,
                                         eFormulaCreateOrReplace, formula->m_bUseUnit,
                                         formula->m_eUnit);
    return m_interpreter.RegisterVar(formula->m_strName, formula->m_dValue, eFormulaCreateOrReplace,
                                     formula->m_bUseUnit);
}

bool ZRFormulaEvaluator::RegisterFormula(ZRFormula* formula, bool useUnit, const ZRString& name,
                                         int descriptionId)
{
    // A formula moving here leaves the list of the evaluator it was in, which would otherwise
    // keep a pointer to it after it is gone.
    if (formula->m_pEvaluator != nullptr && formula->m_pEvaluator != this)
        formula->m_pEvaluator->Detach(formula);
    formula->m_pEvaluator = this;
    formula->m_bUseUnit = useUnit;
    Attach(formula);

    bool result = true;
    if (!name.IsEmpty())
    {
        formula->m_bIsVariable = true;
        formula->m_strName = name;
        formula->m_nDescriptionID = descriptionId;
        result = PutVariable(formula);
    }
    if (std::find(m_formulas.begin(), m_formulas.end(), formula) == m_formulas.end())
        m_formulas.push_back(formula);
    return result;
}

bool ZRFormulaEvaluator::RemoveFormula(ZRFormula* formula)
{
    const auto found = std::find(m_formulas.begin(), m_formulas.end(), formula);
    if (found == m_formulas.end())
        return false;
    m_formulas.erase(found);
    if (formula->m_strName.IsEmpty())
        return true;
    return m_interpreter.RegisterVar(formula->m_strName, 0.0, eFormulaRemove);
}

bool ZRFormulaEvaluator::CanRegisterVar(const ZRString& name)
{
    const bool free = m_interpreter.RegisterVar(name, 0.0, eFormulaCreate);
    if (free)
        m_interpreter.RegisterVar(name, 0.0, eFormulaRemove);
    return free;
}

bool ZRFormulaEvaluator::PushState()
{
    return m_interpreter.PushState();
}

bool ZRFormulaEvaluator::PopState()
{
    return m_interpreter.PopState();
}

void ZRFormulaEvaluator::SetDirty(ZRFormula* formula)
{
    PutVariable(formula);
    m_interpreter.ReEvaluateVars();
    for (ZRFormula* each : m_formulas)
        each->m_bValueValid = false;
}

bool ZRFormulaEvaluator::CanEvaluate(const ZRFormula* formula)
{
    if (formula->m_strExpression.IsEmpty())
        return false;
    m_interpreter.Eval(formula->m_strExpression, ZRUnitNone);
    return m_interpreter.GetErr() == eFormulaNoError;
}

double ZRFormulaEvaluator::Evaluate(const ZRFormula* formula)
{
    const double value = m_interpreter.Eval(formula->m_strExpression, formula->m_eUnit);
    if (m_interpreter.GetErr() != eFormulaNoError)
        return formula->m_dValue;
    formula->m_bValueValid = true;
    formula->m_dValue = formula->m_bUseUnit ? ZRConvertUnitToCM(value, formula->m_eUnit) : value;
    return formula->m_dValue;
}

unsigned ZRFormulaEvaluator::GetErrID()
{
    return m_interpreter.GetErrID();
}

void ZRFormulaEvaluator::GetErrString(ZRString& text)
{
    m_interpreter.GetErrCodeString(text);
}

bool ZRFormulaEvaluator::HasVariables(const ZRString& text)
{
    return m_interpreter.HasVariables(text);
}

ZRString ZRFormulaEvaluator::Normalize(const ZRString& text)
{
    return m_interpreter.Normalize(text);
}
