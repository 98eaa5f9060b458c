// ZRNumericText: the text rules of the numeric input fields (the dialogs' and the ribbon's):
// formulas evaluated to numbers and numbers written back with the chosen precision.
#pragma once

#include "CString.h"
#include "ZRUIMSExport.h"

// Texts are written in the C locale whatever the process locale (CString::Format), so a field
// shows "1.25" under any language setting. The number of decimals is the custom one when that
// is on, else the user's "Precision" of lengths; a damaged setting is held to 0 .. 30.
class ZRUIMS_API ZRNumericText
{
public:
    ZRNumericText() = default;
    ZRNumericText(int maxPrecision, int customPrecision, int customDigits)
        : m_bMaxPrecision(maxPrecision), m_bCustomPrecision(customPrecision),
          m_nCustomDigits(customDigits)
    {
    }

    // The number of decimals: the custom one when on, else the user's setting.
    int Digits() const;
    // The text an evaluated value is rewritten as: with maximum precision a whole number as
    // "%.1lf", any other with "%.*g" (the custom digits when on, else 20); otherwise "%.*lf" with
    // Digits().
    CString FormatResult(double value) const;
    // The text a value put in by the program is shown as: "%f" with maximum precision, else
    // "%.*f" with Digits() (callers clamp the value first).
    CString FormatValue(double value) const;

    // The value held to -1e50 .. 1e50.
    static double Clamp(double value);
    // The text after its leading blanks and tabs.
    static const char* SkipBlanks(const char* text);
    // Evaluates the text with the formula interpreter (no unit conversion); false with the
    // interpreter's error id when it cannot.
    static bool Evaluate(const char* text, double& value, int& errorId);

    int m_bMaxPrecision = 0;
    int m_bCustomPrecision = 0;
    int m_nCustomDigits = 0;
};
