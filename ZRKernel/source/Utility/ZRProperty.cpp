// ZRProperty: typed values, their comparison, text forms and registry value.
#include "ZRProperty.h"

#include "ZRPropertyText.h"

#include "CArchive.h"
#include "CException.h"
#include "COleDateTime.h"
#include "GMath.h"
#include "RegistryInfo.h"
#include "ZRAngle.h"
#include "ZRCodePage.h"
#include "ZRColor.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "PropertySet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

IMPLEMENT_SERIAL(ZRProperty, ZRBaseObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr double kTwoPi = 6.283185307179586;
// String resources of the words for true and false; the application's resource library
// supplies them, and these stand in when it does not.
constexpr unsigned kTrueWordId = 3514;
constexpr unsigned kFalseWordId = 3468;

ZRString TrueWord()
{
    ZRString word(kTrueWordId);
    return word.IsEmpty() ? ZRString("Wahr") : word;
}

ZRString FalseWord()
{
    ZRString word(kFalseWordId);
    return word.IsEmpty() ? ZRString("Falsch") : word;
}

} // namespace

char* zr::CopyPropertyText(const char* text)
{
    size_t n = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (!copy)
        throw CMemoryException();
    std::memcpy(copy, text, n + 1);
    return copy;
}

namespace
{
unsigned char* CopyBytes(const unsigned char* bytes, uint32_t length)
{
    unsigned char* copy = new unsigned char[length ? length : 1];
    if (length && bytes)
        std::memcpy(copy, bytes, length);
    return copy;
}

bool IsKnownType(ZRVARTYPE type)
{
    return (type >= ZRVT_CHAR && type <= ZRVT_DATE) || (type >= ZRVT_STRING && type <= ZRVT_ANGLE);
}

// Fields between commas, with empty fields skipped as the framework's tokeniser does.
std::vector<ZRString> CommaFields(const ZRString& text)
{
    std::vector<ZRString> fields;
    const char* p = text;
    while (*p)
    {
        const char* start = p;
        while (*p && *p != ',')
            ++p;
        if (p > start)
            fields.emplace_back(start, int(p - start));
        if (*p)
            ++p;
    }
    return fields;
}

// atol: the decimal value cut to 32 bits.
int32_t Atol(const ZRString& text)
{
    long long v = std::strtoll(text, nullptr, 10);
    return int32_t(uint32_t(uint64_t(v)));
}
} // namespace

ZRProperty::ZRProperty() : m_raw(0) {}

ZRProperty::ZRProperty(const ZRProperty& other) : ZRBaseObject(), m_raw(0)
{
    CopyFrom(other);
}

ZRProperty::ZRProperty(char v) : m_type(ZRVT_CHAR), m_raw(0)
{
    m_char = v;
}

ZRProperty::ZRProperty(short v) : m_type(ZRVT_SHORT), m_raw(0)
{
    m_short = v;
}

ZRProperty::ZRProperty(int v) : m_type(ZRVT_INT), m_raw(0)
{
    m_int = v;
}

ZRProperty::ZRProperty(long v) : m_type(ZRVT_LONG), m_raw(0)
{
    m_long = int32_t(v);
}

ZRProperty::ZRProperty(float v) : m_type(ZRVT_FLOAT), m_raw(0)
{
    m_float = v;
}

ZRProperty::ZRProperty(double v) : m_type(ZRVT_DOUBLE), m_raw(0)
{
    m_double = v;
}

ZRProperty::ZRProperty(bool v) : m_type(ZRVT_BOOL), m_raw(0)
{
    m_bool = v ? 1 : 0;
}

ZRProperty::ZRProperty(unsigned int v) : m_type(ZRVT_UINT), m_raw(0)
{
    m_uint = v;
}

ZRProperty::ZRProperty(const COleDateTime& v) : m_type(ZRVT_DATE), m_raw(0)
{
    m_date = v.m_dt;
}

ZRProperty::ZRProperty(const ZRString& v) : m_type(ZRVT_STRING), m_raw(0)
{
    m_string = zr::CopyPropertyText(v);
}

