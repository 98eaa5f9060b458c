// Device-independent bitmap blocks as the clipboard holds them.
#include "ZRClipboardDib.h"

#include "WinGdiTypes.h"
#include "ZRClipboard.h"
#include "ZRPicture.h"

#include <cstdint>
#include <cstring>

namespace zr
{
namespace
{
void Put(std::vector<unsigned char>& out, std::size_t at, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

uint32_t Get(const unsigned char* p, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= uint32_t(p[i]) << (8 * i);
    return v;
}
} // namespace

std::vector<unsigned char> MakeClipboardDib(int width, int height, long ppmX, long ppmY,
                                            const unsigned char* pixels)
{
    const std::size_t imageBytes = std::size_t(width) * height * 4;
    std::vector<unsigned char> block(40 + imageBytes, 0);
    Put(block, 0, 40, 4);
    Put(block, 4, uint32_t(width), 4);
    Put(block, 8, uint32_t(height), 4);
    Put(block, 12, 1, 2);
    Put(block, 14, 32, 2);
    Put(block, 16, 0, 4);
    Put(block, 20, uint32_t(imageBytes), 4);
    Put(block, 24, uint32_t(ppmX), 4);
    Put(block, 28, uint32_t(ppmY), 4);
    std::memcpy(block.data() + 40, pixels, imageBytes);
    return block;
}

bool ParseClipboardDib(const std::vector<unsigned char>& block, int& width, int& height,
                       std::vector<unsigned char>& pixels)
{
    if (block.size() < 40)
        return false;
    const unsigned char* h = block.data();
    const uint32_t headerSize = Get(h, 4);
    const int32_t w = int32_t(Get(h + 4, 4)), rawHeight = int32_t(Get(h + 8, 4));
    const unsigned bits = Get(h + 14, 2), compression = Get(h + 16, 4);
    const uint32_t colours = Get(h + 32, 4);
    if (headerSize < 40 || headerSize > block.size() || compression != 0 ||
        (bits != 24 && bits != 32) || rawHeight == INT32_MIN)
        return false;
    const int32_t hgt = rawHeight < 0 ? -rawHeight : rawHeight;
    if (!PictureSizeAllowed(w, hgt) || colours > 256)
        return false;
    const std::size_t stride = ((std::size_t(w) * bits + 31) / 32) * 4;
    const std::size_t offset = std::size_t(headerSize) + std::size_t(colours) * 4;
    if (offset > block.size() || (block.size() - offset) / stride < std::size_t(hgt))
        return false;
    pixels.assign(std::size_t(w) * hgt * 4, 0);
    for (int y = 0; y < hgt; ++y)
    {
        // Negative heights are top-down blocks.
        const unsigned char* src =
            block.data() + offset + stride * (rawHeight < 0 ? hgt - 1 - y : y);
        unsigned char* dst = pixels.data() + std::size_t(y) * w * 4;
        for (int x = 0; x < w; ++x, dst += 4, src += bits / 8)
        {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
            dst[3] = bits == 32 ? src[3] : 0;
        }
    }
    width = w;
    height = hgt;
    return true;
}

bool ReadClipboardDib(unsigned format, int& width, int& height,
                      std::vector<unsigned char>& pixels)
{
    if (format != CF_BITMAP && format != CF_DIB)
        return false;
    ClipboardService* service = GetClipboardService();
    std::vector<unsigned char> block;
    return service && service->GetBitmap(block) &&
           ParseClipboardDib(block, width, height, pixels);
}

} // namespace zr
