// Reading and writing property-set streams and their sections, with every size and offset
// checked against the bytes that are there.
#include "PropertySetFormat.h"

#include "ZRCodePage.h"

#include <cstring>

namespace zr::propset
{
namespace
{
uint16_t Get16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t Get32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t Get64(const uint8_t* p)
{
    return uint64_t(Get32(p)) | uint64_t(Get32(p + 4)) << 32;
}

void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

void Put64(std::vector<uint8_t>& out, uint64_t v)
{
    Put32(out, uint32_t(v));
    Put32(out, uint32_t(v >> 32));
}

void Pad4(std::vector<uint8_t>& out, size_t from = 0)
{
    while ((out.size() - from) % 4)
        out.push_back(0);
}

void PutGuid(std::vector<uint8_t>& out, const GUID& g)
{
    Put32(out, g.Data1);
    Put16(out, g.Data2);
    Put16(out, g.Data3);
    out.insert(out.end(), g.Data4, g.Data4 + 8);
}

GUID GetGuid(const uint8_t* p)
{
    GUID g;
    g.Data1 = Get32(p);
    g.Data2 = Get16(p + 4);
    g.Data3 = Get16(p + 6);
    std::memcpy(g.Data4, p + 8, 8);
    return g;
}

char* TaskCopy(const std::string& text)
{
    char* copy = static_cast<char*>(CoTaskMemAlloc(text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

char16_t* TaskCopy(const std::u16string& text)
{
    char16_t* copy = static_cast<char16_t*>(CoTaskMemAlloc((text.size() + 1) * 2));
    if (copy)
        std::memcpy(copy, text.c_str(), (text.size() + 1) * 2);
    return copy;
}

// Text without the zero characters that end it.
template <class S> S TrimZeros(S text)
{
    while (!text.empty() && text.back() == 0)
        text.pop_back();
    return text;
}

// A code-page string: UTF-16 in a Unicode set, Windows-1252 otherwise.
void PutCodePageString(std::vector<uint8_t>& out, const std::string& utf8, int codepage,
                       bool countInChars)
{
    if (codepage == kUnicode)
    {
        std::u16string units = Utf8ToUtf16(utf8);
        Put32(out, uint32_t(units.size() + 1));
        for (char16_t c : units)
            Put16(out, uint16_t(c));
        Put16(out, 0);
    }
    else
    {
        std::string bytes = Utf8ToCp1252(utf8);
        Put32(out, uint32_t(bytes.size() + 1));
        out.insert(out.end(), bytes.begin(), bytes.end());
        out.push_back(0);
    }
    (void)countInChars;
}

// Reads a code-page string at p (bounded by end); false when it runs past the end.
bool GetCodePageString(const uint8_t*& p, const uint8_t* end, int codepage, std::string& utf8)
{
    if (end - p < 4)
        return false;
    uint32_t n = Get32(p);
    p += 4;
    uint64_t bytes = codepage == kUnicode ? uint64_t(n) * 2 : n;
    if (bytes > uint64_t(end - p))
        return false;
    if (codepage == kUnicode)
    {
        std::u16string units(n, u'\0');
        for (uint32_t i = 0; i < n; ++i)
            units[i] = char16_t(Get16(p + 2 * i));
        utf8 = Utf16ToUtf8(TrimZeros(units));
    }
    else
        utf8 = Cp1252ToUtf8(TrimZeros(std::string(reinterpret_cast<const char*>(p), n)));
    p += bytes;
    return true;
}

bool ParseValue(const uint8_t* p, const uint8_t* end, int codepage, PROPVARIANT& v)
{
    if (end - p < 4)
        return false;
    VARTYPE vt = Get16(p);
    p += 4;
    auto need = [&](ptrdiff_t n) { return end - p >= n; };
    PropVariantInit(&v);
    switch (vt)
    {
    case VT_EMPTY:
    case VT_NULL:
        break;
    case VT_I1:
    case VT_UI1:
        if (!need(1))
            return false;
        v.bVal = p[0];
        break;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        if (!need(2))
            return false;
        v.uiVal = Get16(p);
        break;
    case VT_I4:
    case VT_UI4:
    case VT_R4:
        if (!need(4))
            return false;
        v.ulVal = Get32(p);
        break;
    case VT_R8:
    case VT_DATE:
    case VT_I8:
    case VT_UI8:
    case VT_FILETIME:
        if (!need(8))
            return false;
        v.uhVal = Get64(p);
        break;
    case VT_LPSTR:
    {
        std::string text;
        if (!GetCodePageString(p, end, codepage, text))
            return false;
        v.pszVal = TaskCopy(text);
        break;
    }
    case VT_LPWSTR:
    {
        if (!need(4))
            return false;
        uint32_t n = Get32(p);
        p += 4;
        if (uint64_t(n) * 2 > uint64_t(end - p))
            return false;
        std::u16string units(n, u'\0');
        for (uint32_t i = 0; i < n; ++i)
            units[i] = char16_t(Get16(p + 2 * i));
        v.pwszVal = TaskCopy(TrimZeros(units));
        break;
    }
    default:
        return false;
    }
    v.vt = vt;
    return true;
}

void WriteValue(std::vector<uint8_t>& out, const PROPVARIANT& v, int codepage)
{
    size_t start = out.size();
    Put16(out, v.vt);
    Put16(out, 0);
    switch (v.vt)
    {
    case VT_I1:
    case VT_UI1:
        out.push_back(v.bVal);
        break;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        Put16(out, v.uiVal);
        break;
    case VT_I4:
    case VT_UI4:
    case VT_R4:
        Put32(out, v.ulVal);
        break;
    case VT_R8:
    case VT_DATE:
    case VT_I8:
    case VT_UI8:
    case VT_FILETIME:
        Put64(out, v.uhVal);
        break;
    case VT_LPSTR:
        PutCodePageString(out, v.pszVal ? v.pszVal : "", codepage, false);
        break;
    case VT_LPWSTR:
    {
        std::u16string units = v.pwszVal ? std::u16string(v.pwszVal) : std::u16string();
        Put32(out, uint32_t(units.size() + 1));
        for (char16_t c : units)
            Put16(out, uint16_t(c));
        Put16(out, 0);
        break;
    }
    default:
        break;
    }
    Pad4(out, start);
}
} // namespace

bool IsStorableType(VARTYPE vt)
{
    switch (vt)
    {
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
    case VT_I4:
    case VT_UI4:
    case VT_R4:
    case VT_R8:
    case VT_DATE:
    case VT_I8:
    case VT_UI8:
    case VT_FILETIME:
    case VT_LPSTR:
    case VT_LPWSTR:
        return true;
    default:
        return false;
    }
}

Section::Section(const Section& other)
{
    *this = other;
}

Section& Section::operator=(const Section& other)
{
    if (this == &other)
        return *this;
    Clear();
    codepage = other.codepage;
    names = other.names;
    for (const auto& [id, v] : other.properties)
        PropVariantCopy(&properties[id], &v);
    return *this;
}

Section::~Section()
{
    Clear();
}

void Section::Clear()
{
    for (auto& [id, v] : properties)
        PropVariantClear(&v);
    properties.clear();
    names.clear();
}

bool ParseStream(const std::vector<uint8_t>& bytes, Stream& out)
{
    out = Stream();
    if (bytes.size() < 28 || Get16(bytes.data()) != 0xFFFE)
        return false;
    out.clsid = GetGuid(bytes.data() + 8);
    uint32_t count = Get32(bytes.data() + 24);
    if (count == 0 || count > (bytes.size() - 28) / 20)
        return false;
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint8_t* entry = bytes.data() + 28 + 20 * i;
        uint32_t offset = Get32(entry + 16);
        if (offset > bytes.size() || bytes.size() - offset < 8)
            return false;
        uint32_t size = Get32(bytes.data() + offset);
        if (size < 8 || size > bytes.size() - offset)
            return false;
        out.sections.emplace_back(
            GetGuid(entry),
            std::vector<uint8_t>(bytes.begin() + offset, bytes.begin() + offset + size));
    }
    return true;
}

std::vector<uint8_t> WriteStream(const Stream& stream)
{
    std::vector<uint8_t> out;
    Put16(out, 0xFFFE);
    Put16(out, 0);
    Put32(out, 0x00020006); // written on a 32-bit platform of version 6
    PutGuid(out, stream.clsid);
    Put32(out, uint32_t(stream.sections.size()));
    uint32_t offset = uint32_t(28 + 20 * stream.sections.size());
    for (const auto& [fmtid, bytes] : stream.sections)
    {
        PutGuid(out, fmtid);
        Put32(out, offset);
        offset += uint32_t((bytes.size() + 3) / 4 * 4);
    }
    for (const auto& [fmtid, bytes] : stream.sections)
    {
        size_t start = out.size();
        out.insert(out.end(), bytes.begin(), bytes.end());
        Pad4(out, start);
    }
    return out;
}

bool ParseSection(const std::vector<uint8_t>& bytes, Section& out)
{
    out.Clear();
    out.codepage = kAnsi;
    if (bytes.size() < 8)
        return false;
    const uint8_t* base = bytes.data();
    const uint8_t* end = base + bytes.size();
    uint32_t count = Get32(base + 4);
    if (count > (bytes.size() - 8) / 8)
        return false;
    // The code page decides how every text is read, so it comes first.
    for (uint32_t i = 0; i < count; ++i)
    {
        PROPID id = Get32(base + 8 + 8 * i);
        uint32_t offset = Get32(base + 12 + 8 * i);
        if (id == PID_CODEPAGE && offset <= bytes.size() && bytes.size() - offset >= 6 &&
            Get16(base + offset) == VT_I2)
            out.codepage = uint16_t(Get16(base + offset + 4));
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        PROPID id = Get32(base + 8 + 8 * i);
        uint32_t offset = Get32(base + 12 + 8 * i);
        if (offset >= bytes.size())
            return false;
        const uint8_t* p = base + offset;
        if (id == PID_CODEPAGE)
            continue;
        if (id == PID_DICTIONARY)
        {
            if (end - p < 4)
                return false;
            uint32_t entries = Get32(p);
            p += 4;
            if (entries > uint64_t(end - p) / 8)
                return false;
            for (uint32_t e = 0; e < entries; ++e)
            {
                if (end - p < 4)
                    return false;
                PROPID named = Get32(p);
                p += 4;
                const uint8_t* entryStart = p;
                std::string name;
                if (!GetCodePageString(p, end, out.codepage, name))
                    return false;
                if (out.codepage == kUnicode)
                {
                    // Unicode names are padded to whole 32-bit units.
                    size_t used = size_t(p - entryStart);
                    size_t padded = (used + 3) / 4 * 4;
                    if (padded > size_t(end - entryStart))
                        return false;
                    p = entryStart + padded;
                }
                out.names[named] = name;
            }
            continue;
        }
        PROPVARIANT v;
        if (ParseValue(p, end, out.codepage, v))
            out.properties[id] = v;
        // A type this reader does not know is left out; its size cannot be told.
    }
    return true;
}

std::vector<uint8_t> WriteSection(const Section& section)
{
    std::vector<uint8_t> body;
    std::vector<std::pair<PROPID, uint32_t>> table;
    size_t count = section.properties.size() + 1 + (section.names.empty() ? 0 : 1);
    uint32_t headerSize = uint32_t(8 + 8 * count);
    auto here = [&] { return uint32_t(headerSize + body.size()); };

    if (!section.names.empty())
    {
        table.emplace_back(PID_DICTIONARY, here());
        Put32(body, uint32_t(section.names.size()));
        for (const auto& [id, name] : section.names)
        {
            Put32(body, id);
            size_t entryStart = body.size();
            PutCodePageString(body, name, section.codepage, true);
            if (section.codepage == kUnicode)
                Pad4(body, entryStart);
        }
        Pad4(body);
    }
    table.emplace_back(PID_CODEPAGE, here());
    Put16(body, VT_I2);
    Put16(body, 0);
    Put16(body, uint16_t(section.codepage));
    Put16(body, 0);
    for (const auto& [id, v] : section.properties)
    {
        table.emplace_back(id, here());
        WriteValue(body, v, section.codepage);
    }

    std::vector<uint8_t> out;
    Put32(out, uint32_t(headerSize + body.size()));
    Put32(out, uint32_t(table.size()));
    for (const auto& [id, offset] : table)
    {
        Put32(out, id);
        Put32(out, offset);
    }
    out.insert(out.end(), body.begin(), body.end());
    return out;
}
} // namespace zr::propset
