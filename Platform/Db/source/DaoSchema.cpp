// DAO field types in SQLite: declared types, cells and their conversions.
#include "DaoSchema.h"

#include "ZRFileSystem.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace zr::dao
{

namespace
{

std::string UpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string_view TrimText(std::string_view t)
{
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
        t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.remove_suffix(1);
    return t;
}

// The text of a number without surrounding space and leading '+'.
std::string_view NumberBody(std::string_view text)
{
    text = TrimText(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

// A whole text as a number in the C locale; false when anything but the number is in it.
bool ParseDoubleText(std::string_view text, double& value)
{
    text = NumberBody(text);
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseIntegerText(std::string_view text, int64_t& value)
{
    text = NumberBody(text);
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size())
        return true;
    double d;
    if (!ParseDoubleText(text, d) || !(std::fabs(d) < 9.2e18))
        return false;
    value = std::llround(d);
    return true;
}

std::string NumberText(double d)
{
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

int FoldCollation(void*, int na, const void* a, int nb, const void* b)
{
    std::string fa = zr::FoldCase(std::string_view(static_cast<const char*>(a), na));
    std::string fb = zr::FoldCase(std::string_view(static_cast<const char*>(b), nb));
    return fa.compare(fb);
}

[[noreturn]] void ThrowConversion(const CDaoFieldInfo& field)
{
    Throw(kErrConversion, "Data type conversion error: the value does not fit the field '" +
                              std::string(field.m_strName.GetString()) + "'");
}

} // namespace

std::string DeclaredType(short type, long size, bool allowZeroLength, int precision, int scale)
{
    switch (type)
    {
    case dbBoolean:
        return "BIT";
    case dbByte:
        return "BYTE";
    case dbInteger:
        return "SHORT";
    case dbLong:
        return "LONG";
    case dbCurrency:
        return "CURRENCY";
    case dbSingle:
        return "SINGLE";
    case dbDouble:
        return "DOUBLE";
    case dbDate:
        return "DATETIME";
    case dbBinary:
        return "BINARY(" + std::to_string(size > 0 ? size : 255) + ")";
    case dbLongBinary:
        return "LONGBINARY";
    case dbMemo:
        return allowZeroLength ? "LONGTEXT" : "LONGTEXT NOTEMPTY";
    case dbGUID:
        return "GUIDTEXT";
    case dbBigInt:
        return "BIGINT";
    case dbDecimal:
        return "DECIMAL(" + std::to_string(precision) + "," + std::to_string(scale) + ")";
    case dbText:
    default:
    {
        std::string n = std::to_string(size > 0 && size <= 255 ? size : 255);
        return allowZeroLength ? "TEXT(" + n + ")" : "TEXT NOTEMPTY(" + n + ")";
    }
    }
}

ColumnType ParseDeclaredType(const char* declared)
{
    ColumnType result;
    std::string decl = UpperAscii(declared ? declared : "");
    long number = -1;
    std::string words = decl;
    if (auto open = decl.find('('); open != std::string::npos)
    {
        words = decl.substr(0, open);
        number = std::strtol(decl.c_str() + open + 1, nullptr, 10);
    }
    bool notEmpty = words.find("NOTEMPTY") != std::string::npos;
    std::string first = std::string(TrimText(words.substr(0, words.find(' '))));

    struct Name
    {
        const char* name;
        short type;
    };
    static const Name names[] = {
        {"BIT", dbBoolean},      {"BOOLEAN", dbBoolean},  {"YESNO", dbBoolean},
        {"BYTE", dbByte},        {"TINYINT", dbByte},     {"SHORT", dbInteger},
        {"SMALLINT", dbInteger}, {"LONG", dbLong},        {"INT", dbLong},
        {"INTEGER", dbLong},     {"COUNTER", dbLong},     {"CURRENCY", dbCurrency},
        {"MONEY", dbCurrency},   {"SINGLE", dbSingle},    {"DOUBLE", dbDouble},
        {"REAL", dbDouble},      {"FLOAT", dbDouble},     {"DATETIME", dbDate},
        {"DATE", dbDate},        {"TIME", dbDate},        {"TIMESTAMP", dbDate},
        {"BINARY", dbBinary},    {"VARBINARY", dbBinary}, {"LONGBINARY", dbLongBinary},
        {"BLOB", dbLongBinary},  {"LONGTEXT", dbMemo},    {"MEMO", dbMemo},
        {"CLOB", dbMemo},        {"GUIDTEXT", dbGUID},    {"GUID", dbGUID},
        {"BIGINT", dbBigInt},    {"DECIMAL", dbDecimal},  {"NUMERIC", dbDecimal},
        {"TEXT", dbText},        {"VARCHAR", dbText},     {"CHAR", dbText},
        {"NVARCHAR", dbText},    {"NCHAR", dbText},       {"CHARACTER", dbText},
    };
    bool known = false;
    for (const Name& n : names)
        if (first == n.name)
        {
            result.type = n.type;
            known = true;
            break;
        }
    if (!known)
    {
        // SQLite's own affinity rules for types written by hand.
        if (decl.find("INT") != std::string::npos)
            result.type = dbLong;
        else if (decl.find("CHAR") != std::string::npos || decl.find("CLOB") != std::string::npos ||
                 decl.find("TEXT") != std::string::npos)
            result.type = dbText;
        else if (decl.empty() || decl.find("BLOB") != std::string::npos)
            result.type = dbLongBinary;
        else
            result.type = dbDouble;
    }
    if (result.type == dbText)
        result.size = number > 0 && number <= 255 ? number : 255;
    else if (result.type == dbBinary)
        result.size = number > 0 ? number : 255;
    else
        result.size = FixedSize(result.type);
    result.allowZeroLength = IsTextType(result.type) && !notEmpty;
    return result;
}

long FixedSize(short type)
{
    switch (type)
    {
    case dbBoolean:
    case dbByte:
        return 1;
    case dbInteger:
        return 2;
    case dbLong:
    case dbSingle:
        return 4;
    case dbCurrency:
    case dbDouble:
    case dbDate:
    case dbBigInt:
        return 8;
    case dbGUID:
    case dbDecimal:
        return 16;
    default:
        return 0;
    }
}

bool IsTextType(short type)
{
    return type == dbText || type == dbMemo;
}

std::string Quote(std::string_view name)
{
    std::string out = "\"";
    for (char c : name)
    {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

Cell ReadCell(sqlite3_stmt* stmt, int column)
{
    Cell cell;
    cell.kind = sqlite3_column_type(stmt, column);
    switch (cell.kind)
    {
    case SQLITE_INTEGER:
        cell.i = sqlite3_column_int64(stmt, column);
        break;
    case SQLITE_FLOAT:
        cell.d = sqlite3_column_double(stmt, column);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
    {
        const void* p = cell.kind == SQLITE_TEXT ? sqlite3_column_text(stmt, column)
                                                 : sqlite3_column_blob(stmt, column);
        int n = sqlite3_column_bytes(stmt, column);
        if (p && n > 0)
            cell.s.assign(static_cast<const char*>(p), static_cast<size_t>(n));
        break;
    }
    default:
        cell.kind = SQLITE_NULL;
        break;
    }
    return cell;
}

int BindCell(sqlite3_stmt* stmt, int index, const Cell& cell)
{
    switch (cell.kind)
    {
    case SQLITE_INTEGER:
        return sqlite3_bind_int64(stmt, index, cell.i);
    case SQLITE_FLOAT:
        return sqlite3_bind_double(stmt, index, cell.d);
    case SQLITE_TEXT:
        return sqlite3_bind_text(stmt, index, cell.s.data(), static_cast<int>(cell.s.size()),
                                 SQLITE_TRANSIENT);
    case SQLITE_BLOB:
        return sqlite3_bind_blob(stmt, index, cell.s.data(), static_cast<int>(cell.s.size()),
                                 SQLITE_TRANSIENT);
    default:
        return sqlite3_bind_null(stmt, index);
    }
}

namespace
{

bool CellNumber(const Cell& cell, double& value)
{
    switch (cell.kind)
    {
    case SQLITE_INTEGER:
        value = static_cast<double>(cell.i);
        return true;
    case SQLITE_FLOAT:
        value = cell.d;
        return true;
    case SQLITE_TEXT:
        return ParseDoubleText(cell.s, value);
    default:
        return false;
    }
}

int64_t CellInteger(const Cell& cell)
{
    if (cell.kind == SQLITE_INTEGER)
        return cell.i;
    int64_t v = 0;
    if (cell.kind == SQLITE_FLOAT && std::fabs(cell.d) < 9.2e18)
        return std::llround(cell.d);
    if (cell.kind == SQLITE_TEXT && ParseIntegerText(cell.s, v))
        return v;
    return 0;
}

std::string CellText(const Cell& cell)
{
    switch (cell.kind)
    {
    case SQLITE_INTEGER:
        return std::to_string(cell.i);
    case SQLITE_FLOAT:
        return NumberText(cell.d);
    default:
        return cell.s;
    }
}

} // namespace

COleVariant CellToVariant(const Cell& cell, short type)
{
    if (cell.kind == SQLITE_NULL)
        return COleVariant::Null();
    double d = 0;
    switch (type)
    {
    case dbBoolean:
        return COleVariant::Bool(CellNumber(cell, d) ? d != 0 : CellInteger(cell) != 0);
    case dbByte:
        return COleVariant(static_cast<uint8_t>(CellInteger(cell)));
    case dbInteger:
        return COleVariant(static_cast<short>(CellInteger(cell)));
    case dbLong:
        return COleVariant(static_cast<long>(static_cast<int32_t>(CellInteger(cell))));
    case dbBigInt:
    {
        COleVariant v;
        v.vt = VT_I8;
        v.llVal = CellInteger(cell);
        return v;
    }
    case dbSingle:
        CellNumber(cell, d);
        return COleVariant(static_cast<float>(d));
    case dbCurrency:
    case dbDouble:
    case dbDecimal:
        CellNumber(cell, d);
        return COleVariant(d);
    case dbDate:
    {
        COleVariant v;
        v.vt = VT_DATE;
        if (!CellNumber(cell, d))
        {
            COleDateTime parsed;
            if (cell.kind == SQLITE_TEXT && parsed.ParseDateTime(cell.s.c_str()))
                d = parsed.m_dt;
        }
        v.date = d;
        return v;
    }
    case dbBinary:
    case dbLongBinary:
        return COleVariant::Bytes(cell.s.data(), static_cast<int>(cell.s.size()));
    default:
    {
        std::string text = CellText(cell);
        return COleVariant(CString(text.data(), static_cast<int>(text.size())));
    }
    }
}

long Utf8Length(std::string_view text)
{
    long n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

namespace
{

std::string VariantText(const VARIANT& v)
{
    switch (v.vt)
    {
    case VT_UI1:
        return std::to_string(v.bVal);
    case VT_I2:
        return std::to_string(v.iVal);
    case VT_I4:
        return std::to_string(v.lVal);
    case VT_I8:
        return std::to_string(v.llVal);
    case VT_BOOL:
        return v.boolVal ? "True" : "False";
    case VT_R4:
        return NumberText(v.fltVal);
    case VT_R8:
        return NumberText(v.dblVal);
    case VT_DATE:
        return COleDateTime(v.date).Format().GetString();
    default:
        return std::string(v.strVal.GetString(), static_cast<size_t>(v.strVal.GetLength()));
    }
}

} // namespace

bool VariantNumber(const VARIANT& v, double& value, bool readTexts)
{
    switch (v.vt)
    {
    case VT_UI1:
        value = v.bVal;
        return true;
    case VT_I2:
        value = v.iVal;
        return true;
    case VT_I4:
        value = v.lVal;
        return true;
    case VT_I8:
        value = static_cast<double>(v.llVal);
        return true;
    case VT_BOOL:
        value = v.boolVal ? -1 : 0;
        return true;
    case VT_R4:
        value = v.fltVal;
        return true;
    case VT_R8:
        value = v.dblVal;
        return true;
    case VT_DATE:
        value = v.date;
        return true;
    case VT_LPSTR:
        return readTexts &&
               ParseDoubleText(std::string_view(v.strVal.GetString(), v.strVal.GetLength()), value);
    default:
        return false;
    }
}

Cell ParameterCell(const VARIANT& v)
{
    Cell cell;
    switch (v.vt)
    {
    case VT_EMPTY:
    case VT_NULL:
        break;
    case VT_UI1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
        cell.kind = SQLITE_INTEGER;
        cell.i = v.vt == VT_UI1  ? v.bVal
                 : v.vt == VT_I2 ? v.iVal
                 : v.vt == VT_I4 ? v.lVal
                                 : v.llVal;
        break;
    case VT_BOOL:
        cell.kind = SQLITE_INTEGER;
        cell.i = v.boolVal ? 1 : 0;
        break;
    case VT_R4:
    case VT_R8:
    case VT_DATE:
        cell.kind = SQLITE_FLOAT;
        VariantNumber(v, cell.d);
        break;
    case VT_LPSTR:
        cell.kind = SQLITE_TEXT;
        cell.s = VariantText(v);
        break;
    default:
        cell.kind = SQLITE_BLOB;
        cell.s = v.vt == (VT_ARRAY | VT_UI1) ? v.byteVal : VariantText(v);
        break;
    }
    return cell;
}

Cell VariantToCell(const VARIANT& v, const CDaoFieldInfo& field)
{
    Cell cell;
    if (v.vt == VT_EMPTY || v.vt == VT_NULL)
        return cell;
    double d = 0;
    switch (field.m_nType)
    {
    case dbBoolean:
    {
        cell.kind = SQLITE_INTEGER;
        if (VariantNumber(v, d))
        {
            cell.i = d != 0 ? 1 : 0;
            return cell;
        }
        std::string t = zr::FoldCase(TrimText(VariantText(v)));
        if (t == "true" || t == "yes" || t == "on")
            cell.i = 1;
        else if (t == "false" || t == "no" || t == "off")
            cell.i = 0;
        else
            ThrowConversion(field);
        return cell;
    }
    case dbByte:
    case dbInteger:
    case dbLong:
    case dbBigInt:
    {
        if (!VariantNumber(v, d) || !std::isfinite(d))
            ThrowConversion(field);
        int64_t lo = field.m_nType == dbByte      ? 0
                     : field.m_nType == dbInteger ? std::numeric_limits<int16_t>::min()
                     : field.m_nType == dbLong    ? std::numeric_limits<int32_t>::min()
                                                  : std::numeric_limits<int64_t>::min();
        int64_t hi = field.m_nType == dbByte      ? 255
                     : field.m_nType == dbInteger ? std::numeric_limits<int16_t>::max()
                     : field.m_nType == dbLong    ? std::numeric_limits<int32_t>::max()
                                                  : std::numeric_limits<int64_t>::max();
        int64_t n = 0;
        if (v.vt == VT_I8)
            n = v.llVal;
        else if (v.vt == VT_LPSTR)
        {
            if (!ParseIntegerText(VariantText(v), n))
                ThrowConversion(field);
        }
        else
        {
            if (std::fabs(d) >= 9.2e18)
                ThrowConversion(field);
            n = std::llround(d);
        }
        if (n < lo || n > hi)
            ThrowConversion(field);
        cell.kind = SQLITE_INTEGER;
        cell.i = n;
        return cell;
    }
    case dbCurrency:
    case dbSingle:
    case dbDouble:
    case dbDecimal:
        if (!VariantNumber(v, d))
            ThrowConversion(field);
        cell.kind = SQLITE_FLOAT;
        cell.d = field.m_nType == dbSingle ? static_cast<float>(d) : d;
        return cell;
    case dbDate:
        if (!VariantNumber(v, d))
        {
            COleDateTime parsed;
            if (v.vt != VT_LPSTR || !parsed.ParseDateTime(v.strVal))
                ThrowConversion(field);
            d = parsed.m_dt;
        }
        cell.kind = SQLITE_FLOAT;
        cell.d = d;
        return cell;
    case dbBinary:
    case dbLongBinary:
        cell.kind = SQLITE_BLOB;
        cell.s = v.vt == (VT_ARRAY | VT_UI1) ? v.byteVal : VariantText(v);
        if (field.m_nType == dbBinary && field.m_lSize > 0 &&
            static_cast<long>(cell.s.size()) > field.m_lSize)
            Throw(kErrTooSmall, "The field '" + std::string(field.m_strName.GetString()) +
                                    "' is too small for the data");
        return cell;
    default:
        cell.kind = SQLITE_TEXT;
        cell.s = VariantText(v);
        if (cell.s.empty() && !field.m_bAllowZeroLength && IsTextType(field.m_nType))
            Throw(kErrZeroLength, "The field '" + std::string(field.m_strName.GetString()) +
                                      "' cannot be a zero-length string");
        if (field.m_nType == dbText && field.m_lSize > 0 && Utf8Length(cell.s) > field.m_lSize)
            Throw(kErrTooSmall, "The field '" + std::string(field.m_strName.GetString()) +
                                    "' is too small for the text");
        return cell;
    }
}

void Throw(long code, const std::string& description)
{
    throw CDaoException(code, CString(description.c_str()));
}

void ThrowSqlite(sqlite3* db, int rc, const char* what)
{
    std::string text = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    long code = kErrGeneric;
    int primary = rc & 0xFF;
    if (primary == SQLITE_READONLY)
        code = kErrReadOnly;
    else if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        code = kErrUnrecognizedFormat;
    CDaoException e(code, CString(text.c_str()));
    e.m_scode = rc;
    throw e;
}

void PrepareConnection(sqlite3* db)
{
    sqlite3_create_collation_v2(db, "ZRFOLD", SQLITE_UTF8, nullptr, FoldCollation, nullptr);
    sqlite3_busy_timeout(db, 5000);
}

Statement::Statement(sqlite3* db, const std::string& sql) : m_db(db)
{
    int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
    {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        ThrowSqlite(db, rc, "Statement could not be prepared");
    }
    if (!m_stmt)
        Throw(kErrGeneric, "The statement is empty");
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

bool Statement::Step()
{
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    ThrowSqlite(m_db, rc, "Statement failed");
}

} // namespace zr::dao
