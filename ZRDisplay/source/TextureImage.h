// The processor-side copy of one material texture, read by hit shading on the ray threads.
#pragma once

#include <cstdint>
#include <vector>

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
};
