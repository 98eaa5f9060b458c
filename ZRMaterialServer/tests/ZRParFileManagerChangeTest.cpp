// ZRParFileManager's changes of catalogues: materials added, replaced and deleted with the
// search index told, catalogue files indexed, moved and deleted with their picture folders,
// and catalogue folders copied and moved with their catalogues keyed where they lie.
#include "CWinApp.h"
#include "MaterialTestSupport.h"
#include "TestMainFrame.h"
#include "ZRColor.h"
#include "ZRFileSystem.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"
#include "ZRParFileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace zr::test;
namespace fs = std::filesystem;

namespace
{
const char* const kHeader = "Vireo_Software_Unified_Fileformat Version V0401\r\n\r\n";

// One material block naming its texture and preview files.
std::string PictureBlock(const std::string& name, const std::string& texture,
                         const std::string& preview)
{
    return "RtrSurfaceClass \"" + name +
           "\"= [\r\nSurfaceColor= [rgb=0.5],\r\nTextureClass \"\" = [\r\nFileName= \"" + texture +
           "\",\r\nPreviewFileName= \"" + preview +
           "\",\r\nSizeU= 60.0,\r\nSizeV= 30.0,\r\n],\r\n],\r\n";
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class ParChangeTest : public MaterialFolderTest
{
protected:
    void SetUp() override
    {
        MaterialFolderTest::SetUp();
        root = Path("Kataloge");
        fs::create_directories(root);
        SetSetting("Common\\Directories", "ParFiles", root + "#Kataloge;");
        SetSetting("Common\\Files\\MaterialServer", "CacheFileName", Path("MaterialCache.dat"));
        app.m_pMainWnd = &frame;
    }

    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        index.reset();
        MaterialFolderTest::TearDown();
    }

    void Catalogue(const std::string& relative, const std::vector<std::string>& names)
    {
        WriteBytes(At(relative), ParCatalogueText(names));
    }

    ZRParFileManager& Start()
    {
        index = std::make_unique<ZRParFileManager>();
        index->Update(false);
        return *index;
    }

    std::string At(const std::string& relative) const { return root + "/" + relative; }
    ZRString Z(const std::string& relative) const { return ZRString(At(relative).c_str()); }

    // The paths of the indexer messages the main window was sent.
    std::vector<std::string> Told() const
    {
        std::vector<std::string> paths;
        for (const auto& call : frame.calls)
            if (call.message == ZR_WM_UPDATE_PAR_INDEXER)
                paths.push_back(call.path);
        return paths;
    }

    // Whether the index finds the material in that catalogue and can load it.
    bool Loads(const std::string& name, const std::string& relative)
    {
        ZRParFile* file = index->GetParFile(Z(relative));
        if (!file)
            return false;
        std::unique_ptr<ZRMaterial> material(index->GetMaterial(name.c_str(), file));
        return material != nullptr;
    }

    CWinApp app{"ParChangeTest"};
    kerneltest::TestMainFrame frame;
    std::string root;
    std::unique_ptr<ZRParFileManager> index;
};
} // namespace

TEST_F(ParChangeTest, AddingToAPathNoCatalogueHoldsCreatesAndIndexesIt)
{
    ZRParFileManager& idx = Start();
    ZRMaterial oak("Eiche", ZRColor());
    ASSERT_TRUE(idx.AddMaterial(&oak, Z("Neu.par")));
    const std::string text = ReadBytes(At("Neu.par"));
    EXPECT_EQ(0u, text.find(kHeader));
    EXPECT_EQ(1u, Count(text, "RtrSurfaceClass"));
    EXPECT_TRUE(Loads("Eiche", "Neu.par"));
    EXPECT_EQ(std::vector<std::string>{At("Neu.par")}, Told());

    // A name the catalogue holds already is refused, and nobody is told.
    ZRMaterial again("EICHE", ZRColor());
    EXPECT_FALSE(idx.AddMaterial(&again, Z("Neu.par")));
    EXPECT_EQ(1u, Told().size());
}

