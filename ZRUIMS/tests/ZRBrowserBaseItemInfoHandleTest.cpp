// Scope: browser history entries: defaults, copies sharing one record, and DeleteInfo leaving
// no copy with a dangling record.
#include "ZRBrowserBaseItemInfoHandle.h"

#include "ZRItemInfo.h"

#include <gtest/gtest.h>

namespace
{
struct CountedRecord : ZRItemInfo
{
    static int alive;
    CountedRecord() { ++alive; }
    ~CountedRecord() override { --alive; }
};
int CountedRecord::alive = 0;

TEST(ZRBrowserBaseItemInfoHandleTest, DefaultEntryIsEmpty)
{
    const ZRBrowserBaseItemInfoHandle entry;
    EXPECT_EQ(entry.GetItemInfo(), nullptr);
    EXPECT_EQ(entry.GetTime().GetTime(), 0);
    EXPECT_TRUE(entry.GetItemKey().IsEmpty());
}

TEST(ZRBrowserBaseItemInfoHandleTest, CopiesShareTheRecordUntilDeleted)
{
    CountedRecord* record = new CountedRecord;
    const ZRBrowserBaseItemInfoHandle first(record, "Chairs\\Oak", CTime(1700000000));
    ZRBrowserBaseItemInfoHandle copy(first);
    ZRBrowserBaseItemInfoHandle assigned;
    assigned = first;
    EXPECT_EQ(copy.GetItemInfo(), record);
    EXPECT_EQ(assigned.GetItemInfo(), record);

    copy.DeleteInfo();
    EXPECT_EQ(CountedRecord::alive, 0);
    // Every copy sees the record gone; time and key stay.
    EXPECT_EQ(first.GetItemInfo(), nullptr);
    EXPECT_EQ(assigned.GetItemInfo(), nullptr);
    EXPECT_EQ(first.GetTime().GetTime(), 1700000000);
    EXPECT_STREQ(first.GetItemKey().GetString(), "Chairs\\Oak");
    // A second DeleteInfo finds nothing to delete.
    assigned.DeleteInfo();
    EXPECT_EQ(CountedRecord::alive, 0);
}

TEST(ZRBrowserBaseItemInfoHandleTest, EntriesNeverDeleteTheirRecordThemselves)
{
    CountedRecord record;
    {
        ZRBrowserBaseItemInfoHandle entry(&record, "k", CTime::GetCurrentTime());
        ZRBrowserBaseItemInfoHandle copy = entry;
        EXPECT_GT(copy.GetTime().GetTime(), 0);
    }
    EXPECT_EQ(CountedRecord::alive, 1);
}
} // namespace
