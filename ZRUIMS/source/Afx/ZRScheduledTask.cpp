// ZRScheduledTask: timers on a hidden window of the calling thread.
#include "ZRScheduledTask.h"

#include "CWnd.h"

#include <atomic>

std::map<UINT_PTR, ZRScheduledTask*> ZRScheduledTask::m_mTimerMap;

namespace
{
// The hidden window that carries the timers of the calling thread. It is made once per thread
// and kept for the thread's life: its handle lets the message layer deliver the ticks there.
HWND ScheduledTaskTimerWindow()
{
    thread_local CWnd* window = nullptr;
    if (!window || !::IsWindow(window->GetSafeHwnd()))
    {
        if (!window)
            window = new CWnd;
        window->CreateHandle();
    }
    return window->GetSafeHwnd();
}

// Ids are never reused, so the id of a stopped task cannot reach a newer one.
UINT_PTR NextScheduledTaskId()
{
    static std::atomic<UINT_PTR> next{1};
    return next++;
}
} // namespace

ZRScheduledTask::ZRScheduledTask(const unsigned int& interval, const bool& start)
    : m_nInterval(interval)
{
    if (start)
        Resume();
}

ZRScheduledTask::~ZRScheduledTask()
{
    Stop();
}

void ZRScheduledTask::SetInterval(const unsigned int& interval)
{
    if (interval == m_nInterval)
        return;
    Stop();
    m_nInterval = interval;
    Resume();
}

void ZRScheduledTask::Suspend()
{
    Stop();
}

void ZRScheduledTask::Resume()
{
    Stop();
    const HWND window = ScheduledTaskTimerWindow();
    if (!window)
        return;
    const UINT_PTR id = ::SetTimer(window, NextScheduledTaskId(), m_nInterval, &TimerProc);
    if (!id)
        return;
    m_nTimerID = id;
    m_mTimerMap[id] = this;
}

void ZRScheduledTask::Stop()
{
    if (m_nTimerID == 0)
        return;
    ::KillTimer(ScheduledTaskTimerWindow(), m_nTimerID);
    if (!m_mTimerMap.empty())
        m_mTimerMap[m_nTimerID] = nullptr;
    m_nTimerID = 0;
}

void ZRScheduledTask::TimerProc(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ZRScheduledTask* task = m_mTimerMap[idEvent];
    if (task)
        task->PerformTask();
}
