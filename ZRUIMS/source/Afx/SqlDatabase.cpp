// A connection to an SQLite database file.
#include "SqlDatabase.h"

#include "SqlException.h"
#include "ZRFileSystem.h"

#include <ctime>
#include <string>
#include <sqlite3.h>

namespace sql
{

Database::Database()
{
    tzset();
}

Database::~Database()
{
    close();
}

bool Database::open(const ZRString& path)
{
    close();
    // Stored paths may use backslashes and another case than the folders on disk; the
    // engine's special names (":memory:", the empty temporary name) pass as they are.
    const std::string file = path.IsEmpty() || path == ":memory:"
                                 ? std::string(path)
                                 : zr::NativePath(std::string_view(path, path.GetLength()));
    m_openResult = sqlite3_open_v2(file.c_str(), &m_connection,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (m_openResult != SQLITE_OK)
    {
        // The engine may hand out a connection even when opening failed; it is kept for the
        // message and released by the next close.
        m_errorText = m_connection ? sqlite3_errmsg(m_connection) : sqlite3_errstr(m_openResult);
        throw Exception(ZRString("Database::open: ") + m_errorText);
    }
    return true;
}

void Database::close()
{
    if (!m_connection)
        return;
    sqlite3_close_v2(m_connection);
    m_connection = nullptr;
    m_errorText.Empty();
    m_openResult = 1;
}

} // namespace sql
