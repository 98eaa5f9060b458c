// How DAO field types live in SQLite: declared column types, stored cells, conversion between
// cells and variants, and the error and quoting helpers shared by the database classes.
#pragma once

#include "CDaoException.h"
#include "COleVariant.h"
#include "DaoTypes.h"
#include "PlatformDbExport.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zr::dao
{

// A column's DAO type, size and zero-length rule as its declared SQLite type gives them.
struct ColumnType
{
    short type = dbText;
    long size = 255;
    bool allowZeroLength = true;
};

// The declared type that keeps a DAO type: "BIT", "BYTE", "SHORT", "LONG", "CURRENCY",
// "SINGLE", "DOUBLE", "DATETIME", "BINARY(n)", "TEXT(n)", "LONGBINARY", "LONGTEXT", "GUIDTEXT",
// "BIGINT", "DECIMAL(p,s)". Texts that refuse the empty text carry the word NOTEMPTY
// ("TEXT NOTEMPTY(10)"). Text types keep SQLite's text affinity, numbers a numeric one.
std::string DeclaredType(short type, long size, bool allowZeroLength, int precision = 18,
                         int scale = 0);
// The reverse, also for types that plain SQL declares ("VARCHAR(20)", "INTEGER", "REAL" ...).
ColumnType ParseDeclaredType(const char* declared);
// DAO's size of a type of fixed size (0 for texts, memos and long binaries).
long FixedSize(short type);
bool IsTextType(short type);

// An identifier in double quotes, inner quotes doubled.
PLATFORM_DB_API std::string Quote(std::string_view name);
// The number a variant holds (a Boolean true is -1); texts are read in the C locale when
// readTexts is set, else they are no number, like null and other kinds.
PLATFORM_DB_API bool VariantNumber(const VARIANT& v, double& value, bool readTexts = true);

// One stored value in SQLite's own terms (kind: SQLITE_INTEGER, _FLOAT, _TEXT, _BLOB, _NULL).
struct Cell
{
    int kind = 5;
    int64_t i = 0;
    double d = 0;
    std::string s;
};

Cell ReadCell(sqlite3_stmt* stmt, int column);
int BindCell(sqlite3_stmt* stmt, int index, const Cell& cell);
// The variant a column of the given DAO type delivers for the cell.
COleVariant CellToVariant(const Cell& cell, short type);
// The cell a variant becomes in a column of that field; raises the database exception when the
// value does not fit the type, is too long for the text size or is an empty text that the
// field refuses.
Cell VariantToCell(const VARIANT& value, const CDaoFieldInfo& field);
// The cell of a bound query parameter (no field to fit).
Cell ParameterCell(const VARIANT& value);

// Number of characters of UTF-8 text.
long Utf8Length(std::string_view text);

// Raises the database exception with SQLite's message.
[[noreturn]] void ThrowSqlite(sqlite3* db, int rc, const char* what);
[[noreturn]] void Throw(long code, const std::string& description);

// Installs what every connection needs: the collation ZRFOLD (texts compared after
// zr::FoldCase) and a busy time-out.
void PrepareConnection(sqlite3* db);

// A prepared statement that finalizes itself.
class Statement
{
public:
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_stmt; }
    // Steps once: true for a row, false when done; raises the database exception on error.
    bool Step();

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace zr::dao
