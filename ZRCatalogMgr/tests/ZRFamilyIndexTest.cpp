// The family index of catalogue files: records built from the entries, the index comparison,
// the relevance questions of files and folders (descendants, not name-alike siblings), and the
// rule that an index leaves the family cache whenever it goes.
#include "CatalogTestFixture.h"
#include "RegistryInfo.h"
#include "ZRBaseApplication.h"
#include "ZRCatalogDir.h"
#include "ZRCatalogFile.h"
#include "ZRCatalogMgr.h"
#include "ZRFamilyMaps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using zr::test::CatalogTest;
using zr::test::TempFolder;

namespace
{
std::string Text(const ZRString& text)
{
    return std::string(static_cast<const char*>(text));
}

std::set<ZRString> Names(std::initializer_list<const char*> names)
{
    std::set<ZRString> set;
    for (const char* name : names)
        set.insert(name);
    return set;
}

std::vector<std::string> Keys(const ZRFamilyGroupInfoMap& index)
{
    std::vector<std::string> keys;
    for (const auto& group : index)
        keys.push_back(Text(group.first));
    return keys;
}

class IndexComparison : public ZRCatalogFile
{
public:
    using ZRCatalogFile::CompareFamilyIndices;
};

// Counts the indexes that were deleted.
class CountedIndex : public ZRFamilyGroupInfoMap
{
public:
    explicit CountedIndex(int& deleted) : m_deleted(deleted) {}
    ~CountedIndex() override { ++m_deleted; }

private:
    int& m_deleted;
};

class ZRFamilyIndexTest : public CatalogTest
{
protected:
    // The folder catalogue "Living" on <temp>/Living, loaded.
    std::unique_ptr<ZRCatalogDir> Living()
    {
        auto folder = std::make_unique<ZRCatalogDir>();
        folder->Init("Living", temp.File("Living").c_str(), "", false, false, nullptr);
        folder->Load();
        return folder;
    }
    ZRCatalogFile* File(ZRCatalogDir& folder, const char* name)
    {
        return dynamic_cast<ZRCatalogFile*>(folder.FindCatalog(name));
    }
    void WriteSeats()
    {
        MakeFolder(temp.File("Living"));
        WriteMembers(temp.File("Living/Seats.pob"), {{"Stool", "seating", "chair", "b"},
                                                     {"Armchair", "Seating", "Chair", "A"},
                                                     {"Bench", "", "Bench", "1"},
                                                     {"Lamp", "", "Light", ""},
                                                     {"Table", "", "", ""}});
    }

    TempFolder temp;
};
} // namespace

TEST_F(ZRFamilyIndexTest, MembersAreFiledByUpperCaseGroupFamilyAndIndex)
{
    WriteSeats();
    auto folder = Living();
    ZRCatalogFile* file = File(*folder, "Seats");
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->HasFamily()); // not indexed yet
    ZRFamilyCache cache;
    ASSERT_TRUE(file->AddToFamilyCache(cache));

    const ZRFamilyGroupInfoMap* index = file->FamilyIndex();
    ASSERT_NE(index, nullptr);
    // A member without group is filed under EMPTY; one without index name not at all.
    EXPECT_EQ(Keys(*index), (std::vector<std::string>{"EMPTY", "SEATING"}));
    const ZRFamilyInfoMap& seating = *index->at("SEATING");
    ASSERT_EQ(seating.size(), 1u);
    const ZRFamilyInfo& chair = *seating.at("CHAIR");
    EXPECT_EQ(Text(chair.name), "CHAIR");
    EXPECT_EQ(chair.indexes, Names({"A", "B"}));
    // The icon of the first member in key order: ARMCHAIR before STOOL.
    EXPECT_EQ(Text(chair.icon), Text(file->FindObject("Armchair")->IconFileName()));
    EXPECT_NE(Text(chair.icon), Text(file->FindObject("Stool")->IconFileName()));
    EXPECT_EQ(index->at("EMPTY")->at("BENCH")->indexes, Names({"1"}));
    EXPECT_EQ(index->FindFamily("LIGHT"), nullptr);

    ASSERT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Find("Living\\Seats"), index);
    EXPECT_TRUE(file->HasFamily());
    EXPECT_TRUE(file->HasFamilyGroup(""));
    EXPECT_TRUE(file->HasFamilyGroup("seating"));
    EXPECT_FALSE(file->HasFamilyGroup("Tables"));
}

