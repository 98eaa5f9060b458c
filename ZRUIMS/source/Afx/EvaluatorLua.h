// ZREvaluationEngineLua, the evaluator that answers the evaluator interface with Lua: each
// evaluation runs the prelude, the owner's global functions and the expression or code in one
// Lua state, with the property collections as the Lua tables "Properties" and "Globals".
#pragma once

#include "ZREvaluationEngineBase.h"
#include "ZRPropertyColl.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <memory>

struct lua_State;
class ZRLuaInterpreterAbstract;

namespace zr
{
class LuaSandbox;
}

// The interpreter comes by class name "ZRLuaInterpreter" from "ZRLuaInterface.dll"; without that
// library its harmless base stands in and every evaluation gives its default (false, 0, an empty
// text) without a message. The evaluator owns its interpreter and is therefore not copyable.
//
// The state is narrowed as zr::LuaSandbox describes (no io, os only for time, date and clock, no
// C modules, require only of Lua files below "Dat/Scripts/Lua" of the installation folder), and
// each chunk runs within an instruction and memory budget. Compile and run errors are the
// interpreter's to report.
class ZRUIMS_API ZREvaluationEngineLua : public ZREvaluationEngineBase
{
public:
    ZREvaluationEngineLua();
    ZREvaluationEngineLua(const ZREvaluationEngineLua&) = delete;
    ZREvaluationEngineLua& operator=(const ZREvaluationEngineLua&) = delete;
    ~ZREvaluationEngineLua() override;

    // A new interpreter; debug log as given, degrees, length factor 1, error reporting on.
    void Init(bool debugLog) override;
    // The expression's truth value; result and depth are not used.
    bool Evaluate(const ZRString& text, ZRString& result, int depth) override;
    double EvaluateDouble(const ZRString& text) override;
    bool EvaluateBool(const ZRString& text) override;
    // A boolean gives "true" or "false", a number ZRString::FromDouble, anything else the
    // interpreter's text of it.
    ZRString EvaluateString(const ZRString& text) override;
    LONG EvaluateLong(const ZRString& text) override;
    // Copies the collection and writes it into "Properties"; false without a Lua state.
    bool LoadProperties(ZRPropertyColl* properties) override;
    // Empties the result, runs the code and reads both tables back. Always true.
    bool ParseProgram(const ZRString& program) override;
    // Names are not extracted from Lua code: true, list unchanged.
    bool ExtractVariableNames(const ZRString& program, std::vector<ZRString>& names) override;
    ZRString GetGlobalVariable(const ZRString& name) override;
    bool SetErrorReporting(bool on) override;
    bool IsErrorReporting() const override;
    const ZRString& GetResult() override;
    void ReportError(unsigned int stringId) override;
    // A message box while error reporting is on; always the log line "Error in Evaluator: %s".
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

    // As LoadProperties, with the collection's copy kept as the globals and the table "Globals".
    virtual bool LoadGlobals(ZRPropertyColl* globals);
    // Hooks for derived evaluators that answer names; false here.
    virtual bool GetValueByName(const ZRString& name, ZRString& text, bool quiet);
    virtual bool EvaluateObject(const ZRString& name, ZRString& text, bool& handled);

    // One key of "Properties" (or "Globals") and of its collection: texts as strings, int and
    // double as numbers, bool as a boolean.
    void SetProperty(const ZRString& name, const ZRString& value);
    void SetProperty(const ZRString& name, int value);
    void SetProperty(const ZRString& name, double value);
    void SetProperty(const ZRString& name, bool value);
    void SetGlobal(const ZRString& name, const ZRString& value);
    void SetGlobal(const ZRString& name, int value);
    void SetGlobal(const ZRString& name, double value);
    void SetGlobal(const ZRString& name, bool value);
    // Copy the properties or globals (as the last code left them) into the caller's collection.
    void ReadFromPropertiesTable(ZRPropertyColl* properties);
    void ReadFromGlobalsTable(ZRPropertyColl* globals);
    // The interpreter, so that the caller can set its current object before evaluating.
    ZRLuaInterpreterAbstract* GetLuaInterpreter() { return m_pInterpreter; }

protected:
    bool IsLuaStateOkay();
    void CreateState();
    void DestroyState();
    void CreatePropertiesTable();
    void CreateGlobalsTable();
    // The first two steps of every evaluation: the prelude, then the global functions.
    void SetStandardHeaderLines();
    // Adds the script folder to package.path.
    void SetRequireSearchPath();
    // The prelude that loads TavrimoLib and makes IIF, XOR, OR and AND global.
    ZRString GetInjectionCode();
    // Runs prelude, global functions and code, then reads both tables back.
    bool EvaluateCode(const ZRString& code);
    // Writes the collection into the global table of that name; false without a state or
    // collection.
    bool FillTable(const char* table, ZRPropertyColl* collection);
    // Reads the global table of that name into the collection (see the source for the types).
    void ReadTable(const char* table, ZRPropertyColl* collection);
    void AddToPropertiesTable(const ZRString& name, const ZRString& value);
    void AddToPropertiesTable(const ZRString& name, double value);
    void AddToPropertiesTable(const ZRString& name, bool value);
    void AddToGlobalsTable(const ZRString& name, const ZRString& value);
    void AddToGlobalsTable(const ZRString& name, double value);
    void AddToGlobalsTable(const ZRString& name, bool value);

    ZRPropertyColl m_properties;
    ZRPropertyColl m_globals;
    ZRLuaInterpreterAbstract* m_pInterpreter = nullptr;
    ZRString m_strResult;
    bool m_bErrorReporting = true;

private:
    lua_State* State();
    // Runs one chunk through the interpreter within the sandbox's budgets.
    void Run(const ZRString& chunk, int results);
    // Leaves the result of the expression on the stack for the interpreter's pop operations;
    // false (nothing run) without a Lua state.
    bool RunExpression(const ZRString& text);
    void CreateTable(const char* table);
    template <class Push> void AddToTable(const char* table, const ZRString& name, Push push);

    std::unique_ptr<zr::LuaSandbox> m_pSandbox;
};
