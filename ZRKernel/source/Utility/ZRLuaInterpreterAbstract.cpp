// The harmless base of the Lua interpreter interface.
#include "ZRLuaInterpreterAbstract.h"

IMPLEMENT_DYNCREATE(ZRLuaInterpreterAbstract, CObject)

ZRLuaInterpreterAbstract::~ZRLuaInterpreterAbstract() = default;

void ZRLuaInterpreterAbstract::RunFile(ZRString, int) {}

void ZRLuaInterpreterAbstract::RunString(ZRString, int) {}

lua_State* ZRLuaInterpreterAbstract::GetLuaState()
{
    return nullptr;
}

ZRLuaScriptAbstract* ZRLuaInterpreterAbstract::GetScript()
{
    return nullptr;
}

bool ZRLuaInterpreterAbstract::PopBool()
{
    return false;
}

double ZRLuaInterpreterAbstract::PopDouble()
{
    return 0.0;
}

LONG ZRLuaInterpreterAbstract::PopLong()
{
    return 0;
}

ZRString ZRLuaInterpreterAbstract::PopString()
{
    return ZRString();
}

int ZRLuaInterpreterAbstract::GetStackTopType()
{
    return 0;
}
