// CDaoException, the database exception of the DAO classes.
#pragma once

#include "CException.h"
#include "DaoTypes.h"

#include <memory>

// Thrown by value, like the rest of the framework's exceptions. m_pErrorInfo always points at
// the error (DAO's error number, source and description); what() gives the description.
class PLATFORM_DB_API CDaoException : public CException
{
public:
    CDaoException(long errorCode, const CString& description, const CString& source = "DAO");
    ~CDaoException() override;

    std::shared_ptr<CDaoErrorInfo> m_pErrorInfo;
    // The status code of the engine (the SQLite result code, 0 when none is known).
    long m_scode = 0;
};

// DAO's error numbers that the classes raise.
namespace zr::dao
{
inline constexpr long kErrGeneric = 3000;
inline constexpr long kErrNoCurrentRecord = 3021;
inline constexpr long kErrFileNotFound = 3024;
inline constexpr long kErrReadOnly = 3027;
inline constexpr long kErrUpdateWithoutEdit = 3020;
inline constexpr long kErrTableNotFound = 3078;
inline constexpr long kErrTooSmall = 3163;
inline constexpr long kErrDatabaseExists = 3204;
inline constexpr long kErrItemNotFound = 3265;
inline constexpr long kErrZeroLength = 3315;
inline constexpr long kErrUnrecognizedFormat = 3343;
inline constexpr long kErrConversion = 3421;
inline constexpr long kErrNotOpen = 3420;
} // namespace zr::dao
