// ZRBitmapDIB operations that take a colour value.
#include "ZRBitmapDIB.h"

#include "ZRColor.h"

bool ZRBitmapDIB::Rotate(double angle, const ZRColor& background)
{
    // A colour component as a byte: times 255 in single precision, truncated.
    auto byte = [](float c)
    { return static_cast<unsigned char>(static_cast<long long>(c * 255.0f)); };
    const unsigned char rgb[3] = {byte(background.r), byte(background.g), byte(background.b)};
    return RotateBytes(angle, rgb);
}

bool ZRBitmapDIB::AlphaBlend(const ZRColor& color)
{
    return AlphaBlendColor(color.r, color.g, color.b);
}
