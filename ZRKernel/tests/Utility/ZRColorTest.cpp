// Scope: ZRColor's words and byte conversions, HSV and colour-index conversions, the named
// constants and the display colour table.
#include "ZRColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

TEST(ZRColor, DefaultIsWhiteWithAlphaZero)
{
    ZRColor c;
    EXPECT_EQ(1.0f, c.r);
    EXPECT_EQ(1.0f, c.g);
    EXPECT_EQ(1.0f, c.b);
    EXPECT_EQ(0.0f, c.a);
    EXPECT_EQ(0x00FFFFFFul, c.RGBQuad());
    EXPECT_EQ(0x00FFFFFFul, static_cast<unsigned long>(c));
}

TEST(ZRColor, WordReadsAsRGBQuad)
{
    ZRColor c(0x80FF0000ul);
    EXPECT_EQ(0.0f, c.r);
    EXPECT_EQ(0.0f, c.g);
    EXPECT_EQ(1.0f, c.b);
    EXPECT_EQ(128.0f / 255.0f, c.a);
    EXPECT_EQ(0x00FF0000ul, static_cast<unsigned long>(c));
    EXPECT_EQ(0x80FF0000ul, c.RGBQuad());
}

TEST(ZRColor, EveryByteSurvivesTheConversions)
{
    for (unsigned k = 0; k < 256; ++k)
    {
        ZRColor c(static_cast<unsigned long>(k | k << 24));
        unsigned short r, g, b, a, q;
        c.ColorDecomposeRGB(r, g, b, a);
        c.ColorQueryRed(q);
        EXPECT_EQ(k, c.RGBQuad() & 0xFF) << k;
        EXPECT_EQ(k, c.RGBQuad() >> 24) << k;
        EXPECT_EQ(k, r) << k;
        EXPECT_EQ(k, q) << k;
    }
}

TEST(ZRColor, RoundingTruncationAndWrap)
{
    ZRColor half(0.5f, 1.5f, -0.2f, 0.0f);
    unsigned short r, g, b, a, q;
    half.ColorDecomposeRGB(r, g, b, a);
    half.ColorQueryRed(q);
    EXPECT_EQ(128, r);
    EXPECT_EQ(127, q);
    EXPECT_EQ(383, g);
    // 1.5 wraps to 127 in the words; -0.2 gives -51, whose low byte is 0xCD.
    EXPECT_EQ(0x00CD7F80ul, half.RGBQuad());
    EXPECT_EQ(0x00CD7F80ul, static_cast<unsigned long>(half));
}

