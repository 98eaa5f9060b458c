// The data side of the SQLite grid: reading a table with its declared column types and writing
// edits back by bound key.
#include "ZRSQLLiteGridSource.h"

#include "SqlText.h"
#include "ZRLogManager.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <string>

namespace
{

// A prepared statement that finalises itself.
class GridStatement
{
public:
    GridStatement(sqlite3* connection, const char* text)
    {
        if (sqlite3_prepare_v2(connection, text, -1, &m_statement, nullptr) != SQLITE_OK)
            m_statement = nullptr;
    }
    ~GridStatement() { sqlite3_finalize(m_statement); }
    GridStatement(const GridStatement&) = delete;
    GridStatement& operator=(const GridStatement&) = delete;
    sqlite3_stmt* get() const { return m_statement; }
    bool step() const { return m_statement && sqlite3_step(m_statement) == SQLITE_ROW; }
    ZRString text(int column) const
    {
        const unsigned char* text = sqlite3_column_text(m_statement, column);
        return text ? ZRString(reinterpret_cast<const char*>(text)) : ZRString();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

bool typeNameHas(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The column type that a declared type gives, by the engine's affinity rules: Undefined for
// BLOB, none when the declaration names no type the grid can follow (no type, NUMERIC, DATE).
std::optional<sql::FieldType> gridDeclaredType(const ZRString& declared)
{
    std::string upper(declared.GetString());
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (typeNameHas(upper, "INT"))
        return sql::FieldType::Integer;
    if (typeNameHas(upper, "CHAR") || typeNameHas(upper, "CLOB") || typeNameHas(upper, "TEXT"))
        return sql::FieldType::Text;
    if (typeNameHas(upper, "REAL") || typeNameHas(upper, "FLOA") || typeNameHas(upper, "DOUB"))
        return sql::FieldType::Real;
    if (typeNameHas(upper, "BLOB"))
        return sql::FieldType::Undefined;
    return std::nullopt;
}

// The type of a column declared without a usable one, from the value of the first row: text for a
// null, so that what is typed is kept; Undefined for a blob, which the grid cannot show.
sql::FieldType gridFirstRowType(int engineType)
{
    switch (engineType)
    {
    case SQLITE_INTEGER:
        return sql::FieldType::Integer;
    case SQLITE_FLOAT:
        return sql::FieldType::Real;
    case SQLITE_BLOB:
        return sql::FieldType::Undefined;
    default:
        return sql::FieldType::Text;
    }
}

} // namespace

ZRSQLLiteGridSource::ZRSQLLiteGridSource() = default;

ZRSQLLiteGridSource::~ZRSQLLiteGridSource()
{
    Close();
}

bool ZRSQLLiteGridSource::OpenSQLiteDB(const ZRString& path)
{
    Close();
    m_database = std::make_unique<sql::Database>();
    m_database->open(path);
    return m_database->isOpen();
}

void ZRSQLLiteGridSource::Close()
{
    m_rows.clear();
    m_table.reset();
    m_definition.clear();
    m_keyName.Empty();
    if (m_database)
        m_database->close();
    m_database.reset();
}

bool ZRSQLLiteGridSource::IsDataBaseOkay() const
{
    return m_database && m_database->isOpen();
}

bool ZRSQLLiteGridSource::IsTableOkay() const
{
    return IsDataBaseOkay() && m_table;
}

bool ZRSQLLiteGridSource::GetTableList(std::vector<ZRString>& names) const
{
    names.clear();
    if (!IsDataBaseOkay())
        return false;
    GridStatement statement(m_database->handle(),
                            "SELECT name FROM sqlite_master WHERE type='table'");
    while (statement.step())
        names.push_back(statement.text(0));
    return true;
}

bool ZRSQLLiteGridSource::GetFieldList(std::vector<ZRString>& names) const
{
    names.clear();
    if (!IsTableOkay())
        return false;
    for (int i = 0; i < GetColumnCount(); ++i)
        names.push_back(GetField(i)->name());
    return true;
}

int ZRSQLLiteGridSource::GetColumnCount() const
{
    return m_table && m_table->fields() ? m_table->fields()->count() : 0;
}

const sql::Field* ZRSQLLiteGridSource::GetField(int column) const
{
    if (column < 0 || column >= GetColumnCount())
        return nullptr;
    return m_table->fields()->at(column);
}

int ZRSQLLiteGridSource::GetKeyColumn() const
{
    if (!m_table || !m_table->fields())
        return -1;
    const sql::Field* key = m_table->fields()->find(m_keyName);
    return key && key->name() == m_keyName ? key->index() : -1;
}

bool ZRSQLLiteGridSource::CanSortByColumn(int column) const
{
    return IsTableOkay() && GetField(column) != nullptr;
}

ZRString ZRSQLLiteGridSource::GetCellText(int row, int column) const
{
    if (row < 0 || row >= GetRowCount() || column < 0)
        return ZRString();
    const std::vector<ZRString>& cells = m_rows[static_cast<size_t>(row)].cells;
    return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)]
                                                   : ZRString();
}

std::optional<ZRString> ZRSQLLiteGridSource::GetRowField(int row, const ZRString& fieldName) const
{
    if (!IsTableOkay() || row < 0 || row >= GetRowCount())
        return std::nullopt;
    for (int i = 0; i < GetColumnCount(); ++i)
        if (GetField(i)->name() == fieldName)
            return GetCellText(row, i);
    return std::nullopt;
}

bool ZRSQLLiteGridSource::OpenTable(const ZRString& table, const ZRString& keyName)
{
    if (!IsDataBaseOkay())
        return false;
    m_rows.clear();
    m_table.reset();
    if (!ReadDefinition(table, keyName))
        return false;
    m_table = std::make_unique<sql::Table>(m_database->handle(), table, m_definition.data());
    m_table->setKeyName(m_keyName);
    ReadRows();
    return true;
}

bool ZRSQLLiteGridSource::Reload()
{
    if (!IsTableOkay())
        return false;
    // Copies: opening replaces the table object and the key name.
    const ZRString table = m_table->name();
    const ZRString keyName = m_keyName;
    return OpenTable(table, keyName);
}

bool ZRSQLLiteGridSource::ReadDefinition(const ZRString& table, const ZRString& keyName)
{
    m_definition.clear();
    m_keyName = keyName;
    sqlite3* connection = m_database->handle();
    GridStatement columns(connection, "SELECT name, type FROM pragma_table_info(?)");
    if (!columns.get())
        return false;
    sqlite3_bind_text(columns.get(), 1, table.GetString(), -1, SQLITE_TRANSIENT);
    std::vector<ZRString> names;
    std::vector<ZRString> types;
    while (columns.step())
    {
        names.push_back(columns.text(0));
        types.push_back(columns.text(1));
    }
    if (names.empty())
        return false; // no such table

    // The first row decides the columns that have no declared type.
    GridStatement first(connection,
                        (ZRString("select * from ") + sql::quoteIdentifier(table)).GetString());
    const bool hasRow = first.step();
    for (size_t i = 0; i < names.size(); ++i)
    {
        const std::optional<sql::FieldType> declared = gridDeclaredType(types[i]);
        sql::FieldType type = declared.value_or(sql::FieldType::Undefined);
        if (names[i].CompareNoCase(keyName) == 0)
        {
            // The key takes the name as stored so that statements address it exactly.
            m_keyName = names[i];
            if (type != sql::FieldType::Text)
                type = sql::FieldType::Integer;
            m_definition.emplace_back(names[i], type, sql::FieldFlag::PrimaryKey);
            m_definition.back().setRole(sql::FieldRole::Key);
            continue;
        }
        if (!declared)
            type = hasRow ? gridFirstRowType(sqlite3_column_type(first.get(), static_cast<int>(i)))
                          : sql::FieldType::Text;
        m_definition.emplace_back(names[i], type, 0);
    }
    m_definition.emplace_back(sql::FieldRole::End);
    return true;
}

void ZRSQLLiteGridSource::ReadRows()
{
    m_rows.clear();
    m_table->load();
    for (int i = 0; i < m_table->size(); ++i)
        if (const sql::Record* record = m_table->recordAt(i))
            m_rows.push_back(RowOf(*record));
    const int keyColumn = GetKeyColumn();
    if (keyColumn < 0)
        return;
    const bool numeric = GetField(keyColumn)->type() == sql::FieldType::Integer;
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [numeric](const Row& a, const Row& b)
                     {
                         if (a.key.isNull() || b.key.isNull())
                             return !a.key.isNull() < !b.key.isNull();
                         if (numeric)
                             return a.key.asInteger() < b.key.asInteger();
                         return std::strcmp(a.key.text().GetString(), b.key.text().GetString()) < 0;
                     });
}

