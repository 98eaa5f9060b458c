// The application object and its process-wide registration.
#include "CWinApp.h"

#include "CWnd.h"

#include <atomic>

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
