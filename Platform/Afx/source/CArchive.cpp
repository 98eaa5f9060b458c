// CArchive: the framework's byte layout of numbers, strings and object records.
#include "CArchive.h"

#include "CException.h"
#include "CFile.h"
#include "ZRCodePage.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;
// Class names longer than this are not names of ours; the record is treated as damaged.
constexpr WORD kMaxClassName = 64;
} // namespace

// Written objects and classes share one numbering that starts at 1 (0 is null); the loading
// side keeps what each number stands for.
struct CArchive::Maps
{
    std::unordered_map<const void*, DWORD> stored;
    struct Loaded
    {
        CRuntimeClass* cls;
        CObject* object;
        UINT schema;
    };
    std::vector<Loaded> loaded{Loaded{nullptr, nullptr, 0}};
    DWORD next = 1;
};

CArchive::CArchive(CFile* file, UINT mode, int, void*)
    : m_file(file), m_loading((mode & load) != 0), m_maps(std::make_unique<Maps>())
{
    if (!file)
        throw CInvalidArgException();
    m_strFileName = file->GetFilePath();
}

CArchive::~CArchive() = default;

void CArchive::Flush()
{
    if (m_file && !m_loading)
        m_file->Flush();
}

void CArchive::Close()
{
    Flush();
    m_file = nullptr;
}

void CArchive::Abort()
{
    m_file = nullptr;
}

void CArchive::CheckLoading() const
{
    if (!m_file)
        throw CArchiveException(CArchiveException::genericException, std::string(m_strFileName));
    if (!m_loading)
        throw CArchiveException(CArchiveException::writeOnly, std::string(m_strFileName));
}

void CArchive::CheckStoring() const
{
    if (!m_file)
        throw CArchiveException(CArchiveException::genericException, std::string(m_strFileName));
    if (m_loading)
        throw CArchiveException(CArchiveException::readOnly, std::string(m_strFileName));
}

UINT CArchive::Read(void* buffer, UINT count)
{
    CheckLoading();
    UINT total = 0;
    while (total < count)
    {
        UINT n = m_file->Read(static_cast<BYTE*>(buffer) + total, count - total);
        if (n == 0)
            break;
        total += n;
    }
    return total;
}

void CArchive::ReadExact(void* buffer, UINT count)
{
    if (Read(buffer, count) != count)
        throw CArchiveException(CArchiveException::endOfFile, std::string(m_strFileName));
}

void CArchive::Write(const void* buffer, UINT count)
{
    CheckStoring();
    m_file->Write(buffer, count);
}

ULONGLONG CArchive::BytesLeft() const
{
    CheckLoading();
    ULONGLONG length = m_file->GetLength();
    ULONGLONG position = m_file->GetPosition();
    return position < length ? length - position : 0;
}

namespace
{
template <class U> void PutLE(CArchive& ar, U v)
{
    BYTE bytes[sizeof(U)];
    for (size_t i = 0; i < sizeof(U); ++i)
        bytes[i] = BYTE(v >> (8 * i));
    ar.Write(bytes, sizeof(U));
}

template <class U> U GetLE(CArchive& ar)
{
    BYTE bytes[sizeof(U)];
    ar.ReadExact(bytes, sizeof(U));
    U v = 0;
    for (size_t i = 0; i < sizeof(U); ++i)
        v |= U(bytes[i]) << (8 * i);
    return v;
}
} // namespace

CArchive& CArchive::operator<<(BYTE v)
{
    Write(&v, 1);
    return *this;
}

CArchive& CArchive::operator<<(WORD v)
{
    PutLE<WORD>(*this, v);
    return *this;
}

CArchive& CArchive::operator<<(DWORD v)
{
    PutLE<DWORD>(*this, v);
    return *this;
}

CArchive& CArchive::operator<<(ULONGLONG v)
{
    PutLE<ULONGLONG>(*this, v);
    return *this;
}

CArchive& CArchive::operator<<(float v)
{
    DWORD bits;
    std::memcpy(&bits, &v, 4);
    return *this << bits;
}

CArchive& CArchive::operator<<(double v)
{
    ULONGLONG bits;
    std::memcpy(&bits, &v, 8);
    return *this << bits;
}

CArchive& CArchive::operator>>(BYTE& v)
{
    v = GetLE<BYTE>(*this);
    return *this;
}

