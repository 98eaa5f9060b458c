// Scope: the GDI font stand-ins: fonts found by name, the screen context, text metrics, glyph
// metrics, native outline records (quadratic and cubic fonts, transforms), kerning pairs and
// refused handles.
#include "GdiFonts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
struct Record
{
    int type;
    std::vector<std::pair<double, double>> points;
};

struct Polygon
{
    std::pair<double, double> start;
    std::vector<Record> records;
};

double Fx(const FIXED& f)
{
    return f.value + f.fract / 65536.0;
}

// Splits native outline bytes into contours; fails the test on a malformed buffer.
std::vector<Polygon> Parse(const std::vector<unsigned char>& bytes)
{
    std::vector<Polygon> polys;
    std::size_t pos = 0;
    while (pos < bytes.size())
    {
        TTPOLYGONHEADER h;
        EXPECT_LE(pos + sizeof h, bytes.size());
        std::memcpy(&h, &bytes[pos], sizeof h);
        EXPECT_EQ(DWORD(TT_POLYGON_TYPE), h.dwType);
        EXPECT_LE(pos + h.cb, bytes.size());
        Polygon p;
        p.start = {Fx(h.pfxStart.x), Fx(h.pfxStart.y)};
        std::size_t c = pos + sizeof h;
        while (c < pos + h.cb)
        {
            WORD head[2];
            std::memcpy(head, &bytes[c], sizeof head);
            Record r{head[0], {}};
            for (WORD i = 0; i < head[1]; ++i)
            {
                POINTFX fx;
                std::memcpy(&fx, &bytes[c + 4 + i * sizeof fx], sizeof fx);
                r.points.push_back({Fx(fx.x), Fx(fx.y)});
            }
            p.records.push_back(r);
            c += 4 + head[1] * sizeof(POINTFX);
        }
        EXPECT_EQ(pos + h.cb, c);
        polys.push_back(p);
        pos += h.cb;
    }
    return polys;
}

MAT2 Identity()
{
    MAT2 m{};
    m.eM11.value = 1;
    m.eM22.value = 1;
    return m;
}

// A font selected into the screen context for the time of one test.
class Font
{
public:
    Font(const char* face, LONG height, LONG weight = FW_NORMAL)
    {
        LOGFONTA lf{};
        lf.lfHeight = height;
        lf.lfWeight = weight;
        std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
        font = CreateFontIndirectA(&lf);
        dc = GetDC(nullptr);
        previous = SelectObject(dc, font);
    }
    ~Font()
    {
        SelectObject(dc, previous);
        ReleaseDC(nullptr, dc);
        DeleteObject(font);
    }

    std::vector<Polygon> Outline(UINT ch, const MAT2& m = Identity()) const
    {
        GLYPHMETRICS gm;
        const DWORD size = GetGlyphOutlineW(dc, ch, GGO_NATIVE | GGO_UNHINTED, &gm, 0, nullptr, &m);
        EXPECT_NE(GDI_ERROR, size);
        std::vector<unsigned char> bytes(size);
        if (size)
        {
            EXPECT_EQ(size, GetGlyphOutlineW(dc, ch, GGO_NATIVE | GGO_UNHINTED, &gm, size,
                                             bytes.data(), &m));
        }
        return Parse(bytes);
    }

    HFONT font;
    HDC dc;
    HGDIOBJ previous;
};
} // namespace

TEST(GdiFonts, FontByNameAndItsMetrics)
{
    Font f("DejaVu Sans", 50);
    ASSERT_NE(nullptr, f.font);
    TEXTMETRICA tm;
    ASSERT_TRUE(GetTextMetricsA(f.dc, &tm));
    // A positive height is the cell height: ascent plus descent.
    EXPECT_NEAR(50, tm.tmHeight, 1);
    EXPECT_GT(tm.tmAscent, 3 * tm.tmDescent);
    EXPECT_EQ(FW_NORMAL, tm.tmWeight);

    Font em("DejaVu Sans", -100);
    ASSERT_TRUE(GetTextMetricsA(em.dc, &tm));
    EXPECT_GT(tm.tmHeight, 100); // the em is smaller than the cell
    GLYPHMETRICS gm;
    const MAT2 id = Identity();
    EXPECT_EQ(1u, GetGlyphOutlineW(em.dc, 'M', GGO_METRICS, &gm, 0, nullptr, &id));
    EXPECT_GT(gm.gmCellIncX, 50);
    EXPECT_EQ(0, gm.gmCellIncY);
    EXPECT_GT(gm.gmBlackBoxY, 60u);

    // The weight picks the bold face, whose letters are wider.
    Font bold("DejaVu Sans", -100, FW_BOLD);
    GLYPHMETRICS boldGm;
    EXPECT_EQ(1u, GetGlyphOutlineW(bold.dc, 'M', GGO_METRICS, &boldGm, 0, nullptr, &id));
    EXPECT_GT(boldGm.gmCellIncX, gm.gmCellIncX);
}

