// CDaoException: the error record behind the exception.
#include "CDaoException.h"

CDaoException::CDaoException(long errorCode, const CString& description, const CString& source)
    : CException(description.GetString()), m_pErrorInfo(std::make_shared<CDaoErrorInfo>())
{
    m_pErrorInfo->m_lErrorCode = errorCode;
    m_pErrorInfo->m_strSource = source;
    m_pErrorInfo->m_strDescription = description;
}

CDaoException::~CDaoException() = default;
