// ZRExtMaterialServer's catalogue files and folders: write protection and hidden marks up to
// the roots, folder flags in "info.ini", new, deleted, copied and moved catalogues and folders,
// and single materials added, replaced and moved between catalogues.
#include "CfxFile.h"
#include "MaterialTestSupport.h"
#include "ZRColor.h"
#include "ZRExtMaterialServer.h"
#include "ZRFileSystem.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"
#include "ZRParFileManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

using namespace zr::test;
namespace fs = std::filesystem;

namespace
{
class CatalogFilesTest : public MaterialFolderTest
{
protected:
    void SetUp() override
    {
        MaterialFolderTest::SetUp();
        root = Path("Kataloge");
        fs::create_directories(root);
        SetSetting("Common\\Directories", "ParFiles", root + "#Kataloge;");
        SetSetting("Common\\Files\\MaterialServer", "CacheFileName", Path("MaterialCache.dat"));
    }

    void TearDown() override
    {
        server.reset();
        index.reset();
        MaterialFolderTest::TearDown();
    }

    void Catalogue(const std::string& relative, const std::vector<std::string>& names,
                   const std::string& entries = "")
    {
        WriteBytes(At(relative), ParCatalogueText(names, entries));
    }

    ZRExtMaterialServer& Start()
    {
        server.reset();
        index = std::make_unique<ZRParFileManager>();
        index->Update(false);
        server = std::make_unique<ZRExtMaterialServer>(index.get(), false);
        return *server;
    }

    std::string At(const std::string& relative) const { return root + "/" + relative; }
    ZRString Z(const std::string& relative) const { return ZRString(At(relative).c_str()); }

