// The operators and built-in functions of the formula interpreter.
#pragma once

#include "ZRFormulaInterpreter.h"

namespace zr::formula
{
// The binary exponent e of x = m × 2^e with 0.5 <= |m| < 1; 0 for 0.
int Exponent(double x);

// a ^ b computed as e^(b × ln|a|); error 1 for a negative base with a fractional exponent
// and for 0 to a power <= 0, error 2 when the result would overflow.
double Power(double a, double b, int& mathError);

// The binary operators "+-*/^=<>&|"; error 101 for any other character.
double Operate(double a, char op, double b, int& mathError);

struct Builtin
{
    const char* name;
    EFormulaMNameType kind;
    ZRFormulaFunc1 func1;
    ZRFormulaFunc2 func2;
    ZRFormulaFunc3 func3;
};

// The 30 built-in functions in table order, from rad to round.
extern const Builtin kBuiltins[30];
} // namespace zr::formula
