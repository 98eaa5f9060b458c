// The main program's command line: the output path switch on top of the framework's parsing.
#include "ZRCommandLineInfo.h"

#include <cstring>

void ZRCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast)
{
    if (m_bNextIsOutputPath)
    {
        // The output path is not also a file to open: "/o out.t3d in.t3d" opens in.t3d.
        m_bNextIsOutputPath = false;
        m_strOutputPath = pszParam;
        ParseLast(bLast);
        return;
    }
    if (bFlag && std::strcmp(pszParam, "o") == 0)
    {
        m_bNextIsOutputPath = true;
        ParseLast(bLast);
        return;
    }
    CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
}
