// libFuzzer target of the Access import's handling of what libmdb hands back for one value: a
// column type, the bound text and its length, where the value lies in the row's page and the
// page's bytes come from the input; the cell the import makes of them is stored in an SQLite
// table declared as the import declares it, under a column name from the input as well.
#include "AccessImportCells.h"
#include "DaoSchema.h"
#include "FuzzSeeds.h"

#include <mdbtools.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// The column types of libmdb.
const int kTypes[] = {MDB_BOOL,     MDB_BYTE,   MDB_INT,    MDB_LONGINT, MDB_MONEY,
                      MDB_FLOAT,    MDB_DOUBLE, MDB_DATETIME, MDB_BINARY, MDB_TEXT,
                      MDB_OLE,      MDB_MEMO,   MDB_REPID,  MDB_NUMERIC, MDB_COMPLEX};

// Reads the input from the front.
struct Input
{
    const uint8_t* data;
    size_t size;
    unsigned Take(int bytes)
    {
        unsigned value = 0;
        for (int i = 0; i < bytes && size > 0; ++i, ++data, --size)
            value |= unsigned(*data) << (8 * i);
        return value;
    }
};

// Layout: type (1), start in the page (2), length in the page (1), bound length (2), column
// name length (1), the bound bytes, the name, the page bytes.
std::string Encode(int typeIndex, unsigned start, unsigned pageLength, const std::string& bound,
                   const std::string& name, const std::string& page)
{
    std::string out;
    out += char(typeIndex);
    out += char(start & 0xFF);
    out += char(start >> 8);
    out += char(pageLength);
    out += char(bound.size() & 0xFF);
    out += char(bound.size() >> 8);
    out += char(name.size());
    return out + bound + name + page;
}

std::string Little(const void* value, size_t size)
{
    return std::string(static_cast<const char*>(value), size);
}

// Values of each kind, bound as libmdb binds them from rows written by Access.
void WriteSeeds(const std::string& folder)
{
    const double pi = 3.14159265358979;
    const float third = 1.0f / 3.0f;
    const std::string padding(16, '\0');
    zr::fuzz::WriteSeed(folder, "double", Encode(6, 16, 8, "3.14159265358979", "Wert", padding + Little(&pi, 8)));
    zr::fuzz::WriteSeed(folder, "single", Encode(5, 16, 4, "0.33333334", "Anteil", padding + Little(&third, 4)));
    zr::fuzz::WriteSeed(folder, "date", Encode(7, 0, 0, "2024-02-29 13:45:10", "Datum", ""));
    zr::fuzz::WriteSeed(folder, "text", Encode(9, 0, 0, "Größe \"A\"", "Name \"x\"", ""));
    zr::fuzz::WriteSeed(folder, "long", Encode(3, 0, 0, "-2147483648", "Nummer", ""));
    zr::fuzz::WriteSeed(folder, "decimal", Encode(13, 0, 0, "12345678901234567890.5", "Betrag", ""));
    zr::fuzz::WriteSeed(folder, "binary", Encode(8, 0, 0, std::string("\x01\0\x02", 3), "Bild", ""));
    zr::fuzz::WriteSeed(folder, "bool", Encode(0, 0, 0, "1", "Aktiv", ""));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zr::fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in{data, size};
    const int mdbType = kTypes[in.Take(1) % (sizeof kTypes / sizeof kTypes[0])];
    const unsigned start = in.Take(2);
    const unsigned pageLength = in.Take(1);
    const unsigned boundAsked = in.Take(2);
    const unsigned nameLength = in.Take(1);
    const unsigned boundLength = unsigned(std::min<size_t>(boundAsked, in.size));

    // The bound buffer as libmdb fills it: the value's bytes and a zero byte after them.
    std::vector<char> buffer(boundLength + 1, '\0');
    std::memcpy(buffer.data(), in.data, boundLength);
    in.data += boundLength;
    in.size -= boundLength;
    const std::string name(reinterpret_cast<const char*>(in.data),
                           std::min<size_t>(nameLength, in.size));
    in.data += name.size();
    in.size -= name.size();

    // A handle whose page holds the rest of the input; only the page and the formats are set.
    auto* mdb = static_cast<MdbHandle*>(std::calloc(1, sizeof(MdbHandle)));
    std::memcpy(mdb->pg_buf, in.data, std::min<size_t>(in.size, sizeof mdb->pg_buf));
    mdb_set_date_fmt(mdb, zr::dao::kAccessDateFormat);
    mdb_set_boolean_fmt_numbers(mdb);
    MdbColumn column{};
    column.col_type = mdbType;
    column.cur_value_start = int(start);
    column.cur_value_len = int(pageLength);
    zr::dao::ImportColumn c{&column, zr::dao::DaoTypeOf(mdbType), buffer.data(), int(boundLength)};
    const zr::dao::Cell cell = zr::dao::CellOf(mdb, c);

    // Stored as the import stores it: the column under its quoted name, the cell bound to it.
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) == SQLITE_OK)
    {
        const std::string quoted = name.find('\0') == std::string::npos && !name.empty()
                                       ? zr::dao::Quote(name)
                                       : zr::dao::Quote("Feld");
        const std::string create = "CREATE TABLE t (" + quoted + " " +
                                   zr::dao::DeclaredType(c.type, 255, true, 18, 0) + ")";
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?)", -1, &stmt, nullptr) != SQLITE_OK)
        {
            std::fprintf(stderr, "the table of a column named \"%s\" cannot be made\n", name.c_str());
            std::abort();
        }
        zr::dao::BindCell(stmt, 1, cell);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    std::free(mdb);
    return 0;
}