    static void ReadOnly(const std::string& path)
    {
        fs::permissions(path,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }

    std::string root;
    std::unique_ptr<ZRParFileManager> index;
    std::unique_ptr<ZRExtMaterialServer> server;
};
} // namespace

TEST_F(CatalogFilesTest, WriteProtectionReachesUpToTheRoots)
{
    Catalogue("Frei/a.par", {"Eiche"});
    Catalogue("Fest/b.par", {"Buche"});
    WriteBytes(Path("Draussen/c.par"), ParCatalogueText({"Ahorn"}));
    ReadOnly(At("Fest"));
    ZRExtMaterialServer& s = Start();
    struct Case
    {
        ZRString path;
        bool readOnly;
    };
    const Case cases[] = {
        {Z("Frei/a.par"), false},
        {Z("Frei/a.par>Eiche"), false},
        {Z("FREI/A.PAR"), false},
        {Z("Frei"), false},
        {ZRString(root.c_str()), false},
        {Z("Fest/b.par"), true},
        {Z("Fest"), true},
        {Z("Frei/fehlt.par"), true},
        {ZRString(Path("Draussen/c.par").c_str()), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.readOnly, s.IsCatalogFileReadOnly(c.path)) << c.path.GetString();

    // A write-protected catalogue is not changed.
    ZRMaterial m("Neu", ZRColor());
    EXPECT_FALSE(s.AddParFileMaterial(&m, Z("Fest/b.par")));
    EXPECT_FALSE(s.DeleteParFileMaterial("Buche", Z("Fest/b.par")));
    EXPECT_FALSE(s.DeleteCatalogFile(Z("Fest/b.par")));
    EXPECT_TRUE(fs::exists(At("Fest/b.par")));
}

TEST_F(CatalogFilesTest, MovingAMaterialOutOfAProtectedCatalogueNeedsCopy)
{
    Catalogue("Frei/a.par", {"Eiche"});
    Catalogue("Fest/b.par", {"Buche"});
    ReadOnly(At("Fest"));
    ZRExtMaterialServer& s = Start();
    const ZRString from = Z("Fest/b.par>Buche");
    EXPECT_FALSE(s.MoveParFileMaterial(from, Z("Frei/a.par>Buche"), false));
    EXPECT_EQ(1u, index->GetMaterialDirectory().count("Buche"));
    ASSERT_TRUE(s.MoveParFileMaterial(from, Z("Frei/a.par>Rotbuche"), true));
    std::unique_ptr<ZRMaterial> copied(
        index->GetMaterial("Rotbuche", index->GetParFile(Z("Frei/a.par"))));
    EXPECT_TRUE(copied);
    EXPECT_TRUE(index->MaterialExists("Buche"));
    // Nothing is ever written into a protected catalogue, copy or not.
    EXPECT_FALSE(s.MoveParFileMaterial(Z("Frei/a.par>Eiche"), Z("Fest/b.par>Eiche"), true));
    // Paths without a material name, and catalogues the index lacks.
    EXPECT_FALSE(s.MoveParFileMaterial(Z("Frei/a.par"), Z("Frei/a.par>X"), true));
    EXPECT_FALSE(s.MoveParFileMaterial(Z("Frei/a.par>Eiche"), Z("Frei/fehlt.par>Eiche"), true));
}

TEST_F(CatalogFilesTest, MovingWithinWritableCataloguesRemovesTheSource)
{
    Catalogue("a.par", {"Eiche"});
    Catalogue("b.par", {"Buche"});
    ZRExtMaterialServer& s = Start();
    ZRMaterial* cached = nullptr;
    ASSERT_TRUE(s.GetMaterial(&cached, "Eiche", false, false));
    ASSERT_TRUE(s.MoveParFileMaterial(Z("a.par>Eiche"), Z("b.par>Eiche"), false));
    EXPECT_EQ(1u, index->GetMaterialDirectory().count("Eiche"));
    EXPECT_EQ(index->GetParFile(Z("b.par")), cached->GetParFile());
    cached->Release();

    // Paths written with backslashes, as catalogues store them, name the same catalogues.
    Catalogue("Sub/c.par", {"Ahorn"});
    ASSERT_TRUE(s.CheckParFile(Z("Sub/c.par")));
    const std::string from = root + "\\B.par>Buche", to = root + "\\sub\\C.PAR>Buche";
    ASSERT_TRUE(s.MoveParFileMaterial(from.c_str(), to.c_str(), false));
    ZRParFile* c = index->GetParFile(Z("Sub/c.par"));
    std::vector<ZRParFile*> holders;
    ASSERT_TRUE(index->GetAllMaterialInstances("Buche", holders));
    EXPECT_EQ(std::vector<ZRParFile*>{c}, holders);
    EXPECT_NE(std::string::npos, ReadBytes(At("Sub/c.par")).find("\"Buche\""));
    EXPECT_EQ(std::string::npos, ReadBytes(At("b.par")).find("\"Buche\""));
}

TEST_F(CatalogFilesTest, BoldAndVersionFromTheFoldersSettingsFile)
{
    fs::create_directories(At("Holz"));
    ZRExtMaterialServer& s = Start();
    struct Case
    {
        const char* text;
        bool bold;
    };
    const Case cases[] = {{"[info]\r\nbold=1\r\n", true},
                          {"[Info]\r\nBOLD = 10\r\n", true},
                          {"[info]\r\nbold=0\r\n", false},
                          {"[other]\r\nbold=1\r\n", false},
                          {"[info]\r\nversion=2.1\r\n", false}};
    for (const Case& c : cases)
    {
        WriteBytes(At("Holz/info.ini"), c.text);
        EXPECT_EQ(c.bold, s.IsCatalogBold(Z("Holz"))) << c.text;
        EXPECT_EQ(c.bold, s.IsCatalogBold(Z("Holz/") + "")) << c.text;
    }
    ZRString version;
    EXPECT_TRUE(s.GetCatalogVersion(Z("Holz"), version));
    EXPECT_EQ(ZRString("2.1"), version);

    // A catalogue file is never bold; a folder without the file is neither bold nor versioned.
    WriteBytes(At("Holz.par/info.ini"), "[info]\r\nbold=1\r\n");
    EXPECT_FALSE(s.IsCatalogBold(Z("Holz.par")));
    EXPECT_FALSE(s.IsCatalogBold(Z("Leer")));
    EXPECT_FALSE(s.GetCatalogVersion(Z("Leer"), version));

    // Spelling with capitals and umlauts finds the folder and its file in any case.
    WriteBytes(At("Bäder/Info.INI"), "[info]\r\nbold=1\r\n");
    EXPECT_TRUE(s.IsCatalogBold(Z("BÄDER")));
    EXPECT_TRUE(s.IsCatalogBold(Z("bäder>Fliese")));
}

TEST_F(CatalogFilesTest, SettingBoldWritesTheSettingsFile)
{
    fs::create_directories(At("Holz"));
    WriteBytes(At("Stein/info.ini"), "; Kommentar\r\n[info]\r\nversion=3\r\n[x]\r\ny=1\r\n");
    ReadOnly(At("Stein/info.ini"));
    ZRExtMaterialServer& s = Start();
    ASSERT_TRUE(s.SetCatalogBold(Z("Holz"), true));
    EXPECT_EQ("[info]\r\nbold=1\r\n", ReadBytes(At("Holz/info.ini")));
    EXPECT_TRUE(s.IsCatalogBold(Z("Holz")));
    ASSERT_TRUE(s.SetCatalogBold(Z("Holz"), false));
    EXPECT_FALSE(s.IsCatalogBold(Z("Holz")));
    // The read-only mark is cleared; other lines keep their places.
    ASSERT_TRUE(s.SetCatalogBold(Z("Stein"), true));
    EXPECT_EQ("; Kommentar\r\n[info]\r\nversion=3\r\nbold=1\r\n[x]\r\ny=1\r\n",
              ReadBytes(At("Stein/info.ini")));
    EXPECT_FALSE(s.SetCatalogBold(Z("Holz/a.par"), true));
}

TEST_F(CatalogFilesTest, HiddenAndReadOnlyMarksOnFolders)
{
    Catalogue("Holz/Sub/a.par", {"Eiche"});
    ZRExtMaterialServer& s = Start();
    EXPECT_FALSE(s.IsCatalogHidden(Z("Holz/Sub/a.par")));
    ASSERT_TRUE(s.SetCatalogHidden(Z("Holz"), true));
    EXPECT_TRUE(s.IsCatalogHidden(Z("Holz/Sub/a.par")));
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN),
              GetFileAttributes(At("Holz/Sub").c_str()));
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_NORMAL), GetFileAttributes(At("Holz/Sub/a.par").c_str()));
    ASSERT_TRUE(s.SetCatalogHidden(Z("Holz"), false));
    EXPECT_FALSE(s.IsCatalogHidden(Z("Holz/Sub/a.par")));
    EXPECT_FALSE(s.SetCatalogHidden(Z("Holz/Sub/a.par"), true));
    EXPECT_TRUE(s.IsCatalogHidden(ZRString(Path("Draussen").c_str())));

    ASSERT_TRUE(s.SetCatalogFileReadOnly(Z("Holz"), true));
    EXPECT_TRUE(s.IsCatalogFileReadOnly(Z("Holz/Sub/a.par")));
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_READONLY), GetFileAttributes(At("Holz/Sub/a.par").c_str()));
    ASSERT_TRUE(s.SetCatalogFileReadOnly(Z("Holz"), false));
    EXPECT_FALSE(s.IsCatalogFileReadOnly(Z("Holz/Sub/a.par")));
    EXPECT_FALSE(s.SetCatalogFileReadOnly(Z("Fehlt"), true));
}