CArchive& CArchive::operator>>(char& v)
{
    v = char(GetLE<BYTE>(*this));
    return *this;
}

CArchive& CArchive::operator>>(signed char& v)
{
    v = static_cast<signed char>(GetLE<BYTE>(*this));
    return *this;
}

CArchive& CArchive::operator>>(bool& v)
{
    v = GetLE<BYTE>(*this) != 0;
    return *this;
}

CArchive& CArchive::operator>>(WORD& v)
{
    v = GetLE<WORD>(*this);
    return *this;
}

CArchive& CArchive::operator>>(short& v)
{
    v = short(GetLE<WORD>(*this));
    return *this;
}

CArchive& CArchive::operator>>(DWORD& v)
{
    v = GetLE<DWORD>(*this);
    return *this;
}

CArchive& CArchive::operator>>(int& v)
{
    v = int32_t(GetLE<DWORD>(*this));
    return *this;
}

CArchive& CArchive::operator>>(ULONGLONG& v)
{
    v = GetLE<ULONGLONG>(*this);
    return *this;
}

CArchive& CArchive::operator>>(LONGLONG& v)
{
    v = LONGLONG(GetLE<ULONGLONG>(*this));
    return *this;
}

CArchive& CArchive::operator>>(float& v)
{
    DWORD bits = GetLE<DWORD>(*this);
    std::memcpy(&v, &bits, 4);
    return *this;
}

CArchive& CArchive::operator>>(double& v)
{
    ULONGLONG bits = GetLE<ULONGLONG>(*this);
    std::memcpy(&v, &bits, 8);
    return *this;
}

void CArchive::WriteCountedString(const CString& text)
{
    std::string bytes = zr::Utf8ToCp1252(std::string_view(text, size_t(text.GetLength())));
    size_t n = bytes.size();
    if (n < 0xFF)
        *this << BYTE(n);
    else if (n < 0xFFFE)
        *this << BYTE(0xFF) << WORD(n);
    else
        *this << BYTE(0xFF) << WORD(0xFFFF) << DWORD(n);
    Write(bytes.data(), UINT(n));
}

CString CArchive::ReadCountedString()
{
    bool wide = false;
    DWORD length;
    for (;;)
    {
        BYTE b;
        *this >> b;
        if (b < 0xFF)
        {
            length = b;
            break;
        }
        WORD w;
        *this >> w;
        if (w == 0xFFFE && !wide)
        {
            wide = true;
            continue;
        }
        if (w < 0xFFFF)
        {
            length = w;
            break;
        }
        *this >> length;
        break;
    }
    ULONGLONG bytes = ULONGLONG(length) * (wide ? 2 : 1);
    // A length larger than what is left is a damaged file, not an allocation to attempt.
    if (bytes > BytesLeft())
        throw CArchiveException(CArchiveException::endOfFile, std::string(m_strFileName));
    std::string raw(size_t(bytes), '\0');
    ReadExact(raw.data(), UINT(bytes));
    std::string utf8;
    if (wide)
    {
        std::u16string units(length, u'\0');
        for (DWORD i = 0; i < length; ++i)
            units[i] = char16_t(BYTE(raw[2 * i]) | BYTE(raw[2 * i + 1]) << 8);
        utf8 = zr::Utf16ToUtf8(units);
    }
    else
        utf8 = zr::Cp1252ToUtf8(raw);
    return CString(utf8.data(), int(utf8.size()));
}

CArchive& operator<<(CArchive& ar, const CString& text)
{
    ar.WriteCountedString(text);
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& text)
{
    text = ar.ReadCountedString();
    return ar;
}

CArchive& operator<<(CArchive& ar, const CObject* object)
{
    ar.WriteObject(object);
    return ar;
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    CheckStoring();
    if (!cls || cls->m_wSchema == 0xFFFF)
        throw CArchiveException(CArchiveException::badClass, std::string(m_strFileName));
    auto found = m_maps->stored.find(cls);
    if (found != m_maps->stored.end())
    {
        DWORD index = found->second;
        if (index < kBigObjectTag)
            *this << WORD(kClassTag | index);
        else
            *this << kBigObjectTag << DWORD(kBigClassTag | index);
        return;
    }
    size_t nameLength = std::strlen(cls->m_lpszClassName);
    *this << kNewClassTag << WORD(cls->m_wSchema & 0xFFFF) << WORD(nameLength);
    Write(cls->m_lpszClassName, UINT(nameLength));
    if (m_maps->next > kMaxMapCount)
        throw CArchiveException(CArchiveException::badIndex, std::string(m_strFileName));
    m_maps->stored[cls] = m_maps->next++;
}

