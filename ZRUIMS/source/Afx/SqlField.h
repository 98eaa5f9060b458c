// One column definition of the SQLite access layer, with the column types, roles and flags.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <cstdint>

namespace sql
{

// The type of a column; Bool and Time are declared INTEGER.
enum class FieldType : int32_t
{
    Undefined = 0,
    Integer = 1,
    Text = 2,
    Real = 3,
    Bool = 4,
    Time = 5,
};

// Plain columns, the key-id column of a table, and the end marker of a definition array.
enum class FieldRole : int32_t
{
    Plain = 0,
    Key = 1,
    End = 2,
};

// Bits of Field::flags.
namespace FieldFlag
{
inline constexpr int32_t NotNull = 1;
inline constexpr int32_t PrimaryKey = 2;
} // namespace FieldFlag

// A column: name, role, type, position in its field list (-1 until placed) and flags. A table
// definition is an array of fields ending with Field(FieldRole::End).
class ZRUIMS_API Field
{
public:
    // A plain column.
    Field(const ZRString& name, FieldType type, int32_t flags);
    // A field of that role without name; FieldRole::Key gives the standard key field
    // "_ID" INTEGER PRIMARY KEY.
    explicit Field(FieldRole role);

    const ZRString& name() const { return m_name; }
    FieldType type() const { return m_type; }
    int32_t index() const { return m_index; }
    FieldRole role() const { return m_role; }
    int32_t flags() const { return m_flags; }
    bool isKey() const { return m_role == FieldRole::Key; }
    bool isPrimaryKey() const { return (m_flags & FieldFlag::PrimaryKey) != 0; }
    bool isEnd() const { return m_role == FieldRole::End; }
    void setRole(FieldRole role) { m_role = role; }
    void setIndex(int32_t index) { m_index = index; }

    // "INTEGER", "TEXT", "REAL" or empty (Undefined and unknown types).
    ZRString sqlTypeName() const;
    // Name, type word, " PRIMARY KEY", " NOT NULL", trimmed: "_ID INTEGER PRIMARY KEY".
    ZRString definitionText() const;
    // The same with the name quoted, as the statements that run use it.
    ZRString quotedDefinitionText() const;

private:
    ZRString m_name;
    FieldRole m_role = FieldRole::Plain;
    FieldType m_type = FieldType::Undefined;
    int32_t m_index = -1;
    int32_t m_flags = 0;
};

} // namespace sql
