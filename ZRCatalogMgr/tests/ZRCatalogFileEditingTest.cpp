// Editing catalogue files: adding entries (trimmed names, name clashes, refusals), renaming,
// re-describing and deleting entries, and renaming and deleting the ".pob" file with its
// companion pictures, including the family cache that follows a renamed file.
#include "CatalogTestFixture.h"
#include "ByteHelpers.h"
#include "RegistryInfo.h"
#include "ZRBaseApplication.h"
#include "ZRCatalogDir.h"
#include "ZRCatalogFile.h"
#include "ZRCatalogMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

using zr::test::CatalogTest;
using zr::test::TempFolder;

namespace
{
std::string Text(const ZRString& text)
{
    return std::string(static_cast<const char*>(text));
}

bool HasStream(const std::string& file, const ZRString& name)
{
    ZRArchive archive(file.c_str(), 9, false, false);
    return archive.IsStream(name, "");
}

class ZRCatalogFileEditingTest : public CatalogTest
{
protected:
    // A catalogue file node without a folder on the file at `path`.
    static std::unique_ptr<zr::test::TestCatalogFile> Open(const std::string& path,
                                                           bool readOnly = false)
    {
        auto file = std::make_unique<zr::test::TestCatalogFile>();
        file->Init("Doors", path.c_str(), "", readOnly, false, nullptr);
        return file;
    }
    // The folder catalogue "Kitchen" on <temp>/Kitchen, loaded.
    std::unique_ptr<ZRCatalogDir> Kitchen()
    {
        auto folder = std::make_unique<ZRCatalogDir>();
        folder->Init("Kitchen", temp.File("Kitchen").c_str(), "", false, false, nullptr);
        folder->Load();
        return folder;
    }
    ZRGeoEntity* Described(const char* name, const char* text)
    {
        ZRGeoEntity* entity = Entity(name);
        entity->SetDeclText(text);
        return entity;
    }

    TempFolder temp;
};
} // namespace

TEST_F(ZRCatalogFileEditingTest, AddedObjectIsFiledUnderItsTrimmedName)
{
    const std::string path = temp.File("Doors.pob");
    auto file = Open(path);
    ZRCatalogObjectHeader* header =
        file->AddObject("the folder's routing", Entity(" Chair "), model.get(), false, false, true);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(Text(header->Name()), "Chair");
    EXPECT_EQ(file->FindObject("CHAIR"), header);
    // The object itself got the trimmed name and stays with the entry until the save.
    ASSERT_NE(header->CachedObject(), nullptr);
    EXPECT_EQ(Text(header->CachedObject()->Name()), "Chair");
    EXPECT_TRUE(file->IsModified());
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_TRUE(file->Flush());

    // Saved at once, the entry gives its object up.
    ZRCatalogObjectHeader* table =
        file->AddObject("", Entity("Table\t"), model.get(), false, true, false);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->CachedObject(), nullptr);
    EXPECT_FALSE(table->IsCreatePreview());
    EXPECT_EQ(renderer.calls.size(), 1u); // only Chair asked for a preview
    auto again = Open(path);
    EXPECT_EQ(again->CountObjects(), 2u);
    EXPECT_EQ(Text(again->FindObject("table")->Name()), "Table");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ZRCatalogFileEditingTest, NameInUseIsReplacedOnlyWhenAllowed)
{
    struct Case
    {
        bool overwrite;
        bool reporting;
        int answer;
        size_t boxes;
        bool replaced;
    } cases[] = {
        {false, false, IDCANCEL, 0, true}, // reporting off: replaced without asking
        {false, true, IDCANCEL, 1, false},
        {false, true, IDOK, 1, true},
        {true, true, IDCANCEL, 0, true},
    };
    for (const Case& c : cases)
    {
        auto file = Open(temp.File("Clash.pob"));
        file->EnableErrorReporting(c.reporting);
        ZRCatalogObjectHeader* first =
            file->AddObject("", Described("Chair", "old"), model.get(), false, false, true);
        ASSERT_NE(first, nullptr);
        Boxes().clear();
        Answer() = c.answer;
        ZRCatalogObjectHeader* second =
            file->AddObject("", Described("chair ", "new"), model.get(), c.overwrite, false, true);
        EXPECT_EQ(Boxes().size(), c.boxes) << c.overwrite << c.reporting << c.answer;
        if (!Boxes().empty())
        {
            EXPECT_NE(Boxes()[0].text.find("\"chair\""), std::string::npos) << Boxes()[0].text;
        }
        EXPECT_EQ(second, c.replaced ? first : nullptr);
        EXPECT_EQ(file->CountObjects(), 1u);
        EXPECT_EQ(Text(first->DeclText()), c.replaced ? "new" : "old");
    }
}

