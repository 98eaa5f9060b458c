// Scope: ZRQGraphicsText and ZRQGraphicsPath: figures and contours of characters, curve
// sampling of quadratic and cubic fonts, advance and line feeds, the mirrored target and the
// merging of close points.
#include "MathTestPrint.h"

#include "GdiFonts.h"
#include "ZRPoint2D.h"
#include "ZRPolygon.h"
#include "ZRQGraphicsPath.h"
#include "ZRQGraphicsText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace ZRQGraphicsTextTestScope
{

namespace
{
LOGFONTA Font(const char* face, LONG height)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// Takes over and deletes the contours of a path.
struct OwnedPath : ZRQGraphicsPath
{
    ~OwnedPath()
    {
        for (const Figure& f : GetFigures())
            for (ZRPolygon* p : f)
                delete p;
        for (ZRPolygon* p : GetCurrentFigure())
            delete p;
    }
};

// Points each contour of the character's outline gets with the given samples per curve
// piece, counted from the font's own outline records (the pieces are far larger than the
// distance at which points merge).
std::vector<int> ExpectedPoints(const LOGFONTA& lf, unsigned ch, int samples)
{
    HFONT font = CreateFontIndirectA(&lf);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    MAT2 m{};
    m.eM11.value = 1;
    m.eM22.value = 1;
    GLYPHMETRICS gm;
    const DWORD size = GetGlyphOutlineW(dc, ch, GGO_NATIVE | GGO_UNHINTED, &gm, 0, nullptr, &m);
    std::vector<unsigned char> bytes(size);
    GetGlyphOutlineW(dc, ch, GGO_NATIVE | GGO_UNHINTED, &gm, size, bytes.data(), &m);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);

    std::vector<int> counts;
    std::size_t at = 0;
    while (at < bytes.size())
    {
        TTPOLYGONHEADER h;
        std::memcpy(&h, &bytes[at], sizeof h);
        int points = 1;
        for (std::size_t c = at + sizeof h; c < at + h.cb;)
        {
            WORD head[2];
            std::memcpy(head, &bytes[c], sizeof head);
            if (head[0] == TT_PRIM_LINE)
                points += head[1];
            else if (head[0] == TT_PRIM_QSPLINE)
                points += (head[1] - 1) * (samples - 1);
            else if (head[0] == TT_PRIM_CSPLINE)
                points += head[1] / 3 * (samples - 1);
            c += 4 + head[1] * sizeof(POINTFX);
        }
        counts.push_back(points);
        at += h.cb;
    }
    return counts;
}

std::vector<int> ContourSizes(const ZRQGraphicsPath::Figure& f)
{
    std::vector<int> sizes;
    for (const ZRPolygon* p : f)
        sizes.push_back(p->QueryNoPnts());
    return sizes;
}
} // namespace

TEST(ZRQGraphicsText, EmptyTextAndSpaces)
{
    ZRQGraphicsText text;
    text.SetFont(Font("DejaVu Sans", -100), false);
    OwnedPath path;
    ZRPoint2D pos(5, 0);
    EXPECT_EQ(0, text.GetGraphicsText(path, "", &pos, 1.0));
    EXPECT_TRUE(path.GetFigures().empty());
    EXPECT_EQ(ZRPoint2D(5, 0), pos);
    EXPECT_EQ(3, text.GetGraphicsText(path, "   ", &pos, 1.0));
    EXPECT_TRUE(path.GetFigures().empty());
    EXPECT_GT(pos.x, 5 + 3 * 20.0);

    ZRQGraphicsText noFont;
    EXPECT_EQ(0, noFont.GetGraphicsText(path, "abc", &pos, 1.0));
    noFont.SetFont(Font("DejaVu Sans", -100), false);
    EXPECT_EQ(1, noFont.GetGraphicsText(path, "a", &pos, 1.0));
}

TEST(ZRQGraphicsText, OneFigurePerCharacterWithItsContours)
{
    ZRQGraphicsText text;
    text.SetFont(Font("DejaVu Sans", -100), false);
    OwnedPath path;
    ZRPoint2D pos;
    EXPECT_EQ(5, text.GetGraphicsText(path, "o l\xc3\xa4", &pos, 1.0));
    ASSERT_EQ(3u, path.GetFigures().size());
    EXPECT_EQ((std::vector<char>{'o', 'l', '\xe4'}), path.GetFigureChars());
    EXPECT_EQ(2u, path.GetFigures()[0].size());
    EXPECT_EQ(1u, path.GetFigures()[1].size());
    EXPECT_EQ(4u, path.GetFigures()[2].size()); // the a, its counter and the two dots
    for (const ZRPolygon* p : path.GetFigures()[0])
        for (unsigned short i = 0; i < p->QueryNoPnts(); ++i)
            EXPECT_EQ(0.0, (*p)[i].z);
}

