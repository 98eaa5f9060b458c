// MessageSource: where a thread's queue gets its clock, its waiting and its timer ticks.
#pragma once

#include "MsgTypes.h"
#include "PlatformMsgExport.h"

#include <cstdint>
#include <mutex>
#include <optional>

namespace zr
{
class MessageQueue;

// What a thread's queue waits on. The default waits on the queue's condition variable with
// the steady clock and makes timer ticks from due times; a scripted source (tests) drives a
// fake clock, and the window toolkit's source runs its event loop while the queue is empty.
class PLATFORM_MSG_API MessageSource
{
public:
    virtual ~MessageSource();

    // Milliseconds of this source's clock; message times and timer due times use it.
    virtual uint64_t Now();

    // Called on the queue's thread with the queue's lock held when the queue has nothing for
    // a get. Returns when something may have arrived, or once the clock reached the deadline
    // (the next timer's due time, when the queue makes ticks from due times). May release the
    // lock meanwhile; holds it again on return.
    virtual void Wait(MessageQueue& queue, std::unique_lock<std::mutex>& lock,
                      std::optional<uint64_t> deadline);

    // Called on the queue's thread, without the lock, before a peek looks at the queue:
    // a source may handle its own pending events here without blocking.
    virtual void Poll(MessageQueue& queue);

    // Called from any thread, without the lock, after something was queued.
    virtual void Wake();

    // True when the source marks timer ticks itself (MessageQueue::TimerElapsed); false when
    // the queue makes them from due times of this source's clock.
    virtual bool DrivesTimers() const;

    // A timer was started or restarted (serial tells the arming apart) or stopped; called on
    // the queue's thread without the lock.
    virtual void TimerArmed(MessageQueue& queue, HWND hWnd, UINT_PTR id, UINT elapse,
                            uint64_t serial);
    virtual void TimerKilled(MessageQueue& queue, HWND hWnd, UINT_PTR id);
};
} // namespace zr
