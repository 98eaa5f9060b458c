// Scope: the entry points - creating and opening files, sharing between openers, and saving
// that never leaves a half-written file behind.
#include "OleTestUtil.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zr::test;

namespace
{

constexpr DWORD kShared = STGM_READ | STGM_SHARE_DENY_WRITE; // the archive's mode 9

std::string MakeFile(const TempDir& dir, const char* name)
{
    const std::string path = dir.File(name);
    Ref<IStorage> root;
    EXPECT_EQ(S_OK, StgCreateDocfile(path.c_str(), kRW, 0, &root));
    EXPECT_EQ(S_OK, PutStream(root.get(), "Big", Pattern(5000, 1)));
    EXPECT_EQ(S_OK, PutStream(root.get(), "Small", "small"));
    return path;
}

TEST(OleApi, SharingBetweenOpeners)
{
    TempDir dir;
    const std::string path = MakeFile(dir, "share.t3d");
    auto open = [&](DWORD mode, Ref<IStorage>& out)
    { return StgOpenStorage(path.c_str(), nullptr, mode, nullptr, 0, &out); };
    Ref<IStorage> a, b, c;
    ASSERT_EQ(S_OK, open(kShared, a));
    EXPECT_EQ(S_OK, open(kShared, b));
    EXPECT_EQ(STG_E_SHAREVIOLATION, open(kRW, c));
    EXPECT_EQ(STG_E_SHAREVIOLATION, open(kRead, c));
    a.Reset();
    b.Reset();
    ASSERT_EQ(S_OK, open(kRW, a));
    EXPECT_EQ(STG_E_SHAREVIOLATION, open(kShared, b));
    EXPECT_EQ(STG_E_SHAREVIOLATION, StgCreateDocfile(path.c_str(), kRW | STGM_CREATE, 0, &b));
    // The writer keeps the file to itself after a save put a new file in place.
    ASSERT_EQ(S_OK, PutStream(a.get(), "More", "x"));
    ASSERT_EQ(S_OK, a->Commit(STGC_DEFAULT));
    EXPECT_EQ(STG_E_SHAREVIOLATION, open(kShared, b));
    a.Reset();
    ASSERT_EQ(S_OK, open(kShared, b));
}

TEST(OleApi, OpenAndCreateErrors)
{
    TempDir dir;
    const std::string path = MakeFile(dir, "e.t3d");
    const std::string text = dir.File("text.txt");
    WriteFile(text, "this is not a compound file, only some text of a fair length........");
    Ref<IStorage> root;
    struct Case
    {
        const char* what;
        HRESULT got;
        HRESULT expected;
    };
    const Case cases[] = {
        {"missing", StgOpenStorage(dir.File("none").c_str(), nullptr, kRead, nullptr, 0, &root),
         STG_E_FILENOTFOUND},
        {"missing folder",
         StgOpenStorage(dir.File("no/x").c_str(), nullptr, kRead, nullptr, 0, &root),
         STG_E_FILENOTFOUND},
        {"folder", StgOpenStorage(dir.Path().c_str(), nullptr, kRead, nullptr, 0, &root),
         STG_E_ACCESSDENIED},
        {"not compound", StgOpenStorage(text.c_str(), nullptr, kRead, nullptr, 0, &root),
         STG_E_FILEALREADYEXISTS},
        {"null name", StgOpenStorage(nullptr, nullptr, kRead, nullptr, 0, &root),
         STG_E_INVALIDNAME},
        {"bad access", StgOpenStorage(path.c_str(), nullptr, 3, nullptr, 0, &root),
         STG_E_INVALIDFLAG},
        {"exists", StgCreateDocfile(path.c_str(), kRW, 0, &root), STG_E_FILEALREADYEXISTS},
        {"create read-only", StgCreateDocfile(dir.File("n").c_str(), kRead, 0, &root),
         STG_E_INVALIDFLAG},
        {"sector size",
         [&]
         {
             STGOPTIONS o;
             o.ulSectorSize = 1024;
             return StgCreateStorageEx(dir.File("n").c_str(), kRW, STGFMT_DOCFILE, 0, &o, nullptr,
                                       &root);
         }(),
         STG_E_INVALIDPARAMETER},
        {"is storage", StgIsStorageFile(path.c_str()), S_OK},
        {"is no storage", StgIsStorageFile(text.c_str()), S_FALSE},
        {"is missing", StgIsStorageFile(dir.File("none").c_str()), STG_E_FILENOTFOUND},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.got) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir.File("n")));
}

TEST(OleApi, CreatingOverAFileReplacesItOnlyWhenSaved)
{
    TempDir dir;
    const std::string path = MakeFile(dir, "c.t3d");
    const std::string before = ReadFile(path);
    {
        Ref<IStorage> root;
        ASSERT_EQ(S_OK,
                  StgCreateDocfile(path.c_str(), kRW | STGM_CREATE | STGM_TRANSACTED, 0, &root));
        EXPECT_TRUE(List(root.get()).empty());
        ASSERT_EQ(S_OK, PutStream(root.get(), "New", "n"));
        // Released without commit: the old file is untouched.
    }
    EXPECT_EQ(before, ReadFile(path));
    {
        Ref<IStorage> root;
        ASSERT_EQ(S_OK, StgCreateDocfile(path.c_str(), kRW | STGM_CREATE, 0, &root));
        ASSERT_EQ(S_OK, PutStream(root.get(), "New", "n"));
        EXPECT_EQ(before, ReadFile(path));
    }
    Ref<IStorage> root;
    ASSERT_EQ(S_OK, StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &root));
    EXPECT_EQ(std::vector<std::string>{"New"}, List(root.get()));
}

TEST(OleApi, AFailedSaveKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = MakeFile(dir, "f.t3d");
    ASSERT_EQ(0, ::chmod(path.c_str(), 0640));
    // Damage the stream "Big" where only copying it will notice: its first sector.
    std::string bytes = ReadFile(path);
    const std::size_t bigEntry = 1024 + 128;
    ASSERT_EQ('B', bytes[bigEntry]);
    bytes[bigEntry + 116] = bytes[bigEntry + 117] = static_cast<char>(0x70);
    WriteFile(path, bytes);
    {
        Ref<IStorage> root;
        ASSERT_EQ(S_OK, StgOpenStorage(path.c_str(), nullptr, kRW, nullptr, 0, &root));
        ASSERT_EQ(S_OK, PutStream(root.get(), "Added", "a"));
        EXPECT_EQ(STG_E_DOCFILECORRUPT, root->Commit(STGC_DEFAULT));
        // Dropping the damaged stream lets the next save succeed, which keeps the permissions.
        ASSERT_EQ(S_OK, root->DestroyElement("Big"));
        EXPECT_EQ(bytes, ReadFile(path));
        ASSERT_EQ(S_OK, root->Commit(STGC_DEFAULT));
    }
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.Path()), {}));
    struct stat st;
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 0777);
    Ref<IStorage> root;
    ASSERT_EQ(S_OK, StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &root));
    EXPECT_EQ((std::vector<std::string>{"Added", "Small"}), List(root.get()));
}

} // namespace
