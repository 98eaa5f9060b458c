// The catalogue manager: the root rules of the settings, the scan of real folder trees (old
// catalogue files, duplicates, inherited flags), lookups, loading objects with missing
// catalogues, deleting and adding catalogues, and splitting paths.
#include "CatalogTestFixture.h"
#include "ZRBaseApplication.h"
#include "ZRCatalogDir.h"
#include "ZRCatalogMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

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

class ZRCatalogMgrTest : public CatalogTest
{
protected:
    static void SetRoots(const std::string& roots, const std::string& mainRoot)
    {
        RegistryInfo registry;
        registry.SetValue(ZRCatalogMgr::DirectoriesKey, "CatRoot", roots.c_str());
        registry.SetValue(ZRCatalogMgr::DirectoriesKey, "CatMainRoot", mainRoot.c_str());
    }
    static std::string MainRootSetting()
    {
        CString value;
        RegistryInfo().GetValue(ZRCatalogMgr::DirectoriesKey, "CatMainRoot", value, "", false);
        return std::string(value.GetString());
    }
    static std::vector<std::string> Roots(const ZRCatalogMgr& manager)
    {
        std::vector<std::string> roots;
        for (const ZRString& root : manager.GetRoots())
            roots.push_back(Text(root));
        return roots;
    }
    static std::vector<std::string> Names(ZRCatalogMgr& manager)
    {
        std::vector<std::string> names;
        for (CatalogIterator it = manager.EnumCatalogs(); *it; ++it)
            names.push_back(Text(it->Name()));
        return names;
    }

    TempFolder temp;
};
} // namespace

TEST_F(ZRCatalogMgrTest, RootsFollowTheTextRules)
{
    struct Case
    {
        const char* catRoot;
        const char* mainRoot;
        std::vector<std::string> roots;
        const char* mainRootAfter;
    } cases[] = {
        {"d:\\cat1; d:\\cat2 # old , d:\\cat1\\sub",
         "C:\\Catalogs\\",
         {"c:\\catalogs", "d:\\cat1", "d:\\cat2"},
         "c:\\catalogs"},
        // Text prefixes, not folder boundaries.
        {"d:\\cat1;d:\\cat10", "", {"d:\\cat1"}, ""},
        // A later root above an accepted one takes its place.
        {"d:\\cat1\\sub, d:\\cat1\\", "", {"d:\\cat1"}, ""},
        // Entries of three characters or fewer are no roots.
        {"c:\\; D:\\Cat1/", "", {"d:\\cat1"}, ""},
        // A main root of two characters ends the validation at the front.
        {"d:\\cat1", "c:\\", {}, "c:"},
        {"", "d:\\Only;", {"d:\\only"}, "d:\\only"},
    };
    for (const Case& c : cases)
    {
        SetRoots(c.catRoot, c.mainRoot);
        ZRCatalogMgr manager;
        EXPECT_EQ(Roots(manager), c.roots) << c.catRoot << " | " << c.mainRoot;
        EXPECT_EQ(MainRootSetting(), c.mainRootAfter) << c.catRoot << " | " << c.mainRoot;
    }
}

TEST_F(ZRCatalogMgrTest, NoRootIsReportedOnlyWithReporting)
{
    SetRoots("", "");
    {
        ZRCatalogMgr manager;
        EXPECT_TRUE(manager.GetRoots().empty());
        EXPECT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(manager.CountCatalogs(), 0u);
        // The settings now hold the values, written back when missing.
        manager.EnableErrorReporting(false);
        Boxes().clear();
        manager.Reset();
        EXPECT_TRUE(manager.IsErrorReportingEnabled());
        EXPECT_EQ(Boxes().size(), 1u);
    }
}

TEST_F(ZRCatalogMgrTest, ScanMakesOneCatalogueperFolderBelowTheRoots)
{
    const std::string first = temp.File("First");
    const std::string second = temp.File("Second");
    MakeFolder(first + "/Kitchen/Cabinets");
    MakeFolder(first + "/Doors");
    MakeFolder(first + "/Windows/Inner");
    Touch(first + "/Windows.o96");
    MakeFolder(first + "/.Archive/Old");
    MakeFolder(first + "/Locked/Inner");
    ::chmod((first + "/Locked").c_str(), 0555);
    MakeFolder(second + "/Doors");
    MakeFolder(second + "/Bath");
    Touch(second + "/Readme.pob");
    std::filesystem::create_directory_symlink(first + "/Kitchen", first + "/Kitchen/Cabinets/Loop");
    SetRoots(second, first);

    ZRCatalogMgr manager;
    ::chmod((first + "/Locked").c_str(), 0755);
    EXPECT_EQ(Roots(manager), (std::vector<std::string>{Lower(first), Lower(second)}));
    EXPECT_EQ(Names(manager),
              (std::vector<std::string>{".Archive", ".Archive\\Old", "Bath", "Doors", "Kitchen",
                                        "Kitchen\\Cabinets", "Locked", "Locked\\Inner"}));
    // The first root's Doors wins; the second one is listed as a duplicate.
    EXPECT_EQ(Text(manager.GetCatlogDir("Doors")), Lower(first) + "\\Doors");
    ASSERT_EQ(manager.GetDuplicates().size(), 1u);
    EXPECT_EQ(Text(manager.GetDuplicates()[0]), Lower(second) + "\\ -> Doors");
    // Flags are inherited, never cleared.
    EXPECT_TRUE(manager.FindCatalogDir(".Archive\\Old")->IsHidden());
    EXPECT_FALSE(manager.FindCatalogDir("Kitchen\\Cabinets")->IsHidden());
    EXPECT_TRUE(manager.GetCatlogReadOnly("Locked\\Inner"));
    EXPECT_FALSE(manager.GetCatlogReadOnly("Kitchen"));
    EXPECT_TRUE(manager.GetCatlogPresent("Bath"));
    EXPECT_FALSE(manager.GetCatlogPresent("Windows"));
    EXPECT_EQ(Text(manager.GetCatlogLabel("Nowhere")), "");
    EXPECT_EQ(manager.FindCatalogDir(""), nullptr);
}

