// The manager's family cache: FamilyCache.dat byte by byte (and decoded by an independent
// reader), damaged and stale cache files, the scan that asks before it rebuilds, a cancelled
// rebuild, the cache file setting, reset, and the updates after catalogue files are saved.
#include "CatalogTestFixture.h"
#include "ByteHelpers.h"
#include "CrossCheck.h"
#include "RegistryInfo.h"
#include "ZRBaseApplication.h"
#include "ZRCatalogDir.h"
#include "ZRCatalogFile.h"
#include "ZRCatalogMgr.h"
#include "ZRFamilyMaps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using zr::test::Bytes;
using zr::test::CatalogTest;
using zr::test::TempFolder;

namespace
{
std::string Text(const ZRString& text)
{
    return std::string(static_cast<const char*>(text));
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = char(std::tolower((unsigned char)c));
    return text;
}

class TestCatalogMgr : public ZRCatalogMgr
{
public:
    using ZRCatalogMgr::GetFamilyCacheFileName;
    using ZRCatalogMgr::LoadFamilyCache;
    using ZRCatalogMgr::RebuildFamilyCache;
    using ZRCatalogMgr::SaveFamilyCache;
};

// The stored forms of the cache file's fields.
Bytes Int(int32_t value)
{
    const auto v = uint32_t(value);
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

Bytes Str(const std::string& text)
{
    Bytes length;
    if (text.size() < 0xFF)
        length = {uint8_t(text.size())};
    else
        length = {0xFF, uint8_t(text.size()), uint8_t(text.size() >> 8)};
    return zr::test::Concat({length, zr::test::Text(text)});
}

class ZRFamilyCacheTest : public CatalogTest
{
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        root = temp.File("Root");
        MakeFolder(root + "/Living");
        MakeFolder(root + "/Kitchen");
        WriteMembers(root + "/Living/Seats.pob",
                     {{"Armchair", "Seating", "Chair", "A"}, {"Stool", "Seating", "chair", "b"}});
        WriteMembers(root + "/Living/Plain.pob", {{"Table", "", "", ""}});
        WriteMembers(root + "/Kitchen/Doors.pob", {{"Glass", "", "Door", "G"}});
        SetMainRoot(root);
        app = std::make_unique<ZRBaseApplication>("CatalogTest");
    }
    void TearDown() override
    {
        app->SetCatalogMgr(nullptr);
        app.reset();
        CatalogTest::TearDown();
    }

    static void SetMainRoot(const std::string& path)
    {
        RegistryInfo registry;
        registry.SetValue(ZRCatalogMgr::DirectoriesKey, "CatRoot", "");
        registry.SetValue(ZRCatalogMgr::DirectoriesKey, "CatMainRoot", path.c_str());
    }
    static void SetRescan(bool rescan)
    {
        RegistryInfo().SetValue(ZRCatalogMgr::FamilyBrowserKey, "RescanFamilies", rescan);
    }
    static bool Rescan()
    {
        bool rescan = false;
        RegistryInfo().GetValue(ZRCatalogMgr::FamilyBrowserKey, "RescanFamilies", rescan, false,
                                false);
        return rescan;
    }
    static void SwitchOff(unsigned message)
    {
        RegistryInfo().SetValue(ZRMessage::GetKeyString(nullptr, message), "FlagValue", 1);
    }
    std::string CacheFile() const { return root + "/FamilyCache.dat"; }
    std::string BackupFile() const { return root + "/FamilyCache.bak"; }
    // What the independent reader makes of the cache file.
    std::string Decoded(const std::string& path, int& status) const
    {
        return zr::test::RunProgram(
            {zr::test::Python(), std::string(ZR_CATALOG_TEST_DIR) + "/family_cache_dump.py", path},
            status);
    }
    std::string Icon(const std::string& file, const char* object) const
    {
        std::unique_ptr<ZRCatalogFile> opened(new ZRCatalogFile());
        opened->Init("Icon", file.c_str(), "", false, false, nullptr);
        ZRCatalogObjectHeader* header = opened->FindObject(object);
        if (!header)
            return std::string();
        // The picture's stream name names the file as the manager's folder spells it.
        const std::string icon = Text(header->IconFileName());
        return icon.substr(icon.find(';'));
    }

    TempFolder temp;
    std::string root;
    std::unique_ptr<ZRBaseApplication> app;
};
} // namespace

