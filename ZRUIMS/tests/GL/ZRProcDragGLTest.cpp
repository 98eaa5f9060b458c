// Scope: the rubber-band drawing protocol over a view's kept picture, compared byte for byte:
// the first Draw removes nothing and the next one removes the first image, DrawEnd gives every
// pixel back (also where a stencil band's figure covers pixels twice), DrawTF keeps the state,
// a pass inverts a doubly covered pixel once with the stencil flag only, Erase keeps the
// state, and nothing is drawn before DrawBeg, after DrawEnd or without the display's bracket.
#include "DragTestSupport.h"

#include "ZRAngle.h"
#include "ZRDisplayInterface.h"
#include "ZRDragLine.h"
#include "ZRPoint2D.h"
#include "ZRProcDragGL.h"

#include <cmath>

using zrtest::Picture;

namespace
{

// A five-pointed star about the cursor (its edges cross one another), drawn by hand; with
// `twice` every edge is drawn a second time over itself. UpdateTF moves the star 7 units
// right of the point.
class StarBand : public ZRProcDragGL
{
public:
    StarBand(ZRDisplayInterface* display, bool stencil) : ZRProcDragGL(display, stencil) {}
    bool Update(const ZRPoint2D& p) override
    {
        m_ptCentre = p;
        return true;
    }
    bool Update(double dx, double dy, double) override
    {
        m_ptCentre = m_ptCentre + ZRPoint2D(dx, dy);
        return false;
    }
    bool UpdateTF(const ZRPoint2D& p) override
    {
        m_ptCentre = p + ZRPoint2D(7, 0);
        return true;
    }
    void Display() override
    {
        ++displays;
        ZRPoint2D tips[5];
        for (int i = 0; i < 5; ++i)
        {
            const double a = M_PI / 2 + i * 2 * M_PI / 5;
            tips[i] = m_ptCentre + ZRPoint2D(30 * std::cos(a), 30 * std::sin(a));
        }
        for (int k = 0; k < (twice ? 2 : 1); ++k)
            for (int i = 0; i < 5; ++i)
                DrawLineViw(tips[i], tips[(i + 2) % 5], 1, 0xFFFF);
    }

