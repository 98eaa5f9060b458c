// ZRBitmapDIB: area-weighted resampling in 12-bit fixed point, without the image library.
#include "ZRBitmapDIB.h"

#include "ZRPicture.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace
{

std::size_t RowBytes(unsigned width, int channels)
{
    return channels == 4 ? std::size_t(width) * 4 : (std::size_t(width) * 3 + 3) / 4 * 4;
}

// Every destination pixel is the weighted sum of the source pixels it covers; the weights of
// a row and a column multiply to at most 2^24, so a byte is the sum's top 8 bits.
void Shrink(const unsigned char* src, unsigned sw, unsigned sh, unsigned char* dst, unsigned dw,
            unsigned dh, int channels, const int* wx, const int* wy)
{
    const std::size_t srcRow = RowBytes(sw, channels), dstRow = RowBytes(dw, channels);
    std::vector<uint32_t> current((dw + 1) * channels, 0), next((dw + 1) * channels, 0);
    unsigned dy = 0;
    for (unsigned y = 0; y < sh && dy < dh; ++y)
    {
        const uint32_t fy = uint32_t(wy[2 * y]);
        const int sy = wy[2 * y + 1];
        const unsigned char* p = src + y * srcRow;
        unsigned j = 0;
        for (unsigned x = 0; x < sw; ++x, p += channels)
        {
            const uint32_t fx = uint32_t(wx[2 * x]);
            const int sx = wx[2 * x + 1];
            for (int c = 0; c < channels; ++c)
            {
                const uint32_t v = p[c];
                current[j * channels + c] += fx * fy * v;
                if (sx > 0)
                    current[(j + 1) * channels + c] += uint32_t(sx) * fy * v;
                if (sy > 0)
                {
                    next[j * channels + c] += fx * uint32_t(sy) * v;
                    if (sx > 0)
                        next[(j + 1) * channels + c] += uint32_t(sx) * uint32_t(sy) * v;
                }
            }
            if (sx != 0 && j + 1 < dw)
                ++j;
        }
        if (sy != 0)
        {
            unsigned char* out = dst + dy * dstRow;
            for (unsigned i = 0; i < dw * channels; ++i)
                out[i] = static_cast<unsigned char>(current[i] >> 24);
            std::fill(current.begin(), current.end(), 0);
            std::swap(current, next);
            ++dy;
        }
    }
}

void Enlarge(const unsigned char* src, unsigned sw, unsigned sh, unsigned char* dst, unsigned dw,
             unsigned dh, int channels, const int* wx, const int* wy)
{
    const std::size_t srcRow = RowBytes(sw, channels), dstRow = RowBytes(dw, channels);
    unsigned sy = 0;
    for (unsigned y = 0; y < dh; ++y)
    {
        const uint32_t fy = uint32_t(wy[2 * y]);
        const int gy = wy[2 * y + 1];
        const unsigned char* row0 = src + std::min(sy, sh - 1) * srcRow;
        const unsigned char* row1 = src + std::min(sy + 1, sh - 1) * srcRow;
        unsigned char* out = dst + y * dstRow;
        unsigned sx = 0;
        for (unsigned x = 0; x < dw; ++x, out += channels)
        {
            const uint32_t fx = uint32_t(wx[2 * x]);
            const int gx = wx[2 * x + 1];
            const std::size_t c0 = std::size_t(std::min(sx, sw - 1)) * channels;
            const std::size_t c1 = std::size_t(std::min(sx + 1, sw - 1)) * channels;
            for (int c = 0; c < channels; ++c)
            {
                uint32_t sum = fx * fy * row0[c0 + c];
                if (gx > 0)
                    sum += uint32_t(gx) * fy * row0[c1 + c];
                if (gy > 0)
                {
                    sum += fx * uint32_t(gy) * row1[c0 + c];
                    if (gx > 0)
                        sum += uint32_t(gx) * uint32_t(gy) * row1[c1 + c];
                }
                out[c] = static_cast<unsigned char>(sum >> 24);
            }
            if (gx != 0)
                ++sx;
        }
        if (gy != 0)
            ++sy;
    }
}

struct Weights
{
    std::unique_ptr<int[]> x, y;
};

} // namespace

