// ZRBitmap operations that take a colour value.
#include "ZRBitmap.h"

#include "BitmapBytes.h"
#include "ZRColor.h"

bool ZRBitmap::FillBackground(const ZRColor& color)
{
    const unsigned char bgra[4] = {zr::ColorByte(color.b), zr::ColorByte(color.g),
                                   zr::ColorByte(color.r), zr::ColorByte(color.a)};
    return FillBackgroundBytes(bgra);
}

bool ZRBitmap::AlphaBlend(const ZRColor& color, unsigned char* mask)
{
    return AlphaBlendColor(color.r, color.g, color.b, mask);
}

bool ZRBitmap::Rotate(double angle, const ZRColor& background)
{
    const unsigned char rgb[3] = {zr::ColorByte(background.r), zr::ColorByte(background.g),
                                  zr::ColorByte(background.b)};
    return RotateBytes(angle, rgb);
}

bool ZRBitmap::GetAutoCropRect(CRect& out, const ZRColor& background, int tolerance)
{
    return AutoCropRectBytes(out, zr::ColorByte(background.r), zr::ColorByte(background.g),
                             zr::ColorByte(background.b), tolerance);
}
