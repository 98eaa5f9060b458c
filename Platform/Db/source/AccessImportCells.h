// The cell of the SQLite copy that one value of an Access row, as libmdb binds it, becomes.
#pragma once

#include "DaoSchema.h"

#include <mdbtools.h>

namespace zr::dao
{

// The date form that the import asks libmdb for.
inline constexpr const char* kAccessDateFormat = "%Y-%m-%d %H:%M:%S";

// The DAO type an Access column of libmdb's type is imported as (memo for types it does not
// know).
short DaoTypeOf(int mdbType);

// One column of a table being imported: libmdb's column, its DAO type, and the buffer and
// length that libmdb binds each row's value to (a text ends with a zero byte).
struct ImportColumn
{
    MdbColumn* col;
    short type;
    char* buffer;
    int length;
};

// The stored value of the current row. Numbers of fixed size are taken from the row's bytes in
// the handle's page when libmdb's own text of those bytes is the bound text (so no digit is
// lost), otherwise from the bound text; a date text that is no date gives null.
Cell CellOf(MdbHandle* mdb, ImportColumn& c);

} // namespace zr::dao
