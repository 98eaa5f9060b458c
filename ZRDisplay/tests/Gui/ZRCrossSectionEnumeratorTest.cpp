// Scope: the cross-section renderer: cap polygons of the clip planes, caps filled by the
// stencil passes only where a plane cuts a closed solid, the nodes that get no cap, section
// line widths from the settings and the near distance of perspective cap passes.
#include "RenderModeFixture.h"

#include "RegistryInfo.h"
#include "ZRCrossSectionEnumerator.h"
#include "ZRModmat.h"
#include "ZRNodeTestSupport.h"
#include "ZRPolygon.h"
#include "ZRSolidNode.h"

#include <cmath>

namespace
{

using namespace rendermodetest;

const char* const kDisplayKey = "Velmora\\Settings\\Display";

class CrossSectionTest : public RenderModeTest
{
protected:
    void TearDown() override
    {
        m_list.Clear(false);
        m_nodes.clear();
        RenderModeTest::TearDown();
    }

    ZRCrossSectionEnumerator* Section()
    {
        return dynamic_cast<ZRCrossSectionEnumerator*>(m_di->GetRenderer(10));
    }

    // Keeps x in [-h, h], y in [-h, h] and z in [z0, z1].
    void ClipBox(double h, double z0, double z1)
    {
        const ZRPoint4D planes[] = {{1, 0, 0, h},  {-1, 0, 0, h},  {0, 1, 0, h},
                                    {0, -1, 0, h}, {0, 0, 1, -z0}, {0, 0, -1, z1}};
        m_view->SetClipPlanes(planes, 6);
    }

