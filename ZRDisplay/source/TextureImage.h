// The processor-side copy of one material texture, read by hit shading on the ray threads.
#pragma once

#include "ZRDisplayExport.h"

#include <cstdint>
#include <vector>

class ZRColor;

// Texels are RGBA bytes, row after row, already squared into linear light.
struct TextureImage
{
    // Wrap modes per axis.
    enum : unsigned
    {
        WrapRepeat = 0,
        WrapClamp = 1,
        WrapMirror = 2,
    };

    // The GL texture name the copy was read from (the cache's key).
    std::uint32_t name = 0;
    int width = 0;
    int height = 0;
    unsigned wrapU = WrapRepeat;
    unsigned wrapV = WrapRepeat;
    std::vector<std::uint8_t> pixels;

    // The texel at (u, v), 0..1 across the image, wrapped per axis by its mode (an unknown
    // mode clamps), each byte divided by 255, alpha included. An image without texels (no
    // size, or fewer bytes than its size needs) answers opaque white.
    ZRDISPLAY_API ZRColor Sample(float u, float v) const;
};
