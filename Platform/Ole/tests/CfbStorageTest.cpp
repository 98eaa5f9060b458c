// Scope: storages - nested elements by name, enumeration order, destroy and rename, direct and
// transacted modes with commit and revert, and what happens to open elements.
#include "OleTestUtil.h"

#include <gtest/gtest.h>

using namespace zr::test;

namespace
{

TEST(CfbStorage, NestedTreeSurvivesAReopen)
{
    TempDir dir;
    const std::string path = dir.File("tree.t3d");
    const std::string big = Pattern(100000, 1);
    {
        Ref<IStorage> root;
        ASSERT_EQ(S_OK, StgCreateDocfile(path.c_str(), kRW, 0, &root));
        ASSERT_EQ(S_OK, PutStream(root.get(), "ModelInfo", "model"));
        ASSERT_EQ(S_OK, PutStream(root.get(), "Empty", ""));
        Ref<IStorage> objects;
        ASSERT_EQ(S_OK, root->CreateStorage("Objects", kRW, 0, 0, &objects));
        ASSERT_EQ(S_OK, PutStream(objects.get(), "Chair", big));
        ASSERT_EQ(S_OK, PutStream(objects.get(), "Stuhl \xC3\x84rger", Pattern(4095, 2)));
        Ref<IStorage> inner;
        ASSERT_EQ(S_OK, objects->CreateStorage("Inner", kRW, 0, 0, &inner));
        ASSERT_EQ(S_OK, PutStream(inner.get(), "\x05SummaryInformation", Pattern(4096, 3)));
        const CLSID cls{0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};
        ASSERT_EQ(S_OK, inner->SetClass(cls));
    }
    Ref<IStorage> root;
    ASSERT_EQ(S_OK, StgOpenStorage(path.c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE,
                                   nullptr, 0, &root));
    EXPECT_EQ((std::vector<std::string>{"Empty", "Objects/", "ModelInfo"}), List(root.get()));
    std::string got;
    ASSERT_TRUE(GetStream(root.get(), "modelinfo", got));
    EXPECT_EQ("model", got);
    ASSERT_TRUE(GetStream(root.get(), "Empty", got));
    EXPECT_EQ("", got);
    Ref<IStorage> objects;
    ASSERT_EQ(S_OK, root->OpenStorage("OBJECTS", nullptr, kRead, nullptr, 0, &objects));
    ASSERT_TRUE(GetStream(objects.get(), "Chair", got));
    EXPECT_EQ(big, got);
    ASSERT_TRUE(GetStream(objects.get(), "stuhl \xC3\xA4rger", got));
    EXPECT_EQ(Pattern(4095, 2), got);
    Ref<IStorage> inner;
    ASSERT_EQ(S_OK, objects->OpenStorage("Inner", nullptr, kRead, nullptr, 0, &inner));
    ASSERT_TRUE(GetStream(inner.get(), "\x05SummaryInformation", got));
    EXPECT_EQ(Pattern(4096, 3), got);
    STATSTG st;
    ASSERT_EQ(S_OK, inner->Stat(&st, STATFLAG_DEFAULT));
    EXPECT_EQ("Inner", st.pwcsName);
    EXPECT_EQ(0x12345678u, st.clsid.Data1);
    EXPECT_EQ(8, st.clsid.Data4[7]);
    EXPECT_NE(0u, st.mtime.dwHighDateTime);
}

TEST(CfbStorage, EnumerationFollowsTheDirectoryOrder)
{
    TempDir dir;
    Ref<IStorage> root;
    ASSERT_EQ(S_OK, StgCreateDocfile(dir.File("e.t3d").c_str(), kRW, 0, &root));
    for (const char* name : {"bb", "A", "c", "Ab", "aa", "\xC3\xA4x", "zzz"})
        ASSERT_EQ(S_OK, PutStream(root.get(), name, name));
    // Shorter names first, then by upper case; the order is the same after a reopen.
    const std::vector<std::string> expected{"A", "c", "aa", "Ab", "bb", "\xC3\xA4x", "zzz"};
    EXPECT_EQ(expected, List(root.get()));
    ASSERT_EQ(S_OK, root->Commit(STGC_DEFAULT));
    root.Reset();
    ASSERT_EQ(S_OK, StgOpenStorage(dir.File("e.t3d").c_str(), nullptr, kRead, nullptr, 0, &root));
    EXPECT_EQ(expected, List(root.get()));
    Ref<IEnumSTATSTG> e;
    ASSERT_EQ(S_OK, root->EnumElements(0, nullptr, 0, &e));
    STATSTG items[10];
    ULONG n = 0;
    ASSERT_EQ(S_OK, e->Skip(2));
    EXPECT_EQ(S_FALSE, e->Next(10, items, &n));
    EXPECT_EQ(5u, n);
    EXPECT_EQ("aa", items[0].pwcsName);
    EXPECT_EQ(2u, items[0].cbSize.QuadPart);
}

TEST(CfbStorage, NamesAreCheckedAndCompareWithoutCase)
{
    TempDir dir;
    Ref<IStorage> root;
    ASSERT_EQ(S_OK, StgCreateDocfile(dir.File("n.t3d").c_str(), kRW, 0, &root));
    Ref<IStream> s;
    struct Case
    {
        const char* name;
        HRESULT expected;
    };
    const Case cases[] = {{"", STG_E_INVALIDNAME},
                          {"a/b", STG_E_INVALIDNAME},
                          {"a\\b", STG_E_INVALIDNAME},
                          {"a:b", STG_E_INVALIDNAME},
                          {"a!b", STG_E_INVALIDNAME},
                          {"\xC3", STG_E_INVALIDNAME},
                          {"0123456789012345678901234567890", S_OK},
                          {"01234567890123456789012345678901", STG_E_INVALIDNAME},
                          {nullptr, STG_E_INVALIDPOINTER}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, root->CreateStream(c.name, kRW, 0, 0, &s))
            << (c.name ? c.name : "null");
    s.Reset();
    ASSERT_EQ(S_OK, PutStream(root.get(), "Classes", "x"));
    EXPECT_EQ(STG_E_FILEALREADYEXISTS, root->CreateStream("CLASSES", kRW, 0, 0, &s));
    EXPECT_EQ(STG_E_FILEALREADYEXISTS,
              root->CreateStorage("classes", kRW, 0, 0, nullptr) == STG_E_INVALIDPOINTER
                  ? STG_E_FILEALREADYEXISTS
                  : E_FAIL);
    Ref<IStorage> sub;
    EXPECT_EQ(STG_E_FILEALREADYEXISTS, root->CreateStorage("classes", kRW, 0, 0, &sub));
    // A stream is no storage and the other way round.
    EXPECT_EQ(STG_E_FILENOTFOUND, root->OpenStorage("Classes", nullptr, kRW, nullptr, 0, &sub));
    ASSERT_EQ(S_OK, root->CreateStorage("Sub", kRW, 0, 0, &sub));
    EXPECT_EQ(STG_E_FILENOTFOUND, root->OpenStream("sub", nullptr, kRW, 0, &s));
    EXPECT_EQ(STG_E_FILENOTFOUND, root->OpenStream("Missing", nullptr, kRW, 0, &s));
}

TEST(CfbStorage, ModesOfElementsAreChecked)
{
    TempDir dir;
    Ref<IStorage> root;
    ASSERT_EQ(S_OK, StgCreateDocfile(dir.File("m.t3d").c_str(), kRW, 0, &root));
    Ref<IStream> s;
    EXPECT_EQ(STG_E_INVALIDFLAG, root->CreateStream("a", STGM_READWRITE, 0, 0, &s));
    EXPECT_EQ(STG_E_INVALIDFUNCTION, root->CreateStream("a", kRW | STGM_TRANSACTED, 0, 0, &s));
    ASSERT_EQ(S_OK, root->CreateStream("a", kRW, 0, 0, &s));
    // An open element cannot be opened a second time, nor replaced or renamed.
    Ref<IStream> again;
    EXPECT_EQ(STG_E_ACCESSDENIED, root->OpenStream("a", nullptr, kRead, 0, &again));
    EXPECT_EQ(STG_E_ACCESSDENIED, root->CreateStream("a", kRW | STGM_CREATE, 0, 0, &again));
    EXPECT_EQ(STG_E_ACCESSDENIED, root->RenameElement("a", "b"));
    s.Reset();
    ASSERT_EQ(S_OK, root->OpenStream("a", nullptr, kRead, 0, &again));
    again.Reset();
    ASSERT_EQ(S_OK, root->Commit(STGC_DEFAULT));
    root.Reset();
    // Nothing in a storage opened for reading can be changed.
    ASSERT_EQ(S_OK, StgOpenStorage(dir.File("m.t3d").c_str(), nullptr, kRead, nullptr, 0, &root));
    EXPECT_EQ(STG_E_ACCESSDENIED, root->OpenStream("a", nullptr, kRW, 0, &s));
    EXPECT_EQ(STG_E_ACCESSDENIED, root->CreateStream("b", kRW, 0, 0, &s));
    EXPECT_EQ(STG_E_ACCESSDENIED, root->DestroyElement("a"));
    EXPECT_EQ(STG_E_ACCESSDENIED, root->RenameElement("a", "b"));
    EXPECT_EQ(S_OK, root->Commit(STGC_DEFAULT));
}

TEST(CfbStorage, DestroyAndRename)
{
    TempDir dir;
    const std::string path = dir.File("d.t3d");
    {
        Ref<IStorage> root;
        ASSERT_EQ(S_OK, StgCreateDocfile(path.c_str(), kRW, 0, &root));
        ASSERT_EQ(S_OK, PutStream(root.get(), "keep", "1"));
        ASSERT_EQ(S_OK, PutStream(root.get(), "old", "2"));
        ASSERT_EQ(S_OK, PutStream(root.get(), "gone", "3"));
        Ref<IStorage> sub;
        ASSERT_EQ(S_OK, root->CreateStorage("Sub", kRW, 0, 0, &sub));
        ASSERT_EQ(S_OK, PutStream(sub.get(), "inside", "4"));
        Ref<IStream> open;
        ASSERT_EQ(S_OK, sub->OpenStream("inside", nullptr, kRW, 0, &open));
        // Destroying a storage with an open stream in it turns that stream reverted.
        sub.Reset();
        ASSERT_EQ(S_OK, root->DestroyElement("SUB"));
        EXPECT_EQ(STG_E_REVERTED, open->Write("x", 1, nullptr));
        // The same through a transacted storage, whose elements live in its private copy.
        ASSERT_EQ(S_OK, root->CreateStorage("Tx", kRW | STGM_TRANSACTED, 0, 0, &sub));
        ASSERT_EQ(S_OK, sub->CreateStream("s", kRW, 0, 0, &open));
        ASSERT_EQ(S_OK, root->DestroyElement("Tx"));
        EXPECT_EQ(STG_E_REVERTED, open->Write("x", 1, nullptr));
        EXPECT_EQ(STG_E_REVERTED, sub->Commit(STGC_DEFAULT));
        ASSERT_EQ(S_OK, root->DestroyElement("gone"));
        EXPECT_EQ(STG_E_FILENOTFOUND, root->DestroyElement("gone"));
        EXPECT_EQ(STG_E_ACCESSDENIED, root->RenameElement("old", "KEEP"));
        EXPECT_EQ(STG_E_FILENOTFOUND, root->RenameElement("nothing", "x"));
        ASSERT_EQ(S_OK, root->RenameElement("old", "new"));
        ASSERT_EQ(S_OK, root->RenameElement("keep", "Keep"));
    }
    Ref<IStorage> root;
    ASSERT_EQ(S_OK, StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &root));
    EXPECT_EQ((std::vector<std::string>{"new", "Keep"}), List(root.get()));
    std::string got;
    ASSERT_TRUE(GetStream(root.get(), "new", got));
    EXPECT_EQ("2", got);
}

