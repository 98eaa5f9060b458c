// ZRDownloadManager and its worker: the queue, the worker's life, progress and cancelling.
#include "DownloadMgr.h"

#include "AfxMessageBox.h"
#include "DownloadMgrShared.h"
#include "MsgTypes.h"
#include "ZRCurlEasy.h"
#include "ZRProgressBarExHost.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace
{
constexpr UINT kDownloadCancelCommand = 32943;
constexpr UINT kDownloadBarLabel = 4194;
constexpr UINT kDownloadCancelQuestion = 4195;
} // namespace

// ---- worker -------------------------------------------------------------------------------

struct ZRDownloadThread::Thread
{
    std::thread thread;
};

ZRDownloadThread::ZRDownloadThread(std::shared_ptr<zr::DownloadShared> shared)
    : m_shared(std::move(shared)), m_thread(std::make_unique<Thread>())
{
}

ZRDownloadThread::~ZRDownloadThread()
{
    if (m_thread->thread.joinable())
        m_thread->thread.join();
}

void ZRDownloadThread::Start()
{
    // The thread holds its own reference: it may outlive this object when detached.
    std::shared_ptr<zr::DownloadShared> shared = m_shared;
    m_thread->thread = std::thread([shared] { RunLoop(*shared); });
}

void ZRDownloadThread::InitInstance()
{
    RunLoop(*m_shared);
}

void ZRDownloadThread::RunLoop(zr::DownloadShared& shared)
{
    for (;;)
    {
        std::shared_ptr<ZRTransferItem> item;
        {
            std::lock_guard<std::mutex> lock(shared.queueLock);
            for (const auto& queued : shared.queue)
            {
                if (queued->m_nState == ZRTransferItem::StateWaiting)
                {
                    item = queued;
                    break;
                }
            }
            if (!item)
            {
                shared.abortRequest = 0;
                shared.workerRunning = false;
                shared.workerEnded.notify_all();
                return;
            }
            item->m_nState = ZRTransferItem::StateRunning;
        }
        const bool done = !shared.abortRequest.load() && item->Transfer(shared);
        std::lock_guard<std::mutex> lock(shared.queueLock);
        item->m_nState = done ? ZRTransferItem::StateDone : ZRTransferItem::StateFailed;
    }
}

bool ZRDownloadThread::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_shared->queueLock);
    return m_shared->workerRunning;
}

bool ZRDownloadThread::WaitForEnd(unsigned int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_shared->queueLock);
    return m_shared->workerEnded.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                          [this] { return !m_shared->workerRunning; });
}

void ZRDownloadThread::Detach()
{
    if (m_thread->thread.joinable())
        m_thread->thread.detach();
}

// ---- manager ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(ZRDownloadManager, CCmdTarget)
ON_COMMAND(kDownloadCancelCommand, &ZRDownloadManager::OnCancelBtn)
END_MESSAGE_MAP()

ZRDownloadManager::ZRDownloadManager()
    : ZRScheduledTask(500u, false), m_shared(std::make_shared<zr::DownloadShared>())
{
    zr::CurlGlobalInit();
}

ZRDownloadManager::~ZRDownloadManager()
{
    StopAllTransfers();
    if (m_pWorker)
        m_pWorker->Detach(); // it holds the shared state and ends on its own
    m_pWorker.reset();
    // The bar must not keep this manager as the target of its Cancel button.
    ProgressBarRemove();
    Suspend();
}

void* ZRDownloadManager::Queue(std::unique_ptr<ZRTransferItem> item, bool start)
{
    std::shared_ptr<ZRTransferItem> shared(std::move(item));
    void* handle = shared.get();
    {
        std::lock_guard<std::mutex> lock(m_shared->queueLock);
        m_shared->queue.push_back(std::move(shared));
    }
    if (start)
        StartTransfer();
    return handle;
}

void* ZRDownloadManager::DownloadFile(const ZRString& url, const ZRString& target,
                                      unsigned long expectedSize, bool start)
{
    auto item = std::make_unique<ZRTransferItem>();
    item->m_strURL = url;
    item->m_strTargetPath = target;
    item->m_nExpectedSize = expectedSize;
    return Queue(std::move(item), start);
}

void* ZRDownloadManager::UploadFile(const ZRString& url, const ZRString& source,
                                    unsigned long expectedSize, bool start)
{
    auto item = std::make_unique<ZRTransferItem>();
    item->m_strURL = url;
    item->m_strSourcePath = source;
    item->m_nExpectedSize = expectedSize;
    return Queue(std::move(item), start);
}

void* ZRDownloadManager::UploadFile(const ZRString& url, const std::vector<unsigned char>& data,
                                    unsigned long expectedSize, bool start)
{
    auto item = std::make_unique<ZRTransferItem>();
    item->m_strURL = url;
    item->m_vUploadBytes = data;
    item->m_nExpectedSize = expectedSize;
    return Queue(std::move(item), start);
}

bool ZRDownloadManager::DirectUploadFile(const ZRString& url,
                                         const std::vector<unsigned char>& data,
                                         std::vector<unsigned char>& reply)
{
    ZRTransferItem item;
    item.m_strURL = url;
    item.m_vUploadBytes = data;
    if (!item.Transfer(*m_shared))
        return false;
    reply = item.m_vReceivedBytes;
    return true;
}

