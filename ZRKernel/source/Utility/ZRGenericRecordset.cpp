// ZRGenericRecordset: typed column reads, record copies and the key search.
#include "ZRGenericRecordset.h"

#include "AccessImport.h"
#include "CDaoException.h"
#include "CfxFile.h"
#include "DaoSchema.h"
#include "ZRString.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace
{

// Copies of Access files go below the kernel's cache folder.
struct GenericRecordsetCacheFolder
{
    GenericRecordsetCacheFolder()
    {
        zr::dao::SetCacheFolderProvider([] { return std::string(CfxGetCachePath().GetString()); });
    }
} g_genericRecordsetCacheFolder;

// A list field as a number in the C locale; false when it is no number as a whole.
bool GenericListNumber(const CString& text, double& value)
{
    std::string_view t(text.GetString(), static_cast<size_t>(text.GetLength()));
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    if (t.empty())
        return false;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc() && end == t.data() + t.size() && std::isfinite(value);
}

std::string QuoteColumn(const CString& name)
{
    return zr::dao::Quote(name.GetString());
}

} // namespace

ZRGenericRecordset::ZRGenericRecordset(CDaoDatabase* pDatabase) : CDaoRecordset(pDatabase) {}

ZRGenericRecordset::~ZRGenericRecordset() = default;

COleVariant* ZRGenericRecordset::GetRequestedValue(const CString& column)
{
    m_value.Clear();
    GetFieldValue(column, m_value);
    return &m_value;
}

CString ZRGenericRecordset::GetCString(const CString& column)
{
    GetRequestedValue(column);
    if (m_value.vt != VT_LPSTR)
        return CString();
    CString text = m_value.strVal;
    ClearStringOnSQLNull(text);
    return text;
}

// Reading the variant's union as the asked type would give a column of another numeric type
// the bytes of its value (a 16-bit -1 read as long gives 65535), so numbers are converted; for
// a column of the asked type the result is the value itself.
short ZRGenericRecordset::GetShort(const CString& column)
{
    double d = 0;
    GetRequestedValue(column);
    if (m_value.vt == VT_I2)
        return m_value.iVal;
    return zr::dao::VariantNumber(m_value, d, false) ? static_cast<short>(std::llround(d)) : 0;
}

long ZRGenericRecordset::GetLong(const CString& column)
{
    double d = 0;
    GetRequestedValue(column);
    if (m_value.vt == VT_I4)
        return m_value.lVal;
    return zr::dao::VariantNumber(m_value, d, false) ? static_cast<long>(std::llround(d)) : 0;
}

float ZRGenericRecordset::GetFloat(const CString& column)
{
    double d = 0;
    GetRequestedValue(column);
    if (m_value.vt == VT_R4)
        return m_value.fltVal;
    return zr::dao::VariantNumber(m_value, d, false) ? static_cast<float>(d) : 0.0f;
}

double ZRGenericRecordset::GetDouble(const CString& column)
{
    double d = 0;
    GetRequestedValue(column);
    return zr::dao::VariantNumber(m_value, d, false) ? d : 0.0;
}

bool ZRGenericRecordset::GetBool(const CString& column)
{
    GetRequestedValue(column);
    return m_value.vt == VT_BOOL && m_value.boolVal == VARIANT_TRUE;
}

COleDateTime ZRGenericRecordset::GetDate(const CString& column)
{
    double d = 0;
    GetRequestedValue(column);
    zr::dao::VariantNumber(m_value, d, false);
    COleDateTime date(d);
    date.SetStatus(COleDateTime::valid);
    return date;
}

VARIANT ZRGenericRecordset::GetColumn(const CString& column)
{
    GetRequestedValue(column);
    return m_value;
}

COleVariant ZRGenericRecordset::GetOleColumn(const CString& column)
{
    return GetFieldValue(column);
}

COleVariant ZRGenericRecordset::GetOleColumn(int index)
{
    return GetFieldValue(index);
}

int ZRGenericRecordset::Fields()
{
    return GetFieldCount();
}

