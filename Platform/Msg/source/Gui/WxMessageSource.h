// WxMessageSource: the message source that waits in wx's event loop and times with wxTimers.
#pragma once

#include "MessageSource.h"

#include <map>
#include <memory>
#include <utility>

class wxGUIEventLoop;

namespace zr
{
// Joins the user-interface thread's queue to wx: a get with an empty queue runs one iteration
// of the active wx event loop at a time (or of a loop of its own when none is active) until a
// message is there; a peek first lets wx handle what is pending; posts from other threads wake
// the loop; window timers are wxTimers whose ticks become WM_TIMER.
class PLATFORM_MSG_API WxMessageSource : public MessageSource
{
public:
    // Makes a wx source the calling thread's source. False unless the calling thread is wx's
    // main thread and the wx application exists.
    static bool Install();
    // Gives the calling thread the default source again; call it before wx shuts down.
    static void Uninstall();

    WxMessageSource();
    ~WxMessageSource() override;

    void Wait(MessageQueue& queue, std::unique_lock<std::mutex>& lock,
              std::optional<uint64_t> deadline) override;
    void Poll(MessageQueue& queue) override;
    void Wake() override;
    bool DrivesTimers() const override;
    void TimerArmed(MessageQueue& queue, HWND hWnd, UINT_PTR id, UINT elapse,
                    uint64_t serial) override;
    void TimerKilled(MessageQueue& queue, HWND hWnd, UINT_PTR id) override;

private:
    class Timer;

    std::map<std::pair<HWND, UINT_PTR>, std::unique_ptr<Timer>> m_timers;
    std::unique_ptr<wxGUIEventLoop> m_ownLoop;
};
} // namespace zr