ZRProperty::ZRProperty(const char* v) : m_type(ZRVT_STRING), m_raw(0)
{
    m_string = zr::CopyPropertyText(v ? v : "");
}

ZRProperty::ZRProperty(unsigned long length, const unsigned char* bytes)
    : m_type(ZRVT_BLOB), m_raw(0)
{
    m_blobLength = bytes ? uint32_t(length) : 0;
    m_blob = CopyBytes(bytes, m_blobLength);
}

ZRProperty::ZRProperty(const ZRColor& v) : m_type(ZRVT_COLOR), m_raw(0)
{
    m_color = uint32_t(v.RGBQuad());
}

ZRProperty::ZRProperty(const ZRPoint2D& v) : m_type(ZRVT_POINT2D), m_raw(0)
{
    m_point = new double[2]{v.x, v.y};
}

ZRProperty::ZRProperty(const ZRPoint3D& v) : m_type(ZRVT_POINT3D), m_raw(0)
{
    m_point = new double[3]{v.x, v.y, v.z};
}

ZRProperty::ZRProperty(const ZRAngle& v) : m_type(ZRVT_ANGLE), m_raw(0)
{
    m_angle = v.Rad();
}

ZRProperty::~ZRProperty()
{
    Empty();
}

void ZRProperty::Empty()
{
    switch (m_type)
    {
    case ZRVT_STRING:
        std::free(m_string);
        break;
    case ZRVT_BLOB:
        delete[] m_blob;
        break;
    case ZRVT_POINT2D:
    case ZRVT_POINT3D:
        delete[] m_point;
        break;
    default:
        break;
    }
    m_raw = 0;
    m_blobLength = 0;
    m_type = TYPENOTSET;
}

void ZRProperty::CopyFrom(const ZRProperty& other)
{
    switch (other.m_type)
    {
    case ZRVT_STRING:
        m_string = zr::CopyPropertyText(other.m_string);
        break;
    case ZRVT_BLOB:
        m_blob = CopyBytes(other.m_blob, other.m_blobLength);
        m_blobLength = other.m_blobLength;
        break;
    case ZRVT_POINT2D:
        m_point = new double[2]{other.m_point[0], other.m_point[1]};
        break;
    case ZRVT_POINT3D:
        m_point = new double[3]{other.m_point[0], other.m_point[1], other.m_point[2]};
        break;
    default:
        m_raw = other.m_raw;
        break;
    }
    m_type = other.m_type;
}

ZRProperty& ZRProperty::operator=(const ZRProperty& other)
{
    if (this != &other)
    {
        Empty();
        CopyFrom(other);
    }
    return *this;
}

ZRProperty* ZRProperty::Duplicate() const
{
    if (!IsKnownType(m_type))
        return nullptr;
    return new ZRProperty(*this);
}

bool ZRProperty::Accept(ZRVARTYPE type)
{
    if (m_type == TYPENOTSET)
    {
        m_raw = 0;
        m_type = type;
        return true;
    }
    return m_type == type;
}

bool ZRProperty::GetValue(char& v) const
{
    if (m_type != ZRVT_CHAR)
        return false;
    v = m_char;
    return true;
}

bool ZRProperty::GetValue(short& v) const
{
    if (m_type != ZRVT_SHORT)
        return false;
    v = m_short;
    return true;
}

bool ZRProperty::GetValue(int& v) const
{
    if (m_type != ZRVT_INT)
        return false;
    v = m_int;
    return true;
}

bool ZRProperty::GetValue(long& v) const
{
    if (m_type != ZRVT_LONG)
        return false;
    v = m_long;
    return true;
}

bool ZRProperty::GetValue(float& v) const
{
    if (m_type != ZRVT_FLOAT)
        return false;
    v = m_float;
    return true;
}

bool ZRProperty::GetValue(double& v) const
{
    if (m_type != ZRVT_DOUBLE)
        return false;
    v = m_double;
    return true;
}

