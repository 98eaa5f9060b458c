// ZRCommandLineInfo: the main program's command line, the framework's record plus the output
// path of the switch "o".
#pragma once

#include "CCommandLineInfo.h"
#include "ZRString.h"

// "o" (exact, after its "-" or "/") names the output path in the next argument: the program
// then saves the opened scene there and ends. Every other switch is the framework's.
class ZRCommandLineInfo : public CCommandLineInfo
{
public:
    void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) override;

    ZRString m_strOutputPath;
    bool m_bNextIsOutputPath = false;
};
