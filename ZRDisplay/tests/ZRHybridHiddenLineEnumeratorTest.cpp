// Scope: the hybrid hidden-line renderer's steps without a GL context: its settings and their
// version wipe, the segments of a large parallel view carried from projection through cutting
// to visibility, and the output into a line storage (reference window, visible and hidden sets,
// the section lines' colour and width, the three flags).
#include "ZRHybridHiddenLineEnumerator.h"

#include "RaytraceTriangle.h"
#include "RegistryInfo.h"
#include "SampleStore.h"
#include "TestRegistryStore.h"
#include "ZRLineInfo.h"
#include "ZRLineStorage.h"
#include "ZRRect.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <array>
#include <cmath>
#include <vector>

namespace
{

const char* const kHybridKey = "Velmora\\Settings\\Display\\HybridHLR";
const char* const kDisplayKey = "Velmora\\Settings\\Display";

class Renderer : public ZRHybridHiddenLineEnumerator
{
public:
    using ZRHybridHiddenLineEnumerator::ZRHybridHiddenLineEnumerator;
    using ZRHybridHiddenLineEnumerator::AddWorldSegment;
    using ZRHybridHiddenLineEnumerator::ComputeCrossings;
    using ZRHybridHiddenLineEnumerator::ComputeVisibility;
    using ZRHybridHiddenLineEnumerator::m_bCappingEnable;
    using ZRHybridHiddenLineEnumerator::m_Segments;
    using ZRHybridHiddenLineEnumerator::OutputSegments;
    using ZRHybridHiddenLineEnumerator::ResetResult;
    using ZRHybridHiddenLineEnumerator::SplitSegments;

    // The frame a parallel view of the box [l, r] x [b, t] x [n, f] would capture, looking
    // down the z axis (GL's glOrtho with an identity model-view).
    void ParallelFrame(double l, double r, double b, double t, double n, double f, int width,
                       int height)
    {
        const double modelView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        const double projection[16] = {2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0,
                                       0, 0, -2 / (f - n), 0, -(r + l) / (r - l),
                                       -(t + b) / (t - b), -(f + n) / (f - n), 1};
        std::copy(modelView, modelView + 16, m_dModelView);
        std::copy(projection, projection + 16, m_dProjection);
        m_nWidth = width;
        m_nHeight = height;
        m_bPerspective = false;
        m_vViewAxis = ZRPoint3D(0, 0, 1);
        PrepareFrame();
    }
};

class HybridHiddenLineTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        ClearSampleCaches();
        m_threads = omp_get_max_threads();
        omp_set_num_threads(4);
    }
    void TearDown() override
    {
        omp_set_num_threads(m_threads);
        ClearSampleCaches();
        RegistryStoreTest::TearDown();
    }

    int m_threads = 1;
};

const ZRLineInfo* FindLine(const std::vector<ZRLineInfo*>& lines, unsigned key)
{
    for (const ZRLineInfo* line : lines)
        if (line->m_nKey == key)
            return line;
    return nullptr;
}

TEST_F(HybridHiddenLineTest, AnotherParameterVersionClearsTheSettingsOnce)
{
    RegistryInfo reg;
    Renderer renderer(nullptr);
    // A fresh store: the version and the three display values are written.
    renderer.ReadSettings();
    int version = 0;
    EXPECT_TRUE(reg.GetValue(kHybridKey, "ParameterVersion", version, 0, false));
    EXPECT_EQ(730003, version);
    bool enable = false;
    EXPECT_TRUE(reg.GetValue(kDisplayKey, "CappingEnable", enable, false, false));
    EXPECT_TRUE(enable);
    double width = 0.0;
    EXPECT_TRUE(reg.GetValue(kDisplayKey, "CappingLineWidth", width, 0.0, false));
    EXPECT_EQ(5.0, width);
    ZRColor color;
    EXPECT_TRUE(reg.GetValue(kDisplayKey, "CappingLineColor", color, ZRColor(), false));
    EXPECT_EQ(ZRColor(1.0f, 0.0f, 0.0f, 0.0f), color);

    struct Case
    {
        int stored;
        bool cleared;
    };
    for (const Case c : {Case{0, true}, Case{730002, true}, Case{-1, true}, Case{730003, false}})
    {
        reg.SetValue(kHybridKey, "ParameterVersion", c.stored);
        reg.SetValue(kHybridKey, "Stale", 17);
        renderer.ReadSettings();
        int stale = 0;
        EXPECT_EQ(!c.cleared, reg.GetValue(kHybridKey, "Stale", stale, 0, false)) << c.stored;
        EXPECT_TRUE(reg.GetValue(kHybridKey, "ParameterVersion", version, 0, false));
        EXPECT_EQ(730003, version);
        EXPECT_EQ(730003, renderer.GetParameterVersion());
        // Once cleared, the next reading keeps what was stored since.
        reg.SetValue(kHybridKey, "Stale", 18);
        renderer.ReadSettings();
        EXPECT_TRUE(reg.GetValue(kHybridKey, "Stale", stale, 0, false)) << c.stored;
    }

    // The display values are shared with the cross-section renderer and read from there.
    reg.SetValue(kDisplayKey, "CappingEnable", false);
    reg.SetValue(kDisplayKey, "CappingLineWidth", 2.5);
    reg.SetValue(kDisplayKey, "CappingLineColor", ZRColor(0.0f, 0.0f, 1.0f, 0.0f));
    renderer.ReadSettings();
    EXPECT_FALSE(renderer.IsCappingEnabled());
    EXPECT_EQ(2.5, renderer.GetCappingLineWidth());
    EXPECT_EQ(ZRColor(0.0f, 0.0f, 1.0f, 0.0f), renderer.GetCappingLineColor());
}