TEST_F(ZRCatalogMgrTest, SubCataloguesAreFoundThroughTheApplication)
{
    const std::string root = temp.File("Root");
    for (const char* folder : {"Bath/Tubs/Acrylic", "Bath Extra", "Bathroom", "Bath/Sinks"})
        MakeFolder(root + "/" + folder);
    SetRoots("", root);
    ZRCatalogMgr manager;
    ZRBaseApplication app("CatalogTest");
    EXPECT_EQ(manager.FindCatalogDir("Bath")->CountSubCatalogs(), 0u);
    app.SetCatalogMgr(&manager);
    std::vector<std::string> found;
    for (SubCatalogIterator it = manager.FindCatalogDir("Bath")->EnumSubCatalogs(); *it; ++it)
        found.push_back(Text(it->Name()));
    EXPECT_EQ(found, (std::vector<std::string>{"Bath\\Sinks", "Bath\\Tubs"}));
    app.SetCatalogMgr(nullptr);
}

TEST_F(ZRCatalogMgrTest, LoadObjectReadsIntoTheManagersOrTheCallersModel)
{
    const std::string root = temp.File("Root");
    MakeFolder(root + "/Kitchen");
    WriteCatalog(root + "/Kitchen/Doors.pob", {"Chair"});
    SetRoots("", root);
    ZRCatalogMgr manager;

    ZRGeoEntity* scratch = manager.LoadObject("Kitchen", "doors", "CHAIR", nullptr);
    ASSERT_NE(scratch, nullptr);
    EXPECT_EQ(scratch->Model(), manager.Model());
    EXPECT_EQ(scratch->ParentEnt(), manager.EntLayer());
    EXPECT_EQ(Text(scratch->CatalogName()), "Kitchen");
    EXPECT_EQ(Text(scratch->CatalogFileName()), "doors");
    EXPECT_NE(LogText().find("LoadObject: Cat: Kitchen  File :doors  Object: CHAIR "),
              std::string::npos);

    ZRGeoEntity* placed = manager.LoadObject("Kitchen", "Doors", "Chair", model.get());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Model(), model.get());
    EXPECT_TRUE(Text(placed->StreamName()).empty());
    EXPECT_EQ(Text(placed->CatalogFileName()), "Doors");

    const ZRCatalogObjectHeader* header = manager.LoadCatalogObject("Kitchen", "Doors", "chair");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(Text(header->Name()), "Chair");
    EXPECT_EQ(Text(header->CatalogName()), "Kitchen");
    EXPECT_EQ(manager.LoadObject("Kitchen", "Doors", "Table", nullptr), nullptr);
    EXPECT_EQ(manager.LoadObject("Kitchen", "Windows", "Chair", nullptr), nullptr);
    EXPECT_EQ(manager.LoadObject("Nowhere", "Doors", "Chair", nullptr), nullptr);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ZRCatalogMgrTest, MissingCatalogueIsAskedForWhileTheUserAgrees)
{
    const std::string root = temp.File("Root");
    MakeFolder(root);
    SetRoots("", root);
    ZRCatalogMgr manager;
    ASSERT_NE(manager.CreateCatalogDir("Media", Lower(root).c_str(), "DVD 2", true, false),
              nullptr);

    // Reporting off: no prompt, last error 3.
    manager.EnableErrorReporting(false);
    EXPECT_EQ(manager.LoadObject("Media", "Doors", "Chair", nullptr), nullptr);
    EXPECT_EQ(GetLastError(), 3u);
    EXPECT_TRUE(Boxes().empty());

    // Cancel ends the prompts with the same result.
    manager.EnableErrorReporting(true);
    Answer() = IDCANCEL;
    SetLastError(0);
    EXPECT_EQ(manager.LoadObject("Media", "Doors", "Chair", nullptr), nullptr);
    EXPECT_EQ(GetLastError(), 3u);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("\"Media\" (DVD 2)"), std::string::npos);

    // OK after the medium has been inserted: the folder is looked at again and the object
    // loads.
    Boxes().clear();
    Answer() = IDOK;
    OnBox() = [this, root]
    {
        MakeFolder(root + "/Media");
        WriteCatalog(root + "/Media/Doors.pob", {"Chair"});
    };
    EXPECT_NE(manager.LoadObject("Media", "Doors", "Chair", nullptr), nullptr);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(ZRCatalogMgrTest, DeletingAndAddingCataloguesReportTheirReasons)
{
    const std::string root = temp.File("Root");
    MakeFolder(root + "/Kitchen");
    Touch(root + "/Kitchen/Doors.pob");
    MakeFolder(root + "/Locked");
    SetRoots("", root);
    ZRCatalogMgr manager;
    manager.FindCatalogDir("Locked")->SetReadOnly(true);
    manager.CreateCatalogDir("Gone", Lower(root).c_str(), "", false, false);

    struct Case
    {
        const char* name;
        bool deleteFiles;
        bool result;
        unsigned error;
    } cases[] = {{"Nowhere", true, false, 4},
                 {"Locked", true, false, 1},
                 {"Gone", true, false, 3},
                 {"Gone", false, true, 0},
                 {"Kitchen", true, true, 0}};
    for (const Case& c : cases)
    {
        SetLastError(99);
        EXPECT_EQ(manager.DeleteCatalogDir(c.name, c.deleteFiles), c.result) << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(root + "/Kitchen"));
    EXPECT_TRUE(std::filesystem::exists(root + "/Locked"));
    EXPECT_EQ(Names(manager), (std::vector<std::string>{"Locked"}));

    auto* taken = new ZRCatalogDir();
    taken->Init("Locked", "", "", false, false, nullptr);
    SetLastError(0);
    EXPECT_FALSE(manager.AddCatlog(taken));
    EXPECT_EQ(GetLastError(), 6u);
    delete taken;
    auto* added = new ZRCatalogDir();
    added->Init("Added", "", "", false, false, nullptr);
    EXPECT_TRUE(manager.AddCatlog(added));
    EXPECT_EQ(manager.FindCatalogDir("Added"), added);
}

