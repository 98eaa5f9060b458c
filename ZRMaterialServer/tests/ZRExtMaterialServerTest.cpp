// ZRExtMaterialServer: lookups through its cache and the catalogue index, remembered failures,
// reference counts, repair of moved pictures through the global server, export into a new
// catalogue and the project's material stream.
#include "CfxFile.h"
#include "MaterialTestSupport.h"
#include "ZRArchive.h"
#include "ZRBitmapDIB.h"
#include "ZRExtMaterialServer.h"
#include "ZRFileSystem.h"
#include "ZRIOStream.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"
#include "ZRParFileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace zr::test;

namespace
{
class MaterialServerTest : public MaterialFolderTest
{
protected:
    void SetUp() override
    {
        MaterialFolderTest::SetUp();
        root = Path("Kataloge");
        std::filesystem::create_directories(root);
        SetSetting("Common\\Directories", "ParFiles", root + "#Kataloge;");
        SetSetting("Common\\Files\\MaterialServer", "CacheFileName", Path("MaterialCache.dat"));
    }

    void TearDown() override
    {
        ZRMaterial::SetGlobalServer(nullptr);
        ZRMaterial::SetArchiveSchema(81);
        server.reset();
        index.reset();
        MaterialFolderTest::TearDown();
    }

    void Catalogue(const std::string& relative, const std::vector<std::string>& names,
                   const std::string& entries = "")
    {
        WriteBytes(root + "/" + relative, ParCatalogueText(names, entries));
    }

    // Indexes the catalogues written so far and makes a server on the index.
    ZRExtMaterialServer& Start()
    {
        server.reset();
        index = std::make_unique<ZRParFileManager>();
        index->Update(false);
        server = std::make_unique<ZRExtMaterialServer>(index.get(), false);
        return *server;
    }

    ZRParFile* File(const std::string& relative)
    {
        return index->GetParFile(ZRString((root + "/" + relative).c_str()));
    }

    size_t CacheEntries(const char* name) { return server->GetMaterialCache().count(name); }

    std::string root;
    std::unique_ptr<ZRParFileManager> index;
    std::unique_ptr<ZRExtMaterialServer> server;
};
} // namespace

TEST_F(MaterialServerTest, NamesThatAreNeverLookedUp)
{
    Catalogue("a.par", {"NoName", "Eiche"});
    ZRExtMaterialServer& s = Start();
    ZRMaterial* m = nullptr;
    ASSERT_TRUE(s.GetMaterial(&m, "", false, false));
    EXPECT_EQ(ZRString("NoName"), m->GetName());
    EXPECT_EQ(&s, m->GetServer());
    m->Release();

    for (const char* name : {"default", "DEFAULT", "Default", "A:B", "a|b", "a?", "x*", "<y>"})
    {
        m = reinterpret_cast<ZRMaterial*>(&s); // must be cleared
        EXPECT_FALSE(s.GetMaterial(&m, name, false, false)) << name;
        EXPECT_EQ(nullptr, m) << name;
        EXPECT_FALSE(s.IsMaterialInCache(name, nullptr)) << name;
    }
    EXPECT_FALSE(s.GetMaterial(static_cast<ZRMaterial**>(nullptr), "Eiche", false, false));
}

