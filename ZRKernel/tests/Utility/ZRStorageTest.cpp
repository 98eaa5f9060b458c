// ZRStorage and ZRStream: stream paths, sharing and reference counts, buffering, closing
// with streams still held, and saving without harm to the previous file.
#include "ArchiveTestUtil.h"
#include "TestRegistryStore.h"
#include "CException.h"
#include "OleInterfaces.h"
#include "AfxMessageBox.h"
#include "ZRArchiveServices.h"
#include "ZRStorage.h"
#include "ZRStream.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <numeric>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace zr::test;

namespace
{
class StorageTest : public ::testing::Test
{
protected:
    TempFolder dir;
    std::string file = dir.File("project.t3d");
};

Bytes Pattern(size_t n)
{
    Bytes bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = uint8_t(i * 7 + i / 251);
    return bytes;
}
} // namespace

TEST_F(StorageTest, SamePathSharesOneStreamAndEndingClosesTheSubStorages)
{
    ZRStorage root(file.c_str(), 0, true);
    ZRStream* first = root.BeginStream("A\\B\\s", 0);
    ZRStream* second = root.BeginStream("A\\B\\s", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetRefCount(), 2u);
    ZRStorage* a = dynamic_cast<ZRStorage*>(root.Find("A"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(dynamic_cast<ZRStorage*>(a->Find("B")), nullptr);

    root.EndStream("A\\B\\s");
    EXPECT_EQ(root.Find("A"), a);
    EXPECT_EQ(first->GetRefCount(), 1u);
    root.EndStream("A\\B\\s");
    EXPECT_EQ(root.Find("A"), nullptr);
    EXPECT_EQ(root.GetCount(), 0);
}

TEST_F(StorageTest, LeadingBackslashNamesTheSameStream)
{
    ZRStorage root(file.c_str(), 0, true);
    ZRStream* plain = root.BeginStream("s", 0);
    EXPECT_EQ(root.BeginStream("\\s", 0), plain);
    EXPECT_EQ(plain->GetRefCount(), 2u);
    root.EndStream("\\s");
    root.EndStream("s");
    EXPECT_EQ(root.GetCount(), 0);
}

TEST_F(StorageTest, NameHeldByTheOtherKindGivesNull)
{
    ZRStorage root(file.c_str(), 0, true);
    ASSERT_NE(root.BeginStg("X", 0), nullptr);
    EXPECT_EQ(root.BeginStream("X", 0), nullptr);
    ASSERT_NE(root.BeginStream("Y", 0), nullptr);
    EXPECT_EQ(root.BeginStg("Y", 0), nullptr);
    EXPECT_EQ(root.BeginStream("Y\\z", 0), nullptr);
    EXPECT_FALSE(root.EndStg("Y"));
    root.EndStream("Y");
}

TEST_F(StorageTest, MissingElementsAndFiles)
{
    {
        // A missing file opened for storing without createNew is created.
        ZRStorage root(file.c_str(), 0, false);
        ZRStream* s = root.BeginStream("s", 0);
        s->Write("x", 1);
        root.EndStream("s");
        root.BeginStream("Sub\\t", 0);
        root.EndStream("Sub\\t");
    }
    ZRStorage root(file.c_str(), 9, false);
    try
    {
        root.BeginStream("missing", 9);
        FAIL() << "no error";
    }
    catch (const COleException& e)
    {
        EXPECT_EQ(e.m_sc, STG_E_FILENOTFOUND);
    }
    EXPECT_EQ(root.GetCount(), 0);
    // A sub-storage opened on the way to a missing stream is closed again.
    EXPECT_THROW(root.BeginStream("Sub\\missing", 9), COleException);
    EXPECT_EQ(root.GetCount(), 0);
    EXPECT_THROW(ZRStorage(dir.File("none.t3d").c_str(), 9, false), COleException);
}

TEST_F(StorageTest, BytesRoundTripAcrossTheBufferAndEndOfFileNamesTheFile)
{
    const Bytes data = Pattern(4 * 4096 + 123);
    {
        ZRStorage root(file.c_str(), 0, true);
        ZRStream* s = root.BeginStream("Data\\bytes", 0);
        // Pieces of several sizes: smaller than, equal to and larger than the buffer.
        size_t at = 0;
        for (unsigned piece : {1u, 4095u, 4096u, 5000u, 10u})
        {
            s->Write(data.data() + at, piece);
            at += piece;
        }
        s->Write(data.data() + at, unsigned(data.size() - at));
        root.EndStream("Data\\bytes");
        EXPECT_TRUE(root.Close());
    }
    EXPECT_EQ(ReadStreamBytes(file, "Data\\bytes"), data);

    ZRStorage root(file.c_str(), 9, false);
    ZRStream* s = root.BeginStream("Data\\bytes", 9);
    EXPECT_EQ(s->GetLength(), data.size());
    Bytes back(data.size() + 10);
    size_t at = 0;
    for (unsigned piece : {3u, 8200u, 4096u})
        at += s->Read(back.data() + at, piece);
    at += s->Read(back.data() + at, unsigned(back.size() - at));
    EXPECT_EQ(at, data.size());
    back.resize(at);
    EXPECT_EQ(back, data);
    try
    {
        s->FillBuffer(1);
        FAIL() << "no error";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        EXPECT_EQ(e.m_strFileName, file);
    }
    root.EndStream("Data\\bytes");
}

TEST_F(StorageTest, LoadingFlushPutsReadAheadBytesBack)
{
    {
        ZRStorage root(file.c_str(), 0, true);
        ZRStream* s = root.BeginStream("s", 0);
        const Bytes data = Pattern(100);
        s->Write(data.data(), 100);
        root.EndStream("s");
    }
    ZRStorage root(file.c_str(), 9, false);
    ZRStream* s = root.BeginStream("s", 9);
    uint8_t b[4];
    s->ReadExact(b, 4);
    EXPECT_FALSE(s->IsBufferEmpty());
    EXPECT_EQ(s->GetRemaining(), 96u);
    s->Flush();
    EXPECT_TRUE(s->IsBufferEmpty());
    EXPECT_EQ(s->GetRemaining(), 96u);
    ULONG got = 0;
    s->GetIStream()->Read(b, 1, &got);
    EXPECT_EQ(b[0], Pattern(100)[4]);
    root.EndStream("s");
}

TEST_F(StorageTest, ClosingKeepsHeldStreamsAliveButClosed)
{
    auto* root = new ZRStorage(file.c_str(), 0, true);
    ZRStream* held = root->BeginStream("Sub\\held", 0);
    held->Write("abc", 3);
    EXPECT_TRUE(root->Close());
    delete root;
    // The holder's pointer stays valid: the stream refuses work and goes with its last release.
    EXPECT_FALSE(held->IsOpen());
    EXPECT_EQ(held->GetStorage(), nullptr);
    EXPECT_THROW(held->Write("d", 1), COleException);
    EXPECT_EQ(held->Release(), 0u);
    // What was written before the close reached the file.
    EXPECT_EQ(ReadStreamBytes(file, "Sub\\held"), Text("abc"));
}

TEST_F(StorageTest, DeleteStreamRemovesTheElement)
{
    {
        ZRStorage root(file.c_str(), 0, true);
        root.BeginStream("A\\gone", 0)->Write("x", 1);
        root.BeginStream("A\\kept", 0)->Write("y", 1);
        root.EndStream("A\\gone");
        root.EndStream("A\\kept");
    }
    {
        ZRStorage root(file.c_str(), 0, false);
        root.DeleteStream("A\\gone");
    }
    EXPECT_EQ(ReadStreamBytes(file, "A\\kept"), Text("y"));
    EXPECT_THROW(ReadStreamBytes(file, "A\\gone"), std::runtime_error);
}

TEST_F(StorageTest, SaveCutShortByAnExceptionLeavesThePreviousFile)
{
    {
        ZRStorage root(file.c_str(), 0, true);
        root.BeginStream("s", 0)->Write("old", 3);
        root.EndStream("s");
    }
    const Bytes before = FileBytes(file);
    for (bool createNew : {false, true})
    {
        // Held across the failure, as a caller's stream objects would be while the stack
        // unwinds: the abandoned storage closes them, and their holders release them.
        std::vector<ZRStream*> held;
        try
        {
            ZRStorage root(file.c_str(), 0, createNew);
            held.push_back(root.BeginStream("s", 0));
            held.back()->Write("new!", 4);
            held.push_back(root.BeginStream("t", 0));
            held.back()->Write("more", 4);
            throw std::runtime_error("save failed");
        }
        catch (const std::runtime_error&)
        {
        }
        EXPECT_EQ(FileBytes(file), before) << "createNew " << createNew;
        for (ZRStream* s : held)
        {
            EXPECT_FALSE(s->IsOpen());
            EXPECT_EQ(s->Release(), 0u);
        }
    }
    ZRStorage root(file.c_str(), 0, false);
    ZRStream* s = root.BeginStream("s", 0);
    s->Write("new", 3);
    root.Abandon();
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_EQ(s->Release(), 0u);
}

namespace
{
std::vector<std::string> g_messages;
int CollectMessage(const char* text, UINT)
{
    g_messages.push_back(text);
    return IDOK;
}

// Limits the size of files this process writes; writing beyond it fails instead of
// raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old;
    void (*m_oldHandler)(int);
};
} // namespace

TEST_F(StorageTest, FailedCommitIsReportedAndThePreviousFileSurvives)
{
    {
        ZRStorage root(file.c_str(), 0, true);
        root.BeginStream("s", 0)->Write("old", 3);
        root.EndStream("s");
    }
    const Bytes before = FileBytes(file);
    g_messages.clear();
    auto oldSink = zr::SetMessageBoxHandler(CollectMessage);
    bool closed = true;
    {
        ZRStorage root(file.c_str(), 0, false);
        const Bytes big = Pattern(512 * 1024);
        ZRStream* s = root.BeginStream("s", 0);
        s->Write(big.data(), unsigned(big.size()));
        root.EndStream("s");
        FileSizeLimit limit(64 * 1024);
        closed = root.Close();
    }
    zr::SetMessageBoxHandler(oldSink);
    EXPECT_FALSE(closed);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].find(file), std::string::npos) << g_messages[0];
    EXPECT_EQ(FileBytes(file), before);
}

