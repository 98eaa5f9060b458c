// ZRSplashScreen: the window's creation, and closing and messages from any thread.
#include "ZRSplashScreen.h"

#include "ZRPerformanceTimer.h"
#include "ZRSplashWnd.h"

#include <wx/app.h>
#include <wx/thread.h>

#include <memory>

IMPLEMENT_DYNAMIC(ZRSplashScreen, CObject)

ZRSplashScreen::ZRSplashScreen(const ZRString& picturePath, std::function<double()> clock)
{
    if (!clock)
    {
        auto stopwatch = std::make_shared<ZRPerformanceTimer>(1);
        clock = [stopwatch] { return stopwatch->Elapsedms(); };
    }
    const ZRString caption = wxTheApp ? ZRString(wxTheApp->GetAppName().utf8_str().data()) : "";
    m_pWnd = new ZRSplashWnd(picturePath, caption, std::move(clock));
    m_pWnd->Show();
    m_pWnd->Update();
}

ZRSplashScreen::~ZRSplashScreen()
{
    Close();
}

void ZRSplashScreen::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bClosed)
        return;
    m_bClosed = true;
    ZRSplashWnd* wnd = m_pWnd;
    m_pWnd = nullptr;
    if (!wnd)
        return;
    if (wxIsMainThread())
    {
        wnd->Hide();
        wnd->Destroy();
    }
    else if (wxTheApp)
    {
        wxTheApp->CallAfter(
            [wnd]
            {
                wnd->Hide();
                wnd->Destroy();
            });
    }
}

void ZRSplashScreen::SetMessage(const ZRString& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bClosed || !m_pWnd)
        return;
    m_pWnd->SetMessageText(text);
    if (wxIsMainThread())
    {
        m_pWnd->Refresh(true);
        m_pWnd->Update();
    }
    else
    {
        // Queued under the lock: Close cannot destroy the window in between.
        m_pWnd->CallAfter([wnd = m_pWnd] { wnd->Refresh(true); });
    }
}

bool ZRSplashScreen::IsClosed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bClosed;
}

ZRSplashWnd* ZRSplashScreen::GetSplashWnd() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pWnd;
}