TEST_F(ZRFamilyCacheTest, RebuiltCacheFileHoldsEveryFamilyInKeyOrder)
{
    TestCatalogMgr manager;
    app->SetCatalogMgr(&manager);
    ASSERT_TRUE(manager.RebuildFamilyCache(nullptr));
    EXPECT_FALSE(manager.IsFamilyCacheLoaded()); // the caller sets it
    ASSERT_TRUE(manager.SaveFamilyCache());

    const std::string lowRoot = Lower(root);
    const std::string seatsIcon =
        lowRoot + "\\Living\\Seats.pob" + Icon(root + "/Living/Seats.pob", "Armchair");
    const std::string doorsIcon =
        lowRoot + "\\Kitchen\\Doors.pob" + Icon(root + "/Kitchen/Doors.pob", "Glass");
    const Bytes expected =
        zr::test::Concat({Int(1), Int(2),
                          // Kitchen\Doors before Living\Seats.
                          Str("Kitchen\\Doors"), Int(1), Str("EMPTY"), Int(1), Int(1), Str("G"),
                          Str("DOOR"), Str(doorsIcon), Str("Living\\Seats"), Int(1), Str("SEATING"),
                          Int(1), Int(2), Str("A"), Str("B"), Str("CHAIR"), Str(seatsIcon)});
    EXPECT_EQ(zr::test::ToHex(zr::test::FileBytes(CacheFile())), zr::test::ToHex(expected));

    int status = -1;
    const std::string decoded = Decoded(CacheFile(), status);
    EXPECT_EQ(status, 0) << decoded;
    EXPECT_EQ(decoded, "version 1\n"
                       "entry Kitchen\\Doors\n"
                       "  group EMPTY\n"
                       "    family DOOR icon " +
                           doorsIcon +
                           " indexes G\n"
                           "entry Living\\Seats\n"
                           "  group SEATING\n"
                           "    family CHAIR icon " +
                           seatsIcon + " indexes A,B\n");
}

TEST_F(ZRFamilyCacheTest, CacheFileOfAnyVersionLoadsAndIsWrittenBackTheSame)
{
    // A 300-character icon name takes the long length prefix.
    const std::string longIcon(300, 'x');
    const auto file = [&](int version)
    {
        return zr::test::Concat({Int(version), Int(1), Str("Living\\Seats"), Int(2), Str("EMPTY"),
                                 Int(1), Int(1), Str("1"), Str("BENCH"), Str("b.bmp"),
                                 Str("SEATING"), Int(1), Int(2), Str("A"), Str("B"), Str("CHAIR"),
                                 Str(longIcon)});
    };
    ASSERT_EQ(file(1)[4 + 4 + 13 + 4 + 6 + 4 + 4 + 2 + 6 + 6 + 8 + 4 + 4 + 2 + 2 + 6], 0xFF);
    zr::test::WriteFileBytes(CacheFile(), file(2));

    TestCatalogMgr manager;
    app->SetCatalogMgr(&manager);
    ASSERT_TRUE(manager.LoadFamilyCache());
    EXPECT_TRUE(manager.IsFamilyCacheLoaded());
    auto* seats =
        dynamic_cast<ZRCatalogFile*>(manager.FindCatalogDir("Living")->FindCatalog("Seats"));
    ASSERT_NE(seats, nullptr);
    const ZRFamilyGroupInfoMap* index = seats->FamilyIndex();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(manager.FamilyCache().Find("Living\\Seats"), index);
    EXPECT_EQ(Text(index->at("SEATING")->at("CHAIR")->icon), longIcon);
    EXPECT_EQ(index->at("EMPTY")->at("BENCH")->indexes.size(), 1u);
    EXPECT_TRUE(seats->HasFamilyGroup(""));

    ASSERT_TRUE(manager.SaveFamilyCache());
    EXPECT_EQ(zr::test::ToHex(zr::test::FileBytes(CacheFile())), zr::test::ToHex(file(1)));
    int status = -1;
    EXPECT_NE(Decoded(CacheFile(), status).find("family CHAIR icon " + longIcon + " indexes A,B"),
              std::string::npos);
    EXPECT_EQ(status, 0);
}