TEST_F(CatalogFilesTest, NewCataloguesAndFolders)
{
    Catalogue("Alt.par", {"Eiche"});
    ZRExtMaterialServer& s = Start();
    ASSERT_TRUE(s.CreateNewParFile(Z("Neu.par")));
    EXPECT_EQ("Vireo_Software_Unified_Fileformat Version V0401\r\n\r\n", ReadBytes(At("Neu.par")));
    EXPECT_NE(nullptr, index->GetParFile(Z("Neu.par")));
    EXPECT_FALSE(s.CreateNewParFile(Z("Neu.par")));
    ASSERT_TRUE(s.CreateNewCatalog(Z("Ordner/Unter")));
    EXPECT_TRUE(fs::is_directory(At("Ordner/Unter")));
    EXPECT_FALSE(s.CreateNewCatalog(Z("Ordner")));

    // A file put there behind the index's back is indexed when checked.
    Catalogue("Spaet.par", {"Buche"});
    EXPECT_FALSE(index->MaterialExists("Buche"));
    EXPECT_TRUE(s.CheckParFile(Z("Spaet.par")));
    EXPECT_TRUE(index->MaterialExists("Buche"));
    EXPECT_TRUE(s.CheckParFile(Z("Alt.par")));
    EXPECT_FALSE(s.CheckParFile(Z("Fehlt.par")));
    EXPECT_FALSE(s.CheckParFile(Z("Ordner")));
}