ZRSQLLiteGridSource::Row ZRSQLLiteGridSource::RowOf(const sql::Record& record) const
{
    Row row;
    if (const sql::FieldValue* key = record.valueOf(m_keyName))
        row.key = *key;
    for (int i = 0; i < record.valueCount(); ++i)
        row.cells.push_back(CellTextOf(record, i));
    return row;
}

ZRString ZRSQLLiteGridSource::CellTextOf(const sql::Record& record, int column)
{
    const sql::FieldValue* value = record.valueAt(column);
    const sql::Field* field = record.fields() ? record.fields()->at(column) : nullptr;
    if (!value || !field)
        return ZRString();
    switch (field->type())
    {
    case sql::FieldType::Integer:
        return value->isNull() ? ZRString() : ZRString(std::to_string(value->asInteger()).c_str());
    case sql::FieldType::Text:
    case sql::FieldType::Real:
        return value->asString();
    case sql::FieldType::Bool:
        return value->asBool() ? "TRUE" : "FALSE";
    default:
        return "NULL";
    }
}

sql::FieldValue ZRSQLLiteGridSource::KeyParameter(const sql::FieldValue& key) const
{
    const sql::Field* field = GetField(GetKeyColumn());
    return key.parameterFor(field ? field->type() : sql::FieldType::Undefined);
}

