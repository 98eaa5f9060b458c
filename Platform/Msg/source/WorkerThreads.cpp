// Starting worker threads and waiting for them on a thread that keeps handling its messages.
#include "WorkerThreads.h"

#include "MessageQueue.h"
#include "MsgApi.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace zr
{
WorkerThreads::WorkerThreads() : m_queue(MessageQueue::Current()), m_seenPosts(m_queue->PostCount())
{
}

WorkerThreads::~WorkerThreads()
{
    for (Worker& worker : m_workers)
    {
        if (!worker.joined && worker.thread.joinable())
            worker.thread.join();
    }
}

bool WorkerThreads::Start(std::function<void()> routine)
{
    Worker worker;
    worker.ended = std::make_shared<std::atomic<bool>>(false);
    worker.failure = std::make_shared<std::exception_ptr>();
    // Room first, so that keeping the started thread cannot fail.
    if (m_workers.size() == m_workers.capacity())
        m_workers.reserve(std::max<std::size_t>(8, 2 * m_workers.capacity()));
    try
    {
        worker.thread = std::thread(
            [routine = std::move(routine), ended = worker.ended, failure = worker.failure,
             queue = m_queue]
            {
                try
                {
                    routine();
                }
                catch (...)
                {
                    *failure = std::current_exception();
                }
                ended->store(true, std::memory_order_release);
                queue->Wake();
            });
    }
    catch (const std::system_error&)
    {
        return false;
    }
    m_workers.push_back(std::move(worker));
    return true;
}

std::size_t WorkerThreads::Running() const
{
    std::size_t running = 0;
    for (const Worker& worker : m_workers)
    {
        if (!worker.joined)
            ++running;
    }
    return running;
}

std::size_t WorkerThreads::WaitForAny()
{
    if (Running() == 0)
        return kNoWorker;
    const auto firstEnded = [this]() -> std::size_t
    {
        for (std::size_t i = 0; i < m_workers.size(); ++i)
        {
            if (!m_workers[i].joined && m_workers[i].ended->load(std::memory_order_acquire))
                return i;
        }
        return kNoWorker;
    };
    m_queue->WaitForPostOr(m_seenPosts, [&] { return firstEnded() != kNoWorker; });
    const std::size_t ended = firstEnded();
    if (ended != kNoWorker)
    {
        m_workers[ended].thread.join();
        m_workers[ended].joined = true;
        return ended;
    }
    m_seenPosts = m_queue->PostCount();
    return kMessagePosted;
}

void WorkerThreads::JoinAll(HWND hWnd, const std::function<void()>& afterDispatch)
{
    bool quit = false;
    WPARAM exitCode = 0;
    while (Running() > 0)
    {
        const uint64_t seen = m_seenPosts;
        if (WaitForAny() != kMessagePosted || hWnd == nullptr)
            continue;
        // Not only the first message that waits for the window: several posts may have come in
        // since the wait last looked. At most as many as came in, so that a handler that posts
        // to its own window cannot keep this loop going.
        uint64_t budget = m_seenPosts - seen;
        MSG msg;
        while (budget > 0 && PeekMessage(&msg, hWnd, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
            {
                quit = true;
                exitCode = msg.wParam;
                continue;
            }
            --budget;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            if (afterDispatch)
                afterDispatch();
        }
    }
    if (quit)
        PostQuitMessage(static_cast<int>(exitCode));
    for (Worker& worker : m_workers)
    {
        if (*worker.failure)
            std::rethrow_exception(std::exchange(*worker.failure, nullptr));
    }
}
} // namespace zr