TEST_F(CatalogFilesTest, DeletingAFolderRemovesEverythingAndFollowsNoLink)
{
    Catalogue("Holz/a.par", {"Eiche"});
    Catalogue("Holz/Sub/x.par", {"Buche"});
    for (const char* file :
         {"Holz/a.tex/t.jpg", "Holz/a.prv/p.jpg", "Holz/info.ini", "Holz/icon.jpg"})
        WriteBytes(At(file), "x");
    WriteBytes(Path("Draussen/d.par"), ParCatalogueText({"Ahorn"}));
    WriteBytes(Path("Draussen/keep.jpg"), "x");
    fs::create_directory_symlink(Path("Draussen"), At("Holz/Link"));
    ZRExtMaterialServer& s = Start();
    ASSERT_TRUE(index->MaterialExists("Ahorn")); // indexed through the link
    ASSERT_TRUE(s.DeleteCatalogFile(Z("Holz")));
    EXPECT_FALSE(fs::exists(At("Holz")));
    EXPECT_EQ(nullptr, index->GetParFile(Z("Holz/a.par")));
    EXPECT_EQ(nullptr, index->GetParFile(Z("Holz/Sub/x.par")));
    EXPECT_FALSE(index->MaterialExists("Eiche"));
    EXPECT_FALSE(index->MaterialExists("Ahorn"));
    EXPECT_TRUE(fs::exists(Path("Draussen/d.par")));
    EXPECT_TRUE(fs::exists(Path("Draussen/keep.jpg")));
}

namespace
{
// Every file below the folder with its bytes and modification time.
std::map<std::string, std::pair<std::string, int64_t>> Snapshot(const std::string& folder)
{
    std::map<std::string, std::pair<std::string, int64_t>> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            out[entry.path().string()] = {
                ReadBytes(entry.path().string()),
                int64_t(entry.last_write_time().time_since_epoch().count())};
    return out;
}

std::string Block(const std::string& name, const std::string& entries)
{
    return "RtrSurfaceClass \"" + name + "\"= [\nSurfaceColor= [rgb=0.5],\n" + entries + "],\n";
}

std::string Texture(const std::string& texture, const std::string& preview)
{
    return "TextureClass \"\" = [\nFileName= \"" + texture + "\",\nPreviewFileName= \"" +
           preview + "\",\n],\n";
}
} // namespace

