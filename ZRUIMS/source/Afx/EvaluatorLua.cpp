// The Lua-backed evaluator: its interpreter, prelude, expression runs and the two tables.
#include "EvaluatorLua.h"

#include "AfxMessageBox.h"
#include "CfxFile.h"
#include "EvaluatorText.h"
#include "GMath.h"
#include "LuaSandbox.h"
#include "ZRColor.h"
#include "ZRDll.h"
#include "ZRFormula.h"
#include "ZRLogManager.h"
#include "ZRLuaInterpreterAbstract.h"
#include "ZRProperty.h"

#include <lua.hpp>

#include <cmath>
#include <cstdint>
#include <optional>

namespace
{
const char kPropertiesTable[] = "Properties";
const char kGlobalsTable[] = "Globals";

// The folder below the installation folder where require finds Lua modules.
ZRString ScriptFolder()
{
    return CfxGetMainInstallationPath() + "/Dat/Scripts/Lua";
}

// The global table of that name on the stack, made anew when the global holds no table. Raw
// accesses only: a metatable that a script put on the globals runs nothing here.
void PushGlobalTable(lua_State* L, const char* name)
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_pushstring(L, name);
    lua_rawget(L, -2);
    if (!lua_istable(L, -1))
    {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushstring(L, name);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

// A number as a 32-bit integer, truncated toward zero and held within the range.
int32_t Truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return INT32_MAX;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// The property of that name when it holds another type goes, so that the value can take it.
void MakeRoomFor(ZRPropertyColl* collection, const char* name, ZRVARTYPE type)
{
    ZRProperty existing;
    if (collection->Get(name, existing) && existing.GetType() != type)
        collection->Delete(name);
}
} // namespace

ZREvaluationEngineLua::ZREvaluationEngineLua()
{
    CreateState();
    m_bDebugLog = false;
    m_bTrimOutputLines = false;
    m_bAnglesInRadians = false;
    m_dLengthFactor = 1.0;
    m_nSetting = 1;
    m_bErrorReporting = true;
}

ZREvaluationEngineLua::~ZREvaluationEngineLua()
{
    DestroyState();
}

void ZREvaluationEngineLua::Init(bool debugLog)
{
    CreateState();
    m_bDebugLog = debugLog;
    m_bAnglesInRadians = false;
    m_dLengthFactor = 1.0;
    m_nSetting = 1;
    m_bErrorReporting = true;
}

lua_State* ZREvaluationEngineLua::State()
{
    return m_pInterpreter != nullptr ? m_pInterpreter->GetLuaState() : nullptr;
}

bool ZREvaluationEngineLua::IsLuaStateOkay()
{
    return State() != nullptr;
}

void ZREvaluationEngineLua::CreateState()
{
    DestroyState();
    CObject* object = ZRDll::CreateObject("ZRLuaInterface.dll", "ZRLuaInterpreter",
                                          RUNTIME_CLASS(ZRLuaInterpreterAbstract));
    m_pInterpreter = dynamic_cast<ZRLuaInterpreterAbstract*>(object);
    if (m_pInterpreter == nullptr)
    {
        // A class of that name that is no interpreter is not used.
        delete object;
        m_pInterpreter = new ZRLuaInterpreterAbstract;
    }
    lua_State* L = State();
    if (L == nullptr)
        return;
    m_pSandbox = std::make_unique<zr::LuaSandbox>(L, std::string(ScriptFolder().GetString()));
    SetRequireSearchPath();
    CreateGlobalsTable();
    CreatePropertiesTable();
}

void ZREvaluationEngineLua::DestroyState()
{
    // The state goes with the interpreter; it gets its own allocator back first.
    if (m_pSandbox != nullptr)
        m_pSandbox->Release();
    delete m_pInterpreter;
    m_pInterpreter = nullptr;
    m_pSandbox.reset();
}

void ZREvaluationEngineLua::CreateTable(const char* table)
{
    lua_State* L = State();
    if (L == nullptr)
        return;
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_pushstring(L, table);
    lua_newtable(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

void ZREvaluationEngineLua::CreatePropertiesTable()
{
    CreateTable(kPropertiesTable);
}

void ZREvaluationEngineLua::CreateGlobalsTable()
{
    CreateTable(kGlobalsTable);
}

void ZREvaluationEngineLua::SetRequireSearchPath()
{
    lua_State* L = State();
    if (L == nullptr)
        return;
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_pushstring(L, "package");
    lua_rawget(L, -2);
    if (lua_istable(L, -1))
    {
        lua_pushstring(L, "path");
        lua_rawget(L, -2);
        ZRString path = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        path += ";" + ScriptFolder() + "/?.lua";
        lua_pushstring(L, "path");
        lua_pushstring(L, path);
        lua_rawset(L, -3);
    }
    lua_pop(L, 2);
}

ZRString ZREvaluationEngineLua::GetInjectionCode()
{
    return "TavrimoLib = require \"System\\\\TavrimoLib\"\n"
           "IIF = TavrimoLib.IIF\n"
           "XOR = TavrimoLib.XOR\n"
           "OR  = TavrimoLib.OR\n"
           "AND = TavrimoLib.AND\n";
}

void ZREvaluationEngineLua::Run(const ZRString& chunk, int results)
{
    std::optional<zr::LuaSandbox::Budget> budget;
    if (m_pSandbox != nullptr)
        budget.emplace(*m_pSandbox);
    m_pInterpreter->RunString(chunk, results);
}

void ZREvaluationEngineLua::SetStandardHeaderLines()
{
    Run(GetInjectionCode(), 0);
    Run(m_strGlobalFunctions, 0);
}

bool ZREvaluationEngineLua::RunExpression(const ZRString& text)
{
    if (!IsLuaStateOkay())
        return false;
    SetStandardHeaderLines();
    Run("return " + text + ";", 1);
    return true;
}

bool ZREvaluationEngineLua::Evaluate(const ZRString& text, ZRString&, int)
{
    return EvaluateBool(text);
}

double ZREvaluationEngineLua::EvaluateDouble(const ZRString& text)
{
    return RunExpression(text) ? m_pInterpreter->PopDouble() : 0.0;
}

bool ZREvaluationEngineLua::EvaluateBool(const ZRString& text)
{
    return RunExpression(text) && m_pInterpreter->PopBool();
}

ZRString ZREvaluationEngineLua::EvaluateString(const ZRString& text)
{
    if (!RunExpression(text))
        return ZRString();
    switch (m_pInterpreter->GetStackTopType())
    {
    case 3:
        return m_pInterpreter->PopBool() ? "true" : "false";
    case 1:
        return ZRString::FromDouble(m_pInterpreter->PopDouble());
    default:
        return m_pInterpreter->PopString();
    }
}

LONG ZREvaluationEngineLua::EvaluateLong(const ZRString& text)
{
    return RunExpression(text) ? m_pInterpreter->PopLong() : 0;
}

bool ZREvaluationEngineLua::EvaluateCode(const ZRString& code)
{
    if (IsLuaStateOkay())
    {
        SetStandardHeaderLines();
        Run(code, 0);
    }
    ReadTable(kGlobalsTable, &m_globals);
    ReadTable(kPropertiesTable, &m_properties);
    return true;
}

bool ZREvaluationEngineLua::ParseProgram(const ZRString& program)
{
    m_strResult.Empty();
    EvaluateCode(program);
    return true;
}

bool ZREvaluationEngineLua::FillTable(const char* table, ZRPropertyColl* collection)
{
    lua_State* L = State();
    if (L == nullptr || collection == nullptr)
        return false;
    PushGlobalTable(L, table);
    for (auto it = collection->EnumProperties(); *it != nullptr; ++it)
    {
        const ZRProperty* property = *it;
        const ZRString name = it.Name();
        switch (property->GetType())
        {
        case ZRVT_INT:
        {
            int value = 0;
            property->GetValue(value);
            lua_pushstring(L, name);
            lua_pushnumber(L, value);
            break;
        }
        case ZRVT_LONG:
        {
            long value = 0;
            property->GetValue(value);
            lua_pushstring(L, name);
            lua_pushnumber(L, lua_Number(value));
            break;
        }
        case ZRVT_DOUBLE:
        {
            double value = 0.0;
            property->GetValue(value);
            lua_pushstring(L, name);
            lua_pushnumber(L, value);
            break;
        }
        case ZRVT_BOOL:
        {
            bool value = false;
            property->GetValue(value);
            lua_pushstring(L, name);
            lua_pushboolean(L, value ? 1 : 0);
            break;
        }
        case ZRVT_STRING:
        {
            ZRString value;
            property->GetValue(value);
            lua_pushstring(L, name);
            lua_pushstring(L, value);
            break;
        }
        case ZRVT_COLOR:
        {
            ZRColor value;
            property->GetValue(value);
            lua_pushstring(L, name);
            lua_pushnumber(L, lua_Number(uint32_t(static_cast<unsigned long>(value))));
            break;
        }
        default:
            continue;
        }
        lua_rawset(L, -3);
    }
    lua_settop(L, 0);
    return true;
}

// Booleans and strings take their own type; a number keeps the type the collection has for the
// key (FLOAT, DOUBLE, or LONG and INT truncated toward zero), is left out under any other type
// and is a DOUBLE under a new key. Keys that are neither strings nor numbers are skipped.
void ZREvaluationEngineLua::ReadTable(const char* table, ZRPropertyColl* collection)
{
    lua_State* L = State();
    if (L == nullptr || collection == nullptr)
        return;
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_pushstring(L, table);
    lua_rawget(L, -2);
    lua_remove(L, -2);
    if (!lua_istable(L, -1))
    {
        lua_pop(L, 1);
        return;
    }
    lua_pushnil(L);
    while (lua_next(L, -2) != 0)
    {
        const int keyType = lua_type(L, -2);
        if (keyType == LUA_TSTRING || keyType == LUA_TNUMBER)
        {
            // A copy of the key is converted, so that the walk keeps its own key.
            lua_pushvalue(L, -2);
            const ZRString name = lua_tostring(L, -1);
            lua_pop(L, 1);
            switch (lua_type(L, -1))
            {
            case LUA_TBOOLEAN:
                MakeRoomFor(collection, name, ZRVT_BOOL);
                collection->Add(name, lua_toboolean(L, -1) != 0);
                break;
            case LUA_TSTRING:
            {
                MakeRoomFor(collection, name, ZRVT_STRING);
                collection->Add(name, ZRString(lua_tostring(L, -1)));
                break;
            }
            case LUA_TNUMBER:
            {
                const double value = lua_tonumber(L, -1);
                ZRProperty existing;
                if (!collection->Get(name, existing))
                    collection->Add(name, value);
                else if (existing.GetType() == ZRVT_FLOAT)
                    collection->Add(name, static_cast<float>(value));
                else if (existing.GetType() == ZRVT_DOUBLE)
                    collection->Add(name, value);
                else if (existing.GetType() == ZRVT_LONG)
                    collection->Add(name, static_cast<long>(Truncated(value)));
                else if (existing.GetType() == ZRVT_INT)
                    collection->Add(name, static_cast<int>(Truncated(value)));
                break;
            }
            default:
                break;
            }
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

template <class Push>
void ZREvaluationEngineLua::AddToTable(const char* table, const ZRString& name, Push push)
{
    lua_State* L = State();
    if (L == nullptr)
        return;
    PushGlobalTable(L, table);
    lua_pushstring(L, name);
    push(L);
    lua_rawset(L, -3);
    lua_settop(L, 0);
}

void ZREvaluationEngineLua::AddToPropertiesTable(const ZRString& name, const ZRString& value)
{
    AddToTable(kPropertiesTable, name, [&](lua_State* L) { lua_pushstring(L, value); });
}

void ZREvaluationEngineLua::AddToPropertiesTable(const ZRString& name, double value)
{
    AddToTable(kPropertiesTable, name, [&](lua_State* L) { lua_pushnumber(L, value); });
}

void ZREvaluationEngineLua::AddToPropertiesTable(const ZRString& name, bool value)
{
    AddToTable(kPropertiesTable, name, [&](lua_State* L) { lua_pushboolean(L, value ? 1 : 0); });
}

void ZREvaluationEngineLua::AddToGlobalsTable(const ZRString& name, const ZRString& value)
{
    AddToTable(kGlobalsTable, name, [&](lua_State* L) { lua_pushstring(L, value); });
}

void ZREvaluationEngineLua::AddToGlobalsTable(const ZRString& name, double value)
{
    AddToTable(kGlobalsTable, name, [&](lua_State* L) { lua_pushnumber(L, value); });
}

void ZREvaluationEngineLua::AddToGlobalsTable(const ZRString& name, bool value)
{
    AddToTable(kGlobalsTable, name, [&](lua_State* L) { lua_pushboolean(L, value ? 1 : 0); });
}

void ZREvaluationEngineLua::SetProperty(const ZRString& name, const ZRString& value)
{
    m_properties.Add(name, value);
    AddToPropertiesTable(name, value);
}

void ZREvaluationEngineLua::SetProperty(const ZRString& name, int value)
{
    m_properties.Add(name, value);
    AddToPropertiesTable(name, double(value));
}

void ZREvaluationEngineLua::SetProperty(const ZRString& name, double value)
{
    m_properties.Add(name, value);
    AddToPropertiesTable(name, value);
}

void ZREvaluationEngineLua::SetProperty(const ZRString& name, bool value)
{
    m_properties.Add(name, value);
    AddToPropertiesTable(name, value);
}

void ZREvaluationEngineLua::SetGlobal(const ZRString& name, const ZRString& value)
{
    m_globals.Add(name, value);
    AddToGlobalsTable(name, value);
}

void ZREvaluationEngineLua::SetGlobal(const ZRString& name, int value)
{
    m_globals.Add(name, value);
    AddToGlobalsTable(name, double(value));
}

void ZREvaluationEngineLua::SetGlobal(const ZRString& name, double value)
{
    m_globals.Add(name, value);
    AddToGlobalsTable(name, value);
}

void ZREvaluationEngineLua::SetGlobal(const ZRString& name, bool value)
{
    m_globals.Add(name, value);
    AddToGlobalsTable(name, value);
}

void ZREvaluationEngineLua::ReadFromPropertiesTable(ZRPropertyColl* properties)
{
    if (properties != nullptr)
        *properties = m_properties;
}

void ZREvaluationEngineLua::ReadFromGlobalsTable(ZRPropertyColl* globals)
{
    if (globals != nullptr)
        *globals = m_globals;
}

bool ZREvaluationEngineLua::LoadProperties(ZRPropertyColl* properties)
{
    if (properties == nullptr)
        return false;
    m_properties = *properties;
    return FillTable(kPropertiesTable, properties);
}

bool ZREvaluationEngineLua::LoadGlobals(ZRPropertyColl* globals)
{
    if (globals == nullptr)
        return false;
    m_globals = *globals;
    return FillTable(kGlobalsTable, globals);
}

bool ZREvaluationEngineLua::GetValueByName(const ZRString&, ZRString&, bool)
{
    return false;
}

bool ZREvaluationEngineLua::EvaluateObject(const ZRString&, ZRString&, bool&)
{
    return false;
}

bool ZREvaluationEngineLua::ExtractVariableNames(const ZRString&, std::vector<ZRString>&)
{
    return true;
}

ZRString ZREvaluationEngineLua::GetGlobalVariable(const ZRString&)
{
    return ZRString();
}

bool ZREvaluationEngineLua::SetErrorReporting(bool on)
{
    const bool previous = m_bErrorReporting;
    m_bErrorReporting = on;
    return previous;
}

bool ZREvaluationEngineLua::IsErrorReporting() const
{
    return m_bErrorReporting;
}

const ZRString& ZREvaluationEngineLua::GetResult()
{
    return m_strResult;
}

void ZREvaluationEngineLua::ReportError(unsigned int stringId)
{
    ZRString text;
    text.LoadString(stringId);
    ReportError(text);
}

void ZREvaluationEngineLua::ReportError(ZRString message)
{
    if (m_bErrorReporting)
        AfxMessageBox(message, MB_OK);
    ZRLogManager::Log("source\\Afx\\EvaluatorLua", 396, ZRLOG_ERROR, "Error in Evaluator: %s",
                      message.GetString());
}

bool ZREvaluationEngineLua::IsDebugLog()
{
    return m_bDebugLog;
}

void ZREvaluationEngineLua::ClearDebugLog()
{
    m_strDebugLog.Empty();
}

void ZREvaluationEngineLua::AddDebugLogEntry(const ZRString& entry)
{
    if (!m_bDebugLog)
        return;
    m_strDebugLog += entry;
    m_strDebugLog += "\r\n";
}

const ZRString& ZREvaluationEngineLua::GetDebugLog()
{
    return m_strDebugLog;
}

void ZREvaluationEngineLua::GetValue(const ZRString& value, ZRString& text)
{
    text = value;
}

void ZREvaluationEngineLua::GetValue(double value, ZRString& text, bool isAngle)
{
    if (!isAngle)
        value *= m_dLengthFactor;
    else if (m_bAnglesInRadians)
        value *= GMath::Rad_per_Deg;
    text = zr::evaluator::NumberText(value);
}

void ZREvaluationEngineLua::GetValue(bool value, ZRString& text)
{
    text = value ? "TRUE" : "FALSE";
}

void ZREvaluationEngineLua::GetValue(int value, ZRString& text)
{
    text.Format("%d", value);
}

void ZREvaluationEngineLua::GetValue(const ZRFormula& value, ZRString& text, bool isAngle)
{
    GetValue(value.GetValue(), text, isAngle);
}
