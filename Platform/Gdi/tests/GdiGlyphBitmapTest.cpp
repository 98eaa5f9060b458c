// Scope: glyphs rendered one bit a pixel by GetGlyphOutlineW (GGO_BITMAP): size and place of
// the black box, padded rows from the top, blank glyphs and short buffers.
#include "GdiFonts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

class GlyphBitmapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LOGFONTA lf{};
        lf.lfHeight = -12;
        lf.lfWeight = FW_NORMAL;
        std::strcpy(lf.lfFaceName, "DejaVu Sans");
        m_font = CreateFontIndirectA(&lf);
        ASSERT_NE(m_font, nullptr);
        m_dc = GetDC(nullptr);
        SelectObject(m_dc, m_font);
        m_identity.eM11.value = 1;
        m_identity.eM22.value = 1;
    }
    void TearDown() override
    {
        ReleaseDC(nullptr, m_dc);
        DeleteObject(m_font);
    }

    HFONT m_font = nullptr;
    HDC m_dc = nullptr;
    MAT2 m_identity{};
};

TEST_F(GlyphBitmapTest, AGlyphIsItsBlackBoxInPaddedRowsFromTheTop)
{
    GLYPHMETRICS gm{};
    const DWORD size = GetGlyphOutlineW(m_dc, 'L', GGO_BITMAP, &gm, 0, nullptr, &m_identity);
    ASSERT_NE(size, GDI_ERROR);
    // "L" of DejaVu Sans at 12 pixels: about 9 pixels high and 6 wide, on the baseline.
    EXPECT_NEAR(int(gm.gmBlackBoxY), 9, 1);
    EXPECT_GE(int(gm.gmBlackBoxX), 4);
    EXPECT_LE(int(gm.gmBlackBoxX), 8);
    EXPECT_EQ(gm.gmptGlyphOrigin.y, LONG(gm.gmBlackBoxY));
    EXPECT_GE(gm.gmCellIncX, 6);
    const DWORD pitch = (gm.gmBlackBoxX + 31) / 32 * 4;
    ASSERT_EQ(size, pitch * gm.gmBlackBoxY);
    std::vector<unsigned char> bits(size);
    ASSERT_EQ(GetGlyphOutlineW(m_dc, 'L', GGO_BITMAP, &gm, size, bits.data(), &m_identity), size);
    auto set = [&](unsigned x, unsigned y) { return (bits[y * pitch + x / 8] >> (7 - x % 8)) & 1; };
    // The stem runs down the left column; the foot fills the bottom row, the top row only
    // at the left.
    for (unsigned y = 0; y < gm.gmBlackBoxY; ++y)
        EXPECT_TRUE(set(0, y)) << y;
    EXPECT_TRUE(set(gm.gmBlackBoxX - 1, gm.gmBlackBoxY - 1));
    EXPECT_FALSE(set(gm.gmBlackBoxX - 1, 0));
    // A buffer too small is refused.
    EXPECT_EQ(GetGlyphOutlineW(m_dc, 'L', GGO_BITMAP, &gm, size - 1, bits.data(), &m_identity),
              GDI_ERROR);
}

TEST_F(GlyphBitmapTest, ABlankGlyphHasNoBitsButItsAdvance)
{
    GLYPHMETRICS gm{};
    EXPECT_EQ(GetGlyphOutlineW(m_dc, ' ', GGO_BITMAP, &gm, 0, nullptr, &m_identity), 0u);
    EXPECT_GT(gm.gmCellIncX, 0);
    EXPECT_EQ(GetGlyphOutlineW(nullptr, 'L', GGO_BITMAP, &gm, 0, nullptr, &m_identity), GDI_ERROR);
}

} // namespace
