// The rows of one statement of the SQLite access layer, read into memory.
#pragma once

#include "SqlRecord.h"

#include <vector>

struct sqlite3;

namespace sql
{

// Parameters of a statement, bound in order to its "?" places: a Text value as text, a null
// value as NULL, any other value as the number its text spells (integer or real), else as
// text.
using Parameters = std::vector<FieldValue>;

// Rows are read by position: column i becomes value i and takes the type of field i (a
// column beyond the fields stays null and Undefined). Texts are UTF-8 on this side and
// Windows-1252 in the file. The connection is not owned.
class ZRUIMS_API RecordSet
{
public:
    RecordSet(sqlite3* connection, Field* definition);
    RecordSet(sqlite3* connection, const FieldList* fields);
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;

    // Runs the statement text (several statements, separated by ';', run in turn) and keeps
    // the rows of all of them; true, or throws Exception "RecordSet::query: " + the engine's
    // message, keeping the rows read before the failure.
    bool query(const ZRString& statement);
    // The same with parameters; each statement takes as many of them as it has places, and a
    // count that does not match throws without running anything.
    bool query(const ZRString& statement, const Parameters& parameters);

    int size() const { return static_cast<int>(m_records.size()); }
    // Null outside the records.
    Record* recordAt(int index);
    // Value 0 of record 0 after a successful statement; null otherwise.
    const FieldValue* firstValue() const;
    const ZRString& errorText() const { return m_errorText; }
    // The engine's result code of the last statement: 0 after success, 1 before any.
    int result() const { return m_result; }
    const FieldList* fields() const { return &m_fields; }

private:
    [[noreturn]] void fail(int code, const char* message);

    sqlite3* m_connection;
    ZRString m_errorText;
    int m_result = 1;
    FieldList m_fields;
    std::vector<Record> m_records;
};

} // namespace sql
