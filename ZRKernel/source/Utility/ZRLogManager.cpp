// The log file: settings, old-file clean-up, file naming, header and message lines.
#include "ZRLogManager.h"

#include "ZRTextBasics.h"
#include "CfxFile.h"
#include "PlatformLog.h"
#include "RegistryInfo.h"
#include "ZRAppInfo.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char* const kLogsKey = "Velmora\\Settings\\Logs";
const char* const kDirectoriesKey = "Common\\Directories";
constexpr int kMessageSize = 4096; // at most 4095 characters and the terminator
constexpr int kNameTries = 100;

// Process-wide state. The level is read before the lock by every Log call, so it is atomic. All
// of it is ready before any code of the library runs: constant-initialised, or (the file name,
// whose string type not every compiler can constant-initialise) made on first use.
constinit std::FILE* m_pFilestream = nullptr;
std::string& LogFileName()
{
    static std::string name;
    return name;
}
constinit std::atomic<int> m_eMaxLogLevel{ZRLOGLEVEL_ERROR};
constinit std::atomic<int> m_iDaysToKeepFiles{14};
constinit std::mutex m_cLogfileLocked;

const char* LevelWord(ELogMessage level)
{
    switch (level)
    {
    case ZRLOG_ERROR:
        return "ERROR";
    case ZRLOG_WARNING:
        return "WARNING";
    case ZRLOG_INFO:
        return "INFO";
    }
    return "";
}

// The name and extension of a source path, whichever separator it uses.
const char* FileDotExt(const char* path)
{
    if (path == nullptr)
        return "";
    const char* name = path;
    for (const char* p = path; *p; ++p)
    {
        if (*p == '/' || *p == '\\')
            name = p + 1;
    }
    return name;
}

// The folder as the file system sees it.
std::string FileSystemPath(const char* path)
{
    std::string result = path ? path : "";
    for (char& c : result)
    {
        if (c == '\\')
            c = '/';
    }
    return result;
}

std::string WithoutTrailingSeparators(const char* path)
{
    std::string result = path ? path : "";
    while (!result.empty() && (result.back() == '\\' || result.back() == '/'))
        result.pop_back();
    return result;
}

bool Digits(const char*& p, int count)
{
    for (int i = 0; i < count; ++i, ++p)
    {
        if (*p < '0' || *p > '9')
            return false;
    }
    return true;
}

bool Literal(const char*& p, const char* text)
{
    const size_t n = std::strlen(text);
    if (std::strncmp(p, text, n) != 0)
        return false;
    p += n;
    return true;
}

// True only for names this class makes: Log_YYYY-MM-DD_hh-mm-ss.txt, optionally with a try
// number "_(n)" before the extension. The clean-up deletes nothing else.
bool IsLogFileName(const char* name)
{
    const char* p = name;
    if (!(Literal(p, "Log_") && Digits(p, 4) && Literal(p, "-") && Digits(p, 2) &&
          Literal(p, "-") && Digits(p, 2) && Literal(p, "_") && Digits(p, 2) && Literal(p, "-") &&
          Digits(p, 2) && Literal(p, "-") && Digits(p, 2)))
        return false;
    if (Literal(p, "_("))
    {
        const char* start = p;
        while (*p >= '0' && *p <= '9')
            ++p;
        if (p == start || p - start > 2 || !Literal(p, ")"))
            return false;
    }
    return std::strcmp(p, ".txt") == 0;
}

// Problems that the stand-in layer reports (refused library names and the like) go to the log
// while it is open, and to standard error otherwise.
void PlatformLine(const std::string& line)
{
    ZRLogManager::Log("Platform", 0, ZRLOG_ERROR, "%s", line.c_str());
}

std::tm LocalTime(std::time_t when, bool& ok)
{
    std::tm local{};
    ok = localtime_r(&when, &local) != nullptr;
    return local;
}
} // namespace

bool ZRLogManager::Init()
{
    {
        std::lock_guard<std::mutex> guard(m_cLogfileLocked);
        if (m_pFilestream != nullptr)
            return false;
    }
    ReadFromRegistry();
    DeleteOldLogsIfNecessary();
    if (OpenStream())
    {
        LogStandardHeader();
        zr::SetPlatformLogSink(PlatformLine);
    }
    return false;
}

