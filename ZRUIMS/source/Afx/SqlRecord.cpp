// One row of the SQLite access layer.
#include "SqlRecord.h"

#include "SqlException.h"

namespace sql
{

Record::Record(const FieldList* fields) : m_fields(fields)
{
    if (fields)
        m_values.resize(static_cast<size_t>(fields->count()));
}

const Field* Record::fieldByName(const ZRString& name) const
{
    const Field* field = m_fields ? m_fields->find(name) : nullptr;
    if (!field)
        throw Exception(ZRString("Record::fieldByName: field '") + name + "' not found");
    return field;
}

const FieldValue* Record::valueAt(int index) const
{
    if (index < 0 || index >= valueCount())
        return nullptr;
    return &m_values[static_cast<size_t>(index)];
}

const FieldValue* Record::valueOf(const ZRString& name) const
{
    const Field* field = m_fields ? m_fields->find(name) : nullptr;
    return field ? valueAt(field->index()) : nullptr;
}

const FieldValue* Record::keyValue() const
{
    if (!m_fields)
        return nullptr;
    for (int i = 0; i < m_fields->count(); ++i)
        if (m_fields->at(i)->isKey())
            return valueAt(m_fields->at(i)->index());
    return nullptr;
}

FieldValue* Record::mutableValueOf(const ZRString& name)
{
    const int index = fieldByName(name)->index();
    if (index < 0 || index >= valueCount())
        return nullptr;
    return &m_values[static_cast<size_t>(index)];
}

void Record::setString(const ZRString& name, const ZRString& text)
{
    if (FieldValue* value = mutableValueOf(name))
        value->setString(text);
}

void Record::setInteger(const ZRString& name, int64_t number)
{
    if (FieldValue* value = mutableValueOf(name))
        value->setInteger(number);
}

void Record::setDouble(const ZRString& name, double number)
{
    if (FieldValue* value = mutableValueOf(name))
        value->setDouble(number);
}

void Record::setBool(const ZRString& name, bool flag)
{
    if (FieldValue* value = mutableValueOf(name))
        value->setBool(flag);
}

void Record::setStringAt(int index, const ZRString& text)
{
    if (index >= 0 && index < valueCount())
        m_values[static_cast<size_t>(index)].setString(text);
}

void Record::resize(int count)
{
    m_values.resize(static_cast<size_t>(count < 0 ? 0 : count));
}

void Record::setRawAt(int index, const char* text, FieldType type)
{
    if (index >= 0 && index < valueCount())
        m_values[static_cast<size_t>(index)].setRaw(text, type);
}

void Record::setRawAt(int index, const ZRString* text, FieldType type)
{
    if (index >= 0 && index < valueCount())
        m_values[static_cast<size_t>(index)].setRaw(text, type);
}

ZRString Record::valuesText() const
{
    ZRString text;
    const int n = m_fields ? m_fields->count() : 0;
    for (int i = 0; i < n; ++i)
    {
        const Field* field = m_fields->at(i);
        const FieldValue* value = valueOf(field->name());
        if (i)
            text += ", ";
        text += value ? value->sqlText(field->type()) : ZRString("null");
    }
    return text;
}

ZRString Record::insertText(const ZRString& table) const
{
    const ZRString names = m_fields ? m_fields->namesText() : ZRString();
    return ZRString("insert into ") + table + " (" + names + ") values (" + valuesText() + ")";
}

ZRString Record::updateKeyName() const
{
    ZRString key("_ID");
    const int n = m_fields ? m_fields->count() : 0;
    for (int i = 0; i < n; ++i)
        if (m_fields->at(i)->isPrimaryKey())
            key = m_fields->at(i)->name();
    return key;
}

ZRString Record::updateText(const ZRString& table) const
{
    ZRString text = ZRString("update ") + table + " set ";
    const int n = m_fields ? m_fields->count() : 0;
    bool first = true;
    for (int i = 0; i < n; ++i)
    {
        const Field* field = m_fields->at(i);
        if (field->isKey())
            continue;
        const FieldValue* value = valueAt(i);
        if (!first)
            text += ", ";
        first = false;
        text += field->name() + "=" + (value ? value->sqlText(field->type()) : ZRString("null"));
    }
    const FieldValue* key = keyValue();
    text += ZRString(" where ") + updateKeyName() + " = " +
            (key ? key->sqlText(FieldType::Integer) : ZRString("null"));
    return text;
}

std::vector<FieldValue> Record::insertParameters() const
{
    std::vector<FieldValue> parameters;
    const int n = m_fields ? m_fields->count() : 0;
    for (int i = 0; i < n; ++i)
    {
        const Field* field = m_fields->at(i);
        const FieldValue* value = valueOf(field->name());
        parameters.push_back(value ? value->parameterFor(field->type()) : FieldValue());
    }
    return parameters;
}

std::vector<FieldValue> Record::updateParameters() const
{
    std::vector<FieldValue> parameters;
    const int n = m_fields ? m_fields->count() : 0;
    for (int i = 0; i < n; ++i)
    {
        const Field* field = m_fields->at(i);
        if (field->isKey())
            continue;
        const FieldValue* value = valueAt(i);
        parameters.push_back(value ? value->parameterFor(field->type()) : FieldValue());
    }
    const FieldValue* key = keyValue();
    parameters.push_back(key ? key->parameterFor(FieldType::Integer) : FieldValue());
    return parameters;
}

} // namespace sql
