// The data-parallel loops of the styled renderers that run on all processor cores: linear
// light of the captured background, and the byte squaring they share with the texture copies.
#pragma once

#include "ZRDisplayExport.h"

#include <cstddef>
#include <cstdint>

namespace zrdisplay
{

// A colour byte in linear light (gamma 2): trunc(255 · (b / 255)²), so 128 becomes 64, 200
// becomes 156, 255 stays 255 and 1 becomes 0.
ZRDISPLAY_API std::uint8_t LinearLightByte(std::uint8_t b);
// Every byte of the run in linear light, on the calling thread.
ZRDISPLAY_API void LinearizeBytes(std::uint8_t* bytes, std::size_t count);

} // namespace zrdisplay

// Every byte of g_backgroundImage (width × height × 4, alpha included) in linear light, shared
// among the threads of the default OpenMP team in contiguous ranges; returns when all are
// done. An image of no size leaves the loop without work.
ZRDISPLAY_API void LinearizeBackgroundImage();
