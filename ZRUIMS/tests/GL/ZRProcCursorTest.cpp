// Scope: the tool cursor over the view's kept picture, compared byte for byte: the display of
// the active document, the first Draw after construction or UpdateView showing only the new
// cursor, Draw twice at one point, moves with marks, Draw then Erase giving the picture back,
// the mark on the cursor without a square and the cursor without its hair lines.
#include "DragTestSupport.h"

#include "CMDIChildWnd.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseFrameWnd.h"
#include "ZRBaseView.h"
#include "ZRDisplayInterface.h"
#include "ZRProcCursor.h"

#include <cstdlib>
#include <memory>

using zrtest::Picture;

namespace
{

class CursorDocument : public ZRBaseDocument
{
public:
    ZRDisplayInterface* display = nullptr;
    ZRDisplayInterface* DisplayInterface() override { return display; }
};

class CursorView : public ZRBaseView
{
public:
    CursorView(ZRViewInfo* vi, CDocument* doc)
    {
        m_pViewInfo = vi;
        m_pDocument = doc;
    }
    ~CursorView() override { m_pViewInfo = nullptr; }
};

class ZRProcCursorTest : public zrtest::DragViewTest
{
protected:
    void SetUp() override
    {
        zrtest::DragViewTest::SetUp();
        savedAperture = ZRDisplayInterface::m_nDefAperture;
        savedCrossHair = ZRDisplayInterface::m_bDrawCrossHairCursor;
        ZRDisplayInterface::m_nDefAperture = 5;
        app = std::make_unique<ZRBaseApplication>();
        frame = std::make_unique<ZRBaseFrameWnd>();
        app->m_pMainWnd = frame.get();
        child = std::make_unique<CMDIChildWnd>();
        ASSERT_TRUE(child->Create("Ansicht", frame.get()));
        doc.display = &di;
        host = std::make_unique<CursorView>(view, &doc);
        child->SetActiveView(host.get(), FALSE);
    }
    void TearDown() override
    {
        ZRDisplayInterface::m_nDefAperture = savedAperture;
        ZRDisplayInterface::m_bDrawCrossHairCursor = savedCrossHair;
        child->SetActiveView(nullptr, FALSE);
        host.reset();
        child.reset();
        app->m_pMainWnd = nullptr;
        frame.reset();
        app.reset();
        zrtest::DragViewTest::TearDown();
    }

    // The scene with only a fresh cursor's first drawing at p (and its marks).
    Picture Fresh(const ZRPoint2D& p, const ZRPoint2D* mark1 = nullptr,
                  const ZRPoint2D* mark2 = nullptr)
    {
        Paint(scene);
        ZRProcCursor cursor;
        cursor.Draw(view, &p, mark1, mark2);
        Picture out = Read();
        Paint(scene);
        return out;
    }
    // Whether every pixel that differs from the scene lies on the hair lines through p (when
    // hair is true) or within reach pixels of p or of a mark.
    bool OnlyCursor(const Picture& picture, const ZRPoint2D& p, bool hair, int reach,
                    const ZRPoint2D* mark = nullptr)
    {
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
            {
                if (!DiffersAt(picture, scene, x, y))
                    continue;
                const bool onHair =
                    hair && (std::abs(x - int(p.x)) <= 1 || std::abs(y - int(p.y)) <= 1);
                const auto near = [&](const ZRPoint2D& c)
                { return std::abs(x - int(c.x)) <= reach && std::abs(y - int(c.y)) <= reach; };
                if (!onHair && !near(p) && !(mark != nullptr && near(*mark)))
                    return false;
            }
        return true;
    }