    int displays = 0;
    bool twice = false;

private:
    ZRPoint2D m_ptCentre;
};

// Text in scene units at a point, turned by an angle (degrees), for the text operations.
class TextBand : public ZRProcDragGL
{
public:
    explicit TextBand(ZRDisplayInterface* display) : ZRProcDragGL(display, false) {}
    void Display() override
    {
        DrawTextViw("Wand", ZRPoint2D(100, 50), 20.0, ZRAngle(angle * M_PI / 180));
        extent = GetTextExtentViw("Wand", min, max, 20.0);
    }
    double angle = 0;
    bool extent = false;
    ZRPoint3D min, max;
};

class ZRProcDragGLTest : public zrtest::DragViewTest
{
protected:
    // The scene with only the band's figure at p drawn over it.
    Picture Alone(bool stencil, const ZRPoint2D& p)
    {
        Paint(scene);
        StarBand band(&di, stencil);
        band.DrawBeg(view);
        band.Draw(view, p);
        Picture out = Read();
        Paint(scene);
        return out;
    }
};

TEST_F(ZRProcDragGLTest, DrawRemovesTheImageDrawnBeforeAndDrawEndGivesEveryPixelBack)
{
    for (bool stencil : {false, true})
    {
        SCOPED_TRACE(stencil ? "stencil" : "plain");
        const Picture first = Alone(stencil, ZRPoint2D(60, 50));
        const Picture second = Alone(stencil, ZRPoint2D(110, 45));
        EXPECT_GT(Differing(first, scene), 100u);

        StarBand band(&di, stencil);
        band.DrawBeg(view);
        EXPECT_EQ(band.Status(), DRAG_BEGUN);
        EXPECT_TRUE(band.Draw(view, ZRPoint2D(60, 50)));
        EXPECT_EQ(band.displays, 1);
        EXPECT_EQ(band.Status(), DRAG_DRAWN);
        EXPECT_EQ(Differing(Read(), first), 0u);

        EXPECT_TRUE(band.Draw(view, ZRPoint2D(110, 45)));
        EXPECT_EQ(band.displays, 3);
        EXPECT_EQ(Differing(Read(), second), 0u);

        // The offset update's answer is passed on.
        EXPECT_FALSE(band.Draw(view, -50.0, 5.0, 0.0));
        EXPECT_EQ(Differing(Read(), first), 0u);

        band.DrawEnd(nullptr);
        EXPECT_EQ(band.Status(), DRAG_IDLE);
        EXPECT_EQ(Differing(Read(), scene), 0u);
    }
}

TEST_F(ZRProcDragGLTest, StencilInvertsAPixelOncePerPassWhereTheFigureCoversItTwice)
{
    for (bool stencil : {false, true})
    {
        SCOPED_TRACE(stencil ? "stencil" : "plain");
        Paint(scene);
        StarBand band(&di, stencil);
        band.twice = true;
        band.DrawBeg(view);
        band.Draw(view, ZRPoint2D(100, 50));
        // Without the stencil a pixel inverted twice in one pass is given back at once.
        if (stencil)
            EXPECT_GT(Differing(Read(), scene), 100u);
        else
            EXPECT_EQ(Differing(Read(), scene), 0u);
        band.Draw(view, ZRPoint2D(90, 40));
        band.DrawEnd(view);
        EXPECT_EQ(Differing(Read(), scene), 0u);
    }
}

TEST_F(ZRProcDragGLTest, DrawTFKeepsTheStateSoTheNextDrawRemovesNothing)
{
    StarBand band(&di, false);
    band.DrawBeg(view);
    EXPECT_TRUE(band.DrawTF(view, ZRPoint2D(50, 50)));
    EXPECT_EQ(band.Status(), DRAG_BEGUN);
    const Picture tf = Read();
    EXPECT_EQ(Differing(tf, Alone(false, ZRPoint2D(57, 50))), 0u);
    Paint(tf);

    band.Draw(view, ZRPoint2D(140, 50));
    EXPECT_EQ(band.displays, 2);
    // Both stars are on the picture: the TF one was not removed.
    const Picture both = Read();
    const Picture right = Alone(false, ZRPoint2D(140, 50));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
        {
            const bool expected =
                x < 100 ? DiffersAt(tf, scene, x, y) : DiffersAt(right, scene, x, y);
            ASSERT_EQ(DiffersAt(both, scene, x, y), expected) << x << ", " << y;
        }
}

TEST_F(ZRProcDragGLTest, EraseRemovesTheImageAndKeepsTheState)
{
    StarBand band(&di, false);
    band.DrawBeg(view);
    band.Draw(view, ZRPoint2D(80, 50));
    band.Erase(view);
    EXPECT_EQ(band.Status(), DRAG_DRAWN);
    EXPECT_EQ(Differing(Read(), scene), 0u);
    // The next Draw's removal draws the erased figure again, together with the new one.
    band.Draw(view, ZRPoint2D(80, 50));
    EXPECT_EQ(Differing(Read(), scene), 0u);
    band.DrawEnd(view);
    const Picture ended = Read();
    EXPECT_EQ(Differing(ended, Alone(false, ZRPoint2D(80, 50))), 0u);
}

TEST_F(ZRProcDragGLTest, NothingIsDrawnBeforeDrawBegAfterDrawEndOrWithoutTheBracket)
{
    StarBand band(&di, true);
    EXPECT_FALSE(band.Draw(view, ZRPoint2D(50, 50)));
    EXPECT_FALSE(band.Draw(view, 1.0, 1.0, 0.0));
    EXPECT_FALSE(band.DrawTF(view, ZRPoint2D(50, 50)));
    band.Erase(view);
    band.DrawEnd(view);
    EXPECT_EQ(band.displays, 0);
    EXPECT_EQ(band.Status(), DRAG_IDLE);
    EXPECT_EQ(Differing(Read(), scene), 0u);

    band.DrawBeg(view);
    band.Draw(view, ZRPoint2D(50, 50));
    band.DrawEnd(view);
    const int drawn = band.displays;
    EXPECT_FALSE(band.Draw(view, ZRPoint2D(60, 50)));
    band.Erase(view);
    band.DrawEnd(view);
    EXPECT_EQ(band.displays, drawn);
    EXPECT_EQ(Differing(Read(), scene), 0u);

    // A display in selection mode 0 opens no bracket: the figure follows the cursor, nothing
    // is drawn and the band does not count an image as drawn.
    di.SetSelectionMode(0);
    band.DrawBeg(view);
    EXPECT_TRUE(band.Draw(view, ZRPoint2D(70, 50)));
    EXPECT_EQ(band.displays, drawn);
    EXPECT_EQ(band.Status(), DRAG_BEGUN);
    di.SetSelectionMode(1);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

TEST_F(ZRProcDragGLTest, ABandWithoutAViewOrDisplayDrawsNothing)
{
    ZRDragLine line(nullptr, ZRPoint2D(10, 10));
    line.DrawBeg(view);
    EXPECT_TRUE(line.Draw(view, ZRPoint2D(100, 80)));
    line.DrawEnd(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

TEST_F(ZRProcDragGLTest, DrawEndAndEraseDrawInTheBandsOwnView)
{
    ZRDragLine line(&di, ZRPoint2D(10, 10));
    line.DrawBeg(view);
    line.Draw(view, ZRPoint2D(150, 70));
    EXPECT_GT(Differing(Read(), scene), 50u);
    line.DrawEnd(nullptr);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

TEST_F(ZRProcDragGLTest, SceneTextStandsAtItsPointInSceneUnitsTurnedByItsAngle)
{
    UseFont();
    TextBand band(&di);
    band.DrawBeg(view);
    for (const double angle : {0.0, 90.0})
    {
        band.angle = angle;
        ZRPoint2D lo(1e9, 1e9), hi(-1e9, -1e9);
        for (const zrtest::FeedbackPrimitive& p : Primitives(band))
            for (const auto& v : p.vertices)
            {
                lo = ZRPoint2D(std::fmin(lo.x, v[0]), std::fmin(lo.y, v[1]));
                hi = ZRPoint2D(std::fmax(hi.x, v[0]), std::fmax(hi.y, v[1]));
            }
        ASSERT_TRUE(band.extent);
        const double length = band.max.x - band.min.x;
        // The view's units are pixels here: the text runs its extent from the point, along x
        // or, turned, along y, and is about its height across.
        const double run = angle == 0 ? hi.x - lo.x : hi.y - lo.y;
        const double across = angle == 0 ? hi.y - lo.y : hi.x - lo.x;
        EXPECT_NEAR(run, length, 0.25 * length) << angle;
        EXPECT_GT(across, 8.0);
        EXPECT_LT(across, 30.0);
        EXPECT_NEAR(angle == 0 ? lo.x : lo.y, angle == 0 ? 100 : 50, 4.0);
    }
    ReleaseFont();
}

} // namespace