TEST_F(ZRFamilyCacheTest, DamagedOrStaleCacheFilesFailToLoad)
{
    const Bytes good =
        zr::test::Concat({Int(1), Int(1), Str("Living\\Seats"), Int(1), Str("SEATING"), Int(1),
                          Int(1), Str("A"), Str("CHAIR"), Str("icon")});
    struct Case
    {
        const char* what;
        Bytes bytes;
        bool loads;
    } cases[] = {
        {"good", good, true},
        {"cut in the last string", Bytes(good.begin(), good.end() - 2), false},
        {"cut after the count", Bytes(good.begin(), good.begin() + 8), false},
        {"empty", {}, false},
        {"huge file count", zr::test::Concat({Int(1), Int(0x7FFFFFFF), Str("x")}), false},
        {"negative group count", zr::test::Concat({Int(1), Int(1), Str("Living\\Seats"), Int(-5)}),
         false},
        {"huge index count",
         zr::test::Concat({Int(1), Int(1), Str("Living\\Seats"), Int(1), Str("G"), Int(1),
                           Int(0x40000000), Str("A")}),
         false},
        {"string longer than the file",
         zr::test::Concat({Int(1), Int(1), Bytes{0xFF, 0xFE, 0x7F}, Str("abc")}), false},
        // A catalogue the manager does not know is passed over.
        {"unknown catalogue", zr::test::Concat({Int(1), Int(1), Str("Nowhere\\Seats"), Int(0)}),
         true},
        // A file missing from a known catalogue makes the cache stale.
        {"missing file", zr::test::Concat({Int(1), Int(1), Str("Living\\Gone"), Int(0)}), false},
    };
    TestCatalogMgr manager;
    app->SetCatalogMgr(&manager);
    for (const Case& c : cases)
    {
        zr::test::WriteFileBytes(CacheFile(), c.bytes);
        EXPECT_EQ(manager.LoadFamilyCache(), c.loads) << c.what;
        EXPECT_EQ(manager.IsFamilyCacheLoaded(), c.loads) << c.what;
    }
    std::filesystem::remove(CacheFile());
    EXPECT_FALSE(manager.LoadFamilyCache());
}

TEST_F(ZRFamilyCacheTest, StaleCacheIsRebuiltOnceTheUserAgrees)
{
    zr::test::WriteFileBytes(CacheFile(),
                             zr::test::Concat({Int(1), Int(1), Str("Living\\Gone"), Int(0)}));
    TestCatalogMgr manager;
    app->SetCatalogMgr(&manager);

    // Cancel: nothing is rebuilt, whatever is on disk is used.
    host.answer = IDCANCEL;
    EXPECT_TRUE(manager.ScanForFamilies(nullptr, false, false));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].style & 0xFu, unsigned(MB_OKCANCEL));
    EXPECT_EQ(host.dialogs, 0);
    EXPECT_FALSE(manager.IsFamilyCacheLoaded());

    // OK: the question before a requested rebuild, then the rebuild with its wait dialog.
    host.answer = IDOK;
    host.messages.clear();
    EXPECT_TRUE(manager.ScanForFamilies(nullptr, false, false));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, Text(ZRString(ZRCatalogMgr::RebuildText)));
    EXPECT_EQ(host.dialogs, 1);
    EXPECT_TRUE(host.cancelButton);
    EXPECT_EQ(host.range, std::make_pair(0, 2));
    EXPECT_TRUE(manager.IsFamilyCacheLoaded());
    EXPECT_FALSE(Rescan());
    int status = -1;
    const std::string decoded = Decoded(CacheFile(), status);
    EXPECT_EQ(decoded.find("Gone"), std::string::npos);
    EXPECT_NE(decoded.find("entry Living\\Seats"), std::string::npos);
    // The stale file is kept as the backup.
    EXPECT_EQ(zr::test::FileBytes(BackupFile()).size(), 4u + 4u + 12u + 4u);

    // Loaded and not asked for: nothing happens.
    host.messages.clear();
    EXPECT_TRUE(manager.ScanForFamilies(nullptr, false, false));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.dialogs, 1);
}