TEST_F(MaterialServerTest, AFailedLookupIsRememberedUntilAMaterialFillsIt)
{
    Catalogue("a.par", {"Eiche"});
    ZRExtMaterialServer& s = Start();
    ZRMaterial* m = nullptr;
    EXPECT_FALSE(s.GetMaterial(&m, "Kiefer", false, false));
    EXPECT_FALSE(s.GetMaterial(&m, "Kiefer", false, false));
    EXPECT_EQ(1u, CacheEntries("Kiefer"));
    ZRMaterial* held = reinterpret_cast<ZRMaterial*>(&s);
    EXPECT_TRUE(s.IsMaterialInCache("Kiefer", &held));
    EXPECT_EQ(nullptr, held);

    auto* kiefer = new ZRMaterial("Kiefer", ZRColor(0.5f, 0.4f, 0.3f, 0.0f));
    EXPECT_TRUE(s.AddMaterialToCache(kiefer));
    EXPECT_FALSE(s.AddMaterialToCache(kiefer));
    EXPECT_EQ(1u, CacheEntries("Kiefer"));
    EXPECT_EQ(&s, kiefer->GetServer());
    ASSERT_TRUE(s.GetMaterial(&m, "Kiefer", false, false));
    EXPECT_EQ(kiefer, m);
    EXPECT_EQ(1u, m->RefCount());

    // A second material of the name becomes a further entry behind the first.
    auto* other = new ZRMaterial("Kiefer", ZRColor(0.1f, 0.1f, 0.1f, 0.0f));
    EXPECT_TRUE(s.AddMaterialToCache(other));
    EXPECT_EQ(2u, CacheEntries("Kiefer"));
    EXPECT_TRUE(s.IsMaterialInCache(other));
    EXPECT_FALSE(s.AddMaterialToCache(nullptr));
}

TEST_F(MaterialServerTest, OneNameInTwoCataloguesAndTheLastRelease)
{
    Catalogue("a.par", {"Eiche", "Buche"});
    Catalogue("b.par", {"Eiche"});
    ZRExtMaterialServer& s = Start();
    ZRParFile* a = File("a.par");
    ZRParFile* b = File("b.par");
    ZRMaterial* fromB = nullptr;
    ZRMaterial* fromA = nullptr;
    ASSERT_TRUE(s.GetParFileMaterial(&fromB, "Eiche", b, false, false));
    EXPECT_EQ(b, fromB->GetParFile());
    ASSERT_TRUE(
        s.GetParFileMaterial(&fromA, "Eiche", ZRString((root + "/A.PAR").c_str()), false, false));
    EXPECT_EQ(a, fromA->GetParFile());
    EXPECT_NE(fromA, fromB);
    ZRMaterial* again = nullptr;
    ASSERT_TRUE(s.GetParFileMaterial(&again, "Eiche", a, false, false));
    EXPECT_EQ(fromA, again);
    EXPECT_EQ(2u, fromA->RefCount());
    EXPECT_FALSE(s.GetParFileMaterial(&again, "Buche", b, false, false));
    EXPECT_FALSE(
        s.GetParFileMaterial(&again, "Eiche", ZRString(Path("x.par").c_str()), false, false));
    EXPECT_EQ(nullptr, again);

    // The one cached first answers the plain lookup.
    ZRMaterial* plain = nullptr;
    ASSERT_TRUE(s.GetMaterial(&plain, "Eiche", false, false));
    EXPECT_EQ(fromB, plain);
    plain->Release();
    EXPECT_EQ(1u, fromB->RefCount());
    fromB->Release();
    EXPECT_EQ(1u, CacheEntries("Eiche"));
    EXPECT_FALSE(s.IsMaterialInCache(fromB));
    fromA->Release();
    fromA->Release();
    EXPECT_EQ(0u, CacheEntries("Eiche"));

    // A material the cache does not hold is left alone.
    ZRMaterial loose("Lose", ZRColor());
    loose.SetServer(&s);
    loose.AddRef();
    EXPECT_EQ(0u, loose.Release());
    EXPECT_FALSE(s.DeleteMaterial(&loose));
}

