// Shared helper of the picture tests: test pictures whose every pixel differs.
#pragma once

#include "ZRBitmap.h"

namespace zrtest
{

// A w x h picture from 24-bit rows (bottom row first) where each pixel differs: blue = 10 x,
// green = 20 y, red = 7 (x + y) + 30 (scaled to stay below 256).
ZRBitmap MakePicture(int w, int h);

} // namespace zrtest
