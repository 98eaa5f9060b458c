// The state the download manager, its worker and every transfer share (folder-internal).
#pragma once

#include "DownloadMgr.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>

namespace zr
{
// Owned jointly by the manager and its worker, so a worker left to end on its own never
// touches freed state. The queue lock guards the queue, every item's state and the worker
// flag; the progress lock guards the fraction. The two are never held together.
struct DownloadShared
{
    std::mutex queueLock;
    std::list<std::shared_ptr<ZRTransferItem>> queue;
    // The worker loop has not decided to end; set by StartTransfer, cleared by the worker.
    bool workerRunning = false;
    std::condition_variable workerEnded;

    std::mutex progressLock;
    // Progress of the transfer in hand, 0..1; not reset between transfers.
    double fraction = 0.0;

    // Non-zero asks the transfer in hand to stop; waiting items then fail unstarted.
    std::atomic<int> abortRequest{0};
};
} // namespace zr