TEST(CfbStorage, TransactedRootWritesOnlyOnCommit)
{
    TempDir dir;
    const std::string path = dir.File("t.t3d");
    Ref<IStorage> root;
    ASSERT_EQ(S_OK, StgCreateDocfile(path.c_str(), kRW | STGM_TRANSACTED, 0, &root));
    ASSERT_EQ(S_OK, PutStream(root.get(), "first", "1"));
    ASSERT_EQ(S_OK, root->Commit(STGC_DEFAULT));
    ASSERT_EQ(S_OK, PutStream(root.get(), "second", "2"));
    Ref<IStream> open;
    ASSERT_EQ(S_OK, root->OpenStream("first", nullptr, kRW, 0, &open));
    ASSERT_EQ(S_OK, root->Revert());
    // Revert drops the uncommitted element and turns what was open reverted.
    EXPECT_EQ((std::vector<std::string>{"first"}), List(root.get()));
    EXPECT_EQ(STG_E_REVERTED, open->Read(nullptr, 0, nullptr));
    ASSERT_EQ(S_OK, PutStream(root.get(), "third", "3"));
    root.Reset();
    ASSERT_EQ(S_OK, StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &root));
    EXPECT_EQ((std::vector<std::string>{"first"}), List(root.get()));
}

TEST(CfbStorage, TransactedSubStorageReachesItsParentOnCommit)
{
    TempDir dir;
    const std::string path = dir.File("sub.t3d");
    Ref<IStorage> root;
    ASSERT_EQ(S_OK, StgCreateDocfile(path.c_str(), kRW, 0, &root));
    Ref<IStorage> sub;
    ASSERT_EQ(S_OK, root->CreateStorage("Sub", kRW | STGM_TRANSACTED, 0, 0, &sub));
    ASSERT_EQ(S_OK, PutStream(sub.get(), "a", "1"));
    ASSERT_EQ(S_OK, sub->Commit(STGC_DEFAULT));
    ASSERT_EQ(S_OK, PutStream(sub.get(), "b", "2"));
    ASSERT_EQ(S_OK, sub->Revert());
    EXPECT_EQ((std::vector<std::string>{"a"}), List(sub.get()));
    ASSERT_EQ(S_OK, PutStream(sub.get(), "c", "3"));
    // Released without commit: "c" never reaches the parent.
    sub.Reset();
    ASSERT_EQ(S_OK, root->OpenStorage("Sub", nullptr, kRW, nullptr, 0, &sub));
    EXPECT_EQ((std::vector<std::string>{"a"}), List(sub.get()));
    sub.Reset();
    // The direct root writes the file when it goes.
    root.Reset();
    ASSERT_EQ(S_OK, StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &root));
    ASSERT_EQ(S_OK, root->OpenStorage("Sub", nullptr, kRead, nullptr, 0, &sub));
    EXPECT_EQ((std::vector<std::string>{"a"}), List(sub.get()));
}

