// ZRBitmap operations that take a colour value.
#include "ZRBitmap.h"

#include "ZRColor.h"

namespace
{
// A colour component as a byte: times 255 in single precision, truncated, low 8 bits kept.
unsigned char Byte(float c)
{
    return static_cast<unsigned char>(static_cast<long long>(c * 255.0f));
}
} // namespace

bool ZRBitmap::FillBackground(const ZRColor& color)
{
    const unsigned char bgra[4] = {Byte(color.b), Byte(color.g), Byte(color.r), Byte(color.a)};
    return FillBackgroundBytes(bgra);
}

bool ZRBitmap::AlphaBlend(const ZRColor& color, unsigned char* mask)
{
    return AlphaBlendColor(color.r, color.g, color.b, mask);
}

bool ZRBitmap::Rotate(double angle, const ZRColor& background)
{
    const unsigned char rgb[3] = {Byte(background.r), Byte(background.g), Byte(background.b)};
    return RotateBytes(angle, rgb);
}

bool ZRBitmap::GetAutoCropRect(CRect& out, const ZRColor& background, int tolerance)
{
    return AutoCropRectBytes(out, Byte(background.r), Byte(background.g), Byte(background.b),
                             tolerance);
}
