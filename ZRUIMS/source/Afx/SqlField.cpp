// One column definition of the SQLite access layer.
#include "SqlField.h"

#include "SqlText.h"

namespace sql
{

Field::Field(const ZRString& name, FieldType type, int32_t flags)
    : m_name(name), m_type(type), m_flags(flags)
{
}

Field::Field(FieldRole role) : m_role(role)
{
    if (role == FieldRole::Key)
    {
        m_name = "_ID";
        m_type = FieldType::Integer;
        m_flags = FieldFlag::PrimaryKey;
    }
}

ZRString Field::sqlTypeName() const
{
    switch (m_type)
    {
    case FieldType::Integer:
    case FieldType::Bool:
    case FieldType::Time:
        return "INTEGER";
    case FieldType::Text:
        return "TEXT";
    case FieldType::Real:
        return "REAL";
    default:
        return ZRString();
    }
}

namespace
{
ZRString SqlColumnDefinition(const ZRString& name, const Field& field)
{
    ZRString text = name + " " + field.sqlTypeName();
    if (field.isPrimaryKey())
        text += " PRIMARY KEY";
    if (field.flags() & FieldFlag::NotNull)
        text += " NOT NULL";
    return trimmed(text);
}
} // namespace

ZRString Field::definitionText() const
{
    return SqlColumnDefinition(m_name, *this);
}

ZRString Field::quotedDefinitionText() const
{
    return SqlColumnDefinition(quoteIdentifier(m_name), *this);
}

} // namespace sql
