// The macro evaluator as an object: life cycle, bindings, expression evaluation, name lookup
// and error reports.
#include "Evaluator.h"

#include "AfxMessageBox.h"
#include "CfxInterfaceUtility.h"
#include "EvaluatorText.h"
#include "GMath.h"
#include "ZRAppInfo.h"
#include "ZRColor.h"
#include "ZRFormula.h"
#include "ZRLogManager.h"
#include "ZRPropertyColl.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <cstring>
#include <ctime>

using zr::evaluator::CAtof;
using zr::evaluator::CAtoi;
using zr::evaluator::NumberText;

ZREvaluateException::~ZREvaluateException() = default;

namespace
{
std::atomic<zr::DocumentGlobalVarSource> g_documentGlobalVars{nullptr};

const int kEvaluatorMaxDepth = 100;
} // namespace

zr::DocumentGlobalVarSource zr::SetDocumentGlobalVarSource(DocumentGlobalVarSource source)
{
    return g_documentGlobalVars.exchange(source);
}

ZRString ZRMappedVariable::ConvertToString() const
{
    ZRString text;
    switch (m_type)
    {
    case ZRVT_INT:
        text.Format("%d", *static_cast<int*>(m_pValue));
        break;
    case ZRVT_DOUBLE:
        text.Format("%lf", *static_cast<double*>(m_pValue));
        break;
    case ZRVT_BOOL:
        text = *static_cast<bool*>(m_pValue) ? "TRUE" : "FALSE";
        break;
    case ZRVT_STRING:
        text = *static_cast<ZRString*>(m_pValue);
        break;
    default:
        break;
    }
    return text;
}

void ZRMappedVariable::SetVar(const ZRString& text)
{
    switch (m_type)
    {
    case ZRVT_INT:
        *static_cast<int*>(m_pValue) = CAtoi(text);
        break;
    case ZRVT_DOUBLE:
        *static_cast<double*>(m_pValue) = CAtof(text);
        break;
    case ZRVT_BOOL:
        *static_cast<bool*>(m_pValue) = ZREvaluationEngine::ConvertToBool(text);
        break;
    case ZRVT_STRING:
        *static_cast<ZRString*>(m_pValue) = text;
        break;
    default:
        break;
    }
}

ZREvaluationEngine::ZREvaluationEngine() : m_strLineComment("//"), m_bErrorReporting(true)
{
    Init(false);
}

ZREvaluationEngine::ZREvaluationEngine(const ZREvaluationEngine& other)
    : ZREvaluationEngineBase(other), m_globalVars(other.m_globalVars), m_scopes(other.m_scopes),
      m_mappedVars(other.m_mappedVars), m_strLineComment(other.m_strLineComment),
      m_booleanWords(other.m_booleanWords), m_strResult(other.m_strResult),
      m_ifStack(other.m_ifStack), m_bErrorReporting(other.m_bErrorReporting)
{
    CopyMacros(other);
}

ZREvaluationEngine& ZREvaluationEngine::operator=(const ZREvaluationEngine& other)
{
    if (this == &other)
        return *this;
    ZREvaluationEngineBase::operator=(other);
    m_globalVars = other.m_globalVars;
    m_scopes = other.m_scopes;
    m_mappedVars = other.m_mappedVars;
    m_strLineComment = other.m_strLineComment;
    DeleteMacros();
    CopyMacros(other);
    m_booleanWords = other.m_booleanWords;
    m_strResult = other.m_strResult;
    m_ifStack = other.m_ifStack;
    m_bErrorReporting = other.m_bErrorReporting;
    return *this;
}

ZREvaluationEngine::~ZREvaluationEngine()
{
    DeleteMacros();
}

void ZREvaluationEngine::DeleteMacros()
{
    for (auto& entry : m_macros)
        delete entry.second;
    m_macros.clear();
}

// Each evaluator owns its macros, so a copy takes duplicates rather than sharing pointers that
// the first destructor would free.
void ZREvaluationEngine::CopyMacros(const ZREvaluationEngine& other)
{
    for (const auto& entry : other.m_macros)
        m_macros[entry.first] = new ZREvaluationMacro(*entry.second);
}

void ZREvaluationEngine::Init(bool debugLog)
{
    m_bDebugLog = debugLog;
    m_bTrimOutputLines = true;
    m_bAnglesInRadians = false;
    m_strLineComment = "//";
    m_dLengthFactor = 1.0;
    m_nSetting = 1;
    m_bErrorReporting = true;

    m_booleanWords.clear();
    m_globalVars.clear();
    DeleteMacros();

    m_booleanWords.insert("TRUE");
    m_booleanWords.insert("FALSE");
    for (unsigned int id : {3514u, 3468u})
    {
        ZRString word;
        word.LoadString(id);
        word.MakeUpper();
        m_booleanWords.insert(word);
    }
}