bool ZRProperty::GetValue(bool& v) const
{
    if (m_type != ZRVT_BOOL)
        return false;
    v = m_bool != 0;
    return true;
}

bool ZRProperty::GetValue(unsigned int& v) const
{
    if (m_type != ZRVT_UINT)
        return false;
    v = m_uint;
    return true;
}

bool ZRProperty::GetValue(COleDateTime& v) const
{
    if (m_type != ZRVT_DATE)
        return false;
    v.m_dt = m_date;
    v.SetStatus(COleDateTime::valid);
    return true;
}

bool ZRProperty::GetValue(ZRString& v) const
{
    if (m_type != ZRVT_STRING)
        return false;
    v = m_string;
    return true;
}

bool ZRProperty::GetValue(unsigned long& length, unsigned char*& bytes) const
{
    if (m_type != ZRVT_BLOB)
        return false;
    length = m_blobLength;
    bytes = CopyBytes(m_blob, m_blobLength);
    return true;
}

bool ZRProperty::GetValue(ZRColor& v) const
{
    if (m_type != ZRVT_COLOR)
        return false;
    v = static_cast<unsigned long>(m_color);
    return true;
}

bool ZRProperty::GetValue(ZRPoint2D& v) const
{
    if (m_type != ZRVT_POINT2D)
        return false;
    v = ZRPoint2D(m_point[0], m_point[1]);
    return true;
}

bool ZRProperty::GetValue(ZRPoint3D& v) const
{
    if (m_type != ZRVT_POINT3D)
        return false;
    v = ZRPoint3D(m_point[0], m_point[1], m_point[2]);
    return true;
}

bool ZRProperty::GetValue(ZRAngle& v) const
{
    if (m_type != ZRVT_ANGLE)
        return false;
    v = ZRAngle(GMath::Mod(m_angle, kTwoPi));
    return true;
}

bool ZRProperty::SetValue(const char& v)
{
    if (!Accept(ZRVT_CHAR))
        return false;
    m_char = v;
    return true;
}

bool ZRProperty::SetValue(const short& v)
{
    if (!Accept(ZRVT_SHORT))
        return false;
    m_short = v;
    return true;
}

bool ZRProperty::SetValue(const int& v)
{
    if (!Accept(ZRVT_INT))
        return false;
    m_int = v;
    return true;
}

bool ZRProperty::SetValue(const long& v)
{
    if (!Accept(ZRVT_LONG))
        return false;
    m_long = int32_t(v);
    return true;
}

bool ZRProperty::SetValue(const float& v)
{
    if (!Accept(ZRVT_FLOAT))
        return false;
    m_float = v;
    return true;
}

bool ZRProperty::SetValue(const double& v)
{
    if (!Accept(ZRVT_DOUBLE))
        return false;
    m_double = v;
    return true;
}

bool ZRProperty::SetValue(const bool& v)
{
    if (!Accept(ZRVT_BOOL))
        return false;
    m_bool = v ? 1 : 0;
    return true;
}

bool ZRProperty::SetValue(const unsigned int& v)
{
    if (!Accept(ZRVT_UINT))
        return false;
    m_uint = v;
    return true;
}

bool ZRProperty::SetValue(const COleDateTime& v)
{
    if (!Accept(ZRVT_DATE))
        return false;
    m_date = v.m_dt;
    return true;
}

bool ZRProperty::SetValue(const ZRString& v)
{
    if (!Accept(ZRVT_STRING))
        return false;
    // Copied before the old text goes, in case v is made from it.
    char* copy = zr::CopyPropertyText(v);
    std::free(m_string);
    m_string = copy;
    return true;
}

bool ZRProperty::SetValue(const unsigned long& length, const unsigned char*& bytes)
{
    if (m_type != ZRVT_BLOB)
        return false;
    uint32_t n = bytes ? uint32_t(length) : 0;
    unsigned char* copy = CopyBytes(bytes, n);
    delete[] m_blob;
    m_blob = copy;
    m_blobLength = n;
    return true;
}

bool ZRProperty::SetValue(const ZRColor& v)
{
    if (!Accept(ZRVT_COLOR))
        return false;
    m_color = uint32_t(v.RGBQuad());
    return true;
}

