// Scope: the GL fonts under the off-screen context: glyph lists and metrics from the GDI
// outlines, multi-line text with tabs and line breaks (GL feedback), text rectangles and
// extents, hidden and zero-scaled text, bitmap fonts, and the font map.
#include "ZRGLFont.h"

#include "ZRAngle.h"
#include "ZRDisplayInterface.h"
#include "ZRGLContextTest.h"
#include "ZRModmat.h"
#include "ZRPoint3D.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace
{

struct Box
{
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    int vertices = 0;
};

class GLFontTest : public zrgl::ContextTest
{
protected:
    void SetUp() override
    {
        zrgl::ContextTest::SetUp();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kWidth, 0, kHeight, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        if (s_font == nullptr)
        {
            s_font = new ZRGLFont;
            ASSERT_EQ(s_font->CreateFontA(ZRGLFont::ScreenDC(), "DejaVu Sans", 0), 1);
        }
    }

    // The window coordinates of every vertex drawn, from GL's feedback.
    template <class F> static std::vector<float> FeedbackXY(F draw)
    {
        std::vector<GLfloat> buffer(1 << 20);
        glFeedbackBuffer(GLsizei(buffer.size()), GL_2D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        const GLint n = glRenderMode(GL_RENDER);
        std::vector<float> xy;
        for (GLint i = 0; i < n;)
        {
            const GLenum token = GLenum(buffer[size_t(i++)]);
            int count = 0;
            if (token == GL_POLYGON_TOKEN)
                count = int(buffer[size_t(i++)]);
            else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
                count = 2;
            else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN ||
                     token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN)
                count = 1;
            else if (token == GL_PASS_THROUGH_TOKEN)
            {
                ++i;
                continue;
            }
            for (int k = 0; k < count; ++k, i += 2)
            {
                xy.push_back(buffer[size_t(i)]);
                xy.push_back(buffer[size_t(i) + 1]);
            }
        }
        return xy;
    }

    static Box Bounds(const std::vector<float>& xy, bool (*keep)(float x, float y))
    {
        Box b;
        for (size_t i = 0; i + 1 < xy.size(); i += 2)
            if (keep(xy[i], xy[i + 1]))
            {
                b.minX = std::min(b.minX, xy[i]);
                b.maxX = std::max(b.maxX, xy[i]);
                b.minY = std::min(b.minY, xy[i + 1]);
                b.maxY = std::max(b.maxY, xy[i + 1]);
                ++b.vertices;
            }
        return b;
    }

    static ZRGLFont* s_font;
};

ZRGLFont* GLFontTest::s_font = nullptr;

TEST_F(GLFontTest, OutlineGlyphsHaveMetricsInEmUnits)
{
    ASSERT_TRUE(s_font->AreMetricsValid());
    const GLYPHMETRICSFLOAT& i = s_font->GetGlyphMetrics('I');
    // The character height is the black-box height of "I", about 0.73 em in DejaVu Sans.
    EXPECT_EQ(s_font->GetCharacterHeight(), double(i.gmfBlackBoxY));
    EXPECT_GT(i.gmfBlackBoxY, 0.6f);
    EXPECT_LT(i.gmfBlackBoxY, 0.85f);
    EXPECT_GT(s_font->GetGlyphMetrics('M').gmfCellIncX, s_font->GetGlyphMetrics('i').gmfCellIncX);
    EXPECT_GT(s_font->GetGlyphMetrics(' ').gmfCellIncX, 0.0f);
    double width = 0, height = 0;
    ASSERT_TRUE(s_font->GLGetTextExtent("II", width, height));
    EXPECT_FLOAT_EQ(float(width), 2 * i.gmfCellIncX);
    EXPECT_FLOAT_EQ(float(height), i.gmfBlackBoxY);
    // UTF-8 text reaches the glyph of its Windows-1252 code.
    ASSERT_TRUE(s_font->GLGetTextExtent("\xC3\x84", width, height));
    EXPECT_FLOAT_EQ(float(width), s_font->GetGlyphMetrics(0xC4).gmfCellIncX);
    EXPECT_GT(height, i.gmfBlackBoxY); // the umlaut's dots stand above the "I"
}

TEST_F(GLFontTest, TabsMoveToTheNextMultipleAndCarriageReturnsAreIgnored)
{
    ZRModmat placement;
    placement.Translate(20, 200, 0, false);
    // Height 20: "I" is 20 pixels high; tab width 50.
    const auto tab = FeedbackXY([&] { s_font->GLDrawText("I\tI", placement, 20, 0, 0, 50); });
    const Box first = Bounds(tab, [](float x, float) { return x < 45; });
    const Box second = Bounds(tab, [](float x, float) { return x >= 45; });
    ASSERT_GT(first.vertices, 0);
    ASSERT_GT(second.vertices, 0);
    EXPECT_NEAR(first.maxY - first.minY, 20.0f, 0.5f);
    EXPECT_NEAR(first.minY, 180.0f, 0.5f); // the baseline lies height below the origin
    // The second "I" starts at x = 20 + 50 plus its left bearing, as the first at 20.
    EXPECT_NEAR(second.minX - 70.0f, first.minX - 20.0f, 0.05f);

    const auto lines = FeedbackXY([&] { s_font->GLDrawText("I\r\nI", placement, 20, 0, 10, 50); });
    const Box top = Bounds(lines, [](float, float y) { return y > 170; });
    const Box below = Bounds(lines, [](float, float y) { return y <= 170; });
    ASSERT_GT(top.vertices, 0);
    ASSERT_GT(below.vertices, 0);
    // Same column, one line (height + gap) lower; the CR drew and moved nothing.
    EXPECT_NEAR(below.minX, top.minX, 0.05f);
    EXPECT_NEAR(top.minY - below.minY, 30.0f, 0.05f);
    EXPECT_NEAR(top.minY, 200.0f - 25.0f, 0.5f); // height plus half the gap below
}

TEST_F(GLFontTest, TextRectanglesCoverTheLines)
{
    ZRRect rect;
    ASSERT_TRUE(s_font->GLGetTextRect(rect, "", 2.0, 0.0, 0.5, 10.0));
    EXPECT_DOUBLE_EQ(rect.min.x, 0.0);
    EXPECT_DOUBLE_EQ(rect.min.y, -2.5);
    EXPECT_DOUBLE_EQ(rect.max.x, 0.0);
    EXPECT_DOUBLE_EQ(rect.max.y, 0.0);

    const double s = 2.0 / s_font->GetCharacterHeight();
    const GLYPHMETRICSFLOAT& i = s_font->GetGlyphMetrics('I');
    ASSERT_TRUE(s_font->GLGetTextRect(rect, "I\r\nI\tI", 2.0, 0.0, 0.5, 10.0));
    EXPECT_NEAR(rect.max.x, 10.0 + (i.gmfptGlyphOrigin.x + i.gmfCellIncX) * s, 1e-9);
    EXPECT_NEAR(rect.min.y, -(2.0 + 0.25) - (2.0 + 0.5) - 0.25, 1e-9);
    EXPECT_FALSE(s_font->GLGetTextRect(rect, nullptr, 2.0, 0.0, 0.5, 10.0));
}

TEST_F(GLFontTest, NothingIsDrawnWithAScaleOfZeroOrWhileHidden)
{
    const ZRAngle none;
    auto count = [&](const ZRPoint3D& scale)
    {
        return FeedbackXY(
                   [&] { s_font->GLDrawText("Wo", ZRPoint3D(50, 50, 0), scale, none, none, none); })
            .size();
    };
    EXPECT_GT(count(ZRPoint3D(20, 20, 20)), 0u);
    EXPECT_EQ(count(ZRPoint3D(20, 0, 20)), 0u);
    EXPECT_EQ(count(ZRPoint3D(20, 20, 0)), 0u);
    s_font->SetHidden(true);
    EXPECT_EQ(count(ZRPoint3D(20, 20, 20)), 0u);
    s_font->SetHidden(false);

    // The display's world text draws with the current view font only.
    ZRGLFont* before = ZRViewInfo::s_pCurrentFont;
    ZRViewInfo::s_pCurrentFont = nullptr;
    EXPECT_EQ(FeedbackXY(
                  [&]
                  {
                      ZRDisplayInterface::GLTextWld("Wo", ZRPoint3D(50, 50, 0), ZRPoint3D(9, 9, 9),
                                                    none, none, none);
                  })
                  .size(),
              0u);
    ZRViewInfo::s_pCurrentFont = s_font;
    EXPECT_GT(FeedbackXY(
                  [&] {
                      ZRDisplayInterface::GLTextScr("Wo", ZRPoint3D(50, 50, 0), 12, none,
                                                    ZRPoint3D(0, 0, 0));
                  })
                  .size(),
              0u);
    ZRPoint3D origin, size;
    ASSERT_TRUE(ZRDisplayInterface::GLGetTextExtentScr("I", origin, size, 10));
    EXPECT_NEAR(size.y, 10 * s_font->GetCharacterHeight(), 1e-9); // one world unit per pixel
    ZRViewInfo::s_pCurrentFont = before;
}

TEST_F(GLFontTest, BitmapFontsDrawPixelsAtTheRasterPosition)
{
    ZRGLFont bitmapFont;
    ASSERT_EQ(bitmapFont.CreateFontA(ZRGLFont::ScreenDC(), "DejaVu Sans", 2), 1);
    EXPECT_FALSE(bitmapFont.AreMetricsValid());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    glRasterPos2i(10, 10);
    glListBase(bitmapFont.GetListBase());
    glCallLists(2, GL_UNSIGNED_BYTE, "HH");
    std::vector<unsigned char> pixels(64 * 32 * 4);
    glReadPixels(0, 0, 64, 32, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int lit = 0, minX = 64, maxX = -1, minY = 32, maxY = -1;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if (pixels[(size_t(y) * 64 + x) * 4] > 128)
            {
                ++lit;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    EXPECT_GT(lit, 20);
    EXPECT_GE(minX, 10);
    EXPECT_EQ(minY, 10);        // the "H" stands on the baseline
    EXPECT_NEAR(maxY, 18, 1);   // about 9 pixels high at a 12-pixel em
    EXPECT_GT(maxX - minX, 10); // two letters side by side
    EXPECT_EQ(bitmapFont.DestroyFont(), 1);
    EXPECT_EQ(bitmapFont.DestroyFont(), 0);
}

TEST_F(GLFontTest, TheMapMakesEachFaceOnce)
{
    ZRGLFontMap map;
    ZRGLFont* font = map.GetGLFont("DejaVu Sans");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(map.GetGLFont("DejaVu Sans"), font);
    EXPECT_NE(font->GetListBase(), 0u);
    EXPECT_TRUE(map.DeleteGLFont("DejaVu Sans"));
    EXPECT_FALSE(map.DeleteGLFont("DejaVu Sans"));
    EXPECT_TRUE(map.IsEmpty());
    // A font without a display context makes nothing usable.
    ZRGLFont lost;
    EXPECT_EQ(lost.CreateFontA(nullptr, "DejaVu Sans", 0), 0);
    EXPECT_FALSE(lost.AreMetricsValid());
}

} // namespace
