// ZRScheduledTask: periodic work on the user-interface thread without a window of its own.
#pragma once

#include "MsgTypes.h"
#include "ZRUIMSExport.h"

#include <map>

// A mix-in base: while the task runs, a window timer of the calling thread calls PerformTask
// once per interval from that thread's message loop. The timers live on a hidden window that
// each thread makes on first use; the ids are unique in the process, and an id that stopped
// stays in the map mapped to null, so a late tick of it calls nothing. Tasks are started,
// stopped and served on one thread; the map is not locked.
class ZRUIMS_API ZRScheduledTask
{
public:
    // Stores the interval (milliseconds); starts the timer when start is true.
    ZRScheduledTask(const unsigned int& interval, const bool& start);
    // Stops the timer.
    virtual ~ZRScheduledTask();
    ZRScheduledTask(const ZRScheduledTask&) = delete;
    ZRScheduledTask& operator=(const ZRScheduledTask&) = delete;

    // The work of the derived class, once per tick.
    virtual void PerformTask() = 0;

    const unsigned int& GetInterval() const { return m_nInterval; }
    // Nothing when equal to the current interval; otherwise stores it and (re)starts the
    // timer, also when the task was suspended.
    void SetInterval(const unsigned int& interval);
    // Stops the timer when one runs.
    void Suspend();
    // Stops a running timer and starts a new one with the interval.
    void Resume();
    bool IsRunning() const { return m_nTimerID != 0; }

    // The timer function: calls PerformTask of the task mapped to the id, if any.
    static void TimerProc(HWND hWnd, UINT message, UINT_PTR idEvent, DWORD time);

    // Every timer id handed out, mapped to its running task or to null once stopped.
    static std::map<UINT_PTR, ZRScheduledTask*> m_mTimerMap;

private:
    void Stop();

    UINT_PTR m_nTimerID = 0;
    unsigned int m_nInterval;
};
