// The catalogue directory of the index and its cache file records.
#include "ZRParFileDirectory.h"

#include "CArchive.h"
#include "CException.h"
#include "ZRFileSystem.h"
#include "ZRParFile.h"

#include <memory>

ZRParFileDirectory::~ZRParFileDirectory()
{
    DeleteContent();
}

ZRString ZRParFileDirectory::MakeKey(const ZRString& path)
{
    return ZRString(zr::PathKey(path.GetString()).c_str());
}

ZRParFileDirectory::iterator ZRParFileDirectory::FindParFile(const ZRString& path)
{
    return find(MakeKey(path));
}

ZRParFileDirectory::const_iterator ZRParFileDirectory::FindParFile(const ZRString& path) const
{
    return find(MakeKey(path));
}

bool ZRParFileDirectory::AddParFile(ZRParFile* file)
{
    if (!file)
        return false;
    return emplace(MakeKey(file->GetPath()), file).second;
}

bool ZRParFileDirectory::UpdateParFile(ZRParFile* file, const ZRString& oldPath)
{
    if (!file)
        return false;
    auto it = FindParFile(oldPath.IsEmpty() ? file->GetPath() : oldPath);
    if (it == end())
        return false;
    const ZRString oldKey = it->first;
    erase(it);
    // Another catalogue at the new key stays; this one keeps its old place then.
    if (!emplace(MakeKey(file->GetPath()), file).second)
    {
        emplace(oldKey, file);
        return false;
    }
    return true;
}

void ZRParFileDirectory::DeleteContent()
{
    for (auto& entry : *this)
        delete entry.second;
    clear();
}

void ZRParFileDirectory::CleanUp()
{
    for (auto& entry : *this)
    {
        entry.second->CleanUpDirectory();
        entry.second->DeleteBuffer();
    }
}

void ZRParFileDirectory::DeleteNotVisited()
{
    for (auto it = begin(); it != end();)
    {
        if (!it->second->IsVisited())
        {
            delete it->second;
            it = erase(it);
        }
        else
        {
            it->second->SetVisited(false);
            ++it;
        }
    }
}

void ZRParFileDirectory::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
    {
        archive << int(1);
        archive << int(size());
        for (auto& entry : *this)
            entry.second->Serialize(archive);
        return;
    }
    DeleteContent();
    int version = 0;
    int count = 0;
    archive >> version >> count;
    // A record holds at least a length byte, the time stamp and the name count.
    if (count < 0 || ULONGLONG(count) * 13 > archive.BytesLeft())
        throw CArchiveException(CArchiveException::endOfFile, std::string(archive.m_strFileName));
    for (int i = 0; i < count; ++i)
    {
        auto file = std::make_unique<ZRParFile>();
        file->Serialize(archive);
        // Keyed by the one rule, so that a record written with other separators or letter
        // case is found by the walk and trusted.
        if (emplace(MakeKey(file->GetPath()), file.get()).second)
            file.release();
    }
}
