// The numeric fields' text rules: evaluation, precision and formatting.
#include "ZRNumericText.h"

#include "ZRFormulaInterpreter.h"
#include "ZRUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kLimit = 1e50;
constexpr int kMaxDigits = 30;

int HeldDigits(int digits)
{
    return std::clamp(digits, 0, kMaxDigits);
}
} // namespace

int ZRNumericText::Digits() const
{
    return HeldDigits(m_bCustomPrecision ? m_nCustomDigits : ZRGetCurrPrecision());
}

CString ZRNumericText::FormatResult(double value) const
{
    CString text;
    if (m_bMaxPrecision)
    {
        if (value == std::floor(value))
            text.Format("%.1lf", value);
        else
            text.Format("%.*g", m_bCustomPrecision ? HeldDigits(m_nCustomDigits) : 20, value);
    }
    else
    {
        text.Format("%.*lf", Digits(), value);
    }
    return text;
}

CString ZRNumericText::FormatValue(double value) const
{
    CString text;
    if (m_bMaxPrecision)
        text.Format("%f", value);
    else
        text.Format("%.*f", Digits(), value);
    return text;
}

double ZRNumericText::Clamp(double value)
{
    return std::clamp(value, -kLimit, kLimit);
}

const char* ZRNumericText::SkipBlanks(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

bool ZRNumericText::Evaluate(const char* text, double& value, int& errorId)
{
    ZRFormulaInterpreter interpreter;
    const double result = interpreter.Eval(text, _ZRUnit(-1));
    if (interpreter.GetErr() != eFormulaNoError)
    {
        errorId = static_cast<int>(interpreter.GetErrID());
        return false;
    }
    value = result;
    return true;
}
