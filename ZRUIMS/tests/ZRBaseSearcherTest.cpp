// The search index base: the persisted result limit and the neutral answers of the base.
#include "ZRBaseSearcher.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

namespace
{

const char* const kSearcherTestKey = "Velmora\\Settings\\SearchIndex";

// The least a searcher must add to the base.
class SearcherTestFake : public ZRBaseSearcher
{
public:
    using ZRBaseSearcher::ZRBaseSearcher;
    void PrepareStatements() override {}
    bool HasMaterialColor(ZRString, ZRString) override { return false; }
    bool SearchByEntryColor(ZRString, ZRString, double) override { return false; }
    bool SearchByColor(ZRMaterial*, double, ZRColor*) override { return false; }
};

int StoredLimit(bool& found)
{
    RegistryInfo registry;
    int value = 0;
    found = registry.GetValue(kSearcherTestKey, "MaxSearchResults", value, -1, false);
    return value;
}

} // namespace

using ZRBaseSearcherTest = zr::test::TestFolder;

TEST_F(ZRBaseSearcherTest, TheLimitIsReadAtEveryConstructionAndPersisted)
{
    bool found = true;
    StoredLimit(found);
    ASSERT_FALSE(found);
    // A process starts with 100; a missing setting is written with the limit in hand.
    const int start = ZRBaseSearcher::GetMaxRecords();
    SearcherTestFake materials(SearcherTypeMaterials);
    EXPECT_EQ(start, StoredLimit(found));
    EXPECT_TRUE(found);
    EXPECT_EQ(start, ZRBaseSearcher::GetMaxRecords());
    EXPECT_EQ(SearcherTypeMaterials, materials.GetSearcherType());

    for (const int limit : {-5, 0, 250})
    {
        ZRBaseSearcher::SetMaxRecords(limit);
        EXPECT_EQ(limit, ZRBaseSearcher::GetMaxRecords());
        EXPECT_EQ(limit, StoredLimit(found));
    }

    RegistryInfo().SetValue(kSearcherTestKey, "MaxSearchResults", 42);
    SearcherTestFake objects(SearcherTypeObjects);
    EXPECT_EQ(42, ZRBaseSearcher::GetMaxRecords());
    ZRBaseSearcher::SetMaxRecords(100);
}

TEST_F(ZRBaseSearcherTest, AFreshProcessStartsWith100)
{
    // Run alone (as CTest runs each test), the limit has not been changed in this process.
    if (ZRBaseSearcher::GetMaxRecords() != 100)
        GTEST_SKIP() << "the limit was changed by an earlier test of this process";
    SearcherTestFake searcher(SearcherTypeObjects);
    bool found = false;
    EXPECT_EQ(100, StoredLimit(found));
    EXPECT_TRUE(found);
}

TEST_F(ZRBaseSearcherTest, TheBaseFindsNothingAndTouchesNoOutArgument)
{
    SearcherTestFake searcher(SearcherTypeMaterials);
    const bool flag = true;
    bool out = true;
    std::vector<ZRString> values{"kept"};
    EXPECT_FALSE(searcher.Search("a", "b", "c", flag));
    EXPECT_FALSE(searcher.SearchNames("a", "b"));
    EXPECT_FALSE(searcher.SearchExtended("a", out));
    EXPECT_TRUE(out);
    EXPECT_FALSE(searcher.SearchInitialProperties("a", values));
    EXPECT_FALSE(searcher.SearchDependantProperties(true, false, "a", {{"t", "v"}}, "b", values));
    EXPECT_EQ(std::vector<ZRString>{"kept"}, values);
    EXPECT_TRUE(searcher.GetSearchResult().empty());
    EXPECT_EQ(0, searcher.GetSearchCount());
    EXPECT_EQ(0, searcher.GetSearchCountMaterials());
    EXPECT_FALSE(searcher.TerminateSearcher());
}
