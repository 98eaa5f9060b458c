// Scope: a solid's generated node drawn in the shaded render mode on the off-screen context:
// the rounded top edge of a filleted box shows in the picture where a plain box has a corner.
#include "Solid/BodyFixture.h"

#include "TestRegistryStore.h"
#include "ZRColor.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRRect.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int kPixels = 64;
// The view shows world x and z from -1 to 11 across the 64 pixels, looking along +y.
constexpr double kLow = -1.0, kHigh = 11.0;

class SolidDrawTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        // Mesa's software rasteriser starts one thread per core unless told otherwise.
        setenv("LP_NUM_THREADS", "2", 0);
        RegistryStoreTest::SetUp();
        m_background = ZRColorValues::m_Background;
        ZRColorValues::m_Background = ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
        m_di = std::make_unique<ZRDisplayInterface>();
        m_di->GLInitialize();
        m_view = std::make_unique<ZRViewInfo>(nullptr, m_di.get(), ZRViewInfo::VIEW_FRONT, 3);
        ASSERT_NE(ZRViewInfo::s_hRC, nullptr);
        m_view->SetScreenArea(ZRRect(0, 0, kPixels, kPixels));
        m_view->SetView(ZRPoint3D(5, -100, 5), ZRPoint3D(5, 0, 5), ZRPoint3D(0, 0, 1), -1000.0,
                        1000.0);
        m_view->SetViewArea(ZRRect(kLow - 5, kLow - 5, kHigh - 5, kHigh - 5), false);
    }
    void TearDown() override
    {
        if (ZRViewInfo::s_hCurrentRC != nullptr)
            m_view->MakeNotCurrent();
        m_view.reset();
        m_di.reset();
        ZRColorValues::m_Background = m_background;
        RegistryStoreTest::TearDown();
    }

    // Draws the body's generated node placed as it is, in mode 3, and leaves the picture.
    void Draw(ZRGeoBody& body)
    {
        body.Generate(*m_di, nullptr, ZRModmat(), 0.0, nullptr, false);
        ASSERT_NE(body.GetDisplayNode(), nullptr);
        ZRTransformNode placed(1, ZRModmat(), 0.0, body.GetDisplayNode(), nullptr,
                               ZRColor(1.0f, 0.8f, 0.6f, 0.0f));
        ZRNodeList list;
        list.Append(&placed);
        m_view->m_eRenderMode = 3;
        ASSERT_TRUE(m_view->MakeCurrent());
        ZREnumerator* renderer = m_di->GetRenderer(3);
        ASSERT_NE(renderer, nullptr);
        renderer->SetViewInfo(m_view.get());
        renderer->Enumerate(&list, 3);
        glFinish();
        list.Clear(false);
    }

    // Whether the pixel over world (x, z) differs from the black background.
    static bool Drawn(double x, double z)
    {
        const int px = static_cast<int>((x - kLow) / (kHigh - kLow) * kPixels);
        const int py = static_cast<int>((z - kLow) / (kHigh - kLow) * kPixels);
        std::array<float, 4> p{};
        glReadPixels(px, py, 1, 1, GL_RGBA, GL_FLOAT, p.data());
        return p[0] + p[1] + p[2] > 0.05f;
    }

    std::unique_ptr<ZRDisplayInterface> m_di;
    std::unique_ptr<ZRViewInfo> m_view;
    ZRColor m_background;
};

TEST_F(SolidDrawTest, TheRoundedTopEdgeShowsInTheShadedPicture)
{
    // A 10 cm cube, its top rounded with radius 3: the circle's centre line runs at x = 3,
    // z = 7 and at x = 7, z = 7 in this view.
    auto round = std::make_unique<ZRGeoBody>();
    round->BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10)));
    round->Update();
    ZRFace* top = nullptr;
    for (ZRFace* f = round->shels.first->faces.first; f; f = f->next)
        if (f->plane.Normal().z > 0.5)
            top = f;
    ASSERT_TRUE(round->FilletFace(top, 3.0, 0.01, 8));
    Draw(*round);
    // On the band, inside the circle: drawn. Beyond the circle at the old corner: background.
    EXPECT_TRUE(Drawn(1.5, 8.5));
    EXPECT_TRUE(Drawn(8.5, 8.5));
    EXPECT_FALSE(Drawn(0.4, 9.6));
    EXPECT_FALSE(Drawn(9.6, 9.6));
    // The faces below the band and the flat top are there.
    EXPECT_TRUE(Drawn(5, 9.6));
    EXPECT_TRUE(Drawn(0.4, 3));
    m_view->MakeNotCurrent();

    // A plain cube fills the corner.
    auto plain = std::make_unique<ZRGeoBody>();
    plain->BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10)));
    plain->Update();
    Draw(*plain);
    EXPECT_TRUE(Drawn(0.4, 9.6));
    EXPECT_TRUE(Drawn(9.6, 9.6));
}
} // namespace