void CArchive::WriteObject(const CObject* object)
{
    CheckStoring();
    if (!object)
    {
        *this << kNullTag;
        return;
    }
    auto found = m_maps->stored.find(object);
    if (found != m_maps->stored.end())
    {
        DWORD index = found->second;
        if (index < kBigObjectTag)
            *this << WORD(index);
        else
            *this << kBigObjectTag << index;
        return;
    }
    WriteClass(object->GetRuntimeClass());
    if (m_maps->next > kMaxMapCount)
        throw CArchiveException(CArchiveException::badIndex, std::string(m_strFileName));
    m_maps->stored[object] = m_maps->next++;
    const_cast<CObject*>(object)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema, DWORD* objectTag)
{
    CheckLoading();
    std::string file(m_strFileName);
    WORD tag;
    *this >> tag;
    DWORD obTag;
    if (tag == kBigObjectTag)
        *this >> obTag;
    else
        obTag = DWORD(tag & kClassTag) << 16 | (tag & ~kClassTag);

    CRuntimeClass* cls;
    UINT classSchema;
    if (tag == kNewClassTag)
    {
        WORD storedSchema, nameLength;
        *this >> storedSchema >> nameLength;
        if (nameLength == 0 || nameLength >= kMaxClassName)
            throw CArchiveException(CArchiveException::badClass, file);
        char name[kMaxClassName];
        ReadExact(name, nameLength);
        name[nameLength] = '\0';
        cls = CRuntimeClass::FromName(name);
        if (!cls)
            throw CArchiveException(CArchiveException::badClass, file);
        if ((cls->m_wSchema & ~VERSIONABLE_SCHEMA) != storedSchema &&
            !(cls->m_wSchema & VERSIONABLE_SCHEMA))
            throw CArchiveException(CArchiveException::badSchema, file);
        classSchema = storedSchema;
        if (m_maps->next > kMaxMapCount)
            throw CArchiveException(CArchiveException::badIndex, file);
        m_maps->loaded.push_back({cls, nullptr, classSchema});
        m_maps->next++;
    }
    else if (!(obTag & kBigClassTag))
    {
        // Not a class: a null or a back reference to an object, for ReadObject.
        if (objectTag)
            *objectTag = obTag;
        return nullptr;
    }
    else
    {
        DWORD index = obTag & ~kBigClassTag;
        if (index == 0 || index >= m_maps->loaded.size() || !m_maps->loaded[index].cls ||
            m_maps->loaded[index].object)
            throw CArchiveException(CArchiveException::badIndex, file);
        cls = m_maps->loaded[index].cls;
        classSchema = m_maps->loaded[index].schema;
    }
    if (requested && !cls->IsDerivedFrom(requested))
        throw CArchiveException(CArchiveException::badClass, file);
    if (schema)
        *schema = classSchema;
    if (objectTag)
        *objectTag = obTag;
    return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested, bool* created)
{
    if (created)
        *created = false;
    UINT schema = 0;
    DWORD obTag = 0;
    CRuntimeClass* cls = ReadClass(requested, &schema, &obTag);
    std::string file(m_strFileName);
    if (!cls)
    {
        if (obTag == 0)
            return nullptr;
        if (obTag >= m_maps->loaded.size() || !m_maps->loaded[obTag].object)
            throw CArchiveException(CArchiveException::badIndex, file);
        CObject* object = m_maps->loaded[obTag].object;
        if (requested && !object->IsKindOf(requested))
            throw CArchiveException(CArchiveException::badClass, file);
        return object;
    }
    CObject* object = cls->CreateObject();
    if (!object)
        throw CArchiveException(CArchiveException::badClass, file);
    size_t index = m_maps->loaded.size();
    m_maps->loaded.push_back({nullptr, object, 0});
    m_maps->next++;
    m_objectSchema = schema;
    try
    {
        object->Serialize(*this);
    }
    catch (...)
    {
        m_maps->loaded[index].object = nullptr;
        delete object;
        throw;
    }
    if (created)
        *created = true;
    return object;
}

UINT CArchive::GetObjectSchema()
{
    UINT schema = m_objectSchema;
    m_objectSchema = UINT(-1);
    return schema;
}
