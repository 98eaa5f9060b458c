// Scope: the download manager against a local HTTP server: the queue and its handles, replies
// in memory and in files, uploads, failures, total progress, the progress bar's timer task,
// cancelling, and the proxy login with its password in the secret store.
#include "DownloadMgr.h"
#include "LocalHttpServer.h"
#include "RegistryInfo.h"
#include "ScriptedTimerFixture.h"
#include "TempFolder.h"
#include "TransferTestFakes.h"
#include "UimsTestFixture.h"
#include "ZRCurlEasy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace
{
using zr::test::HttpRequest;

std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits (real time, at most five seconds) until the condition holds.
bool WaitUntil(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class DownloadMgrTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        UimsFixture::SetUp();
        zr::test::KeepLocalRequestsDirect();
        server = std::make_unique<zr::test::LocalHttpServer>([this](const HttpRequest& request)
                                                             { return Reply(request); });
    }
    void TearDown() override
    {
        release = true;
        manager.reset();
        server.reset();
        UimsFixture::TearDown();
    }

    std::string Reply(const HttpRequest& request)
    {
        if (request.target.find("/slow") != std::string::npos)
        {
            while (!release && !server->Stopping())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return "late";
        }
        if (request.target.find("/empty") != std::string::npos)
            return "";
        if (request.target.find("/echo") != std::string::npos)
            return "got:" + request.body;
        return "reply of " + request.target;
    }

    bool WaitIdle()
    {
        return WaitUntil(
            [this]
            { return manager->GetActiveTransferCount() == 0 && !manager->IsTransferInProgress(); });
    }

    std::string Setting(const char* name)
    {
        RegistryInfo registry;
        CString value;
        if (!registry.GetValue("Velmora\\Settings\\Proxy", name, value, "<missing>", false))
            return "<missing>";
        return static_cast<const char*>(value);
    }

    zr::test::ScriptedTimerFixture pump;
    zr::test::FakeProgressHost host;
    zr::test::FakeSecretStore secrets;
    zr::test::TempFolder folder{"zrdownload"};
    std::atomic<bool> release{false};
    std::unique_ptr<zr::test::LocalHttpServer> server;
    std::unique_ptr<ZRDownloadManager> manager = std::make_unique<ZRDownloadManager>();
};
} // namespace

TEST_F(DownloadMgrTest, AnEmptyQueueAndUnknownHandlesAreRefused)
{
    EXPECT_FALSE(manager->StartTransfer());
    EXPECT_FALSE(manager->IsTransferInProgress());
    EXPECT_EQ(0, host.creates) << "no bar without transfers";
    EXPECT_EQ(0.0, manager->GetTotalTransferProgress());

    int unknown = 0;
    std::vector<unsigned char> data = Bytes("untouched");
    EXPECT_EQ(ZRDownloadManager::TransferNotQueued, manager->GetTransferStatus(&unknown));
    EXPECT_FALSE(manager->RemoveFromQueue(&unknown));
    EXPECT_FALSE(manager->GetTransferResult(&unknown, data));
    EXPECT_EQ(Bytes("untouched"), data);
}

TEST_F(DownloadMgrTest, DownloadsLandInMemoryOrInTheirFileAndEmptyRepliesMakeNoFile)
{
    const std::string target = folder.File("preview.png");
    const std::string emptyTarget = folder.File("nothing.bin");
    void* inMemory = manager->DownloadFile(server->Url("/a").c_str(), "", 0, false);
    void* toFile = manager->DownloadFile(server->Url("/b").c_str(), target.c_str(), 0, false);
    void* empty =
        manager->DownloadFile(server->Url("/empty").c_str(), emptyTarget.c_str(), 0, false);
    EXPECT_EQ(ZRDownloadManager::TransferWaiting, manager->GetTransferStatus(inMemory));
    EXPECT_TRUE(server->Requests().empty()) << "start false leaves the items waiting";

    ASSERT_TRUE(manager->StartTransfer());
    EXPECT_EQ(1, host.creates);
    EXPECT_EQ(4194u, host.labelId);
    EXPECT_EQ(100, host.maximum);
    EXPECT_TRUE(host.withCancel);
    EXPECT_EQ(static_cast<CCmdTarget*>(manager.get()), host.target);
    EXPECT_TRUE(manager->IsRunning()) << "the bar's timer task runs";
    ASSERT_TRUE(WaitIdle());

    std::vector<unsigned char> data;
    EXPECT_EQ(ZRDownloadManager::TransferDone, manager->GetTransferStatus(inMemory));
    ASSERT_TRUE(manager->GetTransferResult(inMemory, data));
    EXPECT_EQ(Bytes("reply of /a"), data);
    EXPECT_EQ(ZRDownloadManager::TransferDone, manager->GetTransferStatus(toFile));
    EXPECT_EQ("reply of /b", FileText(target));
    EXPECT_EQ(ZRDownloadManager::TransferDone, manager->GetTransferStatus(empty));
    EXPECT_FALSE(std::filesystem::exists(emptyTarget));
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(std::string::npos, entry.path().string().find(".part-")) << entry.path();

    EXPECT_EQ("", Setting("Proxy")) << "created empty";
    EXPECT_EQ("", Setting("UserPwd")) << "created empty";
    EXPECT_EQ(1.0, manager->GetTotalTransferProgress());

    EXPECT_TRUE(manager->RemoveFromQueue(inMemory));
    EXPECT_EQ(ZRDownloadManager::TransferNotQueued, manager->GetTransferStatus(inMemory));
    EXPECT_FALSE(manager->RemoveFromQueue(inMemory));

    // The next tick finds the worker ended: the bar goes and the timer stops.
    pump.AdvanceAndPump(500);
    EXPECT_EQ(1, host.removes);
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_FALSE(manager->IsTransferInProgress());
}

