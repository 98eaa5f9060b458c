// Scope: materials painted into a device context over a wx memory context: swatches of
// texture and colour materials, and texture tiles placed as the material covers a world
// rectangle (offsets, clipping, degenerate rectangles), read back from the bitmap's pixels.
#include "CDC.h"
#include "CRect.h"
#include "ZRBitmapDIB.h"
#include "ZRMaterial.h"
#include "ZRRect.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace
{

// A canvas of 100 x 100 pixels filled grey, with the device context over it.
class Canvas
{
public:
    Canvas() : m_bitmap(100, 100, 24)
    {
        m_memory.SelectObject(m_bitmap);
        m_memory.SetBackground(wxBrush(wxColour(128, 128, 128)));
        m_memory.Clear();
        m_dc.m_pWxDC = &m_memory;
    }
    CDC* DC() { return &m_dc; }
    wxImage Picture()
    {
        m_memory.SelectObject(wxNullBitmap);
        wxImage image = m_bitmap.ConvertToImage();
        m_memory.SelectObject(m_bitmap);
        return image;
    }

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_memory;
    CDC m_dc;
};

bool IsColour(const wxImage& image, int x, int y, int r, int g, int b)
{
    return std::abs(image.GetRed(x, y) - r) < 30 && std::abs(image.GetGreen(x, y) - g) < 30 &&
           std::abs(image.GetBlue(x, y) - b) < 30;
}

// A 2 x 2 picture: red top left, blue elsewhere.
ZRBitmapDIB QuarterPicture()
{
    // 24-bit rows bottom first, blue, green, red.
    unsigned char rows[] = {255, 0, 0, 255, 0, 0, 0, 0, 255, 255, 0, 0};
    ZRBitmapDIB picture;
    picture.Create(2, 2, 24, rows);
    return picture;
}

TEST(MaterialDC, SwatchesOfTextureAndColourMaterials)
{
    Canvas canvas;
    ZRMaterial colour(ZRString("paint"), ZRColor(0.0f, 1.0f, 0.0f, 1.0f));
    const CRect area(10, 10, 30, 30);
    EXPECT_TRUE(colour.SetMaterialToDC(canvas.DC(), &area, false));
    ZRMaterial texture;
    texture.SetTexturePath(ZRString("missing.jpg"));
    const CRect other(50, 50, 70, 70);
    EXPECT_FALSE(texture.SetMaterialToDC(canvas.DC(), &other, true));
    wxImage image = canvas.Picture();
    EXPECT_TRUE(IsColour(image, 20, 20, 0, 255, 0));
    EXPECT_TRUE(IsColour(image, 60, 60, 255, 255, 255)); // filled white all the same
    EXPECT_TRUE(IsColour(image, 40, 40, 128, 128, 128));

    // With a bitmap the picture is fitted into the rectangle.
    ZRMaterial tiled;
    tiled.SetTextureBitmap(QuarterPicture());
    const CRect swatch(0, 0, 40, 20);
    EXPECT_TRUE(tiled.SetMaterialToDC(canvas.DC(), &swatch, false));
    image = canvas.Picture();
    EXPECT_TRUE(IsColour(image, 12, 4, 255, 0, 0));     // centred 20 x 20: red quarter
    EXPECT_TRUE(IsColour(image, 25, 15, 0, 0, 255));    // blue quarter
    EXPECT_TRUE(IsColour(image, 5, 15, 255, 255, 255)); // white beside the picture
}

TEST(MaterialDC, TilesLandWhereTheMaterialCoversTheWorld)
{
    ZRMaterial material;
    material.SetTextureBitmap(QuarterPicture());
    material.SetScaleU(100); // one repeat per centimetre
    material.SetScaleV(100);
    {
        // Four repeats over 80 pixels: tiles of 20, the bottom row starting at y = 60.
        Canvas canvas;
        EXPECT_TRUE(material.MapBitmapToDC(material.GetTextureBitmap(), canvas.DC(),
                                           ZRRect(0, 0, 4, 4), CRect(0, 0, 80, 80)));
        const wxImage image = canvas.Picture();
        for (int tx = 0; tx < 4; ++tx)
            for (int ty = 0; ty < 4; ++ty)
            {
                EXPECT_TRUE(IsColour(image, tx * 20 + 5, ty * 20 + 5, 255, 0, 0)) << tx << ty;
                EXPECT_TRUE(IsColour(image, tx * 20 + 15, ty * 20 + 15, 0, 0, 255)) << tx << ty;
            }
        EXPECT_TRUE(IsColour(image, 90, 90, 128, 128, 128)); // outside the device rectangle
    }
    {
        // A quarter repeat of offset moves the columns 5 pixels right; the rectangle clips.
        material.SetOffsetU(0.25);
        Canvas canvas;
        EXPECT_TRUE(material.MapBitmapToDC(material.GetTextureBitmap(), canvas.DC(),
                                           ZRRect(0, 0, 4, 4), CRect(0, 0, 80, 80)));
        const wxImage image = canvas.Picture();
        EXPECT_TRUE(IsColour(image, 9, 5, 255, 0, 0));
        EXPECT_TRUE(IsColour(image, 2, 5, 0, 0, 255));
        EXPECT_TRUE(IsColour(image, 29, 5, 255, 0, 0));
        EXPECT_TRUE(IsColour(image, 85, 5, 128, 128, 128));
        material.SetOffsetU(0);
    }
    {
        // A world rectangle without width paints nothing.
        Canvas canvas;
        EXPECT_FALSE(material.MapBitmapToDC(material.GetTextureBitmap(), canvas.DC(),
                                            ZRRect(2, 0, 2, 4), CRect(0, 0, 80, 80)));
        EXPECT_FALSE(
            material.MapBitmapToDC(nullptr, canvas.DC(), ZRRect(0, 0, 4, 4), CRect(0, 0, 80, 80)));
        const wxImage image = canvas.Picture();
        for (int y = 0; y < 100; y += 9)
            for (int x = 0; x < 100; x += 9)
                ASSERT_TRUE(IsColour(image, x, y, 128, 128, 128)) << x << "," << y;
    }
}

} // namespace
