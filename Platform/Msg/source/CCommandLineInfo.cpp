// The framework's command-line record and the splitting of arguments into switches and names.
#include "CCommandLineInfo.h"

#include <strings.h>
#include <sys/stat.h>

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
        ParseParamFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
    ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(const char* pszParam)
{
    auto is = [pszParam](const char* name) { return strcasecmp(pszParam, name) == 0; };
    if (is("pt"))
        m_nShellCommand = FilePrintTo;
    else if (is("p"))
        m_nShellCommand = FilePrint;
    else if (is("Register") || is("Regserver"))
        m_nShellCommand = AppRegister;
    else if (is("Unregister") || is("Unregserver"))
        m_nShellCommand = AppUnregister;
    else if (is("dde"))
        m_nShellCommand = FileDDE;
    else if (is("Embedding"))
        m_bRunEmbedded = TRUE;
    else if (is("Automation"))
        m_bRunAutomated = TRUE;
}

void CCommandLineInfo::ParseParamNotFlag(const char* pszParam)
{
    if (m_strFileName.IsEmpty())
        m_strFileName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = pszParam;
}

void CCommandLineInfo::ParseLast(BOOL bLast)
{
    if (!bLast)
        return;
    if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
    m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}

namespace zr
{
namespace
{
// The switch word of an argument, or null when the argument is a name.
const char* SwitchWord(const std::string& arg)
{
    if (arg.size() >= 2 && arg[0] == '-')
        return arg.c_str() + (arg[1] == '-' && arg.size() > 2 ? 2 : 1);
    if (arg.size() >= 2 && arg[0] == '/' && arg.find('/', 1) == std::string::npos)
    {
        struct stat st{};
        if (stat(arg.c_str(), &st) != 0)
            return arg.c_str() + 1;
    }
    return nullptr;
}
} // namespace

void ParseCommandLine(CCommandLineInfo& info, const std::vector<std::string>& args)
{
    for (size_t i = 0; i < args.size(); ++i)
    {
        const char* word = SwitchWord(args[i]);
        const BOOL last = i + 1 == args.size();
        if (word)
            info.ParseParam(word, TRUE, last);
        else
            info.ParseParam(args[i].c_str(), FALSE, last);
    }
}
} // namespace zr
