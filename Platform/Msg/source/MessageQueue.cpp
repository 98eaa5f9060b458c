// The per-thread queue: posting, cross-thread sends, gets and peeks with filters, and timers.
#include "MessageQueue.h"

#include "CWnd.h"
#include "MessageSource.h"
#include "WindowTable.h"

#include <algorithm>
#include <utility>

namespace zr
{
struct MessageQueue::SendRequest
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false; // guarded by the sender's queue lock
    std::shared_ptr<MessageQueue> sender;
};

namespace
{
// Ends the thread's queue when the thread ends, so that senders waiting for it get 0 and
// posts to its windows are refused.
struct ThreadQueueHolder
{
    std::shared_ptr<MessageQueue> queue;
    ~ThreadQueueHolder()
    {
        if (queue)
            queue->Shutdown();
    }
};
thread_local ThreadQueueHolder t_threadQueue;
} // namespace

MessageQueue::MessageQueue() : m_source(std::make_shared<MessageSource>()) {}

MessageQueue::~MessageQueue() = default;

std::shared_ptr<MessageQueue> MessageQueue::Current()
{
    if (!t_threadQueue.queue)
        t_threadQueue.queue = std::make_shared<MessageQueue>();
    return t_threadQueue.queue;
}

void MessageQueue::SetSource(std::shared_ptr<MessageSource> source)
{
    if (!source)
        source = std::make_shared<MessageSource>();
    std::shared_ptr<MessageSource> old;
    std::vector<Timer> timers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        old = std::exchange(m_source, source);
        // Running timers move to the new source with a fresh period.
        for (Timer& timer : m_timers)
        {
            timer.serial = m_nextSerial++;
            timer.due = source->Now() + timer.elapse;
        }
        timers = m_timers;
    }
    for (const Timer& timer : timers)
    {
        old->TimerKilled(*this, timer.hwnd, timer.id);
        source->TimerArmed(*this, timer.hwnd, timer.id, timer.elapse, timer.serial);
    }
    Notify();
}

std::shared_ptr<MessageSource> MessageQueue::Source() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_source;
}

void MessageQueue::Notify()
{
    m_cv.notify_all();
}

void MessageQueue::PostLocked(const MSG& msg)
{
    m_posted.push_back(msg);
    ++m_postCount;
}

bool MessageQueue::Post(const MSG& msg)
{
    std::shared_ptr<MessageSource> source;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_ended)
            return false;
        m_posted.push_back(msg);
        m_posted.back().time = DWORD(m_source->Now());
        ++m_postCount;
        source = m_source;
    }
    Notify();
    source->Wake();
    return true;
}

void MessageQueue::Complete(const std::shared_ptr<SendRequest>& request, LRESULT result)
{
    const std::shared_ptr<MessageQueue> sender = request->sender;
    {
        std::lock_guard<std::mutex> lock(sender->m_mutex);
        request->result = result;
        request->done = true;
    }
    sender->Notify();
}

LRESULT MessageQueue::SendFromOtherThread(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::shared_ptr<MessageQueue> self = Current();
    auto request = std::make_shared<SendRequest>();
    request->hwnd = hWnd;
    request->message = message;
    request->wParam = wParam;
    request->lParam = lParam;
    request->sender = self;
    std::shared_ptr<MessageSource> source;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_ended)
            return 0;
        m_sent.push_back(request);
        source = m_source;
    }
    Notify();
    source->Wake();

    // The window may have gone between the caller's look-up and the queuing, after its queue
    // dropped what waited for it: then the request is taken back unless the owner has it.
    if (!WindowTable::Instance().Find(hWnd, nullptr, nullptr))
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = std::find(m_sent.begin(), m_sent.end(), request);
        if (it != m_sent.end())
        {
            m_sent.erase(it);
            return 0;
        }
    }

    // While waiting, this thread still handles what others send to it, so that two threads
    // sending to each other do not wait for ever.
    for (;;)
    {
        self->HandleSends();
        std::unique_lock<std::mutex> lock(self->m_mutex);
        if (request->done)
            return request->result;
        if (!self->m_sent.empty())
            continue;
        self->m_cv.wait(lock);
    }
}

