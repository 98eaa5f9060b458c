// The formula interpreter: arithmetic expressions with constants, functions, variables and
// user-defined functions, lengths in display units.
#pragma once

#include "ZRKernelExport.h"
#include "ZRUnits.h"

#include <string>
#include <vector>

// Error codes of an evaluation or registration.
enum EFormulaErrType : int
{
    eFormulaNoError = 0,
    eFormulaInvalidArgument = 1, // division by zero, argument outside a function's domain
    eFormulaOverflow = 2,
    eFormulaTableFull = 11,        // no free entry left in the name table
    eFormulaTooDeep = 21,          // expressions nested 100 levels deep
    eFormulaUnknownOperator = 101, // cannot arise from the operator characters
    eFormulaOperatorExpected = 102,
    eFormulaUnused = 103,
    eFormulaOperandExpected = 104, // an operator other than a sign where an operand begins
    eFormulaWrongKind = 105,       // the name exists with another kind
    eFormulaUnknownName = 106,
    eFormulaInvalidCharacter = 107,
    eFormulaUnexpectedEnd = 108, // the text ends where an operand must begin
    eFormulaParenthesisExpected = 109,
    eFormulaSeparatorExpected = 110, // ';' or ')' missing after an argument, or too many
    eFormulaTooFewArguments = 111,
    eFormulaSemicolonOutside = 112,
    eFormulaUnclosed = 113, // the text ends inside parentheses or an argument list
    eFormulaUnmatchedClosing = 114,
    eFormulaNameExists = 115,
    eFormulaInvalidName = 116, // a name must begin with a letter, '#' or '_'
    eFormulaParameterKind = 117
};

// The kind of a name entry.
enum EFormulaMNameType : int
{
    eFormulaFree = 0,
    eFormulaFunc1 = 1, // built-in function of one argument
    eFormulaFunc2 = 2,
    eFormulaFunc3 = 3,
    eFormulaVariable = 4, // also the built-in constants
    eFormulaUserFunction = 5,
    eFormulaParameter = 6 // parameter of user-defined functions
};

// How a registration treats an existing name.
enum EFormulaSetMode : int
{
    eFormulaCreate = 0,  // the name must not exist
    eFormulaReplace = 1, // the name must exist with the right kind
    eFormulaRemove = 2,
    eFormulaCreateOrReplace = 3 // functions: as eFormulaReplace
};

// The class of the next character where an operand is expected.
enum EFormulaIType : int
{
    eFormulaCharEnd = 0,
    eFormulaCharNumber = 1,   // "0123456789."
    eFormulaCharOperator = 2, // "+-*/^=<>&|"
    eFormulaCharName = 3,     // letter, digit, '#' or '_'
    eFormulaCharOpen = 4,
    eFormulaCharOther = 5
};

// Built-in functions; they set mathError to 1 (invalid argument) or 2 (overflow).
typedef double (*ZRFormulaFunc1)(double x, int& mathError);
typedef double (*ZRFormulaFunc2)(double a, double b, int& mathError);
typedef double (*ZRFormulaFunc3)(double a, double b, double c, int& mathError);

// A user-defined function: its formula and up to four parameters.
struct ZRFormulaUserFunc
{
    std::string body;
    int paramCount = 0;
    int params[4] = {-1, -1, -1, -1}; // the parameter entries, as indices into the name table
};

// One entry of the name table.
class CString;

struct ZRFormulaMName
{
    double value = 0.0; // variables, constants and parameters
    ZRFormulaFunc1 func1 = nullptr;
    ZRFormulaFunc2 func2 = nullptr;
    ZRFormulaFunc3 func3 = nullptr;
    ZRFormulaUserFunc userFunc; // user functions
    std::string expression;     // a variable's own formula; empty for a fixed value
    EFormulaMNameType type = eFormulaFree;
    _ZRUnit unit = _ZRUnit(-1); // the unit in which expression is written
    bool isLength = false;      // the value is a length in centimetres
    char name[33] = {};
    bool removable = true; // false for the built-in entries
    bool current = false;  // the value of the expression is up to date
    bool isConstant = false;
};

class ZRKERNEL_API ZRFormulaInterpreter
{
public:
    static const int TableSize = 100;
    static const int BuiltinCount = 34;

