// MessageQueue: one thread's ordered message queue with its sent messages and window timers.
#pragma once

#include "MsgTypes.h"
#include "PlatformMsgExport.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace zr
{
class MessageSource;

// The queue of one thread. Posted messages keep their order; messages sent from other threads
// wait in a list of their own and are handled at the owner's next get or peek; WM_TIMER is
// made for a timer whose period has passed once nothing posted passes the filters. The queue
// ends with its thread: then posts are refused and waiting senders get 0.
class PLATFORM_MSG_API MessageQueue : public std::enable_shared_from_this<MessageQueue>
{
public:
    MessageQueue();
    ~MessageQueue();
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    // The calling thread's queue, made on first use.
    static std::shared_ptr<MessageQueue> Current();

    // Replaces the source of this queue (null: the default); call it on the queue's thread.
    void SetSource(std::shared_ptr<MessageSource> source);
    std::shared_ptr<MessageSource> Source() const;

    // Appends a message; false once the thread has ended. Any thread.
    bool Post(const MSG& msg);
    // Sends from the calling thread, which must not be this queue's thread, and waits.
    LRESULT SendFromOtherThread(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    BOOL Get(MSG* msg, HWND hWnd, UINT first, UINT last);
    BOOL Peek(MSG* msg, HWND hWnd, UINT first, UINT last, UINT remove);

    UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
    // Whether the window has a timer with this id that calls this function.
    bool HasTimerProc(HWND hWnd, UINT_PTR id, TIMERPROC proc) const;
    BOOL KillTimer(HWND hWnd, UINT_PTR id);
    // A source that drives timers marks a tick of the timer armed with this serial.
    void TimerElapsed(HWND hWnd, UINT_PTR id, uint64_t serial);

    // Drops everything of a window that is gone: its queued messages, its timers, and the
    // sends that wait for it (their senders get 0).
    void ForgetWindow(HWND hWnd);

    // Ends the queue (its thread is ending).
    void Shutdown();
    bool HasEnded() const;
    // Whether messages sent from other threads wait to be handled here.
    bool HasWaitingSends() const;

    // How many messages have been posted to this queue so far. Any thread.
    uint64_t PostCount() const;
    // On the queue's thread: waits until PostCount has passed `seen` or ready() holds (asked
    // with the queue's lock held), handling messages sent from other threads meanwhile. Timer
    // ticks do not end the wait. The toolkit's source keeps its events flowing while it waits.
    void WaitForPostOr(uint64_t seen, const std::function<bool()>& ready);
    // Wakes the queue's thread from WaitForPostOr after the caller changed what its ready test
    // reads. Any thread.
    void Wake();

    // The condition variable that a waiting get sleeps on while the lock is held.
    std::condition_variable& Condition() { return m_cv; }
    // Appends a message while the caller holds the lock (a source's Wait).
    void PostLocked(const MSG& msg);

private:
    struct SendRequest;
    struct Timer
    {
        HWND hwnd;
        UINT_PTR id;
        UINT elapse;
        TIMERPROC proc;
        uint64_t due;
        uint64_t serial;
        bool pending;
    };

    // Handles the messages sent to this thread from others, one at a time.
    void HandleSends();
    bool FindLocked(MSG* msg, HWND hWnd, UINT first, UINT last, bool remove);
    std::optional<uint64_t> NextDueLocked() const;
    static void Complete(const std::shared_ptr<SendRequest>& request, LRESULT result);
    void Notify();

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<MSG> m_posted;
    std::deque<std::shared_ptr<SendRequest>> m_sent;
    std::vector<Timer> m_timers;
    std::shared_ptr<MessageSource> m_source;
    uint64_t m_nextSerial = 1;
    uint64_t m_postCount = 0;
    bool m_ended = false;
};
} // namespace zr
