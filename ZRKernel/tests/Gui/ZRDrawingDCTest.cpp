// Scope: the kernel's drawing on device contexts, read back from memory contexts (under Xvfb):
// dash lines across a corner, bitmaps stretched by nearest sampling and fitted by aspect.
#include "CDC.h"
#include "WxTestEnvironment.h"
#include "ZRBitmap.h"
#include "ZRBitmapDIB.h"
#include "ZRDashLine.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <string>

namespace
{
// A white memory context of the size; Image() ends the drawing and gives the pixels.
class Canvas
{
public:
    Canvas(int width, int height) : m_bitmap(width, height, 24), m_dc(m_bitmap), m_cdc(&m_dc)
    {
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.Clear();
        m_dc.SetPen(*wxBLACK_PEN);
    }
    CDC& Dc() { return m_cdc; }
    wxImage Image()
    {
        m_dc.SelectObject(wxNullBitmap);
        return m_bitmap.ConvertToImage();
    }

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    CDC m_cdc;
};

// '#' for a dark pixel, '.' for a light one, along row y.
std::string Row(const wxImage& image, int y)
{
    std::string row;
    for (int x = 0; x < image.GetWidth(); ++x)
        row += image.GetRed(x, y) < 128 ? '#' : '.';
    return row;
}

unsigned long Rgb(const wxImage& image, int x, int y)
{
    return (unsigned long)image.GetRed(x, y) << 16 | image.GetGreen(x, y) << 8 |
           image.GetBlue(x, y);
}
} // namespace

TEST(ZRDashLineDC, ThePatternRunsOnAcrossTheCornerAndRestartsAfterMoveTo)
{
    Canvas canvas(24, 3);
    const unsigned pattern[] = {4, 2};
    {
        ZRDashLine line(canvas.Dc(), pattern, 2);
        line.MoveTo(0, 0);
        line.LineTo(10, 0);
        line.LineTo(20, 0);
        line.MoveTo(0, 2);
        line.LineTo(7, 2);
    }
    const wxImage image = canvas.Image();
    EXPECT_EQ(Row(image, 0), "####..####..####..##....");
    EXPECT_EQ(Row(image, 1), "........................");
    EXPECT_EQ(Row(image, 2), "####..#.................");
}

TEST(ZRBitmapDC, AStretchedBitmapKeepsItsCornerColoursAndFitKeepsTheAspect)
{
    // Rows bottom first: blue, yellow below red, green.
    unsigned char pixels[] = {
        255, 0, 0,   255, 0, 0, 0, 255, 0, 255, 255, 255, // bottom: blue, black, yellow
        0,   0, 255, 255, 0, 0, 0, 255, 0, 255, 0,   255, // top: red, black, green
    };
    ZRBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(3, 2, 32, pixels));
    bitmap.UseHalfToning(false);
    {
        Canvas canvas(6, 4);
        ASSERT_TRUE(bitmap.DrawStretch(&canvas.Dc(), CRect(0, 0, 6, 4)));
        const wxImage image = canvas.Image();
        EXPECT_EQ(Rgb(image, 0, 0), 0xFF0000ul);
        EXPECT_EQ(Rgb(image, 1, 1), 0xFF0000ul);
        EXPECT_EQ(Rgb(image, 5, 0), 0x00FF00ul);
        EXPECT_EQ(Rgb(image, 0, 3), 0x0000FFul);
        EXPECT_EQ(Rgb(image, 5, 3), 0xFFFF00ul);
        EXPECT_EQ(Rgb(image, 2, 0), 0x000000ul);
    }
    {
        // 3 x 2 into 12 x 12: 12 x 8 in the middle, white above and below.
        Canvas canvas(12, 12);
        ASSERT_TRUE(bitmap.DrawFit(&canvas.Dc(), CRect(0, 0, 12, 12), true, true));
        const wxImage image = canvas.Image();
        EXPECT_EQ(Rgb(image, 0, 1), 0xFFFFFFul);
        EXPECT_EQ(Rgb(image, 0, 2), 0xFF0000ul);
        EXPECT_EQ(Rgb(image, 11, 9), 0xFFFF00ul);
        EXPECT_EQ(Rgb(image, 11, 10), 0xFFFFFFul);
    }
}

TEST(ZRBitmapDC, TheDeviceIndependentBitmapDrawsAndIsCutWhenItMayNotShrink)
{
    // 4 x 4, 24 bits: the left half black, the right half white, the centre column pair red.
    ZRBitmapDIB dib;
    std::vector<unsigned char> rows(4 * 4 * 3, 0);
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 4; ++x)
        {
            unsigned char* p = &rows[size_t(y * 4 + x) * 3];
            if (x == 1 || x == 2)
                p[2] = 255; // red
        }
    }
    ASSERT_TRUE(dib.Create(4, 4, 24, rows.data()));
    dib.SetHalftoning(false);
    Canvas canvas(6, 6);
    EXPECT_FALSE(dib.Draw(nullptr));
    ASSERT_TRUE(dib.Draw(&canvas.Dc(), 4u, 4u));
    ASSERT_TRUE(dib.DrawFit(&canvas.Dc(), CRect(0, 0, 2, 2), false, false));
    const wxImage image = canvas.Image();
    // Unscaled at (4, 4), clipped by the canvas.
    EXPECT_EQ(Rgb(image, 4, 4), 0x000000ul);
    EXPECT_EQ(Rgb(image, 5, 5), 0xFF0000ul);
    // Cut: the 2 x 2 centre, all red.
    EXPECT_EQ(Rgb(image, 0, 0), 0xFF0000ul);
    EXPECT_EQ(Rgb(image, 1, 1), 0xFF0000ul);
    EXPECT_EQ(Rgb(image, 2, 2), 0xFFFFFFul);
}
