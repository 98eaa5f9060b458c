// Scope: reading files made by another tool (cfb_fixture.py, built by hand from the format's
// layout), and damaged files: each damage gives an error code, never a crash or a hang.
#include "OleTestUtil.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

using namespace zr::test;

namespace
{

TEST(CfbSource, FilesFromAnotherWriterOpen)
{
    TempDir dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"3", "--big"}, std::vector<std::string>{"4"}})
    {
        SCOPED_TRACE(args[0]);
        const std::string file = dir.File("fixture.cfb");
        const std::string list = dir.File("fixture.txt");
        std::vector<std::string> all{file, list};
        all.insert(all.end(), args.begin(), args.end());
        ASSERT_EQ(0, RunScript("cfb_fixture.py", all));
        Ref<IStorage> root;
        ASSERT_EQ(S_OK, StgOpenStorage(file.c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE,
                                       nullptr, 0, &root));
        EXPECT_EQ(ReadManifest(list), Describe(root.get()));
        Ref<IStorage> objects;
        ASSERT_EQ(S_OK, root->OpenStorage("objects", nullptr, kRead, nullptr, 0, &objects));
        STATSTG st;
        ASSERT_EQ(S_OK, objects->Stat(&st, STATFLAG_DEFAULT));
        EXPECT_EQ(0x04030201u, st.clsid.Data1);
        root.Reset();
        objects.Reset();

        // Changed and saved by us, the file still reads the same in olefile.
        ASSERT_EQ(S_OK, StgOpenStorage(file.c_str(), nullptr, kRW, nullptr, 0, &root));
        ASSERT_EQ(S_OK, PutStream(root.get(), "Added", "added"));
        ASSERT_EQ(S_OK, root->Commit(STGC_DEFAULT));
        root.Reset();
        std::vector<std::string> manifest = ReadManifest(list);
        manifest.push_back("F\tAdded\t5\t" +
                           []
                           {
                               char hex[9];
                               std::snprintf(hex, sizeof hex, "%08x", Crc32("added"));
                               return std::string(hex);
                           }());
        WriteManifest(list, manifest);
        EXPECT_EQ(0, RunScript("cfb_check.py", {file, list}));
    }
}

// A small file of known layout (version 3, written by this library): sector 0 is the FAT,
// 1 the directory, 2 the mini FAT, 3 the mini stream, 4 to 13 the stream "Big" (5000 bytes);
// directory entries: 0 root, 1 "Big", 2 "Small". Sector s lies at (s + 1) * 512.
std::string KnownFile(const TempDir& dir)
{
    const std::string path = dir.File("known.cfb");
    Ref<IStorage> root;
    EXPECT_EQ(S_OK, StgCreateDocfile(path.c_str(), kRW, 0, &root));
    EXPECT_EQ(S_OK, PutStream(root.get(), "Big", Pattern(5000, 1)));
    EXPECT_EQ(S_OK, PutStream(root.get(), "Small", Pattern(100, 2)));
    root.Reset();
    return ReadFile(path);
}

void Put32(std::string& s, std::size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + i] = static_cast<char>(v >> (8 * i));
}

