// The name table of the catalogue index.
#include "ZRMaterialDirectory.h"

#include "ZRFileSystem.h"
#include "ZRParFile.h"
#include "ZRParFileDirectory.h"
#include "ZRProgressBar.h"

#include <algorithm>
#include <cstdio>
#include <vector>

void ZRMaterialDirectory::Build(const ZRParFileDirectory& files, ZRProgressBar* bar)
{
    clear();
    if (bar)
    {
        bar->SetSteps(int(files.size()));
        bar->SetRange(0.5, 1.0);
    }
    // Sorting all entries once and appending them in order is much faster than inserting
    // each into the tree.
    struct Entry
    {
        std::string_view name;
        uint32_t sequence;
        const ZRString* key;
        ZRPositionParFile position;
    };
    std::vector<Entry> entries;
    for (const auto& file : files)
    {
        if (file.second->IsNamesLoaded())
            for (const ZRParFileEntry& entry : file.second->GetEntries())
                entries.push_back({std::string_view(entry.m_strName.GetString(),
                                                    size_t(entry.m_strName.GetLength())),
                                   uint32_t(entries.size()), &entry.m_strName,
                                   ZRPositionParFile(entry.m_nOffset, file.second)});
        if (bar)
            bar->Step(1);
    }
    // Byte order of the names as ZRString orders them; equal names keep the order in which
    // the catalogues list them.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b)
              {
                  const int c = a.name.compare(b.name);
                  return c < 0 || (c == 0 && a.sequence < b.sequence);
              });
    for (const Entry& entry : entries)
        emplace_hint(end(), *entry.key, entry.position);
}

void ZRMaterialDirectory::AddParFile(ZRParFile* file)
{
    if (!file || !file->IsNamesLoaded())
        return;
    for (const ZRParFileEntry& entry : file->GetEntries())
        emplace(entry.m_strName, ZRPositionParFile(entry.m_nOffset, file));
}

void ZRMaterialDirectory::RemoveParFile(ZRParFile* file)
{
    for (auto it = begin(); it != end();)
    {
        if (it->second.m_pParFile == file)
            it = erase(it);
        else
            ++it;
    }
}

ZRMaterialDirectory::const_iterator
ZRMaterialDirectory::Find(const ZRString& name, const ZRParFile* file, bool demand) const
{
    auto [first, last] = equal_range(name);
    if (first == last)
        return end();
    if (!file)
        return first;
    for (auto it = first; it != last; ++it)
        if (it->second.m_pParFile == file)
            return it;
    return demand ? end() : first;
}

void ZRMaterialDirectory::Dump(const ZRString& path) const
{
    FILE* f = std::fopen(zr::NativePath(path.GetString()).c_str(), "w");
    if (!f)
        return;
    for (const auto& entry : *this)
        std::fprintf(f, "%s\t%d\t%s\n", entry.first.GetString(), int(entry.second.m_nOffset),
                     entry.second.m_pParFile ? entry.second.m_pParFile->GetPath().GetString() : "");
    std::fclose(f);
}
