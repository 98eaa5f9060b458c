// The wx message source: waits by running wx's event loop one iteration at a time.
#include "WxMessageSource.h"

#include "MessageQueue.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/thread.h>
#include <wx/timer.h>

namespace zr
{
// A window timer's wxTimer: each tick marks the timer of the arming it belongs to.
class WxMessageSource::Timer : public wxTimer
{
public:
    Timer(std::weak_ptr<MessageQueue> queue, HWND hWnd, UINT_PTR id, uint64_t serial)
        : m_queue(std::move(queue)), m_hWnd(hWnd), m_id(id), m_serial(serial)
    {
    }

    void Notify() override
    {
        if (const std::shared_ptr<MessageQueue> queue = m_queue.lock())
            queue->TimerElapsed(m_hWnd, m_id, m_serial);
    }

private:
    std::weak_ptr<MessageQueue> m_queue;
    HWND m_hWnd;
    UINT_PTR m_id;
    uint64_t m_serial;
};

namespace
{
// Holds the queue's lock again when the wait ends, also when a wx handler throws.
struct Relock
{
    std::unique_lock<std::mutex>& lock;
    ~Relock() { lock.lock(); }
};
} // namespace

bool WxMessageSource::Install()
{
    if (wxTheApp == nullptr || !wxIsMainThread())
        return false;
    MessageQueue::Current()->SetSource(std::make_shared<WxMessageSource>());
    return true;
}

void WxMessageSource::Uninstall()
{
    MessageQueue::Current()->SetSource(nullptr);
}

WxMessageSource::WxMessageSource() = default;

WxMessageSource::~WxMessageSource()
{
    // A thread that ends after wx shut down must not touch wx objects any more.
    if (wxTheApp == nullptr)
    {
        for (auto& entry : m_timers)
            static_cast<void>(entry.second.release());
        static_cast<void>(m_ownLoop.release());
    }
}

void WxMessageSource::Wait(MessageQueue&, std::unique_lock<std::mutex>& lock,
                           std::optional<uint64_t>)
{
    lock.unlock();
    Relock relock{lock};
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
    {
        loop->Dispatch();
        return;
    }
    if (!m_ownLoop)
        m_ownLoop = std::make_unique<wxGUIEventLoop>();
    wxEventLoopActivator activate(m_ownLoop.get());
    m_ownLoop->Dispatch();
}

void WxMessageSource::Poll(MessageQueue&)
{
    // Bounded, as idle handlers that ask for more idle time keep the loop pending.
    const auto drain = [](wxEventLoopBase* loop)
    {
        for (int i = 0; i < 64 && loop->Pending(); ++i)
            loop->Dispatch();
    };
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
    {
        drain(loop);
        return;
    }
    if (!m_ownLoop)
        m_ownLoop = std::make_unique<wxGUIEventLoop>();
    wxEventLoopActivator activate(m_ownLoop.get());
    drain(m_ownLoop.get());
}

void WxMessageSource::Wake()
{
    wxWakeUpIdle();
}

bool WxMessageSource::DrivesTimers() const
{
    return true;
}

void WxMessageSource::TimerArmed(MessageQueue& queue, HWND hWnd, UINT_PTR id, UINT elapse,
                                 uint64_t serial)
{
    auto timer = std::make_unique<Timer>(queue.weak_from_this(), hWnd, id, serial);
    timer->Start(int(elapse));
    // Replacing the old wxTimer stops it, so a tick of the earlier arming never arrives.
    m_timers[{hWnd, id}] = std::move(timer);
}

void WxMessageSource::TimerKilled(MessageQueue&, HWND hWnd, UINT_PTR id)
{
    m_timers.erase({hWnd, id});
}
} // namespace zr
