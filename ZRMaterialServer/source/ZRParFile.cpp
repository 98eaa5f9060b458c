// Reading a ".par" catalogue: its text, the names and offsets of its blocks, single blocks
// and the folders of the pictures it names.
#include "ZRParFile.h"

#include "CArchive.h"
#include "CException.h"
#include "ZRCodePage.h"
#include "ZRFileString.h"
#include "ZRFileSystem.h"
#include "ZRMaterial.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const ZRParFile::Header = "Vireo_Software_Unified_Fileformat";

namespace
{
constexpr uint32_t kParHeaderLength = 33;
constexpr uint32_t kParMaxNameLength = 1024;

// The file's bytes as text mode reads them: CR LF becomes LF and a byte 26 ends the text. The
// text goes into one buffer with a terminating zero (length in `length`), read in one call
// when the file's size is known and reduced in place.
bool ReadParText(const ZRString& path, std::unique_ptr<char[]>& text, uint32_t& length,
                 int64_t* stamp)
{
    // A path that opens as written is the file itself; only other spellings (backslashes,
    // drive letters, another letter case) need resolving.
    const char* written = path.GetString();
    int fd = std::strchr(written, '\\') ? -1 : ::open(written, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fd = ::open(zr::NativePath(written).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool known = ::fstat(fd, &st) == 0;
    if (stamp)
        *stamp = known ? int64_t(st.st_mtime) : 0;
    size_t capacity = known && st.st_size > 0 ? size_t(st.st_size) : 65536;
    auto buffer = std::make_unique<char[]>(capacity + 1);
    size_t size = 0;
    bool failed = false;
    for (;;)
    {
        if (size == capacity)
        {
            // The file grew, or its size was not known: read on into a larger buffer.
            auto larger = std::make_unique<char[]>(capacity * 2 + 1);
            std::memcpy(larger.get(), buffer.get(), size);
            buffer = std::move(larger);
            capacity *= 2;
        }
        const ssize_t n = ::read(fd, buffer.get() + size, capacity - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            failed = n < 0;
            break;
        }
        size += size_t(n);
    }
    ::close(fd);
    if (failed || size >= 0xFFFFFFFFu)
        return false;
    char* p = buffer.get();
    if (const void* eof = std::memchr(p, '\x1a', size))
        size = size_t(static_cast<const char*>(eof) - p);
    // Runs up to each CR are moved down over the CRs left out; a CR directly before LF goes.
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', size));
    if (cr)
    {
        size_t out = size_t(cr - p);
        size_t in = out;
        while (in < size)
        {
            if (p[in] == '\r' && in + 1 < size && p[in + 1] == '\n')
            {
                ++in;
                continue;
            }
            const char* next = static_cast<const char*>(std::memchr(p + in + 1, '\r', size - in - 1));
            const size_t run = (next ? size_t(next - p) : size) - in;
            std::memmove(p + out, p + in, run);
            out += run;
            in += run;
        }
        size = out;
    }
    p[size] = '\0';
    text = std::move(buffer);
    length = uint32_t(size);
    return true;
}
} // namespace

ZRParFile::ZRParFile() = default;

ZRParFile::ZRParFile(const ZRString& path) : m_strPath(path) {}

ZRParFile::~ZRParFile() = default;

void ZRParFile::Init()
{
    m_pBuffer.reset();
    m_nBufferLength = 0;
    m_pCachedNames.reset();
    m_bNamesLoaded = false;
    m_bBufferLoaded = false;
    m_bVisited = false;
}

void ZRParFile::DeleteBuffer()
{
    m_pBuffer.reset();
    m_nBufferLength = 0;
    m_bBufferLoaded = false;
}

void ZRParFile::CleanUpDirectory()
{
    m_aNames.clear();
    m_pCachedNames.reset();
    m_bNamesLoaded = false;
}

const std::vector<ZRParFileEntry>& ZRParFile::GetEntries() const
{
    ReadCachedNames();
    return m_aNames;
}

void ZRParFile::SetCachedNames(std::shared_ptr<const std::string> bytes, uint32_t begin,
                               uint32_t end, uint32_t count)
{
    m_aNames.clear();
    m_pCachedNames = std::move(bytes);
    m_nCachedBegin = begin;
    m_nCachedEnd = end;
    m_nCachedCount = count;
    m_bNamesLoaded = true;
}

size_t ZRParFile::GetNameCount() const
{
    return m_pCachedNames ? m_nCachedCount : m_aNames.size();
}

bool ZRParFile::GetCachedNames(std::shared_ptr<const std::string>& bytes, uint32_t& begin,
                               uint32_t& end, uint32_t& count) const
{
    if (!m_pCachedNames)
        return false;
    bytes = m_pCachedNames;
    begin = m_nCachedBegin;
    end = m_nCachedEnd;
    count = m_nCachedCount;
    return true;
}

std::string ZRParFile::ConvertCachedName(std::string_view name)
{
    return zr::Cp1252ToUtf8(name);
}

void ZRParFile::ReadCachedNames() const
{
    if (!m_pCachedNames)
        return;
    std::vector<ZRParFileEntry> names;
    names.reserve(m_nCachedCount);
    ForEachName([&names](std::string_view name, uint32_t offset)
                { names.emplace_back(ZRString(name.data(), int(name.size())), offset); });
    m_aNames = std::move(names);
    m_pCachedNames.reset();
}

bool ZRParFile::LoadBuffer()
{
    if (m_bBufferLoaded)
        return true;
    std::unique_ptr<char[]> text;
    uint32_t length = 0;
    if (!ReadParText(m_strPath, text, length, nullptr))
        return false;
    if (length < kParHeaderLength || std::memcmp(text.get(), Header, kParHeaderLength) != 0)
    {
        DeleteBuffer();
        return false;
    }
    m_pBuffer = std::move(text);
    m_nBufferLength = length;
    m_bBufferLoaded = true;
    return true;
}

bool ZRParFile::LoadDirectory(bool admitDefault)
{
    if (m_bNamesLoaded)
    {
        ReadCachedNames();
        return true;
    }
    m_pCachedNames.reset();
    DeleteBuffer();
    int64_t stamp = 0;
    if (!ReadParText(m_strPath, m_pBuffer, m_nBufferLength, &stamp))
        return false;
    m_nTimeStamp = stamp;
    m_aNames.clear();
    const bool result = ParseNames(admitDefault);
    DeleteBuffer();
    m_bNamesLoaded = true;
    return result;
}

bool ZRParFile::ExtractName(uint32_t offset, ZRString& name, uint32_t& end) const
{
    const char* text = m_pBuffer.get();
    if (!text || offset > m_nBufferLength)
        return false;
    const char* open =
        static_cast<const char*>(std::memchr(text + offset, '"', m_nBufferLength - offset));
    if (!open)
        return false;
    const uint32_t start = uint32_t(open - text) + 1;
    const char* close =
        static_cast<const char*>(std::memchr(text + start, '"', m_nBufferLength - start));
    if (!close)
        return false;
    const uint32_t length = uint32_t(close - text) - start;
    if (length >= kParMaxNameLength)
        return false;
    const char* raw = text + start;
    // Plain ASCII names need no conversion.
    if (std::all_of(raw, raw + length, [](char c) { return (unsigned char)c < 0x80; }))
        name = ZRString(raw, int(length));
    else
        name = ZRString(zr::Cp1252ToUtf8(std::string_view(raw, length)).c_str());
    end = uint32_t(close - text) + 1;
    return true;
}

uint32_t ZRParFile::ExtractBlock(uint32_t from) const
{
    const char* text = m_pBuffer.get();
    bool quoted = false;
    int depth = 0;
    for (uint32_t i = from; i < m_nBufferLength; ++i)
    {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '[')
            ++depth;
        else if (c == ']')
        {
            if (depth == 1)
                return i + 1;
            --depth;
        }
    }
    return m_nBufferLength;
}

bool ZRParFile::ParseNames(bool admitDefault)
{
    const char* text = m_pBuffer.get();
    if (!text || m_nBufferLength < kParHeaderLength ||
        std::memcmp(text, Header, kParHeaderLength) != 0)
        return false;
    const std::string_view all(text, m_nBufferLength);
    static const std::string_view keyword = "RtrSurfaceClass";
    size_t pos = all.find(keyword, kParHeaderLength);
    size_t limit = all.size();
    if (pos != std::string_view::npos)
    {
        const size_t contents = all.find("ContentsEntry", pos);
        if (contents != std::string_view::npos)
            limit = contents;
    }
    // The names kept, found again by hash: slots hold an index into the list plus one.
    std::vector<uint32_t> seen(64, 0);
    auto view = [this](uint32_t slot)
    {
        const ZRString& kept = m_aNames[slot - 1].m_strName;
        return std::string_view(kept.GetString(), size_t(kept.GetLength()));
    };
    auto place = [&seen, &view](std::string_view name) -> uint32_t&
    {
        const size_t mask = seen.size() - 1;
        for (size_t i = std::hash<std::string_view>()(name) & mask;; i = (i + 1) & mask)
            if (seen[i] == 0 || view(seen[i]) == name)
                return seen[i];
    };
    while (pos != std::string_view::npos && pos < limit)
    {
        ZRString name;
        uint32_t end = 0;
        if (!ExtractName(uint32_t(pos + keyword.size()), name, end))
        {
            pos = all.find(keyword, pos + 15);
            continue;
        }
        const bool isDefault = name.GetLength() == 7 && name.CompareNoCase("DEFAULT") == 0;
        const std::string_view text(name.GetString(), size_t(name.GetLength()));
        if (!isDefault || admitDefault)
        {
            uint32_t& slot = place(text);
            if (slot == 0)
            {
                m_aNames.emplace_back(name, uint32_t(pos));
                slot = uint32_t(m_aNames.size());
                // Kept at most half full.
                if (m_aNames.size() * 2 > seen.size())
                {
                    std::vector<uint32_t> old(seen.size() * 2, 0);
                    old.swap(seen);
                    for (uint32_t kept : old)
                        if (kept)
                            place(view(kept)) = kept;
                }
            }
        }
        pos = all.find(keyword, end);
    }
    return true;
}

ZRParFile::ELoadMaterialCode ZRParFile::LoadMaterialDefinition(const ZRString& name,
                                                               uint32_t offset,
                                                               ZRString& definition,
                                                               bool freeBuffer)
{
    if (!LoadBuffer())
        return LOAD_FILE_ERROR;
    ELoadMaterialCode result = LOAD_NOT_FOUND;
    static const char keyword[] = "RtrSurfaceClass";
    const uint32_t keywordLength = sizeof keyword - 1;
    ZRString found;
    uint32_t end = 0;
    if (offset < m_nBufferLength && m_nBufferLength - offset >= keywordLength &&
        std::memcmp(m_pBuffer.get() + offset, keyword, keywordLength) == 0 &&
        ExtractName(offset + keywordLength, found, end) && found.Compare(name) == 0)
    {
        const uint32_t blockEnd = ExtractBlock(end);
        definition =
            ZRString(zr::Cp1252ToUtf8(std::string_view(m_pBuffer.get() + offset, blockEnd - offset))
                         .c_str());
        result = LOAD_OK;
    }
    if (freeBuffer)
        DeleteBuffer();
    return result;
}

void ZRParFile::SortMaterialNames()
{
    ReadCachedNames();
    // Fold each name once, not once per comparison.
    std::vector<std::pair<std::string, ZRParFileEntry>> keyed;
    keyed.reserve(m_aNames.size());
    for (ZRParFileEntry& entry : m_aNames)
        keyed.emplace_back(zr::FoldCase(entry.m_strName.GetString()), std::move(entry));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        m_aNames[i] = std::move(keyed[i].second);
}

void ZRParFile::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
    {
        archive << CString(zr::FoldCase(m_strPath.GetString()).c_str());
        archive << LONGLONG(m_nTimeStamp);
        if (m_pCachedNames)
        {
            // Names taken from a cache record go back as they stood there.
            archive << int(m_nCachedCount);
            archive.Write(m_pCachedNames->data() + m_nCachedBegin,
                          UINT(m_nCachedEnd - m_nCachedBegin));
            return;
        }
        archive << int(m_aNames.size());
        for (const ZRParFileEntry& entry : m_aNames)
        {
            archive << static_cast<const CString&>(entry.m_strName);
            archive << DWORD(entry.m_nOffset);
        }
        return;
    }
    CString path;
    archive >> path;
    LONGLONG stamp = 0;
    archive >> stamp;
    int count = 0;
    archive >> count;
    // Every name takes at least its length byte and its offset.
    if (count < 0 || ULONGLONG(count) * 5 > archive.BytesLeft())
        throw CArchiveException(CArchiveException::endOfFile, std::string(archive.m_strFileName));
    std::vector<ZRParFileEntry> names;
    names.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
    {
        CString name;
        archive >> name;
        DWORD offset = 0;
        archive >> offset;
        names.emplace_back(ZRString(std::move(name)), uint32_t(offset));
    }
    m_strPath = ZRString(std::move(path));
    m_nTimeStamp = stamp;
    m_pCachedNames.reset();
    m_aNames = std::move(names);
    m_bNamesLoaded = true;
}