void MessageQueue::HandleSends()
{
    for (;;)
    {
        std::shared_ptr<SendRequest> request;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_sent.empty())
                return;
            request = std::move(m_sent.front());
            m_sent.pop_front();
        }
        LRESULT result = 0;
        CWnd* wnd = nullptr;
        std::shared_ptr<MessageQueue> owner;
        if (WindowTable::Instance().Find(request->hwnd, &wnd, &owner) && owner.get() == this)
        {
            try
            {
                result = wnd->WindowProc(request->message, request->wParam, request->lParam);
            }
            catch (...)
            {
                Complete(request, 0);
                throw;
            }
        }
        Complete(request, result);
    }
}

bool MessageQueue::FindLocked(MSG* msg, HWND hWnd, UINT first, UINT last, bool remove)
{
    const bool ranged = first != 0 || last != 0;
    const auto passes = [&](HWND target, UINT message)
    {
        if (message == WM_QUIT)
            return true;
        if (hWnd != nullptr && target != hWnd)
            return false;
        return !ranged || (message >= first && message <= last);
    };
    for (auto it = m_posted.begin(); it != m_posted.end(); ++it)
    {
        if (passes(it->hwnd, it->message))
        {
            *msg = *it;
            if (remove)
                m_posted.erase(it);
            return true;
        }
    }
    if (m_timers.empty())
        return false;
    const uint64_t now = m_source->Now();
    if (!m_source->DrivesTimers())
    {
        // One tick at most waits per timer, however many periods have passed.
        for (Timer& timer : m_timers)
        {
            if (!timer.pending && timer.due <= now)
            {
                timer.pending = true;
                timer.due = now + timer.elapse;
            }
        }
    }
    for (Timer& timer : m_timers)
    {
        if (timer.pending && passes(timer.hwnd, WM_TIMER))
        {
            *msg = MSG{timer.hwnd, WM_TIMER,   timer.id, reinterpret_cast<LPARAM>(timer.proc),
                       DWORD(now), POINT{0, 0}};
            if (remove)
                timer.pending = false;
            return true;
        }
    }
    return false;
}

std::optional<uint64_t> MessageQueue::NextDueLocked() const
{
    std::optional<uint64_t> next;
    for (const Timer& timer : m_timers)
    {
        if (!timer.pending && (!next || timer.due < *next))
            next = timer.due;
    }
    return next;
}

BOOL MessageQueue::Get(MSG* msg, HWND hWnd, UINT first, UINT last)
{
    for (;;)
    {
        HandleSends();
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_sent.empty())
            continue;
        if (FindLocked(msg, hWnd, first, last, true))
            return msg->message != WM_QUIT;
        // Kept alive while it waits: a handler run by the wait may replace the source.
        const std::shared_ptr<MessageSource> source = m_source;
        source->Wait(*this, lock,
                     source->DrivesTimers() ? std::optional<uint64_t>() : NextDueLocked());
    }
}

BOOL MessageQueue::Peek(MSG* msg, HWND hWnd, UINT first, UINT last, UINT remove)
{
    HandleSends();
    Source()->Poll(*this);
    HandleSends();
    std::lock_guard<std::mutex> lock(m_mutex);
    return FindLocked(msg, hWnd, first, last, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

UINT_PTR MessageQueue::SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    std::shared_ptr<MessageSource> source;
    uint64_t serial;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        serial = m_nextSerial++;
        const uint64_t due = m_source->Now() + elapse;
        auto it =
            std::find_if(m_timers.begin(), m_timers.end(),
                         [&](const Timer& timer) { return timer.hwnd == hWnd && timer.id == id; });
        if (it != m_timers.end())
            *it = Timer{hWnd, id, elapse, proc, due, serial, false};
        else
            m_timers.push_back(Timer{hWnd, id, elapse, proc, due, serial, false});
        source = m_source;
    }
    source->TimerArmed(*this, hWnd, id, elapse, serial);
    Notify();
    return id != 0 ? id : 1;
}

