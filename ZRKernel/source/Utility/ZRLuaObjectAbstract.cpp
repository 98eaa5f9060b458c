// The abstract bases of the scripting library's classes.
#include "ZRLuaObjectAbstract.h"

ZRLuaScriptAbstract::~ZRLuaScriptAbstract() = default;

ZRLuaRegistrarAbstract::~ZRLuaRegistrarAbstract() = default;

ZRLuaObjectAbstract::~ZRLuaObjectAbstract() = default;