void ZRGenericRecordset::ClearStringOnSQLNull(CString& text)
{
    if (text == "(null)")
        text.Empty();
}

void ZRGenericRecordset::SetValue(const CString& column, COleVariant value)
{
    SetFieldValue(column, value);
}

void ZRGenericRecordset::SetValue(const CString& column, const CString& text)
{
    SetFieldValue(column, COleVariant(text));
}

void ZRGenericRecordset::SetValue(const CString& column, const char* text)
{
    SetFieldValue(column, COleVariant(text));
}

void ZRGenericRecordset::SetValue(const CString& column, int& value)
{
    SetFieldValue(column, COleVariant::Bool(value == 1));
}

void ZRGenericRecordset::SetValue(const CString& column, bool& value)
{
    SetFieldValue(column, COleVariant::Bool(value));
}

void ZRGenericRecordset::CopyFrom(ZRGenericRecordset& other)
{
    int n = Fields();
    for (int i = 0; i < n; ++i)
        SetFieldValue(i, other.GetFieldValue(i));
}

ZRGenericRecordset& ZRGenericRecordset::operator=(ZRGenericRecordset& other)
{
    Edit();
    CopyFrom(other);
    Update();
    return *this;
}

ZRGenericRecordset& ZRGenericRecordset::operator+=(ZRGenericRecordset& other)
{
    AddNew();
    CopyFrom(other);
    Update();
    return *this;
}

void ZRGenericRecordset::WriteList(const CString& values)
{
    ZRString list(values);
    int n = std::min(list.GetFieldCount(","), Fields());
    for (int i = 0; i < n; ++i)
        SetFieldValue(i, COleVariant(CString(list.GetField(",", i))));
}

ZRGenericRecordset& ZRGenericRecordset::operator=(CString values)
{
    Edit();
    WriteList(values);
    Update();
    return *this;
}

ZRGenericRecordset& ZRGenericRecordset::operator+=(CString values)
{
    AddNew();
    WriteList(values);
    Update();
    return *this;
}

void ZRGenericRecordset::SetKeys(const CString& keys)
{
    m_keys = keys;
}

int ZRGenericRecordset::operator==(ZRGenericRecordset& other)
{
    return FindKeys(&other, nullptr);
}

int ZRGenericRecordset::operator==(CString& values)
{
    return FindKeys(nullptr, &values);
}

int ZRGenericRecordset::FindKeys(ZRGenericRecordset* other, const CString* values)
{
    ZRString keys(m_keys);
    ZRString list(values ? *values : CString());
    std::string criteria;
    std::vector<COleVariant> parameters;
    for (int i = 0;; ++i)
    {
        ZRString key = keys.GetField(",", i);
        key.Trim();
        if (key.IsEmpty())
            break;
        // The column must be one of this recordset's own; its name is quoted as stored.
        CDaoFieldInfo info;
        GetFieldInfo(key, info);
        std::string column = QuoteColumn(info.m_strName);
        if (!criteria.empty())
            criteria += " AND ";
        CString field = values ? CString(list.GetField(",", i)) : CString();
        double number = 0;
        switch (info.m_nType)
        {
        case dbText:
            criteria += column + " = ? COLLATE ZRFOLD";
            parameters.emplace_back(other ? other->GetCString(key) : field);
            break;
        case dbInteger:
        case dbLong:
        case dbDouble:
        {
            criteria += column + " = ?";
            bool isNumber = other ? zr::dao::VariantNumber(other->GetFieldValue(key), number, false)
                                  : GenericListNumber(field, number);
            if (!isNumber)
                return 0;
            if (info.m_nType == dbDouble)
                parameters.emplace_back(number);
            else if (number != std::floor(number))
                return 0; // no integer column holds a fraction
            else
                parameters.emplace_back(static_cast<long>(number));
            break;
        }
        default:
            criteria += column;
            break;
        }
    }
    if (criteria.empty())
        return 0;
    return FindFirst(criteria.c_str(), parameters) ? 1 : 0;
}
