// Windows status codes and the thread's last error, as the settings and file functions report them.
#pragma once

#include "PlatformWin32Export.h"

#include "WinTypes.h"

#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_NOT_LOCKED 158L
#define ERROR_BAD_PATHNAME 161L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_BADDB 1009L
#define ERROR_BADKEY 1010L
#define ERROR_CANTOPEN 1011L
#define ERROR_CANTREAD 1012L
#define ERROR_CANTWRITE 1013L
#define ERROR_KEY_DELETED 1018L
#define ERROR_UNSUPPORTED_TYPE 1630L
#define WAIT_TIMEOUT 258L

// The calling thread's last error code (0 until something sets it).
PLATFORM_WIN32_API DWORD GetLastError();
PLATFORM_WIN32_API void SetLastError(DWORD code);

namespace zr
{
// Sets the last error from a C library errno value; values without a Windows counterpart
// here give the fallback code.
PLATFORM_WIN32_API void SetLastErrorFromErrno(int err, DWORD fallback);
} // namespace zr
