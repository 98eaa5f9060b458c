// Material paths, families and groups of the material server.
#include "ZRExtMaterialServer.h"

#include "CfxName.h"
#include "ZRFileSystem.h"
#include "ZRMaterialDirectory.h"
#include "ZRParFile.h"
#include "ZRParFileManager.h"
#include "ZRRandom.h"

#include <cstdlib>
#include <cstring>

namespace
{
constexpr unsigned kMatGroupTableText = 3380;
constexpr unsigned kMatGroupNoneText = 3259;
constexpr unsigned kMatGroupUnknownText = 3676;

ZRString NamesFolded(const ZRString& text)
{
    return ZRString(zr::FoldCase(text.GetString()).c_str());
}

} // namespace

bool ZRExtMaterialServer::SplitMatDirectory(ZRString path, ZRString* catalogue, ZRString* name)
{
    const int at = path.ReverseFind('>');
    if (at < 0)
        return false;
    if (catalogue)
        *catalogue = path.Left(at);
    if (name)
        *name = path.Mid(at + 1);
    return true;
}

ZRString ZRExtMaterialServer::MakeMatDirectory(const ZRString& catalogue, const ZRString& name)
{
    return name.IsEmpty() ? catalogue : catalogue + ">" + name;
}

ZRString ZRExtMaterialServer::GetDirectoryTreePath(const ZRString& path) const
{
    const int count = GetParFileRootCount();
    for (int i = 0; i < count; ++i)
    {
        // The root's names must be the path's first names: a folder whose name only begins
        // like the root's last one lies outside it.
        const long length = zr::PathPrefixLength(path.GetString(), GetParFileRootDir(i).GetString());
        if (length < 0)
            continue;
        ZRString rest = path.Mid(int(length));
        while (!rest.IsEmpty() && (rest[0] == '\\' || rest[0] == '/'))
            rest = rest.Mid(1);
        ZRString result = GetParFileRootName(i) + " > " + rest;
        result.Replace("\\", " > ");
        result.Replace("/", " > ");
        if (result.GetLength() >= 4 && NamesFolded(result.Right(4)) == ".par")
            result = result.Left(result.GetLength() - 4);
        bool start = true;
        for (int c = 0; c < result.GetLength(); ++c)
        {
            const char ch = result[c];
            if (start && ch >= 'a' && ch <= 'z')
                result.SetAt(c, char(ch - 'a' + 'A'));
            start = ch == ' ' || ch == '_';
        }
        return result;
    }
    return ZRString();
}

bool ZRExtMaterialServer::IsExpandedPolyName(const ZRString& name, ZRString* base, ZRString* number)
{
    const int slash = name.Find('/');
    if (slash < 0 || slash + 1 >= name.GetLength())
        return false;
    const ZRString digits = name.Mid(slash + 1);
    if (base)
        *base = name.Left(slash);
    if (number)
        *number = digits;
    for (int i = 0; i < digits.GetLength(); ++i)
        if (digits[i] < '0' || digits[i] > '9')
            return false;
    return true;
}

bool ZRExtMaterialServer::CompactPolyName(ZRString& name)
{
    ZRString base;
    if (!IsExpandedPolyName(name, &base, nullptr))
        return false;
    name = base + "*";
    return true;
}

bool ZRExtMaterialServer::IsCompactedPolyName(const ZRString& name, ZRString* base)
{
    const int n = name.GetLength();
    if (n == 0 || name[n - 1] != '*')
        return false;
    if (base)
        *base = name.Left(n - 1);
    return true;
}

bool ZRExtMaterialServer::ExpandPolyName(ZRString& name, int number)
{
    ZRString base;
    if (!IsCompactedPolyName(name, &base))
        return false;
    name.Format("%s/%03d", base.GetString(), number);
    return true;
}

bool ZRExtMaterialServer::MakePolyName(ZRString& name, int number)
{
    ZRString base;
    if (!IsExpandedPolyName(name, &base, nullptr) && !IsCompactedPolyName(name, &base))
        base = name;
    name.Format("%s/%03d", base.GetString(), number);
    return true;
}

bool ZRExtMaterialServer::IncreaseMaterialName(ZRString& name)
{
    if (IsCompactedPolyName(name, nullptr))
        return false;
    ZRString base;
    ZRString number;
    if (IsExpandedPolyName(name, &base, &number))
        name = CfxIncreaseName(base) + "/" + number;
    else
        name = CfxIncreaseName(name);
    return true;
}

