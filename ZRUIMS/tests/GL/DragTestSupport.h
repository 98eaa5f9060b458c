// The overlay test view with a scene in its kept picture, for the rubber bands and the tool
// cursor: a picture of seeded random pixels (every pixel its own value, so that a pixel drawn
// over and not given back shows), read back and compared byte for byte, and the line
// segments of a band's figure through GL feedback.
#pragma once

#include "OverlayTestSupport.h"

#include "ZRPoint2D.h"
#include "ZRProcDragGL.h"

#include <random>
#include <vector>

namespace zrtest
{

using Picture = std::vector<unsigned char>;

// One segment of GL feedback in window coordinates (the view units of the test view).
struct Segment
{
    ZRPoint2D a;
    ZRPoint2D b;
};

class DragViewTest : public OverlayViewTest
{
protected:
    void SetUp() override
    {
        OverlayViewTest::SetUp();
        // The render-selection bracket draws only for a display in a selection mode.
        di.SetSelectionMode(1);
        std::mt19937 random(12345);
        scene.resize(size_t(kWidth * kHeight * 4));
        for (unsigned char& byte : scene)
            byte = static_cast<unsigned char>(random() & 0xFF);
        Paint(scene);
    }

    // Writes the picture into the view's store (the context is made current).
    void Paint(const Picture& picture)
    {
        ASSERT_TRUE(view->MakeCurrent());
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_COLOR_LOGIC_OP);
        glDisable(GL_STENCIL_TEST);
        glWindowPos2i(0, 0);
        glDrawPixels(GLsizei(kWidth), GLsizei(kHeight), GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
        glFinish();
        ASSERT_EQ(Differing(Read(), picture), 0u);
    }
    // The view's picture (the context is made current).
    Picture Read()
    {
        Picture out;
        int w = 0, h = 0;
        EXPECT_TRUE(view->MakeCurrent());
        EXPECT_TRUE(view->ReadPicture(out, w, h));
        EXPECT_EQ(w, int(kWidth));
        EXPECT_EQ(h, int(kHeight));
        return out;
    }
    // The number of pixels in which two pictures differ.
    static size_t Differing(const Picture& a, const Picture& b)
    {
        size_t n = 0;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] ||
                 a[i + 3] != b[i + 3];
        return n;
    }
    // Whether the pixel (x, y) (from the bottom left) differs between the pictures.
    static bool DiffersAt(const Picture& a, const Picture& b, int x, int y)
    {
        const size_t i = (size_t(y) * size_t(kWidth) + size_t(x)) * 4;
        return a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    }

    // What the band's Display issues in the test view (its view set with DrawBeg
    // beforehand); the context is made current when it is not.
    std::vector<FeedbackPrimitive> Primitives(ZRProcDragGL& band)
    {
        if (ZRViewInfo::s_hCurrentRC == nullptr)
        {
            EXPECT_TRUE(view->MakeCurrent());
        }
        return Feedback([&] { band.Display(); });
    }
    // Its line segments.
    std::vector<Segment> Segments(ZRProcDragGL& band)
    {
        std::vector<Segment> out;
        for (const FeedbackPrimitive& p : Primitives(band))
            if (IsLine(p))
                out.push_back({ZRPoint2D(p.vertices[0][0], p.vertices[0][1]),
                               ZRPoint2D(p.vertices[1][0], p.vertices[1][1])});
        return out;
    }

    Picture scene;
};

} // namespace zrtest
