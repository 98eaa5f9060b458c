// ZRCatalogMgr: the catalogue roots from the settings, their validation, and the scan that
// makes one folder catalogue per folder below them.
#include "ZRCatalogMgr.h"

#include "AfxMessageBox.h"
#include "CatalogServices.h"
#include "CfxFile.h"
#include "RegistryInfo.h"
#include "ZRCatalogDir.h"
#include "ZRDll.h"
#include "ZRFileSystem.h"
#include "ZRProgressBar.h"

#include <algorithm>
#include <strings.h>
#include <sys/stat.h>

namespace
{
constexpr unsigned kMinRootLength = 3;

ZRString Trimmed(const ZRString& text)
{
    ZRString result(text);
    result.TrimAll();
    return result;
}

ZRString Lowered(const ZRString& text)
{
    ZRString result(text);
    result.LowerCase();
    return result;
}

// One trailing ';' or ',' off, then one trailing '\' or '/'.
void StripRootEnd(ZRString& root)
{
    int n = root.GetLength();
    if (n > 0 && (root[n - 1] == ';' || root[n - 1] == ','))
        root = root.Left(--n);
    if (n > 0 && (root[n - 1] == '\\' || root[n - 1] == '/'))
        root = root.Left(n - 1);
}

bool BeginsWith(const ZRString& text, const ZRString& prefix)
{
    return text.GetLength() >= prefix.GetLength() &&
           text.Left(prefix.GetLength()).Compare(prefix) == 0;
}
} // namespace

void ZRCatalogMgr::ReadCatalogsInfo()
{
    RegistryInfo registry;
    CString rootList;
    CString mainRoot;
    registry.GetValue(DirectoriesKey, "CatRoot", rootList, "", true);
    registry.GetValue(DirectoriesKey, "CatMainRoot", mainRoot, "", true);
    m_strMainRoot = Lowered(ZRString(mainRoot));
    m_aRoots.clear();

    ZRString rest(rootList);
    while (!rest.IsEmpty())
    {
        ZRString token;
        const int separator = rest.FindOneOf(";,");
        if (separator < 0)
        {
            token = rest;
            rest.Empty();
        }
        else
        {
            token = rest.Left(separator);
            rest = Trimmed(rest.Mid(separator + 1));
        }
        const int comment = token.Find('#');
        if (comment >= 0)
            token = token.Left(comment);
        token = Lowered(Trimmed(token));
        if (unsigned(token.GetLength()) > kMinRootLength)
            m_aRoots.push_back(token);
    }

    if (!m_strMainRoot.IsEmpty())
    {
        bool listed = false;
        for (const ZRString& root : m_aRoots)
            listed = listed || root.Compare(m_strMainRoot) == 0;
        StripRootEnd(m_strMainRoot);
        if (!listed)
            m_aRoots.insert(m_aRoots.begin(), m_strMainRoot);
        registry.SetValue(DirectoriesKey, "CatMainRoot", static_cast<const char*>(m_strMainRoot));
    }
    if (m_aRoots.empty() && m_bErrorReporting)
        zr::ShowCatalogMessage(NoRootText, "No catalogue folder is set up.",
                               MB_OK | MB_ICONWARNING);
    ValidateRoots();

    std::vector<ZRString> paths;
    std::vector<bool> readOnly;
    std::vector<bool> hidden;
    std::vector<size_t> rootOf;
    m_cVisited.clear();
    for (size_t i = 0; i < m_aRoots.size(); ++i)
    {
        ScanCatPath(paths, readOnly, hidden, m_aRoots[i], true, false, false);
        rootOf.resize(paths.size(), i);
    }
    m_cVisited.clear();

    m_aDuplicates.clear();
    ZRProgressBar progress(CreatingProgressText, int(paths.size()));
    for (size_t i = 0; i < paths.size() && !progress.IsCanceled(); ++i)
    {
        const ZRString& root = m_aRoots[rootOf[i]];
        if (paths[i].Find(root) == 0 && paths[i].GetLength() > root.GetLength() + 1)
            CreateCatalogDir(paths[i].Mid(root.GetLength() + 1), root, "", readOnly[i], hidden[i]);
        progress.Step(1);
    }
}

