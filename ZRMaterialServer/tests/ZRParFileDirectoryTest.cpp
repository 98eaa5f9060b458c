// Scope: the catalogue directory's cache bytes: made without an archive they equal what the
// archive writes, and records read back in one pass give the same names and the same bytes.
#include "CArchive.h"
#include "CException.h"
#include "CMemFile.h"
#include "MaterialTestSupport.h"
#include "ZRParFile.h"
#include "ZRParFileDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace zr::test;

namespace
{
class CacheBytesTest : public MaterialFolderTest
{
protected:
    void Catalogue(ZRParFileDirectory& files, const std::string& file,
                   const std::vector<std::string>& names)
    {
        WriteBytes(Path(file), ParCatalogueText(names));
        auto par = std::make_unique<ZRParFile>(ZPath(file));
        ASSERT_TRUE(par->LoadDirectory(false));
        ASSERT_TRUE(files.AddParFile(par.get()));
        par.release();
    }

    static std::string ArchiveBytes(ZRParFileDirectory& files)
    {
        CMemFile memory;
        CArchive archive(&memory, CArchive::store, 4096);
        files.Serialize(archive);
        archive.Close();
        const ULONGLONG size = memory.GetLength();
        BYTE* data = memory.Detach();
        std::string bytes(reinterpret_cast<const char*>(data), size_t(size));
        std::free(data);
        return bytes;
    }

    static std::vector<std::string> Names(const ZRParFileDirectory& files)
    {
        std::vector<std::string> out;
        for (const auto& entry : files)
            for (const ZRParFileEntry& e : entry.second->GetEntries())
                out.push_back(std::string(e.m_strName.GetString()) + "@" +
                              std::to_string(e.m_nOffset));
        return out;
    }
};
} // namespace

TEST_F(CacheBytesTest, BytesEqualTheArchivesAndReadBackTheSame)
{
    ZRParFileDirectory files;
    // Short and long (two-byte length) names, ASCII and Windows-1252 text, an empty catalogue.
    Catalogue(files, "Holz/Eiche.par", {"Eiche_hell", std::string(300, 'E'), "Buche"});
    Catalogue(files, "Stein/Granit.par", {"Wei\xDF", "Gr\xFCn", "Schwarz"});
    Catalogue(files, "leer.par", {});
    const std::string bytes = files.SaveCache();
    EXPECT_EQ(ArchiveBytes(files), bytes);

    ZRParFileDirectory read;
    read.LoadCache(std::make_shared<const std::string>(bytes), "cache");
    EXPECT_EQ(bytes, read.SaveCache());
    EXPECT_EQ(bytes, ArchiveBytes(read));
    EXPECT_EQ(Names(files), Names(read));

    // Records of names in the narrow form stay in the cache's bytes; a name in the wide form
    // is read into a string and written back in the narrow form.
    std::vector<bool> kept;
    ZRParFileDirectory again;
    again.LoadCache(std::make_shared<const std::string>(bytes), "cache");
    for (const auto& entry : again)
    {
        std::shared_ptr<const std::string> cached;
        uint32_t begin = 0, end = 0, count = 0;
        kept.push_back(entry.second->GetCachedNames(cached, begin, end, count));
    }
    EXPECT_EQ((std::vector<bool>{true, true, true}), kept);
    std::string wide("\x01\0\0\0\x01\0\0\0\x05/a.par", 14);
    wide += std::string(8, '\0') + std::string("\x01\0\0\0", 4);
    wide += std::string("\xff\xfe\xff\x02" "O\0k\0" "\x07\0\0\0", 12);
    ZRParFileDirectory wideRead;
    wideRead.LoadCache(std::make_shared<const std::string>(wide), "cache");
    ASSERT_EQ(1u, wideRead.size());
    std::shared_ptr<const std::string> cached;
    uint32_t begin = 0, end = 0, count = 0;
    EXPECT_FALSE(wideRead.begin()->second->GetCachedNames(cached, begin, end, count));
    EXPECT_EQ((std::vector<std::string>{"Ok@7"}), Names(wideRead));
    std::string narrow("\x01\0\0\0\x01\0\0\0\x05/a.par", 14);
    narrow += std::string(8, '\0') + std::string("\x01\0\0\0\x02Ok\x07\0\0\0", 11);
    EXPECT_EQ(narrow, wideRead.SaveCache());
}

TEST_F(CacheBytesTest, DamagedBytesThrowAndLeaveNothing)
{
    ZRParFileDirectory files;
    Catalogue(files, "a.par", {"A1", "A2"});
    const std::string bytes = files.SaveCache();
    for (size_t cut : {size_t(0), size_t(7), bytes.size() / 2, bytes.size() - 1})
    {
        ZRParFileDirectory read;
        EXPECT_THROW(read.LoadCache(std::make_shared<const std::string>(bytes.substr(0, cut)), "c"),
                     CArchiveException)
            << cut;
        EXPECT_TRUE(read.empty()) << cut;
    }
}