TEST_F(ZRCatalogFileEditingTest, ReadOnlyFilesAndEmptyNamesAreRefused)
{
    const std::string path = temp.File("Locked.pob");
    WriteCatalog(path, {"Chair"});
    const auto bytes = zr::test::FileBytes(path);
    auto locked = Open(path, true);
    EXPECT_EQ(locked->AddObject("", Entity("Table"), model.get(), true, true, true), nullptr);
    EXPECT_EQ(GetLastError(), 1u);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, Text(ZRString(61861u, path.c_str())));
    EXPECT_NE(Boxes()[0].text.find(path), std::string::npos);
    locked->EnableErrorReporting(false);
    EXPECT_EQ(locked->AddObject("", Entity("Table"), model.get(), true, true, true), nullptr);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_FALSE(locked->DeleteObject("Chair"));
    EXPECT_FALSE(locked->RenameObject("Chair", "Stool", model.get()));
    EXPECT_EQ(zr::test::FileBytes(path), bytes);

    auto file = Open(temp.File("Doors.pob"));
    Boxes().clear();
    SetLastError(0);
    EXPECT_EQ(file->AddObject("", Entity(" \t "), model.get(), true, true, true), nullptr);
    EXPECT_EQ(GetLastError(), 11u);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, Text(ZRString(3059u)));
    EXPECT_EQ(file->CountObjects(), 0u);

    ZRString name("  Stool ");
    EXPECT_TRUE(ZRCatalogFile::CorrectObjectName(name));
    EXPECT_EQ(Text(name), "Stool");
    name = "   ";
    SetLastError(0);
    EXPECT_FALSE(ZRCatalogFile::CorrectObjectName(name));
    EXPECT_EQ(GetLastError(), 11u);
}

TEST_F(ZRCatalogFileEditingTest, RenamedObjectKeepsItsEntryAndAttributes)
{
    const std::string path = temp.File("Seats.pob");
    WriteMembers(path, {{"Chair", "Seating", "Chair", "A"}, {"Table", "", "", ""}});
    auto file = Open(path);
    ZRCatalogObjectHeader* chair = file->FindObject("Chair");
    ASSERT_NE(chair, nullptr);
    const ZRString geo = chair->GeoFileName();
    renderer.calls.clear();

    // Another spelling of the same name renames the entry, which keeps its place.
    ASSERT_TRUE(file->RenameObject("Chair", "chair ", model.get()));
    EXPECT_EQ(file->FindObject("CHAIR"), chair);
    EXPECT_EQ(Text(chair->Name()), "chair");
    EXPECT_EQ(chair->CachedObject(), nullptr);
    EXPECT_EQ(renderer.calls.size(), 1u); // the preview is rendered anew
    auto reopened = Open(path);
    ASSERT_NE(reopened->FindObject("chair"), nullptr);
    EXPECT_EQ(Text(reopened->FindObject("chair")->Name()), "chair");
    EXPECT_EQ(Text(reopened->FindObject("chair")->FamilyName()), "Chair");
    EXPECT_EQ(Text(reopened->FindObject("chair")->FamilyGroup()), "Seating");
    EXPECT_EQ(reopened->FindObject("chair")->GeoFileName(), geo);

    // The same name is done at once; another entry's name and empty names are refused.
    const auto bytes = zr::test::FileBytes(path);
    EXPECT_TRUE(file->RenameObject("chair", "chair", model.get()));
    EXPECT_FALSE(file->RenameObject("chair", "TABLE", model.get()));
    EXPECT_FALSE(file->RenameObject("Nothing", "Else", model.get()));
    SetLastError(0);
    EXPECT_FALSE(file->RenameObject("chair", " ", model.get()));
    EXPECT_EQ(GetLastError(), 11u);
    EXPECT_EQ(zr::test::FileBytes(path), bytes);
    EXPECT_EQ(Text(file->FindObject("Table")->Name()), "Table");
    EXPECT_EQ(Text(file->FindObject("chair")->Name()), "chair");
    EXPECT_EQ(file->CountObjects(), 2u);
}

