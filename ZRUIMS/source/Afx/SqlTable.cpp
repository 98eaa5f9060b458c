// One table of an SQLite database.
#include "SqlTable.h"

#include "SqlText.h"

namespace sql
{

Table::Table(sqlite3* connection, const ZRString& name, Field* definition)
    : m_connection(connection), m_name(name), m_keyName("_ID"), m_rows(connection, definition)
{
}

ZRString Table::quotedName() const
{
    return quoteIdentifier(m_name);
}

ZRString Table::createText() const
{
    return ZRString("CREATE TABLE ") + m_name + " (" + fields()->definitionText() + ")";
}

bool Table::create()
{
    if (exists())
        return true;
    return m_rows.query(ZRString("CREATE TABLE ") + quotedName() + " (" +
                        fields()->quotedDefinitionText() + ")");
}

bool Table::exists()
{
    RecordSet result(m_connection, fields());
    result.query("select count(*) from sqlite_master where type = 'table' and name = ?",
                 {FieldValue(m_name, FieldType::Text)});
    const FieldValue* count = result.firstValue();
    return count && count->asInteger() > 0;
}

bool Table::drop()
{
    return m_rows.query(ZRString("drop table ") + quotedName());
}

bool Table::load()
{
    return m_rows.query(ZRString("select * from ") + quotedName());
}

bool Table::query(const ZRString& statement)
{
    return m_rows.query(statement);
}

bool Table::query(const ZRString& statement, const Parameters& parameters)
{
    return m_rows.query(statement, parameters);
}

Record* Table::findByKey(int64_t key)
{
    m_rows.query(ZRString("select * from ") + quotedName() + " where " +
                     quoteIdentifier(m_keyName) + " = ?",
                 {FieldValue(integerText(key), FieldType::Integer)});
    return m_rows.recordAt(0);
}

int Table::countRows()
{
    RecordSet result(m_connection, fields());
    result.query(ZRString("select count(*) from ") + quotedName());
    const FieldValue* count = result.firstValue();
    return count ? static_cast<int>(count->asInteger()) : -1;
}

bool Table::insertRecord(const Record* record)
{
    if (!record || !record->fields())
        return false;
    const FieldList* list = record->fields();
    ZRString places;
    for (int i = 0; i < list->count(); ++i)
        places += i ? ", ?" : "?";
    RecordSet result(m_connection, fields());
    return result.query(ZRString("insert into ") + quotedName() + " (" + list->quotedNamesText() +
                            ") values (" + places + ")",
                        record->insertParameters());
}

bool Table::updateRecord(const Record* record)
{
    if (!record || !record->fields())
        return false;
    // Without a key value the statement would have no row to address: never send it.
    const FieldValue* key = record->keyValue();
    if (!key || key->isNull())
        return false;
    const FieldList* list = record->fields();
    ZRString assignments;
    for (int i = 0; i < list->count(); ++i)
    {
        const Field* field = list->at(i);
        if (field->isKey())
            continue;
        if (!assignments.IsEmpty())
            assignments += ", ";
        assignments += quoteIdentifier(field->name()) + "=?";
    }
    if (assignments.IsEmpty())
        return true; // nothing to change
    RecordSet result(m_connection, fields());
    return result.query(ZRString("update ") + quotedName() + " set " + assignments + " where " +
                            quoteIdentifier(record->updateKeyName()) + " = ?",
                        record->updateParameters());
}

bool Table::deleteWhere(const ZRString& condition)
{
    return deleteWhere(condition, Parameters());
}

bool Table::deleteWhere(const ZRString& condition, const Parameters& parameters)
{
    ZRString statement = ZRString("delete from ") + quotedName();
    if (!condition.IsEmpty())
        statement += ZRString(" where ") + condition;
    RecordSet result(m_connection, fields());
    return result.query(statement, parameters);
}

} // namespace sql
