// The shared services of the catalogue classes.
#include "CatalogServices.h"

#include "AfxMessageBox.h"
#include "ZRBaseApplication.h"
#include "ZRFileSystem.h"
#include "ZRLogManager.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

std::string zr::CatalogKey(const ZRString& name)
{
    ZRString key(name);
    key.UpperCase();
    return std::string(static_cast<const char*>(key));
}

ZRString zr::UpperCase(const ZRString& name)
{
    ZRString upper(name);
    upper.UpperCase();
    return upper;
}

bool zr::IsPlainFile(const ZRString& path)
{
    struct stat st;
    return !path.IsEmpty() &&
           ::stat(zr::NativePath(static_cast<const char*>(path)).c_str(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

int zr::ShowCatalogMessage(unsigned textId, const char* fallback, unsigned style,
                           const char* argument)
{
    ZRString text = argument ? ZRString(textId, argument) : ZRString(textId);
    if (text.IsEmpty())
    {
        text = fallback;
        if (argument)
            text.Replace("%s", argument);
    }
    return AfxMessageBox(text, style);
}

void zr::ReportCatalogFailure(const std::exception& failure, const ZRString& file, bool show)
{
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "Catalogue file %s: %s",
                      static_cast<const char*>(file), failure.what());
    if (!show)
        return;
    ZRString text;
    text.Format("%s\n%s", static_cast<const char*>(file), failure.what());
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

std::vector<zr::CatalogFolderEntry> zr::ListCatalogFolder(const ZRString& path)
{
    std::vector<CatalogFolderEntry> entries;
    std::error_code error;
    std::filesystem::directory_iterator it(zr::NativePath(static_cast<const char*>(path)), error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error))
    {
        CatalogFolderEntry entry;
        entry.name = it->path().filename().string();
        std::error_code kindError;
        entry.folder = it->is_directory(kindError);
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(),
              [](const CatalogFolderEntry& a, const CatalogFolderEntry& b)
              { return a.name < b.name; });
    return entries;
}

ZRCatalogMgr* zr::ApplicationCatalogMgr()
{
    ZRBaseApplication* app = ZRApp();
    return app ? app->GetCatalogMgr() : nullptr;
}