TEST_F(CatalogFilesTest, NothingOutsideACatalogueIsDeletedOrWrittenThroughALink)
{
    // The victim: a folder outside every root that the picture folders of "linky" lead to.
    const std::string victim = Path("Opfer");
    for (const char* name : {"p1.png", "t1.jpg", "m1.png", "q.jpg", "info.ini"})
        WriteBytes(victim + "/" + name, std::string("victim ") + name);
    fs::create_directory_symlink(victim, At("linky.prv"));
    fs::create_directory_symlink(victim, At("linky.tex"));
    fs::create_directory_symlink(victim, At("linky2.tex"));
    fs::create_directory_symlink(victim, At("Aussen"));
    WriteBytes(At("linky.par"),
               ParCatalogueText({}) + Block("P", Texture("", ".\\linky.prv\\p1.png")) +
                   Block("T", Texture(".\\linky.tex\\t1.jpg", "")) +
                   Block("M", "PreviewFileName= \".\\linky.prv\\m1.png\",\n"));
    // A plain catalogue whose material has its own texture.
    WriteBytes(At("plain.tex/q.jpg"), "own texture");
    WriteBytes(At("plain.par"),
               ParCatalogueText({}) + Block("Q", Texture(".\\plain.tex\\q.jpg", "")));
    // A folder whose settings file is a link to the victim's.
    fs::create_directories(At("Holz"));
    fs::create_symlink(victim + "/info.ini", At("Holz/info.ini"));
    const auto before = Snapshot(victim);
    ZRExtMaterialServer& s = Start();

    // Deleting materials whose texture, preview or material preview lie behind the links.
    for (const char* name : {"P", "T", "M"})
    {
        EXPECT_TRUE(s.DeleteParFileMaterial(name, Z("linky.par"))) << name;
        EXPECT_EQ(std::string::npos,
                  ReadBytes(At("linky.par")).find("\"" + std::string(name) + "\""));
    }
    EXPECT_EQ(before, Snapshot(victim));

    // Copying a material into the catalogue writes nothing behind its links; the copy names the
    // picture at its place. Moving it keeps the source, whose picture the copy still names.
    EXPECT_TRUE(s.MoveParFileMaterial(Z("plain.par>Q"), Z("linky.par>Q"), true));
    EXPECT_FALSE(s.MoveParFileMaterial(Z("plain.par>Q"), Z("linky.par>Q2"), false));
    EXPECT_EQ(before, Snapshot(victim));
    EXPECT_TRUE(index->MaterialExists("Q2"));
    std::unique_ptr<ZRMaterial> kept(index->GetMaterial("Q", index->GetParFile(Z("plain.par"))));
    EXPECT_TRUE(kept);
    EXPECT_EQ("own texture", ReadBytes(At("plain.tex/q.jpg")));

    // Copying and moving the whole catalogue to a place whose texture folder is a link.
    EXPECT_TRUE(s.MoveCatalogFile(Z("plain.par"), Z("linky2.par"), true));
    EXPECT_TRUE(s.MoveCatalogFile(Z("plain.par"), Z("Neu/plain.par"), false));
    EXPECT_TRUE(s.MoveCatalogFile(Z("Neu/plain.par"), Z("linky2.par"), false));
    EXPECT_EQ(before, Snapshot(victim));
    EXPECT_EQ("own texture", ReadBytes(At("Neu/plain.tex/q.jpg")));

    // Folder settings and folders reached through links.
    EXPECT_FALSE(s.SetCatalogBold(Z("Holz"), true));
    EXPECT_FALSE(s.SetCatalogBold(Z("Aussen"), true));
    EXPECT_FALSE(s.SetCatalogHidden(Z("Aussen"), true));
    EXPECT_FALSE(s.SetCatalogFileReadOnly(Z("Aussen"), true));
    EXPECT_FALSE(s.DeleteCatalogFile(Z("Aussen")));
    EXPECT_EQ(before, Snapshot(victim));
    EXPECT_TRUE(s.DeleteCatalogFile(Z("Holz")));
    EXPECT_EQ(before, Snapshot(victim));
}