bool ZRProperty::SetValue(const ZRPoint2D& v)
{
    if (!Accept(ZRVT_POINT2D))
        return false;
    if (!m_point)
        m_point = new double[2];
    m_point[0] = v.x;
    m_point[1] = v.y;
    return true;
}

bool ZRProperty::SetValue(const ZRPoint3D& v)
{
    if (!Accept(ZRVT_POINT3D))
        return false;
    if (!m_point)
        m_point = new double[3];
    m_point[0] = v.x;
    m_point[1] = v.y;
    m_point[2] = v.z;
    return true;
}

bool ZRProperty::SetValue(const ZRAngle& v)
{
    if (!Accept(ZRVT_ANGLE))
        return false;
    m_angle = v.Rad();
    return true;
}

bool ZRProperty::operator==(const ZRProperty& other) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type)
    {
    case ZRVT_CHAR:
        return m_char == other.m_char;
    case ZRVT_BOOL:
        return m_bool == other.m_bool;
    case ZRVT_SHORT:
        return m_short == other.m_short;
    case ZRVT_INT:
    case ZRVT_LONG:
    case ZRVT_UINT:
    case ZRVT_COLOR:
        return m_uint == other.m_uint;
    case ZRVT_FLOAT:
        return m_float == other.m_float;
    case ZRVT_DOUBLE:
    case ZRVT_DATE:
    case ZRVT_ANGLE:
        return m_double == other.m_double;
    case ZRVT_STRING:
        return std::strcmp(m_string, other.m_string) == 0;
    case ZRVT_BLOB:
        return m_blobLength == other.m_blobLength &&
               (m_blobLength == 0 || std::memcmp(m_blob, other.m_blob, m_blobLength) == 0);
    case ZRVT_POINT3D:
        return ZRPoint3D(m_point[0], m_point[1], m_point[2]) ==
               ZRPoint3D(other.m_point[0], other.m_point[1], other.m_point[2]);
    case ZRVT_POINT2D:
        return ZRPoint2D(m_point[0], m_point[1]) == ZRPoint2D(other.m_point[0], other.m_point[1]);
    default:
        return false;
    }
}

bool ZRProperty::ConvertToString(ZRString& text) const
{
    text.Empty();
    switch (m_type)
    {
    case ZRVT_CHAR:
        text.Format("%c", m_char);
        return true;
    case ZRVT_SHORT:
        text.Format("%d", int(m_short));
        return true;
    case ZRVT_INT:
        text.Format("%d", m_int);
        return true;
    case ZRVT_LONG:
        text.Format("%ld", long(m_long));
        return true;
    case ZRVT_FLOAT:
        text.Format("%f", double(m_float));
        return true;
    case ZRVT_DOUBLE:
        text.Format("%lf", m_double);
        return true;
    case ZRVT_BOOL:
        text = m_bool ? TrueWord() : FalseWord();
        return true;
    case ZRVT_UINT:
        text.Format("%u", m_uint);
        return true;
    case ZRVT_DATE:
        text = zr::FormatPropertyDate(m_date).c_str();
        return true;
    case ZRVT_STRING:
        text = m_string;
        return true;
    case ZRVT_COLOR:
        text.Format("%d,%d,%d", int(m_color & 0xFF), int(m_color >> 8 & 0xFF),
                    int(m_color >> 16 & 0xFF));
        return true;
    case ZRVT_POINT3D:
        text.Format("%lf,%lf,%lf", m_point[0], m_point[1], m_point[2]);
        return true;
    case ZRVT_POINT2D:
        text.Format("%lf,%lf", m_point[0], m_point[1]);
        return true;
    case ZRVT_ANGLE:
        // The degree sign (0xB0 in the Windows code page) in the program's UTF-8.
        text.Format("%lf\xC2\xB0", m_angle);
        return true;
    default:
        return false;
    }
}

