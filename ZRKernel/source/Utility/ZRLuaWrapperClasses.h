// The process-wide list of Lua wrapper class prototypes.
#pragma once

#include "ZRKernelExport.h"

class ZRLuaObjectAbstract;
class ZRLuaScriptAbstract;

// Prototypes of the wrapper classes in the order their registrars ran. The list does not
// own the prototypes.
class ZRKERNEL_API ZRLuaWrapperClasses
{
public:
    // Appends a prototype; a null pointer is kept too and skipped by Register.
    static void AddWrapperClass(ZRLuaObjectAbstract* prototype);
    static unsigned GetNumberOfWrapperClasses();
    // Entry i, or null when i is beyond the list.
    static ZRLuaObjectAbstract* GetWrapperClass(unsigned i);
    // Lets every prototype register its class with the script, in list order.
    static void Register(ZRLuaScriptAbstract* script);
};
