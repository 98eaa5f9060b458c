// Scope: the renderer base without GL: node visibility by hide fades, view filters and
// automatically hidden walls, the guarded enumeration, the pools, and the three segment
// clippings with a cross-check against an independent clip in homogeneous coordinates.
#include "ZREnumerator.h"

#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "ZRNodeList.h"
#include "ZRPlane.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{

// A node whose fades finish when the test says so.
class FadingNode : public ZRBaseNode
{
public:
    unsigned Key() const override { return 1; }
    unsigned SetKey(unsigned) override { return 1; }
    ZRCube Extents() const override { return ZRCube(); }
    void Init() override {}
    void DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override {}
    void DrawEdge(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override {}
    void DrawPoint(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override {}
    void SetMaterial(ZRMaterial*) override {}
    void SetColor(const ZRColor&) override {}
    int Contain(const ZRPlane&) const override { return 1; }
    double GetMaxDist(const ZRPlane&, ZRPoint3D&, bool) const override { return 0.0; }
    double GetMinDist(const ZRPlane&, ZRPoint3D&, bool) const override { return 0.0; }
    bool IsFinishedHideUnhide() override
    {
        ++hideAsked;
        return hideFinished;
    }
    bool IsFinishedAutoHideWalls() override { return wallFinished; }

    bool hideFinished = true;
    bool wallFinished = true;
    int hideAsked = 0;
};

// Exposes the visibility test and counts what it draws.
class ProbeRenderer : public ZREnumerator
{
public:
    using ZREnumerator::CheckNodeVisibility;
    void InitEnumeration(ZR_GLDRAW_MODE mode) override { log.push_back(10 + mode); }
    void TraverseList(ZRNodeList*, int) override
    {
        log.push_back(IsEnumerating() ? 1 : 0);
        // A nested frame of the same renderer is ignored.
        ZRNodeList other;
        Enumerate(&other, 2);
    }
    void CloseEnumeration(ZR_GLDRAW_MODE mode) override { log.push_back(20 + mode); }
    void ForEach(ZRBaseNode*) override { ++drawn; }
    std::vector<int> log;
    int drawn = 0;
};

struct PlainView : ZRViewInfo
{
    PlainView(EViewType type, long id)
    {
        m_eViewType = type;
        m_nViewID = id;
        m_cScreenArea = ZRRect(0.0, 0.0, 200.0, 100.0);
    }
};

TEST(RendererVisibilityTest, ViewFiltersHideFadesAndAutoHiddenWalls)
{
    ProbeRenderer r;
    PlainView plan(ZRViewInfo::VIEW_PLAN, 5), axono(ZRViewInfo::VIEW_AXONO, 7);
    FadingNode node;

    // Filter 0 everywhere, filter 5 only in views whose identifier is 5.
    r.SetViewInfo(&axono);
    EXPECT_TRUE(r.CheckNodeVisibility(&node));
    node.SetViewFilter(5);
    EXPECT_FALSE(r.CheckNodeVisibility(&node));
    r.SetViewInfo(&plan);
    EXPECT_TRUE(r.CheckNodeVisibility(&node));
    node.SetViewFilter(0);

    // Hidden: still drawn while fading out, and the fade is asked even with the check off.
    node.SetFlag(0, true);
    node.hideFinished = false;
    EXPECT_TRUE(r.CheckNodeVisibility(&node));
    node.hideFinished = true;
    EXPECT_FALSE(r.CheckNodeVisibility(&node));
    r.SetVisibilityCheck(false);
    const int asked = node.hideAsked;
    EXPECT_TRUE(r.CheckNodeVisibility(&node));
    EXPECT_EQ(asked + 1, node.hideAsked);
    r.SetVisibilityCheck(true);
    node.SetFlag(0, false);

    // Walls hidden automatically: left out only in axonometric views, only while on.
    node.SetFlag(14, true);
    const bool saved = ZRDisplayInterface::m_bAutoHideWalls;
    ZRDisplayInterface::m_bAutoHideWalls = true;
    EXPECT_TRUE(r.CheckNodeVisibility(&node));
    r.SetViewInfo(&axono);
    EXPECT_FALSE(r.CheckNodeVisibility(&node));
    node.wallFinished = false;
    EXPECT_TRUE(r.CheckNodeVisibility(&node));
    node.wallFinished = true;
    ZRDisplayInterface::m_bAutoHideWalls = false;
    EXPECT_TRUE(r.CheckNodeVisibility(&node));
    ZRDisplayInterface::m_bAutoHideWalls = saved;
}

TEST(RendererEnumerationTest, AFrameRunsOnceAndForgetsItsList)
{
    ProbeRenderer r;
    ZRNodeList list;
    r.Enumerate(nullptr, 1);
    EXPECT_TRUE(r.log.empty());
    r.Enumerate(&list, 1);
    EXPECT_EQ((std::vector<int>{11, 1, 21}), r.log);
    EXPECT_FALSE(r.IsEnumerating());
    EXPECT_EQ(nullptr, r.GetNodeList());
    EXPECT_EQ(3, r.GetDrawMode());
}

TEST(RendererEnumerationTest, PoolsKeepTheirCapacityWhenEmptied)
{
    ZREnumerator::InitDataPool();
    EXPECT_GE(ZREnumerator::s_cSolidNodes.capacity(), 10000u);
    EXPECT_GE(ZREnumerator::s_cNoHleNodes.capacity(), 1000u);
    FadingNode node;
    ZREnumerator::s_cTransparentNodes.push_back(&node);
    ZREnumerator::ClearDataPool();
    EXPECT_TRUE(ZREnumerator::s_cTransparentNodes.empty());
    EXPECT_GE(ZREnumerator::s_cTransparentNodes.capacity(), 10000u);
}

// --- Clipping

void ExpectPoint(const ZRPoint4D& p, double x, double y, double z, double tol = 1e-9)
{
    EXPECT_NEAR(x, p.x, tol);
    EXPECT_NEAR(y, p.y, tol);
    EXPECT_NEAR(z, p.z, tol);
}

TEST(RendererClippingTest, CustomPlanesCutTheSegmentToTheInside)
{
    ZREnumerator r;
    PlainView view(ZRViewInfo::VIEW_PLAN, 0);
    ZRPoint4D p0(-2, 0, 0, 1), p1(2, 0, 0, 1);
    // Without a view or planes the segment stays.
    EXPECT_TRUE(r.CustomPlaneClipping(p0, p1));
    r.SetViewInfo(&view);
    EXPECT_TRUE(r.CustomPlaneClipping(p0, p1));
    ExpectPoint(p0, -2, 0, 0);

    // Keep x >= -1 and x <= 1.
    view.m_vClipPlanes = {ZRPoint4D(1, 0, 0, 1), ZRPoint4D(-1, 0, 0, 1)};
    EXPECT_TRUE(r.CustomPlaneClipping(p0, p1));
    ExpectPoint(p0, -1, 0, 0);
    ExpectPoint(p1, 1, 0, 0);

    // Lying in a plane within the tolerance: kept whole.
    ZRPoint4D q0(-1 - 5e-8, -3, 0, 1), q1(-1 - 5e-8, 3, 0, 1);
    EXPECT_TRUE(r.CustomPlaneClipping(q0, q1));
    ExpectPoint(q0, -1 - 5e-8, -3, 0, 1e-12);
    ExpectPoint(q1, -1 - 5e-8, 3, 0, 1e-12);

    // Wholly outside: false and unchanged.
    ZRPoint4D o0(2, 0, 0, 1), o1(3, 1, 0, 1);
    EXPECT_FALSE(r.CustomPlaneClipping(o0, o1));
    ExpectPoint(o0, 2, 0, 0);
}

TEST(RendererClippingTest, PlaneIntersectionOnlyWithinTheSegment)
{
    ZRPoint4D p0(0, 0, -1, 1), p1(0, 0, 3, 1), out;
    double t = -1;
    EXPECT_TRUE(ZREnumerator::ClippingPlaneIntersection(p0, p1, ZRPlane(0, 0, 1, 0), out, t));
    EXPECT_NEAR(0.25, t, 1e-12);
    ExpectPoint(out, 0, 0, 0);
    EXPECT_FALSE(ZREnumerator::ClippingPlaneIntersection(p0, p1, ZRPlane(0, 0, 1, -5), out, t));
    EXPECT_FALSE(ZREnumerator::ClippingPlaneIntersection(p0, p1, ZRPlane(1, 0, 0, 0), out, t));
}

TEST(RendererClippingTest, ViewVolumeCutsAtTheNearPlaneItself)
{
    // From inside (z = 0) to beyond the near plane z = -w.
    ZRPoint4D p0(0.2, 0.1, 0.0, 1.0), p1(0.2, 0.1, -3.0, 1.0);
    EXPECT_TRUE(ZREnumerator::ViewVolumeClipping(p0, p1));
    ExpectPoint(p0, 0.2, 0.1, 0.0);
    ExpectPoint(p1, 0.2, 0.1, -1.0);
    EXPECT_NEAR(1.0, p1.w, 1e-12);

    // Both beyond one plane: rejected; both inside: unchanged.
    ZRPoint4D a(2, 0, 0, 1), b(3, 0.5, 0, 1);
    EXPECT_FALSE(ZREnumerator::ViewVolumeClipping(a, b));
    ZRPoint4D c(0.5, 0, 0, 1), d(-0.5, 0.5, 0.5, 1);
    EXPECT_TRUE(ZREnumerator::ViewVolumeClipping(c, d));
    ExpectPoint(c, 0.5, 0, 0);
    ExpectPoint(d, -0.5, 0.5, 0.5);
}

TEST(RendererClippingTest, ViewRectangleRejectsAVerticalSegmentToTheLeft)
{
    ZREnumerator r;
    ZRPoint3D p0(-2, -0.5, 0), p1(-2, 0.5, 0);
    EXPECT_FALSE(r.ViewRectangleClipping(p0, p1));
    EXPECT_EQ(-2.0, p0.x);

    ZRPoint3D q0(-3, 0, 0.5), q1(3, 0, -0.5);
    EXPECT_TRUE(r.ViewRectangleClipping(q0, q1));
    EXPECT_NEAR(-1.0, q0.x, 1e-12);
    EXPECT_NEAR(1.0, q1.x, 1e-12);
    EXPECT_NEAR(1.0 / 6.0, q0.z, 1e-12);

    // The scissor rectangle of pixels 50..150 of 200 in x narrows it to -0.5..0.5.
    PlainView view(ZRViewInfo::VIEW_PLAN, 0);
    view.m_bScissor = true;
    view.m_cScissorRect = ZRRect(50, 0, 150, 100);
    r.SetViewInfo(&view);
    ZRPoint3D s0(-3, 0, 0), s1(3, 0, 0);
    EXPECT_TRUE(r.ViewRectangleClipping(s0, s1));
    EXPECT_NEAR(-0.5, s0.x, 1e-12);
    EXPECT_NEAR(0.5, s1.x, 1e-12);
}

// Independent reference: the segment's parameter interval where all six inequalities
// -w <= x, y, z <= w hold, found by Liang-Barsky on the linear functions w +- coordinate.
bool ReferenceClip(const ZRPoint4D& a, const ZRPoint4D& b, double& t0, double& t1)
{
    t0 = 0.0;
    t1 = 1.0;
    for (int axis = 0; axis < 3; ++axis)
        for (int sign = -1; sign <= 1; sign += 2)
        {
            // f(t) = w(t) + sign * c(t) >= 0.
            const double f0 = a.w + sign * a[static_cast<short>(axis)];
            const double f1 = b.w + sign * b[static_cast<short>(axis)];
            if (f0 < 0 && f1 < 0)
                return false;
            if (f0 >= 0 && f1 >= 0)
                continue;
            const double t = f0 / (f0 - f1);
            if (f0 < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    return t0 < t1;
}

TEST(RendererClippingTest, ViewVolumeAgreesWithAReferenceClipOnRandomSegments)
{
    std::mt19937 gen(17);
    std::uniform_real_distribution<double> coord(-3.0, 3.0), weight(0.5, 2.0);
    int survivors = 0;
    for (int i = 0; i < 2000; ++i)
    {
        const ZRPoint4D a(coord(gen), coord(gen), coord(gen), weight(gen));
        const ZRPoint4D b(coord(gen), coord(gen), coord(gen), weight(gen));
        double t0 = 0, t1 = 0;
        const bool expected = ReferenceClip(a, b, t0, t1);
        ZRPoint4D p0 = a, p1 = b;
        const bool got = ZREnumerator::ViewVolumeClipping(p0, p1);
        // Segments that only graze the volume may go either way.
        if (expected && t1 - t0 < 1e-9)
            continue;
        ASSERT_EQ(expected, got) << i;
        if (!got)
            continue;
        ++survivors;
        const ZRPoint4D e0 = a + (b - a) * t0, e1 = a + (b - a) * t1;
        for (short k = 0; k < 4; ++k)
        {
            EXPECT_NEAR(e0[k], p0[k], 1e-9) << i;
            EXPECT_NEAR(e1[k], p1[k], 1e-9) << i;
        }
    }
    EXPECT_GT(survivors, 100);
}

} // namespace
