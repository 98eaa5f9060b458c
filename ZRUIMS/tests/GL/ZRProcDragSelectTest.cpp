// Scope: the drag-selection band over the view's picture: its rectangle's sides, the size text
// in the status bar's prompt pane for drags in every direction and of no size, the keyboard
// move held at the visible rectangle, and the picture given back on release.
#include "DragTestSupport.h"

#include "CString.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRBaseApplication.h"
#include "ZRBaseFrameWnd.h"
#include "ZRProcDragSelect.h"
#include "ZRUnits.h"

#include <cmath>
#include <memory>
#include <string>

using zrtest::Picture;
using zrtest::Segment;

namespace
{

class ZRProcDragSelectTest : public zrtest::DragViewTest
{
protected:
    void SetUp() override
    {
        zrtest::DragViewTest::SetUp();
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        app = std::make_unique<ZRBaseApplication>();
        frame = std::make_unique<ZRBaseFrameWnd>();
        ASSERT_TRUE(frame->CreateStatusBar());
        app->m_pMainWnd = frame.get();
    }
    void TearDown() override
    {
        app->m_pMainWnd = nullptr;
        frame.reset();
        app.reset();
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
        zrtest::DragViewTest::TearDown();
    }
    std::string Pane() const { return frame->GetMessageText(ZRProcDragSelect::kMessagePane); }
    static std::string Expected(double w, double h, double d)
    {
        CString format;
        EXPECT_TRUE(format.LoadString(ZRProcDragSelect::kSizeString));
        CString text;
        text.Format(format, static_cast<const char*>(ZRConvertToUnit(w, false)),
                    static_cast<const char*>(ZRConvertToUnit(h, false)),
                    static_cast<const char*>(ZRConvertToUnit(d, false)));
        return std::string(text);
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    std::unique_ptr<ZRBaseApplication> app;
    std::unique_ptr<ZRBaseFrameWnd> frame;
};

TEST_F(ZRProcDragSelectTest, SizeIsPositiveInEveryDirectionOfTheDrag)
{
    struct Drag
    {
        ZRPoint2D from;
        ZRPoint2D to;
    };
    const Drag drags[] = {{ZRPoint2D(20, 10), ZRPoint2D(50, 50)},
                          {ZRPoint2D(50, 50), ZRPoint2D(20, 10)},
                          {ZRPoint2D(50, 10), ZRPoint2D(20, 50)},
                          {ZRPoint2D(20, 50), ZRPoint2D(50, 10)}};
    for (const Drag& d : drags)
    {
        ZRProcDragSelect band(&di);
        band.DrawBeg(view);
        band.Init(d.from);
        band.Draw(view, d.to);
        EXPECT_EQ(Pane(), Expected(30, 40, 50)) << d.from.x << ", " << d.from.y;
        band.DrawEnd(view);
        EXPECT_EQ(Differing(Read(), scene), 0u);
    }
}

TEST_F(ZRProcDragSelectTest, RectangleFollowsTheCursorFromTheAnchor)
{
    ZRProcDragSelect band(&di, ZRPoint2D(20, 10));
    band.DrawBeg(view);
    band.Update(ZRPoint2D(60, 40));
    const auto sides = Segments(band);
    ASSERT_EQ(sides.size(), 4u);
    for (const Segment& s : sides)
    {
        // Each side is axis-parallel and runs between the rectangle's corners.
        EXPECT_TRUE(std::fabs(s.a.x - s.b.x) < 1e-3 || std::fabs(s.a.y - s.b.y) < 1e-3);
        for (const ZRPoint2D& p : {s.a, s.b})
        {
            EXPECT_TRUE(std::fabs(p.x - 20) < 1e-3 || std::fabs(p.x - 60) < 1e-3);
            EXPECT_TRUE(std::fabs(p.y - 10) < 1e-3 || std::fabs(p.y - 40) < 1e-3);
        }
    }
    EXPECT_EQ(band.GetCorner(1), ZRPoint2D(60, 10));
    EXPECT_EQ(band.GetCorner(3), ZRPoint2D(20, 40));
}

TEST_F(ZRProcDragSelectTest, ADragOfNoSizeShowsThreeZeros)
{
    ZRProcDragSelect band(&di);
    band.DrawBeg(view);
    band.Init(ZRPoint2D(30, 30));
    band.Draw(view, ZRPoint2D(30, 30));
    EXPECT_EQ(Pane(), Expected(0, 0, 0));
    band.DrawEnd(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

TEST_F(ZRProcDragSelectTest, AKeyboardMoveBeyondTheVisibleRectangleKeepsTheCorner)
{
    ZRProcDragSelect band(&di);
    band.DrawBeg(view);
    band.Init(ZRPoint2D(100, 50));
    band.Draw(view, ZRPoint2D(190, 60));
    band.Draw(view, 20.0, 0.0, 0.0);
    EXPECT_EQ(band.GetCorner(2), ZRPoint2D(190, 60));
    EXPECT_EQ(Pane(), Expected(90, 10, std::hypot(90.0, 10.0)));
    // Onto the border is still inside.
    band.Draw(view, 10.0, -10.0, 0.0);
    EXPECT_EQ(band.GetCorner(2), ZRPoint2D(200, 50));
    EXPECT_EQ(band.GetCorner(1), ZRPoint2D(200, 50));
    EXPECT_EQ(band.GetCorner(3), ZRPoint2D(100, 50));
    band.DrawEnd(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

} // namespace
