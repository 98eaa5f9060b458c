// Catalogue folders and the tree rules: the folder scan, file names, routing of object paths,
// sub-folder iteration, deleting a folder and the catalogue format switch.
#include "CatalogTestFixture.h"
#include "ZRCatalogDir.h"
#include "ZRCatalogFile.h"
#include "ZRCatalogIterators.h"
#include "ZRFileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

using zr::test::CatalogTest;
using zr::test::TempFolder;

namespace
{
class ZRCatalogDirTest : public CatalogTest
{
protected:
    // A folder catalogue on `path`, named as the manager would name it.
    std::unique_ptr<ZRCatalogDir> Folder(const std::string& path, const char* name = "Kitchen")
    {
        auto folder = std::make_unique<ZRCatalogDir>();
        folder->Init(name, path.c_str(), "Label", false, false, nullptr);
        return folder;
    }
    TempFolder temp;
};
} // namespace

TEST_F(ZRCatalogDirTest, RoutingSplitsCatalogueFileAndObjectName)
{
    const std::string path = temp.File("Kitchen");
    MakeFolder(path);
    Touch(path + "/File.pob");
    auto folder = Folder(path);
    folder->Load();
    struct Case
    {
        const char* path;
        const char* catalog;
        const char* object;
        bool found;
    } cases[] = {{"\\File\\Obj\\Sub", "File", "Obj\\Sub", true},
                 {"\\\\file\\Obj", "file", "Obj", true},
                 {"File", "File", "", true},
                 {"Other\\Obj", "Other", "Obj", false}};
    for (const Case& c : cases)
    {
        ZRString catalog = "stale";
        ZRString object = "stale";
        ZRCatalog* file = folder->GetChildCatalog(c.path, catalog, object);
        EXPECT_EQ(std::string(catalog), c.catalog) << c.path;
        EXPECT_EQ(std::string(object), c.object) << c.path;
        EXPECT_EQ(file != nullptr, c.found) << c.path;
    }
}

TEST_F(ZRCatalogDirTest, InvalidCatalogueFileNamesAreRefusedWithLastError11)
{
    auto folder = Folder(temp.File("Kitchen"));
    struct Case
    {
        const char* name;
        bool reporting;
    } cases[] = {{"x:y", true}, {"x:y", false}, {"a*b.pob", true}, {"   .pob", false}};
    for (const Case& c : cases)
    {
        Boxes().clear();
        SetLastError(0);
        folder->EnableErrorReporting(c.reporting);
        EXPECT_EQ(folder->CreateCatalogFile(c.name, c.name, "", false, false), nullptr) << c.name;
        EXPECT_EQ(GetLastError(), 11u) << c.name;
        EXPECT_EQ(Boxes().size(), c.reporting ? 1u : 0u) << c.name;
    }
    // The extension goes first, then the blanks around the name.
    ZRCatalogFile* file = folder->CreateCatalogFile(" Doors .pob", "Doors.pob", "", false, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::string(file->Name()), "Doors");
    EXPECT_EQ(folder->CreateCatalogFile("DOORS", "DOORS.pob", "", false, false), file);
}

TEST_F(ZRCatalogDirTest, MissingFolderLoadsAsNotPresentAndKeepsTheAnswer)
{
    const std::string path = temp.File("Missing");
    auto folder = Folder(path);
    EXPECT_FALSE(folder->IsPresent());
    EXPECT_EQ(folder->CountCatalogs(), 0u);
    EXPECT_TRUE(folder->IsLoaded());
    EXPECT_FALSE(folder->IsPresent());
    // The answer comes from the scan until the folder is looked at again.
    MakeFolder(path);
    Touch(path + "/Doors.pob");
    EXPECT_FALSE(folder->IsPresent());
    EXPECT_TRUE(folder->Reload());
    EXPECT_EQ(folder->CountCatalogs(), 1u);
}

TEST_F(ZRCatalogDirTest, ScanFilesPobFilesInNameOrderFirstSpellingWins)
{
    const std::string path = temp.File("Kitchen");
    MakeFolder(path + "/Sub.pob");
    for (const char* name : {"a.pob", "A.POB", "Doors.Pob", "notes.txt", "Windows.pob"})
        Touch(path + "/" + name);
    auto folder = Folder(path);
    std::vector<std::string> keys;
    for (CatalogIterator it = folder->EnumCatalogs(); *it; ++it)
        keys.emplace_back(it->Name());
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "Doors", "Windows"}));
    // "A.POB" sorts before "a.pob", so it is the one filed under A.
    ZRCatalog* a = folder->FindCatalog("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->PathName(), ZRString("A.POB"));
    EXPECT_EQ(a->Label(), ZRString("Label"));
    EXPECT_EQ(a->Parent(), folder.get());
    ZRString abs;
    a->GetAbsPath(abs);
    EXPECT_EQ(std::string(abs), path + "\\A.POB");
    EXPECT_TRUE(a->IsPresent());
}

TEST_F(ZRCatalogDirTest, ReadOnlyFolderMakesItsFilesReadOnly)
{
    const std::string path = temp.File("Locked");
    MakeFolder(path);
    Touch(path + "/Doors.pob");
    ::chmod(path.c_str(), 0555);
    auto folder = Folder(path);
    folder->Load();
    ::chmod(path.c_str(), 0755);
    EXPECT_TRUE(folder->IsReadOnly());
    EXPECT_TRUE(folder->FindCatalog("Doors")->IsReadOnly());
    // Read-only folders create no files.
    EXPECT_EQ(folder->LoadCatalogFile("New", "New.pob", true), nullptr);
    EXPECT_EQ(folder->AddObject("New\\Chair", Entity("Chair"), model.get(), false, true, true),
              nullptr);
}