TEST_F(ZRFamilyIndexTest, IndexThatGoesLeavesTheCache)
{
    WriteSeats();
    WriteMembers(temp.File("Living/Plain.pob"),
                 {{"Table", "", "", ""}, {"Lamp", "Lights", "Light", ""}});
    auto folder = Living();
    ZRFamilyCache cache;
    ASSERT_TRUE(folder->AddToFamilyCache(cache));
    // A file without families has no index and no entry.
    EXPECT_EQ(File(*folder, "Plain")->FamilyIndex(), nullptr);
    ASSERT_EQ(cache.Size(), 1u);

    // The members lose their families: the index goes, and its entry with it.
    ZRCatalogFile* seats = File(*folder, "Seats");
    for (CatalogObjectIterator it = seats->EnumObjects(); *it; ++it)
        it->SetFamilyName("");
    ASSERT_TRUE(seats->AddToFamilyCache(cache));
    EXPECT_EQ(seats->FamilyIndex(), nullptr);
    EXPECT_TRUE(cache.IsEmpty());

    // Emptying the cache leaves a file its index; a file that goes takes its entry along.
    auto other = Living();
    ASSERT_TRUE(other->AddToFamilyCache(cache));
    const ZRFamilyGroupInfoMap* index = File(*other, "Seats")->FamilyIndex();
    cache.Clear();
    ASSERT_EQ(File(*other, "Seats")->FamilyIndex(), index);
    EXPECT_EQ(index->Cache(), nullptr);
    ASSERT_TRUE(other->AddToFamilyCache(cache));
    EXPECT_EQ(cache.Size(), 1u);
    other->RemoveFile("Seats");
    EXPECT_TRUE(cache.IsEmpty());
}

TEST_F(ZRFamilyIndexTest, CacheOwnsOnlyWhatItAdopted)
{
    int deleted = 0;
    ZRFamilyCache cache;
    cache.Adopt("K\\A", std::make_unique<CountedIndex>(deleted));
    cache.Adopt("K\\B", std::make_unique<CountedIndex>(deleted));
    // Replacing an adopted index deletes it; replacing a held one only lets it go.
    CountedIndex held(deleted);
    cache.Set("K\\A", &held);
    EXPECT_EQ(deleted, 1);
    cache.Set("K\\C", &held); // an index is filed under one key only
    EXPECT_EQ(cache.Find("K\\A"), nullptr);
    EXPECT_EQ(cache.Find("K\\C"), &held);
    EXPECT_EQ(held.CacheKey(), ZRString("K\\C"));
    EXPECT_TRUE(cache.Remove("K\\C"));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(held.Cache(), nullptr);
    EXPECT_FALSE(cache.Remove("K\\C"));

    // A released index has a new owner and stays filed until it goes.
    EXPECT_EQ(cache.Release("K\\Z"), nullptr);
    {
        std::unique_ptr<ZRFamilyGroupInfoMap> taken = cache.Release("K\\B");
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(cache.Release("K\\B"), nullptr);
        EXPECT_EQ(cache.Find("K\\B"), taken.get());
    }
    EXPECT_EQ(deleted, 2);
    EXPECT_TRUE(cache.IsEmpty());
}