TEST_F(ZRFamilyCacheTest, ForcedScanWithItsMessageOffRebuildsWithoutAsking)
{
    SwitchOff(ZRCatalogMgr::ForcedRebuildMessage);
    TestCatalogMgr manager;
    app->SetCatalogMgr(&manager);
    EXPECT_TRUE(manager.ScanForFamilies(nullptr, true, false));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.dialogs, 1);
    EXPECT_TRUE(manager.IsFamilyCacheLoaded());
    EXPECT_EQ(manager.FamilyCache().Size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(CacheFile()));
}

TEST_F(ZRFamilyCacheTest, CancelledRebuildPutsThePreviousCacheBack)
{
    TestCatalogMgr manager;
    app->SetCatalogMgr(&manager);
    ASSERT_TRUE(manager.RebuildFamilyCache(nullptr));
    ASSERT_TRUE(manager.SaveFamilyCache());
    const Bytes previous = zr::test::FileBytes(CacheFile());

    SetRescan(true);
    host.positions.clear();
    host.cancelAfter = 2; // the first position, then the first catalogue
    EXPECT_TRUE(manager.ScanForFamilies(nullptr, false, false));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.positions.size(), 2u);
    EXPECT_EQ(zr::test::FileBytes(CacheFile()), previous);
    EXPECT_EQ(zr::test::FileBytes(BackupFile()), previous);
    // The previous file was loaded again; the request stays for the next scan.
    EXPECT_TRUE(manager.IsFamilyCacheLoaded());
    EXPECT_EQ(manager.FamilyCache().Size(), 2u);
    EXPECT_TRUE(Rescan());

    host.cancelAfter = -1;
    EXPECT_TRUE(manager.ScanForFamilies(nullptr, false, false));
    EXPECT_FALSE(Rescan());
    EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(ZRFamilyCacheTest, CacheFileSettingIsWrittenOnceAndStays)
{
    TestCatalogMgr manager;
    const std::string name = Text(manager.GetFamilyCacheFileName(false));
    EXPECT_EQ(name, Lower(root) + "\\FamilyCache.dat");
    EXPECT_EQ(Text(manager.GetFamilyCacheFileName(true)), Lower(root) + "\\FamilyCache.bak");
    CString stored;
    RegistryInfo().GetValue(ZRCatalogMgr::FamilyFilesKey, "CacheFile", stored, "", false);
    EXPECT_EQ(std::string(stored.GetString()), name);

    const std::string other = temp.File("Other");
    MakeFolder(other);
    SetMainRoot(other);
    manager.Reset();
    EXPECT_EQ(Text(manager.GetFamilyCacheFileName(false)), name);

    // Without a main root and a setting there is no cache file at all.
    RegistryInfo().DeleteValue(ZRCatalogMgr::FamilyFilesKey, "CacheFile");
    SetMainRoot("");
    manager.Reset();
    EXPECT_TRUE(Text(manager.GetFamilyCacheFileName(false)).empty());
    EXPECT_FALSE(manager.SaveFamilyCache());
}