TEST(ZRColor, ComparisonWithWords)
{
    for (unsigned long w : {0x00000000ul, 0x80FF0000ul, 0xFF0080FFul, 0x12345678ul})
    {
        ZRColor c(w);
        EXPECT_TRUE(c == w);
        EXPECT_FALSE(c != w);
    }
    EXPECT_FALSE(ZRColor() == 0xFFFFFFFFul);
    ZRColor nan(std::nanf(""), 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(nan == nan);
}

TEST(ZRColor, ClampingOperations)
{
    ZRColor c(0.5f, 0.8f, 0.1f, 2.0f);
    c.Scale(2.0f);
    EXPECT_EQ(ZRColor(1.0f, 1.0f, 0.2f, 1.0f), c);
    c = ZRColor(0.5f, 0.9f, -1.0f, -1.0f);
    c.Bias(0.2f);
    EXPECT_EQ(ZRColor(0.7f, 1.0f, 0.0f, 0.0f), c);
    ZRColor black(0.0f, 0.0f, 0.0f, 0.5f);
    black.Stretch();
    EXPECT_EQ(ZRColor(1.0f, 1.0f, 1.0f, 0.5f), black);
    ZRColor dim(0.25f, 0.5f, 0.125f, 0.0f);
    dim.Stretch();
    EXPECT_EQ(ZRColor(0.5f, 1.0f, 0.25f, 0.0f), dim);
}

TEST(ZRColor, HsvRoundTrip)
{
    EXPECT_EQ(ZRCOLOR_RED, ZRColor::ColorComposeHSV(0, 1, 1));
    EXPECT_EQ(ZRCOLOR_RED, ZRColor::ColorComposeHSV(360, 1, 1));
    EXPECT_EQ(ZRColor::ColorComposeHSV(30, 1, 1), ZRColor::ColorComposeHSV(-330, 1, 1));
    double h, s, v;
    ZRColor::ColorDecomposeHSV(ZRCOLOR_CYAN, &h, &s, &v);
    EXPECT_DOUBLE_EQ(180.0, h);
    EXPECT_DOUBLE_EQ(1.0, s);
    EXPECT_DOUBLE_EQ(1.0, v);
    ZRColor::ColorDecomposeHSV(ZRCOLOR_MAGENTA, &h, &s, &v);
    EXPECT_DOUBLE_EQ(300.0, h);
    ZRColor::ColorDecomposeHSV(ZRCOLOR_BLACK, &h, &s, &v);
    EXPECT_EQ(0.0, h);
    EXPECT_EQ(0.0, s);
    EXPECT_EQ(0.0, v);
}

TEST(ZRColor, ColourIndices)
{
    EXPECT_EQ(ZRCOLOR_BLACK, ZRColor::ColorAcadToRGB(7));
    EXPECT_EQ(ZRCOLOR_DARKRED, ZRColor::ColorAcadToRGB(9));
    EXPECT_EQ(7, ZRColor::ColorRGBToAcad(ZRCOLOR_BLACK));
    EXPECT_EQ(1, ZRColor::ColorRGBToAcad(ZRCOLOR_RED));
    EXPECT_EQ(11, ZRColor::ColorRGBToAcad(ZRColor(1.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_EQ(8, ZRColor::ColorHSVToAcad(0, 0, 0));
    EXPECT_EQ(7, ZRColor::ColorHSVToAcad(0, 0, 1));
    EXPECT_EQ(253, ZRColor::ColorHSVToAcad(0, 0, 0.5));
    EXPECT_EQ(10, ZRColor::ColorHSVToAcad(0, 0.5, 1));
    EXPECT_EQ(ZRCOLOR_BLACK, ZRColor::ColorAcadToRGB(0));

    double h = -1, s = -1, v = -1;
    ZRColor::ColorAcadToHSV(0, &h, &s, &v);
    EXPECT_EQ(-1, h);
    ZRColor::ColorAcadToHSV(250, &h, &s, &v);
    EXPECT_DOUBLE_EQ(1.0 / 7.0, v);
    ZRColor::ColorAcadToHSV(35, &h, &s, &v);
    EXPECT_EQ(30.0, h);
    EXPECT_EQ(1.0, s);
    EXPECT_DOUBLE_EQ(0.6, v);

    // Every index from 10 on goes to HSV and back to itself.
    for (unsigned short i = 10; i <= 255; ++i)
    {
        ZRColor::ColorAcadToHSV(i, &h, &s, &v);
        EXPECT_EQ(i, ZRColor::ColorHSVToAcad(h, s, v)) << i;
    }
}

TEST(ZRColor, NamedConstantsAndDisplayColours)
{
    EXPECT_EQ(0x00C0C0C0ul, ZRCOLOR_GRAY.RGBQuad());
    EXPECT_EQ(0x008080FFul, ZRCOLOR_LIGHTRED.RGBQuad());
    EXPECT_EQ(0x00008080ul, ZRCOLOR_DARKYELLOW.RGBQuad());
    EXPECT_EQ(0.3f, ZRColorValues::m_DefaultObjectActive.a);
    EXPECT_EQ(0x00AA8700ul, static_cast<unsigned long>(ZRColorValues::m_ObjectActive));
    EXPECT_EQ(ZRColorValues::m_DefaultEdgeOnEdge, ZRColorValues::m_EdgeOnEdge);
    EXPECT_EQ(0.25f, ZRColorValues::m_SnapProcessBlend.a);
}

TEST(ZRColor, CreatedByClassNameIsTheDefault)
{
    std::unique_ptr<CObject> o(RUNTIME_CLASS(ZRColor)->CreateObject());
    ASSERT_TRUE(o->IsKindOf(RUNTIME_CLASS(ZRBaseObject)));
    EXPECT_EQ(ZRColor(), *static_cast<ZRColor*>(o.get()));
}
