// Scope: the overlay's view flags (which views it is drawn in) and the manipulator's defaults.
#include "ZRBaseView.h"
#include "ZRDrawBase.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

#include <gtest/gtest.h>

TEST(DrawBaseFlagsTest, ViewTypeBitsAreReplacedAndTheActiveViewBitStays)
{
    ZRDrawBase draw;
    draw.SetDrawAllowedViews(0x20000);
    draw.SetDrawAllowedViews(0x10000);
    EXPECT_EQ(draw.GetViewFlags(), 0x30000u);
    EXPECT_EQ(draw.GetDrawAllowedViews(), 0x10000u);
    draw.SetDrawAllowedViews(0x2000);
    EXPECT_EQ(draw.GetViewFlags(), 0x22000u);
    EXPECT_FALSE(draw.IsDrawViewAllowed(static_cast<ZRBaseView*>(nullptr)));
}

TEST(DrawBaseFlagsTest, ViewTypeDecidesUnlessTheOverlayIsForTheActiveView)
{
    struct Case
    {
        ZRViewInfo::EViewType type;
        unsigned bit;
    };
    const Case cases[] = {{ZRViewInfo::VIEW_PLAN, 0x10000},
                          {ZRViewInfo::VIEW_FRONT, 0x8000},
                          {ZRViewInfo::VIEW_AXONO, 0x4000},
                          {ZRViewInfo::VIEW_PERSP, 0x2000}};
    ZRBaseView view;
    for (const Case& c : cases)
    {
        view.SetViewType(c.type);
        ZRDrawBase draw;
        draw.SetDrawAllowedViews(c.bit);
        EXPECT_TRUE(draw.IsDrawViewAllowed(&view)) << c.type;
        draw.SetDrawAllowedViews(0x1E000 & ~c.bit);
        EXPECT_FALSE(draw.IsDrawViewAllowed(&view)) << c.type;
        ZRDrawBase active;
        active.SetDrawAllowedViews(0x20000);
        EXPECT_TRUE(active.IsDrawViewAllowed(&view)) << c.type;
    }
}

TEST(DrawBaseFlagsTest, ModifierTakesNoPressAndClearsPressed)
{
    ZRModifierBase modifier;
    modifier.SetPressed(true);
    EXPECT_FALSE(modifier.OnMouseLBDown(ZRPoint2D(1, 2), ZRPoint3D(1, 2, 3)));
    EXPECT_FALSE(modifier.IsPressed());
    modifier.SetPressed(true);
    modifier.OnMouseLBUp(ZRPoint2D(1, 2), ZRPoint3D(1, 2, 3));
    EXPECT_FALSE(modifier.IsPressed());

    // Copies keep every field.
    ZRDrawBase a;
    a.SetColor(ZRColor(0.1f, 0.2f, 0.3f, 0.4f));
    a.SetSegments(12);
    a.SetDrawAllowedViews(0x4000);
    const ZRDrawBase b(a);
    EXPECT_EQ(b.GetSegments(), 12);
    EXPECT_EQ(b.GetViewFlags(), 0x4000u);
    EXPECT_FLOAT_EQ(b.GetLineColor().b, 0.3f);
}
