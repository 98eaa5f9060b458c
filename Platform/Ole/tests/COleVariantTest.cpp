// COleVariant: the type each constructor gives, Booleans stored as -1, texts that copies own,
// and comparison.
#include "COleVariant.h"

#include <gtest/gtest.h>

namespace
{

TEST(COleVariantTest, ConstructorsGiveTheirTypes)
{
    EXPECT_EQ(VT_EMPTY, COleVariant().vt);
    EXPECT_EQ(VT_NULL, COleVariant::Null().vt);
    EXPECT_EQ(VT_LPSTR, COleVariant("text").vt);
    EXPECT_EQ(VT_I2, COleVariant(short(-2)).vt);
    EXPECT_EQ(-2, COleVariant(short(-2)).iVal);
    EXPECT_EQ(VT_I4, COleVariant(70000L).vt);
    EXPECT_EQ(VT_I4, COleVariant(7).vt);
    EXPECT_EQ(VT_R4, COleVariant(1.5f).vt);
    EXPECT_EQ(VT_R8, COleVariant(2.5).vt);
    COleVariant date(COleDateTime(2000, 1, 1, 0, 0, 0));
    EXPECT_EQ(VT_DATE, date.vt);
    EXPECT_EQ(36526.0, date.date);
}

TEST(COleVariantTest, BooleansAreMinusOneOrZero)
{
    for (long v : {1L, 2L, -5L})
        EXPECT_EQ(VARIANT_TRUE, COleVariant(v, VT_BOOL).boolVal) << v;
    EXPECT_EQ(VARIANT_TRUE, COleVariant(short(3), VT_BOOL).boolVal);
    EXPECT_EQ(VARIANT_FALSE, COleVariant(0L, VT_BOOL).boolVal);
    EXPECT_EQ(VT_BOOL, COleVariant::Bool(true).vt);
    EXPECT_EQ(VARIANT_TRUE, COleVariant::Bool(true).boolVal);
}

TEST(COleVariantTest, CopiesOwnTheirTextAndCompareByValue)
{
    COleVariant a("Straße");
    VARIANT copy = a;
    a.Clear();
    EXPECT_EQ(VT_EMPTY, a.vt);
    EXPECT_STREQ("Straße", copy.strVal);
    EXPECT_TRUE(COleVariant("x") == COleVariant(CString("x")));
    EXPECT_FALSE(COleVariant("x") == COleVariant("y"));
    EXPECT_FALSE(COleVariant(1L) == COleVariant(short(1))); // another type
    COleVariant bytes = COleVariant::Bytes("a\0b", 3);
    EXPECT_EQ(VT_ARRAY | VT_UI1, bytes.vt);
    EXPECT_EQ(3u, bytes.byteVal.size());
    EXPECT_FALSE(bytes == COleVariant::Bytes("a\0c", 3));
}

} // namespace