bool ZRExtMaterialServer::IsMaterialNameValid(const ZRString& name)
{
    if (name.IsEmpty() || name.FindOneOf("\\:*?\"<>|") >= 0)
        return false;
    return !ZRParFileManager::IsDefaultName(name);
}

bool ZRExtMaterialServer::GetPolyMaterialNames(const ZRString& familyPath,
                                               std::vector<ZRString>& names) const
{
    names.clear();
    ZRString catalogue;
    ZRString name;
    if (!SplitMatDirectory(familyPath, &catalogue, &name))
        name = familyPath;
    if (name.IsEmpty())
        return false;
    ZRString base;
    if (!IsExpandedPolyName(name, &base, nullptr) && !IsCompactedPolyName(name, &base))
        return false;
    const ZRString lo = base + "/000";
    const ZRString hi = base + "/999";
    if (m_pParFileManager)
    {
        const ZRMaterialDirectory& table = m_pParFileManager->GetMaterialDirectory();
        const ZRParFile* wanted =
            catalogue.IsEmpty() ? nullptr : m_pParFileManager->GetParFile(catalogue);
        const std::string_view last(hi.GetString(), size_t(hi.GetLength()));
        for (auto it = table.lower_bound(std::string_view(lo.GetString(), size_t(lo.GetLength())));
             it != table.end() && !(last < it->first.View()); ++it)
        {
            if (!wanted)
                wanted = it->second.m_pParFile;
            if (it->second.m_pParFile == wanted)
                names.push_back(it->first.ToString());
        }
    }
    if (names.empty())
        for (auto it = m_cMaterialCache.lower_bound(lo);
             it != m_cMaterialCache.end() && !(hi < it->first); ++it)
            names.push_back(it->first);
    return !names.empty();
}

bool ZRExtMaterialServer::GetRandomPolyMaterialName(ZRString& name,
                                                    const ZRString& familyPath) const
{
    std::vector<ZRString> names;
    if (!GetPolyMaterialNames(familyPath, names))
        return false;
    const int n = int(names.size());
    int index = int(n * (zr::Rand() / double(zr::RandMax)));
    index = std::max(0, std::min(index, n - 1));
    name = names[size_t(index)];
    return true;
}

void ZRExtMaterialServer::InitMaterialGroups()
{
    m_cMaterialGroups.clear();
    const ZRString table(kMatGroupTableText);
    const int count = table.GetFieldCount(';');
    for (int i = 0; i < count; ++i)
    {
        const ZRString entry = table.GetField(';', i);
        if (entry.IsEmpty())
            continue;
        const ZRString internal = entry.GetField('=', 0);
        const ZRString rest = entry.GetField('=', 1);
        if (internal.IsEmpty())
            continue;
        const ZRString display = rest.GetField(',', 0);
        const int order = std::atoi(rest.GetField(',', 1).GetString());
        // An internal name given twice keeps its first entry.
        m_cMaterialGroups.emplace(internal, ZRMaterialGroup(display, order));
    }
}

ZRString ZRExtMaterialServer::GetMatGroupInternalName(const ZRString& displayName) const
{
    for (const auto& group : m_cMaterialGroups)
        if (group.second.GetDisplayName() == displayName)
            return group.first == "NONE" ? ZRString() : group.first;
    return ZRString();
}

ZRString ZRExtMaterialServer::GetMatGroupDisplayName(const ZRString& internalName) const
{
    if (internalName.IsEmpty())
        return ZRString(kMatGroupNoneText);
    auto it = m_cMaterialGroups.find(internalName);
    if (it == m_cMaterialGroups.end())
        return ZRString(kMatGroupUnknownText);
    return it->second.GetDisplayName();
}

ZRString ZRExtMaterialServer::GetMatGroupDisplayName(int index) const
{
    if (index < 0 || index >= int(m_cMaterialGroups.size()))
        return ZRString();
    auto it = m_cMaterialGroups.begin();
    std::advance(it, index);
    return it->second.GetDisplayName();
}

int ZRExtMaterialServer::GetMatGroupOrder(const ZRString& internalName) const
{
    auto it = m_cMaterialGroups.find(internalName);
    return it == m_cMaterialGroups.end() ? 999 : it->second.GetOrder();
}

void ZRExtMaterialServer::GetMatGroupOrderVector(std::vector<int>& orders) const
{
    orders.clear();
    for (const auto& group : m_cMaterialGroups)
        orders.push_back(group.second.GetOrder());
}
