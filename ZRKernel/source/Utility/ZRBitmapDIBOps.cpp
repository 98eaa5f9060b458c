// ZRBitmapDIB: alpha operations, geometry through the image library, crop and auto-crop.
#include "ZRBitmapDIB.h"

#include "BitmapBytes.h"
#include "ZRBitmapLog.h"
#include "ZRMagick.h"
#include "ZRPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

using zr::TruncByte;

enum MagickKind
{
    kRotate,
    kResize,
    kMirror
};

} // namespace

void ZRBitmapDIB::InitAlphaTable()
{
    m_alphaTable.resize(256 * 256);
    for (int a = 0; a < 256; ++a)
        for (int v = 0; v < 256; ++v)
        {
            const float t = (v / 255.0f) * (a / 255.0f) * 255.0f;
            m_alphaTable[a * 256 + v] =
                static_cast<unsigned char>(std::clamp(static_cast<int>(t), 0, 255));
        }
}

void ZRBitmapDIB::DeleteAlphaTable()
{
    m_alphaTable.clear();
    m_alphaTable.shrink_to_fit();
}

unsigned char* ZRBitmapDIB::AlphaLookupPointer(int a)
{
    if (m_alphaTable.empty())
        InitAlphaTable();
    return m_alphaTable.data() + std::clamp(a, 0, 255) * 256;
}

unsigned char ZRBitmapDIB::AlphaBlendPixel(unsigned char alpha, unsigned char source,
                                           unsigned char destination)
{
    const int v = AlphaLookupPointer(alpha)[source] + AlphaLookupPointer(255 - alpha)[destination];
    return static_cast<unsigned char>(std::min(255, v));
}

void ZRBitmapDIB::AlphaBlendPixel(unsigned char alpha, const unsigned char* source,
                                  unsigned char* destination)
{
    for (int k = 0; k < 3; ++k)
        destination[k] = AlphaBlendPixel(alpha, source[k], destination[k]);
}

bool ZRBitmapDIB::AlphaBlend(ZRBitmapDIB& other)
{
    if (this == &other || other.m_width != m_width || other.m_height != m_height ||
        !other.BeginPixelAccess())
        return false;
    if (!BeginPixelAccess())
    {
        other.EndPixelAccess(false);
        return false;
    }
    InitAlphaTable();
    const unsigned char* src = other.m_pixels.data();
    unsigned char* dst = m_pixels.data();
    const std::size_t count = std::size_t(m_width) * m_height;
    for (std::size_t i = 0; i < count; ++i)
        AlphaBlendPixel(src[i * 4 + 3], src + i * 4, dst + i * 4);
    DeleteAlphaTable();
    other.EndPixelAccess(false);
    return EndPixelAccess(true);
}

bool ZRBitmapDIB::AlphaBlend(unsigned long color, unsigned char* mask, unsigned maskSize)
{
    if (!mask || maskSize < unsigned(m_width) * unsigned(m_height) || !BeginPixelAccess())
        return false;
    InitAlphaTable();
    const unsigned char source[3] = {static_cast<unsigned char>(color),
                                     static_cast<unsigned char>(color >> 8),
                                     static_cast<unsigned char>(color >> 16)};
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            // The mask's rows count from the top, the buffer's from the bottom.
            const unsigned char alpha = mask[x + std::size_t(y) * m_width];
            AlphaBlendPixel(alpha, source, &GetPixels(x, y)->rgbBlue);
        }
    DeleteAlphaTable();
    return EndPixelAccess(true);
}

bool ZRBitmapDIB::AlphaBlendColor(float r, float g, float b)
{
    if (!BeginPixelAccess())
        return false;
    unsigned char* px = m_pixels.data();
    const long long count = (long long)m_width * m_height;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
    {
        unsigned char* q = px + i * 4;
        const double e = q[3] / 255.0, f = 1.0 - e;
        q[2] = TruncByte(r * 255.0 * f + q[2] * e);
        q[1] = TruncByte(g * 255.0 * f + q[1] * e);
        q[0] = TruncByte(b * 255.0 * f + q[0] * e);
        q[3] = 255;
    }
    return EndPixelAccess(true);
}

