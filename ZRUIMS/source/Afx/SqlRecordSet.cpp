// The rows of one statement of the SQLite access layer: preparing, binding and stepping.
#include "SqlRecordSet.h"

#include "SqlException.h"
#include "SqlText.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <sqlite3.h>

namespace
{

struct SqlStatementFinalizer
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqlStatementPtr = std::unique_ptr<sqlite3_stmt, SqlStatementFinalizer>;

// Whether the whole text is a decimal integer or a real number, as an SQL literal of it would
// be read; the parsed number goes to the out value.
bool SqlParseInteger(const ZRString& text, sqlite3_int64& out)
{
    const char* begin = text;
    const char* end = begin + text.GetLength();
    if (begin != end && *begin == '+')
        ++begin;
    const auto result = std::from_chars(begin, end, out);
    return begin != end && result.ec == std::errc() && result.ptr == end;
}

bool SqlParseReal(const ZRString& text, double& out)
{
    const char* begin = text;
    const char* end = begin + text.GetLength();
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end ||
        !(std::isdigit(static_cast<unsigned char>(*begin)) || *begin == '-' || *begin == '.'))
        return false;
    const auto result = std::from_chars(begin, end, out);
    return result.ec == std::errc() && result.ptr == end;
}

int SqlBindParameter(sqlite3_stmt* statement, int place, const sql::FieldValue& value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, place);
    if (value.type() == sql::FieldType::Time)
        return sqlite3_bind_int64(statement, place, value.asInteger());
    const ZRString& text = value.text();
    if (value.type() != sql::FieldType::Text)
    {
        // A number goes in as the number its text spells, exactly as the literal of the
        // composed statement would have stored it.
        sqlite3_int64 integer = 0;
        double real = 0.0;
        if (SqlParseInteger(text, integer))
            return sqlite3_bind_int64(statement, place, integer);
        if (SqlParseReal(text, real))
            return sqlite3_bind_double(statement, place, real);
    }
    const std::string stored = sql::toStoredText(text, static_cast<size_t>(text.GetLength()));
    return sqlite3_bind_text(statement, place, stored.data(), static_cast<int>(stored.size()),
                             SQLITE_TRANSIENT);
}

// The number of statements in the text and the places each of them has.
bool SqlCountPlaces(sqlite3* connection, const ZRString& text, int& places, int& code)
{
    places = 0;
    const char* rest = text;
    while (rest && *rest)
    {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        code = sqlite3_prepare_v2(connection, rest, -1, &raw, &tail);
        SqlStatementPtr statement(raw);
        if (code != SQLITE_OK)
            return false;
        if (statement)
            places += sqlite3_bind_parameter_count(statement.get());
        if (!tail || tail == rest)
            break;
        rest = tail;
    }
    return true;
}

} // namespace

namespace sql
{

RecordSet::RecordSet(sqlite3* connection, Field* definition)
    : m_connection(connection), m_fields(definition)
{
}

RecordSet::RecordSet(sqlite3* connection, const FieldList* fields)
    : m_connection(connection), m_fields(fields ? *fields : FieldList())
{
}

Record* RecordSet::recordAt(int index)
{
    if (index < 0 || index >= size())
        return nullptr;
    return &m_records[static_cast<size_t>(index)];
}

const FieldValue* RecordSet::firstValue() const
{
    if (m_result != SQLITE_OK || m_records.empty())
        return nullptr;
    return m_records.front().valueAt(0);
}

void RecordSet::fail(int code, const char* message)
{
    m_result = code == SQLITE_OK ? SQLITE_ERROR : code;
    m_errorText = message ? ZRString(message) : ZRString();
    throw Exception(ZRString("RecordSet::query: ") + m_errorText);
}

bool RecordSet::query(const ZRString& statement)
{
    return query(statement, Parameters());
}

bool RecordSet::query(const ZRString& statement, const Parameters& parameters)
{
    m_errorText.Empty();
    m_records.clear();
    m_result = SQLITE_ERROR;
    if (!m_connection)
        fail(SQLITE_MISUSE, "no database connection");

    if (!parameters.empty())
    {
        int places = 0;
        int code = SQLITE_OK;
        if (!SqlCountPlaces(m_connection, statement, places, code))
            fail(code, sqlite3_errmsg(m_connection));
        if (places != static_cast<int>(parameters.size()))
            fail(SQLITE_RANGE, "the number of parameters does not match the statement");
    }

    size_t nextParameter = 0;
    const char* rest = statement;
    while (rest && *rest)
    {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        int code = sqlite3_prepare_v2(m_connection, rest, -1, &raw, &tail);
        SqlStatementPtr prepared(raw);
        if (code != SQLITE_OK)
            fail(code, sqlite3_errmsg(m_connection));
        if (!prepared) // only white space or a comment was left
            break;

        const int places = sqlite3_bind_parameter_count(prepared.get());
        for (int place = 1; place <= places && nextParameter < parameters.size(); ++place)
        {
            code = SqlBindParameter(prepared.get(), place, parameters[nextParameter++]);
            if (code != SQLITE_OK)
                fail(code, sqlite3_errmsg(m_connection));
        }

        while ((code = sqlite3_step(prepared.get())) == SQLITE_ROW)
        {
            const int columns = sqlite3_column_count(prepared.get());
            Record record(&m_fields);
            record.resize(columns);
            for (int i = 0; i < columns && i < m_fields.count(); ++i)
            {
                const FieldType type = m_fields.at(i)->type();
                const int kind = sqlite3_column_type(prepared.get(), i);
                if (kind == SQLITE_NULL)
                {
                    record.setRawAt(i, static_cast<const char*>(nullptr), type);
                    continue;
                }
                const char* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(prepared.get(), i));
                const size_t length = static_cast<size_t>(sqlite3_column_bytes(prepared.get(), i));
                const ZRString value = kind == SQLITE_TEXT
                                           ? fromStoredText(text ? text : "", length)
                                           : ZRString(text ? text : "", static_cast<int>(length));
                record.setRawAt(i, &value, type);
            }
            m_records.push_back(std::move(record));
        }
        if (code != SQLITE_DONE)
            fail(code, sqlite3_errmsg(m_connection));
        if (!tail || tail == rest)
            break;
        rest = tail;
    }
    m_result = SQLITE_OK;
    return true;
}

} // namespace sql
