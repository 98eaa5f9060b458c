// The default message source: the steady clock and a wait on the queue's condition variable.
#include "MessageSource.h"

#include "MessageQueue.h"

#include <chrono>

namespace zr
{
MessageSource::~MessageSource() = default;

uint64_t MessageSource::Now()
{
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void MessageSource::Wait(MessageQueue& queue, std::unique_lock<std::mutex>& lock,
                         std::optional<uint64_t> deadline)
{
    if (!deadline)
    {
        queue.Condition().wait(lock);
        return;
    }
    const uint64_t now = Now();
    if (*deadline > now)
        queue.Condition().wait_for(lock, std::chrono::milliseconds(*deadline - now));
}

void MessageSource::Poll(MessageQueue&) {}

void MessageSource::Wake() {}

bool MessageSource::DrivesTimers() const
{
    return false;
}

void MessageSource::TimerArmed(MessageQueue&, HWND, UINT_PTR, UINT, uint64_t) {}

void MessageSource::TimerKilled(MessageQueue&, HWND, UINT_PTR) {}
} // namespace zr
