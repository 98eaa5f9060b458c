// The macro-language evaluator ZREvaluationEngine with its variables bound by pointer
// (ZRMappedVariable), its macros (ZREvaluationMacro) and the exception it throws
// (ZREvaluateException).
#pragma once

#include "CException.h"
#include "ZREvaluationEngineBase.h"
#include "ZRProperty.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace pugi
{
class xml_node;
}

// Thrown by value when an evaluation fails while error reporting is on, when expressions nest
// too deeply and when a program statement is malformed; caught by reference.
class ZRUIMS_API ZREvaluateException : public CException
{
public:
    ZREvaluateException() : CException("ZREvaluateException") {}
    ~ZREvaluateException() override;
};

namespace zr
{
// Orders names without regard to case as ZRString folds it (ASCII and Latin-1).
struct EvaluatorNameLess
{
    bool operator()(const ZRString& a, const ZRString& b) const { return a.CompareNoCase(b) < 0; }
};
// The same comparison, largest first.
struct EvaluatorNameGreater
{
    bool operator()(const ZRString& a, const ZRString& b) const { return a.CompareNoCase(b) > 0; }
};

// Where names of the form "GLOBAL.set.name" are answered: the active document's global variable
// sets. The application installs it; false when no document is active or the set has no such
// variable.
using DocumentGlobalVarSource = bool (*)(const ZRString& set, const ZRString& name,
                                         ZRString& value);
// Installs the source (nullptr removes it) and returns the one it replaces.
ZRUIMS_API DocumentGlobalVarSource SetDocumentGlobalVarSource(DocumentGlobalVarSource source);
} // namespace zr

// Binds an evaluator name to a variable that the caller owns and keeps alive.
class ZRUIMS_API ZRMappedVariable
{
public:
    ZRMappedVariable() : m_pValue(nullptr), m_type(TYPENOTSET) {}
    explicit ZRMappedVariable(int* value) : m_pValue(value), m_type(ZRVT_INT) {}
    explicit ZRMappedVariable(double* value) : m_pValue(value), m_type(ZRVT_DOUBLE) {}
    explicit ZRMappedVariable(bool* value) : m_pValue(value), m_type(ZRVT_BOOL) {}
    explicit ZRMappedVariable(ZRString* value) : m_pValue(value), m_type(ZRVT_STRING) {}

    // The current value: "%d", "%lf" (not trimmed), "TRUE"/"FALSE" or the text itself.
    ZRString ConvertToString() const;
    // Writes the text into the variable: atoi, atof (no "," taken as "."), a truth value or a
    // copy.
    void SetVar(const ZRString& text);

private:
    void* m_pValue;
    ZRVARTYPE m_type;
};

// A named program with parameters, called like a function.
class ZRUIMS_API ZREvaluationMacro
{
public:
    ZREvaluationMacro(const ZRString& name, const ZRString& body) : m_strName(name), m_strBody(body)
    {
    }

    const ZRString& GetName() const { return m_strName; }
    const ZRString& GetBody() const { return m_strBody; }
    // Parameters in order: name and default text.
    const std::vector<std::pair<ZRString, ZRString>>& GetParameters() const { return m_params; }
    void AddParameter(const ZRString& name, const ZRString& defaultValue)
    {
        m_params.emplace_back(name, defaultValue);
    }

private:
    ZRString m_strName;
    ZRString m_strBody;
    std::vector<std::pair<ZRString, ZRString>> m_params;
};