sql::Record* ZRSQLLiteGridSource::FindRecord(const sql::FieldValue& key)
{
    const ZRString statement = ZRString("select * from ") + sql::quoteIdentifier(m_table->name()) +
                               " where " + sql::quoteIdentifier(m_keyName) + " = ?";
    if (!m_table->query(statement, sql::Parameters{KeyParameter(key)}) || m_table->size() < 1)
        return nullptr;
    return m_table->recordAt(0);
}

bool ZRSQLLiteGridSource::WriteCell(int row, int column, const ZRString& text)
{
    const sql::Field* field = GetField(column);
    if (!IsTableOkay() || !field || row < 0 || row >= GetRowCount() || field->isPrimaryKey())
        return false;
    if (field->type() == sql::FieldType::Undefined || field->type() == sql::FieldType::Time)
        return false; // the grid shows no value there that an edit could replace
    Row& target = m_rows[static_cast<size_t>(row)];
    if (GetKeyColumn() < 0 || target.key.isNull())
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                          "Table %s: row %d has no key; the edit is not written.",
                          m_table->name().GetString(), row);
        return false;
    }
    sql::Record* record = FindRecord(target.key);
    if (!record)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                          "Table %s: no record has the key %s; the edit is not written.",
                          m_table->name().GetString(), target.key.text().GetString());
        return false;
    }
    const ZRString& name = field->name();
    switch (field->type())
    {
    case sql::FieldType::Integer:
    {
        const int64_t number = sql::FieldValue(text, sql::FieldType::Integer).asInteger();
        // Whole numbers that a double holds exactly are written as such; larger ones in full.
        if (std::llabs(number) <= (int64_t(1) << 53))
            record->setDouble(name, static_cast<double>(number));
        else
            record->setInteger(name, number);
        break;
    }
    case sql::FieldType::Real:
        record->setDouble(name, sql::FieldValue(text, sql::FieldType::Real).asDouble());
        break;
    case sql::FieldType::Bool:
        record->setBool(name, text.CompareNoCase("TRUE") == 0);
        break;
    default:
        record->setString(name, text);
        break;
    }
    if (!m_table->updateRecord(record))
        return false;
    target = RowOf(*record);
    return true;
}

int ZRSQLLiteGridSource::InsertNewRecord()
{
    if (!IsTableOkay())
        return -1;
    const sql::FieldList* fields = m_table->fields();
    sql::Record record(fields);
    for (int i = 0; i < fields->count(); ++i)
    {
        const sql::Field* field = fields->at(i);
        if (field->isPrimaryKey())
            continue; // the engine assigns it
        switch (field->type())
        {
        case sql::FieldType::Integer:
            record.setInteger(field->name(), 0);
            break;
        case sql::FieldType::Text:
            record.setString(field->name(), "String");
            break;
        case sql::FieldType::Real:
            record.setDouble(field->name(), 0.0);
            break;
        default:
            break;
        }
    }
    if (!m_table->insertRecord(&record))
        return -1;
    const sqlite3_int64 rowId = sqlite3_last_insert_rowid(m_database->handle());
    const ZRString statement =
        ZRString("select * from ") + sql::quoteIdentifier(m_table->name()) + " where rowid = ?";
    if (!m_table->query(statement, sql::Parameters{sql::FieldValue(std::to_string(rowId).c_str(),
                                                                   sql::FieldType::Undefined)}) ||
        m_table->size() < 1)
        return -1;
    m_rows.push_back(RowOf(*m_table->recordAt(0)));
    return GetRowCount() - 1;
}

int ZRSQLLiteGridSource::RemoveRows(const std::vector<int>& rows)
{
    if (!IsTableOkay() || GetKeyColumn() < 0)
        return 0;
    const ZRString condition = sql::quoteIdentifier(m_keyName) + " = ?";
    int removed = 0;
    for (int row : rows)
    {
        if (row < 0 || row >= GetRowCount())
            continue;
        const sql::FieldValue& key = m_rows[static_cast<size_t>(row)].key;
        if (key.isNull())
            continue;
        if (m_table->deleteWhere(condition, sql::Parameters{KeyParameter(key)}))
            ++removed;
    }
    if (removed > 0)
        Reload();
    return removed;
}

bool ZRSQLLiteGridSource::RemoveAllRows()
{
    if (!IsTableOkay())
        return false;
    m_rows.clear();
    return m_table->deleteWhere(ZRString());
}
