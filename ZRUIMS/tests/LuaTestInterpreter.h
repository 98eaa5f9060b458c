// The interpreter class "ZRLuaInterpreter" of the tests, on liblua5.2, which the Lua evaluator
// finds by name until the scripting library exists.
#pragma once

namespace zr::test
{
// Enters the class in the program's class list (once per process); from then on
// ZRDll::CreateObject finds it, and keeps finding it for the rest of the process.
void RegisterLuaInterpreter();
// True once RegisterLuaInterpreter ran in this process.
bool IsLuaInterpreterRegistered();
} // namespace zr::test
