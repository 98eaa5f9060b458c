// CCommandLineInfo: the program's command line as the framework reads it (shell command, file
// name, printer and the standard switches).
#pragma once

#include "CString.h"
#include "PlatformMsgExport.h"

#include <string>
#include <vector>

// What the shell asked the program to do, and with which file. ParseParam is called once per
// argument (without its switch character for a switch); the last argument carries bLast.
class PLATFORM_MSG_API CCommandLineInfo
{
public:
    enum ShellCommand
    {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1,
    };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;

    // One argument. A switch ("-p", "/dde" ...) comes without its switch character and with
    // bFlag TRUE; anything else is a file name, printer, driver or port in that order.
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    // The standard switches, compared without regard to case: "p" print, "pt" print to,
    // "dde", "Register"/"Regserver", "Unregister"/"Unregserver", "Embedding", "Automation".
    void ParseParamFlag(const char* pszParam);
    void ParseParamNotFlag(const char* pszParam);
    // After the last argument: a named file without a command opens it; embedded and
    // automated runs show no splash.
    void ParseLast(BOOL bLast);
};

namespace zr
{
// Hands the arguments (without the program name) to the record one by one. A switch begins
// with "-" or is "/" followed by a word without a further "/" that is not an existing path,
// so that absolute file paths stay file names; "--name" loses both dashes.
PLATFORM_MSG_API void ParseCommandLine(CCommandLineInfo& info, const std::vector<std::string>& args);
} // namespace zr
