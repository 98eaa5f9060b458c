// Name functions: GUIDs as values and texts, bracket-numbered and tilde-numbered names.
#include "CfxName.h"

#include "OleTypes.h"
#include "ZRString.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace
{

struct NameCase
{
    const char* name;
    const char* expected;
};

TEST(CfxNameTest, IncreaseNameNumbersInBrackets)
{
    const NameCase cases[] = {
        {"Wall", "Wall (2)"},
        {"Wall (2)", "Wall (3)"},
        {"Wall(9)", "Wall(10)"},
        {"Wall ()", "Wall () (2)"}, // nothing between the brackets
        {"Wall (x)", "Wall (1)"},   // not a number counts as 0
        {"A (2) B", "A (3)"},       // text after the ")" is dropped
        {"a) (b", "a) (b (2)"},     // ")" before "("
        {"Wall (-5)", "Wall (-4)"},
        {"", " (2)"},
        {"Wall (99999999999)", "Wall (100000000000)"}, // beyond 32 bits, no overflow
    };
    for (const NameCase& c : cases)
        EXPECT_STREQ(c.expected, CfxIncreaseName(c.name)) << c.name;
    EXPECT_STREQ(" (2)", CfxIncreaseName(nullptr));
}

TEST(CfxNameTest, IncreasedNamesAreAllDifferent)
{
    // Callers loop "while the name is taken, increase it": every step must give a new name.
    ZRString name = "Wall ()";
    ZRString previous;
    for (int i = 0; i < 5; ++i)
    {
        previous = name;
        name = CfxIncreaseName(name);
        EXPECT_STRNE(previous, name);
    }
    EXPECT_STREQ("Wall () (6)", name);
}

TEST(CfxNameTest, FilterBaseNameDropsTheBracketNumber)
{
    const NameCase cases[] = {
        {"Wall (12)", "Wall"}, {"Wall()", "Wall()"}, {"Wall \t(3)", "Wall"},
        {"Wall", "Wall"},      {"A (2) B", "A"},
    };
    for (const NameCase& c : cases)
        EXPECT_STREQ(c.expected, CfxFilterBaseName(c.name)) << c.name;
}

TEST(CfxNameTest, HiddenNamesAreNumberedBehindATilde)
{
    const NameCase increase[] = {
        {"Layer", "Layer~1"},
        {"Layer~1", "Layer~2"},
        {"Layer~", "Layer~1"},
        {"a~b~3", "a~b~4"},
    };
    for (const NameCase& c : increase)
        EXPECT_STREQ(c.expected, CfxIncreaseHiddenName(c.name)) << c.name;
    const NameCase filter[] = {
        {"a~b~3", "a~b"},
        {"Layer", "Layer"},
        {"~7", ""},
    };
    for (const NameCase& c : filter)
        EXPECT_STREQ(c.expected, CfxFilterHiddenName(c.name)) << c.name;
}

TEST(CfxNameTest, GuidTextsHaveTheStoredForm)
{
    ZRString first, second;
    ASSERT_TRUE(CfxGenGuid(first));
    ASSERT_TRUE(CfxGenGuid(second));
    EXPECT_STRNE(first, second);
    // Upper case except the third group, which is lower case.
    const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    for (const ZRString* text : {&first, &second})
    {
        EXPECT_EQ(38, text->GetLength());
        EXPECT_TRUE(std::regex_match(static_cast<const char*>(*text), form))
            << static_cast<const char*>(*text);
    }
}

TEST(CfxNameTest, GuidValuesAreRandomAndNotZero)
{
    GUID a, b;
    ASSERT_TRUE(CfxGenGuid(a));
    ASSERT_TRUE(CfxGenGuid(b));
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a == GUID{});
    // A random GUID carries version 4 in the top bits of its third field, and the variant
    // bits 10 in its first Data4 byte.
    EXPECT_EQ(0x4000, a.Data3 & 0xF000);
    EXPECT_EQ(0x80, a.Data4[0] & 0xC0);
}

} // namespace