void ZRCatalogMgr::ValidateRoots()
{
    for (ZRString& root : m_aRoots)
        root = Trimmed(Lowered(root));
    if (m_aRoots.size() == 1)
    {
        if (unsigned(m_aRoots[0].GetLength()) < kMinRootLength)
            m_aRoots.clear();
        else
            StripRootEnd(m_aRoots[0]);
        return;
    }
    std::vector<ZRString> accepted;
    for (ZRString root : m_aRoots)
    {
        if (unsigned(root.GetLength()) < kMinRootLength)
            break;
        StripRootEnd(root);
        bool placed = false;
        for (ZRString& earlier : accepted)
        {
            // Plain text prefixes: "d:\cat10" lies "below" "d:\cat1" as well.
            if (BeginsWith(root, earlier))
            {
                placed = true;
                break;
            }
            if (BeginsWith(earlier, root))
            {
                earlier = root;
                placed = true;
                break;
            }
        }
        if (!placed)
            accepted.push_back(root);
    }
    m_aRoots = std::move(accepted);
}

bool ZRCatalogMgr::Visit(const std::string& native)
{
    struct stat st;
    return ::stat(native.c_str(), &st) == 0 &&
           m_cVisited.emplace((unsigned long long)st.st_dev, (unsigned long long)st.st_ino).second;
}

void ZRCatalogMgr::ScanCatPath(std::vector<ZRString>& paths, std::vector<bool>& readOnly,
                               std::vector<bool>& hidden, const ZRString& folder, bool topLevel,
                               bool parentReadOnly, bool parentHidden)
{
    ScanFolder(paths, readOnly, hidden, folder, zr::NativePath(static_cast<const char*>(folder)),
               topLevel, parentReadOnly, parentHidden);
}

void ZRCatalogMgr::ScanFolder(std::vector<ZRString>& paths, std::vector<bool>& readOnly,
                              std::vector<bool>& hidden, const ZRString& folder,
                              const std::string& native, bool topLevel, bool parentReadOnly,
                              bool parentHidden)
{
    if (!Visit(native))
        return;
    const std::vector<zr::CatalogFolderEntry> entries = zr::ListCatalogFolder(native.c_str());
    int folders = 0;
    for (const zr::CatalogFolderEntry& entry : entries)
        folders += entry.folder;
    ZRProgressBar progress(ScanningProgressText, folders);
    for (const zr::CatalogFolderEntry& entry : entries)
    {
        if (!entry.folder)
            continue;
        const std::string childNative = native + "/" + entry.name;
        struct stat st;
        // A folder beside "<name>.o96" belongs to an old catalogue file; a link back to a folder
        // met before is no catalogue of its own.
        const bool oldCatalog = std::any_of(
            entries.begin(), entries.end(),
            [&entry](const zr::CatalogFolderEntry& other)
            {
                return other.name.size() == entry.name.size() + 4 &&
                       ::strncasecmp(other.name.c_str(), entry.name.c_str(), entry.name.size()) ==
                           0 &&
                       ::strcasecmp(other.name.c_str() + entry.name.size(), ".o96") == 0;
            });
        const bool metBefore =
            ::stat(childNative.c_str(), &st) != 0 ||
            m_cVisited.count({(unsigned long long)st.st_dev, (unsigned long long)st.st_ino}) != 0;
        if (!oldCatalog && !metBefore)
        {
            const ZRString path = folder + "\\" + entry.name.c_str();
            const DWORD attributes = GetFileAttributes(childNative.c_str());
            bool isReadOnly =
                attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
            bool isHidden =
                attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
            if (!topLevel)
            {
                isReadOnly = isReadOnly || parentReadOnly;
                isHidden = isHidden || parentHidden;
            }
            paths.push_back(path);
            hidden.push_back(isHidden);
            readOnly.push_back(isReadOnly);
            if (progress.IsCanceled())
                break;
            ScanFolder(paths, readOnly, hidden, path, childNative, false, isReadOnly, isHidden);
        }
        progress.Step(1);
    }
}

ZRCatalogDir* ZRCatalogMgr::CreateCatalogDir(const ZRString& name, const ZRString& root,
                                             const ZRString& label, bool readOnly, bool hidden)
{
    if (FindCatalogDir(name))
    {
        ZRString duplicate;
        duplicate.Format("%s\\ -> %s", static_cast<const char*>(root),
                         static_cast<const char*>(name));
        m_aDuplicates.push_back(duplicate);
        return nullptr;
    }
    const std::string key(static_cast<const char*>(name));
    if (name.IsEmpty() || m_cCatalogs.count(key))
        return nullptr;
    CObject* made = ZRDll::CreateObject("", "ZRCatalogDir", nullptr);
    auto* catalog = dynamic_cast<ZRCatalogDir*>(made);
    if (!catalog)
    {
        delete made;
        return nullptr;
    }
    catalog->Init(name, root.IsEmpty() ? ZRString() : root + "\\" + name, label, readOnly, hidden,
                  nullptr);
    m_cCatalogs.emplace(key, catalog);
    return catalog;
}
