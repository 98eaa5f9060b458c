// The thread's last error code.
#include "ZRWinError.h"

#include <cerrno>

namespace
{
thread_local DWORD lastError = 0;
}

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD code)
{
    lastError = code;
}

namespace zr
{
void SetLastErrorFromErrno(int err, DWORD fallback)
{
    switch (err)
    {
    case ENOENT:
        SetLastError(ERROR_FILE_NOT_FOUND);
        break;
    case ENOTDIR:
        SetLastError(ERROR_PATH_NOT_FOUND);
        break;
    case EACCES:
    case EPERM:
        SetLastError(ERROR_ACCESS_DENIED);
        break;
    case EEXIST:
    case ENOTEMPTY:
        SetLastError(ERROR_ALREADY_EXISTS);
        break;
    default:
        SetLastError(fallback);
        break;
    }
}
} // namespace zr