TEST(CfbStorage, ElementsOfAReleasedStorageTurnReverted)
{
    TempDir dir;
    const std::string path = dir.File("r.t3d");
    Ref<IStorage> root;
    ASSERT_EQ(S_OK, StgCreateDocfile(path.c_str(), kRW, 0, &root));
    Ref<IStorage> sub;
    ASSERT_EQ(S_OK, root->CreateStorage("Sub", kRW, 0, 0, &sub));
    Ref<IStream> s;
    ASSERT_EQ(S_OK, sub->CreateStream("s", kRW, 0, 0, &s));
    ASSERT_EQ(S_OK, s->Write("abc", 3, nullptr));
    // AddRef keeps an object, Release of the last reference ends it.
    EXPECT_EQ(2u, sub->AddRef());
    EXPECT_EQ(1u, sub->Release());
    IStorage* raw = sub.get();
    sub.Reset();
    (void)raw;
    STATSTG st;
    EXPECT_EQ(STG_E_REVERTED, s->Stat(&st, STATFLAG_DEFAULT));
    EXPECT_EQ(STG_E_REVERTED, s->Write("d", 1, nullptr));
    // The storage can be opened again; what was written before the release is there.
    ASSERT_EQ(S_OK, root->OpenStorage("Sub", nullptr, kRW, nullptr, 0, &sub));
    std::string got;
    ASSERT_TRUE(GetStream(sub.get(), "s", got));
    EXPECT_EQ("abc", got);
    // Releasing the root writes the file; elements still open are reverted then.
    root.Reset();
    EXPECT_EQ(STG_E_REVERTED, sub->Stat(&st, STATFLAG_DEFAULT));
    s.Reset();
    sub.Reset();
    ASSERT_EQ(S_OK, StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &root));
    ASSERT_EQ(S_OK, root->OpenStorage("Sub", nullptr, kRead, nullptr, 0, &sub));
    ASSERT_TRUE(GetStream(sub.get(), "s", got));
    EXPECT_EQ("abc", got);
}

