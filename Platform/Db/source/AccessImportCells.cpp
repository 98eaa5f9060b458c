// Values of an Access row, as libmdb binds them, turned into cells of the SQLite copy.
#include "AccessImportCells.h"

#include "COleDateTime.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <cstring>

namespace zr::dao
{

namespace
{

// The date text that kAccessDateFormat gives, as an OLE date number.
bool ParseDateText(const char* text, double& date)
{
    int y, mo, d, h = 0, mi = 0, s = 0;
    if (std::sscanf(text, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) < 3)
        return false;
    COleDateTime value;
    if (value.SetDateTime(y, mo, d, h, mi, s) != 0)
        return false;
    date = value.m_dt;
    return true;
}

} // namespace

Cell CellOf(MdbHandle* mdb, ImportColumn& c)
{
    Cell cell;
    const char* text = c.buffer;
    int len = c.length;
    MdbColumn* col = c.col;
    if (c.type == dbBoolean)
    {
        cell.kind = SQLITE_INTEGER;
        cell.i = text[0] == '1' ? 1 : 0;
        return cell;
    }
    if (len <= 0)
    {
        if (IsTextType(c.type) && col->cur_value_start != 0)
        {
            cell.kind = SQLITE_TEXT; // an empty text, not a missing value
        }
        return cell;
    }
    switch (c.type)
    {
    case dbByte:
    case dbInteger:
    case dbLong:
    {
        cell.kind = SQLITE_INTEGER;
        std::from_chars(text, text + len, cell.i);
        return cell;
    }
    case dbSingle:
    case dbDouble:
    case dbDate:
    {
        int size = c.type == dbSingle ? 4 : 8;
        cell.kind = SQLITE_FLOAT;
        if (col->cur_value_len == size && col->cur_value_start > 0 &&
            col->cur_value_start + size <= static_cast<int>(sizeof mdb->pg_buf))
        {
            char* check =
                mdb_col_to_string(mdb, mdb->pg_buf, col->cur_value_start, col->col_type, size);
            bool same = check && std::strcmp(check, text) == 0;
            g_free(check);
            if (same)
            {
                cell.d = size == 4 ? mdb_get_single(mdb->pg_buf, col->cur_value_start)
                                   : mdb_get_double(mdb->pg_buf, col->cur_value_start);
                return cell;
            }
        }
        if (c.type == dbDate)
        {
            if (!ParseDateText(text, cell.d))
                cell.kind = SQLITE_NULL;
        }
        else
            std::from_chars(text, text + len, cell.d);
        return cell;
    }
    case dbCurrency:
        cell.kind = SQLITE_FLOAT;
        std::from_chars(text, text + len, cell.d);
        return cell;
    case dbDecimal:
    {
        cell.kind = SQLITE_INTEGER;
        auto [end, ec] = std::from_chars(text, text + len, cell.i);
        if (ec != std::errc() || end != text + len)
        {
            cell.kind = SQLITE_FLOAT;
            std::from_chars(text, text + len, cell.d);
        }
        return cell;
    }
    case dbBinary:
    case dbLongBinary:
        cell.kind = SQLITE_BLOB;
        cell.s.assign(text, static_cast<size_t>(len));
        return cell;
    default:
        cell.kind = SQLITE_TEXT;
        cell.s.assign(text, static_cast<size_t>(len));
        return cell;
    }
}

short DaoTypeOf(int mdbType)
{
    switch (mdbType)
    {
    case MDB_BOOL:
        return dbBoolean;
    case MDB_BYTE:
        return dbByte;
    case MDB_INT:
        return dbInteger;
    case MDB_LONGINT:
    case MDB_COMPLEX: // the id of the value list in its hidden table
        return dbLong;
    case MDB_MONEY:
        return dbCurrency;
    case MDB_FLOAT:
        return dbSingle;
    case MDB_DOUBLE:
        return dbDouble;
    case MDB_DATETIME:
        return dbDate;
    case MDB_BINARY:
        return dbBinary;
    case MDB_TEXT:
        return dbText;
    case MDB_OLE:
        return dbLongBinary;
    case MDB_REPID:
        return dbGUID;
    case MDB_NUMERIC:
        return dbDecimal;
    case MDB_MEMO:
    default:
        return dbMemo;
    }
}

} // namespace zr::dao
