// Scope: stream objects - reading, writing, seeking, sizes, copies, clones and their errors.
#include "OleTestUtil.h"

#include <gtest/gtest.h>

using namespace zr::test;

namespace
{

class CfbStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(S_OK, StgCreateDocfile(dir.File("s.t3d").c_str(), kRW | STGM_CREATE, 0, &root));
        ASSERT_EQ(S_OK, root->CreateStream("Data", kRW, 0, 0, &stream));
    }
    LARGE_INTEGER At(int64_t v) { return LARGE_INTEGER{v}; }
    TempDir dir;
    Ref<IStorage> root;
    Ref<IStream> stream;
};

TEST_F(CfbStreamTest, WriteSeekReadAndGapsReadAsZeros)
{
    ULONG n = 0;
    ASSERT_EQ(S_OK, stream->Write("abcdef", 6, &n));
    EXPECT_EQ(6u, n);
    ULARGE_INTEGER pos;
    ASSERT_EQ(S_OK, stream->Seek(At(10), STREAM_SEEK_SET, &pos));
    ASSERT_EQ(S_OK, stream->Write("Z", 1, nullptr));
    ASSERT_EQ(S_OK, stream->Seek(At(-3), STREAM_SEEK_END, &pos));
    EXPECT_EQ(8u, pos.QuadPart);
    char buf[16] = {};
    ASSERT_EQ(S_OK, stream->Read(buf, sizeof buf, &n));
    EXPECT_EQ(3u, n);
    EXPECT_EQ(std::string("\0\0Z", 3), std::string(buf, 3));
    // Before the start is refused and the position stays.
    EXPECT_EQ(STG_E_INVALIDFUNCTION, stream->Seek(At(-12), STREAM_SEEK_CUR, &pos));
    EXPECT_EQ(STG_E_INVALIDFUNCTION, stream->Seek(At(0), 7, &pos));
    ASSERT_EQ(S_OK, stream->Seek(At(0), STREAM_SEEK_CUR, &pos));
    EXPECT_EQ(11u, pos.QuadPart);
    // Writing nothing beyond the end does not grow the stream.
    ASSERT_EQ(S_OK, stream->Seek(At(50), STREAM_SEEK_SET, nullptr));
    ASSERT_EQ(S_OK, stream->Write("", 0, &n));
    STATSTG st;
    ASSERT_EQ(S_OK, stream->Stat(&st, STATFLAG_NONAME));
    EXPECT_EQ(11u, st.cbSize.QuadPart);
    EXPECT_EQ("", st.pwcsName);
    // Reading at or past the end gives nothing, successfully.
    ASSERT_EQ(S_OK, stream->Seek(At(100), STREAM_SEEK_SET, nullptr));
    ASSERT_EQ(S_OK, stream->Read(buf, 4, &n));
    EXPECT_EQ(0u, n);
}

TEST_F(CfbStreamTest, SetSizeGrowsWithZerosAndCuts)
{
    ASSERT_EQ(S_OK, stream->Write("hello", 5, nullptr));
    ASSERT_EQ(S_OK, stream->SetSize(ULARGE_INTEGER{8}));
    STATSTG st;
    ASSERT_EQ(S_OK, stream->Stat(&st, STATFLAG_DEFAULT));
    EXPECT_EQ(8u, st.cbSize.QuadPart);
    EXPECT_EQ("Data", st.pwcsName);
    EXPECT_EQ(STGTY_STREAM, st.type);
    ASSERT_EQ(S_OK, stream->SetSize(ULARGE_INTEGER{2}));
    std::string got;
    stream.Reset();
    ASSERT_TRUE(GetStream(root.get(), "Data", got));
    EXPECT_EQ("he", got);
}

TEST_F(CfbStreamTest, CopyToAndCloneKeepTheirOwnPositions)
{
    std::string data = Pattern(10000, 3);
    ASSERT_EQ(S_OK, stream->Write(data.data(), static_cast<ULONG>(data.size()), nullptr));
    ASSERT_EQ(S_OK, stream->Seek(At(100), STREAM_SEEK_SET, nullptr));
    Ref<IStream> clone;
    ASSERT_EQ(S_OK, stream->Clone(&clone));
    Ref<IStream> target;
    ASSERT_EQ(S_OK, root->CreateStream("Copy", kRW, 0, 0, &target));
    ULARGE_INTEGER read, written;
    ASSERT_EQ(S_OK, stream->CopyTo(target.get(), ULARGE_INTEGER{1u << 20}, &read, &written));
    EXPECT_EQ(9900u, read.QuadPart);
    EXPECT_EQ(9900u, written.QuadPart);
    // The clone started at 100 and did not move with the original.
    char c = 0;
    ASSERT_EQ(S_OK, clone->Read(&c, 1, nullptr));
    EXPECT_EQ(data[100], c);
    target.Reset();
    std::string copy;
    ASSERT_TRUE(GetStream(root.get(), "Copy", copy));
    EXPECT_EQ(data.substr(100), copy);
}

TEST_F(CfbStreamTest, AccessFollowsTheOpenMode)
{
    ASSERT_EQ(S_OK, stream->Write("x", 1, nullptr));
    stream.Reset();
    Ref<IStream> ro;
    ASSERT_EQ(S_OK, root->OpenStream("Data", nullptr, kRead, 0, &ro));
    EXPECT_EQ(STG_E_ACCESSDENIED, ro->Write("y", 1, nullptr));
    EXPECT_EQ(STG_E_ACCESSDENIED, ro->SetSize(ULARGE_INTEGER{0}));
    EXPECT_EQ(STG_E_INVALIDPOINTER, ro->Read(nullptr, 1, nullptr));
}

} // namespace