bool ZRProperty::ConvertFromString(const ZRString& text, ZRVARTYPE type)
{
    ZRVARTYPE current = m_type;
    Empty();
    m_type = type == TYPENOTSET ? current : type;
    switch (m_type)
    {
    case ZRVT_CHAR:
        m_char = text.IsEmpty() ? '\0' : text[0];
        return true;
    case ZRVT_SHORT:
        m_short = int16_t(text.ToInt());
        return true;
    case ZRVT_INT:
        m_int = text.ToInt();
        return true;
    case ZRVT_UINT:
        m_uint = uint32_t(text.ToInt());
        return true;
    case ZRVT_LONG:
        m_long = Atol(text);
        return true;
    case ZRVT_FLOAT:
        m_float = float(text.ToDouble());
        return true;
    case ZRVT_DOUBLE:
        m_double = text.ToDouble();
        return true;
    case ZRVT_ANGLE:
        m_angle = text.ToDouble();
        return true;
    case ZRVT_BOOL:
    {
        bool value = text.CompareNoCase(TrueWord()) == 0 || text.CompareNoCase("TRUE") == 0;
        // Any number but 0 is true; NaN too, since it is not 0.
        m_bool = value || text.ToDouble() != 0.0 ? 1 : 0;
        return true;
    }
    case ZRVT_DATE:
    {
        double date = 0.0;
        m_date = zr::ParsePropertyDate(text, date) ? date : 0.0;
        return true;
    }
    case ZRVT_STRING:
        m_string = zr::CopyPropertyText(text);
        return true;
    case ZRVT_COLOR:
        if (text.Find(',') >= 0)
        {
            std::vector<ZRString> fields = CommaFields(text);
            uint32_t word = 0;
            for (size_t i = 0; i < fields.size() && i < 3; ++i)
                word |= uint32_t(fields[i].ToInt() & 0xFF) << (8 * i);
            m_color = word;
        }
        else
            m_color = uint32_t(Atol(text));
        return true;
    case ZRVT_POINT3D:
    case ZRVT_POINT2D:
    {
        size_t n = m_type == ZRVT_POINT3D ? 3 : 2;
        m_point = new double[n]();
        std::vector<ZRString> fields = CommaFields(text);
        for (size_t i = 0; i < fields.size() && i < n; ++i)
            m_point[i] = fields[i].ToDouble();
        return true;
    }
    default:
        // BLOB has no text form; the property stays empty but keeps the type.
        return false;
    }
}

namespace
{
struct TypeWord
{
    ZRVARTYPE type;
    const char* word;
};
const TypeWord kTypeWords[] = {
    {TYPENOTSET, "TYPENOTSET"}, {ZRVT_CHAR, "CHAR"},       {ZRVT_SHORT, "SHORT"},
    {ZRVT_INT, "INT"},          {ZRVT_LONG, "LONG"},       {ZRVT_FLOAT, "FLOAT"},
    {ZRVT_DOUBLE, "DOUBLE"},    {ZRVT_BOOL, "BOOL"},       {ZRVT_UINT, "UINT"},
    {ZRVT_DATE, "DATE"},        {ZRVT_STRING, "STRING"},   {ZRVT_BLOB, "BLOB"},
    {ZRVT_COLOR, "COLOR"},      {ZRVT_POINT3D, "POINT3D"}, {ZRVT_POINT2D, "POINT2D"},
    {ZRVT_ANGLE, "ANGLE"}};
} // namespace

ZRVARTYPE ZRProperty::ConvertVarTypeFromString(const ZRString& word)
{
    ZRString upper(word);
    upper.MakeUpper();
    if (upper == "NUMBER")
        return ZRVT_LONG;
    for (const TypeWord& t : kTypeWords)
    {
        if (upper == t.word)
            return t.type;
    }
    return TYPENOTSET;
}

ZRString ZRProperty::ConvertVarTypeToString(ZRVARTYPE type)
{
    for (const TypeWord& t : kTypeWords)
    {
        if (t.type == type)
            return t.word;
    }
    return ZRString();
}

