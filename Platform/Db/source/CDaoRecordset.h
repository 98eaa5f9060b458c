// CDaoRecordset, the DAO recordset: the rows of a table or a query, with the current record,
// editing, adding and finding.
#pragma once

#include "COleVariant.h"
#include "DaoTypes.h"

#include <memory>
#include <vector>

class CDaoDatabase;

// Open reads the rows of a table (by name) or of an SQL query. Table-type recordsets and
// dynasets of a table, or of a query over one table, can be edited when the database can;
// snapshots and forward-only recordsets are read-only. Added records join the end of the
// recordset; the current record stays. Field names are found without regard to case. Every
// failure raises CDaoException (a missing field, no current record, writing where nothing can
// be written, a value that does not fit its field).
//
// Values come as the field's DAO type gives them: Booleans VT_BOOL (true is -1), bytes
// VT_UI1, 16-bit VT_I2, 32-bit VT_I4, 64-bit VT_I8, singles VT_R4, doubles, currency and
// decimals VT_R8, dates VT_DATE, texts, memos and GUIDs VT_LPSTR (UTF-8), binary data
// VT_ARRAY | VT_UI1; a missing value is VT_NULL.
class PLATFORM_DB_API CDaoRecordset
{
public:
    explicit CDaoRecordset(CDaoDatabase* pDatabase = nullptr);
    virtual ~CDaoRecordset();
    CDaoRecordset(const CDaoRecordset&) = delete;
    CDaoRecordset& operator=(const CDaoRecordset&) = delete;

    // nOpenType: dbOpenTable (sql names a table), dbOpenDynaset (the default), dbOpenSnapshot
    // or dbOpenForwardOnly; sql is a table name or a SELECT statement; options may hold
    // dbReadOnly. The parameters are bound to the statement's parameters in order.
    virtual void Open(int nOpenType = AFX_DAO_USE_DEFAULT_TYPE, const char* sql = nullptr,
                      int nOptions = 0);
    void Open(int nOpenType, const char* sql, int nOptions,
              const std::vector<COleVariant>& parameters);
    virtual void Close();
    BOOL IsOpen() const;
    BOOL CanUpdate() const;
    BOOL CanAppend() const { return CanUpdate(); }

    BOOL IsBOF() const;
    BOOL IsEOF() const;
    void MoveNext();
    void MovePrev();
    void MoveFirst();
    void MoveLast();
    long GetRecordCount() const;

    // Finds the first record that meets the criteria (an SQL condition over the recordset's
    // fields; its parameters take the given values in order) and makes it current; FALSE, and
    // the current record unchanged, when none does.
    BOOL FindFirst(const char* criteria);
    BOOL FindFirst(const char* criteria, const std::vector<COleVariant>& parameters);

    // Edit starts changing the current record, AddNew a new one (all fields null); Update
    // stores it, CancelUpdate drops it.
    void Edit();
    void AddNew();
    void Update();
    void CancelUpdate();
    // 0 when not editing, 1 while editing, 2 while adding.
    int GetEditMode() const;

    short GetFieldCount() const;
    void GetFieldInfo(int index, CDaoFieldInfo& info,
                      unsigned long infoOptions = AFX_DAO_PRIMARY_INFO) const;
    void GetFieldInfo(const char* name, CDaoFieldInfo& info,
                      unsigned long infoOptions = AFX_DAO_PRIMARY_INFO) const;

    // The value of a field of the current record (of the record being edited or added).
    COleVariant GetFieldValue(const char* name) const;
    COleVariant GetFieldValue(int index) const;
    void GetFieldValue(const char* name, COleVariant& value) const;
    void GetFieldValue(int index, COleVariant& value) const;
    // Sets a field of the record being edited or added.
    void SetFieldValue(const char* name, const COleVariant& value);
    void SetFieldValue(int index, const COleVariant& value);
    void SetFieldValue(const char* name, const char* text);
    void SetFieldValueNull(const char* name);

    CString GetSQL() const;

    CDaoDatabase* m_pDatabase;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
