// The abstract bases through which the scripting library's script contexts, registrars and
// Lua wrapper classes meet the kernel.
#pragma once

#include "ZRKernelExport.h"

// One script context, in which wrapper classes are registered.
class ZRKERNEL_API ZRLuaScriptAbstract
{
public:
    ZRLuaScriptAbstract() = default;
    ZRLuaScriptAbstract(const ZRLuaScriptAbstract&) = default;
    ZRLuaScriptAbstract& operator=(const ZRLuaScriptAbstract&) = default;
    virtual ~ZRLuaScriptAbstract();
};

// Base of the registrar objects: one per wrapper class, created when the scripting library
// loads; its constructor hands a prototype of its class to ZRLuaWrapperClasses.
class ZRKERNEL_API ZRLuaRegistrarAbstract
{
public:
    ZRLuaRegistrarAbstract() = default;
    ZRLuaRegistrarAbstract(const ZRLuaRegistrarAbstract&) = default;
    ZRLuaRegistrarAbstract& operator=(const ZRLuaRegistrarAbstract&) = default;
    virtual ~ZRLuaRegistrarAbstract();
};

// Base of every Lua wrapper class.
class ZRKERNEL_API ZRLuaObjectAbstract
{
public:
    ZRLuaObjectAbstract() = default;
    ZRLuaObjectAbstract(const ZRLuaObjectAbstract&) = default;
    ZRLuaObjectAbstract& operator=(const ZRLuaObjectAbstract&) = default;
    virtual ~ZRLuaObjectAbstract();
    // Registers the wrapper's Lua class with the script.
    virtual void DoWrapping(ZRLuaScriptAbstract* script) = 0;
};
