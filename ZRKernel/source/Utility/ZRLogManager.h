// The program's log file: one file per program start, one line per message.
#pragma once

#include "AfxTypes.h"
#include "ZRKernelExport.h"
#include "ZRString.h"

#include <ctime>

// The level of one message; its word in the log is "ERROR", "WARNING" or "INFO".
enum ELogMessage
{
    ZRLOG_ERROR = 1,
    ZRLOG_WARNING = 2,
    ZRLOG_INFO = 3
};

// The highest message level that is written: 0 nothing, 1 errors, 2 warnings too, 3 all.
enum ELogLevel
{
    ZRLOGLEVEL_NONE = 0,
    ZRLOGLEVEL_ERROR = 1,
    ZRLOGLEVEL_WARNING = 2,
    ZRLOGLEVEL_INFO = 3
};

// Writes the log of the process. The main program calls `Init` once at start-up (after the
// settings base key is set) and `Close` when it exits; every library logs through `Log`:
//
//     ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING, "cannot read %s", name);
//
// Settings: "MaxLogLevel" and "DaysToKeepFiles" in "Velmora\Settings\Logs"; the folder is
// "LogsMainRoot" in "Common\Directories", by default "Dat/Logs" below the installation folder.
class ZRKERNEL_API ZRLogManager
{
public:
    // Reads the settings, deletes log files older than the days to keep, opens a new file and
    // writes its header. Does nothing while a file is open. Returns false in every case.
    static bool Init();
    // Flushes and closes the file; true when one was open. Later messages are dropped.
    static bool Close();
    // Writes one message when its level is within the maximum and a file is open: a line feed,
    // the head "[hh:mm:ss LEVEL   File: name.cpp            Line:   42] " and the formatted
    // message, cut to 4095 characters. Lines of several threads never mix.
    static void Log(const char* sourceFile, LONG line, ELogMessage level, const char* format, ...)
        __attribute__((format(printf, 4, 5)));

    // The full name of the open log file; empty before `Init`.
    static ZRString GetFilename();
    static ELogLevel GetMaxLogLevel();
    static void SetMaxLogLevel(ELogLevel level);
    static int GetDaysToKeepFiles();
    // Days after which log files are deleted at start; a negative value keeps all files.
    static void SetDaysToKeepFiles(int days);
    // The log folder, created when missing; empty when no installation folder is known.
    static ZRString GetLogFileMainRoot();

protected:
    static bool OpenStream();
    static void LogStandardHeader();
    static void ReadFromRegistry();
    static void WriteToRegistry();
    // Deletes the log files of the folder older than the days to keep; returns how many.
    static int DeleteOldLogsIfNecessary();
    static std::time_t GetTickCount();
};
