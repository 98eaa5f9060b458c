// ScriptedMessageSource: a message source with a fake clock and a script of timed messages.
#pragma once

#include "MessageSource.h"

#include <atomic>
#include <chrono>
#include <deque>

namespace zr
{
// Drives a queue without a window toolkit, for tests: the clock moves only when told to or
// when a get finds nothing (then it jumps to the next scripted message or timer due time).
// With nothing scripted and no timer, a get waits for other threads for at most the real-time
// limit and then throws std::runtime_error instead of waiting for ever.
class PLATFORM_MSG_API ScriptedMessageSource : public MessageSource
{
public:
    explicit ScriptedMessageSource(
        std::chrono::milliseconds realTimeLimit = std::chrono::milliseconds(5000));

    uint64_t Now() override;
    // Moves the clock forward.
    void Advance(uint64_t milliseconds);
    // Queues the message once the clock reaches the given time (scripted messages keep the
    // order in which they were scripted at equal times).
    void Script(uint64_t at, HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    void Wait(MessageQueue& queue, std::unique_lock<std::mutex>& lock,
              std::optional<uint64_t> deadline) override;
    void Poll(MessageQueue& queue) override;

private:
    struct Entry
    {
        uint64_t at;
        MSG msg;
    };

    std::atomic<uint64_t> m_now{0};
    std::chrono::milliseconds m_realTimeLimit;
    std::mutex m_scriptMutex;
    std::deque<Entry> m_script;
};
} // namespace zr