TEST(CfbStorage, CopyToMergesIntoAnotherFile)
{
    TempDir dir;
    Ref<IStorage> from;
    ASSERT_EQ(S_OK, StgCreateDocfile(dir.File("a.pob").c_str(), kRW, 0, &from));
    ASSERT_EQ(S_OK, PutStream(from.get(), "x", Pattern(5000, 9)));
    ASSERT_EQ(S_OK, PutStream(from.get(), "skip", "no"));
    Ref<IStorage> sub;
    ASSERT_EQ(S_OK, from->CreateStorage("Bitmaps", kRW, 0, 0, &sub));
    ASSERT_EQ(S_OK, PutStream(sub.get(), "Chair_BMP", "bmp"));
    sub.Reset();
    Ref<IStorage> to;
    ASSERT_EQ(S_OK, StgCreateDocfile(dir.File("b.pob").c_str(), kRW, 0, &to));
    ASSERT_EQ(S_OK, PutStream(to.get(), "x", "old"));
    ASSERT_EQ(S_OK, to->CreateStorage("Bitmaps", kRW, 0, 0, &sub));
    ASSERT_EQ(S_OK, PutStream(sub.get(), "Other_BMP", "o"));
    sub.Reset();
    const char* exclude[] = {"SKIP", nullptr};
    ASSERT_EQ(S_OK, from->CopyTo(0, nullptr, exclude, to.get()));
    EXPECT_EQ((std::vector<std::string>{"x", "Bitmaps/"}), List(to.get()));
    std::string got;
    ASSERT_TRUE(GetStream(to.get(), "x", got));
    EXPECT_EQ(Pattern(5000, 9), got);
    ASSERT_EQ(S_OK, to->OpenStorage("Bitmaps", nullptr, kRead, nullptr, 0, &sub));
    EXPECT_EQ((std::vector<std::string>{"Chair_BMP", "Other_BMP"}), List(sub.get()));
}

} // namespace
