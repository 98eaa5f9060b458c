// ZRBitmapDIB operations that take a colour value.
#include "ZRBitmapDIB.h"

#include "BitmapBytes.h"
#include "ZRColor.h"

bool ZRBitmapDIB::Rotate(double angle, const ZRColor& background)
{
    const unsigned char rgb[3] = {zr::ColorByte(background.r), zr::ColorByte(background.g),
                                  zr::ColorByte(background.b)};
    return RotateBytes(angle, rgb);
}

bool ZRBitmapDIB::AlphaBlend(const ZRColor& color)
{
    return AlphaBlendColor(color.r, color.g, color.b);
}
