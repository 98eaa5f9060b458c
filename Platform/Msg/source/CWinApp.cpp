// The application object and its process-wide registration.
#include "CWinApp.h"

#include <atomic>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace
{
std::atomic<CWinApp*> g_app{nullptr};
}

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
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    CWinThread::OnIdle(lCount);
    return lCount < 1;
}

CWinApp* AfxGetApp()
{
    return g_app.load();
}