TEST_F(ParChangeTest, ReplaceAndDeleteKeepTheNameTableInStep)
{
    Catalogue("Holz.par", {"Eiche", "Buche"});
    ZRParFileManager& idx = Start();
    std::unique_ptr<ZRMaterial> oak(idx.GetMaterial("Eiche"));
    ASSERT_TRUE(oak);
    ZRMaterial clash("Buche", ZRColor());
    const std::string before = ReadBytes(At("Holz.par"));
    // The clash is found before the old material is removed.
    EXPECT_FALSE(idx.ReplaceMaterial(oak.get(), &clash, Z("Holz.par")));
    EXPECT_EQ(before, ReadBytes(At("Holz.par")));

    ZRMaterial renamed("Esche", ZRColor());
    ASSERT_TRUE(idx.ReplaceMaterial(oak.get(), &renamed, Z("Holz.par")));
    EXPECT_FALSE(idx.MaterialExists("Eiche"));
    EXPECT_TRUE(Loads("Esche", "Holz.par"));
    ASSERT_TRUE(idx.DeleteMaterial("Buche", Z("Holz.par")));
    EXPECT_FALSE(idx.MaterialExists("Buche"));
    EXPECT_EQ(std::vector<std::string>(2, At("Holz.par")), Told());

    // Catalogues the index does not hold are not touched.
    EXPECT_FALSE(idx.DeleteMaterial("Esche", Z("Fremd.par")));
    EXPECT_FALSE(idx.ReplaceMaterial(&renamed, &clash, Z("Fremd.par")));
    EXPECT_FALSE(idx.MoveParFile(Z("Fremd.par"), Z("Anders.par")));
    EXPECT_FALSE(idx.DeleteParFile(Z("Fremd.par")));
    EXPECT_FALSE(idx.UpdateParFile(Z("Fremd.par")));
    EXPECT_FALSE(idx.AddParFile(Z("Holz.par")));
}

TEST_F(ParChangeTest, CataloguesMovedAndCopiedAreKeyedAtTheirNewPaths)
{
    Catalogue("Holz.par", {"Eiche"});
    ZRParFileManager& idx = Start();
    ASSERT_TRUE(idx.MoveParFile(Z("Holz.par"), Z("Wald.par")));
    EXPECT_EQ(nullptr, idx.GetParFile(Z("Holz.par")));
    EXPECT_TRUE(Loads("Eiche", "Wald.par"));
    ASSERT_TRUE(idx.CopyParFile(Z("Wald.par"), Z("Kopie.par")));
    EXPECT_TRUE(Loads("Eiche", "Kopie.par"));
    EXPECT_TRUE(Loads("Eiche", "Wald.par"));
}

TEST_F(ParChangeTest, MovingAFolderKeysEveryCatalogueBelowIt)
{
    Catalogue("Holz/a.par", {"A"});
    Catalogue("Holz/Sub/b.par", {"B"});
    Catalogue("Holzig.par", {"C"}); // shares the folder's name as a prefix only
    fs::create_directories(At("Ziel"));
    ZRParFileManager& idx = Start();

    struct Step
    {
        std::string from, to;
    };
    // Another parent under its own name, in place under a new name, another parent under
    // another name, and a change of case only.
    const Step steps[] = {{"Holz", "Ziel/Holz"},
                          {"Ziel/Holz", "Ziel/Eiche"},
                          {"Ziel/Eiche", "Anders/Buche"},
                          {"Anders/Buche", "Anders/BUCHE"}};
    for (const Step& step : steps)
    {
        ASSERT_TRUE(idx.MoveCatalog(Z(step.from), Z(step.to))) << step.to;
        if (zr::FoldCase(step.from) != zr::FoldCase(step.to))
        {
            EXPECT_EQ(nullptr, idx.GetParFile(Z(step.from + "/a.par"))) << step.to;
        }
        EXPECT_TRUE(Loads("A", step.to + "/a.par")) << step.to;
        EXPECT_TRUE(Loads("B", step.to + "/Sub/b.par")) << step.to;
        EXPECT_TRUE(fs::exists(At(step.to + "/Sub/b.par"))) << step.to;
    }
    EXPECT_EQ(At("Anders/BUCHE/a.par"),
              idx.GetParFile(Z("Anders/buche/a.par"))->GetPath().GetString());
    EXPECT_TRUE(Loads("C", "Holzig.par"));

    // Onto a folder that exists, into itself and from a catalogue file: refused.
    fs::create_directories(At("Besetzt"));
    EXPECT_FALSE(idx.MoveCatalog(Z("Anders/BUCHE"), Z("Besetzt")));
    EXPECT_FALSE(idx.MoveCatalog(Z("Anders"), Z("Anders/BUCHE/Innen")));
    EXPECT_FALSE(idx.MoveCatalog(Z("Holzig.par"), Z("Holz2.par")));
    EXPECT_FALSE(idx.MoveCatalog(Z("Fehlt"), Z("Neu")));
    EXPECT_TRUE(Loads("A", "Anders/BUCHE/a.par"));
}