    std::unique_ptr<ZRBaseApplication> app;
    std::unique_ptr<ZRBaseFrameWnd> frame;
    std::unique_ptr<CMDIChildWnd> child;
    CursorDocument doc;
    std::unique_ptr<CursorView> host;
    int savedAperture = 5;
    bool savedCrossHair = true;
};

TEST_F(ZRProcCursorTest, TakesTheDisplayOfTheActiveDocument)
{
    ZRProcCursor cursor(ZRPoint2D(3, 4));
    EXPECT_EQ(cursor.GetDisplay(), &di);
    EXPECT_EQ(cursor.GetCursorPoint(), ZRPoint2D(3, 4));
    EXPECT_EQ(cursor.GetStartPoint(), ZRPoint2D(3, 4));
    // Without an active document it has none and draws nothing.
    child->SetActiveView(nullptr, FALSE);
    cursor.UpdateView();
    EXPECT_EQ(cursor.GetDisplay(), nullptr);
    const ZRPoint2D p(50, 50);
    cursor.Draw(view, &p, nullptr, nullptr);
    cursor.Erase(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

TEST_F(ZRProcCursorTest, FirstDrawShowsOnlyTheNewCursorAlsoAfterUpdateView)
{
    const ZRPoint2D p1(60.5, 40.5), p2(130.5, 70.5);
    const Picture first = Fresh(p1);
    // The hair lines cross the view; nothing is left at the world origin (the corner).
    EXPECT_GT(Differing(first, scene), 250u);
    EXPECT_TRUE(OnlyCursor(first, p1, true, 6));
    EXPECT_FALSE(DiffersAt(first, scene, 0, 0));

    ZRProcCursor cursor;
    cursor.Draw(view, &p1, nullptr, nullptr);
    // The view is redrawn: the cursor went with it and forgets what it drew.
    Paint(scene);
    cursor.UpdateView();
    cursor.Draw(view, &p2, nullptr, nullptr);
    const Picture second = Read();
    EXPECT_EQ(Differing(second, Fresh(p2)), 0u);
}

TEST_F(ZRProcCursorTest, DrawTwiceAtOnePointLeavesTheCursorAndMovesRemoveTheOldOne)
{
    const ZRPoint2D p(80.5, 30.5), q(120.5, 60.5), mark(20.5, 80.5);
    ZRProcCursor cursor;
    cursor.Draw(view, &p, &mark, nullptr);
    const Picture once = Read();
    cursor.Draw(view, nullptr, &mark, nullptr);
    Picture again = Read();
    EXPECT_EQ(Differing(again, once), 0u);
    EXPECT_EQ(Differing(again, Fresh(p, &mark)), 0u);
    Paint(again);

    // Moving with the mark: the old cursor and square go, the mark stays.
    cursor.Draw(view, &q, &mark, nullptr);
    Picture moved = Read();
    EXPECT_EQ(Differing(moved, Fresh(q, &mark)), 0u);
    Paint(moved);
    // The mark taken away goes too.
    cursor.Draw(view, &q, nullptr, nullptr);
    moved = Read();
    EXPECT_EQ(Differing(moved, Fresh(q)), 0u);
}

TEST_F(ZRProcCursorTest, DrawThenEraseGivesThePictureBack)
{
    const ZRPoint2D p(70.5, 50.5), q(90.5, 20.5), m1(150.5, 80.5), m2(30.5, 20.5);
    ZRProcCursor cursor;
    cursor.Draw(view, &p, &m1, &m2);
    cursor.Draw(view, &q, &m1, &m2);
    cursor.Erase(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

TEST_F(ZRProcCursorTest, AMarkOnTheCursorGetsNoSquare)
{
    const ZRPoint2D p(100.5, 50.5);
    const ZRPoint2D near(p.x + 0.5 * GMath::Loose, p.y);
    const ZRPoint2D far(p.x + 30, p.y + 20);
    const Picture plain = Fresh(p);
    EXPECT_EQ(Differing(Fresh(p, &near), plain), 0u);
    EXPECT_EQ(Differing(Fresh(p, nullptr, &near), plain), 0u);
    // A mark farther away gets its red square of 3 pixels about it.
    const Picture marked = Fresh(p, &far);
    EXPECT_GT(Differing(marked, plain), 12u);
    EXPECT_TRUE(OnlyCursor(marked, p, true, 6, &far));
    EXPECT_TRUE(DiffersAt(marked, plain, int(far.x) + 3, int(far.y)));
}

TEST_F(ZRProcCursorTest, WithoutTheCrossHairOnlyTheSquareAndMarksAreDrawnAndErased)
{
    ZRDisplayInterface::m_bDrawCrossHairCursor = false;
    const ZRPoint2D p(60.5, 60.5), q(140.5, 30.5), mark(20.5, 20.5);
    ZRProcCursor cursor;
    cursor.Draw(view, &p, &mark, nullptr);
    const Picture drawn = Read();
    EXPECT_GT(Differing(drawn, scene), 30u);
    EXPECT_TRUE(OnlyCursor(drawn, p, false, 6, &mark));
    cursor.Draw(view, &q, &mark, nullptr);
    EXPECT_TRUE(OnlyCursor(Read(), q, false, 6, &mark));
    cursor.Erase(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

} // namespace