    // A table with the built-in constants PI, E, TRUE, FALSE and the 30 functions.
    ZRFormulaInterpreter();
    // Copies are independent: their own table, definitions and error state.
    ZRFormulaInterpreter(const ZRFormulaInterpreter&) = default;
    ZRFormulaInterpreter& operator=(const ZRFormulaInterpreter&) = default;
    ~ZRFormulaInterpreter() = default;

    // Evaluates the whole text; numbers and lengths are taken in the given unit (-1: none).
    // The value, or 0.0 with GetErr() telling what went wrong.
    double Eval(const char* text, _ZRUnit unit);
    bool CanEvaluate(const char* text);
    // Whether the text uses a variable other than the built-in constants.
    bool HasVariables(const char* text);
    // The text with names in their registered spelling and blanks around operators (up to
    // an error, what was read).
    CString Normalize(const char* text);

    EFormulaErrType GetErr() const { return error.code; }
    // The message number of the error; 0xFFFFFFFF when there is none.
    unsigned int GetErrID() const;
    // The message of the error, followed by the text and where reading stopped in it.
    void GetErrCodeString(CString& message) const;
    void ClearErr(const char* text);

    // A variable with a fixed value (a length in centimetres when isLength).
    bool RegisterVar(const char* name, double value, EFormulaSetMode mode, bool isLength = false);
    // A variable defined by a formula written in the given unit, evaluated at its first use.
    bool RegisterVar(const char* name, const char* formula, EFormulaSetMode mode, bool isLength,
                     _ZRUnit unit);
    // A user-defined function with parameters listed as "a;b;c" (up to four).
    bool RegisterFunc(const char* name, const char* parameters, const char* body,
                      EFormulaSetMode mode);
    // Empties every entry of that kind except the built-ins.
    void ClearAllRegistered(EFormulaMNameType kind);
    // Variables with a formula are evaluated again at their next use.
    void ReEvaluateVars();

    // Saves the error state and the name table (one level only); false when already saved.
    bool PushState();
    // Restores what PushState saved; false when nothing is saved.
    bool PopState();

private:
    struct ErrorState
    {
        EFormulaErrType code = eFormulaNoError;
        const char* text = nullptr; // the text given to the public operation, caller-owned
        const char* pos = nullptr;  // where reading stopped
        int function = -1;          // innermost user function whose body failed
        // Copies taken when the error is raised, so that the message never reads texts that
        // have been released since.
        std::string shownText;
        std::string shownRest;
    };
    enum Mode
    {
        InParentheses = 0, // ended by ')'
        Argument = 1,      // ended by ';' or ')', left for the caller
        WholeText = 2      // ended by the end of the text
    };

    static EFormulaIType GetType(char c);
    static int OperatorRank(char op);
    double DoOperator(double a, char op, double b);
    double Evaluate(const char*& p, _ZRUnit unit);
    double EvalName(const char*& p, _ZRUnit unit);
    double EvalVariable(int index, _ZRUnit unit);
    double EvalFunc1(int index, const char*& p, _ZRUnit unit);
    double EvalFunc2(int index, const char*& p, _ZRUnit unit);
    double EvalFunc3(int index, const char*& p, _ZRUnit unit);
    double EvalUserFunc(int index, const char*& p, _ZRUnit unit);
    double EvalExpression(const char*& p, Mode mode, _ZRUnit unit);
    double EvalWhole(const char* text, _ZRUnit unit);
    void SetError(EFormulaErrType code, const char* pos);
    void SetMathErr(const char* pos);
    bool InternalRegisterVar(const char* name, EFormulaSetMode mode, bool isLength,
                             const double* value, const char* formula, _ZRUnit unit);
    bool RegisterParms(const char* text, ZRFormulaUserFunc& function);
    int FindName(const char*& p) const;
    int AddName(const char* name, EFormulaMNameType kind);
    void Empty(int index);

    ErrorState error;
    ZRFormulaMName names[TableSize];
    bool checking = false;
    int mathError = 0;
    int depth = 0;
    bool usesVariables = false;
    std::string normalized;

    bool pushed = false;
    ErrorState savedError;
    std::vector<ZRFormulaMName> savedNames;
    bool savedChecking = false;
    int savedMathError = 0;
    int savedDepth = 0;
};