TEST(CfbSource, DamageGivesAnErrorCode)
{
    TempDir dir;
    const std::string good = KnownFile(dir);
    ASSERT_EQ(512u * 15, good.size());
    const std::size_t fat = 512, entries = 1024;
    struct Case
    {
        const char* what;
        void (*damage)(std::string&);
        HRESULT open;
        HRESULT stream; // of opening "Big"
    };
    const Case cases[] = {
        {"no signature", [](std::string& s) { s[0] = 'X'; }, STG_E_FILEALREADYEXISTS, S_OK},
        {"too short", [](std::string& s) { s.resize(100); }, STG_E_FILEALREADYEXISTS, S_OK},
        {"unknown version", [](std::string& s) { s[26] = 5; }, STG_E_INVALIDHEADER, S_OK},
        {"wrong sector size", [](std::string& s) { s[30] = 12; }, STG_E_INVALIDHEADER, S_OK},
        {"byte order", [](std::string& s) { s[28] = 0; }, STG_E_INVALIDHEADER, S_OK},
        {"FAT count too large", [](std::string& s) { Put32(s, 44, 0x40000000); },
         STG_E_DOCFILECORRUPT, S_OK},
        {"FAT sector outside", [](std::string& s) { Put32(s, 76, 900); }, STG_E_DOCFILECORRUPT,
         S_OK},
        {"directory outside", [](std::string& s) { Put32(s, 48, 0xFFFFFF00); },
         STG_E_DOCFILECORRUPT, S_OK},
        {"directory chain loops", [](std::string& s) { Put32(s, fat + 4 * 1, 1); },
         STG_E_DOCFILECORRUPT, S_OK},
        {"DIFAT chain outside",
         [](std::string& s)
         {
             Put32(s, 44, 200);
             Put32(s, 68, 7777);
         },
         STG_E_DOCFILECORRUPT, S_OK},
        {"root is no root", [](std::string& s) { s[entries + 66] = 1; }, STG_E_DOCFILECORRUPT,
         S_OK},
        {"sibling tree loops", [](std::string& s) { Put32(s, entries + 128 + 72, 1); },
         STG_E_DOCFILECORRUPT, S_OK},
        {"child outside the directory", [](std::string& s) { Put32(s, entries + 76, 5000); },
         STG_E_DOCFILECORRUPT, S_OK},
        {"odd name length", [](std::string& s) { s[entries + 128 + 64] = 7; }, STG_E_DOCFILECORRUPT,
         S_OK},
        {"unknown entry type", [](std::string& s) { s[entries + 128 + 66] = 9; },
         STG_E_DOCFILECORRUPT, S_OK},
        {"stream larger than the file",
         [](std::string& s) { Put32(s, entries + 128 + 120, 0x7FFFFFFF); }, STG_E_DOCFILECORRUPT,
         S_OK},
        {"stream chain loops", [](std::string& s) { Put32(s, fat + 4 * 8, 5); }, S_OK,
         STG_E_DOCFILECORRUPT},
        {"stream chain ends early", [](std::string& s) { Put32(s, fat + 4 * 8, 0xFFFFFFFE); }, S_OK,
         STG_E_DOCFILECORRUPT},
        {"stream starts outside", [](std::string& s) { Put32(s, entries + 128 + 116, 0xFFFFFF00); },
         S_OK, STG_E_DOCFILECORRUPT},
        {"cut after the header", [](std::string& s) { s.resize(512 * 6); }, STG_E_DOCFILECORRUPT,
         S_OK},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        c.damage(bytes);
        const std::string path = dir.File("damaged.cfb");
        WriteFile(path, bytes);
        Ref<IStorage> root;
        ASSERT_EQ(c.open, StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &root));
        if (FAILED(c.open))
        {
            EXPECT_FALSE(root);
            continue;
        }
        Ref<IStream> s;
        EXPECT_EQ(c.stream, root->OpenStream("Big", nullptr, kRead, 0, &s));
    }
}

// Offset of the directory entry whose name is `name` (ASCII), found by its UTF-16 bytes.
std::size_t EntryOf(const std::string& file, const std::string& name)
{
    std::string utf16;
    for (char c : name)
        utf16 += std::string{c, '\0'};
    utf16 += std::string(2, '\0');
    std::size_t at = file.find(utf16);
    return at == std::string::npos || at % 128 != 0 ? std::string::npos : at;
}

void Put64(std::string& s, std::size_t at, uint64_t v)
{
    Put32(s, at, static_cast<uint32_t>(v));
    Put32(s, at + 4, static_cast<uint32_t>(v >> 32));
}