// A new project whose first save fails (here: the file-size limit, or an exception) leaves no
// file at all, neither an empty project nor a hidden save file.
TEST_F(StorageTest, FailedFirstSaveLeavesNoFile)
{
    auto oldSink = zr::SetMessageBoxHandler(CollectMessage);
    for (bool byException : {false, true})
    {
        SCOPED_TRACE(byException ? "exception" : "file-size limit");
        try
        {
            ZRStorage root(file.c_str(), 0, true);
            const Bytes big = Pattern(512 * 1024);
            root.BeginStream("s", 0)->Write(big.data(), unsigned(big.size()));
            root.EndStream("s");
            if (byException)
                throw std::runtime_error("save failed");
            FileSizeLimit limit(64 * 1024);
            EXPECT_FALSE(root.Close());
        }
        catch (const std::runtime_error&)
        {
        }
        EXPECT_NE(0, ::access(file.c_str(), F_OK));
        EXPECT_TRUE(std::filesystem::is_empty(dir.File("")));
    }
    zr::SetMessageBoxHandler(oldSink);
}

class StorageCreationModeTest : public zr::test::RegistryStoreTest
{
};

TEST_F(StorageCreationModeTest, SaveModeDirectIsReadAtEveryRootOpening)
{
    TempFolder dir;
    const std::string file = dir.File("p.t3d");
    RegistryInfo registry;
    for (unsigned long direct : {1ul, 0ul})
    {
        registry.SetValue("Velmora\\Settings\\VelmoraSave", "SaveModeDirect", direct);
        ZRStorage root(file.c_str(), 0, false);
        EXPECT_EQ(ZRStorage::IsCreationDirect(), direct != 0);
        root.BeginStream("Sub\\s", 0)->Write("x", 1);
        root.EndStream("Sub\\s");
        EXPECT_TRUE(root.Close());
        EXPECT_EQ(ReadStreamBytes(file, "Sub\\s"), Text("x"));
    }
    registry.DeleteValue("Velmora\\Settings\\VelmoraSave", "SaveModeDirect");
    ZRStorage root(file.c_str(), 9, false);
    EXPECT_FALSE(ZRStorage::IsCreationDirect());
    unsigned long stored = 7;
    EXPECT_TRUE(
        registry.GetValue("Velmora\\Settings\\VelmoraSave", "SaveModeDirect", stored, 7ul, false));
    EXPECT_EQ(stored, 0ul);
}

TEST(StorageErrorTextTest, CodesWithoutATextAreNamedByNumber)
{
    EXPECT_EQ(zr::StorageErrorText(STG_E_MEDIUMFULL), "There is not enough space on the medium.");
    EXPECT_EQ(zr::StorageErrorText(int32_t(0x80040205)), "IDispatch error #5");
    EXPECT_EQ(zr::StorageErrorText(int32_t(0x8003ABCD)), "Unknown error 0x8003ABCD");
}