    ZRTransformNode* Place(ZRBaseReferencedNode* geo)
    {
        m_nodes.push_back(std::make_unique<ZRTransformNode>(1u, ZRModmat(), 0.0, geo, nullptr,
                                                            ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
        m_list.Append(m_nodes.back().get());
        return m_nodes.back().get();
    }

    bool IsCap(int x, int y)
    {
        const auto p = Pixel(x, y);
        return std::fabs(p[0] - 0.5f) < 0.02f && std::fabs(p[1] - 0.5f) < 0.02f &&
               std::fabs(p[2] - 0.5f) < 0.02f;
    }
    bool IsLine(int x, int y)
    {
        const auto p = Pixel(x, y);
        return p[0] > 0.9f && p[1] < 0.1f && p[2] < 0.1f;
    }

    ZRNodeList m_list;
    std::vector<std::unique_ptr<ZRTransformNode>> m_nodes;
};

TEST_F(CrossSectionTest, CapPolygonsNeedThreeMorePlanesAndABoxGivesFourCorners)
{
    ZRCrossSectionEnumerator* section = Section();
    ASSERT_NE(section, nullptr);
    section->SetViewInfo(m_view.get());
    const ZRPoint4D one(0, 0, -1, 0.3);
    m_view->SetClipPlanes(&one, 1);
    ZRPolygon polygon;
    EXPECT_FALSE(section->GetCapPolygon(0, polygon));

    ClipBox(0.5, -0.5, 0.3);
    for (unsigned k = 0; k < 6; ++k)
    {
        ASSERT_TRUE(section->GetCapPolygon(k, polygon)) << k;
        ASSERT_EQ(4, polygon.QueryNoPnts()) << k;
        const ZRPoint4D pl = m_view->GetClipPlane(k);
        const ZRPoint3D n(pl.x, pl.y, pl.z);
        // Every corner on the plane and inside the others; the cap faces away from the kept
        // side.
        for (unsigned short i = 0; i < 4; ++i)
            EXPECT_NEAR(0.0, n * polygon[i] + pl.w, 1e-9) << k;
        EXPECT_EQ(-1, polygon.Classify(n, 1e-11)) << k;
        for (unsigned i = 0; i < 6; ++i)
        {
            const ZRPoint4D other = m_view->GetClipPlane(i);
            for (unsigned short c = 0; c < 4; ++c)
                EXPECT_GE(other.x * polygon[c].x + other.y * polygon[c].y + other.z * polygon[c].z +
                              other.w,
                          -1e-9)
                    << k << " " << i;
        }
    }
    section->SetViewInfo(nullptr);
}

TEST_F(CrossSectionTest, CapsFillWhereAPlaneCutsASolidAndLinesRunAlongTheCut)
{
    // Half width 17 pixels: the cut's sides fall on the centres of columns 15 and 48.
    const double h = 16.5 / 32.0;
    ClipBox(0.75, -0.5, 0.3);
    Place(zrdisplaytest::BuildBoxNode(ZRPoint3D(-h, -h, -1), ZRPoint3D(h, h, 1)).release());
    Draw(2, m_list);
    EXPECT_TRUE(IsCap(32, 32));
    EXPECT_TRUE(IsCap(20, 40));
    // Inside the clip box but beside the solid: no cap.
    const auto beside = Pixel(53, 32);
    EXPECT_LT(beside[0] + beside[1] + beside[2], 0.1f);
    // Section lines where the top plane cuts the sides.
    EXPECT_TRUE(IsLine(48, 32) || IsLine(47, 32));
    EXPECT_TRUE(IsLine(15, 32) || IsLine(16, 32));
}

TEST_F(CrossSectionTest, NodesThatArePassedOverGetNoCap)
{
    ClipBox(0.75, -0.5, 0.3);
    struct Case
    {
        const char* what;
        double z1;
        long flag; // set on the placement (below 16) or on the solid
    };
    for (Case c : {Case{"uncut", 0.2, -1}, Case{"transparent", 1.0, 1}, Case{"two-sided", 1.0, 16},
                   Case{"not clipped", 1.0, 5}})
    {
        ZRSolidNode* solid =
            zrdisplaytest::BuildBoxNode(ZRPoint3D(-0.5, -0.5, -0.2), ZRPoint3D(0.5, 0.5, c.z1))
                .release();
        if (c.flag >= 16)
            solid->SetFlag(c.flag, true);
        ZRTransformNode* placed = Place(solid);
        if (c.flag >= 0 && c.flag < 16)
            placed->SetFlag(c.flag, true);
        Draw(2, m_list);
        EXPECT_FALSE(IsCap(32, 32)) << c.what;
        EXPECT_FALSE(Section()->AreSolidsCut()) << c.what;
        // An uncut solid gets no section line either.
        for (int x = 0; x < 64 && c.flag < 0; ++x)
            EXPECT_FALSE(IsLine(x, 32)) << c.what << " column " << x;
        m_view->MakeNotCurrent();
        m_list.Clear(false);
        m_nodes.clear();
    }
}

TEST_F(CrossSectionTest, TheLineWidthSettingIsInTenthsOfAPixel)
{
    RegistryInfo reg;
    ClipBox(0.75, -0.5, 0.3);
    const double h = 16.5 / 32.0;
    Place(zrdisplaytest::BuildBoxNode(ZRPoint3D(-h, -h, -1), ZRPoint3D(h, h, 1)).release());
    for (double width : {5.0, 20.0})
    {
        ASSERT_TRUE(reg.SetValue(kDisplayKey, "CappingLineWidth", width));
        m_di->ReadAllRendererSettings();
        EXPECT_DOUBLE_EQ(width, Section()->m_dCappingLineWidth);
        Draw(2, m_list);
        int red = 0;
        for (int x = 40; x < 56; ++x)
            red += IsLine(x, 32) ? 1 : 0;
        // 0.5 pixel draws as the thinnest line; 2 pixels as two columns.
        EXPECT_EQ(width < 10.0 ? 1 : 2, red) << width;
        m_view->MakeNotCurrent();
    }
    // Missing values were written back with the defaults.
    bool enable = false;
    EXPECT_TRUE(reg.GetValue(kDisplayKey, "CappingEnable", enable, false, false));
    EXPECT_TRUE(enable);
}

// Records the projection the cut pass meets.
struct NearProbe
{
    double nearDistance = 0, areaWidth = 0;
    double projection[16] = {};
};
NearProbe g_probe;

class ProbeSection : public ZRCrossSectionEnumerator
{
public:
    using ZRCrossSectionEnumerator::ZRCrossSectionEnumerator;
    bool DrawSolidNodeFace(ZRSolidNode* solid, ZRViewInfo* view, ZRTransformNode* t) override
    {
        g_probe.nearDistance = view->GetNear();
        g_probe.areaWidth = view->GetViewArea().max.x - view->GetViewArea().min.x;
        glGetDoublev(GL_PROJECTION_MATRIX, g_probe.projection);
        return ZRCrossSectionEnumerator::DrawSolidNodeFace(solid, view, t);
    }
};
ZREnumerator* MakeProbeSection(ZRDisplayInterface* di)
{
    return new ProbeSection(di);
}

TEST_F(CrossSectionTest, PerspectiveCapsUseNearDistanceTenWithTheWindowScaled)
{
    auto former = ZRDisplayInterface::SetRendererClass(10, MakeProbeSection);
    m_di->CreateRenderer(10);
    ZRDisplayInterface::SetRendererClass(10, former);
    ZRViewInfo persp(nullptr, m_di.get(), ZRViewInfo::VIEW_PERSP, 3);
    persp.SetView(ZRPoint3D(0, 0, 50), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 1, 0), 1.0, 1000.0);
    persp.SetScreenArea(ZRRect(0, 0, 64, 64));
    persp.m_cViewArea = ZRRect(-0.1, -0.1, 0.1, 0.1);
    const ZRPoint4D planes[] = {{0, 0, -1, 0.3}};
    persp.SetClipPlanes(planes, 1);
    Place(zrdisplaytest::BuildBoxNode(ZRPoint3D(-5, -5, -5), ZRPoint3D(5, 5, 5)).release());
    ASSERT_TRUE(persp.MakeCurrent());
    ZREnumerator* shade = m_di->GetRenderer(3);
    shade->SetViewInfo(&persp);
    shade->Enumerate(&m_list, 3);
    EXPECT_DOUBLE_EQ(10.0, g_probe.nearDistance);
    EXPECT_NEAR(2.0, g_probe.areaWidth, 1e-12);
    // glFrustum(-1, 1, -1, 1, near, far): the x scale 2 near / width stays 1 / 0.1 = 10 ...
    EXPECT_NEAR(2.0 * (10.0 - 2.5e-4) / 2.0, g_probe.projection[0], 1e-5);
    // ... and the depth mapping is that of near distance 10.
    const double n = 10.0 - 2.5e-4, f = 1000.0;
    EXPECT_NEAR(-(f + n) / (f - n), g_probe.projection[10], 1e-6);
    // Restored afterwards.
    EXPECT_DOUBLE_EQ(1.0, persp.GetNear());
    EXPECT_NEAR(0.2, persp.GetViewArea().max.x - persp.GetViewArea().min.x, 1e-12);
    persp.MakeNotCurrent();
}

} // namespace