bool ZREvaluationEngine::Evaluate(const ZRString& text, ZRString& result, int depth)
{
    // An evaluation from outside any run reads the settings again when it needs them.
    if (m_nRunDepth == 0 && depth == 0)
        ForgetLimits();
    try
    {
        const bool ok = EvaluateText(text, result, depth);
        // A value longer than the bound (a literal, or what a derived evaluator made) ends the
        // run like a text that grows.
        CheckTextLength(result.GetLength());
        return ok;
    }
    catch (const ZREvaluateException&)
    {
        // Outside a program run the stop ends here, with the caller.
        if (m_nRunDepth == 0)
            m_bAborting = false;
        throw;
    }
    catch (const std::exception&)
    {
        try
        {
            AbortOnException();
        }
        catch (const ZREvaluateException&)
        {
            if (m_nRunDepth == 0)
                m_bAborting = false;
            throw;
        }
    }
}

bool ZREvaluationEngine::EvaluateText(const ZRString& text, ZRString& result, int depth)
{
    result.Empty();
    if (depth > kEvaluatorMaxDepth)
    {
        ReportError(ZRString(3945u, text));
        throw ZREvaluateException();
    }

    ZRString copy(text);
    copy.Trim();
    if (copy.IsEmpty())
        return true;
    if (IsNumber(copy))
    {
        result = copy;
        return true;
    }
    RemoveParantheses(copy);
    if (IsNumber(copy))
    {
        result = copy;
        return true;
    }

    ZRString op;
    const int split = GetOperator(copy, op);
    if (split >= 0)
    {
        int form = 0;
        ZRString function = GetFunctionFromOperator(op, form);
        ZRString left = copy.Left(split - 1);
        const ZRString right = copy.Mid(split - 1 + op.GetLength());
        if (form == 2)
            left.Empty();
        else if (left.IsEmpty())
            function += "RIGHT";
        else if (right.IsEmpty())
            function += "LEFT";
        ZRString call = function + "(" + left;
        if (!left.IsEmpty())
            call += ",";
        call += right + ")";
        copy = call;
    }

    const int length = copy.GetLength();
    for (char quote : {'"', '\''})
    {
        if (copy[0] != quote)
            continue;
        if (copy[length - 1] != quote)
            return false;
        result = length > 1 ? copy.Mid(1, length - 2) : ZRString();
        EvaluateStringConstants(result);
        return true;
    }

    int position = 0;
    const ZRString name = GetFunctionName(copy, position);
    if (!name.IsEmpty())
    {
        bool found = true;
        const bool ok = DispatchFunction(name, copy, position, result, depth, found);
        if (!found)
        {
            ZRString message;
            message.Format("Function %s not defined!", name.GetString());
            ReportError(message);
            if (m_bErrorReporting)
                throw ZREvaluateException();
            return false;
        }
        if (ok)
            return true;
        ReportError(ZRString(3946u, name, copy));
        if (m_bErrorReporting)
            throw ZREvaluateException();
        return false;
    }

    copy.MakeUpper();
    copy.Trim();
    if (FindVariable(copy, result))
        return true;
    if (copy.Left(7).CompareNoCase("GLOBAL.") == 0)
    {
        const zr::DocumentGlobalVarSource source = g_documentGlobalVars.load();
        return source != nullptr && source(copy.GetField('.', 1), copy.GetField('.', 2), result);
    }
    bool handled = false;
    if (EvaluateObject(copy, result, handled))
        return true;
    return GetValueByName(copy, result, false);
}

bool ZREvaluationEngine::FindVariable(const ZRString& upperName, ZRString& result)
{
    const auto mapped = m_mappedVars.find(upperName);
    if (mapped != m_mappedVars.end())
    {
        result = mapped->second.ConvertToString();
        return true;
    }
    if (!m_scopes.empty())
    {
        const LocalMap& locals = m_scopes.back();
        const auto local = locals.find(upperName);
        if (local != locals.end())
        {
            result = local->second;
            return true;
        }
    }
    const auto global = m_globalVars.find(upperName);
    if (global != m_globalVars.end())
    {
        result = global->second;
        return true;
    }
    if (m_booleanWords.count(upperName) != 0)
    {
        result = upperName;
        return true;
    }
    return false;
}