TEST_F(DownloadMgrTest, UploadsPostTheirBytesChunkedAndFailuresAreNotReportedAsSuccess)
{
    const std::string source = folder.File("scene.zip");
    std::ofstream(source, std::ios::binary) << "file-bytes";
    const std::string readOnlyTarget = folder.File("no/such/folder/reply.txt");
    void* bytes = manager->UploadFile(server->Url("/echo/1").c_str(), Bytes("abc"), 0, false);
    void* file = manager->UploadFile(server->Url("/echo/2").c_str(), source.c_str(), 0, false);
    void* unreadable = manager->UploadFile(server->Url("/echo/3").c_str(),
                                           folder.File("missing.zip").c_str(), 0, false);
    void* uncreatable =
        manager->DownloadFile(server->Url("/d").c_str(), readOnlyTarget.c_str(), 0, false);
    ASSERT_TRUE(manager->StartTransfer());
    ASSERT_TRUE(WaitIdle());

    std::vector<unsigned char> data;
    ASSERT_TRUE(manager->GetTransferResult(bytes, data));
    EXPECT_EQ(Bytes("got:abc"), data);
    ASSERT_TRUE(manager->GetTransferResult(file, data));
    EXPECT_EQ(Bytes("got:file-bytes"), data);
    EXPECT_EQ(ZRDownloadManager::TransferFailed, manager->GetTransferStatus(unreadable));
    data = Bytes("untouched");
    EXPECT_FALSE(manager->GetTransferResult(unreadable, data));
    EXPECT_EQ(Bytes("untouched"), data);
    EXPECT_EQ(ZRDownloadManager::TransferFailed, manager->GetTransferStatus(uncreatable));

    const std::vector<HttpRequest> requests = server->Requests();
    ASSERT_EQ(3u, requests.size()) << "the unreadable file sent nothing";
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ("POST", requests[i].method);
        EXPECT_EQ("chunked", requests[i].Header("Transfer-Encoding"));
        EXPECT_FALSE(requests[i].HasHeader("Expect"));
        EXPECT_EQ("Mozilla/4.0", requests[i].Header("User-Agent"));
    }
    EXPECT_EQ("GET", requests[2].method);

    std::vector<unsigned char> reply;
    ASSERT_TRUE(
        manager->DirectUploadFile(server->Url("/echo/direct").c_str(), Bytes("xyz"), reply));
    EXPECT_EQ(Bytes("got:xyz"), reply);
    EXPECT_FALSE(manager->DirectUploadFile("http://127.0.0.1:1/refused", Bytes("x"), reply));
}

