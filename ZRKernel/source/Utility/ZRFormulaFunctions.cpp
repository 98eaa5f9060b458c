// The operators and built-in functions of the formula interpreter.
#include "ZRFormulaFunctions.h"

#include "GMath.h"

#include <cmath>

namespace zr::formula
{
namespace
{
const double kTiny = 1e-11;
const double kEqualTolerance = 0.00025;
const double kTrigLimit = 1e15;

bool IsWhole(double x)
{
    return std::floor(x) == x;
}

double Rad(double x, int&)
{
    return x * GMath::Rad_per_Deg;
}
double Grad(double x, int&)
{
    return x * GMath::Deg_per_Rad;
}
double Sin(double x, int&)
{
    return std::fabs(x) > kTrigLimit ? 0.0 : std::sin(x);
}
double Cos(double x, int&)
{
    return std::fabs(x) > kTrigLimit ? 1.0 : std::cos(x);
}
double Tan(double x, int&)
{
    return std::fabs(x) > kTrigLimit ? 0.0 : std::tan(x);
}
double Cot(double x, int& err)
{
    if (std::fabs(x) > kTrigLimit)
        return 0.0;
    const double t = std::tan(x);
    if (t == 0.0)
    {
        err = 1;
        return 0.0;
    }
    return 1.0 / t;
}
double Asin(double x, int& err)
{
    if (std::fabs(x) > 1.0)
    {
        err = 1;
        return 0.0;
    }
    return std::asin(x);
}
double Acos(double x, int& err)
{
    if (std::fabs(x) > 1.0)
    {
        err = 1;
        return 0.0;
    }
    return std::acos(x);
}
double Atan(double x, int&)
{
    return std::atan(x);
}
double Acot(double x, int&)
{
    return GMath::Halfpi - std::atan(x);
}
double Sinh(double x, int& err)
{
    if (std::fabs(x) > 708.0)
    {
        err = 2;
        return 0.0;
    }
    return std::sinh(x);
}
double Cosh(double x, int& err)
{
    if (std::fabs(x) > 708.0)
    {
        err = 2;
        return 0.0;
    }
    return std::cosh(x);
}
double Tanh(double x, int&)
{
    return std::tanh(x);
}
double Coth(double x, int& err)
{
    const double t = std::tanh(x);
    if (t == 0.0)
    {
        err = 1;
        return 0.0;
    }
    return 1.0 / t;
}
double Log(double x, int& err)
{
    if (x <= 0.0)
    {
        err = 1;
        return 0.0;
    }
    return std::log(x);
}
double Log10(double x, int& err)
{
    if (x <= 0.0)
    {
        err = 1;
        return 0.0;
    }
    return std::log10(x);
}
double Sgn(double x, int&)
{
    return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0);
}
double Abs(double x, int&)
{
    return std::fabs(x);
}
double Min(double a, double b, int&)
{
    return GMath::MIN(a, b);
}
double Max(double a, double b, int&)
{
    return GMath::MAX(a, b);
}
double Frac(double x, int&)
{
    return x - std::floor(x);
}
double Ganz(double x, int&)
{
    return std::floor(x);
}
double Exp(double x, int& err)
{
    if (x > 709.0)
    {
        err = 2;
        return 0.0;
    }
    return std::exp(x);
}
double Sqrt(double x, int& err)
{
    if (x < 0.0)
    {
        err = 1;
        return 0.0;
    }
    return std::sqrt(x);
}
double Fak(double x, int& err)
{
    if (x < 0.0 || !IsWhole(x))
    {
        err = 1;
        return 0.0;
    }
    if (x > 170.0)
    {
        err = 2;
        return 0.0;
    }
    double r = 1.0;
    for (int i = 2; i <= int(x); ++i)
        r *= i;
    return r;
}
double Inv(double x, int& err)
{
    if (x == 0.0 || Exponent(x) < -1021)
    {
        err = 1;
        return 0.0;
    }
    return 1.0 / x;
}
double Pow(double a, double b, int& err)
{
    return Power(a, b, err);
}
double Binom(double n, double k, int& err)
{
    const double fn = Fak(n, err);
    if (err)
        return 0.0;
    const double fk = Fak(k, err);
    if (err)
        return 0.0;
    const double fnk = Fak(n - k, err);
    if (err)
        return 0.0;
    if (Exponent(fk) + Exponent(fnk) > 1021)
    {
        err = 2;
        return 0.0;
    }
    return fn / (fk * fnk);
}
double Iif(double c, double a, double b, int&)
{
    return std::fabs(c) > kTiny ? a : b;
}
// Halves round away from zero. Within the 32-bit range this is the integer conversion of
// x ± 0.5; beyond it the same rounding is done in doubles instead of overflowing.
double Round(double x, int&)
{
    return std::trunc(x < 0.0 ? x - 0.5 : x + 0.5);
}
} // namespace

