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
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unordered_set>

const char* const ZRParFile::Header = "Vireo_Software_Unified_Fileformat";

namespace
{
constexpr uint32_t kParHeaderLength = 33;
constexpr uint32_t kParMaxNameLength = 1024;

// The file's bytes as text mode reads them: CR LF becomes LF and a byte 26 ends the text.
bool ReadParText(const ZRString& path, std::string& text, int64_t* stamp)
{
    // A path that opens as written is the file itself; only other spellings (backslashes,
    // drive letters, another letter case) need resolving.
    const char* written = path.GetString();
    FILE* f = std::strchr(written, '\\') ? nullptr : std::fopen(written, "rb");
    if (!f)
        f = std::fopen(zr::NativePath(written).c_str(), "rb");
    if (!f)
        return false;
    struct stat st;
    const bool known = ::fstat(fileno(f), &st) == 0;
    if (stamp)
        *stamp = known ? int64_t(st.st_mtime) : 0;
    std::string raw;
    if (known && st.st_size > 0)
        raw.reserve(size_t(st.st_size));
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        raw.append(chunk, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return false;
    text.clear();
    text.reserve(raw.size());
    const char* p = raw.data();
    const char* end = p + raw.size();
    if (const void* eof = std::memchr(p, '\x1a', raw.size()))
        end = static_cast<const char*>(eof);
    // Copies runs up to each CR; a CR directly before LF is left out.
    while (p < end)
    {
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(end - p)));
        if (!cr)
        {
            text.append(p, size_t(end - p));
            break;
        }
        text.append(p, size_t(cr - p));
        if (cr + 1 >= end || cr[1] != '\n')
            text += '\r';
        p = cr + 1;
    }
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
    m_bNamesLoaded = false;
}

bool ZRParFile::LoadBuffer()
{
    if (m_bBufferLoaded)
        return true;
    std::string text;
    if (!ReadParText(m_strPath, text, nullptr))
        return false;
    if (text.size() < kParHeaderLength || std::memcmp(text.data(), Header, kParHeaderLength) != 0)
    {
        DeleteBuffer();
        return false;
    }
    m_pBuffer = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(m_pBuffer.get(), text.data(), text.size());
    m_pBuffer[text.size()] = '\0';
    m_nBufferLength = uint32_t(text.size());
    m_bBufferLoaded = true;
    return true;
}

bool ZRParFile::LoadDirectory(bool admitDefault)
{
    if (m_bNamesLoaded)
        return true;
    DeleteBuffer();
    std::string text;
    int64_t stamp = 0;
    if (!ReadParText(m_strPath, text, &stamp))
        return false;
    m_nTimeStamp = stamp;
    m_pBuffer = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(m_pBuffer.get(), text.data(), text.size());
    m_pBuffer[text.size()] = '\0';
    m_nBufferLength = uint32_t(text.size());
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
    // Views of the names kept: their text lives in the strings of the list.
    std::unordered_set<std::string_view> seen;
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
        const std::string_view view(name.GetString(), size_t(name.GetLength()));
        if ((!isDefault || admitDefault) && seen.find(view) == seen.end())
        {
            m_aNames.emplace_back(name, uint32_t(pos));
            const ZRString& kept = m_aNames.back().m_strName;
            seen.insert(std::string_view(kept.GetString(), size_t(kept.GetLength())));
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
    m_aNames = std::move(names);
    m_bNamesLoaded = true;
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
