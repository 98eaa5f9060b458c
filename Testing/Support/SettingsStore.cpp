// A fresh, private settings store for one test, so that no test reaches the user's settings.
#include "SettingsStore.h"

#include <cstdlib>

namespace zr::test
{
namespace
{
// The variable that names the settings store's file (see the registry stand-in).
const char* const kVariable = "ZR_REGISTRY";
} // namespace

SettingsStore::SettingsStore() : m_folder("zrsettings")
{
    if (const char* previous = std::getenv(kVariable))
        m_previous = previous;
    ::setenv(kVariable, File().c_str(), 1);
}

SettingsStore::~SettingsStore()
{
    if (m_previous)
        ::setenv(kVariable, m_previous->c_str(), 1);
    else
        ::unsetenv(kVariable);
}

} // namespace zr::test