TEST_F(ZRCatalogFileEditingTest, ChangedAttributesAreSavedWithoutANewPreview)
{
    const std::string path = temp.File("Seats.pob");
    WriteMembers(path, {{"Chair", "Seating", "Chair", "A"}, {"Table", "", "", ""}});
    auto file = Open(path);
    const ZRString geo = file->FindObject("Chair")->GeoFileName();
    renderer.calls.clear();
    EXPECT_FALSE(file->ChangeObjectAtributes("Chair", "Table", "", "", "", "", "", "", "", "", "",
                                             model.get()));
    ASSERT_TRUE(file->ChangeObjectAtributes("Chair", " Stool", "A-100", "Stool", "Three legs",
                                            "Seats", "Stools", "S", "ZRStool.dll", "Maker", "1",
                                            model.get()));
    EXPECT_TRUE(renderer.calls.empty());
    EXPECT_EQ(file->FindObject("Chair"), nullptr);
    EXPECT_TRUE(file->FindObject("Stool")->IsCreatePreview());

    auto reopened = Open(path);
    const ZRCatalogObjectHeader* stool = reopened->FindObject("stool");
    ASSERT_NE(stool, nullptr);
    EXPECT_EQ(Text(stool->Name()), "Stool");
    EXPECT_EQ(Text(stool->DeclText()), "Stool");
    EXPECT_EQ(Text(stool->ExplText()), "Three legs");
    EXPECT_EQ(Text(stool->FamilyGroup()), "Seats");
    EXPECT_EQ(Text(stool->FamilyName()), "Stools");
    EXPECT_EQ(Text(stool->FamilyIndexName()), "S");
    EXPECT_EQ(Text(stool->DllName()), "ZRStool.dll");
    EXPECT_EQ(Text(stool->ManufacturerName()), "Maker");
    EXPECT_EQ(Text(stool->Attribs().ArticleNo()), "A-100");
    EXPECT_EQ(Text(stool->Attribs().CountFlags()), "1");
    // The picture rendered when the entry was first saved is still there.
    EXPECT_TRUE(HasStream(path, ZRString("Bitmaps\\") + geo + "_BMP"));
}

TEST_F(ZRCatalogFileEditingTest, DeletedObjectLeavesTheFileWithItsStreams)
{
    MakeFolder(temp.File("Kitchen"));
    const std::string path = temp.File("Kitchen/Doors.pob");
    WriteCatalog(path, {"Chair", "Table"});
    auto folder = Kitchen();
    auto* file = dynamic_cast<ZRCatalogFile*>(folder->FindCatalog("Doors"));
    ASSERT_NE(file, nullptr);
    // Not loaded: nothing is filed to delete.
    EXPECT_FALSE(file->DeleteObject("Chair"));

    file->Load();
    const ZRString chairGeo = file->FindObject("Chair")->GeoFileName();
    const ZRString tableGeo = file->FindObject("Table")->GeoFileName();
    ASSERT_TRUE(file->DeleteObject("CHAIR"));
    EXPECT_EQ(file->FindObject("Chair"), nullptr);
    EXPECT_FALSE(HasStream(path, ZRString("Objects\\") + chairGeo));
    EXPECT_FALSE(HasStream(path, ZRString("Bitmaps\\") + chairGeo + "_BMP"));
    EXPECT_TRUE(HasStream(path, ZRString("Objects\\") + tableGeo));
    EXPECT_FALSE(file->DeleteObject("Chair"));
    ASSERT_TRUE(file->Save());
    EXPECT_EQ(Open(path)->CountObjects(), 1u);

    // Through the folder the file is saved at once.
    EXPECT_TRUE(folder->DeleteObject("Doors\\Table"));
    EXPECT_EQ(Open(path)->CountObjects(), 0u);
    EXPECT_FALSE(folder->DeleteObject("Doors\\Table"));
}

TEST_F(ZRCatalogFileEditingTest, RenamingTheFileReportsWhyItFailed)
{
    const std::string kitchen = temp.File("Kitchen");
    MakeFolder(kitchen);
    WriteCatalog(kitchen + "/Doors.pob", {"Chair"});
    WriteCatalog(kitchen + "/Other.pob", {"Table"});
    Touch(kitchen + "/Doors.jpg");
    Touch(kitchen + "/Doors.TIF");
    Touch(kitchen + "/Other.bmp");
    auto folder = Kitchen();
    auto* doors = dynamic_cast<ZRCatalogFile*>(folder->FindCatalog("Doors"));
    ASSERT_NE(doors, nullptr);
    ZRCatalogFile* gone = folder->CreateCatalogFile("Gone", "Gone.pob", "", false, false);

    struct Case
    {
        ZRCatalogFile* file;
        std::string name;
        bool readOnly;
        unsigned error;
    } cases[] = {
        {doors, "Cabinets", true, 5},
        {gone, "Cabinets", false, 4},
        {doors, "Other", false, 7},
        {doors, "OTHER", false, 7},
        {doors, std::string(300, 'n'), false, 8},
        {doors, "..\\Cabinets", false, 11},
    };
    for (const Case& c : cases)
    {
        c.file->SetReadOnly(c.readOnly);
        SetLastError(0);
        EXPECT_FALSE(c.file->Rename(c.name.c_str())) << c.name.substr(0, 10);
        EXPECT_EQ(GetLastError(), c.error) << c.name.substr(0, 10);
        c.file->SetReadOnly(false);
    }
    EXPECT_TRUE(std::filesystem::exists(kitchen + "/Doors.pob"));

    ASSERT_TRUE(doors->Rename("Cabinets"));
    EXPECT_FALSE(std::filesystem::exists(kitchen + "/Doors.pob"));
    EXPECT_TRUE(std::filesystem::exists(kitchen + "/Cabinets.pob"));
    // The companion pictures follow, each keeping the spelling of its extension.
    EXPECT_TRUE(std::filesystem::exists(kitchen + "/Cabinets.jpg"));
    EXPECT_TRUE(std::filesystem::exists(kitchen + "/Cabinets.TIF"));
    EXPECT_FALSE(std::filesystem::exists(kitchen + "/Doors.jpg"));
    EXPECT_TRUE(std::filesystem::exists(kitchen + "/Other.bmp"));
    EXPECT_EQ(Text(doors->Name()), "Cabinets");
    EXPECT_EQ(Text(doors->PathName()), "Cabinets.pob");
    // The folder finds the file by its new name only.
    EXPECT_EQ(folder->FindCatalog("cabinets"), doors);
    EXPECT_EQ(folder->FindCatalog("Doors"), nullptr);
    EXPECT_EQ(doors->CountObjects(), 1u);
}