int* ZRBitmapDIB::CreateCoeffInt(int n, int m, int shrink)
{
    int* coeff = new int[2 * std::size_t(n > 0 ? n : 0)];
    if (n <= 0 || m <= 0)
        return coeff;
    const long long d = shrink ? n : m;
    const int full = shrink ? int((long long)m * 4096 / n) : 4096;
    long long p = 0;
    for (int i = 0; i < n; ++i)
    {
        const long long e = p + m;
        if (e > n)
        {
            coeff[2 * i] = int((n - p) * 4096 / d);
            coeff[2 * i + 1] = int((e - n) * 4096 / d);
            p = e - n;
        }
        else if (e == n)
        {
            coeff[2 * i] = full;
            coeff[2 * i + 1] = -1;
            p = 0;
        }
        else
        {
            coeff[2 * i] = full;
            coeff[2 * i + 1] = 0;
            p = e;
        }
    }
    return coeff;
}

void ZRBitmapDIB::ShrinkDataInt(unsigned char* source, unsigned short sourceWidth,
                                unsigned short sourceHeight, unsigned char* destination,
                                unsigned short width, unsigned short height)
{
    std::unique_ptr<int[]> wx(CreateCoeffInt(sourceWidth, width, 1));
    std::unique_ptr<int[]> wy(CreateCoeffInt(sourceHeight, height, 1));
    Shrink(source, sourceWidth, sourceHeight, destination, width, height, 3, wx.get(), wy.get());
}

void ZRBitmapDIB::ShrinkDataInt32(unsigned char* source, unsigned short sourceWidth,
                                  unsigned short sourceHeight, unsigned char* destination,
                                  unsigned short width, unsigned short height)
{
    std::unique_ptr<int[]> wx(CreateCoeffInt(sourceWidth, width, 1));
    std::unique_ptr<int[]> wy(CreateCoeffInt(sourceHeight, height, 1));
    Shrink(source, sourceWidth, sourceHeight, destination, width, height, 4, wx.get(), wy.get());
}

void ZRBitmapDIB::EnlargeDataInt(unsigned char* source, unsigned short sourceWidth,
                                 unsigned short sourceHeight, unsigned char* destination,
                                 unsigned short width, unsigned short height)
{
    std::unique_ptr<int[]> wx(CreateCoeffInt(width, sourceWidth, 0));
    std::unique_ptr<int[]> wy(CreateCoeffInt(height, sourceHeight, 0));
    Enlarge(source, sourceWidth, sourceHeight, destination, width, height, 3, wx.get(), wy.get());
}

void ZRBitmapDIB::EnlargeDataInt32(unsigned char* source, unsigned short sourceWidth,
                                   unsigned short sourceHeight, unsigned char* destination,
                                   unsigned short width, unsigned short height)
{
    std::unique_ptr<int[]> wx(CreateCoeffInt(width, sourceWidth, 0));
    std::unique_ptr<int[]> wy(CreateCoeffInt(height, sourceHeight, 0));
    Enlarge(source, sourceWidth, sourceHeight, destination, width, height, 4, wx.get(), wy.get());
}

bool ZRBitmapDIB::ScaleBitmap(const ZRBitmapDIB& from, unsigned short width, unsigned short height,
                              ZRBitmapDIB& to)
{
    const int ow = from.m_width, oh = from.m_height;
    if (from.m_section.empty() || width == 0 || height == 0 || ow > 65535 || oh > 65535 ||
        (width < ow && height > oh) || (width > ow && height < oh))
        return false;
    const int bits = from.m_bitsPerPixel < 32 ? 24 : 32;
    std::vector<unsigned char> source = from.Fetch(bits);
    std::vector<unsigned char> destination(RowBytes(width, bits / 8) * height, 0);
    const bool enlarge = width > ow || height > oh;
    const auto sw = static_cast<unsigned short>(ow), sh = static_cast<unsigned short>(oh);
    if (bits == 24)
        (enlarge ? EnlargeDataInt : ShrinkDataInt)(source.data(), sw, sh, destination.data(), width,
                                                   height);
    else
        (enlarge ? EnlargeDataInt32 : ShrinkDataInt32)(source.data(), sw, sh, destination.data(),
                                                       width, height);
    to.Destroy();
    to.m_width = width;
    to.m_height = height;
    to.Store(bits, std::move(destination));
    return true;
}

bool ZRBitmapDIB::ResizeEx(int width, int height)
{
    if (width <= 0 || height <= 0 || m_section.empty())
        return false;
    if (width == m_width && height == m_height)
        return true;
    if (!zr::PictureSizeAllowed(width, height))
        return false;
    ZRBitmapDIB scaled;
    if (!ScaleBitmap(*this, static_cast<unsigned short>(width), static_cast<unsigned short>(height),
                     scaled))
        return false;
    m_section = std::move(scaled.m_section);
    m_width = width;
    m_height = height;
    m_bitsPerPixel = scaled.m_bitsPerPixel;
    return true;
}
