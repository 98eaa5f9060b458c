// Scope: conversions between UTF-8, Windows-1252, UTF-16 and UTF-32, and what they report lost.
#include "ZRCodePage.h"

#include <gtest/gtest.h>

TEST(ZRCodePage, Cp1252RoundTripsEveryByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    bool lost = true;
    EXPECT_EQ(all, zr::Utf8ToCp1252(zr::Cp1252ToUtf8(all), &lost));
    EXPECT_FALSE(lost);
}

TEST(ZRCodePage, Cp1252KnowsTheWindowsRange)
{
    struct Case
    {
        const char* cp1252;
        const char* utf8;
    };
    const Case cases[] = {
        {"\x80", "\xe2\x82\xac"}, // euro sign
        {"\x8a", "\xc5\xa0"},     // S caron
        {"\x93x\x94", "\xe2\x80\x9cx\xe2\x80\x9d"},
        {"\x9f", "\xc5\xb8"},                 // Y diaeresis
        {"Gr\xfc\xdf", "Gr\xc3\xbc\xc3\x9f"}, // Latin-1 part
        {"\xa0\xff", "\xc2\xa0\xc3\xbf"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.utf8, zr::Cp1252ToUtf8(c.cp1252)) << c.utf8;
        bool lost = true;
        EXPECT_EQ(c.cp1252, zr::Utf8ToCp1252(c.utf8, &lost)) << c.utf8;
        EXPECT_FALSE(lost);
    }
}

TEST(ZRCodePage, CharactersOutsideCp1252BecomeQuestionMarks)
{
    struct Case
    {
        const char* utf8;
        const char* cp1252;
    };
    const Case cases[] = {
        {"a\xe2\x82\xac\xce\xb1z", "a\x80?z"}, // Greek alpha is not in the code page
        {"\xf0\x9f\x98\x80", "?"},             // four-byte character, one mark
        {"a\xc3", "a?"},                       // cut short
        {"\xc0\xaf", "??"},                    // overlong form
        {"\xed\xa0\x80", "???"},               // encoded surrogate
        {"\xff", "?"},
    };
    for (const Case& c : cases)
    {
        bool lost = false;
        EXPECT_EQ(c.cp1252, zr::Utf8ToCp1252(c.utf8, &lost)) << c.utf8;
        EXPECT_TRUE(lost) << c.utf8;
    }
}

TEST(ZRCodePage, Utf16)
{
    std::u16string text = u"W\u00e4nde \u20ac \U0001F600";
    std::string utf8 = "W\xc3\xa4nde \xe2\x82\xac \xf0\x9f\x98\x80";
    bool lost = true;
    EXPECT_EQ(utf8, zr::Utf16ToUtf8(text, &lost));
    EXPECT_FALSE(lost);
    EXPECT_EQ(text, zr::Utf8ToUtf16(utf8, &lost));
    EXPECT_FALSE(lost);

    std::u16string lone = u"a";
    lone += static_cast<char16_t>(0xD800);
    lone += u"b";
    EXPECT_EQ("a\xef\xbf\xbd"
              "b",
              zr::Utf16ToUtf8(lone, &lost));
    EXPECT_TRUE(lost);
    EXPECT_EQ(u"a\uFFFD", zr::Utf8ToUtf16("a\x80", &lost));
    EXPECT_TRUE(lost);
}

TEST(ZRCodePage, Utf32)
{
    bool lost = true;
    EXPECT_EQ("\xc3\xa4\xf0\x9f\x98\x80", zr::Utf32ToUtf8(U"\u00e4\U0001F600", &lost));
    EXPECT_FALSE(lost);
    std::u32string bad = {U'x', static_cast<char32_t>(0x110000)};
    EXPECT_EQ("x\xef\xbf\xbd", zr::Utf32ToUtf8(bad, &lost));
    EXPECT_TRUE(lost);
}