TEST_F(HybridHiddenLineTest, ALargeParallelViewCutsAndHidesWhatLiesBehind)
{
    // 200 m across and 4 km deep, in centimetres: the view-projection's determinant is about
    // 5e-14, which the kernel's inverse would refuse.
    Renderer renderer(nullptr);
    ZRViewInfo view;
    renderer.SetViewInfo(&view);
    renderer.ParallelFrame(-10000, 10000, -10000, 10000, -200000, 200000, 400, 400);
    EXPECT_EQ(256, renderer.GetGrid().CountX());

    // A slab at height 100 over x < 0 and, below it, a line along x across its edge.
    const ZRPoint3D corners[4] = {
        {-10000, -9000, 100}, {0, -9000, 100}, {0, 9000, 100}, {-10000, 9000, 100}};
    for (const std::array<int, 3> tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}})
    {
        RaytraceTriangle& t = g_sampleTriangles.emplace_back();
        t.a = corners[tri[0]];
        t.b = corners[tri[1]];
        t.c = corners[tri[2]];
        t.UpdateFaceNormal();
    }
    g_SpatialGrid.Setup(ZRPoint3D(-10001, -9001, 99), ZRPoint3D(1, 9001, 101), 128u);
    for (const RaytraceTriangle& t : g_sampleTriangles)
        g_SpatialGrid.InsertTriangle(&t);
    ZRTransformNode slab(1u, ZRModmat(), 0.0, nullptr, nullptr, ZRColor());
    ZRTransformNode line(2u, ZRModmat(), 0.0, nullptr, nullptr, ZRColor());
    renderer.AddWorldSegment({0, -9000, 100}, {0, 9000, 100}, 1, &slab, false, true);
    renderer.AddWorldSegment({-5000, 0, 0}, {5000, 0, 0}, 2, &line, false, true);
    // Shorter than Medium on screen: not entered.
    renderer.AddWorldSegment({-5000, 0, 0}, {-5000, 0.0001, 0}, 3, &line, false, true);
    ASSERT_EQ(2u, renderer.m_Segments.size());

    renderer.ComputeCrossings();
    renderer.SplitSegments();
    renderer.ComputeVisibility();
    // The slab's edge is whole and visible; the line is cut where it passes under the edge,
    // hidden under the slab and visible beside it.
    struct Piece
    {
        unsigned id;
        double x0, x1;
        bool visible;
    };
    std::vector<Piece> pieces;
    for (const lumo::HLRSegment& s : renderer.m_Segments)
        if ((s.m_nFlags & lumo::HLRSegment::Active) != 0)
            pieces.push_back({s.m_nId, s.m_Start.x, s.m_End.x,
                              (s.m_nFlags & lumo::HLRSegment::Visible) != 0});
    ASSERT_EQ(3u, pieces.size());
    EXPECT_EQ(1u, pieces[0].id);
    EXPECT_TRUE(pieces[0].visible);
    EXPECT_EQ(2u, pieces[1].id);
    EXPECT_NEAR(-0.5, pieces[1].x0, 1e-12);
    EXPECT_NEAR(0.0, pieces[1].x1, 1e-7);
    EXPECT_FALSE(pieces[1].visible);
    EXPECT_NEAR(0.0, pieces[2].x0, 1e-7);
    EXPECT_NEAR(0.5, pieces[2].x1, 1e-12);
    EXPECT_TRUE(pieces[2].visible);
    EXPECT_EQ(2, renderer.GetVisibleCount());
    renderer.SetViewInfo(nullptr);
}