// Every value is a text. A caller constructs the evaluator, binds values (LoadProperties,
// SetVariable, MapVariable), then evaluates expressions or runs programs (ParseProgram and
// GetResult). With error reporting on, single-expression calls must catch
// ZREvaluateException; program runs catch it themselves. Plug-ins derive from it and override
// DispatchFunction, GetValueByName or EvaluateObject to add functions and names.
//
// Programs from files are bounded, and a bound that is reached ends the whole run with its
// message (a ZREvaluateException, whatever the error-reporting flag says): a run stops after
// its budget of steps (loop passes and macro calls together) or of time (the time spent in
// message boxes not counted), macro calls nest at most kMaxMacroNesting deep, and no text (a
// value, the output, a message) grows beyond its limit. The budgets and the limit are
// "MaxLoopPasses", "MaxRunSeconds" and "MaxTextLength" under "Velmora\Settings\Macros"
// (kDefaultRunBudget, kDefaultRunSeconds and kDefaultTextLimit when missing; a limit below
// kMinTextLimit counts as that), read once per run when first needed. An allocation
// failure or any other exception inside an evaluation becomes the same kind of error: nothing
// but ZREvaluateException leaves the evaluator.
class ZRUIMS_API ZREvaluationEngine : public ZREvaluationEngineBase
{
public:
    static constexpr long long kDefaultRunBudget = 100000000;
    static constexpr long long kDefaultRunSeconds = 30;
    static constexpr int kMaxMacroNesting = 64;
    static constexpr long long kDefaultTextLimit = 16 << 20;
    static constexpr long long kMinTextLimit = 1 << 16;

    // Callbacks of the built-in functions; the first parameter is the evaluator. The overload
    // of EvaluateFunc follows the callback: values are evaluated arguments, raw terms are the
    // trimmed argument texts.
    typedef bool (*Func0)(ZREvaluationEngine*, ZRString& result);
    typedef bool (*Func1)(ZREvaluationEngine*, const ZRString& a, ZRString& result);
    typedef bool (*Func2)(ZREvaluationEngine*, const ZRString& a, const ZRString& b,
                          ZRString& result);
    typedef bool (*Func3)(ZREvaluationEngine*, const ZRString& a, const ZRString& b,
                          const ZRString& c, ZRString& result);
    typedef bool (*Func4)(ZREvaluationEngine*, const ZRString& a, const ZRString& b,
                          const ZRString& c, const ZRString& d, ZRString& result);
    typedef bool (*FuncRawValue)(ZREvaluationEngine*, const ZRString& raw, const ZRString& value,
                                 ZRString& result, bool flag);
    typedef bool (*Func1Depth)(ZREvaluationEngine*, const ZRString& a, ZRString& result, int depth);
    typedef bool (*FuncRaw2Depth)(ZREvaluationEngine*, const ZRString& raw1, const ZRString& raw2,
                                  ZRString& result, int depth);
    typedef bool (*FuncRaw3Depth)(ZREvaluationEngine*, const ZRString& raw1, const ZRString& raw2,
                                  const ZRString& raw3, ZRString& result, int depth);
    typedef bool (*Func3RawDepth)(ZREvaluationEngine*, const ZRString& a, const ZRString& b,
                                  const ZRString& c, const ZRString& raw, ZRString& result,
                                  int depth);

    // Initialised with the debug log off.
    ZREvaluationEngine();
    // Copies take their own duplicates of the macros.
    ZREvaluationEngine(const ZREvaluationEngine& other);
    ZREvaluationEngine& operator=(const ZREvaluationEngine& other);
    ~ZREvaluationEngine() override;

