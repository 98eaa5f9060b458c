// The wrapped texel look-up of a processor-side texture copy.
#include "TextureImage.h"

#include "ZRColor.h"

#include <cstddef>

namespace
{

// (int)(size * coordinate), with coordinates far outside the image (or NaN) held to a range
// the conversion can take; wrapping gives those their cell as for any other value.
int TexelCoordinate(float coordinate, int size)
{
    const float position = static_cast<float>(size) * coordinate;
    if (!(position > -1.0e9f))
        return -1000000000;
    if (position > 1.0e9f)
        return 1000000000;
    return static_cast<int>(position);
}

// A coordinate of any sign modulo size: negative ones count back from the end.
int WrapTexel(int x, int size)
{
    return x < 0 ? size + (x + 1) % size - 1 : x % size;
}

int WrapTexelIndex(int x, int size, unsigned mode)
{
    switch (mode)
    {
    case TextureImage::WrapRepeat:
        return WrapTexel(x, size);
    case TextureImage::WrapMirror:
        x = WrapTexel(x, 2 * size);
        return x >= size ? 2 * size - x - 1 : x;
    default:
        // Clamp, and every mode that is not one of the three.
        return x < 0 ? 0 : (x >= size ? size - 1 : x);
    }
}

} // namespace

ZRColor TextureImage::Sample(float u, float v) const
{
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return ZRColor(1.0f, 1.0f, 1.0f, 1.0f);
    const int x = WrapTexelIndex(TexelCoordinate(u, width), width, wrapU);
    const int y = WrapTexelIndex(TexelCoordinate(v, height), height, wrapV);
    const std::uint8_t* texel =
        pixels.data() + (static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * y) * 4;
    return ZRColor(texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f);
}
