// The application object and its process-wide registration.
#include "CWinApp.h"

#include "CWnd.h"
#include "ZRRegistry.h"

#include <atomic>
#include <cstring>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace
{
std::atomic<CWinApp*> g_app{nullptr};
std::atomic<zr::BeepHandler> g_beepHandler{nullptr};
} // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_appName(lpszAppName != nullptr ? lpszAppName : "")
{
    m_pszAppName = m_appName.c_str();
    g_app.store(this);
    SetCurrentThread(this);
}

CWinApp::~CWinApp()
{
    CWinApp* self = this;
    g_app.compare_exchange_strong(self, nullptr);
    zr::ReleaseGlobalHandle(m_hDevMode);
    zr::ReleaseGlobalHandle(m_hDevNames);
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    CWinThread::OnIdle(lCount);
    return lCount < 1;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_registryKey = lpszRegistryKey != nullptr ? lpszRegistryKey : "";
    m_pszRegistryKey = m_registryKey.c_str();
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    const CString fallback(lpszDefault != nullptr ? lpszDefault : "");
    const std::string path = ProfileSectionKey(lpszSection);
    HKEY key = nullptr;
    if (path.empty() || lpszEntry == nullptr ||
        RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return fallback;
    DWORD type = 0;
    DWORD size = 0;
    CString value = fallback;
    if (RegQueryValueEx(key, lpszEntry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_SZ)
    {
        std::string text(size + 1, '\0');
        if (RegQueryValueEx(key, lpszEntry, nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                            &size) == ERROR_SUCCESS)
            value = CString(text.c_str());
    }
    RegCloseKey(key);
    return value;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    const std::string path = ProfileSectionKey(lpszSection);
    HKEY key = nullptr;
    if (path.empty() || lpszEntry == nullptr ||
        RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                       KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return FALSE;
    LONG status = ERROR_SUCCESS;
    if (lpszValue == nullptr)
        status = RegDeleteValue(key, lpszEntry);
    else
        status = RegSetValueEx(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                               DWORD(std::strlen(lpszValue) + 1));
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? TRUE : FALSE;
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
    else
        PostQuitMessage(0);
}

CWinApp* AfxGetApp()
{
    return g_app.load();
}

zr::BeepHandler zr::SetBeepHandler(BeepHandler handler)
{
    return g_beepHandler.exchange(handler);
}

BOOL MessageBeep(UINT uType)
{
    if (zr::BeepHandler handler = g_beepHandler.load())
        handler(uType);
    return TRUE;
}
