// Scope: what the polyline band draws over its view on the display's off-screen context: nothing
// before the first point, the outline with the segment to the cursor, the outline moved
// sideways by the point tool's offset, the closing line, the previewed tangent arc and the
// length label beside the moving segment.
#include "DragTestSupport.h"

#include "GMath.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRDisplayInterface.h"
#include "ZRDragDistLine.h"
#include "ZRMPolyDrag.h"
#include "ZRMPolyProc.h"
#include "ZRPolyline.h"

#include <cmath>
#include <memory>
#include <vector>

using zrtest::FeedbackPrimitive;
using zrtest::Segment;

namespace
{

struct PolyTool : ZRMPolyProc
{
    using ZRMPolyProc::m_bClosed;
    using ZRMPolyProc::m_nMode;
    using ZRMPolyProc::ZRMPolyProc;
};

// Always answers with its count: the distance band's length text for any count.
class CountingTool : public zr::DragPointSource
{
public:
    int GetDragPointCount() const override { return 1; }
    int GetDragPointMaximum() const override { return -1; }
};

class ZRMPolyDragTest : public zrtest::DragViewTest
{
protected:
    void SetUp() override
    {
        zrtest::DragViewTest::SetUp();
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        tool = std::make_unique<PolyTool>(true, 0, nullptr);
        band = new ZRMPolyDrag(&di, tool.get());
        tool->SetDrag(band, true);
        band->DrawBeg(view);
    }
    void TearDown() override
    {
        tool.reset();
        if (font)
            ReleaseFont();
        ZRDisplayInterface::m_dDragDimFontSize = savedFontSize;
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
        zrtest::DragViewTest::TearDown();
    }
    // Takes the point as the tool does: into its points, then into the band.
    void Take(double x, double y)
    {
        tool->AddPoint(ZRPoint3D(x, y, 0), ZRPoint2D(x, y));
        band->Init(ZRPoint2D(x, y));
    }
    static bool At(const ZRPoint2D& p, double x, double y)
    {
        return std::fabs(p.x - x) < 1e-3 && std::fabs(p.y - y) < 1e-3;
    }
    // The segment between a and b, in either direction.
    static bool Same(const Segment& s, const ZRPoint3D& a, const ZRPoint3D& b)
    {
        return (At(s.a, a.x, a.y) && At(s.b, b.x, b.y)) || (At(s.a, b.x, b.y) && At(s.b, a.x, a.y));
    }
    static std::vector<std::vector<float>> TextCorners(const std::vector<FeedbackPrimitive>& all)
    {
        std::vector<std::vector<float>> out;
        for (const FeedbackPrimitive& p : all)
            if (p.token == GL_POLYGON_TOKEN)
                for (const auto& v : p.vertices)
                    out.push_back({v[0], v[1]});
        return out;
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    std::unique_ptr<PolyTool> tool;
    ZRMPolyDrag* band = nullptr;
    double savedFontSize = ZRDisplayInterface::m_dDragDimFontSize;
};

TEST_F(ZRMPolyDragTest, NothingIsDrawnBeforeTheFirstPoint)
{
    band->Update(ZRPoint2D(100, 50));
    EXPECT_TRUE(Primitives(*band).empty());
}

TEST_F(ZRMPolyDragTest, OutlineMovesSidewaysByThePointToolsOffset)
{
    Take(20, 20);
    Take(100, 20);
    Take(100, 80);
    band->Update(ZRPoint2D(150, 80));
    for (double offset : {0.0, 10.0, -6.0})
    {
        SCOPED_TRACE(offset);
        tool->SetOffset(offset);
        ZRPolyline expected(10);
        for (const ZRPoint3D& p : {ZRPoint3D(20, 20, 0), ZRPoint3D(100, 20, 0),
                                   ZRPoint3D(100, 80, 0), ZRPoint3D(150, 80, 0)})
            expected.Add(p);
        const ZRPoint3D normal(0, 0, 1);
        if (offset != 0.0)
        {
            ASSERT_TRUE(expected.Offset(-offset, &normal));
        }
        const auto segments = Segments(*band);
        ASSERT_EQ(segments.size(), 3u);
        for (unsigned short i = 0; i < 3; ++i)
            EXPECT_TRUE(Same(segments[i], expected[i], expected[i + 1]))
                << i << ": " << segments[i].a.x << "," << segments[i].a.y << " - "
                << segments[i].b.x << "," << segments[i].b.y;
    }
    // A positive offset moves the outline to the right of its direction of travel.
    tool->SetOffset(10);
    EXPECT_NEAR(Segments(*band)[0].a.y, 10, 1e-3);
    EXPECT_NEAR(Segments(*band)[0].b.y, 10, 1e-3);
}

TEST_F(ZRMPolyDragTest, ClosedOutlineShowsTheLineFromTheCursorToTheStart)
{
    Take(20, 20);
    Take(100, 20);
    band->Update(ZRPoint2D(100, 80));
    EXPECT_EQ(Segments(*band).size(), 2u);
    tool->m_bClosed = true;
    const auto segments = Segments(*band);
    ASSERT_EQ(segments.size(), 3u);
    int closing = 0;
    for (const Segment& segment : segments)
        closing += Same(segment, ZRPoint3D(20, 20, 0), ZRPoint3D(100, 80, 0));
    EXPECT_EQ(closing, 1);
}

TEST_F(ZRMPolyDragTest, TangentArcPreviewEndsAtTheCursorInTheToolsSegments)
{
    Take(20, 20);
    Take(100, 20);
    tool->UpdateMode(3);
    band->Update(ZRPoint2D(100, 80));
    const auto segments = Segments(*band);
    // The line, then the half circle of 20 segments about (100, 50).
    ASSERT_EQ(segments.size(), 21u);
    EXPECT_TRUE(At(segments.back().a, 100, 80) || At(segments.back().b, 100, 80));
    double farthest = 0.0;
    for (size_t i = 1; i < segments.size(); ++i)
    {
        EXPECT_NEAR(std::hypot(segments[i].a.x - 100, segments[i].a.y - 50), 30, 1e-3) << i;
        farthest = std::fmax(farthest, segments[i].a.x);
    }
    // It bulges forward, beyond the last point.
    EXPECT_NEAR(farthest, 130, 1e-3);
}

TEST_F(ZRMPolyDragTest, LengthLabelIsTheDistanceBandsLabelAtHeight24)
{
    UseFont();
    // The distance band writes its length 4 x the font size high: 24 as the polyline band.
    ZRDisplayInterface::m_dDragDimFontSize = 6.0;
    CountingTool counting;
    struct Case
    {
        ZRPoint2D a;
        ZRPoint2D b;
    };
    for (const Case& c :
         {Case{ZRPoint2D(40, 50), ZRPoint2D(160, 50)}, Case{ZRPoint2D(160, 60), ZRPoint2D(30, 20)},
          Case{ZRPoint2D(100, 90), ZRPoint2D(100, 10)}})
    {
        SCOPED_TRACE(c.b.x);
        tool = std::make_unique<PolyTool>(false, 0, nullptr);
        band = new ZRMPolyDrag(&di, tool.get());
        tool->SetDrag(band, true);
        band->DrawBeg(view);
        Take(c.a.x, c.a.y);
        band->Update(c.b);
        const auto label = TextCorners(Primitives(*band));
        ASSERT_FALSE(label.empty());

        ZRDragDistLine distance(&di, &counting);
        distance.Init(c.a);
        distance.DrawBeg(view);
        distance.Update(c.b);
        EXPECT_EQ(label, TextCorners(Primitives(distance)));
    }
}

} // namespace
