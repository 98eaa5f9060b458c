// CWinApp: the application object, the thread object of the thread that makes it.
#pragma once

#include "CString.h"
#include "CWinThread.h"
#include "WinGlobalMemory.h"

#include <string>

// The one application object of the process. Constructing it makes it the application
// (AfxGetApp) and the thread object of the constructing thread; destroying it undoes both.
// In a window program the toolkit's application object drives it (zr::RunWinApp): start-up
// calls InitInstance, and the toolkit's run calls Run.
class PLATFORM_MSG_API CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // The application's name; empty when none was given.
    LPCTSTR m_pszAppName;
    // The key of the application's settings; null until SetRegistryKey.
    LPCTSTR m_pszRegistryKey = nullptr;
    // The printer selection of the application's printing: device mode and device names
    // (global memory blocks, null or -1 when there is none); freed with the application.
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;

    // Start-up of the program; FALSE ends it before its loop runs. The base answers TRUE.
    virtual BOOL InitInstance();
    // Answers TRUE for count 0 (one more round of idle work), FALSE from 1 on.
    BOOL OnIdle(LONG lCount) override;

    void SetRegistryKey(LPCTSTR lpszRegistryKey);

    // The profile word: the profile's sections lie below "Software\<registry key>\<profile
    // name>" of the current user's settings; null stands for the application's name.
    LPCTSTR m_pszProfileName = nullptr;
    void SetProfileName(LPCTSTR lpszProfileName);
    // A binary entry of a profile section as a new array (freed by the caller with delete[])
    // and its size; FALSE (null, 0) without a registry key or such an entry.
    BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, BYTE** ppData, UINT* pBytes);
    // Writes a binary entry, making the section; FALSE without a registry key or when the
    // write fails.
    BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, const BYTE* pData, UINT nBytes);
    // Text values of the application's profile, the key HKEY_CURRENT_USER\Software\<registry
    // key>\<profile name>\<section>; without a registry key there is no profile (the
    // default is read, nothing is written). GetProfileString gives the default (empty for
    // null) when the value is missing or not text; WriteProfileString creates the key, and a
    // null value deletes the value. TRUE when written.
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    // The exit command: asks the main window to close (WM_CLOSE); without one it posts the
    // quit message.
    void OnAppExit();

private:
    std::string m_appName;
    std::string m_registryKey;
    std::string m_profileName;

    // The key of a profile section; empty without a registry key.
    std::string ProfileSectionKey(LPCTSTR lpszSection) const;
};

// The application object, or null when none exists.
PLATFORM_MSG_API CWinApp* AfxGetApp();

namespace zr
{
// A short warning sound (MessageBeep); the window layer installs the sound, and a test may
// install a handler that records it. Without one nothing is heard.
using BeepHandler = void (*)(UINT type);
PLATFORM_MSG_API BeepHandler SetBeepHandler(BeepHandler handler);
} // namespace zr

PLATFORM_MSG_API BOOL MessageBeep(UINT uType);
