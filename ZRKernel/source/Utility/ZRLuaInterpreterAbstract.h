// The interface of the Lua interpreter that the scripting library implements.
#pragma once

#include "CObject.h"
#include "ZRKernelExport.h"
#include "ZRString.h"

struct lua_State;
class ZRLuaScriptAbstract;

// The interpreter as the rest of the system sees it. The scripting library's interpreter
// derives from it and overrides every operation; this base runs nothing and pops nothing, so
// it can stand in when no real interpreter is available.
class ZRKERNEL_API ZRLuaInterpreterAbstract : public CObject
{
    DECLARE_DYNCREATE(ZRLuaInterpreterAbstract)

public:
    ZRLuaInterpreterAbstract() = default;
    ~ZRLuaInterpreterAbstract() override;

    // Reads the text file and runs its content as RunString does.
    virtual void RunFile(ZRString path, int results);
    // Compiles and runs the text as one chunk, keeping `results` return values on the Lua
    // stack; a compile or run error is shown to the user.
    virtual void RunString(ZRString code, int results);
    // The Lua state, or null when there is none.
    virtual lua_State* GetLuaState();
    // The script context in which the wrapper classes are registered.
    virtual ZRLuaScriptAbstract* GetScript();
    // The value on the top of the stack in that type; the whole stack is emptied afterwards.
    virtual bool PopBool();
    virtual double PopDouble();
    virtual LONG PopLong();
    virtual ZRString PopString();
    // Type of the top value: 1 number, 2 string, 3 boolean, 0 anything else.
    virtual int GetStackTopType();

    // The scene object on whose behalf the next run's script works.
    void SetCurrentObject(CObject* object) { currentObject = object; }

protected:
    CObject* currentObject = nullptr;
};
