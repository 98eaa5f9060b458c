// ZREvaluationEngineBase, the interface that every evaluator of expressions and programs
// answers, so that objects and dialogs need not know which language they talk to.
#pragma once

#include "AfxTypes.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <vector>

class ZRFormula;
class ZRPropertyColl;

// Callers hold a pointer to this interface and delete evaluators through it. The derived
// evaluator's Init sets the flags and the factor; the base only keeps them.
class ZRUIMS_API ZREvaluationEngineBase
{
public:
    // Creates the debug-log and global-functions texts empty.
    ZREvaluationEngineBase();
    ZREvaluationEngineBase(const ZREvaluationEngineBase& other);
    ZREvaluationEngineBase& operator=(const ZREvaluationEngineBase& other);
    virtual ~ZREvaluationEngineBase();

    // Resets the evaluator: debug log as given, trimmed output lines, degrees, length factor 1,
    // error reporting on.
    virtual void Init(bool debugLog) = 0;
    // Evaluates a text into result; false on failure. Callers pass 0 as depth.
    virtual bool Evaluate(const ZRString& text, ZRString& result, int depth) = 0;
    virtual double EvaluateDouble(const ZRString& text) = 0;
    virtual bool EvaluateBool(const ZRString& text) = 0;
    virtual ZRString EvaluateString(const ZRString& text) = 0;
    // A 32-bit integer, as every stored form keeps it.
    virtual LONG EvaluateLong(const ZRString& text) = 0;
    // Makes the values of the collection readable by expressions.
    virtual bool LoadProperties(ZRPropertyColl* properties) = 0;
    // Runs a program text; its output is GetResult afterwards. False on failure.
    virtual bool ParseProgram(const ZRString& program) = 0;
    // Appends the names of the variables that a program sets to names.
    virtual bool ExtractVariableNames(const ZRString& program, std::vector<ZRString>& names) = 0;
    // The value of a global variable; empty when there is none.
    virtual ZRString GetGlobalVariable(const ZRString& name) = 0;
    // Switches message boxes on errors on or off; returns the previous setting.
    virtual bool SetErrorReporting(bool on) = 0;
    virtual bool IsErrorReporting() const = 0;
    // The output of the last program run.
    virtual const ZRString& GetResult() = 0;
    // Reports the text of a string resource as ReportError(ZRString) does.
    virtual void ReportError(unsigned int stringId) = 0;
    // A message box while error reporting is on; always a line in the log.
    virtual void ReportError(ZRString message) = 0;
    virtual bool IsDebugLog() = 0;
    virtual void ClearDebugLog() = 0;
    // While the debug log is on, appends the entry and "\r\n".
    virtual void AddDebugLogEntry(const ZRString& entry) = 0;
    virtual const ZRString& GetDebugLog() = 0;
    // Value texts: a copy of a text; a number times the length factor (or an angle in degrees,
    // converted to radians while that flag is set) with trailing zeros removed; "TRUE" or
    // "FALSE"; "%d"; a formula's current value as a number.
    virtual void GetValue(const ZRString& value, ZRString& text) = 0;
    virtual void GetValue(double value, ZRString& text, bool isAngle) = 0;
    virtual void GetValue(bool value, ZRString& text) = 0;
    virtual void GetValue(int value, ZRString& text) = 0;
    virtual void GetValue(const ZRFormula& value, ZRString& text, bool isAngle) = 0;
    // Program text of shared functions that an evaluator may run before the caller's text.
    virtual void SetGlobalFunctions(ZRString text);

protected:
    bool m_bDebugLog;
    bool m_bTrimOutputLines;
    bool m_bAnglesInRadians; // false: angles are in degrees
    double m_dLengthFactor;
    int m_nSetting; // set to 1 by Init; read by no evaluator of this library
    ZRString m_strDebugLog;
    ZRString m_strGlobalFunctions;
};