// Version 4 files hold 64-bit stream sizes: no size, however near 2^64, may wrap the sector
// count and let a read run past the chain.
TEST(CfbSource, SizesBeyondTheFileAreRefused)
{
    TempDir dir;
    const std::string path = dir.File("v4.cfb");
    {
        Ref<IStorage> root;
        STGOPTIONS options;
        options.usVersion = 1;
        options.ulSectorSize = 4096;
        ASSERT_EQ(S_OK, StgCreateStorageEx(path.c_str(), STGM_CREATE | kRW, STGFMT_DOCFILE, 0,
                                           &options, nullptr, &root));
        ASSERT_EQ(S_OK, PutStream(root.get(), "Big", Pattern(10000, 3)));
        ASSERT_EQ(S_OK, PutStream(root.get(), "Small", Pattern(100, 4)));
    }
    const std::string good = ReadFile(path);
    ASSERT_EQ(0, good.size() % 4096);
    ASSERT_EQ(4, good[26]);
    const std::size_t big = EntryOf(good, "Big"), small = EntryOf(good, "Small");
    ASSERT_NE(std::string::npos, big);
    ASSERT_NE(std::string::npos, small);
    const uint64_t fileSectors = good.size() / 4096 - 1;
    const struct
    {
        const char* what;
        std::size_t entry;
        uint64_t size;
    } cases[] = {
        {"all ones", big, 0xFFFFFFFFFFFFFFFFull},
        {"2^64 - 4095", big, 0ull - 4095},
        {"2^64 - 1 sector", big, 0ull - 4096},
        {"one sector more than the file", big, (fileSectors + 1) * 4096},
        {"small stream beyond the mini stream", small, 4000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        Put64(bytes, c.entry + 120, c.size);
        const std::string damaged = dir.File("damaged.cfb");
        WriteFile(damaged, bytes);
        Ref<IStorage> root;
        HRESULT hr = StgOpenStorage(damaged.c_str(), nullptr, kRead, nullptr, 0, &root);
        if (SUCCEEDED(hr))
        {
            Ref<IStream> s;
            hr = root->OpenStream(c.entry == big ? "Big" : "Small", nullptr, kRead, 0, &s);
            if (SUCCEEDED(hr))
            {
                char buffer[4096];
                ULONG got = 0;
                while (SUCCEEDED(hr = s->Read(buffer, sizeof buffer, &got)) && got > 0)
                {
                }
            }
        }
        EXPECT_EQ(STG_E_DOCFILECORRUPT, hr);
    }
}

// Reads everything that opens below a storage, ignoring the errors; gives the bytes read.
std::size_t ReadAll(IStorage* stg, int depth = 0)
{
    std::size_t total = 0;
    Ref<IEnumSTATSTG> e;
    if (depth > 200 || FAILED(stg->EnumElements(0, nullptr, 0, &e)))
        return 0;
    STATSTG st;
    char buffer[8192];
    while (e->Next(1, &st, nullptr) == S_OK)
    {
        if (st.type == STGTY_STORAGE)
        {
            Ref<IStorage> sub;
            if (SUCCEEDED(stg->OpenStorage(st.pwcsName.c_str(), nullptr, kRead, nullptr, 0, &sub)))
                total += ReadAll(sub.get(), depth + 1);
            continue;
        }
        Ref<IStream> s;
        if (FAILED(stg->OpenStream(st.pwcsName.c_str(), nullptr, kRead, 0, &s)))
            continue;
        ULONG got = 0;
        while (SUCCEEDED(s->Read(buffer, sizeof buffer, &got)) && got > 0)
            total += got;
    }
    return total;
}

TEST(CfbSource, RandomDamageNeverCrashesOrHangs)
{
    TempDir dir;
    const std::string path = dir.File("base.cfb");
    {
        Ref<IStorage> root;
        ASSERT_EQ(S_OK, StgCreateDocfile(path.c_str(), kRW, 0, &root));
        std::vector<std::pair<std::string, std::string>> files;
        for (int i = 0; i < 12; ++i)
            files.emplace_back((i % 3 ? "S" + std::to_string(i % 4) + "/" : std::string()) +
                                   "stream" + std::to_string(i),
                               Pattern(static_cast<std::size_t>(i * i * 97), i));
        files.emplace_back("Deep/er/est/x", Pattern(5000, 77));
        ASSERT_EQ(S_OK, Populate(root.get(), files, nullptr));
    }
    const std::string good = ReadFile(path);
    std::mt19937 rng(12345);
    const std::string damaged = dir.File("damaged.cfb");
    const auto start = std::chrono::steady_clock::now();
    int opened = 0;
    const int rounds = 3000;
    for (int round = 0; round < rounds; ++round)
    {
        std::string bytes = good;
        int kind = round % 4;
        if (kind == 3)
            bytes.resize(rng() % bytes.size());
        else
        {
            // Mostly the structure at the front (header, FAT, directory), sometimes anywhere.
            std::size_t span = kind == 2 ? bytes.size() : std::min<std::size_t>(bytes.size(), 3072);
            int flips = 1 + static_cast<int>(rng() % 8);
            for (int k = 0; k < flips; ++k)
            {
                std::size_t at = rng() % span;
                if (rng() % 2)
                    bytes[at] = static_cast<char>(bytes[at] ^ (1 << (rng() % 8)));
                else
                    bytes[at] = static_cast<char>(rng() % 4 == 0 ? 0xFF : rng());
            }
        }
        WriteFile(damaged, bytes);
        Ref<IStorage> root;
        if (SUCCEEDED(StgOpenStorage(damaged.c_str(), nullptr, kRead, nullptr, 0, &root)))
        {
            ++opened;
            ReadAll(root.get());
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // About a second on an idle machine; the bound only catches a reader that hangs, so it
    // leaves room for a loaded build machine.
    EXPECT_LT(seconds, 120.0);
    // Some damage leaves the file readable, so the readers behind the open ran as well.
    EXPECT_GT(opened, rounds / 10);
}

} // namespace