    // Resets settings, global variables and macros; keeps mapped variables, the output text,
    // the debug-log text and the scope and IF stacks.
    void Init(bool debugLog) override;
    bool Evaluate(const ZRString& text, ZRString& result, int depth) override;
    // These four evaluate at depth 0 and convert what the result holds, whether or not the
    // evaluation succeeded; exceptions pass through.
    double EvaluateDouble(const ZRString& text) override;
    bool EvaluateBool(const ZRString& text) override;
    ZRString EvaluateString(const ZRString& text) override;
    LONG EvaluateLong(const ZRString& text) override;
    // Every INT, LONG, DOUBLE, BOOL, STRING and COLOR property becomes a global variable named
    // by the property's name in upper case. Always true.
    bool LoadProperties(ZRPropertyColl* properties) override;
    bool ParseProgram(const ZRString& program) override;
    // Runs the program with error reporting off (ASKYESNO still asks) and appends the name of
    // every global variable, largest first without regard to case. The program's assignments
    // stay.
    bool ExtractVariableNames(const ZRString& program, std::vector<ZRString>& names) override;
    ZRString GetGlobalVariable(const ZRString& name) override;
    bool SetErrorReporting(bool on) override;
    bool IsErrorReporting() const override;
    const ZRString& GetResult() override;
    void ReportError(unsigned int stringId) override;
    void ReportError(ZRString message) override;
    bool IsDebugLog() override;
    void ClearDebugLog() override;
    void AddDebugLogEntry(const ZRString& entry) override;
    const ZRString& GetDebugLog() override;
    void GetValue(const ZRString& value, ZRString& text) override;
    void GetValue(double value, ZRString& text, bool isAngle) override;
    void GetValue(bool value, ZRString& text) override;
    void GetValue(int value, ZRString& text) override;
    void GetValue(const ZRFormula& value, ZRString& text, bool isAngle) override;

protected:
    // Runs a function of the upper-cased name: found is false (and the result true) when
    // neither a built-in function nor a macro has the name; otherwise the function's success.
    virtual bool DispatchFunction(const ZRString& name, const ZRString& text, int position,
                                  ZRString& result, int depth, bool& found);
    // The special names $DATE, $TIME, $DEF_PI and $TVCD_VERSION (upper case); an unknown name is
    // reported unless quiet.
    virtual bool GetValueByName(const ZRString& name, ZRString& result, bool quiet);
    // A hook for derived evaluators; returns false here.
    virtual bool EvaluateObject(const ZRString& name, ZRString& result, bool& handled);

public:
    // The next term of an argument list from position, cut at one of the separators outside
    // quotes, parentheses and "//" comments; with collapse, following separators are skipped.
    // An empty term between separators is true; an empty last term is false.
    virtual bool GetNextTerm(const char* text, ZRString& term, int& position,
                             const char* separators, bool collapse);
    // The next token of a statement line, cut at "," or ";" outside quotes.
    virtual bool GetNextToken(const char* text, ZRString& token, int& position);
    // The position of the ")" that closes the first "(" from start on; -1 when none.
    virtual int FindMatchingBraces(const ZRString& text, int start);
    // Trims the text and removes outer parentheses that enclose all of it.
    virtual void RemoveParantheses(ZRString& text);

    void SetVariable(ZRString name, const ZRString& value);
    void SetVariable(ZRString name, const char* value) { SetVariable(name, ZRString(value)); }
    void SetVariable(ZRString name, int value);
    void SetVariable(ZRString name, double value);
    void SetVariable(ZRString name, bool value);
    // Binds the name to the caller's variable, which must outlive the binding.
    void MapVariable(ZRString name, ZRString* value);
    void MapVariable(ZRString name, int* value);
    void MapVariable(ZRString name, double* value);
    void MapVariable(ZRString name, bool* value);

    // Value texts: a number text is empty, "1.#INF00", or a sign followed by digits, "." and
    // "," only. A text that is no number reads as 0; "," counts as ".".
    static bool IsNumber(const ZRString& text, bool flag = false);
    static double ConvertToDouble(const ZRString& text);
    static LONG ConvertToLong(const ZRString& text);
    // True for a positive number, "TRUE" and the localized word for true (resource 3514).
    static bool ConvertToBool(const ZRString& text);

protected:
    bool EvaluateFunc(Func0 func, const ZRString& text, int position, ZRString& result, int depth);
    bool EvaluateFunc(Func1 func, const ZRString& text, int position, ZRString& result, int depth);
    bool EvaluateFunc(Func2 func, const ZRString& text, int position, ZRString& result, int depth);
    bool EvaluateFunc(Func3 func, const ZRString& text, int position, ZRString& result, int depth);
    bool EvaluateFunc(Func4 func, const ZRString& text, int position, ZRString& result, int depth);
    bool EvaluateFunc(FuncRawValue func, const ZRString& text, int position, ZRString& result,
                      int depth);
    bool EvaluateFunc(Func1Depth func, const ZRString& text, int position, ZRString& result,
                      int depth);
    bool EvaluateFunc(FuncRaw2Depth func, const ZRString& text, int position, ZRString& result,
                      int depth);
    bool EvaluateFunc(FuncRaw3Depth func, const ZRString& text, int position, ZRString& result,
                      int depth);
    bool EvaluateFunc(Func3RawDepth func, const ZRString& text, int position, ZRString& result,
                      int depth);

