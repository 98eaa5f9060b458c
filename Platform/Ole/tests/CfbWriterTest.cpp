// Scope: files written by this library, checked by an independent reader (olefile, through
// cfb_check.py): structure, bytes, sibling trees, both versions, and files saved again.
#include "OleTestUtil.h"

#include <gtest/gtest.h>

using namespace zr::test;

namespace
{

using Files = std::vector<std::pair<std::string, std::string>>;

// Boundary sizes of the mini stream and of sectors, nested storages and names that need
// UTF-16 and the case rule.
Files SampleFiles()
{
    Files files;
    const std::size_t sizes[] = {0, 1, 63, 64, 65, 4095, 4096, 4097, 511, 512, 513, 70000};
    unsigned seed = 1;
    for (std::size_t n : sizes)
        files.emplace_back("Sizes/s" + std::to_string(n), Pattern(n, seed++));
    files.emplace_back("ModelInfo", Pattern(300, 40));
    files.emplace_back("Classes", Pattern(5000, 41));
    files.emplace_back("\x05"
                       "DocumentSummaryInformation",
                       Pattern(200, 42));
    files.emplace_back("Objects/Stuhl \xC3\x84rger", Pattern(100, 43));
    files.emplace_back("Objects/stuhl b", Pattern(9000, 44));
    files.emplace_back("Bitmaps/Chair_BMP", Pattern(6000, 45));
    for (int i = 0; i < 40; ++i)
        files.emplace_back("GlobalVars/Storage" + std::to_string(i), Pattern(i * 37, 50 + i));
    files.emplace_back("A/B/C/D/deep", "deep");
    return files;
}

void CheckWithOlefile(const std::string& file, const std::vector<std::string>& manifest)
{
    const std::string list = file + ".txt";
    WriteManifest(list, manifest);
    EXPECT_EQ(0, RunScript("cfb_check.py", {file, list})) << file;
}

TEST(CfbWriter, OlefileReadsWhatWeWrite)
{
    TempDir dir;
    struct Case
    {
        const char* name;
        ULONG sectorSize;
        bool big;
    };
    // The 8 MiB stream needs more FAT sectors than the header lists (the DIFAT).
    for (const Case& c :
         {Case{"v3.t3d", 512, false}, Case{"v3big.t3d", 512, true}, Case{"v4.t3d", 4096, false}})
    {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        Files files = SampleFiles();
        if (c.big)
            files.emplace_back("Huge", Pattern(8u << 20, 99));
        std::vector<std::string> manifest;
        {
            Ref<IStorage> root;
            STGOPTIONS options;
            options.ulSectorSize = c.sectorSize;
            ASSERT_EQ(S_OK, StgCreateStorageEx(path.c_str(), kRW, STGFMT_DOCFILE, 0, &options,
                                               nullptr, &root));
            ASSERT_EQ(S_OK, Populate(root.get(), files, &manifest));
        }
        const std::string bytes = ReadFile(path);
        ASSERT_GE(bytes.size(), 512u);
        EXPECT_EQ(c.sectorSize == 4096 ? 4 : 3, bytes[26]);
        EXPECT_EQ(0u, bytes.size() % c.sectorSize);
        CheckWithOlefile(path, manifest);
        Ref<IStorage> root;
        ASSERT_EQ(S_OK, StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &root));
        EXPECT_EQ(manifest, Describe(root.get()));
    }
}

TEST(CfbWriter, SavingAnExistingFileAgainKeepsUntouchedStreams)
{
    TempDir dir;
    const std::string path = dir.File("again.pob");
    Files files = SampleFiles();
    {
        Ref<IStorage> root;
        ASSERT_EQ(S_OK, StgCreateDocfile(path.c_str(), kRW, 0, &root));
        ASSERT_EQ(S_OK, Populate(root.get(), files, nullptr));
    }
    // Open for writing as the archive does, replace one stream, drop one, add one.
    {
        Ref<IStorage> root;
        ASSERT_EQ(S_OK, StgOpenStorage(path.c_str(), nullptr, kRW, nullptr, 0, &root));
        ASSERT_EQ(S_OK, root->DestroyElement("Bitmaps"));
        Files changes{{"Objects/stuhl b", Pattern(20000, 7)}, {"New/one", "1"}};
        ASSERT_EQ(S_OK, Populate(root.get(), changes, nullptr));
        ASSERT_EQ(S_OK, root->Commit(STGC_DEFAULT));
    }
    std::erase_if(files, [](const auto& f) { return f.first.starts_with("Bitmaps/"); });
    for (auto& f : files)
        if (f.first == "Objects/stuhl b")
            f.second = Pattern(20000, 7);
    files.emplace_back("New/one", "1");
    TempDir scratch;
    std::vector<std::string> manifest;
    {
        Ref<IStorage> model;
        ASSERT_EQ(S_OK, StgCreateDocfile(scratch.File("m").c_str(), kRW, 0, &model));
        ASSERT_EQ(S_OK, Populate(model.get(), files, &manifest));
    }
    CheckWithOlefile(path, manifest);
}

} // namespace
