// A windowless plan view on the display's off-screen context whose view units are window
// pixels (screen and view area 200 x 100) and whose depth range holds the view plane (z 0,
// where overlays draw in view coordinates), and GL feedback capture of what an overlay draws.
#pragma once

#include "ZRDisplayInterface.h"
#include "ZRGLFont.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace zrtest
{

// One primitive from GL's feedback: its token and its vertices (window x, y, z, then r, g,
// b, a).
struct FeedbackPrimitive
{
    GLenum token = 0;
    std::vector<std::vector<float>> vertices;
};

template <class F> std::vector<FeedbackPrimitive> Feedback(F draw)
{
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint n = glRenderMode(GL_RENDER);
    std::vector<FeedbackPrimitive> out;
    const auto vertex = [&](GLint& i)
    {
        std::vector<float> v(buffer.begin() + i, buffer.begin() + i + 7);
        i += 7;
        return v;
    };
    for (GLint i = 0; i < n;)
    {
        FeedbackPrimitive p;
        p.token = GLenum(buffer[size_t(i++)]);
        int count = 0;
        if (p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN)
            count = 2;
        else if (p.token == GL_POINT_TOKEN)
            count = 1;
        else if (p.token == GL_POLYGON_TOKEN)
            count = int(buffer[size_t(i++)]);
        else if (p.token == GL_PASS_THROUGH_TOKEN)
        {
            ++i;
            continue;
        }
        else
            break;
        for (int k = 0; k < count; ++k)
            p.vertices.push_back(vertex(i));
        out.push_back(p);
    }
    return out;
}

inline bool IsLine(const FeedbackPrimitive& p)
{
    return p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN;
}

class OverlayViewTest : public ::testing::Test
{
protected:
    static constexpr double kWidth = 200.0;
    static constexpr double kHeight = 100.0;

    void SetUp() override
    {
        setenv("LP_NUM_THREADS", "2", 0);
        view = new ZRViewInfo(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
        view->SetScreenArea(ZRRect(0, 0, kWidth, kHeight));
        view->SetView(ZRPoint3D(0, 0, 100), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 1, 0), -1000.0,
                      1000.0);
        view->SetViewArea(ZRRect(0, 0, kWidth, kHeight), false);
        ASSERT_TRUE(view->MakeCurrent());
        view->InitGLViewport();
        view->InitGLProjectionMatrix(0.0);
        view->InitGLViewMatrix();
    }
    void TearDown() override
    {
        view->MakeNotCurrent();
        delete view;
    }
    // A font of outline polygons made in the view's context, current while the test runs.
    ZRGLFont* UseFont()
    {
        font.reset(new ZRGLFont);
        EXPECT_EQ(font->CreateFontA(ZRGLFont::ScreenDC(), "DejaVu Sans", 0), 1);
        previousFont = ZRViewInfo::s_pCurrentFont;
        ZRViewInfo::s_pCurrentFont = font.get();
        return font.get();
    }
    void ReleaseFont()
    {
        ZRViewInfo::s_pCurrentFont = previousFont;
        font.reset();
    }

    ZRDisplayInterface di;
    ZRViewInfo* view = nullptr;
    std::unique_ptr<ZRGLFont> font;
    ZRGLFont* previousFont = nullptr;
};

} // namespace zrtest