TEST_F(ZRCatalogMgrTest, UnknownNamesGetEntriesBelowTheMainRootOnly)
{
    const std::string root = temp.File("Root");
    MakeFolder(root);
    SetRoots("", root);
    ZRCatalogMgr manager;
    for (const char* name : {"..\\Outside", "Kitchen/../..", "/etc", "c:\\Windows", ""})
        EXPECT_EQ(manager.LoadCatalogDir(name, ""), nullptr) << name;
    ZRCatalogDir* old = manager.LoadCatalogDir("Old\\Doors", "");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(Text(old->PathName()), Lower(root) + "\\Old\\Doors");
    EXPECT_TRUE(old->IsReadOnly());
    EXPECT_FALSE(old->IsPresent());
    EXPECT_EQ(manager.LoadCatalogFile("Old\\Doors", "Doors"), nullptr);
}

TEST_F(ZRCatalogMgrTest, SplitPathFindsRootCatalogueAndFile)
{
    SetRoots("", "C:\\Catalogs");
    ZRCatalogMgr manager;
    struct Case
    {
        const char* path;
        bool found;
        const char* root;
        const char* catalog;
        const char* file;
    } cases[] = {{"C:\\Catalogs\\Kitchen\\Doors.pob", true, "C:\\Catalogs", "Kitchen", "Doors"},
                 {"c:\\catalogs\\Kitchen\\Doors", true, "c:\\catalogs", "Kitchen\\Doors", ""},
                 {"c:\\catalogs\\Kitchen", true, "c:\\catalogs", "Kitchen", ""},
                 {"d:\\Other\\Doors.pob", false, "", "", ""},
                 {"c:\\catalogs", false, "", "", ""}};
    for (const Case& c : cases)
    {
        ZRString root;
        ZRString catalog;
        ZRString file;
        EXPECT_EQ(manager.SplitPath(c.path, root, catalog, file), c.found) << c.path;
        EXPECT_EQ(Text(root), c.root) << c.path;
        EXPECT_EQ(Text(catalog), c.catalog) << c.path;
        EXPECT_EQ(Text(file), c.file) << c.path;
    }
}

TEST_F(ZRCatalogMgrTest, UseSameDirIsASetting)
{
    SetRoots("", "");
    ZRCatalogMgr manager;
    EXPECT_FALSE(manager.IsUseSameDir());
    manager.SetUseSameDir(true);
    EXPECT_TRUE(manager.IsUseSameDir());
    EXPECT_TRUE(manager.SaveCatalogs());
    EXPECT_TRUE(manager.CloseCatlog("Nowhere", true));
    EXPECT_FALSE(manager.SaveCatlog("Nowhere"));
    EXPECT_FALSE(manager.AddObject("Kitchen\\Doors\\Chair", Entity("Chair"), model.get()));
}
