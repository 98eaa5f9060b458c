// The catalogue directory of the index and its cache file records.
#include "ZRParFileDirectory.h"

#include "CArchive.h"
#include "CException.h"
#include "CMemFile.h"
#include "ZRCodePage.h"
#include "ZRFileSystem.h"
#include "ZRParFile.h"

#include <cstring>
#include <endian.h>
#include <memory>
#include <vector>

namespace
{
// Reads the little-endian fields of a cache file's bytes; running past the end throws as the
// archive does.
class CacheReader
{
public:
    CacheReader(const std::string& bytes, const std::string& fileName)
        : m_p(reinterpret_cast<const unsigned char*>(bytes.data())), m_base(m_p),
          m_end(m_p + bytes.size()), m_fileName(fileName)
    {
    }

    size_t Left() const { return size_t(m_end - m_p); }
    uint32_t Position() const { return uint32_t(m_p - m_base); }
    void Need(uint64_t n) const
    {
        if (n > Left())
            throw CArchiveException(CArchiveException::endOfFile, m_fileName);
    }
    uint32_t U8()
    {
        Need(1);
        return *m_p++;
    }
    uint32_t U16()
    {
        Need(2);
        const uint32_t v = uint32_t(m_p[0]) | uint32_t(m_p[1]) << 8;
        m_p += 2;
        return v;
    }
    uint32_t U32()
    {
        Need(4);
        uint32_t v;
        std::memcpy(&v, m_p, 4);
        m_p += 4;
        return le32toh(v);
    }
    int64_t I64()
    {
        Need(8);
        uint64_t v;
        std::memcpy(&v, m_p, 8);
        m_p += 8;
        return int64_t(le64toh(v));
    }
    // The length prefix of an archive string: its length and whether it is in the wide form.
    void StringPrefix(uint32_t& length, bool& wide)
    {
        wide = false;
        for (;;)
        {
            const uint32_t b = U8();
            if (b < 0xFF)
            {
                length = b;
                return;
            }
            const uint32_t w = U16();
            if (w == 0xFFFE && !wide)
            {
                wide = true;
                continue;
            }
            length = w < 0xFFFF ? w : U32();
            return;
        }
    }
    // An archive string as program text, converted as the archive converts it.
    ZRString String()
    {
        uint32_t length = 0;
        bool wide = false;
        StringPrefix(length, wide);
        const uint64_t bytes = uint64_t(length) * (wide ? 2 : 1);
        Need(bytes);
        const char* text = reinterpret_cast<const char*>(m_p);
        m_p += bytes;
        if (wide)
        {
            std::u16string units(length, u'\0');
            for (uint32_t i = 0; i < length; ++i)
                units[i] = char16_t(uint8_t(text[2 * i]) | uint8_t(text[2 * i + 1]) << 8);
            const std::string utf8 = zr::Utf16ToUtf8(units);
            return ZRString(utf8.data(), int(utf8.size()));
        }
        bool ascii = true;
        for (uint32_t i = 0; i < length && ascii; ++i)
            ascii = uint8_t(text[i]) < 0x80;
        if (ascii)
            return ZRString(text, int(length));
        const std::string utf8 = zr::Cp1252ToUtf8(std::string_view(text, length));
        return ZRString(utf8.data(), int(utf8.size()));
    }
    // Steps over count names (string and offset); true when every one is in the narrow form
    // with a one-byte or 16-bit length below 0xFFFE, so that the record can be kept as it stands (Windows-1252
    // text turns into program text and back unchanged).
    bool SkipNames(uint32_t count)
    {
        bool plain = true;
        for (uint32_t i = 0; i < count; ++i)
        {
            uint64_t bytes;
            if (m_p < m_end && *m_p < 0xFF)
                bytes = *m_p++;
            else
            {
                uint32_t length = 0;
                bool wide = false;
                const unsigned char* const prefix = m_p;
                StringPrefix(length, wide);
                // Kept records are read with a one-byte or a 16-bit length only: a name in the
                // 32-bit form, however short, is not plain.
                plain = plain && !wide && m_p - prefix == 3 && length < 0xFFFE;
                bytes = uint64_t(length) * (wide ? 2 : 1);
            }
            Need(bytes + 4);
            m_p += bytes + 4;
        }
        return plain;
    }

private:
    const unsigned char* m_p;
    const unsigned char* m_base;
    const unsigned char* m_end;
    const std::string& m_fileName;
};
} // namespace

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

void ZRParFileDirectory::LoadCache(const std::shared_ptr<const std::string>& bytes,
                                   const std::string& fileName)
{
    DeleteContent();
    try
    {
        CacheReader in(*bytes, fileName);
        in.U32(); // the version, read and ignored
        const int count = int(in.U32());
        // A record holds at least a length byte, the time stamp and the name count.
        if (count < 0)
            in.Need(~uint64_t(0));
        in.Need(uint64_t(count) * 13);
        for (int i = 0; i < count; ++i)
        {
            const uint32_t start = in.Position();
            auto file = std::make_unique<ZRParFile>();
            file->SetPath(in.String());
            file->SetTimeStamp(in.I64());
            const int names = int(in.U32());
            // Every name takes at least its length byte and its offset.
            if (names < 0)
                in.Need(~uint64_t(0));
            in.Need(uint64_t(names) * 5);
            const uint32_t begin = in.Position();
            if (in.SkipNames(uint32_t(names)))
                file->SetCachedNames(bytes, begin, in.Position(), uint32_t(names));
            else
            {
                // Names in another form are read through the archive, as they always were.
                CMemFile memory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes->data())),
                                UINT(bytes->size()));
                memory.Seek(LONGLONG(start), CFile::begin);
                CArchive archive(&memory, CArchive::load, 4096);
                archive.m_strFileName = fileName.c_str();
                file->Serialize(archive);
            }
            // The records of this program's own caches stand in key order, so each goes in at
            // the end; a record spelt otherwise is keyed by the one rule all the same.
            const ZRString key = MakeKey(file->GetPath());
            if (emplace_hint(end(), key, file.get())->second == file.get())
                file.release();
        }
    }
    catch (...)
    {
        DeleteContent();
        throw;
    }
}

std::string ZRParFileDirectory::SaveCache() const
{
    std::string out;
    size_t bytes = 8;
    for (const auto& entry : *this)
    {
        std::shared_ptr<const std::string> cached;
        uint32_t begin = 0, end = 0, count = 0;
        bytes += size_t(entry.second->GetPath().GetLength()) + 16;
        if (entry.second->GetCachedNames(cached, begin, end, count))
            bytes += end - begin;
        else
            for (const ZRParFileEntry& name : entry.second->GetEntries())
                bytes += size_t(name.m_strName.GetLength()) + 8;
    }
    out.reserve(bytes);
    const uint32_t head[2] = {htole32(1), htole32(uint32_t(size()))};
    out.append(reinterpret_cast<const char*>(head), sizeof head);
    for (const auto& entry : *this)
        entry.second->AppendCacheRecord(out);
    return out;
}
