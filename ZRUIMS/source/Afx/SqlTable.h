// One table of an SQLite database: its definition, statement texts and the rows last read.
#pragma once

#include "SqlRecordSet.h"

struct sqlite3;

namespace sql
{

// Statements run with the table and column names quoted and every value bound as a
// parameter; createText, Record::insertText and Record::updateText give the same statements
// as plain texts (for logs and checks), which are never run. The connection is not owned and
// must outlive the table. Record pointers from recordAt and findByKey stay valid until the
// next statement on the table's own rows (load, query, findByKey, create, drop).
class ZRUIMS_API Table
{
public:
    Table(sqlite3* connection, const ZRString& name, Field* definition);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const ZRString& name() const { return m_name; }
    const FieldList* fields() const { return m_rows.fields(); }
    // The key column of findByKey; "_ID" unless changed.
    const ZRString& keyName() const { return m_keyName; }
    void setKeyName(const ZRString& name) { m_keyName = name; }

    // "CREATE TABLE T (_ID INTEGER PRIMARY KEY, Name TEXT NOT NULL)".
    ZRString createText() const;
    // Creates the table unless it exists; true.
    bool create();
    // Whether the file has a table of exactly this name (case-sensitive). Read through field 0
    // of the list, so a table object without fields reports false.
    bool exists();
    bool drop();

    // Reads every row into the table's own rows.
    bool load();
    // Runs the caller's statement on the table's own rows. The form with parameters is the
    // one to use for anything that carries values.
    bool query(const ZRString& statement);
    bool query(const ZRString& statement, const Parameters& parameters);
    int size() const { return m_rows.size(); }
    Record* recordAt(int index) { return m_rows.recordAt(index); }
    // The first row whose key column holds the key, or null; the own rows then hold only the
    // rows found.
    Record* findByKey(int64_t key);
    // The number of rows; -1 when the count gave no value.
    int countRows();

    // Insert and update run on a result set of their own and leave the own rows alone; false
    // for a null record. An update is not sent, and gives false, when the record has no key
    // value to address its row by.
    bool insertRecord(const Record* record);
    bool updateRecord(const Record* record);
    // Deletes the rows that match the condition text (every row when it is empty). The form
    // with parameters is the one to use for anything that carries values.
    bool deleteWhere(const ZRString& condition);
    bool deleteWhere(const ZRString& condition, const Parameters& parameters);

private:
    ZRString quotedName() const;

    sqlite3* m_connection;
    ZRString m_name;
    ZRString m_keyName;
    RecordSet m_rows;
};

} // namespace sql
