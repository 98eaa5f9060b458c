// ZRSplashScreen: the splash window of the program's start-up, closed once start-up is done.
#pragma once

#include "CObject.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <functional>
#include <mutex>

class ZRSplashWnd;

// Shows the splash window at once. The window lives on the main thread (the toolkit draws only
// there) and repaints from a 20 ms timer while the event loop runs, and at once when the
// message changes on the main thread. Close and SetMessage may be called from any thread.
class ZRUIMS_API ZRSplashScreen : public CObject
{
    DECLARE_DYNAMIC(ZRSplashScreen)

public:
    // An empty path shows the built-in animated picture. The clock gives milliseconds for the
    // animation (by default a stopwatch started here).
    explicit ZRSplashScreen(const ZRString& picturePath = ZRString(),
                            std::function<double()> clock = {});
    // Close.
    ~ZRSplashScreen() override;
    ZRSplashScreen(const ZRSplashScreen&) = delete;
    ZRSplashScreen& operator=(const ZRSplashScreen&) = delete;

    // Hides and destroys the window; once only.
    void Close();
    // Replaces the message and repaints; ignored after Close.
    void SetMessage(const ZRString& text);
    bool IsClosed() const;
    // The window while the splash is open; null after Close.
    ZRSplashWnd* GetSplashWnd() const;

private:
    mutable std::mutex m_mutex;
    ZRSplashWnd* m_pWnd = nullptr;
    bool m_bClosed = false;
};
