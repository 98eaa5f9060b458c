// The data side of the SQLite grid: one table of a database file as rows of cell texts, with edits,
// inserts and deletes written back through bound statements.
#pragma once

#include "SqlDatabase.h"
#include "SqlField.h"
#include "SqlFieldValue.h"
#include "SqlRecord.h"
#include "SqlTable.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <memory>
#include <optional>
#include <vector>

// Column types come from the declared types of the table's columns; the first row decides
// only for a column declared without a recognisable type. Keys are 64-bit and are always bound
// as statement parameters, never written into statement texts. Rows are kept sorted by the key
// column. Failures of the access layer (sql::Exception) pass to the caller.
class ZRUIMS_API ZRSQLLiteGridSource
{
public:
    ZRSQLLiteGridSource();
    ~ZRSQLLiteGridSource();
    ZRSQLLiteGridSource(const ZRSQLLiteGridSource&) = delete;
    ZRSQLLiteGridSource& operator=(const ZRSQLLiteGridSource&) = delete;

    // Closes, then opens the file; whether it is open.
    bool OpenSQLiteDB(const ZRString& path);
    // Forgets the rows and the table and closes the database.
    void Close();
    const sql::Database* GetDataBase() const { return m_database.get(); }
    bool IsDataBaseOkay() const;
    bool IsTableOkay() const;

    // Names of the tables of the open database; false without one.
    bool GetTableList(std::vector<ZRString>& names) const;
    // Field names of the open table in column order; false without an open table.
    bool GetFieldList(std::vector<ZRString>& names) const;

    // Opens a table; the key column is the column named keyName ignoring case. False without
    // an open database or when the file has no table of that name. An empty table opens with
    // its columns and no rows.
    bool OpenTable(const ZRString& table, const ZRString& keyName = "_ID");
    // Reads the open table again from the database.
    bool Reload();

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const;
    // The text shown in a cell; empty outside the rows and columns.
    ZRString GetCellText(int row, int column) const;
    // The column of the key field, or -1 when the table has none.
    int GetKeyColumn() const;
    // The field of a column; null outside the columns.
    const sql::Field* GetField(int column) const;
    bool CanSortByColumn(int column) const;
    // The text of the cell of the named field (exact name) in that row; none outside the rows
    // or for a name that is no field.
    std::optional<ZRString> GetRowField(int row, const ZRString& fieldName) const;

    // Writes the edited text of one cell to its record and shows the record's stored value.
    // Nothing is written, and false given, for a key cell, a column of a type that cannot take
    // text, or a row whose key is unreadable or addresses no record (logged).
    bool WriteCell(int row, int column, const ZRString& text);
    // Inserts a record with default values (the engine assigns the key) and appends its row;
    // the new row's index, or -1 when nothing was inserted.
    int InsertNewRecord();
    // Deletes the records of those rows by their keys, then reads the table again; the number
    // of rows whose records were addressed.
    int RemoveRows(const std::vector<int>& rows);
    // Deletes every record of the table and every row.
    bool RemoveAllRows();

    // The text a cell shows for value `column` of a record, by its field's type: integers
    // in full, texts and reals as stored, "TRUE"/"FALSE" for bools, else "NULL".
    static ZRString CellTextOf(const sql::Record& record, int column);

private:
    struct Row
    {
        sql::FieldValue key;
        std::vector<ZRString> cells;
    };

    bool ReadDefinition(const ZRString& table, const ZRString& keyName);
    void ReadRows();
    Row RowOf(const sql::Record& record) const;
    sql::Record* FindRecord(const sql::FieldValue& key);
    sql::FieldValue KeyParameter(const sql::FieldValue& key) const;

    std::unique_ptr<sql::Database> m_database;
    std::unique_ptr<sql::Table> m_table;
    std::vector<sql::Field> m_definition;
    ZRString m_keyName;
    std::vector<Row> m_rows;
};