TEST_F(MaterialServerTest, CatalogueMaterialsAndFamilies)
{
    Catalogue("f.par", {"Tile/003", "Tile/x", "Tile/001", "Zebra", "alpha"});
    Catalogue("g.par", {"Tile/002"});
    ZRExtMaterialServer& s = Start();
    std::vector<ZRMaterial*> family;
    ASSERT_TRUE(s.GetMaterial(&family, "Tile*", false, false));
    ASSERT_EQ(2u, family.size());
    EXPECT_EQ(ZRString("Tile/001"), family[0]->GetName());
    EXPECT_EQ(ZRString("Tile/003"), family[1]->GetName());

    std::vector<ZRString> names;
    const std::string g = root + "/g.par";
    EXPECT_TRUE(s.GetPolyMaterialNames(ZRString((g + ">Tile*").c_str()), names));
    EXPECT_EQ(std::vector<ZRString>{"Tile/002"}, names);
    EXPECT_FALSE(s.GetPolyMaterialNames("Oak*", names));
    EXPECT_FALSE(s.GetPolyMaterialNames("Tile", names));
    // The catalogue written with backslashes and in other letter case is the same catalogue.
    const std::string respelt = root + "\\G.PAR";
    EXPECT_TRUE(s.GetPolyMaterialNames(ZRString((respelt + ">Tile*").c_str()), names));
    EXPECT_EQ(std::vector<ZRString>{"Tile/002"}, names);
    ZRString member;
    EXPECT_TRUE(s.GetRandomPolyMaterialName(member, ZRString((g + ">Tile/5").c_str())));
    EXPECT_EQ(ZRString("Tile/002"), member);

    ZRMaterial* first = nullptr;
    ASSERT_TRUE(s.GetMaterialInstance(&first, "Tile*", false, false));
    EXPECT_EQ(family[0], first);
    first->Release();

    std::vector<ZRMaterial*> all;
    ASSERT_TRUE(s.GetParFileMaterials(&all, ZRString((root + "/f.par").c_str()), false, false));
    std::vector<std::string> order;
    for (ZRMaterial* m : all)
        order.push_back(m->GetName().GetString());
    EXPECT_EQ((std::vector<std::string>{"alpha", "Tile/001", "Tile/003", "Tile/x", "Zebra"}),
              order);
    EXPECT_EQ(2u, family[0]->RefCount()); // the same cached material
    EXPECT_FALSE(s.GetParFileMaterials(&all, ZRString(Path("none.par").c_str()), false, false));
    for (ZRMaterial* m : all)
        m->Release();
    for (ZRMaterial* m : family)
        m->Release();
}

TEST_F(MaterialServerTest, AMovedTextureIsRepairedFromTheCatalogueThatHoldsTheName)
{
    Catalogue("Holz.par", {"Eiche"},
              "TextureClass \"\" = [\nFileName= \".\\Holz.tex\\oak.png\",\nPreviewFileName= "
              "\".\\Holz.prv\\oak.png\",\n],\n");
    ZRBitmapDIB picture;
    FillBitmap(picture, 6, 3, 1, 2, 3);
    std::filesystem::create_directories(root + "/Holz.tex");
    ASSERT_TRUE(picture.Write(ZRString((root + "/Holz.tex/oak.png").c_str()), PICTURE_FORMAT_PNG));
    ZRExtMaterialServer& s = Start();
    ZRMaterial::SetGlobalServer(&s);

    ZRMaterial m;
    m.SetName("Eiche");
    m.SetTexturePath(ZPath("alt/oak.png"));
    m.PrepareBitmaps(true, false);
    ASSERT_TRUE(m.GetTextureBitmap());
    EXPECT_EQ(6, m.GetTextureSizeU());
    EXPECT_EQ(root + "/Holz.tex/oak.png", zr::NativePath(m.GetTexturePath().GetString()));
    // The catalogue material was handed back and deleted.
    EXPECT_EQ(0u, CacheEntries("Eiche"));

    // Delivered with its texture when asked.
    ZRMaterial* eiche = nullptr;
    ASSERT_TRUE(s.GetMaterial(&eiche, "Eiche", true, false));
    ASSERT_TRUE(eiche->GetTextureBitmap());
    EXPECT_FALSE(eiche->GetPreviewBitmap());
    eiche->Release();

    ZRMaterial lost;
    lost.SetName("Kiefer");
    lost.SetTexturePath(ZPath("alt/pine.png"));
    lost.PrepareBitmaps(true, false);
    EXPECT_FALSE(lost.GetTextureBitmap());
}