TEST_F(ParChangeTest, ACopiedFolderIsIndexedAndKeepsItsDefaultMaterial)
{
    Catalogue("Quelle/a.par", {"DEFAULT", "M1"});
    Catalogue("Quelle/Sub/b.par", {"M3"});
    ZRParFileManager& idx = Start();
    ASSERT_TRUE(idx.CopyCatalog(Z("Quelle"), Z("Kopie")));
    EXPECT_TRUE(Loads("M1", "Kopie/a.par"));
    EXPECT_TRUE(Loads("M3", "Kopie/Sub/b.par"));
    EXPECT_FALSE(idx.MaterialExists("DEFAULT"));

    ZRMaterial added("M2", ZRColor());
    ASSERT_TRUE(idx.AddMaterial(&added, Z("Kopie/a.par")));
    const std::string text = ReadBytes(At("Kopie/a.par"));
    EXPECT_EQ(1u, Count(text, "\"DEFAULT\""));
    EXPECT_EQ(1u, Count(text, "\"M1\""));
    EXPECT_EQ(1u, Count(text, "\"M2\""));
    EXPECT_EQ(1u, Count(ReadBytes(At("Quelle/a.par")), "\"DEFAULT\""));

    // Into itself it would never end.
    EXPECT_FALSE(idx.CopyCatalog(Z("Quelle"), Z("Quelle/Innen")));
    EXPECT_FALSE(idx.CopyCatalog(Z("Fehlt"), Z("Neu")));
}

TEST_F(ParChangeTest, DeletingACatalogueEmptiesOnlyItsOwnPictureFolders)
{
    const std::string foreign = Path("Fremd");
    WriteBytes(At("a.par"), kHeader + PictureBlock("M1", ".\\a.tex\\m1.jpg", ".\\a.prv\\m1.jpg") +
                                PictureBlock("M2", foreign + "/x.jpg", foreign + "/y.jpg"));
    for (const char* file : {"a.tex/m1.jpg", "a.tex/other.jpg", "a.prv/m1.jpg", "a.jpg"})
        WriteBytes(At(file), "x");
    WriteBytes(At("a.tex/Keep/k.jpg"), "x");
    WriteBytes(foreign + "/x.jpg", "x");
    WriteBytes(foreign + "/y.jpg", "x");
    fs::permissions(At("a.tex/other.jpg"), fs::perms::owner_read);
    ZRParFileManager& idx = Start();

    ASSERT_TRUE(idx.DeleteParFile(Z("a.par")));
    EXPECT_FALSE(fs::exists(At("a.par")));
    EXPECT_FALSE(fs::exists(At("a.jpg")));
    EXPECT_FALSE(fs::exists(At("a.prv")));
    // The texture folder keeps its subfolder and so stays; its files are gone.
    EXPECT_FALSE(fs::exists(At("a.tex/m1.jpg")));
    EXPECT_FALSE(fs::exists(At("a.tex/other.jpg")));
    EXPECT_TRUE(fs::exists(At("a.tex/Keep/k.jpg")));
    // A folder the catalogue names but does not own is left alone.
    EXPECT_TRUE(fs::exists(foreign + "/x.jpg"));
    EXPECT_TRUE(fs::exists(foreign + "/y.jpg"));
    EXPECT_EQ(nullptr, idx.GetParFile(Z("a.par")));
    EXPECT_FALSE(idx.MaterialExists("M1"));
}

TEST_F(ParChangeTest, AnOwnPictureFolderThatIsALinkIsNotEmptied)
{
    const std::string elsewhere = Path("Elsewhere");
    WriteBytes(elsewhere + "/m1.jpg", "x");
    WriteBytes(At("a.par"), kHeader + PictureBlock("M1", ".\\a.tex\\m1.jpg", ".\\a.tex\\m1.jpg"));
    fs::create_directory_symlink(elsewhere, At("a.tex"));
    ZRParFileManager& idx = Start();
    ASSERT_TRUE(idx.DeleteParFile(Z("a.par")));
    EXPECT_TRUE(fs::exists(elsewhere + "/m1.jpg"));
}
