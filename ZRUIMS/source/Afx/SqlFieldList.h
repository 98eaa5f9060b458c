// The ordered column list of a table or result set in the SQLite access layer.
#pragma once

#include "SqlField.h"

#include <vector>

namespace sql
{

// Copies of the fields of a definition array, each knowing its position.
class ZRUIMS_API FieldList
{
public:
    FieldList() = default;
    // Takes the entries up to (not including) the first end marker; each entry's index is set
    // to its position in the caller's array as well as in the copy. A null array gives an
    // empty list.
    explicit FieldList(Field* definition);

    int count() const { return static_cast<int>(m_fields.size()); }
    // Null outside the list.
    const Field* at(int index) const;
    // The first field of exactly that name (case-sensitive), or null.
    const Field* find(const ZRString& name) const;
    // The fields' definitions, or their names, joined with ", ".
    ZRString definitionText() const;
    ZRString namesText() const;
    // The same with every name quoted, for the statements that run.
    ZRString quotedDefinitionText() const;
    ZRString quotedNamesText() const;

private:
    std::vector<Field> m_fields;
};

} // namespace sql
