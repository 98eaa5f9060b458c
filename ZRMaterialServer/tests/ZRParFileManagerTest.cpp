// ZRParFileManager: catalogue roots from the settings, indexing and rescanning the catalogues,
// the cache file with its damaged forms, and loading materials through the name table.
#include "CWinApp.h"
#include "CWnd.h"
#include "CfxFile.h"
#include "MaterialTestSupport.h"
#include "RegistryInfo.h"
#include "ZRFileSystem.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"
#include "ZRParFileDirectory.h"
#include "ZRParFileManager.h"
#include "ZRProgressBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <set>
#include <sys/stat.h>

using namespace zr::test;

namespace
{
constexpr time_t kIndexTime = 1000000000;

// Exposes the reading of the roots.
class IndexRootsProbe : public ZRParFileManager
{
public:
    using ZRParFileManager::GetParFileRoots;
};

// A main window that records the progress messages it is sent.
class IndexProgressRecorder : public CWnd
{
public:
    IndexProgressRecorder() { CreateHandle(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        auto* params = reinterpret_cast<ZRProgressBarParams*>(wParam);
        switch (message)
        {
        case ZR_WM_PROGRESSBAR_CREATE:
            log.push_back("create " + std::string(params->text.GetString()) + " " +
                          std::to_string(params->steps) + " " + Range(*params));
            return 0;
        case ZR_WM_PROGRESSBAR_SET:
            if (params->mask & ZRPB_STEPS)
                log.push_back("steps " + std::to_string(params->steps));
            if (params->mask & ZRPB_RANGE)
                log.push_back("range " + Range(*params));
            return 0;
        case ZR_WM_PROGRESSBAR_STEP:
            ++steps;
            return 0;
        case ZR_WM_PROGRESSBAR_DESTROY:
            log.push_back("destroy after " + std::to_string(steps));
            return 0;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }

    static std::string Range(const ZRProgressBarParams& p)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f-%.1f", p.rangeMin, p.rangeMax);
        return text;
    }

    std::vector<std::string> log;
    int steps = 0;
};

class ParIndexTest : public MaterialFolderTest
{
protected:
    void SetUp() override
    {
        MaterialFolderTest::SetUp();
        root = Path("Kataloge");
        std::filesystem::create_directories(root);
        SetSetting("Common\\Directories", "ParFiles", root + "#Kataloge;");
        SetSetting("Common\\Files\\MaterialServer", "CacheFileName", CacheFile());
    }

    std::string CacheFile() const { return Path("cache/MaterialCache.dat"); }

    void Catalogue(const std::string& relative, const std::vector<std::string>& names,
                   time_t stamp = kIndexTime)
    {
        WriteBytes(root + "/" + relative, ParCatalogueText(names));
        Stamp(relative, stamp);
    }

    void Stamp(const std::string& relative, time_t stamp)
    {
        const timespec times[2] = {{stamp, 0}, {stamp, 0}};
        ASSERT_EQ(0, ::utimensat(AT_FDCWD, (root + "/" + relative).c_str(), times, 0));
    }

    // Every entry of the name table as "name offset catalogue".
    static std::vector<std::string> Entries(const ZRParFileManager& index)
    {
        std::vector<std::string> out;
        for (const auto& entry : index.GetMaterialDirectory())
            out.push_back(std::string(entry.first.GetString()) + " " +
                          std::to_string(entry.second.m_nOffset) + " " +
                          entry.second.m_pParFile->GetPath().GetString());
        return out;
    }

    static std::set<std::string> Names(const ZRParFileManager& index)
    {
        std::set<std::string> out;
        for (const auto& entry : index.GetMaterialDirectory())
            out.insert(entry.first.GetString());
        return out;
    }

