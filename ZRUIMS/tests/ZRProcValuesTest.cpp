// Tests of the typed control values read from and written to control texts.
#include "ZRProcValues.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

TEST(ZRProcValuesTest, NumbersReadWithThousandsCommasOrADecimalComma)
{
    struct Case
    {
        const char* text;
        double value;
    };
    for (const Case& c : {Case{"1,250.5", 1250.5}, Case{"1,5", 1.5}, Case{"12.25", 12.25},
                          Case{"1,000,000", 1000000.0}, Case{"", 0.0}, Case{"abc", 0.0}})
    {
        double value = -1;
        ZRProcTextToValue(c.text, &value, PROC_DOUBLE);
        EXPECT_DOUBLE_EQ(c.value, value) << c.text;
    }
    int count = 0;
    ZRProcTextToValue("1,250", &count, PROC_INT);
    EXPECT_EQ(1250, count);
}

TEST(ZRProcValuesTest, OtherTypesReadAndWrite)
{
    bool flag = true;
    ZRProcTextToValue("0", &flag, PROC_BOOL);
    EXPECT_FALSE(flag);
    ZRProcTextToValue("2", &flag, PROC_BOOL);
    EXPECT_TRUE(flag);
    ZRProcTextToValue("", &flag, PROC_BOOL);
    EXPECT_FALSE(flag);
    char c = 'x';
    ZRProcTextToValue("", &c, PROC_CHAR);
    EXPECT_EQ(0, c);
    char text[8] = {};
    ZRProcTextToValue("abc", text, PROC_STRING);
    EXPECT_STREQ("abc", text);

    const double d = 12.3456;
    EXPECT_STREQ("12.35", ZRProcValueToText(&d, PROC_DOUBLE, 2).GetString());
    const int i = -7;
    EXPECT_STREQ("-7", ZRProcValueToText(&i, PROC_INT, 2).GetString());
    const bool b = true;
    EXPECT_STREQ("1", ZRProcValueToText(&b, PROC_BOOL, 2).GetString());
    EXPECT_STREQ("", ZRProcValueToText(nullptr, PROC_INT, 2).GetString());
}

using ZRProcValuesSettingTest = zr::test::TestFolder;

TEST_F(ZRProcValuesSettingTest, PrecisionDefaultsToTwoAndIsWrittenBack)
{
    EXPECT_EQ(2, ZRProcValuePrecision());
    RegistryInfo registry;
    int stored = 0;
    EXPECT_TRUE(registry.GetValue("Velmora\\Settings\\Units", "Precision", stored, 9, false));
    EXPECT_EQ(2, stored);
}
