// The start-up switches: auto-save settings, splash rotation, layout reset, family scan keys.
#include "ZRStartupOptions.h"

#include "RegistryInfo.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <string>
#include <strings.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
constexpr const char* kAutoSave = "Velmora\\Settings\\AutoSave";
constexpr const char* kStartup = "Velmora\\Settings\\Startup";
constexpr const char* kWorkSpace = "Velmora\\BCGWorkSpace";
constexpr const char* kRibbon = "Velmora\\BCGWorkSpace\\BCGRibbonBar-59398";
constexpr const char* kBrowsers = "Velmora\\Settings\\Browsers";
constexpr const char* kScanCD = "ObjectBrowser\\ScanCD";

bool LessNoCase(const std::string& a, const std::string& b)
{
    const int c = strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
}

// The sub-keys of a key, read before any of them is deleted.
std::vector<std::string> SubKeys(RegistryInfo& reg, const char* key)
{
    std::vector<std::string> names;
    if (!reg.BeginEnumKeys(key))
        return names;
    char name[256];
    while (reg.EnumKeys(name, sizeof name))
        names.emplace_back(name);
    return names;
}
} // namespace

ZRStartupOptions::AutoSave ZRStartupOptions::ReadAutoSaveSettings()
{
    AutoSave autoSave;
    RegistryInfo reg;
    reg.GetValue(kAutoSave, "Enable", autoSave.enabled, true, true);
    reg.GetValue(kAutoSave, "Intervall", autoSave.interval, 20, true);
    return autoSave;
}

void ZRStartupOptions::WriteAutoSaveSettings(const AutoSave& autoSave, bool resetAfterSave)
{
    RegistryInfo reg;
    reg.SetValue(kAutoSave, "Enable", autoSave.enabled);
    reg.SetValue(kAutoSave, "Intervall", autoSave.interval);
    reg.SetValue(kAutoSave, "ResetAfterSave", resetAfterSave);
}

ZRString ZRStartupOptions::FindStartupBitmap(const ZRString& programFolder)
{
    RegistryInfo reg;
    CString setting;
    reg.GetValue(kStartup, "StartupBitmap", setting, "", true);
    if (setting.IsEmpty())
        return ZRString();
    std::string value(setting.GetString());
    std::replace(value.begin(), value.end(), '\\', '/');
    fs::path picture(value);
    if (!picture.has_parent_path())
        picture = fs::path(std::string(programFolder.GetString())) / picture.filename();

    const std::string pattern = picture.stem().string() + "*" + picture.extension().string();
    std::vector<std::string> matches;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(picture.parent_path(), ec))
    {
        if (entry.is_regular_file(ec) &&
            fnmatch(pattern.c_str(), entry.path().filename().c_str(), FNM_CASEFOLD) == 0)
            matches.push_back(entry.path().string());
    }
    if (matches.empty())
        return ZRString();
    std::sort(matches.begin(), matches.end(), LessNoCase);
    size_t chosen = 0;
    if (matches.size() > 1)
    {
        int last = 0;
        reg.GetValue(kStartup, "LastBitmap", last, 0, true);
        chosen = static_cast<size_t>(std::max(last, -1) + 1) % matches.size();
        reg.SetValue(kStartup, "LastBitmap", static_cast<int>(chosen));
    }
    return ZRString(matches[chosen].c_str());
}

