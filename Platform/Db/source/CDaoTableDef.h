// CDaoTableDef, the DAO table definition: creating tables and their fields, reading fields.
#pragma once

#include "DaoTypes.h"

#include <memory>

class CDaoDatabase;

// Create starts a new table whose fields CreateField collects until Append creates it; Open
// takes an existing table, to which CreateField adds a field at once. Field types, text sizes
// and the zero-length rule are kept in the table's declared column types, so that recordsets
// report them. Errors raise CDaoException.
class PLATFORM_DB_API CDaoTableDef
{
public:
    explicit CDaoTableDef(CDaoDatabase* pDatabase);
    virtual ~CDaoTableDef();
    CDaoTableDef(const CDaoTableDef&) = delete;
    CDaoTableDef& operator=(const CDaoTableDef&) = delete;

    // Attributes, source table and connect text are accepted and ignored.
    virtual void Create(const char* name, long attributes = 0, const char* srcTable = nullptr,
                        const char* connect = nullptr);
    virtual void Open(const char* name);
    // Creates the table of a new definition in the database.
    virtual void Append();
    virtual void Close();

    // A field: name, DAO type, size (texts 1 to 255 characters, others take their type's
    // size), attributes (dbAutoIncrField makes a 32-bit field the table's counter).
    void CreateField(const char* name, short type, long size, long attributes = 0);
    // As above, with the required rule, the zero-length rule and the ordinal position.
    void CreateField(CDaoFieldInfo& fieldInfo);

    BOOL IsOpen() const;
    CString GetName() const;
    short GetFieldCount() const;
    void GetFieldInfo(int index, CDaoFieldInfo& info,
                      unsigned long infoOptions = AFX_DAO_PRIMARY_INFO) const;
    void GetFieldInfo(const char* name, CDaoFieldInfo& info,
                      unsigned long infoOptions = AFX_DAO_PRIMARY_INFO) const;

    CDaoDatabase* m_pDatabase;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
