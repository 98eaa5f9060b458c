// Application and version information: the program's version, file date and time, beta flag
// and the Windows version code.
#pragma once

#include "ZRKernelExport.h"
#include "ZRString.h"

// What the running program tells about itself; one instance per process (`AppInfo`).
class ZRKERNEL_API ZRAppInfo
{
public:
    ZRAppInfo(const ZRAppInfo& other) = default;
    ZRAppInfo& operator=(const ZRAppInfo& other) = default;
    ~ZRAppInfo();

    // "%d.%02d.%03d" of the product version, with " Beta" for a beta build; "0.00" without one.
    const ZRString& ExeVer() const { return m_strVersion; }
    // Date and time of the program file's last change, in the user's locale.
    const ZRString& ExeDate() const { return m_strDate; }
    const ZRString& ExeTime() const { return m_strTime; }
    bool IsBetaVersion() const { return m_bBeta; }

private:
    ZRAppInfo();
    friend ZRKERNEL_API const ZRAppInfo& AppInfo();

    ZRString m_strVersion;
    ZRString m_strDate;
    ZRString m_strTime;
    bool m_bBeta = false;
};

// The process-wide instance, built on the first call.
ZRKERNEL_API const ZRAppInfo& AppInfo();

enum ZRWinVer
{
    ZRWINVER_NO = 0,
    ZRWINVER_32S = 1,
    ZRWINVER_95 = 2,
    ZRWINVER_95SR2 = 3,
    ZRWINVER_98 = 4,
    ZRWINVER_98SE = 5,
    ZRWINVER_ME = 6,
    ZRWINVER_NT = 7,
    ZRWINVER_2K = 8,
    ZRWINVER_XP = 9,
    ZRWINVER_2003 = 10,
    ZRWINVER_VISTA = 11,
    ZRWINVER_7 = 12,
    ZRWINVER_8 = 13
};

// The Windows version the program runs on; ZRWINVER_NO on any other system.
ZRKERNEL_API ZRWinVer ZRGetWindowsVersion();
// The text of `ZRGetWindowsVersion` ("WINDOWS NO", "WINDOWS 7" ...).
ZRKERNEL_API ZRString ZRGetWindowsVersionAsString();

namespace zr
{
// The version text of a product version: fields split at "." when it holds one, otherwise at
// ","; "%d.%02d.%03d" of the first three, and " Beta" with `beta` set when the fourth is not 0.
// Null or empty gives "0.00".
ZRKERNEL_API ZRString FormatProductVersion(const char* productVersion, bool& beta);
// The text of a Windows version code; "WINDOWS Unknown" for a code without one.
ZRKERNEL_API ZRString WindowsVersionText(int code);
} // namespace zr