TEST_F(ZRFamilyCacheTest, ResetMovesTheCacheFileToTheBackup)
{
    TestCatalogMgr manager;
    app->SetCatalogMgr(&manager);
    EXPECT_FALSE(manager.ResetFamilyCache());
    EXPECT_TRUE(manager.FamilyCache().IsEmpty());
    EXPECT_FALSE(manager.IsFamilyCacheLoaded());

    ASSERT_TRUE(manager.ScanForFamilies(nullptr, true, false));
    ASSERT_TRUE(manager.IsFamilyCacheLoaded());
    const Bytes written = zr::test::FileBytes(CacheFile());
    zr::test::WriteFileText(BackupFile(), "old backup");
    EXPECT_TRUE(manager.ResetFamilyCache());
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    EXPECT_EQ(zr::test::FileBytes(BackupFile()), written);
    EXPECT_TRUE(manager.FamilyCache().IsEmpty());
    EXPECT_FALSE(manager.IsFamilyCacheLoaded());
}

TEST_F(ZRFamilyCacheTest, SavedCatalogueFilesUpdateTheLoadedCache)
{
    TestCatalogMgr manager;
    app->SetCatalogMgr(&manager);
    ZRCatalogDir* kitchen = manager.FindCatalogDir("Kitchen");
    kitchen->Load();
    // No cache file yet: a save cannot update it and writes none.
    ASSERT_NE(kitchen->AddObject("Doors\\Oak", Member("Oak", "", "Door", "O"), model.get(), false,
                                 true, true),
              nullptr);
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));

    ASSERT_TRUE(manager.ScanForFamilies(nullptr, true, false));
    auto* doors =
        dynamic_cast<ZRCatalogFile*>(manager.FindCatalogDir("Kitchen")->FindCatalog("Doors"));
    ASSERT_NE(doors, nullptr);
    ASSERT_NE(manager.FindCatalogDir("Kitchen")->AddObject(
                  "Doors\\Pine", Member("Pine", "", "Door", "P"), model.get(), false, true, true),
              nullptr);
    int status = -1;
    EXPECT_NE(Decoded(CacheFile(), status).find("family DOOR icon "), std::string::npos);
    EXPECT_NE(Decoded(CacheFile(), status).find(" indexes G,O,P\n"), std::string::npos);
    EXPECT_EQ(manager.FamilyCache().Find("Kitchen\\Doors"), doors->FamilyIndex());

    // A new file with families joins the cache; with the switch off nothing is written.
    ASSERT_NE(manager.FindCatalogDir("Living")->AddObject("Lights\\Desk",
                                                          Member("Desk", "Lamps", "Lamp", "D"),
                                                          model.get(), false, true, true),
              nullptr);
    EXPECT_NE(Decoded(CacheFile(), status).find("entry Living\\Lights\n"), std::string::npos);
    const Bytes before = zr::test::FileBytes(CacheFile());
    manager.EnableFamilyCache(false);
    ASSERT_NE(manager.FindCatalogDir("Living")->AddObject("Lights\\Floor",
                                                          Member("Floor", "Lamps", "Lamp", "F"),
                                                          model.get(), false, true, true),
              nullptr);
    EXPECT_EQ(zr::test::FileBytes(CacheFile()), before);

    // Removal: only the file's own entry, and only with the switch on.
    auto* lights =
        dynamic_cast<ZRCatalogFile*>(manager.FindCatalogDir("Living")->FindCatalog("Lights"));
    EXPECT_FALSE(manager.RemoveFromFamilyCache(lights));
    manager.EnableFamilyCache(true);
    EXPECT_FALSE(manager.RemoveFromFamilyCache(nullptr));
    EXPECT_TRUE(manager.RemoveFromFamilyCache(lights));
    EXPECT_EQ(manager.FamilyCache().Find("Living\\Lights"), nullptr);
    EXPECT_NE(lights->FamilyIndex(), nullptr);
    EXPECT_FALSE(manager.RemoveFromFamilyCache(lights));
    auto* plain =
        dynamic_cast<ZRCatalogFile*>(manager.FindCatalogDir("Living")->FindCatalog("Plain"));
    EXPECT_TRUE(manager.RemoveFromFamilyCache(plain)); // no index
}
