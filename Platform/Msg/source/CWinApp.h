// CWinApp: the application object, the thread object of the thread that makes it.
#pragma once

#include "CWinThread.h"

#include <string>

// The one application object of the process. Constructing it makes it the application
// (AfxGetApp) and the thread object of the constructing thread; destroying it undoes both.
class PLATFORM_MSG_API CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // The application's name; empty when none was given.
    LPCTSTR m_pszAppName;

    // Answers TRUE for count 0 (one more round of idle work), FALSE from 1 on.
    BOOL OnIdle(LONG lCount) override;

private:
    std::string m_appName;
};

// The application object, or null when none exists.
PLATFORM_MSG_API CWinApp* AfxGetApp();
