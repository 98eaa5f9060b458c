// CDaoDatabase: opening SQLite files and the copies of Access files.
#include "CDaoDatabase.h"

#include "AccessImport.h"
#include "CDaoRecordset.h"
#include "CDaoTableDef.h"
#include "DaoSchema.h"
#include "ZRFileSystem.h"

#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>

using namespace zr::dao;

struct CDaoDatabase::Impl
{
    sqlite3* db = nullptr;
    CString name;
    bool readOnly = false;
    bool access = false;
    std::set<CDaoRecordset*> recordsets;
    std::set<CDaoTableDef*> tableDefs;

    void OpenFile(const std::string& path, int flags)
    {
        int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
        if (rc != SQLITE_OK)
        {
            std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            sqlite3_close(db);
            db = nullptr;
            Throw(kErrGeneric, "The database '" + path + "' cannot be opened: " + message);
        }
        PrepareConnection(db);
        // A file with the SQLite header that is damaged shows on its first read.
        int check =
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (check != SQLITE_OK)
        {
            std::string message = sqlite3_errmsg(db);
            sqlite3_close(db);
            db = nullptr;
            Throw(kErrUnrecognizedFormat, "The database '" + path + "' cannot be read: " + message);
        }
    }
};

CDaoDatabase::CDaoDatabase() : m_impl(std::make_unique<Impl>()) {}

CDaoDatabase::~CDaoDatabase()
{
    Close();
}

void CDaoDatabase::Create(const char* name, const char*, int)
{
    Close();
    std::string path = zr::NativePath(name ? name : "");
    std::error_code ec;
    if (path.empty())
        Throw(kErrGeneric, "No database name given");
    if (std::filesystem::exists(path, ec))
        Throw(kErrDatabaseExists, "The database '" + path + "' already exists");
    m_impl->OpenFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    m_impl->name = name;
    m_impl->readOnly = false;
    m_impl->access = false;
}

void CDaoDatabase::Open(const char* name, BOOL, BOOL bReadOnly, const char*)
{
    Close();
    std::string path = zr::NativePath(name ? name : "");
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        Throw(kErrFileNotFound, "Could not find the database '" + path + "'");
    switch (SniffFormat(path))
    {
    case FileFormat::SQLite:
        m_impl->OpenFile(path, bReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
        m_impl->access = false;
        break;
    case FileFormat::Access:
        if (!bReadOnly)
            Throw(kErrReadOnly,
                  "The Access database '" + path + "' can only be read; open it read-only");
        m_impl->OpenFile(AccessCopy(path), SQLITE_OPEN_READONLY);
        m_impl->access = true;
        break;
    default:
        Throw(kErrUnrecognizedFormat, "'" + path + "' is no database file of a known format");
    }
    m_impl->name = name;
    m_impl->readOnly = bReadOnly || m_impl->access;
}

void CDaoDatabase::Close()
{
    // Closing a recordset or table definition detaches it, so work on copies of the sets.
    for (CDaoRecordset* rs : std::set<CDaoRecordset*>(m_impl->recordsets))
        rs->Close();
    for (CDaoTableDef* td : std::set<CDaoTableDef*>(m_impl->tableDefs))
        td->Close();
    m_impl->recordsets.clear();
    m_impl->tableDefs.clear();
    if (m_impl->db)
        sqlite3_close_v2(m_impl->db);
    m_impl->db = nullptr;
    m_impl->name.Empty();
    m_impl->access = false;
}

BOOL CDaoDatabase::IsOpen() const
{
    return m_impl->db != nullptr;
}

BOOL CDaoDatabase::CanUpdate() const
{
    return m_impl->db && !m_impl->readOnly;
}

CString CDaoDatabase::GetName() const
{
    return m_impl->name;
}

bool CDaoDatabase::IsAccessFile() const
{
    return m_impl->access;
}

void CDaoDatabase::Execute(const char* sql, int)
{
    Execute(sql, std::vector<COleVariant>());
}

void CDaoDatabase::Execute(const char* sql, const std::vector<COleVariant>& parameters)
{
    if (!m_impl->db)
        Throw(kErrNotOpen, "The database is not open");
    std::string text = sql ? sql : "";
    Statement stmt(m_impl->db, text);
    if (!sqlite3_stmt_readonly(stmt.get()) && !CanUpdate())
        Throw(kErrReadOnly,
              "The database '" + std::string(m_impl->name.GetString()) + "' is read-only");
    for (size_t i = 0; i < parameters.size(); ++i)
        BindCell(stmt.get(), static_cast<int>(i + 1), ParameterCell(parameters[i]));
    while (stmt.Step())
    {
    }
}

short CDaoDatabase::GetTableDefCount()
{
    if (!m_impl->db)
        Throw(kErrNotOpen, "The database is not open");
    Statement stmt(m_impl->db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND "
                               "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    stmt.Step();
    return static_cast<short>(sqlite3_column_int(stmt.get(), 0));
}

void CDaoDatabase::GetTableDefInfo(int index, CDaoTableDefInfo& info, unsigned long options)
{
    if (!m_impl->db)
        Throw(kErrNotOpen, "The database is not open");
    Statement stmt(m_impl->db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT "
                               "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid LIMIT 1 OFFSET ?");
    sqlite3_bind_int(stmt.get(), 1, index);
    if (index < 0 || !stmt.Step())
        Throw(kErrItemNotFound, "There is no table number " + std::to_string(index));
    info = CDaoTableDefInfo();
    info.m_strName = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    if (options & (AFX_DAO_SECONDARY_INFO | AFX_DAO_ALL_INFO))
    {
        Statement count(m_impl->db, "SELECT count(*) FROM " + Quote(info.m_strName.GetString()));
        count.Step();
        info.m_lRecordCount = static_cast<long>(sqlite3_column_int64(count.get(), 0));
    }
}

sqlite3* CDaoDatabase::Connection() const
{
    return m_impl->db;
}

void CDaoDatabase::Attach(CDaoRecordset* recordset)
{
    m_impl->recordsets.insert(recordset);
}

void CDaoDatabase::Detach(CDaoRecordset* recordset)
{
    m_impl->recordsets.erase(recordset);
}

void CDaoDatabase::Attach(CDaoTableDef* tableDef)
{
    m_impl->tableDefs.insert(tableDef);
}

void CDaoDatabase::Detach(CDaoTableDef* tableDef)
{
    m_impl->tableDefs.erase(tableDef);
}