TEST_F(ZRCatalogDirTest, SubCatalogIteratorYieldsDirectSubFoldersOnly)
{
    ZRCatalogMap map;
    for (const char* name : {"Bath", "Bath\\Tubs", "Bath\\Tubs\\Acrylic", "Bath Extra", "Bathroom",
                             "Kitchen", "Bath\\Sinks"})
    {
        auto* folder = new ZRCatalogDir();
        folder->Init(name, "", "", false, false, nullptr);
        map.emplace(name, folder);
    }
    std::vector<std::string> found;
    for (SubCatalogIterator it(&map, "Bath"); *it; ++it)
        found.emplace_back(it->Name());
    EXPECT_EQ(found, (std::vector<std::string>{"Bath\\Sinks", "Bath\\Tubs"}));
    EXPECT_EQ(*SubCatalogIterator(&map, "Kitchen"), nullptr);
    EXPECT_EQ(*SubCatalogIterator(&map, "Nowhere"), nullptr);
    EXPECT_EQ(*SubCatalogIterator(nullptr, "Bath"), nullptr);
}

TEST_F(ZRCatalogDirTest, IteratorRemoveTakesEntryOutWithoutDeletingIt)
{
    ZRCatalogMap map;
    ZRCatalog* kept = nullptr;
    for (const char* name : {"A", "B", "C"})
    {
        auto* catalog = new ZRCatalog();
        catalog->Init(name, "", "", false, false, nullptr);
        map.emplace(name, catalog);
        if (std::string(name) == "B")
            kept = catalog;
    }
    CatalogIterator it(&map);
    ++it;
    EXPECT_EQ(*it, kept);
    it.Remove();
    EXPECT_EQ(it->Name(), ZRString("C"));
    EXPECT_EQ(map.size(), 2u);
    --it;
    EXPECT_EQ(it->Name(), ZRString("A"));
    --it;
    EXPECT_EQ(*it, nullptr);
    delete kept;
}

TEST_F(ZRCatalogDirTest, DeleteRemovesFolderAndForgetsFiles)
{
    const std::string path = temp.File("Gone");
    MakeFolder(path + "/Inner");
    Touch(path + "/Doors.pob");
    auto folder = Folder(path);
    EXPECT_TRUE(folder->Delete());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(folder->CountCatalogs(), 0u);
}

TEST_F(ZRCatalogDirTest, UnsupportedOperationsSetLastError9)
{
    ZRCatalog node;
    auto folder = Folder(temp.File("Kitchen"));
    struct Case
    {
        const char* what;
        std::function<bool()> call;
        unsigned error;
    } cases[] = {
        {"node Save", [&] { return node.Save(); }, 9},
        {"node SaveAs", [&] { return node.SaveAs("x"); }, 9},
        {"node Close", [&] { return node.Close(); }, 9},
        {"node Delete", [&] { return node.Delete(); }, 9},
        {"node Rename", [&] { return node.Rename("x"); }, 9},
        {"node Flush", [&] { return node.Flush(); }, 9},
        {"folder Rename", [&] { return folder->Rename("x"); }, 9},
        {"folder Flush", [&] { return folder->Flush(); }, 9},
        {"folder Save", [&] { return folder->Save(); }, 0},
        {"folder Close", [&] { return folder->Close(); }, 0},
    };
    for (const Case& c : cases)
    {
        SetLastError(0);
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
    }
}

TEST_F(ZRCatalogDirTest, InitReadsVersionOfInfoIni)
{
    const std::string path = temp.File("Kitchen");
    MakeFolder(path);
    std::ofstream(path + "/info.ini") << "[info]\nversion=" << std::string(300, '7') << "\n";
    auto folder = Folder(path);
    EXPECT_EQ(folder->Version().GetLength(), 255);
    auto empty = Folder(temp.File("None"));
    EXPECT_TRUE(empty->Version().IsEmpty());
}

TEST_F(ZRCatalogDirTest, MakePathCreatesFolderWithItsAttributes)
{
    const std::string path = temp.File("Made");
    auto folder = std::make_unique<ZRCatalogDir>();
    folder->Init("Made", path.c_str(), "", true, true, nullptr);
    EXPECT_TRUE(folder->MakePath());
    const DWORD attributes = GetFileAttributes(path.c_str());
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN);
    ::chmod(path.c_str(), 0755);
    auto unnamed = std::make_unique<ZRCatalogDir>();
    EXPECT_FALSE(unnamed->MakePath());
}

TEST_F(ZRCatalogDirTest, FormatSwitchTogglesOnlyTheCatalogueVersion)
{
    const int projectVersion = ZRArchive::s_nT3DFileVersionCurrent;
    ZRCatalog::SetSaveCatalogVersion7(true);
    EXPECT_TRUE(ZRCatalog::IsSaveCatalogVersion7());
    EXPECT_EQ(ZRCatalog::SaveArchiveVersion(), 73);
    // Project files keep their own version.
    EXPECT_EQ(ZRArchive::s_nT3DFileVersionCurrent, projectVersion);
    ZRCatalog::SetSaveCatalogVersion7(false);
    EXPECT_FALSE(ZRCatalog::IsSaveCatalogVersion7());
    EXPECT_EQ(ZRCatalog::SaveArchiveVersion(), 81);
}