ZRDownloadManager::ETransferStatus ZRDownloadManager::GetTransferStatus(void* handle)
{
    std::lock_guard<std::mutex> lock(m_shared->queueLock);
    for (const auto& item : m_shared->queue)
    {
        if (item.get() != handle)
            continue;
        switch (item->m_nState)
        {
        case ZRTransferItem::StateWaiting:
            return TransferWaiting;
        case ZRTransferItem::StateRunning:
            return TransferRunning;
        case ZRTransferItem::StateDone:
            return TransferDone;
        case ZRTransferItem::StateFailed:
            return TransferFailed;
        default:
            return TransferInvalid;
        }
    }
    return TransferNotQueued;
}

bool ZRDownloadManager::RemoveFromQueue(void* handle)
{
    std::lock_guard<std::mutex> lock(m_shared->queueLock);
    for (auto it = m_shared->queue.begin(); it != m_shared->queue.end(); ++it)
    {
        if (it->get() != handle)
            continue;
        if ((*it)->m_nState == ZRTransferItem::StateRunning)
            return false;
        m_shared->queue.erase(it);
        return true;
    }
    return false;
}

void ZRDownloadManager::ReapWorker()
{
    if (m_pWorker && !m_pWorker->IsRunning())
        m_pWorker.reset();
}

bool ZRDownloadManager::StartTransfer()
{
    if (m_pWorker && m_pWorker->IsRunning())
        return true;
    ReapWorker();
    bool queued = false;
    {
        std::lock_guard<std::mutex> lock(m_shared->queueLock);
        queued = !m_shared->queue.empty();
        if (queued && !m_pWorker)
            m_shared->workerRunning = true;
    }
    if (queued && !m_pWorker)
    {
        m_pWorker = std::make_unique<ZRDownloadThread>(m_shared);
        m_pWorker->Start();
        if (!m_bProgressBarShown)
            ProgressBarCreate();
        Resume();
    }
    return queued;
}

bool ZRDownloadManager::GetTransferResult(void* handle, std::vector<unsigned char>& data)
{
    std::lock_guard<std::mutex> lock(m_shared->queueLock);
    for (const auto& item : m_shared->queue)
    {
        if (item.get() != handle)
            continue;
        if (item->m_nState != ZRTransferItem::StateDone)
            return false;
        data = item->m_vReceivedBytes;
        return true;
    }
    return false;
}

double ZRDownloadManager::GetTotalTransferProgress()
{
    const int active = GetActiveTransferCount();
    std::size_t count = 0;
    {
        std::lock_guard<std::mutex> lock(m_shared->queueLock);
        count = m_shared->queue.size();
    }
    if (count == 0)
        return 0.0;
    const double n = double(count);
    const double total = (n - active) / n + GetCurrentTransferProgress() / n;
    return std::clamp(total, 0.0, 1.0);
}

double ZRDownloadManager::GetCurrentTransferProgress()
{
    std::lock_guard<std::mutex> lock(m_shared->progressLock);
    return std::clamp(m_shared->fraction, 0.0, 1.0);
}

int ZRDownloadManager::GetActiveTransferCount()
{
    std::lock_guard<std::mutex> lock(m_shared->queueLock);
    int active = 0;
    for (const auto& item : m_shared->queue)
    {
        if (item->m_nState == ZRTransferItem::StateWaiting ||
            item->m_nState == ZRTransferItem::StateRunning)
            ++active;
    }
    return active;
}

bool ZRDownloadManager::IsTransferInProgress()
{
    ReapWorker();
    return m_pWorker != nullptr;
}

bool ZRDownloadManager::StopAllTransfers()
{
    if (m_pWorker && m_pWorker->IsRunning())
    {
        m_shared->abortRequest = 1;
        // libcurl asks the abort request at least once a second, so the wait is short. A
        // worker that does not end in time stays: it ends on its own (failing what it picks
        // meanwhile) and clears the request itself.
        if (m_pWorker->WaitForEnd(kStopWaitMilliseconds))
        {
            m_pWorker.reset();
            m_shared->abortRequest = 0;
        }
    }
    ReapWorker();
    // A running item that is still referenced by the worker lives on until it is done.
    std::lock_guard<std::mutex> lock(m_shared->queueLock);
    m_shared->queue.clear();
    return true;
}

void ZRDownloadManager::ProgressBarCreate()
{
    if (m_bProgressBarShown)
        return;
    zr::ProgressBarExHost* host = zr::GetProgressBarExHost();
    m_bProgressBarShown = host && host->Create(kDownloadBarLabel, 100, true, this);
}

void ZRDownloadManager::ProgressBarSetPos(int position)
{
    if (!m_bProgressBarShown)
        return;
    if (zr::ProgressBarExHost* host = zr::GetProgressBarExHost())
        host->SetPos(position);
}

void ZRDownloadManager::ProgressBarRemove()
{
    if (!m_bProgressBarShown)
        return;
    if (zr::ProgressBarExHost* host = zr::GetProgressBarExHost())
        host->Remove();
    m_bProgressBarShown = false;
}

void ZRDownloadManager::PerformTask()
{
    if (m_pWorker && m_pWorker->IsRunning())
    {
        const double percent = std::round(GetTotalTransferProgress() * 100.0);
        ProgressBarSetPos(short(percent));
        return;
    }
    ReapWorker();
    ProgressBarRemove();
    Suspend();
}

void ZRDownloadManager::OnCancelBtn()
{
    if (!m_pWorker)
        return;
    if (!m_pWorker->IsRunning())
    {
        ReapWorker();
        return;
    }
    const ZRString question(kDownloadCancelQuestion, GetActiveTransferCount());
    if (AfxMessageBox(question, MB_YESNO) == IDYES)
        StopAllTransfers();
}