int Exponent(double x)
{
    int e = 0;
    std::frexp(x, &e);
    return e;
}

double Power(double a, double b, int& err)
{
    const bool whole = IsWhole(b);
    if (a < 0.0 && !whole)
    {
        err = 1;
        return 0.0;
    }
    if (a == 0.0)
    {
        if (b > 0.0)
            return 0.0;
        err = 1;
        return 0.0;
    }
    const double lnA = std::log(std::fabs(a));
    if (Exponent(lnA) + Exponent(b) > 1021)
    {
        err = 2;
        return 0.0;
    }
    const double t = lnA * b;
    if (t > 709.0)
    {
        err = 2;
        return 0.0;
    }
    double r = std::exp(t);
    if (a < 0.0 && !IsWhole(b / 2.0))
        r = -r;
    return r;
}

double Operate(double a, char op, double b, int& err)
{
    switch (op)
    {
    case '^':
        return Power(a, b, err);
    case '*':
        if (Exponent(a) + Exponent(b) > 1021)
            break;
        return a * b;
    case '/':
        if (b == 0.0)
        {
            err = 1;
            return 0.0;
        }
        if (Exponent(a) - Exponent(b) > 1021)
            break;
        return a / b;
    case '+':
    case '-':
        if (Exponent(a) > 1021 || Exponent(b) > 1021)
            break;
        return op == '+' ? a + b : a - b;
    case '<':
        return a < b ? 1.0 : 0.0;
    case '>':
        return a > b ? 1.0 : 0.0;
    case '=':
        return std::fabs(a - b) < kEqualTolerance ? 1.0 : 0.0;
    case '&':
        return std::fabs(a) > kTiny && std::fabs(b) > kTiny ? 1.0 : 0.0;
    case '|':
        return std::fabs(a) > kTiny || std::fabs(b) > kTiny ? 1.0 : 0.0;
    default:
        err = eFormulaUnknownOperator;
        return 0.0;
    }
    err = 2;
    return 0.0;
}

const Builtin kBuiltins[30] = {
    {"rad", eFormulaFunc1, Rad, nullptr, nullptr},
    {"grad", eFormulaFunc1, Grad, nullptr, nullptr},
    {"sin", eFormulaFunc1, Sin, nullptr, nullptr},
    {"cos", eFormulaFunc1, Cos, nullptr, nullptr},
    {"tan", eFormulaFunc1, Tan, nullptr, nullptr},
    {"cot", eFormulaFunc1, Cot, nullptr, nullptr},
    {"asin", eFormulaFunc1, Asin, nullptr, nullptr},
    {"acos", eFormulaFunc1, Acos, nullptr, nullptr},
    {"atan", eFormulaFunc1, Atan, nullptr, nullptr},
    {"acot", eFormulaFunc1, Acot, nullptr, nullptr},
    {"sinh", eFormulaFunc1, Sinh, nullptr, nullptr},
    {"cosh", eFormulaFunc1, Cosh, nullptr, nullptr},
    {"tanh", eFormulaFunc1, Tanh, nullptr, nullptr},
    {"coth", eFormulaFunc1, Coth, nullptr, nullptr},
    {"log", eFormulaFunc1, Log, nullptr, nullptr},
    {"log10", eFormulaFunc1, Log10, nullptr, nullptr},
    {"sgn", eFormulaFunc1, Sgn, nullptr, nullptr},
    {"abs", eFormulaFunc1, Abs, nullptr, nullptr},
    {"min", eFormulaFunc2, nullptr, Min, nullptr},
    {"max", eFormulaFunc2, nullptr, Max, nullptr},
    {"frac", eFormulaFunc1, Frac, nullptr, nullptr},
    {"ganz", eFormulaFunc1, Ganz, nullptr, nullptr},
    {"exp", eFormulaFunc1, Exp, nullptr, nullptr},
    {"sqrt", eFormulaFunc1, Sqrt, nullptr, nullptr},
    {"fak", eFormulaFunc1, Fak, nullptr, nullptr},
    {"inv", eFormulaFunc1, Inv, nullptr, nullptr},
    {"pow", eFormulaFunc2, nullptr, Pow, nullptr},
    {"binom", eFormulaFunc2, nullptr, Binom, nullptr},
    {"iif", eFormulaFunc3, nullptr, nullptr, Iif},
    {"round", eFormulaFunc1, Round, nullptr, nullptr},
};
} // namespace zr::formula