TEST_F(ZRCatalogFileEditingTest, RenamedFileIsFiledInTheFamilyCacheAgain)
{
    const std::string root = temp.File("Root");
    MakeFolder(root + "/Kitchen");
    WriteMembers(root + "/Kitchen/Doors.pob", {{"Glass", "", "Door", "G"}});
    WriteCatalog(root + "/Kitchen/Other.pob", {"Table"});
    RegistryInfo registry;
    registry.SetValue(ZRCatalogMgr::DirectoriesKey, "CatRoot", "");
    registry.SetValue(ZRCatalogMgr::DirectoriesKey, "CatMainRoot", root.c_str());
    ZRCatalogMgr manager;
    ZRBaseApplication app("CatalogTest");
    app.SetCatalogMgr(&manager);
    ASSERT_TRUE(manager.ScanForFamilies(nullptr, true, false));
    ASSERT_TRUE(manager.IsFamilyCacheLoaded());
    auto* doors =
        dynamic_cast<ZRCatalogFile*>(manager.FindCatalogDir("Kitchen")->FindCatalog("Doors"));
    ASSERT_NE(doors, nullptr);

    // The rename fails, and the file is filed in the cache again all the same.
    EXPECT_FALSE(doors->Rename("Other"));
    EXPECT_EQ(GetLastError(), 7u);
    ASSERT_NE(doors->FamilyIndex(), nullptr);
    EXPECT_EQ(manager.FamilyCache().Find("Kitchen\\Doors"), doors->FamilyIndex());

    ASSERT_TRUE(doors->Rename("Cabinets"));
    EXPECT_EQ(manager.FamilyCache().Find("Kitchen\\Doors"), nullptr);
    EXPECT_EQ(manager.FamilyCache().Find("Kitchen\\Cabinets"), doors->FamilyIndex());
    const std::string written = zr::test::FileText(root + "/FamilyCache.dat");
    EXPECT_NE(written.find("Kitchen\\Cabinets"), std::string::npos);
    EXPECT_EQ(written.find("Kitchen\\Doors"), std::string::npos);
    app.SetCatalogMgr(nullptr);
}

TEST_F(ZRCatalogFileEditingTest, DeletingTheFileReportsWhyItFailed)
{
    const std::string kitchen = temp.File("Kitchen");
    MakeFolder(kitchen);
    WriteCatalog(kitchen + "/Doors.pob", {"Chair"});
    WriteCatalog(kitchen + "/Locked.pob", {"Chair"});
    ::chmod((kitchen + "/Locked.pob").c_str(), 0444);
    auto folder = Kitchen();
    ZRCatalogFile* gone = folder->CreateCatalogFile("Gone", "Gone.pob", "", false, false);
    SetLastError(0);
    EXPECT_FALSE(gone->Delete());
    EXPECT_EQ(GetLastError(), 4u);
    SetLastError(0);
    EXPECT_FALSE(folder->FindCatalog("Locked")->Delete());
    EXPECT_EQ(GetLastError(), 5u);
    EXPECT_TRUE(std::filesystem::exists(kitchen + "/Locked.pob"));

    ZRCatalog* doors = folder->FindCatalog("Doors");
    ASSERT_TRUE(doors->Delete());
    EXPECT_FALSE(std::filesystem::exists(kitchen + "/Doors.pob"));
    // The node stays until the folder lets it go.
    EXPECT_EQ(folder->FindCatalog("Doors"), doors);
    folder->RemoveFile("Doors");
    EXPECT_EQ(folder->FindCatalog("Doors"), nullptr);
}