TEST_F(MaterialServerTest, CatalogueRootsServeTheMaterialsCatalogueNames)
{
    SetSetting("Common\\Directories", "ParFiles",
               "c:\\andere#Andere;c:\\kataloge#Hauptkatalog;c:\\data\\par\\#Materials;");
    ZRExtMaterialServer& s = Start();
    ASSERT_EQ(3, s.GetParFileRootCount());
    EXPECT_EQ(ZRString("c:\\data\\par"), s.GetParFileRootDir(2));
    EXPECT_EQ(ZRString("Materials"), s.GetParFileRootName(2));
    EXPECT_EQ(ZRString("Materials > Wood > Oak_Dark"),
              s.GetDirectoryTreePath("C:\\Data\\Par\\wood\\oak_dark.par"));
    EXPECT_EQ(ZRString("Materials > Wood > Oak Dark > Floor"),
              s.GetDirectoryTreePath("C:/Data/Par/wood/oak dark/floor.PAR"));
    // Drive letters name no folder here: d:\data\par is the folder of the root c:\data\par.
    EXPECT_EQ(ZRString("Materials > X"), s.GetDirectoryTreePath("d:\\data\\par\\x.par"));
    // A folder whose name only begins like the root's is not below it.
    EXPECT_EQ(ZRString(), s.GetDirectoryTreePath("c:\\data\\parkett\\x.par"));
    EXPECT_EQ(ZRString(), s.GetDirectoryTreePath("c:\\daten\\x.par"));

    ZRParFile catalogue("C:\\Kataloge\\Holz\\Parkett\\Eiche.par");
    ZRMaterial m;
    m.SetParFile(&catalogue);
    ZRString out;
    EXPECT_FALSE(m.GetCatalogName(out)); // no global server
    ZRMaterial::SetGlobalServer(&s);
    ASSERT_TRUE(m.GetCatalogName(out));
    EXPECT_EQ(ZRString("Hauptkatalog > \\Holz\\Parkett"), out);
}

TEST_F(MaterialServerTest, ExportWithPicturesReplacesThePictureFolders)
{
    Catalogue("a.par", {"Eiche", "Tile/001", "Tile/002"});
    ZRExtMaterialServer& s = Start();
    WriteBytes(Path("Mat/New.prv/old.jpg"), "x");
    WriteBytes(Path("Mat/New.tex/old.jpg"), "x");
    WriteBytes(Path("Mat/New.par"), "old");
    EXPECT_TRUE(s.BeginExportMaterialToParFile(ZPath("Mat/New.par"), true));
    EXPECT_TRUE(s.ExportMaterialToParFile("Tile*"));
    EXPECT_TRUE(s.ExportMaterialToParFile("Eiche"));
    EXPECT_TRUE(s.ExportMaterialToParFile("Fehlt"));
    EXPECT_TRUE(s.EndExportMaterialToParFile());
    EXPECT_FALSE(Exists(Path("Mat/New.prv/old.jpg")));
    EXPECT_FALSE(Exists(Path("Mat/New.tex/old.jpg")));
    ZRParFile written(ZPath("Mat/New.par"));
    ASSERT_TRUE(written.LoadDirectory(false));
    std::vector<std::string> names;
    for (const ZRParFileEntry& e : written.GetEntries())
        names.push_back(e.m_strName.GetString());
    EXPECT_EQ((std::vector<std::string>{"Eiche", "Tile/001", "Tile/002"}), names);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Path("Mat")))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(std::vector<std::string>{"New.par"}, files);
    // Every exported material was handed back.
    EXPECT_EQ(0u, CacheEntries("Eiche"));

    EXPECT_FALSE(s.ExportListOfMaterialToParFile({"Eiche"}, ZPath("fehlt/ordner/x.par"), false));
}