bool ZREvaluationEngine::GetValueByName(const ZRString& name, ZRString& result, bool quiet)
{
    if (name == "$DATE" || name == "$TIME")
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char buffer[128] = "";
        std::strftime(buffer, sizeof buffer, name == "$DATE" ? "%x" : "%X", &local);
        result = buffer;
        return true;
    }
    if (name == "$DEF_PI")
    {
        GetValue(GMath::Pi, result, false);
        return true;
    }
    if (name == "$TVCD_VERSION")
    {
        ZRString version(AppInfo().ExeVer());
        version.Remove('.');
        GetValue(CAtoi(version), result);
        return true;
    }
    if (!quiet)
    {
        ZRString message;
        message.Format("Variable %s unknown", name.GetString());
        ReportError(message);
    }
    return false;
}

bool ZREvaluationEngine::EvaluateObject(const ZRString& name, ZRString& result, bool& handled)
{
    return false;
}

double ZREvaluationEngine::EvaluateDouble(const ZRString& text)
{
    ZRString result;
    Evaluate(text, result, 0);
    return ConvertToDouble(result);
}

bool ZREvaluationEngine::EvaluateBool(const ZRString& text)
{
    ZRString result;
    Evaluate(text, result, 0);
    return ConvertToBool(result);
}

ZRString ZREvaluationEngine::EvaluateString(const ZRString& text)
{
    ZRString result;
    Evaluate(text, result, 0);
    return result;
}

LONG ZREvaluationEngine::EvaluateLong(const ZRString& text)
{
    ZRString result;
    Evaluate(text, result, 0);
    return ConvertToLong(result);
}

bool ZREvaluationEngine::LoadProperties(ZRPropertyColl* properties)
{
    if (properties == nullptr)
        return true;
    for (auto it = properties->EnumProperties(); *it != nullptr; ++it)
    {
        const ZRProperty* property = *it;
        ZRString name = it.Name();
        name.MakeUpper();
        ZRString value;
        switch (property->GetType())
        {
        case ZRVT_INT:
        case ZRVT_LONG:
        {
            if (property->GetType() == ZRVT_INT)
            {
                int v = 0;
                property->GetValue(v);
                value.Format("%d", v);
            }
            else
            {
                long v = 0;
                property->GetValue(v);
                value.Format("%d", static_cast<int>(v));
            }
            break;
        }
        case ZRVT_DOUBLE:
        {
            double v = 0.0;
            property->GetValue(v);
            value.Format("%lf", v);
            break;
        }
        case ZRVT_BOOL:
        {
            bool v = false;
            property->GetValue(v);
            value = v ? "TRUE" : "FALSE";
            break;
        }
        case ZRVT_STRING:
            property->GetValue(value);
            break;
        case ZRVT_COLOR:
        {
            ZRColor v;
            property->GetValue(v);
            value.Format("%d",
                         static_cast<int>(static_cast<uint32_t>(static_cast<unsigned long>(v))));
            break;
        }
        default:
            continue;
        }
        m_globalVars.insert_or_assign(name, value);
    }
    return true;
}

bool ZREvaluationEngine::ParseProgram(const ZRString& program)
{
    m_strResult.Empty();
    return EvaluateCode(program);
}

bool ZREvaluationEngine::ExtractVariableNames(const ZRString& program, std::vector<ZRString>& names)
{
    m_strResult.Empty();
    struct Restore
    {
        ZREvaluationEngine* e;
        bool previous;
        ~Restore() { e->SetErrorReporting(previous); }
    } restore{this, SetErrorReporting(false)};
    const bool ok = EvaluateCode(program);
    try
    {
        for (const auto& entry : m_globalVars)
            names.push_back(entry.first);
    }
    catch (const std::exception&)
    {
        return false;
    }
    return ok;
}

ZRString ZREvaluationEngine::GetGlobalVariable(const ZRString& name)
{
    const auto found = m_globalVars.find(name);
    return found != m_globalVars.end() ? found->second : ZRString();
}

bool ZREvaluationEngine::SetErrorReporting(bool on)
{
    const bool previous = m_bErrorReporting;
    m_bErrorReporting = on;
    return previous;
}

bool ZREvaluationEngine::IsErrorReporting() const
{
    return m_bErrorReporting;
}

const ZRString& ZREvaluationEngine::GetResult()
{
    return m_strResult;
}

void ZREvaluationEngine::ReportError(unsigned int stringId)
{
    ZRString text;
    text.LoadString(stringId);
    ReportError(text);
}