bool ZRLogManager::Close()
{
    std::lock_guard<std::mutex> guard(m_cLogfileLocked);
    if (m_pFilestream == nullptr)
        return false;
    // Reports from below go back to standard error; a sink that someone else set while no log
    // was open is left alone.
    zr::SetPlatformLogSink(nullptr);
    std::fflush(m_pFilestream);
    std::fclose(m_pFilestream);
    m_pFilestream = nullptr;
    return true;
}

void ZRLogManager::Log(const char* sourceFile, LONG line, ELogMessage level, const char* format,
                       ...)
{
    if (static_cast<int>(level) > m_eMaxLogLevel.load(std::memory_order_relaxed))
        return;
    std::lock_guard<std::mutex> guard(m_cLogfileLocked);
    if (m_pFilestream == nullptr)
        return;

    bool ok = false;
    const std::tm now = LocalTime(std::time(nullptr), ok);
    char head[128];
    std::snprintf(head, sizeof head, "\n[%02d:%02d:%02d %-7s File: %-20s Line:%5d] ",
                  ok ? now.tm_hour : -1, ok ? now.tm_min : -1, ok ? now.tm_sec : -1,
                  LevelWord(level), FileDotExt(sourceFile), static_cast<int>(line));

    char message[kMessageSize] = "";
    if (format != nullptr)
    {
        va_list args;
        va_start(args, format);
        // Numbers in log lines use a decimal point whatever the process locale is.
        const locale_t previous = uselocale(zr::CLocale());
        std::vsnprintf(message, sizeof message, format, args);
        uselocale(previous);
        va_end(args);
    }
    // The head may be longer than its buffer only with an absurd file name: cut, never overrun.
    std::fwrite(head, 1, std::strlen(head), m_pFilestream);
    std::fwrite(message, 1, std::strlen(message), m_pFilestream);
    std::fflush(m_pFilestream);
}

ZRString ZRLogManager::GetFilename()
{
    std::lock_guard<std::mutex> guard(m_cLogfileLocked);
    return ZRString(LogFileName().c_str());
}

ELogLevel ZRLogManager::GetMaxLogLevel()
{
    return static_cast<ELogLevel>(m_eMaxLogLevel.load());
}

void ZRLogManager::SetMaxLogLevel(ELogLevel level)
{
    m_eMaxLogLevel = level;
    WriteToRegistry();
}

int ZRLogManager::GetDaysToKeepFiles()
{
    return m_iDaysToKeepFiles;
}

void ZRLogManager::SetDaysToKeepFiles(int days)
{
    m_iDaysToKeepFiles = days;
    WriteToRegistry();
}

ZRString ZRLogManager::GetLogFileMainRoot()
{
    const ZRString installation = CfxGetMainInstallationPath();
    if (installation.IsEmpty())
        return ZRString();
    const std::string byDefault = WithoutTrailingSeparators(installation) + "/Dat/Logs";
    RegistryInfo registry;
    CString stored;
    registry.GetValue(kDirectoriesKey, "LogsMainRoot", stored, byDefault.c_str(), true);
    // An emptied setting falls back to the default rather than to whatever the current
    // folder happens to be.
    std::string folder = WithoutTrailingSeparators(stored);
    if (folder.empty())
        folder = byDefault;
    const ZRString path(folder.c_str());
    CfxCreateDirectory(path);
    return path;
}