namespace
{
void PutLittleEndian(std::string& out, uint64_t v, int bytes)
{
    char b[8];
    for (int i = 0; i < bytes; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    out.append(b, size_t(bytes));
}

// An archive string as CArchive writes it: Windows-1252 text after its length prefix.
void PutArchiveString(std::string& out, std::string_view text)
{
    std::string converted;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x80; }))
    {
        converted = zr::Utf8ToCp1252(text);
        text = converted;
    }
    const size_t n = text.size();
    if (n < 0xFF)
        PutLittleEndian(out, n, 1);
    else if (n < 0xFFFE)
    {
        PutLittleEndian(out, 0xFF, 1);
        PutLittleEndian(out, n, 2);
    }
    else
    {
        PutLittleEndian(out, 0xFF, 1);
        PutLittleEndian(out, 0xFFFF, 2);
        PutLittleEndian(out, n, 4);
    }
    out.append(text);
}
} // namespace

void ZRParFile::AppendCacheRecord(std::string& out) const
{
    PutArchiveString(out, zr::FoldCase(m_strPath.GetString()));
    PutLittleEndian(out, uint64_t(m_nTimeStamp), 8);
    if (m_pCachedNames)
    {
        PutLittleEndian(out, m_nCachedCount, 4);
        out.append(m_pCachedNames->data() + m_nCachedBegin, m_nCachedEnd - m_nCachedBegin);
        return;
    }
    PutLittleEndian(out, uint32_t(m_aNames.size()), 4);
    for (const ZRParFileEntry& entry : m_aNames)
    {
        PutArchiveString(out, std::string_view(entry.m_strName.GetString(),
                                               size_t(entry.m_strName.GetLength())));
        PutLittleEndian(out, entry.m_nOffset, 4);
    }
}