TEST_F(MaterialServerTest, ProjectStreamSchemaAndLocalMaterials)
{
    Catalogue("a.par", {"Eiche", "Buche"});
    ZRExtMaterialServer& s = Start();
    const std::string project = Path("projekt.t3d");
    for (auto [version, schema] : {std::pair{81u, 5u}, std::pair{70u, 3u}})
    {
        {
            ZRArchive archive(project.c_str(), 0, true, false);
            archive.SetFileVersion(version);
            s.Serialize(archive, {"Eiche", "Fehlt"}, false, ZRString(project.c_str()));
        }
        ZRArchive archive(project.c_str(), 9, false, false);
        ZRIOStream stream("\\Materials", archive, 9);
        unsigned count = 0;
        stream >> count;
        EXPECT_EQ(1u, count);
        bool created = false;
        unsigned stored = 0;
        std::unique_ptr<ZRBaseObject> object(
            stream.ReadCreateObject(RUNTIME_CLASS(ZRMaterial), created, stored));
        EXPECT_EQ(schema, stored & 0xFFu) << version;
    }
    EXPECT_EQ(0u, CacheEntries("Eiche")); // handed back after writing

    ZRExtMaterialServer reader(index.get(), false);
    {
        ZRArchive archive(project.c_str(), 9, false, false);
        reader.Serialize(archive, {}, false, ZRString(project.c_str()));
    }
    ZRMaterial* local = nullptr;
    ASSERT_TRUE(reader.IsMaterialInCache("Eiche", &local));
    ASSERT_TRUE(local);
    EXPECT_TRUE(local->IsLocal());
    EXPECT_EQ(0u, local->RefCount());
    ZRMaterial* found = nullptr;
    ASSERT_TRUE(reader.GetMaterial(&found, "Eiche", false, false));
    EXPECT_EQ(local, found);
    found->Release();
    EXPECT_FALSE(reader.IsMaterialInCache("Eiche", nullptr));
}

TEST_F(MaterialServerTest, ADamagedMaterialStreamKeepsWhatWasRead)
{
    ZRExtMaterialServer& s = Start();
    const std::string project = Path("projekt.t3d");
    {
        ZRMaterial::SetArchiveSchema(81);
        ZRArchive archive(project.c_str(), 0, true, false);
        archive.SetFileVersion(81);
        ZRIOStream stream("\\Materials", archive, 0);
        stream << 3u;
        ZRMaterial m("Glas", ZRColor(0.2f, 0.3f, 0.4f, 0.5f));
        stream.WriteObject(&m);
        stream << 0xFFFFu; // a class record cut short
    }
    {
        ZRArchive archive(project.c_str(), 9, false, false);
        s.Serialize(archive, {}, false, ZRString(project.c_str()));
    }
    ZRMaterial* glas = nullptr;
    ASSERT_TRUE(s.IsMaterialInCache("Glas", &glas));
    EXPECT_TRUE(glas && glas->IsLocal());
    EXPECT_EQ(1u, s.GetMaterialCache().size());

    // A project without the stream adds nothing.
    const std::string empty = Path("leer.t3d");
    {
        ZRArchive archive(empty.c_str(), 0, true, false);
        ZRIOStream other("\\Other", archive, 0);
        other << 1u;
    }
    ZRArchive archive(empty.c_str(), 9, false, false);
    s.Serialize(archive, {}, false, ZRString(empty.c_str()));
    EXPECT_EQ(1u, s.GetMaterialCache().size());
}

TEST_F(MaterialServerTest, SimilarMaterialsInTheCache)
{
    ZRExtMaterialServer& s = Start();
    auto* red = new ZRMaterial("Rot", ZRColor(1.0f, 0.0f, 0.0f, 0.0f));
    s.AddMaterialToCache(red);
    s.AddMaterialToCache(nullptr);
    ZRMaterial probe("Rot (2)", ZRColor(1.0f, 0.0f, 0.0f, 0.0f));
    ZRMaterial* found = nullptr;
    ASSERT_TRUE(s.FindSimilarMaterialInCache(&probe, &found, 1e-6));
    EXPECT_EQ(red, found);
    EXPECT_EQ(0u, red->RefCount());
    ZRMaterial blue("Blau", ZRColor(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(s.FindSimilarMaterialInCache(&blue, &found, 1e-6));
}