TEST(ZRQGraphicsText, SamplesPerCurvePiece)
{
    struct Case
    {
        const char* face;
        int factor;
        int samples;
    };
    // Height 10: factor 1 gives 5 samples; a factor past the old 1000-point buffer is sampled
    // whole.
    const Case cases[] = {{"DejaVu Sans", 1, 5},
                          {"DejaVu Sans", 2, 10},
                          {"DejaVu Sans", 0, 4},
                          {"DejaVu Sans", 240, 1200},
                          {"Cantarell", 1, 5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.face) + " factor " + std::to_string(c.factor));
        const LOGFONTA lf = Font(c.face, -2048);
        ZRQGraphicsText text;
        text.SetFont(lf, false);
        text.SetInterpolationFactor(c.factor);
        OwnedPath path;
        ZRPoint2D pos;
        ASSERT_EQ(1, text.GetGraphicsText(path, "o", &pos, 1.0));
        ASSERT_EQ(1u, path.GetFigures().size());
        EXPECT_EQ(ExpectedPoints(lf, 'o', c.samples), ContourSizes(path.GetFigures()[0]));
    }
}

TEST(ZRQGraphicsText, LineFeedGoesToTheStartOfTheNextLine)
{
    for (bool flip : {false, true})
    {
        SCOPED_TRACE(flip ? "flipped" : "upright");
        ZRQGraphicsText text;
        text.SetFont(Font("DejaVu Sans", -100), flip);
        text.SetHeight(10);
        text.SetLineSpacing(2);
        OwnedPath single, lines;
        ZRPoint2D a(3, 50), b(3, 50);
        text.GetGraphicsText(single, "B", &a, 0.5);
        EXPECT_EQ(4, text.GetGraphicsText(lines, "A\r\nB", &b, 0.5));
        ASSERT_EQ(2u, lines.GetFigures().size());
        const ZRPolygon& one = *single.GetFigures()[0][0];
        const ZRPolygon& two = *lines.GetFigures()[1][0];
        ASSERT_EQ(one.QueryNoPnts(), two.QueryNoPnts());
        // (spacing + height) / scale lower on the page.
        const double step = flip ? 24.0 : -24.0;
        for (unsigned short i = 0; i < one.QueryNoPnts(); ++i)
            EXPECT_TRUE(two[i].IsNear(one[i] + ZRPoint3D(0, step, 0), 1e-4)) << i;
    }
}

TEST(ZRQGraphicsText, FlippedTargetMirrorsAroundTheStart)
{
    const LOGFONTA lf = Font("DejaVu Sans", -100);
    HFONT font = CreateFontIndirectA(&lf);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm;
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);

    ZRQGraphicsText upright, flipped;
    upright.SetFont(lf, false);
    flipped.SetFont(lf, true);
    OwnedPath up, down;
    ZRPoint2D p1, p2;
    upright.GetGraphicsText(up, "b", &p1, 1.0);
    flipped.GetGraphicsText(down, "b", &p2, 1.0);
    EXPECT_EQ(-tm.tmAscent, p1.y);
    EXPECT_EQ(tm.tmAscent, p2.y); // the baseline lies one ascent below the start
    EXPECT_EQ(p1.x, p2.x);
    ASSERT_EQ(up.GetFigures()[0].size(), down.GetFigures()[0].size());
    const ZRPolygon& a = *up.GetFigures()[0][0];
    const ZRPolygon& b = *down.GetFigures()[0][0];
    ASSERT_EQ(a.QueryNoPnts(), b.QueryNoPnts());
    for (unsigned short i = 0; i < a.QueryNoPnts(); ++i)
        EXPECT_TRUE(b[i].IsNear(ZRPoint3D(a[i].x, -a[i].y, 0), 1e-4)) << i;
}

TEST(ZRQGraphicsPath, ContoursFiguresAndCloseThePoints)
{
    OwnedPath path;
    path.CloseFigure('x'); // no contour: no figure
    EXPECT_TRUE(path.GetFigures().empty());
    path.AddPoint(ZRPoint2D(0, 0));
    path.AddPoint(ZRPoint2D(0.02, -0.025)); // within 0.025 in x and y: dropped
    path.AddPoint(ZRPoint2D(0.03, 0));
    path.AddPoint(ZRPoint2D(1, 1));
    path.Closepolygon();
    path.AddPoint(ZRPoint2D(1, 1)); // starts a new contour
    path.CloseFigure('a');
    path.AddPoint(ZRPoint2D(5, 5));
    path.CloseFigure('b');
    ASSERT_EQ(2u, path.GetFigures().size());
    EXPECT_EQ((std::vector<int>{3, 1}), ContourSizes(path.GetFigures()[0]));
    EXPECT_EQ(ZRPoint3D(0.03, 0, 0), (*path.GetFigures()[0][0])[1]);
    EXPECT_EQ((std::vector<char>{'a', 'b'}), path.GetFigureChars());
    EXPECT_TRUE(path.GetCurrentFigure().empty());
}
} // namespace ZRQGraphicsTextTestScope