TEST_F(ZRFamilyIndexTest, CompareFamilyIndicesNeedsEveryWantedName)
{
    struct Case
    {
        std::set<ZRString> wanted;
        std::set<ZRString> present;
        bool result;
    } cases[] = {
        {{}, {}, false},
        {{}, Names({"A"}), true},
        {Names({"A", "B"}), Names({"A"}), false},
        {Names({"A"}), Names({"A", "B"}), true},
        {Names({"B"}), Names({"A", "B"}), true},
        {Names({"A", "C"}), Names({"A", "B", "D"}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndexComparison::CompareFamilyIndices(c.wanted, c.present), c.result)
            << c.wanted.size() << " of " << c.present.size();
}

TEST_F(ZRFamilyIndexTest, RelevanceOfAFileFollowsGroupThenIndexNames)
{
    WriteSeats();
    auto folder = Living();
    ZRCatalogFile* file = File(*folder, "Seats");
    ZRFamilyCache cache;
    ASSERT_TRUE(file->AddToFamilyCache(cache));
    const std::set<ZRString> a = Names({"A"});
    const std::set<ZRString> ac = Names({"A", "C"});
    const std::set<ZRString> one = Names({"1"});
    const std::set<ZRString> b = Names({"B"});
    const std::set<ZRString> c = Names({"C"});
    struct Case
    {
        const char* family;
        const char* group;
        const std::set<ZRString>* indexes;
        bool familyRelevant;
        bool fileRelevant;
    } cases[] = {
        {"CHAIR", "", nullptr, true, true},
        // With a group only the group counts.
        {"NONE", "SEATING", &c, true, true},
        {"CHAIR", "TABLES", nullptr, false, false},
        {"CHAIR", "", &a, true, true},
        {"CHAIR", "", &ac, false, false},
        {"BENCH", "", &one, true, true},
        {"BENCH", "", &b, false, true},
        {"LIGHT", "", &a, false, true},
    };
    for (const Case& t : cases)
    {
        EXPECT_EQ(file->IsFamilyRelevant(t.family, t.group, t.indexes), t.familyRelevant)
            << t.family << " " << t.group;
        EXPECT_EQ(file->IsFileRelevant(t.group, t.indexes), t.fileRelevant)
            << t.family << " " << t.group;
    }
    // Without an index nothing is relevant.
    WriteMembers(temp.File("Living/Plain.pob"), {{"Table", "", "", ""}});
    auto again = Living();
    ZRCatalogFile* plain = File(*again, "Plain");
    ASSERT_TRUE(plain->AddToFamilyCache(cache));
    EXPECT_FALSE(plain->IsFamilyRelevant("CHAIR", "", nullptr));
    EXPECT_FALSE(plain->IsFileRelevant("", nullptr));
    EXPECT_FALSE(plain->HasFamilyGroup(""));
}

TEST_F(ZRFamilyIndexTest, FolderQueriesReachDescendantsButNotNameAlikes)
{
    const std::string root = temp.File("Root");
    MakeFolder(root + "/Bath/Tubs/Acrylic");
    MakeFolder(root + "/Bath Extra");
    WriteMembers(root + "/Bath/Plain.pob", {{"Mirror", "", "", ""}});
    WriteMembers(root + "/Bath/Tubs/Acrylic/Tubs.pob", {{"Corner", "Wet", "Tub", "L"}});
    WriteMembers(root + "/Bath Extra/Shelves.pob", {{"Shelf", "Dry", "Shelf", "S"}});
    RegistryInfo registry;
    registry.SetValue(ZRCatalogMgr::DirectoriesKey, "CatRoot", "");
    registry.SetValue(ZRCatalogMgr::DirectoriesKey, "CatMainRoot", root.c_str());
    ZRCatalogMgr manager;
    ZRBaseApplication app("CatalogTest");
    app.SetCatalogMgr(&manager);
    ZRCatalogDir* bath = manager.FindCatalogDir("Bath");
    ASSERT_NE(bath, nullptr);
    // The queries look at the files as they are: nothing is indexed yet.
    EXPECT_FALSE(bath->HasFamily());

    ZRFamilyCache cache;
    for (CatalogIterator it = manager.EnumCatalogs(); *it; ++it)
        it->AddToFamilyCache(cache);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_NE(cache.Find("Bath\\Tubs\\Acrylic\\Tubs"), nullptr);
    EXPECT_NE(cache.Find("Bath Extra\\Shelves"), nullptr);

    const std::set<ZRString> l = Names({"L"});
    const std::set<ZRString> s = Names({"S"});
    EXPECT_TRUE(bath->HasFamily());
    EXPECT_TRUE(bath->HasFamilyGroup("wet"));
    EXPECT_FALSE(bath->HasFamilyGroup("Dry"));
    EXPECT_TRUE(bath->IsDirRelevant("", &l));
    EXPECT_FALSE(bath->IsDirRelevant("", &s));
    EXPECT_FALSE(bath->IsDirRelevant("DRY", nullptr));
    EXPECT_TRUE(manager.FindCatalogDir("Bath\\Tubs")->HasFamilyGroup("WET"));
    EXPECT_TRUE(manager.FindCatalogDir("Bath Extra")->IsDirRelevant("DRY", nullptr));
    EXPECT_FALSE(manager.FindCatalogDir("Bath Extra")->HasFamilyGroup("Wet"));
    app.SetCatalogMgr(nullptr);
}