TEST(GdiFonts, QuadraticOutlineRecords)
{
    // At an em of 2048 units the outline is in the font's own units.
    Font f("DejaVu Sans", -2048);
    const std::vector<Polygon> l = f.Outline('l');
    ASSERT_EQ(1u, l.size());
    for (const Record& r : l[0].records)
        EXPECT_EQ(TT_PRIM_LINE, r.type);
    double minX = l[0].start.first, maxX = minX, minY = l[0].start.second, maxY = minY;
    std::size_t corners = 1;
    for (const Record& r : l[0].records)
        for (const auto& p : r.points)
        {
            minX = std::min(minX, p.first);
            maxX = std::max(maxX, p.first);
            minY = std::min(minY, p.second);
            maxY = std::max(maxY, p.second);
            ++corners;
        }
    // A bar standing on the baseline; the line back to the start is implied.
    EXPECT_EQ(4u, corners);
    EXPECT_EQ(0.0, minY);
    EXPECT_GT(maxY, 1400.0);
    EXPECT_GT(maxX - minX, 100.0);

    const std::vector<Polygon> o = f.Outline('o');
    ASSERT_EQ(2u, o.size());
    int quadratic = 0;
    for (const Polygon& p : o)
        for (const Record& r : p.records)
        {
            EXPECT_TRUE(r.type == TT_PRIM_LINE || r.type == TT_PRIM_QSPLINE);
            quadratic += r.type == TT_PRIM_QSPLINE;
        }
    EXPECT_GT(quadratic, 0);

    EXPECT_TRUE(f.Outline(' ').empty());
}

TEST(GdiFonts, CubicOutlinesOfCffFonts)
{
    Font f("Cantarell", -1000);
    ASSERT_NE(nullptr, f.font);
    const std::vector<Polygon> o = f.Outline('o');
    ASSERT_EQ(2u, o.size());
    int cubic = 0;
    for (const Polygon& p : o)
        for (const Record& r : p.records)
        {
            EXPECT_NE(TT_PRIM_QSPLINE, r.type);
            if (r.type == TT_PRIM_CSPLINE)
            {
                EXPECT_EQ(0u, r.points.size() % 3);
                ++cubic;
            }
        }
    EXPECT_GT(cubic, 0);
}

TEST(GdiFonts, TransformMirrorsTheOutline)
{
    Font f("DejaVu Sans", -2048);
    MAT2 flip = Identity();
    flip.eM22.value = -1;
    const std::vector<Polygon> a = f.Outline('b');
    const std::vector<Polygon> b = f.Outline('b', flip);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a[0].start.first, b[0].start.first);
    EXPECT_EQ(-a[0].start.second, b[0].start.second);
    ASSERT_EQ(a[0].records.size(), b[0].records.size());
    EXPECT_EQ(-a[0].records.back().points.back().second, b[0].records.back().points.back().second);
}

TEST(GdiFonts, FailuresAndRefusedHandles)
{
    Font f("DejaVu Sans", -20);
    const MAT2 id = Identity();
    GLYPHMETRICS gm;
    const DWORD size = GetGlyphOutlineW(f.dc, 'o', GGO_NATIVE, &gm, 0, nullptr, &id);
    ASSERT_NE(GDI_ERROR, size);
    std::vector<unsigned char> small(size - 1);
    EXPECT_EQ(GDI_ERROR, GetGlyphOutlineW(f.dc, 'o', GGO_NATIVE, &gm, size - 1, small.data(), &id));
    EXPECT_EQ(GDI_ERROR, GetGlyphOutlineW(f.dc, 'o', GGO_NATIVE, &gm, 0, nullptr, nullptr));
    EXPECT_EQ(GDI_ERROR, GetGlyphOutlineW(f.dc, 'o', 4, &gm, 0, nullptr, &id));

    HDC bare = GetDC(nullptr);
    TEXTMETRICA tm;
    EXPECT_FALSE(GetTextMetricsA(bare, &tm));
    EXPECT_EQ(GDI_ERROR, GetGlyphOutlineW(bare, 'o', GGO_METRICS, &gm, 0, nullptr, &id));
    EXPECT_EQ(1, ReleaseDC(nullptr, bare));
    EXPECT_EQ(0, ReleaseDC(nullptr, bare));
    EXPECT_EQ(nullptr, GetDC(reinterpret_cast<HWND>(&tm)));

    LOGFONTA lf{};
    std::strcpy(lf.lfFaceName, "DejaVu Sans");
    HFONT font = CreateFontIndirectA(&lf);
    ASSERT_NE(nullptr, font);
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_EQ(nullptr, CreateFontIndirectA(nullptr));
}

TEST(GdiFonts, KerningPairsCountAndCopy)
{
    Font f("DejaVu Sans", -100);
    const DWORD n = GetKerningPairsW(f.dc, 0, nullptr);
    std::vector<KERNINGPAIR> pairs(n + 1);
    EXPECT_EQ(n, GetKerningPairsW(f.dc, n + 1, pairs.data()));
    for (DWORD i = 0; i < n; ++i)
        EXPECT_NE(0, pairs[i].iKernAmount);
    if (n > 1)
    {
        EXPECT_EQ(1u, GetKerningPairsW(f.dc, 1, pairs.data()));
    }
}
