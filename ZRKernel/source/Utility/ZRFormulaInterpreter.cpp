// The formula interpreter: recursive descent over the caller's text with a five-level
// operator stack per expression.
#include "ZRFormulaInterpreter.h"

#include "ZRTextBasics.h"
#include "ZRFormulaFunctions.h"

#include "CString.h"
#include "GMath.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <locale.h>

namespace
{
const int kMaxDepth = 100;
const int kNameLength = 32;

bool IsSpace(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 0x80 && (c == ' ' || (c >= '\t' && c <= '\r'));
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNameStart(char c)
{
    return IsLetter(c) || c == '#' || c == '_';
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9');
}

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

void SkipSpace(const char*& p)
{
    while (IsSpace(*p))
        ++p;
}

size_t NameLength(const char* p)
{
    size_t n = 0;
    while (IsNameChar(p[n]))
        ++n;
    return n;
}

// Numbers are read with '.' as the decimal point whatever the process locale. Only the
// decimal form is a number: digits with at most one point, then an optional exponent. The C
// library would also take hexadecimal ("0x1A", "0x1p3"), which a user typing "0x" into a
// length field does not mean; such text stops after the "0".
double ReadNumber(const char* p, const char** end, bool& overflow)
{
    const char* q = p;
    bool digits = false;
    while (*q >= '0' && *q <= '9')
        ++q, digits = true;
    if (*q == '.')
    {
        ++q;
        while (*q >= '0' && *q <= '9')
            ++q, digits = true;
    }
    overflow = false;
    if (!digits)
    {
        *end = p;
        return 0.0;
    }
    if (*q == 'e' || *q == 'E')
    {
        const char* e = q + 1;
        if (*e == '+' || *e == '-')
            ++e;
        if (*e >= '0' && *e <= '9')
        {
            while (*e >= '0' && *e <= '9')
                ++e;
            q = e;
        }
    }
    const std::string text(p, q);
    const locale_t cLocale = zr::CLocale();
    errno = 0;
    char* stop = nullptr;
    const double v = strtod_l(text.c_str(), &stop, cLocale);
    overflow = errno == ERANGE && std::fabs(v) == HUGE_VAL;
    *end = p + (stop - text.c_str());
    return v;
}

// Message numbers of the error codes; any other code has 3227.
struct ErrorMessage
{
    EFormulaErrType code;
    unsigned id;
};
const ErrorMessage kMessages[] = {
    {eFormulaNoError, 3243},           {eFormulaInvalidArgument, 3237},
    {eFormulaOverflow, 3236},          {eFormulaTableFull, 3239},
    {eFormulaTooDeep, 3238},           {eFormulaUnknownOperator, 3242},
    {eFormulaOperatorExpected, 3235},  {eFormulaUnused, 3240},
    {eFormulaOperandExpected, 3223},   {eFormulaWrongKind, 3224},
    {eFormulaUnknownName, 3222},       {eFormulaInvalidCharacter, 3221},
    {eFormulaUnexpectedEnd, 3229},     {eFormulaParenthesisExpected, 3231},
    {eFormulaSeparatorExpected, 3225}, {eFormulaTooFewArguments, 3226},
    {eFormulaSemicolonOutside, 3232},  {eFormulaUnclosed, 3241},
    {eFormulaUnmatchedClosing, 3230},  {eFormulaNameExists, 3228},
    {eFormulaInvalidName, 3233},       {eFormulaParameterKind, 3234},
};

unsigned MessageId(EFormulaErrType code)
{
    for (const ErrorMessage& m : kMessages)
        if (m.code == code)
            return m.id;
    return 3227;
}

// Counts one level of nesting for as long as it lives.
struct DepthGuard
{
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    int& depth;
};
} // namespace

ZRFormulaInterpreter::ZRFormulaInterpreter()
{
    struct Constant
    {
        const char* name;
        double value;
    };
    const Constant constants[] = {
        {"PI", GMath::Pi}, {"E", 2.718281828459045}, {"TRUE", 1.0}, {"FALSE", 0.0}};
    for (const Constant& c : constants)
    {
        const int i = AddName(c.name, eFormulaVariable);
        names[i].value = c.value;
        names[i].current = true;
        names[i].isConstant = true;
        names[i].removable = false;
    }
    for (const zr::formula::Builtin& b : zr::formula::kBuiltins)
    {
        const int i = AddName(b.name, b.kind);
        names[i].func1 = b.func1;
        names[i].func2 = b.func2;
        names[i].func3 = b.func3;
        names[i].removable = false;
    }
    ClearErr(nullptr);
}

EFormulaIType ZRFormulaInterpreter::GetType(char c)
{
    if (c == '\0')
        return eFormulaCharEnd;
    if ((c >= '0' && c <= '9') || c == '.')
        return eFormulaCharNumber;
    if (std::strchr("+-*/^=<>&|", c) != nullptr)
        return eFormulaCharOperator;
    if (IsNameStart(c))
        return eFormulaCharName;
    if (c == '(')
        return eFormulaCharOpen;
    return eFormulaCharOther;
}

int ZRFormulaInterpreter::OperatorRank(char op)
{
    switch (op)
    {
    case '^':
        return 4;
    case '*':
    case '/':
        return 3;
    case '+':
    case '-':
        return 2;
    case '<':
    case '>':
    case '=':
        return 1;
    default:
        return 0;
    }
}

double ZRFormulaInterpreter::DoOperator(double a, char op, double b)
{
    int err = 0;
    const double r = zr::formula::Operate(a, op, b, err);
    if (err == 0)
        return r;
    // A function body is checked with its parameters at whatever value they hold; a division
    // by such a parameter must not make the definition fail.
    if (!checking)
        mathError = err;
    return 0.0;
}

void ZRFormulaInterpreter::SetError(EFormulaErrType code, const char* pos)
{
    error.code = code;
    error.pos = pos;
    if (pos != nullptr)
    {
        error.shownText = error.text != nullptr ? error.text : "";
        error.shownRest = pos;
    }
}

void ZRFormulaInterpreter::SetMathErr(const char* pos)
{
    SetError(EFormulaErrType(mathError), pos);
}

double ZRFormulaInterpreter::EvalWhole(const char* text, _ZRUnit unit)
{
    ClearErr(text);
    mathError = 0;
    depth = 0;
    const char* p = text != nullptr ? text : "";
    const double v = EvalExpression(p, WholeText, unit);
    return error.code != eFormulaNoError ? 0.0 : v;
}

double ZRFormulaInterpreter::Eval(const char* text, _ZRUnit unit)
{
    // The normalized text is only handed out by Normalize; starting it afresh here keeps it
    // from growing over the lifetime of the interpreter.
    normalized.clear();
    return EvalWhole(text, unit);
}

bool ZRFormulaInterpreter::CanEvaluate(const char* text)
{
    Eval(text, _ZRUnit(-1));
    return error.code == eFormulaNoError;
}

bool ZRFormulaInterpreter::HasVariables(const char* text)
{
    usesVariables = false;
    CanEvaluate(text);
    return usesVariables;
}

CString ZRFormulaInterpreter::Normalize(const char* text)
{
    CanEvaluate(text);
    return CString(normalized.data(), int(normalized.size()));
}

unsigned int ZRFormulaInterpreter::GetErrID() const
{
    return error.code == eFormulaNoError ? 0xFFFFFFFFu : MessageId(error.code);
}

void ZRFormulaInterpreter::GetErrCodeString(CString& message) const
{
    message.Empty();
    message.LoadString(MessageId(error.code));
    if (error.code != eFormulaNoError && error.text != nullptr && error.pos != nullptr)
    {
        message += "\n\n";
        message += error.shownText.c_str();
        message += "\n--> ";
        message += error.shownRest.c_str();
    }
}

void ZRFormulaInterpreter::ClearErr(const char* text)
{
    error = ErrorState();
    error.text = text;
}

double ZRFormulaInterpreter::EvalExpression(const char*& p, Mode mode, _ZRUnit unit)
{
    DepthGuard guard(depth);
    if (depth >= kMaxDepth)
    {
        SetError(eFormulaTooDeep, nullptr);
        return 0.0;
    }

    double value[5] = {};
    char op[5] = {}; // '\0': the slot is empty
    int top = -1;
    for (;;)
    {
        const double operand = Evaluate(p, unit);
        if (error.code != eFormulaNoError)
            return 0.0;

        SkipSpace(p);
        const char c = *p;
        const bool end = c == '\0' || c == ')' || c == ';';
        char next = '\0';
        int rank = 0;
        if (end)
        {
            if (c != '\0')
                normalized += c;
        }
        else
        {
            if (GetType(c) != eFormulaCharOperator)
            {
                SetError(eFormulaOperatorExpected, p);
                return 0.0;
            }
            normalized += ' ';
            normalized += c;
            normalized += ' ';
            ++p;
            next = c;
            rank = OperatorRank(c);
        }

        if (rank > top)
        {
            for (int k = top + 1; k < rank; ++k)
                op[k] = '\0';
            value[rank] = operand;
            op[rank] = next;
        }
        else
        {
            value[top] = DoOperator(value[top], op[top], operand);
            for (int k = top - 1; k >= rank; --k)
                value[k] = op[k] != '\0' ? DoOperator(value[k], op[k], value[k + 1]) : value[k + 1];
            op[rank] = next;
            if (mathError != 0)
            {
                SetMathErr(p);
                return 0.0;
            }
        }
        top = rank;

        if (end)
            break;
    }

    const char c = *p;
    if (c == ';' && mode != Argument)
    {
        SetError(eFormulaSemicolonOutside, p);
        return 0.0;
    }
    if (c == ')' && mode == WholeText)
    {
        SetError(eFormulaUnmatchedClosing, p);
        return 0.0;
    }
    if (c == '\0' && mode != WholeText)
    {
        SetError(eFormulaUnclosed, p);
        return 0.0;
    }
    if (mode == InParentheses)
        ++p;
    return value[0];
}

double ZRFormulaInterpreter::Evaluate(const char*& p, _ZRUnit unit)
{
    SkipSpace(p);
    // Signs apply to the operand that follows; a run of them is folded here rather than by
    // recursion, so a long run cannot exhaust the stack.
    bool negative = false;
    while (GetType(*p) == eFormulaCharOperator)
    {
        if (*p != '+' && *p != '-')
        {
            SetError(eFormulaOperandExpected, p);
            return 0.0;
        }
        normalized += *p;
        negative = negative != (*p == '-');
        ++p;
        SkipSpace(p);
    }

    double v = 0.0;
    switch (GetType(*p))
    {
    case eFormulaCharEnd:
        SetError(eFormulaUnexpectedEnd, p);
        return 0.0;
    case eFormulaCharNumber:
    {
        const char* end = p;
        bool overflow = false;
        v = ReadNumber(p, &end, overflow);
        if (overflow)
        {
            SetError(eFormulaOverflow, p);
            return 0.0;
        }
        normalized.append(p, size_t(end - p));
        p = end;
        break;
    }
    case eFormulaCharName:
        v = EvalName(p, unit);
        break;
    case eFormulaCharOpen:
        normalized += '(';
        ++p;
        v = EvalExpression(p, InParentheses, unit);
        break;
    default:
        SetError(eFormulaInvalidCharacter, p);
        return 0.0;
    }
    if (error.code != eFormulaNoError)
        return 0.0;
    return negative ? -v : v;
}

double ZRFormulaInterpreter::EvalName(const char*& p, _ZRUnit unit)
{
    const char* start = p;
    const int index = FindName(p);
    if (index < 0)
    {
        SetError(eFormulaUnknownName, start);
        return 0.0;
    }
    normalized += names[index].name;
    switch (names[index].type)
    {
    case eFormulaFunc1:
        normalized += '(';
        return EvalFunc1(index, p, unit);
    case eFormulaFunc2:
        normalized += '(';
        return EvalFunc2(index, p, unit);
    case eFormulaFunc3:
        normalized += '(';
        return EvalFunc3(index, p, unit);
    case eFormulaUserFunction:
        normalized += '(';
        return EvalUserFunc(index, p, unit);
    case eFormulaParameter:
        return names[index].value;
    case eFormulaVariable:
        return EvalVariable(index, unit);
    default:
        SetError(eFormulaUnknownName, start);
        return 0.0;
    }
}

double ZRFormulaInterpreter::EvalVariable(int index, _ZRUnit unit)
{
    ZRFormulaMName& entry = names[index];
    if (!entry.isConstant)
        usesVariables = true;
    if (!entry.expression.empty() && !entry.current)
    {
        // Expressions read on the way add nothing to the normalized text.
        const size_t shown = normalized.size();
        const char* q = entry.expression.c_str();
        double v = EvalExpression(q, WholeText, entry.unit);
        normalized.resize(shown);
        if (error.code != eFormulaNoError)
        {
            // The variable stays out of date, so every later use reports the error again
            // instead of quietly giving 0.
            if (!checking)
                entry.value = 0.0;
            return 0.0;
        }
        if (!checking)
        {
            if (entry.isLength)
                v = ZRConvertUnitToCM(v, entry.unit);
            entry.value = v;
            entry.current = true;
        }
    }
    double v = entry.value;
    if (entry.isLength)
        v = ZRConvertCMToUnit(v, unit);
    return v;
}

double ZRFormulaInterpreter::EvalFunc1(int index, const char*& p, _ZRUnit unit)
{
    SkipSpace(p);
    if (*p != '(')
    {
        SetError(eFormulaParenthesisExpected, p);
        return 0.0;
    }
    const char* open = p++;
    const double a = EvalExpression(p, InParentheses, unit);
    if (error.code != eFormulaNoError || checking)
        return 0.0;
    const double r = names[index].func1(a, mathError);
    if (mathError != 0)
    {
        SetMathErr(open);
        return 0.0;
    }
    return r;
}

double ZRFormulaInterpreter::EvalFunc2(int index, const char*& p, _ZRUnit unit)
{
    SkipSpace(p);
    if (*p != '(')
    {
        SetError(eFormulaParenthesisExpected, p);
        return 0.0;
    }
    ++p;
    const double a = EvalExpression(p, Argument, unit);
    if (error.code != eFormulaNoError)
        return 0.0;
    if (*p != ';')
    {
        SetError(eFormulaSeparatorExpected, p);
        return 0.0;
    }
    const char* separator = p++;
    const double b = EvalExpression(p, InParentheses, unit);
    if (error.code != eFormulaNoError || checking)
        return 0.0;
    const double r = names[index].func2(a, b, mathError);
    if (mathError != 0)
    {
        SetMathErr(separator);
        return 0.0;
    }
    return r;
}

double ZRFormulaInterpreter::EvalFunc3(int index, const char*& p, _ZRUnit unit)
{
    SkipSpace(p);
    if (*p != '(')
    {
        SetError(eFormulaParenthesisExpected, p);
        return 0.0;
    }
    ++p;
    double args[2] = {};
    const char* separator = p;
    for (double& arg : args)
    {
        arg = EvalExpression(p, Argument, unit);
        if (error.code != eFormulaNoError)
            return 0.0;
        if (*p != ';')
        {
            SetError(eFormulaSeparatorExpected, p);
            return 0.0;
        }
        separator = p++;
    }
    const double c = EvalExpression(p, InParentheses, unit);
    if (error.code != eFormulaNoError || checking)
        return 0.0;
    const double r = names[index].func3(args[0], args[1], c, mathError);
    if (mathError != 0)
    {
        SetMathErr(separator);
        return 0.0;
    }
    return r;
}

double ZRFormulaInterpreter::EvalUserFunc(int index, const char*& p, _ZRUnit unit)
{
    const ZRFormulaUserFunc& function = names[index].userFunc;
    const int count = function.paramCount;
    double saved[4] = {};
    for (int i = 0; i < count; ++i)
        saved[i] = names[function.params[i]].value;
    struct Restore
    {
        ZRFormulaMName* table;
        const ZRFormulaUserFunc& function;
        const double* saved;
        ~Restore()
        {
            for (int i = 0; i < function.paramCount; ++i)
                table[function.params[i]].value = saved[i];
        }
    } restore{names, function, saved};

    SkipSpace(p);
    if (*p != '(')
    {
        SetError(eFormulaParenthesisExpected, p);
        return 0.0;
    }
    ++p;
    int read = 0;
    bool tooMany = false;
    for (int i = 0; i < count; ++i)
    {
        SkipSpace(p);
        const double v = EvalExpression(p, Argument, unit);
        if (error.code != eFormulaNoError)
            return 0.0;
        names[function.params[i]].value = v;
        ++read;
        SkipSpace(p);
        if (*p != ';')
            break;
        ++p;
        tooMany = i == count - 1;
    }
    SkipSpace(p);
    if (*p != ')' || tooMany)
    {
        SetError(eFormulaSeparatorExpected, p);
        return 0.0;
    }
    if (read < count)
    {
        SetError(eFormulaTooFewArguments, p);
        return 0.0;
    }
    // With arguments, the last one has put the ')' into the normalized text.
    if (count == 0)
        normalized += ')';
    ++p;
    if (checking)
        return 0.0;

    const size_t shown = normalized.size();
    const char* body = function.body.c_str();
    const double v = EvalExpression(body, WholeText, unit);
    normalized.resize(shown);
    if (error.code != eFormulaNoError)
    {
        if (error.function < 0)
            error.function = index;
        return 0.0;
    }
    return v;
}

int ZRFormulaInterpreter::FindName(const char*& p) const
{
    const size_t length = NameLength(p);
    const size_t compared = length < size_t(kNameLength) ? length : size_t(kNameLength);
    for (int i = 0; i < TableSize; ++i)
    {
        const ZRFormulaMName& entry = names[i];
        if (entry.type == eFormulaFree || std::strlen(entry.name) != compared)
            continue;
        size_t k = 0;
        while (k < compared && Lower(entry.name[k]) == Lower(p[k]))
            ++k;
        if (k == compared)
        {
            p += length;
            return i;
        }
    }
    return -1;
}

int ZRFormulaInterpreter::AddName(const char* name, EFormulaMNameType kind)
{
    if (!IsNameStart(name[0]))
    {
        SetError(eFormulaInvalidName, nullptr);
        return -1;
    }
    const char* probe = name;
    if (FindName(probe) >= 0)
    {
        SetError(eFormulaNameExists, nullptr);
        return -1;
    }
    int index = 0;
    while (index < TableSize && names[index].type != eFormulaFree)
        ++index;
    if (index == TableSize)
    {
        SetError(eFormulaTableFull, nullptr);
        return -1;
    }
    ZRFormulaMName& entry = names[index];
    entry = ZRFormulaMName();
    entry.type = kind;
    size_t length = NameLength(name);
    if (length > size_t(kNameLength))
        length = kNameLength;
    for (size_t k = 0; k < length; ++k)
    {
        char c = name[k];
        if (kind == eFormulaVariable)
            c = Upper(c);
        else if (kind == eFormulaFunc1 || kind == eFormulaFunc2)
            c = Lower(c);
        entry.name[k] = c;
    }
    entry.name[length] = '\0';
    return index;
}

void ZRFormulaInterpreter::Empty(int index)
{
    names[index] = ZRFormulaMName();
}

bool ZRFormulaInterpreter::RegisterVar(const char* name, double value, EFormulaSetMode mode,
                                       bool isLength)
{
    return InternalRegisterVar(name, mode, isLength, &value, nullptr, _ZRUnit(-1));
}

bool ZRFormulaInterpreter::RegisterVar(const char* name, const char* formula, EFormulaSetMode mode,
                                       bool isLength, _ZRUnit unit)
{
    return InternalRegisterVar(name, mode, isLength, nullptr, formula != nullptr ? formula : "",
                               unit);
}

bool ZRFormulaInterpreter::InternalRegisterVar(const char* name, EFormulaSetMode mode,
                                               bool isLength, const double* value,
                                               const char* formula, _ZRUnit unit)
{
    ClearErr(nullptr);
    if (name == nullptr)
        name = "";
    const char* probe = name;
    int index = FindName(probe);
    switch (mode)
    {
    case eFormulaRemove:
        if (index < 0)
        {
            SetError(eFormulaUnknownName, nullptr);
            return false;
        }
        Empty(index);
        return true;
    case eFormulaCreate:
        if (index >= 0)
        {
            SetError(eFormulaNameExists, nullptr);
            return false;
        }
        index = AddName(name, eFormulaVariable);
        break;
    case eFormulaReplace:
    case eFormulaCreateOrReplace:
        if (index >= 0 && names[index].type != eFormulaVariable)
        {
            SetError(eFormulaWrongKind, nullptr);
            return false;
        }
        if (index < 0)
        {
            if (mode == eFormulaReplace)
            {
                SetError(eFormulaUnknownName, nullptr);
                return false;
            }
            index = AddName(name, eFormulaVariable);
        }
        break;
    default:
        return false;
    }
    if (index < 0)
        return false;

    ZRFormulaMName& entry = names[index];
    entry.isLength = isLength;
    if (value != nullptr)
    {
        entry.value = *value;
        entry.expression.clear();
        entry.current = true;
        entry.unit = _ZRUnit(-1);
    }
    else
    {
        entry.value = 0.0;
        entry.expression = formula;
        entry.current = false;
        entry.unit = unit;
    }
    return true;
}

bool ZRFormulaInterpreter::RegisterFunc(const char* name, const char* parameters, const char* body,
                                        EFormulaSetMode mode)
{
    if (body == nullptr)
        body = "";
    mathError = 0;
    ClearErr(body);
    if (name == nullptr || !IsNameStart(name[0]))
    {
        SetError(eFormulaInvalidName, nullptr);
        return false;
    }
    const char* probe = name;
    int index = FindName(probe);
    if (mode == eFormulaCreate)
    {
        if (index >= 0)
        {
            SetError(eFormulaNameExists, nullptr);
            return false;
        }
    }
    else if (mode == eFormulaReplace || mode == eFormulaRemove || mode == eFormulaCreateOrReplace)
    {
        if (index < 0)
        {
            SetError(eFormulaUnknownName, nullptr);
            return false;
        }
        if (names[index].type != eFormulaUserFunction)
        {
            SetError(eFormulaWrongKind, nullptr);
            return false;
        }
        if (mode == eFormulaRemove)
        {
            Empty(index);
            return true;
        }
    }
    else
    {
        return false;
    }

    ZRFormulaUserFunc function;
    function.body = body;
    if (!RegisterParms(parameters != nullptr ? parameters : "", function))
        return false;

    checking = true;
    depth = 0;
    const size_t shown = normalized.size();
    const char* p = function.body.c_str();
    EvalExpression(p, WholeText, _ZRUnit(-1));
    normalized.resize(shown);
    checking = false;
    if (error.code != eFormulaNoError)
        return false;

    if (index < 0)
    {
        index = AddName(name, eFormulaUserFunction);
        if (index < 0)
            return false;
    }
    names[index].userFunc = function;
    return true;
}

bool ZRFormulaInterpreter::RegisterParms(const char* text, ZRFormulaUserFunc& function)
{
    const char* p = text;
    for (;;)
    {
        SkipSpace(p);
        if (*p == '\0' || function.paramCount == 4)
            return true;
        const char* item = p;
        const char* probe = p;
        int index = FindName(probe);
        if (index >= 0)
        {
            if (names[index].type != eFormulaParameter)
            {
                SetError(eFormulaWrongKind, nullptr);
                return false;
            }
        }
        else
        {
            index = AddName(p, eFormulaParameter);
            if (index < 0)
                return false;
        }
        function.params[function.paramCount++] = index;
        const char* separator = std::strchr(item, ';');
        if (separator == nullptr)
            return true;
        p = separator + 1;
    }
}

void ZRFormulaInterpreter::ClearAllRegistered(EFormulaMNameType kind)
{
    for (ZRFormulaMName& entry : names)
        if (entry.removable && entry.type == kind && kind != eFormulaFree)
            entry = ZRFormulaMName();
}

void ZRFormulaInterpreter::ReEvaluateVars()
{
    for (ZRFormulaMName& entry : names)
        if (entry.type == eFormulaVariable && !entry.expression.empty())
            entry.current = false;
}

bool ZRFormulaInterpreter::PushState()
{
    if (pushed)
        return false;
    savedError = error;
    savedNames.assign(names, names + TableSize);
    savedChecking = checking;
    savedMathError = mathError;
    savedDepth = depth;
    pushed = true;
    return true;
}

bool ZRFormulaInterpreter::PopState()
{
    if (!pushed)
        return false;
    error = savedError;
    for (int i = 0; i < TableSize; ++i)
        names[i] = savedNames[i];
    savedNames.clear();
    checking = savedChecking;
    mathError = savedMathError;
    depth = savedDepth;
    pushed = false;
    return true;
}