bool ZRBitmapDIB::ReplaceAlpha(ZRBitmapDIB& other)
{
    if (this == &other)
        return !m_section.empty();
    if (other.m_width != m_width || other.m_height != m_height || !other.BeginPixelAccess())
        return false;
    if (!BeginPixelAccess())
    {
        other.EndPixelAccess(false);
        return false;
    }
    const unsigned char* src = other.m_pixels.data();
    unsigned char* px = m_pixels.data();
    const long long count = (long long)m_width * m_height;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
        px[i * 4 + 3] = src[i * 4 + 3];
    other.EndPixelAccess(false);
    return EndPixelAccess(true);
}

bool ZRBitmapDIB::ReplaceAlpha(double a)
{
    if (!BeginPixelAccess())
        return false;
    const unsigned char value = TruncByte(a * 255.0);
    unsigned char* px = m_pixels.data();
    const long long count = (long long)m_width * m_height;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
        px[i * 4 + 3] = value;
    return EndPixelAccess(true);
}

bool ZRBitmapDIB::MultiplyAlpha(double f)
{
    if (!BeginPixelAccess())
        return false;
    unsigned char* px = m_pixels.data();
    const long long count = (long long)m_width * m_height;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
        px[i * 4 + 3] = TruncByte(px[i * 4 + 3] * f);
    return EndPixelAccess(true);
}

bool ZRBitmapDIB::InverseAlpha()
{
    if (!BeginPixelAccess())
        return false;
    unsigned char* px = m_pixels.data();
    const long long count = (long long)m_width * m_height;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
        px[i * 4 + 3] = 255 - px[i * 4 + 3];
    return EndPixelAccess(true);
}

bool ZRBitmapDIB::PreComputeAlpha()
{
    if (!BeginPixelAccess())
        return false;
    unsigned char* px = m_pixels.data();
    const long long count = (long long)m_width * m_height;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
    {
        unsigned char* q = px + i * 4;
        const double x = q[3] / 255.0;
        q[0] = TruncByte(q[0] * x);
        q[1] = TruncByte(q[1] * x);
        q[2] = TruncByte(q[2] * x);
    }
    return EndPixelAccess(true);
}

bool ZRBitmapDIB::MagickOperation(int kind, double a, double b, bool flag, const unsigned char* rgb)
{
    if (!BeginPixelAccess())
        return false;
    try
    {
        // 32-bit pixels carry alpha; shallower ones were fetched with a fourth byte of 0,
        // which reads as opaque.
        zr::Picture picture;
        if (!picture.Allocate(m_width, m_height, 0))
            throw Magick::ErrorResourceLimit("not enough memory for the picture");
        std::memcpy(picture.pixels.data(), m_pixels.data(), picture.pixels.size());
        picture.matte = true;
        if (m_bitsPerPixel == 32)
            for (std::size_t i = 3; i < picture.pixels.size(); i += 4)
                picture.pixels[i] = 255 - picture.pixels[i];
        Magick::Image image = zr::PictureToImage(picture, false);
        if (kind == kRotate)
        {
            image.backgroundColor(Magick::ColorRGB(rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0));
            image.rotate(a * 57.29577951308232);
        }
        else if (kind == kResize)
        {
            Magick::Geometry size(static_cast<size_t>(a), static_cast<size_t>(b));
            size.aspect(!flag);
            image.scale(size);
        }
        else
        {
            if (a != 0)
                image.flip();
            if (b != 0)
                image.flop();
        }
        zr::Picture result;
        zr::ImageToPicture(image, false, result);
        EndPixelAccess(false);
        m_width = result.width;
        m_height = result.height;
        m_pixels = std::move(result.pixels);
        for (std::size_t i = 3; i < m_pixels.size(); i += 4)
            m_pixels[i] = 255 - m_pixels[i];
        m_accessOpen = true;
        return EndPixelAccess(true);
    }
    catch (Magick::Exception& e)
    {
        ZR_BITMAP_LOG("Magick::Error: %s\n", e.what());
        EndPixelAccess(false);
        return false;
    }
}