TEST_F(CatalogFilesTest, FindNParFilesGoesDepthFirstInOrderWithoutCase)
{
    Catalogue("b.par", {"B"});
    Catalogue("A.par", {"A"});
    Catalogue("c/x.par", {"X"});
    Catalogue("c/y.par", {"Y"});
    Catalogue("a.tex/t.par", {"T"});
    struct Case
    {
        int n;
        std::vector<std::string> expected;
    };
    const Case cases[] = {{3, {"A.par", "b.par", "c/x.par"}},
                          {1, {"A.par"}},
                          {9, {"A.par", "b.par", "c/x.par", "c/y.par"}}};
    for (const Case& c : cases)
    {
        std::vector<ZRString> files;
        EXPECT_EQ(int(c.expected.size()),
                  ZRExtMaterialServer::FindNParFiles(root.c_str(), files, c.n));
        std::vector<std::string> got;
        for (const ZRString& f : files)
            got.push_back(f.GetString());
        std::vector<std::string> want;
        for (const std::string& e : c.expected)
            want.push_back(At(e));
        EXPECT_EQ(want, got) << c.n;
    }
}

TEST_F(CatalogFilesTest, ReplacingKeepsTheObjectsThatOthersHold)
{
    Catalogue("a.par", {"Eiche", "Buche"});
    ZRExtMaterialServer& s = Start();
    ZRMaterial* held = nullptr;
    ASSERT_TRUE(s.GetMaterial(&held, "Eiche", false, false));
    held->AddRef();
    ZRMaterial clash("Buche", ZRColor());
    EXPECT_FALSE(s.ReplaceParFileMaterial(held, &clash, Z("a.par")));
    ZRMaterial replacement("Esche", ZRColor());
    replacement.SetSpecular(0.75);
    ASSERT_TRUE(s.ReplaceParFileMaterial(held, &replacement, Z("a.par")));
    EXPECT_EQ(ZRString("Esche"), held->GetName());
    EXPECT_DOUBLE_EQ(0.75, held->GetSpecular());
    EXPECT_EQ(2u, held->RefCount());
    EXPECT_EQ(&s, held->GetServer());
    ZRMaterial* again = nullptr;
    ASSERT_TRUE(s.GetMaterial(&again, "Esche", false, false));
    EXPECT_EQ(held, again);
    again->Release();
    held->Release();
    held->Release();
}

TEST_F(CatalogFilesTest, AMovedFolderReloadsTheCachedMaterialsFromTheirNewPlace)
{
    Catalogue("Holz/a.par", {"Eiche"},
              "TextureClass \"\" = [\nFileName= \".\\a.tex\\e.jpg\",\n],\n");
    WriteBytes(At("Holz/a.tex/e.jpg"), "x");
    fs::create_directories(At("Neu"));
    ZRExtMaterialServer& s = Start();
    ZRMaterial* m = nullptr;
    ASSERT_TRUE(s.GetMaterial(&m, "Eiche", false, false));
    ASSERT_TRUE(s.MoveCatalogFile(Z("Holz"), Z("Neu/Holz"), false));
    EXPECT_EQ(zr::NativePath(At("Neu/Holz/a.tex/e.jpg")),
              zr::NativePath(m->GetTexturePath().GetString()));
    ASSERT_TRUE(s.MoveCatalogFile(Z("Neu/Holz/a.par"), Z("Neu/b.par"), true));
    EXPECT_NE(nullptr, index->GetParFile(Z("Neu/b.par")));
    m->Release();
}

TEST_F(CatalogFilesTest, ThePersonalFolderLiesBelowTheMainRoot)
{
    SetSetting("Common\\Installation", "Path", Folder());
    SetSetting("Common\\Directories", "ParMainRoot", root + "/");
    ZRExtMaterialServer& s = Start();
    EXPECT_EQ(root + "/Eigene Materialien", std::string(s.GetPersonalParFolder().GetString()));
}
