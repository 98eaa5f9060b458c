// The download manager: HTTP downloads and uploads queued and run one after another on one
// worker thread, with a status-bar progress bar and cancelling.
//
// The user-interface thread queues items (DownloadFile, UploadFile), starts the worker
// (StartTransfer), polls each item's status by its handle and takes the reply of a done item
// (GetTransferResult). While the worker runs, a timer task refreshes the progress bar every
// 500 ms; when it has ended, the next tick removes the bar and stops the timer. The Cancel
// button of the bar (command 32943) asks the user and stops every transfer.
//
// Proxy settings: "Proxy" (address) and "UserPwd" (the user name) under
// "Velmora\Settings\Proxy", created empty when missing. The proxy password lives in the
// desktop's secret store; a password found in "UserPwd" (user, colon, password) is moved there
// once. libcurl's verbose output is written only while "DebugTransfers" there is true.
#pragma once

#include "CCmdTarget.h"
#include "ZRScheduledTask.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <list>
#include <memory>
#include <vector>

namespace zr
{
struct DownloadShared;
}

// One queued transfer. Its address is the caller's handle.
class ZRUIMS_API ZRTransferItem
{
public:
    enum
    {
        StateWaiting = 0,
        StateRunning = 1,
        StateDone = 2,
        StateFailed = 3
    };

    int m_nState = StateWaiting;
    ZRString m_strURL;
    // File whose contents are uploaded; empty when the bytes are given.
    ZRString m_strSourcePath;
    // Request body; a request without one (and without a source file) is a GET.
    std::vector<unsigned char> m_vUploadBytes;
    // File that receives the reply; empty keeps the reply in m_vReceivedBytes.
    ZRString m_strTargetPath;
    std::vector<unsigned char> m_vReceivedBytes;
    // Reply bytes the caller expects; only used for the progress fraction.
    unsigned long m_nExpectedSize = 0;

    // Performs the request on the calling thread; true on success. Shares the progress
    // fraction and the abort request of the given state.
    bool Transfer(zr::DownloadShared& shared);
};

class ZRDownloadManager;

// The worker: takes the first waiting item, runs it, and goes on until none is waiting; it
// decides to end under the queue lock, so an item queued meanwhile is either picked or finds
// the worker ended and starts a new one.
class ZRUIMS_API ZRDownloadThread
{
public:
    explicit ZRDownloadThread(std::shared_ptr<zr::DownloadShared> shared);
    // Joins the thread unless it was detached.
    ~ZRDownloadThread();
    ZRDownloadThread(const ZRDownloadThread&) = delete;
    ZRDownloadThread& operator=(const ZRDownloadThread&) = delete;

    // Starts the thread.
    void Start();
    // The worker loop (runs on the thread).
    void InitInstance();
    // Whether the loop has not yet decided to end.
    bool IsRunning() const;
    // Waits until the loop ends, at most the given time; true when it has ended.
    bool WaitForEnd(unsigned int milliseconds);
    // Lets the thread finish on its own (it keeps the shared state alive); the manager does so
    // when it goes while the worker still runs.
    void Detach();

private:
    // The loop itself; it touches only the shared state, never the thread object.
    static void RunLoop(zr::DownloadShared& shared);

    std::shared_ptr<zr::DownloadShared> m_shared;
    struct Thread;
    std::unique_ptr<Thread> m_thread;
};

class ZRUIMS_API ZRDownloadManager : public CCmdTarget, public ZRScheduledTask
{
public:
    enum ETransferStatus
    {
        TransferInvalid = 0,
        TransferNotQueued = 1,
        TransferWaiting = 2,
        TransferRunning = 3,
        TransferDone = 4,
        TransferFailed = 5
    };

    ZRDownloadManager();
    ~ZRDownloadManager() override;

    // Queue a download (an empty target keeps the reply in memory) or an upload of a file's
    // contents or of the given bytes; with start, StartTransfer. Return the item's handle.
    void* DownloadFile(const ZRString& url, const ZRString& target, unsigned long expectedSize,
                       bool start);
    void* UploadFile(const ZRString& url, const ZRString& source, unsigned long expectedSize,
                     bool start);
    void* UploadFile(const ZRString& url, const std::vector<unsigned char>& data,
                     unsigned long expectedSize, bool start);
    // One upload at once on the calling thread; true with the reply on success.
    bool DirectUploadFile(const ZRString& url, const std::vector<unsigned char>& data,
                          std::vector<unsigned char>& reply);

    ETransferStatus GetTransferStatus(void* handle);
    // Deletes a queued item that is not running; false for a running or unknown one.
    bool RemoveFromQueue(void* handle);
    // Starts the worker when needed; true when the queue is not empty.
    bool StartTransfer();
    // Copies the received bytes of a done item; false (data untouched) otherwise.
    bool GetTransferResult(void* handle, std::vector<unsigned char>& data);
    // Finished items of the queue plus the current fraction, over the queue count; 0 for an
    // empty queue.
    double GetTotalTransferProgress();
    double GetCurrentTransferProgress();
    // Items waiting or running.
    int GetActiveTransferCount();
    bool IsTransferInProgress();
    // Aborts the transfer in hand, waits for the worker (at most kStopWaitMilliseconds),
    // deletes every item.
    bool StopAllTransfers();

    void ProgressBarCreate();
    void ProgressBarSetPos(int position);
    void ProgressBarRemove();

    // Every 500 ms while transfers run: the bar's position; once the worker ended, removes
    // the bar and stops the timer.
    void PerformTask() override;
    // Command 32943, the bar's Cancel button.
    void OnCancelBtn();

    // How long StopAllTransfers waits for the worker before leaving it to end on its own.
    static constexpr unsigned int kStopWaitMilliseconds = 10000;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void* Queue(std::unique_ptr<ZRTransferItem> item, bool start);
    // Deletes an ended worker.
    void ReapWorker();

    std::shared_ptr<zr::DownloadShared> m_shared;
    std::unique_ptr<ZRDownloadThread> m_pWorker;
    bool m_bProgressBarShown = false;
};
