// A fresh, private settings store for one test, so that no test reaches the user's settings.
#pragma once

#include "TempFolder.h"

#include <optional>
#include <string>

namespace zr::test
{

// Points the settings store (ZR_REGISTRY) at a new file in a private temporary folder while it
// lives; the previous setting of the variable comes back and the folder goes at the end.
class SettingsStore
{
public:
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The private folder (the store's file lies in it; tests may put more there).
    const TempFolder& Folder() const { return m_folder; }
    // The store's file.
    std::string File() const { return m_folder.File("registry.db"); }

private:
    TempFolder m_folder;
    std::optional<std::string> m_previous;
};

} // namespace zr::test
