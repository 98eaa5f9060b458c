// Scope: the typed pointer array: pointers handed out as the element type, set, inserted and
// removed through the untyped array.
#include "CTypedPtrArray.h"

#include <gtest/gtest.h>

namespace
{
struct Record
{
    int value;
};
} // namespace

TEST(CTypedPtrArray, HandsOutThePointersAsTheElementType)
{
    Record a{1};
    Record b{2};
    Record c{3};
    CTypedPtrArray<CPtrArray, Record*> records;
    EXPECT_EQ(records.Add(&a), 0);
    EXPECT_EQ(records.Add(&c), 1);
    records.InsertAt(1, &b);
    ASSERT_EQ(records.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(records[i]->value, i + 1);
    records[0] = &c;
    EXPECT_EQ(records.GetAt(0), &c);
    records.SetAt(0, &a);
    CPtrArray& untyped = records;
    untyped.RemoveAt(1);
    EXPECT_EQ(records.GetSize(), 2);
    EXPECT_EQ(records[1], &c);
    EXPECT_THROW(records.GetAt(2), CInvalidArgException);
}