    std::string root;
};
} // namespace

TEST_F(ParIndexTest, RootsFromTheSettings)
{
    SetSetting("Common\\Installation", "Path", Folder());
    const std::string mainRoot = Folder() + "\\Dat\\Texture\\Par";
    struct Case
    {
        const char* parFiles; // null: the value is missing
        std::vector<std::pair<std::string, std::string>> roots;
    };
    const Case cases[] = {
        {"/data/par", {{"/data/par", "Materialien"}}},
        {"/data/par#Holz;", {{"/data/par", "Holz"}}},
        {"/a/#A;;#Leer;/b#;", {{"/a", "A"}, {"/b", "Materialien"}}},
        {nullptr, {{mainRoot, "Materialien"}}},
    };
    for (const Case& c : cases)
    {
        RegistryInfo reg;
        if (c.parFiles)
            SetSetting("Common\\Directories", "ParFiles", c.parFiles);
        else
            reg.DeleteValue("Common\\Directories", "ParFiles");
        IndexRootsProbe index;
        index.GetParFileRoots();
        std::vector<std::pair<std::string, std::string>> roots;
        for (int i = 0; i < index.GetParFileRootCount(); ++i)
            roots.emplace_back(index.GetParFileRootPath(i).GetString(),
                               index.GetParFileRootName(i).GetString());
        EXPECT_EQ(c.roots, roots) << (c.parFiles ? c.parFiles : "(missing)");
    }
    // The missing value was written back with the main root.
    EXPECT_EQ(mainRoot, GetSetting("Common\\Directories", "ParFiles"));

    for (const char* value : {"/data/Par", "/data/Par\\", "/data/Par/"})
    {
        SetSetting("Common\\Directories", "ParMainRoot", value);
        RegistryInfo().DeleteValue("Common\\Directories", "ParFiles");
        IndexRootsProbe index;
        index.GetParFileRoots();
        ASSERT_EQ(1, index.GetParFileRootCount()) << value;
        EXPECT_EQ(ZRString("/data/Par"), index.GetParFileRootPath(0)) << value;
    }
}

TEST_F(ParIndexTest, WithoutInstallationTheCacheGoesToTheCacheFolder)
{
    RegistryInfo().DeleteValue("Common\\Files\\MaterialServer", "CacheFileName");
    SetSetting("Common\\Installation", "Path", "");
    SetSetting("Common\\Directories", "Cache", Path("cachefolder"));
    EXPECT_TRUE(ZRParFileManager::GetParFileMainRoot().IsEmpty());
    EXPECT_EQ(ZRString(Path("cachefolder/MaterialCache.dat").c_str()),
              ZRParFileManager::GetCacheFileName());
}

TEST_F(ParIndexTest, UpdateShowsItsProgressInTheMainWindow)
{
    for (int i = 0; i < 23; ++i)
        Catalogue("c" + std::to_string(i) + ".par", {"M" + std::to_string(i)});
    CWinApp app("ParIndexTest");
    IndexProgressRecorder frame;
    app.m_pMainWnd = &frame;
    {
        ZRParFileManager index;
        index.Update(false);
    }
    app.m_pMainWnd = nullptr;
    // Two steps for the 23 catalogues walked (one per ten), then one per catalogue.
    EXPECT_EQ((std::vector<std::string>{"create " + std::string(ZRString(3485u).GetString()) +
                                            " 2 0.0-0.5",
                                        "steps 23", "range 0.5-1.0", "destroy after 25"}),
              frame.log);
}

TEST_F(ParIndexTest, PictureFoldersAreNotSearchedAndSpellingIsKept)
{
    Catalogue("Holz/Eiche.par", {"Eiche hell", "Eiche dunkel"});
    Catalogue("Holz/Eiche.tex/versteckt.par", {"Tex"});
    Catalogue("Holz/Eiche.PRV/versteckt.par", {"Prv"});
    Catalogue("Stein.par", {"Granit"});
    ZRParFileManager index;
    EXPECT_TRUE(index.Update(false));
    EXPECT_EQ((std::set<std::string>{"Eiche dunkel", "Eiche hell", "Granit"}), Names(index));
    EXPECT_EQ(2u, index.CountParFiles());
    ZRParFile* file = index.GetParFile(ZRString((root + "/HOLZ/eiche.par").c_str()));
    ASSERT_TRUE(file);
    EXPECT_EQ(ZRString((root + "/Holz/Eiche.par").c_str()), file->GetPath());
    EXPECT_FALSE(file->IsNamesLoaded()); // the name table alone holds the names
    EXPECT_TRUE(Exists(CacheFile()));
}

TEST_F(ParIndexTest, RootsWithDriveLettersAndBackslashesReachTheFileSystem)
{
    Catalogue("Stein/Granit.par", {"Granit grau"});
    std::string written = "C:" + Folder() + "\\KATALOGE\\";
    std::replace(written.begin(), written.end(), '/', '\\');
    SetSetting("Common\\Directories", "ParFiles", written + "#Laufwerk;");
    ZRParFileManager index;
    index.Update(false);
    ASSERT_EQ(1, index.GetParFileRootCount());
    EXPECT_EQ((std::set<std::string>{"Granit grau"}), Names(index));
    std::unique_ptr<ZRMaterial> granit(index.GetMaterial("Granit grau"));
    ASSERT_TRUE(granit);
    EXPECT_EQ(root + "/Stein/Granit.par",
              zr::NativePath(granit->GetParFile()->GetPath().GetString()));
}

TEST_F(ParIndexTest, ALoopOfFolderLinksIsWalkedOnce)
{
    Catalogue("Holz/Eiche.par", {"Eiche"});
    std::filesystem::create_directory_symlink(root, root + "/Holz/zurueck");
    std::filesystem::create_directory_symlink(root + "/Holz", root + "/Holz2");
    ZRParFileManager index;
    index.Update(false);
    EXPECT_EQ(1u, index.GetMaterialDirectory().size());
    EXPECT_EQ(1u, index.CountParFiles());
}

TEST_F(ParIndexTest, ACatalogueReachedThroughLinksIsIndexedOnceAtItsRealPlace)
{
    Catalogue("Holz/eiche.par", {"E1"});
    namespace fs = std::filesystem;
    fs::create_directory_symlink(root + "/Holz", root + "/Alias");
    fs::create_symlink(root + "/Holz/eiche.par", root + "/kurz.par");
    fs::create_directory_symlink(root, root + "/Holz/zurueck");
    const std::string second = Path("Zweitwurzel");
    fs::create_directory_symlink(root + "/Holz", second);
    // The root that is a link is listed first and last.
    for (const std::string& roots :
         {second + "#Zwei;" + root + "#Kataloge;", root + "#Kataloge;" + second + "#Zwei;"})
    {
        SetSetting("Common\\Directories", "ParFiles", roots);
        for (bool rebuild : {true, false})
        {
            ZRParFileManager index;
            index.Update(rebuild);
            ASSERT_EQ(1u, index.GetParFileDirectory().size()) << roots;
            ASSERT_EQ(1u, index.GetMaterialDirectory().size()) << roots;
            EXPECT_EQ(root + "/Holz/eiche.par",
                      std::string(index.GetParFileDirectory().begin()->second->GetPath()))
                << roots;
        }
    }
}

TEST_F(ParIndexTest, AStartRescansOnlyTouchedCataloguesAndKeepsTheCacheOnRemovals)
{
    Catalogue("a.par", {"A1"});
    Catalogue("sub/b.par", {"B1"});
    {
        ZRParFileManager index;
        index.Update(false);
    }
    // a changes without a new time stamp (not rescanned), b is touched.
    Catalogue("a.par", {"A1", "A2"});
    Catalogue("sub/b.par", {"B1", "B2"}, kIndexTime + 100);
    {
        ZRParFileManager index;
        index.Update(false);
        EXPECT_EQ((std::set<std::string>{"A1", "B1", "B2"}), Names(index));
    }
    const std::string cache = ReadBytes(CacheFile());
    EXPECT_NE(std::string::npos, cache.find("B2"));

    std::filesystem::remove(root + "/sub/b.par");
    {
        ZRParFileManager index;
        index.Update(false);
        EXPECT_EQ((std::set<std::string>{"A1"}), Names(index));
        EXPECT_EQ(1u, index.GetParFileDirectory().size());
    }
    EXPECT_EQ(cache, ReadBytes(CacheFile()));

    // Asked to index anew, a rebuild reads a's new names.
    ZRParFileManager index;
    index.Update(true);
    EXPECT_EQ((std::set<std::string>{"A1", "A2"}), Names(index));
}

TEST_F(ParIndexTest, ARecordSpeltWithBackslashesOrCapitalsIsTrusted)
{
    Catalogue("Stein/marble.par", {"M1"});
    Catalogue("Holz/eiche.par", {"E1"});
    {
        ZRParFileManager index;
        index.Update(false);
    }
    // The records as another writer spells them: "\" below the root, letters in capitals.
    std::string cache = ReadBytes(CacheFile());
    const std::pair<std::string, std::string> respelt[] = {
        {"/stein/marble.par", "\\stein\\marble.par"}, {"/holz/eiche.par", "\\HOLZ/EICHE.PAR"}};
    for (const auto& [from, to] : respelt)
    {
        const std::string stored = zr::FoldCase(root) + from;
        const size_t at = cache.find(stored);
        ASSERT_NE(std::string::npos, at);
        cache.replace(at + stored.size() - from.size(), from.size(), to);
    }
    WriteBytes(CacheFile(), cache);
    // Same time stamps: only a rescan would see the new names.
    Catalogue("Stein/marble.par", {"M1", "M2"});
    Catalogue("Holz/eiche.par", {"E1", "E2"});

    ZRParFileManager index;
    index.Update(false);
    EXPECT_EQ((std::set<std::string>{"E1", "M1"}), Names(index));
    EXPECT_EQ(2u, index.GetParFileDirectory().size());
    EXPECT_NE(nullptr, index.GetParFile(ZRString((root + "/Stein/marble.par").c_str())));
    EXPECT_EQ(cache, ReadBytes(CacheFile())); // not written again
}

TEST_F(ParIndexTest, CacheThenUpdateGivesTheDirectoryOfARebuild)
{
    std::mt19937 random(2026);
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    const std::vector<std::string> places = {
        "a.par", "b.par", "Holz/c.par", "Holz/D.par", "Holz/Eiche/e.par", "Stein/f.par"};
    std::vector<bool> present(places.size(), false);
    time_t stamp = kIndexTime;
    for (int round = 0; round < 8; ++round)
    {
        const int changes = 1 + pick(4);
        for (int k = 0; k < changes; ++k)
        {
            const size_t i = size_t(pick(int(places.size())));
            if (present[i] && pick(4) == 0)
            {
                std::filesystem::remove(root + "/" + places[i]);
                present[i] = false;
                continue;
            }
            std::vector<std::string> names;
            const int count = 1 + pick(6);
            std::set<std::string> used;
            for (int n = 0; n < count; ++n)
            {
                const std::string name = "M" + std::to_string(pick(12));
                if (used.insert(name).second)
                    names.push_back(name);
            }
            Catalogue(places[i], names, ++stamp);
            present[i] = true;
        }
        SetSetting("Common\\Files\\MaterialServer", "CacheFileName", CacheFile());
        ZRParFileManager cached;
        cached.Update(false);
        SetSetting("Common\\Files\\MaterialServer", "CacheFileName", Path("rebuild.dat"));
        ZRParFileManager rebuilt;
        rebuilt.Update(true);
        EXPECT_EQ(Entries(rebuilt), Entries(cached)) << "round " << round;
        EXPECT_EQ(rebuilt.GetParFileDirectory().size(), cached.GetParFileDirectory().size());
    }
}

TEST_F(ParIndexTest, ADamagedCacheIsRebuilt)
{
    Catalogue("a.par", {"A1", "A2"});
    Catalogue("b.par", {"B1"});
    {
        ZRParFileManager index;
        index.Update(false);
    }
    const std::string good = ReadBytes(CacheFile());
    const size_t firstNameCount = 8 + 1 + zr::FoldCase(root + "/a.par").size() + 8;
    ASSERT_LT(firstNameCount + 4, good.size());
    struct Damage
    {
        const char* what;
        std::string bytes;
    };
    auto patched = [&good](size_t at, const std::string& with)
    {
        std::string bytes = good;
        bytes.replace(at, with.size(), with);
        return bytes;
    };
    const Damage damages[] = {
        {"empty", ""},
        {"half", good.substr(0, good.size() / 2)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"huge count", patched(4, std::string("\xff\xff\xff\x7f", 4))},
        {"negative count", patched(4, std::string("\xfe\xff\xff\xff", 4))},
        {"huge name count", patched(firstNameCount, std::string("\xff\xff\xff\x7f", 4))},
        {"long path length", patched(8, std::string("\xff\xfd\xff", 3))},
    };
    for (const Damage& damage : damages)
    {
        WriteBytes(CacheFile(), damage.bytes);
        ZRParFileManager index;
        EXPECT_TRUE(index.Update(false)) << damage.what;
        EXPECT_EQ((std::set<std::string>{"A1", "A2", "B1"}), Names(index)) << damage.what;
        EXPECT_EQ(good, ReadBytes(CacheFile())) << damage.what;
    }
}

TEST_F(ParIndexTest, CacheRecordsWithWidePathsAreRead)
{
    Catalogue("a.par", {"A1"});
    ZRParFile scan(ZRString((root + "/a.par").c_str()));
    ASSERT_TRUE(scan.LoadDirectory(false));
    const uint32_t offset = scan.GetEntries().at(0).m_nOffset;
    const std::string path = zr::FoldCase(root + "/a.par");
    ASSERT_LT(path.size(), 255u);
    std::string bytes("\x01\0\0\0\x01\0\0\0", 8);
    bytes += std::string("\xff\xfe\xff", 3) + char(path.size());
    for (char c : path)
        bytes += std::string(1, c) + '\0';
    for (int i = 0; i < 8; ++i)
        bytes += char((uint64_t(kIndexTime) >> (8 * i)) & 0xff);
    bytes += std::string("\x01\0\0\0", 4) + "\x04" + "Wide";
    for (int i = 0; i < 4; ++i)
        bytes += char((offset >> (8 * i)) & 0xff);
    WriteBytes(CacheFile(), bytes);

    ZRParFileManager index;
    index.Update(false);
    // The record was taken as it stands: the catalogue was not rescanned.
    EXPECT_EQ((std::set<std::string>{"Wide"}), Names(index));
    EXPECT_EQ(bytes, ReadBytes(CacheFile()));
}

TEST_F(ParIndexTest, MaterialsLoadFromTheCatalogueThatHoldsTheName)
{
    Catalogue("a.par", {"Eiche", "Buche"});
    Catalogue("b.par", {"Eiche", "Ahorn"});
    ZRParFileManager index;
    index.Update(false);
    ZRParFile* a = index.GetParFile(ZRString((root + "/a.par").c_str()));
    ZRParFile* b = index.GetParFile(ZRString((root + "/b.par").c_str()));
    ASSERT_TRUE(a && b);

    std::unique_ptr<ZRMaterial> first(index.GetMaterial("Eiche"));
    ASSERT_TRUE(first);
    EXPECT_EQ(a, first->GetParFile());
    std::unique_ptr<ZRMaterial> fromB(index.GetMaterial("Eiche", b));
    ASSERT_TRUE(fromB);
    EXPECT_EQ(b, fromB->GetParFile());
    EXPECT_FALSE(index.GetMaterial("Buche", b));
    EXPECT_FALSE(index.GetMaterial("Kiefer"));

    ZRMaterial buche;
    buche.SetName("Buche");
    EXPECT_TRUE(index.ReloadMaterial(&buche, b));
    EXPECT_EQ(a, buche.GetParFile());
    EXPECT_NE(-1, buche.GetDefinition().Find("\"Buche\""));

    std::vector<ZRParFile*> files;
    EXPECT_TRUE(index.GetAllMaterialInstances("Eiche", files));
    EXPECT_EQ((std::vector<ZRParFile*>{a, b}), files);
    ZRString where;
    EXPECT_TRUE(index.MaterialExists("Ahorn", &where));
    EXPECT_EQ(b->GetPath(), where);
    EXPECT_FALSE(index.MaterialExists("ahorn", nullptr));
}

TEST(ParFileDirectoryTest, CataloguesKeyedByFoldedPath)
{
    ZRParFileDirectory files;
    auto* eiche = new ZRParFile("/Kat/Holz/Eiche.par");
    auto* stein = new ZRParFile("/Kat/Stein.par");
    ASSERT_TRUE(files.AddParFile(eiche));
    ASSERT_TRUE(files.AddParFile(stein));
    ZRParFile twin("/KAT/holz/eiche.PAR");
    EXPECT_FALSE(files.AddParFile(&twin));
    ASSERT_NE(files.end(), files.FindParFile("/kat/HOLZ/eiche.par"));
    EXPECT_EQ(eiche, files.FindParFile("/kat/HOLZ/eiche.par")->second);

    // Moved: found under the new path only.
    eiche->SetPath("/Kat/Holz/Eiche alt.par");
    EXPECT_TRUE(files.UpdateParFile(eiche, "/Kat/Holz/Eiche.par"));
    EXPECT_EQ(files.end(), files.FindParFile("/kat/holz/eiche.par"));
    EXPECT_EQ(eiche, files.FindParFile("/kat/holz/eiche alt.par")->second);
    // A move onto another catalogue's path leaves both where they were.
    stein->SetPath("/kat/holz/EICHE ALT.par");
    EXPECT_FALSE(files.UpdateParFile(stein, "/Kat/Stein.par"));
    EXPECT_EQ(stein, files.FindParFile("/kat/stein.par")->second);
    EXPECT_EQ(eiche, files.FindParFile("/kat/holz/eiche alt.par")->second);
    EXPECT_FALSE(files.UpdateParFile(nullptr, ""));
    EXPECT_FALSE(files.UpdateParFile(eiche, "/nirgends.par"));

    eiche->SetVisited(true);
    files.DeleteNotVisited();
    ASSERT_EQ(1u, files.size());
    EXPECT_FALSE(eiche->IsVisited());
}

TEST_F(ParIndexTest, CachedNamesThatGrowAsProgramTextAreListedWhole)
{
    // "€" is one byte in a catalogue and in the cache, three as program text: the names of a
    // trusted cache are read into the table at the first lookup, where the room counted from the
    // cache's bytes did not hold them.
    std::vector<std::string> names;
    std::set<std::string> expected;
    for (int i = 0; i < 200; ++i)
    {
        names.push_back(std::string(40, '\x80') + std::to_string(i));
        std::string utf8;
        for (int k = 0; k < 40; ++k)
            utf8 += "\xE2\x82\xAC";
        expected.insert(utf8 + std::to_string(i));
    }
    Catalogue("euro.par", names);
    {
        ZRParFileManager index;
        index.Update(false);
        ASSERT_EQ(expected, Names(index));
    }
    ZRParFileManager index;
    index.Update(false);
    EXPECT_EQ(expected, Names(index));
}

TEST_F(ParIndexTest, CachedNamesInEveryLengthFormAreRead)
{
    // A cache record written by hand: a name with the 32-bit length form, one with the 16-bit
    // form and one with a length byte. The catalogue itself has other names and the record's
    // time stamp, so the names listed are the cache's.
    Catalogue("form.par", {"Anders"});
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    const std::string path = zr::FoldCase(root) + "/form.par";
    std::string cache = u32(1) + u32(1) + char(path.size()) + path;
    const int64_t stamp = kIndexTime;
    cache += std::string(reinterpret_cast<const char*>(&stamp), 8) + u32(3);
    cache += std::string("\xFF\xFF\xFF", 3) + u32(5) + "Eiche" + u32(100);
    cache += std::string("\xFF\x05\x00", 3) + "Buche" + u32(200);
    cache += std::string("\x05", 1) + "Ahorn" + u32(300);
    std::filesystem::create_directories(Path("cache"));
    WriteBytes(CacheFile(), cache);

    ZRParFileManager index;
    index.Update(false);
    EXPECT_EQ((std::vector<std::string>{"Ahorn 300 " + root + "/form.par",
                                        "Buche 200 " + root + "/form.par",
                                        "Eiche 100 " + root + "/form.par"}),
              Entries(index));
}