bool ZRLogManager::OpenStream()
{
    const ZRString folder = GetLogFileMainRoot();
    // Without a folder there is nowhere sensible to write: the current folder may be anything.
    if (folder.IsEmpty())
        return false;
    const std::string base = FileSystemPath(folder) + "/";
    for (int attempt = 0; attempt < kNameTries; ++attempt)
    {
        bool ok = false;
        const std::tm now = LocalTime(GetTickCount(), ok);
        const int year = ok ? now.tm_year + 1900 : 0;
        const int month = ok ? now.tm_mon + 1 : 0;
        const int day = ok ? now.tm_mday : 0;
        const int hour = ok ? now.tm_hour : -1;
        const int minute = ok ? now.tm_min : -1;
        const int second = ok ? now.tm_sec : -1;
        char name[96];
        if (attempt == 0)
            std::snprintf(name, sizeof name, "Log_%04i-%02i-%02i_%02i-%02i-%02i.txt", year, month,
                          day, hour, minute, second);
        else
            std::snprintf(name, sizeof name, "Log_%04i-%02i-%02i_%02i-%02i-%02i_(%i).txt", year,
                          month, day, hour, minute, second, attempt);
        const std::string path = base + name;
        // Created exclusively: a file of that name, made by anyone in the meantime, is never
        // truncated.
        std::FILE* file = std::fopen(path.c_str(), "wx");
        if (file == nullptr)
        {
            if (errno == EEXIST)
                continue;
            return false;
        }
        std::lock_guard<std::mutex> guard(m_cLogfileLocked);
        m_pFilestream = file;
        LogFileName() = path;
        return true;
    }
    return false;
}

void ZRLogManager::LogStandardHeader()
{
    std::lock_guard<std::mutex> guard(m_cLogfileLocked);
    if (m_pFilestream == nullptr)
        return;
    bool ok = false;
    const std::tm now = LocalTime(GetTickCount(), ok);
    const ZRAppInfo& info = AppInfo();
    std::fprintf(m_pFilestream, "Tavrimo CAD Log-File    : %s", LogFileName().c_str());
    std::fprintf(m_pFilestream, "\nLog-File Version        : 1.0");
    std::fprintf(m_pFilestream, "\nCreation Date           : %d.%d.%d", ok ? now.tm_mday : 0,
                 ok ? now.tm_mon + 1 : 0, ok ? now.tm_year + 1900 : 0);
    std::fprintf(m_pFilestream, "\nCreation Time           : %d:%d:%d", ok ? now.tm_hour : -1,
                 ok ? now.tm_min : -1, ok ? now.tm_sec : -1);
    std::fprintf(m_pFilestream, "\nTavrimo CAD Version     : %s", (const char*)info.ExeVer());
    std::fprintf(m_pFilestream, "\nTavrimo CAD Compile Date: %s", (const char*)info.ExeDate());
    std::fprintf(m_pFilestream, "\nTavrimo CAD Compile Time: %s", (const char*)info.ExeTime());
    std::fprintf(m_pFilestream, "\n");
    std::fflush(m_pFilestream);
}

void ZRLogManager::ReadFromRegistry()
{
    RegistryInfo registry;
    int level = m_eMaxLogLevel;
    registry.GetValue(kLogsKey, "MaxLogLevel", level, level, true);
    m_eMaxLogLevel = level;
    int days = m_iDaysToKeepFiles;
    registry.GetValue(kLogsKey, "DaysToKeepFiles", days, days, true);
    m_iDaysToKeepFiles = days;
}

void ZRLogManager::WriteToRegistry()
{
    RegistryInfo registry;
    registry.SetValue(kLogsKey, "MaxLogLevel", static_cast<int>(m_eMaxLogLevel));
    registry.SetValue(kLogsKey, "DaysToKeepFiles", static_cast<int>(m_iDaysToKeepFiles));
}

int ZRLogManager::DeleteOldLogsIfNecessary()
{
    // Any negative number of days keeps every file; only -1 is meant, but deleting every log
    // because of a mistyped setting would be worse.
    const int days = m_iDaysToKeepFiles;
    if (days < 0)
        return 0;
    const ZRString root = GetLogFileMainRoot();
    if (root.IsEmpty())
        return 0;
    const std::string folder = FileSystemPath(root);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return 0;
    const std::time_t now = GetTickCount();
    int deleted = 0;
    while (const dirent* entry = readdir(dir))
    {
        if (!IsLogFileName(entry->d_name))
            continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        const long long age = (static_cast<long long>(now) - status.st_mtime) / 86400;
        if (age > days && unlink(path.c_str()) == 0)
            ++deleted;
    }
    closedir(dir);
    return deleted;
}

std::time_t ZRLogManager::GetTickCount()
{
    return std::time(nullptr);
}