TEST_F(DownloadMgrTest, RunningItemsStayTotalsCountTheFractionAndCancelYesStopsEverything)
{
    // The first reply has half its expected size: the fraction stays at 0.5 while the next
    // item waits for its reply.
    void* done = manager->DownloadFile(server->Url("/ab").c_str(), "", 2 * 12, false);
    void* running = manager->DownloadFile(server->Url("/slow").c_str(), "", 0, false);
    void* waiting = manager->DownloadFile(server->Url("/c").c_str(), "", 0, false);
    ASSERT_TRUE(manager->StartTransfer());
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            return manager->GetTransferStatus(running) == ZRDownloadManager::TransferRunning &&
                   server->Requests().size() == 2;
        }));
    EXPECT_EQ(ZRDownloadManager::TransferDone, manager->GetTransferStatus(done));
    EXPECT_TRUE(manager->StartTransfer()) << "a running worker is reported, not doubled";
    EXPECT_DOUBLE_EQ(0.5, manager->GetCurrentTransferProgress());
    EXPECT_DOUBLE_EQ(0.5, manager->GetTotalTransferProgress());
    EXPECT_FALSE(manager->RemoveFromQueue(running));
    EXPECT_EQ(ZRDownloadManager::TransferRunning, manager->GetTransferStatus(running));

    pump.AdvanceAndPump(500);
    EXPECT_EQ(std::vector<int>{50}, host.positions);

    // The Cancel button: the answer No lets the transfers go on.
    const AFX_MSGMAP_ENTRY* entry = manager->FindMessageEntry(WM_COMMAND, 0, 32943);
    ASSERT_NE(nullptr, entry);
    Answer() = IDNO;
    entry->pfn(manager.get(), 0, 0);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(UINT(MB_YESNO), Boxes()[0].type);
    EXPECT_NE(std::string::npos, Boxes()[0].text.find('2')) << Boxes()[0].text;
    EXPECT_EQ(ZRDownloadManager::TransferWaiting, manager->GetTransferStatus(waiting));

    // Yes aborts the running item, fails the waiting one unstarted and empties the queue.
    Answer() = IDYES;
    const auto before = std::chrono::steady_clock::now();
    entry->pfn(manager.get(), 0, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_EQ(ZRDownloadManager::TransferNotQueued, manager->GetTransferStatus(running));
    EXPECT_EQ(ZRDownloadManager::TransferNotQueued, manager->GetTransferStatus(waiting));
    EXPECT_EQ(0, manager->GetActiveTransferCount());
    EXPECT_EQ(0.0, manager->GetTotalTransferProgress());
    EXPECT_FALSE(manager->IsTransferInProgress());
    EXPECT_EQ(2u, server->Requests().size()) << "the waiting item was never sent";

    EXPECT_TRUE(host.shown) << "the bar stays until the next tick";
    pump.AdvanceAndPump(500);
    EXPECT_EQ(1, host.removes);
    EXPECT_FALSE(manager->IsRunning());

    // The manager works again afterwards (once the server lets go of the aborted request).
    release = true;
    void* again = manager->DownloadFile(server->Url("/again").c_str(), "", 0, true);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(ZRDownloadManager::TransferDone, manager->GetTransferStatus(again));
}

TEST_F(DownloadMgrTest, TheProxyGetsTheLoginWhileTheSettingsNeverKeepThePassword)
{
    RegistryInfo registry;
    registry.SetValue("Velmora\\Settings\\Proxy", "Proxy", server->Url("").c_str());
    registry.SetValue("Velmora\\Settings\\Proxy", "UserPwd", "alice:s3cret");
    std::vector<long> options;
    zr::SetCurlOptionTrace(&options);
    void* first = manager->DownloadFile("http://files.example.invalid/one", "", 0, true);
    ASSERT_TRUE(WaitIdle());
    void* second = manager->DownloadFile("http://files.example.invalid/two", "", 0, true);
    ASSERT_TRUE(WaitIdle());
    zr::SetCurlOptionTrace(nullptr);

    EXPECT_EQ(ZRDownloadManager::TransferDone, manager->GetTransferStatus(first));
    EXPECT_EQ(ZRDownloadManager::TransferDone, manager->GetTransferStatus(second));
    const std::vector<HttpRequest> requests = server->Requests();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ("http://files.example.invalid/one", requests[0].target);
    for (const HttpRequest& request : requests)
        EXPECT_EQ("Basic YWxpY2U6czNjcmV0", request.Header("Proxy-Authorization"));
    EXPECT_EQ("alice", Setting("UserPwd")) << "only the user name stays in the settings";
    EXPECT_EQ("s3cret", secrets.Secret("proxy", "alice"));
    EXPECT_NE(options.end(), std::find(options.begin(), options.end(), long(CURLOPT_PROXY)));
}

TEST_F(DownloadMgrTest, WithoutLoginNoProxyCredentialsAreSetAndARefusedStoreKeepsTheSetting)
{
    std::vector<long> options;
    zr::SetCurlOptionTrace(&options);
    manager->DownloadFile(server->Url("/plain").c_str(), "", 0, true);
    ASSERT_TRUE(WaitIdle());
    zr::SetCurlOptionTrace(nullptr);
    EXPECT_EQ(options.end(),
              std::find(options.begin(), options.end(), long(CURLOPT_PROXYUSERNAME)));
    EXPECT_FALSE(server->Requests().at(0).HasHeader("Proxy-Authorization"));

    // A store that refuses the password: the transfer still logs in, the setting is not lost.
    secrets.refuse = true;
    RegistryInfo registry;
    registry.SetValue("Velmora\\Settings\\Proxy", "Proxy", server->Url("").c_str());
    registry.SetValue("Velmora\\Settings\\Proxy", "UserPwd", "alice:s3cret");
    manager->DownloadFile("http://files.example.invalid/three", "", 0, true);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ("Basic YWxpY2U6czNjcmV0", server->Requests().at(1).Header("Proxy-Authorization"));
    EXPECT_EQ("alice:s3cret", Setting("UserPwd"));
}
