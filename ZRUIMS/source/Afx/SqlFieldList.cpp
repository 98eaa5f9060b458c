// The ordered column list of a table or result set.
#include "SqlFieldList.h"

#include "SqlText.h"

namespace sql
{

FieldList::FieldList(Field* definition)
{
    if (!definition)
        return;
    for (Field* field = definition; !field->isEnd(); ++field)
    {
        field->setIndex(static_cast<int32_t>(m_fields.size()));
        m_fields.push_back(*field);
    }
}

const Field* FieldList::at(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return &m_fields[static_cast<size_t>(index)];
}

const Field* FieldList::find(const ZRString& name) const
{
    for (const Field& field : m_fields)
        if (field.name() == name)
            return &field;
    return nullptr;
}

namespace
{
template <class Text> ZRString SqlJoinFields(const std::vector<Field>& fields, Text textOf)
{
    ZRString text;
    for (size_t i = 0; i < fields.size(); ++i)
    {
        if (i)
            text += ", ";
        text += textOf(fields[i]);
    }
    return text;
}
} // namespace

ZRString FieldList::definitionText() const
{
    return SqlJoinFields(m_fields, [](const Field& f) { return f.definitionText(); });
}

ZRString FieldList::namesText() const
{
    return SqlJoinFields(m_fields, [](const Field& f) { return f.name(); });
}

ZRString FieldList::quotedDefinitionText() const
{
    return SqlJoinFields(m_fields, [](const Field& f) { return f.quotedDefinitionText(); });
}

ZRString FieldList::quotedNamesText() const
{
    return SqlJoinFields(m_fields, [](const Field& f) { return quoteIdentifier(f.name()); });
}

} // namespace sql
