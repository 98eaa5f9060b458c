// A small interpreter on liblua5.2 that behaves as the scripting library's does towards the
// evaluator: chunks run in protected mode, errors logged and shown, results popped.
#include "LuaTestInterpreter.h"

#include "AfxMessageBox.h"
#include "ZRLogManager.h"
#include "ZRLuaInterpreterAbstract.h"

#include <lua.hpp>

#include <memory>

class ZRLuaInterpreter : public ZRLuaInterpreterAbstract
{
    DECLARE_DYNCREATE(ZRLuaInterpreter)

public:
    ZRLuaInterpreter() : m_state(luaL_newstate())
    {
        if (m_state != nullptr)
            luaL_openlibs(m_state);
    }
    ~ZRLuaInterpreter() override
    {
        if (m_state != nullptr)
            lua_close(m_state);
    }

    void RunString(ZRString code, int results) override
    {
        if (m_state == nullptr)
            return;
        if (luaL_loadstring(m_state, code) != LUA_OK)
        {
            PopAndShowError();
            return;
        }
        lua_checkstack(m_state, results);
        if (lua_pcallk(m_state, 0, results, 0, 0, nullptr) != LUA_OK)
            PopAndShowError();
    }
    lua_State* GetLuaState() override { return m_state; }
    bool PopBool() override
    {
        const bool value = lua_toboolean(m_state, -1) == 1;
        lua_settop(m_state, 0);
        return value;
    }
    double PopDouble() override
    {
        const double value = lua_tonumberx(m_state, -1, nullptr);
        lua_settop(m_state, 0);
        return value;
    }
    LONG PopLong() override
    {
        const LONG value = LONG(lua_tonumberx(m_state, -1, nullptr));
        lua_settop(m_state, 0);
        return value;
    }
    ZRString PopString() override
    {
        const char* text = lua_tolstring(m_state, -1, nullptr);
        ZRString value = text != nullptr ? text : "";
        lua_settop(m_state, 0);
        return value;
    }
    int GetStackTopType() override
    {
        switch (lua_type(m_state, -1))
        {
        case LUA_TBOOLEAN:
            return 3;
        case LUA_TNUMBER:
            return 1;
        case LUA_TSTRING:
            return 2;
        default:
            return 0;
        }
    }

private:
    void PopAndShowError()
    {
        const char* text = lua_tolstring(m_state, -1, nullptr);
        ZRString message =
            ZRString("Error during script-evaluation: ") + (text != nullptr ? text : "");
        lua_pop(m_state, 1);
        ZRLogManager::Log("LuaInterfaceImplementation", 2006, ZRLOG_ERROR, "%s",
                          message.GetString());
        AfxMessageBox(message, MB_OK);
    }

    lua_State* m_state;
};

// The class record without the static registration of IMPLEMENT_DYNCREATE, so that a test can
// see the evaluator without any interpreter first.
CObject* ZRLuaInterpreter::CreateObject()
{
    return new ZRLuaInterpreter;
}
CRuntimeClass ZRLuaInterpreter::classZRLuaInterpreter = {
    "ZRLuaInterpreter", int(sizeof(ZRLuaInterpreter)), 0xFFFFu, &ZRLuaInterpreter::CreateObject,
    &ZRLuaInterpreterAbstract::classZRLuaInterpreterAbstract};
CRuntimeClass* ZRLuaInterpreter::GetThisClass()
{
    return &classZRLuaInterpreter;
}
CRuntimeClass* ZRLuaInterpreter::GetRuntimeClass() const
{
    return &classZRLuaInterpreter;
}

namespace
{
std::unique_ptr<zr::ClassRegistration>& Registration()
{
    static std::unique_ptr<zr::ClassRegistration> registration;
    return registration;
}
} // namespace

void zr::test::RegisterLuaInterpreter()
{
    if (Registration() == nullptr)
        Registration() = std::make_unique<zr::ClassRegistration>(RUNTIME_CLASS(ZRLuaInterpreter));
}

bool zr::test::IsLuaInterpreterRegistered()
{
    return Registration() != nullptr;
}
