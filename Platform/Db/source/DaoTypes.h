// The constants of the DAO classes (open types, options, field types and attributes) and the
// records that describe fields, tables and errors.
#pragma once

#include "CString.h"
#include "PlatformDbExport.h"

// Recordset types and options of CDaoRecordset::Open.
inline constexpr int AFX_DAO_USE_DEFAULT_TYPE = -1;
inline constexpr int dbOpenTable = 1;
inline constexpr int dbOpenDynaset = 2;
inline constexpr int dbOpenSnapshot = 4;
inline constexpr int dbOpenForwardOnly = 8;
inline constexpr int dbDenyWrite = 1;
inline constexpr int dbDenyRead = 2;
inline constexpr int dbReadOnly = 4;
inline constexpr int dbAppendOnly = 8;
inline constexpr int dbFailOnError = 128;
inline constexpr int dbForwardOnly = 256;

// Field types.
inline constexpr short dbBoolean = 1;
inline constexpr short dbByte = 2;
inline constexpr short dbInteger = 3;
inline constexpr short dbLong = 4;
inline constexpr short dbCurrency = 5;
inline constexpr short dbSingle = 6;
inline constexpr short dbDouble = 7;
inline constexpr short dbDate = 8;
inline constexpr short dbBinary = 9;
inline constexpr short dbText = 10;
inline constexpr short dbLongBinary = 11;
inline constexpr short dbMemo = 12;
inline constexpr short dbGUID = 15;
inline constexpr short dbBigInt = 16;
inline constexpr short dbDecimal = 20;

// Field attributes.
inline constexpr long dbFixedField = 0x1;
inline constexpr long dbVariableField = 0x2;
inline constexpr long dbAutoIncrField = 0x10;
inline constexpr long dbUpdatableField = 0x20;

// How much GetFieldInfo and GetTableDefInfo fill in; every level fills all fields here.
inline constexpr unsigned long AFX_DAO_PRIMARY_INFO = 0x1;
inline constexpr unsigned long AFX_DAO_SECONDARY_INFO = 0x2;
inline constexpr unsigned long AFX_DAO_ALL_INFO = 0x4;

// The sort order of new databases (accepted, SQLite keeps its own).
inline constexpr const char* dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// One field (column) of a table or recordset.
struct CDaoFieldInfo
{
    CString m_strName;
    short m_nType = 0;
    long m_lSize = 0;
    long m_lAttributes = 0;
    short m_nOrdinalPosition = 0;
    bool m_bRequired = false;
    bool m_bAllowZeroLength = false;
    long m_lCollatingOrder = 0;
    CString m_strSourceTable;
    CString m_strSourceField;
};

// One table of a database.
struct CDaoTableDefInfo
{
    CString m_strName;
    long m_lAttributes = 0;
    long m_lRecordCount = -1;
};

// The error behind a database exception: DAO's error number, where it arose and a text.
struct CDaoErrorInfo
{
    long m_lErrorCode = 0;
    CString m_strSource;
    CString m_strDescription;
};