void ZREvaluationEngine::ReportError(ZRString message)
{
    if (m_bErrorReporting)
        AskUser(message, MB_OK);
    ZRLogManager::Log("source\\Afx\\Evaluator", 406, ZRLOG_ERROR, "Error in Evaluator: %s",
                      message.GetString());
}

bool ZREvaluationEngine::IsDebugLog()
{
    return m_bDebugLog;
}

void ZREvaluationEngine::ClearDebugLog()
{
    m_strDebugLog.Empty();
}

void ZREvaluationEngine::AddDebugLogEntry(const ZRString& entry)
{
    // A full log takes no more entries: it must not end the program it records.
    if (!m_bDebugLog ||
        static_cast<long long>(m_strDebugLog.GetLength()) + entry.GetLength() + 2 >
            kDefaultTextLimit)
        return;
    m_strDebugLog += entry;
    m_strDebugLog += "\r\n";
}

const ZRString& ZREvaluationEngine::GetDebugLog()
{
    return m_strDebugLog;
}

void ZREvaluationEngine::GetValue(const ZRString& value, ZRString& text)
{
    text = value;
}

void ZREvaluationEngine::GetValue(double value, ZRString& text, bool isAngle)
{
    if (!isAngle)
        value *= m_dLengthFactor;
    else if (m_bAnglesInRadians)
        value *= GMath::Rad_per_Deg;
    text = NumberText(value);
}

void ZREvaluationEngine::GetValue(bool value, ZRString& text)
{
    text = value ? "TRUE" : "FALSE";
}

void ZREvaluationEngine::GetValue(int value, ZRString& text)
{
    text.Format("%d", value);
}

void ZREvaluationEngine::GetValue(const ZRFormula& value, ZRString& text, bool isAngle)
{
    GetValue(value.GetValue(), text, isAngle);
}

void ZREvaluationEngine::SetVariable(ZRString name, const ZRString& value)
{
    m_globalVars.insert_or_assign(name, value);
}

void ZREvaluationEngine::SetVariable(ZRString name, int value)
{
    ZRString text;
    text.Format("%d", value);
    SetVariable(name, text);
}

void ZREvaluationEngine::SetVariable(ZRString name, double value)
{
    ZRString text;
    text.Format("%lf", value);
    SetVariable(name, text);
}

void ZREvaluationEngine::SetVariable(ZRString name, bool value)
{
    SetVariable(name, ZRString(value ? "TRUE" : "FALSE"));
}

void ZREvaluationEngine::MapVariable(ZRString name, ZRString* value)
{
    m_mappedVars.insert_or_assign(name, ZRMappedVariable(value));
}

void ZREvaluationEngine::MapVariable(ZRString name, int* value)
{
    m_mappedVars.insert_or_assign(name, ZRMappedVariable(value));
}

void ZREvaluationEngine::MapVariable(ZRString name, double* value)
{
    m_mappedVars.insert_or_assign(name, ZRMappedVariable(value));
}

void ZREvaluationEngine::MapVariable(ZRString name, bool* value)
{
    m_mappedVars.insert_or_assign(name, ZRMappedVariable(value));
}

bool ZREvaluationEngine::IsNumber(const ZRString& text, bool flag)
{
    ZRString copy(text);
    copy.Trim();
    if (copy.IsEmpty() || copy == "1.#INF00")
        return true;
    int i = 0;
    if (copy[0] == '+' || copy[0] == '-')
        i = 1;
    if (i == copy.GetLength())
        return false;
    for (; i < copy.GetLength(); ++i)
        if (std::strchr("0123456789.,", copy[i]) == nullptr)
            return false;
    return true;
}

double ZREvaluationEngine::ConvertToDouble(const ZRString& text)
{
    if (text == "1.#INF00" || !IsNumber(text))
        return 0.0;
    ZRString copy(text);
    copy.Replace(',', '.');
    return CAtof(copy);
}

LONG ZREvaluationEngine::ConvertToLong(const ZRString& text)
{
    if (text == "1.#INF00" || !IsNumber(text))
        return 0;
    ZRString copy(text);
    copy.Replace(',', '.');
    return static_cast<LONG>(CAtoi(copy));
}

bool ZREvaluationEngine::ConvertToBool(const ZRString& text)
{
    ZRString copy(text);
    copy.MakeUpper();
    copy.Trim();
    if (CAtof(copy) > 0.0 || copy == "TRUE")
        return true;
    ZRString word;
    if (!word.LoadString(3514))
        return false;
    word.MakeUpper();
    return copy == word;
}
