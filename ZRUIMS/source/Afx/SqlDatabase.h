// A connection to an SQLite database file.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

struct sqlite3;

namespace sql
{

// Owns the connection; tables and result sets made on its handle must not outlive it.
class ZRUIMS_API Database
{
public:
    // Not open. Also initialises the time-zone information that Timestamp relies on.
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Closes an open connection, then opens the file read-write, creating it when missing;
    // true, or throws Exception "Database::open: " + the engine's message. The path is a
    // stored path: a backslash separates as well, and existing folders are found without
    // regard to case.
    bool open(const ZRString& path);
    void close();
    bool isOpen() const { return m_openResult == 0; }
    const ZRString& errorText() const { return m_errorText; }
    sqlite3* handle() const { return m_connection; }

private:
    sqlite3* m_connection = nullptr;
    ZRString m_errorText;
    int m_openResult = 1;
};

} // namespace sql
