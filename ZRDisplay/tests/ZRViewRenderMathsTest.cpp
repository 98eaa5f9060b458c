// Scope: the sums of rendering a view: the jitters of accumulation renders
// (against the standard library's Mersenne Twister), the off-screen buffer size, the tile
// layout of large pictures and the band count.
#include "ZRPoint2D.h"
#include "ZRViewAntiAlias.h"
#include "ZRViewBackground.h"
#include "ZRViewInfo.h"
#include "ZRViewTileLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>

namespace
{

struct BandsProbe : ZRViewInfo
{
    using ZRViewInfo::GetNoBands;
};

TEST(ZRViewAntiAliasTest, JittersFollowTheReferenceTwisterSeeded7937)
{
    // The reference generator's state seeded by the multiplier 69069, loaded into the
    // standard library's engine through its stream form (624 words, then the index 624 so
    // that the first draw twists).
    std::ostringstream state;
    std::uint32_t word = ZRAntiAliasJitter::Seed;
    for (int k = 0; k < 624; ++k)
    {
        state << word << ' ';
        word *= 69069u;
    }
    std::mt19937 reference;
    std::istringstream(state.str()) >> reference;

    ZRAntiAliasJitter jitter;
    double x = 1.0, y = 1.0;
    jitter.ForPass(0, x, y);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    for (int pass = 1; pass < 700; ++pass) // past one regeneration of the state
    {
        jitter.ForPass(pass, x, y);
        const double ux = reference() / 4294967295.0;
        const double uy = reference() / 4294967295.0;
        ASSERT_NEAR(x, (ux - 0.5) * 2.0, 1e-9) << pass;
        ASSERT_NEAR(y, (uy - 0.5) * 2.0, 1e-9) << pass;
        ASSERT_LT(x, 1.0);
        ASSERT_GE(x, -1.0);
    }

    // A new render starts the same sequence again.
    ZRAntiAliasJitter again, first;
    double ax, ay, fx, fy;
    again.ForPass(0, ax, ay);
    first.ForPass(0, fx, fy);
    again.ForPass(1, ax, ay);
    first.ForPass(1, fx, fy);
    EXPECT_EQ(ax, fx);
    EXPECT_EQ(ay, fy);
}

TEST(ZRViewTileLayoutTest, BufferSizeIsClampedAndWidthAlignedToFour)
{
    int w = 0, h = 0;
    ZRPBufferSize(1001.7, -800.2, w, h);
    EXPECT_EQ(w, 1004);
    EXPECT_EQ(h, 800);
    ZRPBufferSize(5000, 3000, w, h);
    EXPECT_EQ(w, 1080);
    EXPECT_EQ(h, 1080);
    ZRPBufferSize(0, 0, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(ZRViewTileLayoutTest, LargePicturesAreCutIntoOverlappingTiles)
{
    ZRViewTileLayout t;
    ASSERT_TRUE(t.Compute(3000, 1000, 1080, 1080, 20));
    EXPECT_EQ(t.nx, 3);
    EXPECT_EQ(t.ny, 1);
    EXPECT_EQ(t.tileWidth, 1000);
    EXPECT_EQ(t.tileHeight, 1000);
    EXPECT_EQ(t.RenderWidth(), 1040);
    EXPECT_EQ(t.RenderHeight(), 1040);

    // One tile suffices: no overlap whatever the renderer asks.
    ASSERT_TRUE(t.Compute(1000, 800, 1080, 1080, 20));
    EXPECT_EQ(t.nx, 1);
    EXPECT_EQ(t.ny, 1);
    EXPECT_EQ(t.overlap, 0);
    EXPECT_EQ(t.tileWidth, 1000);
    EXPECT_EQ(t.tileHeight, 800);

    // A width of 1001 in one column is read back 1004 wide.
    ASSERT_TRUE(t.Compute(1001, 2000, 1080, 1080, 0));
    EXPECT_EQ(t.nx, 1);
    EXPECT_EQ(t.ny, 2);
    EXPECT_EQ(t.tileWidth, 1004);
    EXPECT_EQ(t.tileHeight, 1000);

    // The tiles cover the picture.
    ASSERT_TRUE(t.Compute(2999, 2157, 256, 256, 13));
    EXPECT_GE(t.nx * t.tileWidth, 2999);
    EXPECT_GE(t.ny * t.tileHeight, 2157);
    EXPECT_LE(t.RenderWidth(), 256);
    EXPECT_LE(t.RenderHeight(), 256);

    // Nothing to lay out, or an overlap that leaves no room.
    EXPECT_FALSE(t.Compute(0, 100, 1080, 1080, 0));
    EXPECT_FALSE(t.Compute(3000, 100, 1080, 1080, 540));
    EXPECT_EQ(t.nx, 1);
    EXPECT_EQ(t.tileWidth, 0);
}

TEST(ZRViewTileLayoutTest, BandCount)
{
    EXPECT_EQ(BandsProbe::GetNoBands(100, 100, 10), 1);
    EXPECT_EQ(BandsProbe::GetNoBands(150, 100, 10), 2);
    EXPECT_EQ(BandsProbe::GetNoBands(300, 100, 10), 4);
    EXPECT_EQ(BandsProbe::GetNoBands(300, 100, 0), 3);
}

// A view whose whole picture is w x h pixels over the view area (0, 0)-(w, h); the frame
// is the part (x1, y1)-(x2, y2) of it.
void SetFrame(ZRViewInfo& v, double w, double h, double x1, double y1, double x2, double y2)
{
    v.m_cTotalScreenArea = ZRRect(0.0, 0.0, w, h);
    v.m_cTotalViewArea = ZRRect(0.0, 0.0, w, h);
    v.m_cScreenArea = ZRRect(0.0, 0.0, x2 - x1, y2 - y1);
    v.m_cViewArea = ZRRect(x1, y1, x2, y2);
}

TEST(ZRViewBackgroundTest, TextureRangeIsCroppedScaledAndCutToTheFrame)
{
    ZRViewInfo view;
    ZRViewBackground bg;
    const ZRPoint2D none(0.0, 0.0);

    // A square texture behind a 2:1 picture: the middle half of its height, full width.
    SetFrame(view, 200, 100, 0, 0, 200, 100);
    ZRViewBackgroundTexRange r = bg.GetTexRange(view, 64, 64, none);
    EXPECT_NEAR(r.s1, 0.0, 1e-12);
    EXPECT_NEAR(r.s2, 1.0, 1e-12);
    EXPECT_NEAR(r.t1, 0.25, 1e-12);
    EXPECT_NEAR(r.t2, 0.75, 1e-12);

    // A 2:1 texture behind a square picture: the middle half of its width.
    SetFrame(view, 100, 100, 0, 0, 100, 100);
    r = bg.GetTexRange(view, 128, 64, none);
    EXPECT_NEAR(r.s1, 0.25, 1e-12);
    EXPECT_NEAR(r.s2, 0.75, 1e-12);
    EXPECT_NEAR(r.t1, 0.0, 1e-12);
    EXPECT_NEAR(r.t2, 1.0, 1e-12);

    // Scale 2 at the texture's own aspect: (0, 0)-(0.5, 0.5) over the whole picture.
    bg.m_dScale = 2.0;
    r = bg.GetTexRange(view, 64, 64, none);
    EXPECT_NEAR(r.s1, 0.0, 1e-12);
    EXPECT_NEAR(r.s2, 0.5, 1e-12);
    EXPECT_NEAR(r.t1, 0.0, 1e-12);
    EXPECT_NEAR(r.t2, 0.5, 1e-12);

    // x shifts against, y with the texture axis; a scale of 0 counts as 1.
    bg.m_dScale = 0.0;
    bg.m_dX = 0.1;
    bg.m_dY = 0.2;
    r = bg.GetTexRange(view, 64, 64, none);
    EXPECT_NEAR(r.s1, -0.1, 1e-12);
    EXPECT_NEAR(r.s2, 0.9, 1e-12);
    EXPECT_NEAR(r.t1, 0.2, 1e-12);
    EXPECT_NEAR(r.t2, 1.2, 1e-12);
}

TEST(ZRViewBackgroundTest, TilesOfAPictureJoinWithoutSeams)
{
    ZRViewInfo view;
    ZRViewBackground bg;
    bg.m_dScale = 1.5;
    bg.m_dX = 0.05;
    const ZRPoint2D none(0.0, 0.0);
    SetFrame(view, 300, 100, 0, 0, 300, 100);
    const ZRViewBackgroundTexRange whole = bg.GetTexRange(view, 50, 40, none);

    // Three columns and two rows of a tiled render.
    const double xs[] = {0, 100, 200, 300}, ys[] = {0, 40, 100};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
        {
            SetFrame(view, 300, 100, xs[i], ys[j], xs[i + 1], ys[j + 1]);
            const ZRViewBackgroundTexRange t = bg.GetTexRange(view, 50, 40, none);
            const double fx1 = xs[i] / 300, fx2 = xs[i + 1] / 300;
            const double fy1 = ys[j] / 100, fy2 = ys[j + 1] / 100;
            EXPECT_NEAR(t.s1, whole.s1 + (whole.s2 - whole.s1) * fx1, 1e-12);
            EXPECT_NEAR(t.s2, whole.s1 + (whole.s2 - whole.s1) * fx2, 1e-12);
            EXPECT_NEAR(t.t1, whole.t1 + (whole.t2 - whole.t1) * fy1, 1e-12);
            EXPECT_NEAR(t.t2, whole.t1 + (whole.t2 - whole.t1) * fy2, 1e-12);
        }
}

} // namespace