ZRVARTYPE ZRProperty::DetectVarTypeFromValue(const ZRString& text)
{
    ZRString value(text);
    value.MakeUpper();
    value.Trim();
    if (value == "TRUE" || value == "FALSE")
        return ZRVT_BOOL;
    if (value.IsDouble())
        return ZRVT_DOUBLE;
    if (value.IsInt())
        return ZRVT_LONG;
    return ZRVT_STRING;
}

bool ZRProperty::SaveToRegistry(const ZRString& key, const ZRString& valueName) const
{
    ZRString text;
    if (!ConvertToString(text))
        return false;
    ZRString stored = ConvertVarTypeToString(m_type) + "|" + text;
    RegistryInfo registry;
    return registry.SetValue(key, valueName, CString(stored));
}

bool ZRProperty::LoadFromRegistry(const ZRString& key, const ZRString& valueName)
{
    RegistryInfo registry;
    HKEY handle = nullptr;
    if (!registry.OpenKey(key, handle))
        return false;
    CString stored;
    int found = registry.GetValue(handle, valueName, stored);
    registry.CloseKey(handle);
    if (!found)
        return false;
    // Split at the first bar only, so that a text holding bars comes back whole.
    int bar = stored.Find('|');
    ZRString word = bar < 0 ? ZRString(stored) : ZRString(stored.Left(bar));
    ZRString text = bar < 0 ? ZRString() : ZRString(stored.Mid(bar + 1));
    ZRVARTYPE type = ConvertVarTypeFromString(word);
    if (type == TYPENOTSET)
        return true;
    return ConvertFromString(text, type);
}

namespace
{
std::string NarrowOf(const wchar_t* text)
{
    return zr::Utf32ToUtf8(text ? std::u32string_view(reinterpret_cast<const char32_t*>(text))
                                : std::u32string_view());
}

std::wstring WideOf(const char* text)
{
    // UTF-8 to UTF-32 through UTF-16, the one route the code-page functions offer.
    std::u16string units = zr::Utf8ToUtf16(text ? text : "");
    std::wstring chars;
    for (size_t i = 0; i < units.size(); ++i)
    {
        char32_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        chars.push_back(wchar_t(c));
    }
    return chars;
}

char* NewNarrow(const std::string& text)
{
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

wchar_t* NewWide(const std::wstring& text)
{
    wchar_t* copy = new wchar_t[text.size() + 1];
    std::wmemcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

char* TaskNarrow(const std::string& text)
{
    char* copy = static_cast<char*>(CoTaskMemAlloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

wchar_t* TaskWide(const std::wstring& text)
{
    wchar_t* copy = static_cast<wchar_t*>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
    std::wmemcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}
} // namespace

_tochar::_tochar(const wchar_t* text, bool free) : m_free(free), m_text(NewNarrow(NarrowOf(text)))
{
}

_tochar::_tochar(const char* text, bool free) : m_free(free), m_text(NewNarrow(text ? text : "")) {}

_tochar::~_tochar()
{
    if (m_free)
        delete[] m_text;
}

_towchar::_towchar(const wchar_t* text, bool free)
    : m_free(free), m_text(NewWide(text ? text : L""))
{
}

_towchar::_towchar(const char* text, bool free) : m_free(free), m_text(NewWide(WideOf(text))) {}

_towchar::~_towchar()
{
    if (m_free)
        delete[] m_text;
}

_cochar::_cochar(const wchar_t* text, bool free) : m_free(free), m_text(TaskNarrow(NarrowOf(text)))
{
}

_cochar::_cochar(const char* text, bool free) : m_free(free), m_text(TaskNarrow(text ? text : ""))
{
}

_cochar::~_cochar()
{
    if (m_free)
        CoTaskMemFree(m_text);
}

_cowchar::_cowchar(const wchar_t* text, bool free)
    : m_free(free), m_text(TaskWide(text ? text : L""))
{
}

_cowchar::_cowchar(const char* text, bool free) : m_free(free), m_text(TaskWide(WideOf(text))) {}

_cowchar::~_cowchar()
{
    if (m_free)
        CoTaskMemFree(m_text);
}
