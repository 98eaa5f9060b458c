// CDaoDatabase, the DAO database: an SQLite file, or the SQLite copy of an Access file.
#pragma once

#include "COleVariant.h"
#include "DaoTypes.h"

#include <memory>
#include <vector>

struct sqlite3;
class CDaoRecordset;
class CDaoTableDef;

// Every database the program creates or writes is an SQLite file. An Access file (told by its
// first bytes, not its name) is only read: Open imports it into a copy in the cache folder
// (AccessImport.h) and works on that; opening one for writing raises the database exception.
// Errors raise CDaoException. Closing the database closes its open recordsets and table
// definitions.
class PLATFORM_DB_API CDaoDatabase
{
public:
    CDaoDatabase();
    virtual ~CDaoDatabase();
    CDaoDatabase(const CDaoDatabase&) = delete;
    CDaoDatabase& operator=(const CDaoDatabase&) = delete;

    // Creates a new SQLite database; an existing file is an error. The locale and options are
    // accepted and ignored.
    virtual void Create(const char* name, const char* locale = dbLangGeneral, int options = 0);
    // Opens an existing database file (a path as stored, either separator). bExclusive and the
    // connect text are accepted and ignored.
    virtual void Open(const char* name, BOOL bExclusive = FALSE, BOOL bReadOnly = FALSE,
                      const char* connect = "");
    virtual void Close();

    BOOL IsOpen() const;
    BOOL CanUpdate() const;
    CString GetName() const;
    // True when the open file is an Access file (read through its copy).
    bool IsAccessFile() const;

    // Runs SQL that returns no rows; the values are bound to its parameters in order.
    void Execute(const char* sql, int options = dbFailOnError);
    void Execute(const char* sql, const std::vector<COleVariant>& parameters);

    // The tables, in the order they were made.
    short GetTableDefCount();
    // The name of a table; its record count with AFX_DAO_SECONDARY_INFO or AFX_DAO_ALL_INFO.
    void GetTableDefInfo(int index, CDaoTableDefInfo& info,
                         unsigned long infoOptions = AFX_DAO_PRIMARY_INFO);

    // The connection the recordsets and table definitions work on.
    sqlite3* Connection() const;
    void Attach(CDaoRecordset* recordset);
    void Detach(CDaoRecordset* recordset);
    void Attach(CDaoTableDef* tableDef);
    void Detach(CDaoTableDef* tableDef);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
