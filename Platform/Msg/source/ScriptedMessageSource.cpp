// The scripted message source: a fake clock that jumps to the next event a get waits for.
#include "ScriptedMessageSource.h"

#include "MessageQueue.h"

#include <algorithm>
#include <stdexcept>

namespace zr
{
ScriptedMessageSource::ScriptedMessageSource(std::chrono::milliseconds realTimeLimit)
    : m_realTimeLimit(realTimeLimit)
{
}

uint64_t ScriptedMessageSource::Now()
{
    return m_now.load();
}

void ScriptedMessageSource::Advance(uint64_t milliseconds)
{
    m_now += milliseconds;
}

void ScriptedMessageSource::Script(uint64_t at, HWND hWnd, UINT message, WPARAM wParam,
                                   LPARAM lParam)
{
    std::lock_guard<std::mutex> lock(m_scriptMutex);
    const auto pos = std::upper_bound(m_script.begin(), m_script.end(), at,
                                      [](uint64_t t, const Entry& e) { return t < e.at; });
    m_script.insert(pos, Entry{at, MSG{hWnd, message, wParam, lParam, DWORD(at), POINT{0, 0}}});
}

void ScriptedMessageSource::Wait(MessageQueue& queue, std::unique_lock<std::mutex>& lock,
                                 std::optional<uint64_t> deadline)
{
    {
        std::lock_guard<std::mutex> scriptLock(m_scriptMutex);
        if (!m_script.empty())
        {
            const uint64_t at = m_script.front().at;
            if (deadline && *deadline < at)
            {
                m_now = std::max(m_now.load(), *deadline);
                return;
            }
            m_now = std::max(m_now.load(), at);
            while (!m_script.empty() && m_script.front().at <= m_now)
            {
                queue.PostLocked(m_script.front().msg);
                m_script.pop_front();
            }
            return;
        }
    }
    if (deadline)
    {
        m_now = std::max(m_now.load(), *deadline);
        return;
    }
    // Nothing scripted: only another thread can still post or send something.
    if (queue.Condition().wait_for(lock, m_realTimeLimit) == std::cv_status::timeout)
        throw std::runtime_error("scripted message source: nothing left to deliver");
}

void ScriptedMessageSource::Poll(MessageQueue& queue)
{
    std::deque<MSG> due;
    {
        std::lock_guard<std::mutex> lock(m_scriptMutex);
        while (!m_script.empty() && m_script.front().at <= m_now)
        {
            due.push_back(m_script.front().msg);
            m_script.pop_front();
        }
    }
    for (const MSG& msg : due)
        queue.Post(msg);
}
} // namespace zr
