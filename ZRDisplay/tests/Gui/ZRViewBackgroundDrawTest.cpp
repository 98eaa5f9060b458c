// Scope: clearing a frame or drawing the background picture, read back from the framebuffer:
// which colour clears in which case, the picture drawn through a renderer's frame, and the
// empty screen area that is left alone.
#include "RenderModeFixture.h"

#include "ZRBitmapDIB.h"
#include "ZRMaterial.h"
#include "ZRPoint2D.h"
#include "ZRViewBackground.h"

#include <vector>

namespace
{

using rendermodetest::RenderModeTest;

class ViewBackgroundDrawTest : public RenderModeTest
{
protected:
    // A colour material and a 4 x 4 texture material, white on the left, black on the right.
    void AddMaterials()
    {
        auto* plain = new ZRMaterial(ZRString("BgPlain"), ZRColor(0.0f, 1.0f, 0.0f, 1.0f));
        plain->SetTextureColor(0.0f, 1.0f, 0.0f);
        ASSERT_TRUE(m_di->GetMaterialServer().AddMaterialToCache(plain));

        std::vector<unsigned char> rows(4 * 4 * 3, 0);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 2; ++x)
                for (int c = 0; c < 3; ++c)
                    rows[static_cast<size_t>((y * 4 + x) * 3 + c)] = 255;
        ZRBitmapDIB picture;
        ASSERT_TRUE(picture.Create(4, 4, 24, rows.data()));
        auto* textured = new ZRMaterial(ZRString("BgPicture"), ZRColor(0.0f, 0.0f, 1.0f, 1.0f));
        textured->SetTextureBitmap(picture);
        textured->SetTextureColor(0.0f, 0.0f, 1.0f);
        ASSERT_TRUE(m_di->GetMaterialServer().AddMaterialToCache(textured));
        // The frame is the whole picture, as a render on screen makes it.
        m_view->m_cTotalViewArea = m_view->m_cViewArea;
        m_view->m_cTotalScreenArea = m_view->m_cScreenArea;
    }

    // Fills the frame red with a cleared depth of 0.5, then lets the background draw.
    std::array<float, 3> DrawAndRead(const ZRViewBackground& bg, ZREnumerator* renderer,
                                     int x = 32, int y = 32)
    {
        EXPECT_TRUE(m_view->MakeCurrent());
        glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        bg.Draw(m_view.get(), GL_DEPTH_BUFFER_BIT, renderer, ZRPoint2D(0.0, 0.0));
        return Pixel(x, y);
    }

    static void ExpectColour(const std::array<float, 3>& p, float r, float g, float b,
                             const char* what)
    {
        EXPECT_NEAR(p[0], r, 0.01f) << what;
        EXPECT_NEAR(p[1], g, 0.01f) << what;
        EXPECT_NEAR(p[2], b, 0.01f) << what;
    }
};

TEST_F(ViewBackgroundDrawTest, EachCaseClearsWithItsColour)
{
    AddMaterials();
    ZREnumerator* renderer = m_di->GetRenderer(4);
    ASSERT_NE(renderer, nullptr);
    const ZRColor rc = renderer->GetBackgroundColor();

    ZRViewBackground bg;
    bg.m_cColor = ZRColor(1.0f, 1.0f, 0.0f, 1.0f);
    bg.m_strMaterial = "BgPicture";
    ExpectColour(DrawAndRead(bg, renderer), rc.r, rc.g, rc.b, "disabled, with a material");

    bg.m_bEnabled = true;
    bg.m_strMaterial = "NoSuchBackground";
    ExpectColour(DrawAndRead(bg, renderer), 1.0f, 1.0f, 0.0f, "unknown material");
    bg.m_strMaterial = "";
    ExpectColour(DrawAndRead(bg, renderer), 1.0f, 1.0f, 0.0f, "no material");

    bg.m_strMaterial = "BgPlain";
    ExpectColour(DrawAndRead(bg, renderer), 0.0f, 1.0f, 0.0f, "material without texture");

    bg.m_strMaterial = "BgPicture";
    ExpectColour(DrawAndRead(bg, renderer, 8, 32), 1.0f, 1.0f, 1.0f, "picture, left");
    ExpectColour(DrawAndRead(bg, renderer, 56, 32), 0.0f, 0.0f, 0.0f, "picture, right");
    // The picture leaves the depth cleared and depth writes on.
    GLfloat depth = 0.0f;
    glReadPixels(8, 8, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_FLOAT_EQ(depth, 1.0f);
    GLboolean writes = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
    EXPECT_EQ(writes, GL_TRUE);
}

TEST_F(ViewBackgroundDrawTest, AnEmptyScreenAreaIsLeftAlone)
{
    AddMaterials();
    ZRViewBackground bg;
    bg.m_bEnabled = true;
    bg.m_strMaterial = "BgPicture";
    ASSERT_TRUE(m_view->MakeCurrent());
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(0.5);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearDepth(1.0);
    m_view->m_cScreenArea = ZRRect(0, 0, 0, 64);
    bg.Draw(m_view.get(), GL_DEPTH_BUFFER_BIT, m_di->GetRenderer(4), ZRPoint2D(0.0, 0.0));
    ExpectColour(Pixel(32, 32), 1.0f, 0.0f, 0.0f, "empty area");
    GLfloat depth = 0.0f;
    glReadPixels(32, 32, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_NEAR(depth, 0.5f, 1e-3f);
    m_view->m_cScreenArea = ZRRect(0, 0, 64, 64);
}

TEST_F(ViewBackgroundDrawTest, RenderersStartTheirFrameWithTheBackground)
{
    AddMaterials();
    ZRViewBackground bg;
    bg.m_bEnabled = true;
    bg.m_strMaterial = "BgPicture";
    m_view->SetViewBackground(bg);
    ZRNodeList empty;
    Draw(4, empty);
    ExpectColour(Pixel(8, 32), 1.0f, 1.0f, 1.0f, "left");
    ExpectColour(Pixel(56, 32), 0.0f, 0.0f, 0.0f, "right");
}

} // namespace