TEST_F(HybridHiddenLineTest, OutputMapsToTheReferenceWindowPerObjectAndVisibility)
{
    ZRViewInfo view;
    view.m_cTotalViewArea = ZRRect(-5, -5, 5, 5);
    ZRTransformNode object(7u, ZRModmat(), 0.0, nullptr, nullptr, ZRColor());
    constexpr unsigned char active = lumo::HLRSegment::Active;
    constexpr unsigned char visible = lumo::HLRSegment::Visible;
    const auto fill = [&](Renderer& r)
    {
        const auto add = [&](double x0, double y0, double x1, double y1, unsigned char flags,
                             ZRTransformNode* node)
        {
            lumo::HLRSegment& s = r.m_Segments.emplace_back();
            s.m_Start = ZRPoint3D(x0, y0, 0.5);
            s.m_End = ZRPoint3D(x1, y1, 0.5);
            s.m_nFlags = flags;
            s.m_pNode = node;
        };
        add(-1, -1, 1, 1, active | visible, &object); // corner to corner
        add(0, 0, 0.5, 0, active, &object);           // hidden
        add(-0.5, 0.5, 0.5, 0.5, active | visible, nullptr); // a section line
        add(-1, 1, 1, -1, visible, &object);          // cut away: not output
    };

    struct Case
    {
        const char* what;
        bool visibleOnly, capping, noRemoval, window;
        size_t visibleRecords, hiddenRecords;
    };
    for (const Case c : {Case{"all", false, true, false, true, 2, 1},
                         Case{"visible only", true, true, false, true, 2, 0},
                         Case{"capping off", false, false, false, true, 1, 1},
                         Case{"no removal", false, true, true, true, 2, 0},
                         Case{"view area", false, true, false, false, 2, 1}})
    {
        view.SetReferenceWindow(c.window ? ZRRect(10, 20, 210, 120) : ZRRect());
        Renderer renderer(nullptr);
        renderer.SetViewInfo(&view);
        fill(renderer);
        renderer.m_bVisibleOnly = c.visibleOnly;
        renderer.m_bCappingEnable = c.capping;
        renderer.m_bNoHiddenLineRemoval = c.noRemoval;
        ZRLineStorage storage;
        renderer.OutputSegments();
        EXPECT_TRUE(storage.IsEmpty()) << "no storage, no output: " << c.what;
        renderer.m_pLineStorage = &storage;
        renderer.OutputSegments();
        renderer.m_pLineStorage = nullptr;
        storage.Finalize();
        EXPECT_EQ(c.visibleRecords, storage.m_VisibleLines.size()) << c.what;
        EXPECT_EQ(c.hiddenRecords, storage.m_HiddenLines.size()) << c.what;

        const ZRLineInfo* shown = FindLine(storage.m_VisibleLines, 7);
        ASSERT_NE(shown, nullptr) << c.what;
        // Device (-1, -1) and (1, 1) at the window's corners.
        const ZRPoint2D lo = c.window ? ZRPoint2D(10, 20) : ZRPoint2D(-5, -5);
        const ZRPoint2D hi = c.window ? ZRPoint2D(210, 120) : ZRPoint2D(5, 5);
        ASSERT_GE(shown->m_Points.size(), 2u) << c.what;
        EXPECT_EQ(lo, shown->m_Points[0]) << c.what;
        EXPECT_EQ(hi, shown->m_Points[1]) << c.what;
        EXPECT_EQ((std::vector<bool>{false, true}),
                  std::vector<bool>(shown->m_Connected.begin(), shown->m_Connected.begin() + 2));
        if (c.noRemoval)
        {
            EXPECT_EQ(4u, shown->m_Points.size()) << "the hidden piece shows: " << c.what;
        }
        if (c.hiddenRecords == 1)
        {
            const ZRLineInfo* hidden = FindLine(storage.m_HiddenLines, 7);
            ASSERT_NE(hidden, nullptr) << c.what;
            EXPECT_EQ(2u, hidden->m_Points.size()) << c.what;
        }
        const ZRLineInfo* section = FindLine(storage.m_VisibleLines, 0);
        EXPECT_EQ(c.capping, section != nullptr) << c.what;
        if (section != nullptr)
        {
            EXPECT_EQ(ZRColor(1.0f, 0.0f, 0.0f, 0.0f), section->m_Color) << c.what;
            EXPECT_EQ(5.0f, section->m_fWidth) << c.what;
            EXPECT_EQ(2u, section->m_Points.size()) << c.what;
        }
        renderer.SetViewInfo(nullptr);
    }
}

} // namespace
