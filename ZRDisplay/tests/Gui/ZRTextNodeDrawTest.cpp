// Scope: text nodes drawn with a font of the display's font map under the off-screen
// context: nothing without the font, the box measured at the first drawing when it was
// empty, and the colours of the face and edge passes while highlighting (read back).
#include "ZRTextNode.h"

#include "ZRDisplayInterface.h"
#include "ZRGLContextTest.h"
#include "ZRNodeInfo.h"

#include <epoxy/gl.h>

#include <array>
#include <vector>

namespace
{

constexpr const char* kFace = "DejaVu Sans";

class TextDrawTest : public zrgl::ContextTest
{
protected:
    void TearDown() override
    {
        ZRDisplayInterface::m_cFontMap.DeleteGLFont(kFace);
        ZRDisplayInterface::m_bHiLight = false;
        zrgl::ContextTest::TearDown();
    }

    // A text from (-0.9, 0.9) downwards, 0.5 high, in the test's view.
    static ZRTextNode Text(const ZRCube& fallback)
    {
        ZRNodeInfo info(3);
        const ZRModmat at(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.9, 0.9, 0, 1);
        return ZRTextNode(&info, "HI", kFace, at, 0.5, 0.0, 0.0, 1.0,
                          ZRColor(1.0f, 0.0f, 0.0f, 0.0f), fallback);
    }

    static int FeedbackValues(ZRTextNode& text)
    {
        std::vector<GLfloat> buffer(1 << 16);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        text.DrawFace(0, nullptr, nullptr, nullptr);
        return glRenderMode(GL_RENDER);
    }

    // How many pixels of the target have exactly this colour (within a step).
    static int PixelsOf(float r, float g, float b)
    {
        std::vector<float> pixels(kWidth * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_FLOAT, pixels.data());
        int n = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
            if (std::abs(pixels[i] - r) < 0.01f && std::abs(pixels[i + 1] - g) < 0.01f &&
                std::abs(pixels[i + 2] - b) < 0.01f)
                ++n;
        return n;
    }
};

} // namespace

TEST_F(TextDrawTest, AMissingFontDrawsNothingAndKeepsTheFallbackBox)
{
    ZRDisplayInterface::m_cFontMap.DeleteGLFont(kFace);
    ZRTextNode text = Text(ZRCube(ZRPoint3D(0, -1, 0), ZRPoint3D(2, 0, 0)));
    EXPECT_EQ(FeedbackValues(text), 0);
    EXPECT_DOUBLE_EQ(text.TextExtents().max.x, 2.0);
    EXPECT_DOUBLE_EQ(text.Extents().max.x, 1.1);
    EXPECT_DOUBLE_EQ(text.Extents().min.y, -0.1);
}

TEST_F(TextDrawTest, AnEmptyBoxIsMeasuredAtTheFirstDrawingWithTheFont)
{
    ZRDisplayInterface::m_cFontMap.DeleteGLFont(kFace);
    ZRTextNode text = Text(ZRCube());
    EXPECT_FALSE(text.TextExtents().IsSet());
    ASSERT_NE(ZRDisplayInterface::m_cFontMap.GetGLFont(kFace), nullptr);
    EXPECT_GT(FeedbackValues(text), 0);
    ASSERT_TRUE(text.TextExtents().IsSet());
    EXPECT_DOUBLE_EQ(text.TextExtents().max.y, 0.0);
    EXPECT_NEAR(text.TextExtents().min.y, -0.5, 1e-9); // one line of the height
    EXPECT_GT(text.TextExtents().max.x, 0.3);
    EXPECT_EQ(text.TextExtents().min.z, 0.0);
    EXPECT_EQ(text.TextExtents().max.z, 0.0);
    EXPECT_DOUBLE_EQ(text.Extents().max.y, 0.9);

    // Made with the font present, a text is measured at once.
    ZRTextNode measured = Text(ZRCube());
    EXPECT_DOUBLE_EQ(measured.TextExtents().min.y, text.TextExtents().min.y);
}

TEST_F(TextDrawTest, WhileHighlightingTheEdgePassUsesTheSelectionColour)
{
    ASSERT_NE(ZRDisplayInterface::m_cFontMap.GetGLFont(kFace), nullptr);
    const ZRColor selected = ZRColorValues::m_ObjectSelected;
    ZRColorValues::m_ObjectSelected = ZRColor(0.0f, 0.0f, 1.0f, 0.0f);
    ZRDisplayInterface::m_bHiLight = true;
    ZRTextNode text = Text(ZRCube());
    glClearColor(0, 0, 0, 0);

    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0, 1, 0);
    text.DrawEdge(2, nullptr, nullptr, nullptr);
    EXPECT_GT(PixelsOf(0, 0, 1), 20);
    EXPECT_EQ(PixelsOf(1, 0, 0), 0);
    GLfloat current[4];
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_FLOAT_EQ(current[1], 1.0f) << "the colour before drawing comes back";

    glClear(GL_COLOR_BUFFER_BIT);
    text.DrawFace(2, nullptr, nullptr, nullptr);
    EXPECT_GT(PixelsOf(1, 0, 0), 20);
    EXPECT_EQ(PixelsOf(0, 0, 1), 0);
    ZRColorValues::m_ObjectSelected = selected;
}
