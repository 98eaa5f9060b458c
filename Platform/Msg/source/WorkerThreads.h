// WorkerThreads: threads that a thread with a message queue starts and waits for while it goes
// on handling the messages posted to it.
#pragma once

#include "MsgTypes.h"
#include "PlatformMsgExport.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace zr
{
class MessageQueue;

// Made, used and destroyed on one thread, the waiting thread (the user-interface thread of a
// ray pass). Workers only run their routine; what they post to the waiting thread's windows
// wakes its wait, as does the end of every worker.
class PLATFORM_MSG_API WorkerThreads
{
public:
    // What WaitForAny answers when a message was posted rather than a worker ended, or when no
    // worker is left to wait for.
    static constexpr std::size_t kMessagePosted = static_cast<std::size_t>(-1);
    static constexpr std::size_t kNoWorker = static_cast<std::size_t>(-2);

    // Waits for the calling thread's queue; only posts made from now on wake the waits.
    WorkerThreads();
    // Joins every worker still running, without handling messages meanwhile.
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Starts a thread that runs the routine. False when the system cannot start one; nothing
    // was started then. An exception that leaves the routine ends its worker and is kept for
    // JoinAll.
    bool Start(std::function<void()> routine);
    // Workers started, and those not joined yet.
    std::size_t Count() const { return m_workers.size(); }
    std::size_t Running() const;

    // Waits until a worker ends or a message is posted to the calling thread after the last
    // wait ended (then kMessagePosted); handles messages sent from other threads meanwhile.
    // A worker that has ended is joined and its index returned, the lowest first. kNoWorker
    // at once when every worker has been joined.
    std::size_t WaitForAny();
    // Waits until every worker has ended. Each time messages are posted meanwhile, takes the
    // messages waiting for hWnd out of the queue one by one (none when hWnd is null), at most
    // as many as were posted since the last look, and dispatches them, calling afterDispatch
    // after each. A WM_QUIT taken on the way is posted
    // again once all have ended, so that the thread's loop still ends. Then rethrows the first
    // exception a routine let out, if any.
    void JoinAll(HWND hWnd, const std::function<void()>& afterDispatch = {});

private:
    struct Worker
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> ended;
        std::shared_ptr<std::exception_ptr> failure;
        bool joined = false;
    };

    std::shared_ptr<MessageQueue> m_queue;
    uint64_t m_seenPosts = 0;
    std::vector<Worker> m_workers;
};
} // namespace zr
