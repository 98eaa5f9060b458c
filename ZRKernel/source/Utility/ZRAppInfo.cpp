// Application and version information.
#include "ZRAppInfo.h"

#include "ZRBuildVersion.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <locale.h>
#include <sys/stat.h>

namespace
{
// Date or time of `when` in the user's locale (LC_TIME of the environment), without touching
// the process locale; the C locale when the user's cannot be had.
std::string FormatInUserLocale(const std::tm& when, const char* format)
{
    char text[128] = "";
    locale_t user = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (user != static_cast<locale_t>(0))
    {
        strftime_l(text, sizeof text, format, &when, user);
        freelocale(user);
    }
    else
    {
        std::strftime(text, sizeof text, format, &when);
    }
    return text;
}
} // namespace

ZRAppInfo::ZRAppInfo()
{
    // The program file is the one the process runs; its last change gives date and time.
    struct stat status;
    if (stat("/proc/self/exe", &status) == 0)
    {
        std::tm local{};
        const std::time_t modified = status.st_mtime;
        if (localtime_r(&modified, &local) != nullptr)
        {
            m_strDate = FormatInUserLocale(local, "%x").c_str();
            m_strTime = FormatInUserLocale(local, "%X").c_str();
        }
    }
    // The product version is built into the kernel from the one version of the project.
    m_strVersion = zr::FormatProductVersion(ZR_PRODUCT_VERSION, m_bBeta);
}

ZRAppInfo::~ZRAppInfo() = default;

const ZRAppInfo& AppInfo()
{
    static const ZRAppInfo info;
    return info;
}

ZRWinVer ZRGetWindowsVersion()
{
    // No version information of Windows exists on this system.
    return ZRWINVER_NO;
}

ZRString ZRGetWindowsVersionAsString()
{
    return zr::WindowsVersionText(ZRGetWindowsVersion());
}

namespace zr
{
ZRString FormatProductVersion(const char* productVersion, bool& beta)
{
    beta = false;
    if (productVersion == nullptr || *productVersion == '\0')
        return ZRString("0.00");
    const char separator = std::strchr(productVersion, '.') != nullptr ? '.' : ',';
    std::vector<int> fields;
    const char* start = productVersion;
    for (;;)
    {
        fields.push_back(std::atoi(start));
        const char* next = std::strchr(start, separator);
        if (next == nullptr)
            break;
        start = next + 1;
    }
    fields.resize(std::max<size_t>(fields.size(), 4), 0);
    char text[64];
    std::snprintf(text, sizeof text, "%d.%02d.%03d", fields[0], fields[1], fields[2]);
    std::string version = text;
    if (fields[3] != 0)
    {
        beta = true;
        version += " Beta";
    }
    return ZRString(version.c_str());
}

ZRString WindowsVersionText(int code)
{
    static const char* const texts[] = {
        "WINDOWS NO",   "WINDOWS 32S",   "WINDOWS 95", "WINDOWS 95SR2", "WINDOWS 98",
        "WINDOWS 98SE", "WINDOWS ME",    "WINDOWS NT", "WINDOWS 2K",    "WINDOWS XP",
        "WINDOWS 2003", "WINDOWS VISTA", "WINDOWS 7",  "WINDOWS 8"};
    if (code < 0 || code >= static_cast<int>(sizeof texts / sizeof texts[0]))
        return ZRString("WINDOWS Unknown");
    return ZRString(texts[code]);
}
} // namespace zr
