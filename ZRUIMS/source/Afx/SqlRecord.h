// One row of the SQLite access layer: values by position, described by a field list.
#pragma once

#include "SqlFieldList.h"
#include "SqlFieldValue.h"

#include <vector>

namespace sql
{

// The field list is not owned and must outlive the record.
class ZRUIMS_API Record
{
public:
    // One null value per field.
    explicit Record(const FieldList* fields);

    const FieldList* fields() const { return m_fields; }
    int valueCount() const { return static_cast<int>(m_values.size()); }

    // The field of that name; throws Exception "Record::fieldByName: field 'x' not found".
    const Field* fieldByName(const ZRString& name) const;
    // Null outside the values.
    const FieldValue* valueAt(int index) const;
    // The value of the named field; null for an unknown name or a position outside the values.
    const FieldValue* valueOf(const ZRString& name) const;
    // The value of the first field of role Key; null when there is none.
    const FieldValue* keyValue() const;

    // Setters by field name (an unknown name throws, as fieldByName); nothing happens when
    // the field's position lies outside the values.
    void setString(const ZRString& name, const ZRString& text);
    void setInteger(const ZRString& name, int64_t value);
    void setDouble(const ZRString& name, double value);
    void setBool(const ZRString& name, bool value);
    void setStringAt(int index, const ZRString& text);

    // The statement texts: "insert into T (a, b) values (null, 'x')" and
    // "update T set b='x' where _ID = 7"; the literals of all values joined with ", ".
    ZRString insertText(const ZRString& table) const;
    ZRString updateText(const ZRString& table) const;
    ZRString valuesText() const;

    // Row filling by the result reader: n new values, then value i from engine text.
    void resize(int count);
    void setRawAt(int index, const char* text, FieldType type);
    void setRawAt(int index, const ZRString* text, FieldType type);

    // The name of the key column of the update statement: "_ID", or the last field flagged
    // PrimaryKey.
    ZRString updateKeyName() const;
    // The parameters of insert and update statements, for the quoted statements that run.
    std::vector<FieldValue> insertParameters() const;
    std::vector<FieldValue> updateParameters() const;

private:
    FieldValue* mutableValueOf(const ZRString& name);

    const FieldList* m_fields;
    std::vector<FieldValue> m_values;
};

} // namespace sql