void ZRStartupOptions::ResetRibbonWorkspace()
{
    RegistryInfo reg;
    int reset = 0, resetQat = 0, resetCustomization = 0, resetAccelerators = 0;
    reg.GetValue(kWorkSpace, "Reset", reset, 0, true);
    reg.GetValue(kWorkSpace, "ResetQAT", resetQat, 0, true);
    reg.GetValue(kWorkSpace, "ResetCustomization", resetCustomization, 0, true);
    reg.GetValue(kWorkSpace, "ResetAccelerators", resetAccelerators, 0, true);
    if (reset == 0)
        return;

    for (const char* value : {"Reset", "ResetQAT", "ResetCustomization", "ResetAccelerators"})
        reg.DeleteValue(kWorkSpace, value);
    for (const char* key : {"Velmora\\Settings\\Browsers\\MaterialBrowserExModal",
                            "Velmora\\Settings\\Browsers\\ModalBrowser"})
    {
        reg.DeleteValue(key, "SizeX");
        reg.DeleteValue(key, "SizeY");
    }
    reg.DeleteKey("Velmora\\Settings\\Dialogs", true);
    reg.DeleteKey("Velmora\\Settings\\Layout", true);
    for (const char* key :
         {"Velmora\\Settings\\Browsers\\MaterialBrowserEx",
          "Velmora\\Settings\\Browsers\\MaterialBrowserExModal",
          "Velmora\\Settings\\Browsers\\RAZEBrowser", "Velmora\\Settings\\Browsers\\ObjectBrowser"})
        reg.DeleteValue(key, "SplitMain");
    reg.DeleteValue("Velmora\\Settings\\Browsers\\RAZEBrowser", "SplitSub");
    reg.DeleteKey("Velmora\\Settings\\Browsers\\ObjectBrowser\\List", true);

    static const char* const kColumnKeys[] = {
        "RazeBrowser\\DisplayFieldsSearch",        "RazeBrowser\\DisplayFieldsRange",
        "RazeBrowser\\DisplayFieldsArticle",       "RazeBrowser\\DisplayFieldsProdGrp",
        "RazeBrowser\\DisplayFieldsCommodityGrp",  "RazeBrowser\\DisplayFieldsProdLine",
        "RazeBrowser\\DisplayManufacturer",        "RazeBrowser\\DisplayType",
        "MaterialBrowserEx\\DisplayFieldsMaterial", "MaterialBrowserEx\\DisplayFieldsCatalog",
        "FamilyBrowser\\DisplayFamSourceList",     "FamilyBrowser\\DisplayFamList",
        "FamilyBrowser\\DisplayFieldsKatalogs",    "FamilyBrowser\\DisplayFieldsKatalog",
        "ObjectBrowser\\DisplayFieldsKatalogs",    "ObjectBrowser\\DisplayFieldsKatalog",
        "ObjectBrowser\\DisplayHistoryFiles",      "ObjectBrowser\\DisplayFieldsFiles",
        "ObjectBrowser\\DisplayFieldsSearch",      "ObjectBrowser\\DisplayFieldsRange",
    };
    for (const char* key : kColumnKeys)
        reg.DeleteKey((std::string(kBrowsers) + "\\" + key).c_str(), true);

    if (resetQat != 0 && resetCustomization != 0 && resetAccelerators != 0)
    {
        reg.DeleteKey(kWorkSpace, true);
        return;
    }

    static const char* const kLayoutPrefixes[] = {
        "BCGPBaseControlBar-", "BCGPControlBar-",       "BCGPDockManager-",
        "BCGPDialog-",         "WindowPlacement",       "BCGToolbarParameters",
        "ControlBars-Summary", "Skin",                  "BCGToolBar-",
    };
    std::vector<std::string> doomed;
    for (const std::string& name : SubKeys(reg, kWorkSpace))
    {
        for (const char* prefix : kLayoutPrefixes)
            if (name.rfind(prefix, 0) == 0)
            {
                doomed.push_back(name);
                break;
            }
    }
    reg.DeleteValue(kRibbon, "IsMinimized");
    reg.DeleteValue(kRibbon, "QuickAccessToolbarOnTop");
    if (resetAccelerators != 0)
        doomed.emplace_back("BCGKeyboard-0");
    if (resetCustomization != 0)
        reg.DeleteValue(kRibbon, "CustomizationData");
    if (resetQat != 0)
        reg.DeleteValue(kRibbon, "QuickAccessToolbarCommands");
    for (const std::string& name : doomed)
        reg.DeleteKey((std::string(kWorkSpace) + "\\" + name).c_str(), true);
}

bool ZRStartupOptions::ClearFamilyScanKeys()
{
    RegistryInfo reg;
    bool deleted = false;
    for (const std::string& name : SubKeys(reg, kScanCD))
    {
        if (!reg.DeleteKey((std::string(kScanCD) + "\\" + name).c_str(), true))
            break;
        deleted = true;
    }
    if (deleted)
        reg.SetValue("Velmora\\Settings\\Browsers\\FamilyBrowser", "RescanFamilies", true);
    return deleted;
}
