// Reading a styled renderer's settings: each value keeps the member's current value as its
// default, which is written back when the store has none.
#pragma once

#include "RegistryInfo.h"

namespace zrdisplay
{

template <class T>
void ReadKeptValue(RegistryInfo& reg, const char* key, const char* name, T& value)
{
    const T def = value;
    reg.GetValue(key, name, value, def, true);
}

} // namespace zrdisplay
