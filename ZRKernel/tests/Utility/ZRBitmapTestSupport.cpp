// Shared helper of the picture tests: test pictures whose every pixel differs.
#include "ZRBitmapTestSupport.h"

#include <cstddef>
#include <vector>

namespace zrtest
{

ZRBitmap MakePicture(int w, int h)
{
    std::vector<unsigned char> rows(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            unsigned char* p = rows.data() + (std::size_t(y) * w + x) * 3;
            p[0] = static_cast<unsigned char>((10 * x) % 256);
            p[1] = static_cast<unsigned char>((20 * y) % 256);
            p[2] = static_cast<unsigned char>((7 * (x + y) + 30) % 256);
        }
    ZRBitmap bitmap;
    bitmap.Create(w, h, 24, rows.data());
    return bitmap;
}

} // namespace zrtest