bool ZRBitmapDIB::RotateBytes(double angle, const unsigned char rgb[3])
{
    if (angle == 0.0)
        return true;
    return MagickOperation(kRotate, angle, 0, false, rgb);
}

bool ZRBitmapDIB::Resize(int width, int height, bool keepAspect)
{
    if (width < 1 || height < 1)
        return true;
    return MagickOperation(kResize, width, height, keepAspect, nullptr);
}

bool ZRBitmapDIB::Resize(int size)
{
    return Resize(size, size, true);
}

bool ZRBitmapDIB::Mirror(bool topToBottom, bool leftToRight)
{
    if (!topToBottom && !leftToRight)
        return true;
    return MagickOperation(kMirror, topToBottom, leftToRight, false, nullptr);
}

bool ZRBitmapDIB::Crop(const CRect& rect)
{
    if (m_section.empty() || rect.Width() <= 0 || rect.Height() <= 0 ||
        !zr::PictureSizeAllowed(rect.Width(), rect.Height()))
        return false;
    const int bytes = m_bitsPerPixel / 8;
    const std::size_t stride = ((std::size_t(m_width) * m_bitsPerPixel + 31) / 32) * 4;
    const std::size_t newStride = ((std::size_t(rect.Width()) * m_bitsPerPixel + 31) / 32) * 4;
    std::vector<unsigned char> section(newStride * rect.Height(), 0);
    // Picture row r (from the top) is section row height - 1 - r.
    const int x0 = std::max<int>(rect.left, 0), x1 = std::min<int>(rect.right, m_width);
    for (int r = std::max<int>(rect.top, 0); r < std::min<int>(rect.bottom, m_height) && x1 > x0;
         ++r)
    {
        const unsigned char* src = m_section.data() + (m_height - 1 - r) * stride + x0 * bytes;
        unsigned char* dst =
            section.data() + (rect.bottom - 1 - r) * newStride + (x0 - rect.left) * bytes;
        std::memcpy(dst, src, std::size_t(x1 - x0) * bytes);
    }
    m_section = std::move(section);
    m_width = rect.Width();
    m_height = rect.Height();
    return true;
}

bool ZRBitmapDIB::GetAutoCropRect(CRect& out, unsigned long color, int tolerance)
{
    if (!BeginPixelAccess())
        return false;
    out = CRect(0, 0, m_width, m_height);
    const int red = int(color & 0xff), green = int((color >> 8) & 0xff),
              blue = int((color >> 16) & 0xff);
    auto differs = [&](int x, int y)
    {
        const RGBQUAD* q = GetPixels(x, y);
        return std::abs(q->rgbRed - red) > tolerance || std::abs(q->rgbGreen - green) > tolerance ||
               std::abs(q->rgbBlue - blue) > tolerance;
    };
    auto columnDiffers = [&](int x)
    {
        for (int y = 0; y < m_height; ++y)
            if (differs(x, y))
                return true;
        return false;
    };
    auto rowDiffers = [&](int y)
    {
        for (int x = 0; x < m_width; ++x)
            if (differs(x, y))
                return true;
        return false;
    };
    const CRect whole(0, 0, m_width, m_height);
    int left = 0;
    while (left < m_width && !columnDiffers(left))
        ++left;
    if (left < m_width)
    {
        int right = m_width - 1;
        while (right > left && !columnDiffers(right))
            --right;
        int top = 0;
        while (top < m_height - 1 && !rowDiffers(top))
            ++top;
        int bottom = m_height - 1;
        while (bottom > top && !rowDiffers(bottom))
            --bottom;
        const CRect found(left, top, right + 1, bottom + 1);
        if (!found.IsRectEmpty() && found != whole)
            out = found;
    }
    EndPixelAccess(false);
    return true;
}

bool ZRBitmapDIB::AutoCrop(unsigned long color, int tolerance, CRect* out)
{
    CRect rect(0, 0, m_width, m_height);
    if (out)
        *out = rect;
    if (!GetAutoCropRect(rect, color, tolerance))
        return false;
    if (out)
        *out = rect;
    return Crop(rect);
}