bool ZRParFile::ParseFiles(const char* key, std::vector<ZRString>& values)
{
    const char* text = m_pBuffer.get();
    if (!text || !key || !*key)
        return true;
    const std::string_view all(text, m_nBufferLength);
    size_t pos = all.find(key, kParHeaderLength);
    while (pos != std::string_view::npos)
    {
        ZRString value;
        uint32_t end = 0;
        if (ExtractName(uint32_t(pos + std::strlen(key)), value, end))
        {
            values.push_back(value);
            pos = all.find(key, end);
        }
        else
            pos = all.find(key, pos + 1);
    }
    return true;
}

bool ZRParFile::GetRelatedBitmapDirectories(std::set<ZRString>& folders)
{
    if (!LoadBuffer())
        return false;
    std::vector<ZRString> values;
    ParseFiles("PreviewFileName", values);
    ParseFiles("FileName", values);
    const ZRString own = ZRFileString(m_strPath).GetDrivePath();
    for (ZRString value : values)
    {
        value.Replace('/', '\\');
        const int slash = value.ReverseFind('\\');
        if (slash < 0)
            continue;
        value = value.Left(slash);
        if (value.Left(2) == ".\\")
            value = own + value.Mid(1);
        // The folder as the file system spells it (found without regard to case), not in
        // lower case: the set names folders that callers open.
        folders.insert(ZRString(zr::NativePath(value.GetString()).c_str()));
    }
    return true;
}

namespace
{
// The quotes around the value after the first occurrence of key (without regard to case).
bool FindQuotedValue(const ZRString& text, const char* key, int& open, int& close)
{
    ZRString upper = text;
    upper.MakeUpper();
    ZRString upperKey = key ? key : "";
    upperKey.MakeUpper();
    if (upperKey.IsEmpty())
        return false;
    const int at = upper.Find(upperKey);
    if (at < 0)
        return false;
    open = text.Find('"', at + upperKey.GetLength());
    if (open < 0)
        return false;
    close = text.Find('"', open + 1);
    return close >= 0;
}
} // namespace

bool ZRParFile::ExtractFileName(const ZRString& text, const char* key, ZRString& value)
{
    int open = 0;
    int close = 0;
    if (!FindQuotedValue(text, key, open, close))
        return false;
    value = text.Mid(open + 1, close - open - 1);
    return true;
}

bool ZRParFile::ReplaceFileName(ZRString& text, const char* key, const ZRString& value)
{
    int open = 0;
    int close = 0;
    if (!FindQuotedValue(text, key, open, close))
        return false;
    text = text.Left(open + 1) + value + text.Mid(close);
    return true;
}
