// ZRFormulaEvaluator, the set of formulas that are evaluated together over one interpreter.
#pragma once

#include "ZRFormulaInterpreter.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <vector>

class ZRFormula;
namespace zr
{
class FormulaInput;
}

// Every formula registered under a name is a variable of the interpreter. The evaluator does
// not own its formulas; formulas remove themselves when they are destroyed, and an evaluator
// that goes first detaches every formula that still refers to it.
class ZRUIMS_API ZRFormulaEvaluator
{
public:
    ZRFormulaEvaluator();
    // A copy takes the interpreter with all its names; the formulas stay with the evaluator
    // they are registered with.
    ZRFormulaEvaluator(const ZRFormulaEvaluator& other);
    ZRFormulaEvaluator& operator=(const ZRFormulaEvaluator& other);
    ~ZRFormulaEvaluator();

    // The formula joins this evaluator (with the use-unit flag) and, with a name, becomes the
    // variable of that name. False when the interpreter refuses the name; the formula joins
    // all the same.
    bool RegisterFormula(ZRFormula* formula, bool useUnit, const ZRString& name, int descriptionId);
    // False when the formula is not registered here.
    bool RemoveFormula(ZRFormula* formula);
    // Whether the name could become a new variable.
    bool CanRegisterVar(const ZRString& name);
    // Saves and restores the interpreter's names (one level).
    bool PushState();
    bool PopState();

protected:
    friend class ZRFormula;
    // The formula edit field's checks and variables menu (through zr::FormulaInput).
    friend class zr::FormulaInput;

    // A registered variable changed: its value goes to the interpreter and every formula is
    // evaluated again at its next read.
    void SetDirty(ZRFormula* formula);
    bool CanEvaluate(const ZRFormula* formula);
    double Evaluate(const ZRFormula* formula);
    unsigned GetErrID();
    void GetErrString(ZRString& text);
    bool HasVariables(const ZRString& text);
    ZRString Normalize(const ZRString& text);

    std::vector<ZRFormula*> m_formulas;
    ZRFormulaInterpreter m_interpreter;

private:
    // Formulas that refer to this evaluator, registered or copied from one that is.
    void Attach(ZRFormula* formula);
    void Detach(ZRFormula* formula);
    // Sets or creates the formula's variable in the interpreter.
    bool PutVariable(const ZRFormula* formula);

    std::vector<ZRFormula*> m_attached;
};