    // One run of a program; its lines append to the output text.
    bool EvaluateCode(const ZRString& program);
    // True when the segment is a statement; index is then the next line to run.
    bool EvaluateBranching(const std::vector<ZRString>& lines, const ZRString& segment,
                           unsigned int& index);
    // The line of the keyword that belongs to the block at start; -1 when the block ends first.
    int FindMatching(const ZRString& keyword, const std::vector<ZRString>& lines,
                     unsigned int start, bool backward);
    // Whether the body of FOREACH runs once more; only OBJECT is a valid parameter.
    bool EvaluateForEach(const ZRString& parameter);
    bool GetNextLine(ZRString text, ZRString& line, int& position);
    bool GetNextSegment(const ZRString& line, ZRString& segment, int& state, int& position);
    // Reads the "Macro" children of the node (attributes Name, Param1, Default1 ...) into the
    // macro table; false when one had no name.
    bool LoadMacros(pugi::xml_node& node);
    bool EvaluateMacro(ZREvaluationMacro* macro, const ZRString& text, int position,
                       ZRString& result, int depth);

    // The rank of the operator that splits the text (one past its first character), -1 when
    // there is none.
    int GetOperator(const char* text, ZRString& op);
    ZRString MakeOperator(char c, char next);
    int GetOperatorRank(const ZRString& op);
    // The function an operator stands for; form 2 for the prefix operator "!", else 0.
    ZRString GetFunctionFromOperator(const ZRString& op, int& form);

    // The upper-cased name before the first "(" (left at position); empty when a "." comes
    // first or there is no "(".
    ZRString GetFunctionName(const ZRString& text, int& position);
    // The text between an opening "(" at the start and a ")" at the end.
    bool ExtractParameters(ZRString text, ZRString& inner);
    // Whether c is escaped by the previous character; previous becomes c.
    bool CheckStringConstant(char& previous, char c);
    // Replaces the escape sequences of a string literal.
    void EvaluateStringConstants(ZRString& text);
    // The next name (letters, digits, "#", "_") or run of other characters from position.
    bool GetNextFormulaToken(const ZRString& text, ZRString& token, int& position, bool& isName);

    typedef std::map<ZRString, ZRString, zr::EvaluatorNameGreater> GlobalMap;
    typedef std::map<ZRString, ZRString> LocalMap;

    GlobalMap m_globalVars;
    std::deque<LocalMap> m_scopes;
    std::map<ZRString, ZRMappedVariable, zr::EvaluatorNameLess> m_mappedVars;
    ZRString m_strLineComment;
    std::map<ZRString, ZREvaluationMacro*> m_macros;
    std::set<ZRString> m_booleanWords;
    ZRString m_strResult;
    std::deque<bool> m_ifStack;
    bool m_bErrorReporting;

private:
    struct Builtins;
    friend struct Builtins;

    void DeleteMacros();
    void CopyMacros(const ZREvaluationEngine& other);
    // Looks a name up as a variable; false when no variable has it.
    bool FindVariable(const ZRString& upperName, ZRString& result);
    void Assign(const ZRString& name, const ZRString& value);
    // The work of Evaluate, which turns what escapes from it into evaluation errors.
    bool EvaluateText(const ZRString& text, ZRString& result, int depth);
    // Counts one loop pass or macro call of the running program against its budget; reports
    // and throws when the budget is spent.
    void CountStep();
    // Reports and ends the run when a text of `length` bytes would pass the limit.
    void CheckTextLength(long long length);
    // Reads the budget and the text limit of the run from the settings.
    void ReadLimits();
    // A new run (or a new evaluation outside runs) reads the settings again when it needs them.
    void ForgetLimits();
    // A message box whose time does not count against the run's time.
    int AskUser(const ZRString& text, UINT type);
    // Reports the text and ends the whole run, however deeply the macros nest.
    [[noreturn]] void AbortRun(const ZRString& message);
    // Turns the exception being handled (not a ZREvaluateException) into an ended run.
    [[noreturn]] void AbortOnException();

    bool m_bAborting = false; // a bound was reached: every nested run ends
    int m_nRunDepth = 0;      // program runs and macro calls in progress
    long long m_nSteps = 0;
    long long m_nStepBudget = -1; // -1 until read from the settings
    long long m_nTextLimit = -1;  // likewise
    long long m_nSecondsLimit = -1;
    std::chrono::steady_clock::time_point m_runStart{};
    std::chrono::steady_clock::duration m_waited{}; // in message boxes since the run began
};
