// The process-wide list of Lua wrapper class prototypes.
#include "ZRLuaWrapperClasses.h"

#include "ZRLuaObjectAbstract.h"

#include <cstddef>
#include <vector>

namespace
{
// Registrars of other libraries run while those load, after the kernel; a function-local
// list exists by then whatever the order of static initialisation.
std::vector<ZRLuaObjectAbstract*>& Prototypes()
{
    static std::vector<ZRLuaObjectAbstract*> prototypes;
    return prototypes;
}
} // namespace

void ZRLuaWrapperClasses::AddWrapperClass(ZRLuaObjectAbstract* prototype)
{
    Prototypes().push_back(prototype);
}

unsigned ZRLuaWrapperClasses::GetNumberOfWrapperClasses()
{
    return unsigned(Prototypes().size());
}

ZRLuaObjectAbstract* ZRLuaWrapperClasses::GetWrapperClass(unsigned i)
{
    return i < Prototypes().size() ? Prototypes()[i] : nullptr;
}

void ZRLuaWrapperClasses::Register(ZRLuaScriptAbstract* script)
{
    // By index: a prototype that registers further classes while wrapping must not
    // invalidate the walk.
    std::vector<ZRLuaObjectAbstract*>& prototypes = Prototypes();
    for (std::size_t i = 0; i < prototypes.size(); ++i)
        if (prototypes[i] != nullptr)
            prototypes[i]->DoWrapping(script);
}