BOOL MessageQueue::KillTimer(HWND hWnd, UINT_PTR id)
{
    std::shared_ptr<MessageSource> source;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it =
            std::find_if(m_timers.begin(), m_timers.end(),
                         [&](const Timer& timer) { return timer.hwnd == hWnd && timer.id == id; });
        if (it == m_timers.end())
            return FALSE;
        m_timers.erase(it);
        source = m_source;
    }
    source->TimerKilled(*this, hWnd, id);
    return TRUE;
}

bool MessageQueue::HasTimerProc(HWND hWnd, UINT_PTR id, TIMERPROC proc) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const Timer& timer)
                       { return timer.hwnd == hWnd && timer.id == id && timer.proc == proc; });
}

void MessageQueue::TimerElapsed(HWND hWnd, UINT_PTR id, uint64_t serial)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Timer& timer : m_timers)
        {
            if (timer.hwnd == hWnd && timer.id == id && timer.serial == serial)
                timer.pending = true;
        }
    }
    Notify();
}

void MessageQueue::ForgetWindow(HWND hWnd)
{
    std::vector<std::shared_ptr<SendRequest>> failed;
    std::vector<UINT_PTR> killed;
    std::shared_ptr<MessageSource> source;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_posted.erase(std::remove_if(m_posted.begin(), m_posted.end(),
                                      [&](const MSG& msg) { return msg.hwnd == hWnd; }),
                       m_posted.end());
        for (auto it = m_sent.begin(); it != m_sent.end();)
        {
            if ((*it)->hwnd == hWnd)
            {
                failed.push_back(std::move(*it));
                it = m_sent.erase(it);
            }
            else
                ++it;
        }
        for (auto it = m_timers.begin(); it != m_timers.end();)
        {
            if (it->hwnd == hWnd)
            {
                killed.push_back(it->id);
                it = m_timers.erase(it);
            }
            else
                ++it;
        }
        source = m_source;
    }
    for (const auto& request : failed)
        Complete(request, 0);
    for (UINT_PTR id : killed)
        source->TimerKilled(*this, hWnd, id);
}

void MessageQueue::Shutdown()
{
    WindowTable::Instance().RemoveAll(this);
    std::deque<std::shared_ptr<SendRequest>> failed;
    std::shared_ptr<MessageSource> source;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = true;
        failed.swap(m_sent);
        m_posted.clear();
        m_timers.clear();
        source = std::move(m_source);
        m_source = std::make_shared<MessageSource>();
    }
    for (const auto& request : failed)
        Complete(request, 0);
}

bool MessageQueue::HasEnded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ended;
}

bool MessageQueue::HasWaitingSends() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_sent.empty();
}

uint64_t MessageQueue::PostCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_postCount;
}

void MessageQueue::WaitForPostOr(uint64_t seen, const std::function<bool()>& ready)
{
    for (;;)
    {
        HandleSends();
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_sent.empty())
            continue;
        if (m_postCount != seen || ready())
            return;
        // No deadline: a timer that is due would otherwise end every wait at once, as its tick
        // is only made by a get or a peek.
        const std::shared_ptr<MessageSource> source = m_source;
        source->Wait(*this, lock, std::nullopt);
    }
}

void MessageQueue::Wake()
{
    std::shared_ptr<MessageSource> source;
    {
        // Taken once, so that a waiter that tested its condition before the caller's change is
        // already asleep on the condition variable when it is notified.
        std::lock_guard<std::mutex> lock(m_mutex);
        source = m_source;
    }
    Notify();
    source->Wake();
}
} // namespace zr
