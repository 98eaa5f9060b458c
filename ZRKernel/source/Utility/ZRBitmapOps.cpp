// ZRBitmap: pixel operations, geometry through the image library, mip levels and drawing.
#include "ZRBitmap.h"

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

// The picture's part given in stored rows, clipped to the picture; empty when outside.
bool CopyRegion(const zr::Picture& from, int x, int y, int w, int h, zr::Picture& to)
{
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, from.width), y1 = std::min(y + h, from.height);
    if (x1 <= x0 || y1 <= y0)
        return false;
    to.matte = from.matte;
    to.magick = from.magick;
    to.unit = from.unit;
    to.densityX = from.densityX;
    to.densityY = from.densityY;
    if (!to.Allocate(x1 - x0, y1 - y0, 0))
        return false;
    for (int row = y0; row < y1; ++row)
        std::memcpy(to.Row(row - y0), from.Row(row) + std::size_t(x0) * 4,
                    std::size_t(x1 - x0) * 4);
    return true;
}

// The image library's result, keeping the picture's own format and resolution.
zr::Picture FromImage(const Magick::Image& image, const zr::Picture& like)
{
    zr::Picture result;
    zr::ImageToPicture(image, false, result);
    result.magick = like.magick;
    result.unit = like.unit;
    result.densityX = like.densityX;
    result.densityY = like.densityY;
    return result;
}

// An opaque picture of even sides halved by averaging each 2x2 block, rounding halves up:
// what the image library's scaling gives for it at 16 bits per sample and back, without the
// round trip. Other pictures (odd sides, opacity) go through the library.
bool HalveOpaqueBoxes(const zr::Picture& source, zr::Picture& out)
{
    if (source.matte || source.width % 2 != 0 || source.height % 2 != 0)
        return false;
    zr::Picture half;
    if (!half.Allocate(source.width / 2, source.height / 2, 0))
        return false;
    for (int y = 0; y < half.height; ++y)
    {
        const unsigned char* a = source.Row(2 * y);
        const unsigned char* b = source.Row(2 * y + 1);
        unsigned char* o = half.Row(y);
        for (int x = 0; x < half.width; ++x, a += 8, b += 8, o += 4)
            for (int c = 0; c < 3; ++c)
                o[c] = static_cast<unsigned char>((a[c] + a[c + 4] + b[c] + b[c + 4] + 2) >> 2);
    }
    half.matte = false;
    half.magick = source.magick;
    half.unit = source.unit;
    half.densityX = source.densityX;
    half.densityY = source.densityY;
    out = std::move(half);
    return true;
}

} // namespace

bool ZRBitmap::FillBackgroundBytes(const unsigned char bgra[4])
{
    if (IsEmpty())
        return false;
    zr::Picture& p = Writable();
    const long long count = (long long)p.width * p.height;
    unsigned char* px = p.pixels.data();
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
        std::memcpy(px + i * 4, bgra, 4);
    return true;
}

bool ZRBitmap::FillBackground(ZRBitmap& pattern)
{
    if (IsEmpty() || pattern.IsEmpty())
        return false;
    pattern.SetMatte(false);
    const zr::Picture pat = *pattern.m_picture;
    zr::Picture& p = Writable();
    const std::size_t patRow = std::size_t(pat.width) * 4;
    for (int y = 0; y < p.height; ++y)
    {
        const unsigned char* src = pat.Row(y % pat.height);
        unsigned char* dst = p.Row(y);
        for (int x = 0; x < p.width; x += pat.width)
            std::memcpy(dst + std::size_t(x) * 4, src,
                        std::min(patRow, std::size_t(p.width - x) * 4));
    }
    return true;
}

bool ZRBitmap::ReplaceAlpha(ZRBitmap& other)
{
    if (IsEmpty() || GetWidth() != other.GetWidth() || GetHeight() != other.GetHeight())
        return false;
    const std::shared_ptr<zr::Picture> keep = other.m_picture;
    const unsigned char* src = keep->pixels.data();
    zr::Picture& p = Writable();
    unsigned char* px = p.pixels.data();
    const long long count = (long long)p.width * p.height;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
        px[i * 4 + 3] = src[i * 4 + 3];
    return true;
}

bool ZRBitmap::ReplaceAlpha(double a)
{
    if (IsEmpty())
        return false;
    zr::Picture& p = Writable();
    const unsigned char value = TruncByte(a * 255.0);
    unsigned char* px = p.pixels.data();
    const long long count = (long long)p.width * p.height;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
        px[i * 4 + 3] = value;
    return true;
}

bool ZRBitmap::MultiplyAlpha(double f)
{
    if (IsEmpty())
        return false;
    zr::Picture& p = Writable();
    unsigned char* px = p.pixels.data();
    const long long count = (long long)p.width * p.height;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
        px[i * 4 + 3] = TruncByte(255.0 - (255.0 - px[i * 4 + 3]) * f);
    return true;
}

bool ZRBitmap::PreComputeAlpha()
{
    if (IsEmpty())
        return false;
    zr::Picture& p = Writable();
    unsigned char* px = p.pixels.data();
    const long long count = (long long)p.width * p.height;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
    {
        unsigned char* q = px + i * 4;
        const double x = q[3] / 255.0;
        q[0] = TruncByte(q[0] * x);
        q[1] = TruncByte(q[1] * x);
        q[2] = TruncByte(q[2] * x);
    }
    return true;
}

bool ZRBitmap::InverseAlpha()
{
    if (IsEmpty())
        return false;
    zr::Picture& p = Writable();
    for (std::size_t i = 3; i < p.pixels.size(); i += 4)
        p.pixels[i] = 255 - p.pixels[i];
    return true;
}

bool ZRBitmap::AlphaBlend(ZRBitmap& other)
{
    if (IsEmpty() || GetWidth() != other.GetWidth() || GetHeight() != other.GetHeight())
        return false;
    const std::shared_ptr<zr::Picture> keep = other.m_picture;
    const unsigned char* src = keep->pixels.data();
    zr::Picture& p = Writable();
    unsigned char* px = p.pixels.data();
    const long long count = (long long)p.width * p.height;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
    {
        const unsigned char* o = src + i * 4;
        unsigned char* q = px + i * 4;
        const double t = 1.0 - o[3] / 255.0, s = 1.0 - t;
        for (int k = 0; k < 4; ++k)
            q[k] = TruncByte(o[k] * s + q[k] * t);
    }
    return true;
}

bool ZRBitmap::AlphaBlendColor(float r, float g, float b, const unsigned char* mask)
{
    if (IsEmpty() || !mask)
        return false;
    zr::Picture& p = Writable();
    unsigned char* px = p.pixels.data();
    const long long count = (long long)p.width * p.height;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
    {
        unsigned char* q = px + i * 4;
        const double t = 1.0 - mask[i] / 255.0, s = 1.0 - t;
        q[2] = TruncByte(r * s * 255.0 + q[2] * t);
        q[1] = TruncByte(g * s * 255.0 + q[1] * t);
        q[0] = TruncByte(b * s * 255.0 + q[0] * t);
        q[3] = 0;
    }
    DestroyMipMaps();
    return true;
}

bool ZRBitmap::Scale(int width, int height, bool keepAspect, bool sample)
{
    if (width < 1 || height < 1 || IsEmpty())
        return false;
    try
    {
        Magick::Image image = zr::PictureToImage(*m_picture, false);
        Magick::Geometry size(width, height);
        size.aspect(!keepAspect);
        if (sample)
            image.sample(size);
        else
            image.scale(size);
        return SetPicture(FromImage(image, *m_picture));
    }
    catch (Magick::Exception& e)
    {
        ZR_BITMAP_LOG("Magick::Error: %s\n", e.what());
        return false;
    }
}

bool ZRBitmap::Resize(int width, int height, bool keepAspect)
{
    return Scale(width, height, keepAspect, false);
}

bool ZRBitmap::Resize(int size)
{
    return Resize(size, size, true);
}

bool ZRBitmap::FastResize(int width, int height, bool keepAspect)
{
    return Scale(width, height, keepAspect, true);
}

bool ZRBitmap::RotateBytes(double angle, const unsigned char rgb[3])
{
    if (angle == 0.0)
        return true;
    if (IsEmpty())
        return false;
    try
    {
        Magick::Image image = zr::PictureToImage(*m_picture, false);
        // The image holds the true colours, so the corners take the colour as given.
        image.backgroundColor(Magick::ColorRGB(rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0));
        image.rotate(angle * 57.29577951308232);
        return SetPicture(FromImage(image, *m_picture));
    }
    catch (Magick::Exception& e)
    {
        ZR_BITMAP_LOG("Magick::Error: %s\n", e.what());
        return false;
    }
}

bool ZRBitmap::Mirror(bool topToBottom, bool leftToRight)
{
    if (!topToBottom && !leftToRight)
        return true;
    if (IsEmpty())
        return false;
    zr::Picture& p = Writable();
    const std::size_t rowBytes = std::size_t(p.width) * 4;
    if (topToBottom)
    {
        std::vector<unsigned char> row(rowBytes);
        for (int y = 0; y < p.height / 2; ++y)
        {
            std::memcpy(row.data(), p.Row(y), rowBytes);
            std::memcpy(p.Row(y), p.Row(p.height - 1 - y), rowBytes);
            std::memcpy(p.Row(p.height - 1 - y), row.data(), rowBytes);
        }
    }
    if (leftToRight)
    {
#pragma omp parallel for schedule(static) if ((long long)p.width * p.height > zr::kParallelPixels)
        for (int y = 0; y < p.height; ++y)
        {
            unsigned char* row = p.Row(y);
            for (int a = 0, b = p.width - 1; a < b; ++a, --b)
                std::swap_ranges(row + a * 4, row + a * 4 + 4, row + b * 4);
        }
    }
    return true;
}

bool ZRBitmap::Crop(const CRect& rect)
{
    if (IsEmpty())
        return false;
    zr::Picture part;
    if (rect.Width() <= 0 || rect.Height() <= 0 ||
        !CopyRegion(*m_picture, rect.left, GetHeight() - rect.bottom, rect.Width(), rect.Height(),
                    part))
        return false;
    return SetPicture(std::move(part));
}

bool ZRBitmap::AutoCropRectBytes(CRect& out, int red, int green, int blue, int tolerance)
{
    const zr::Picture& p = *m_picture;
    out = CRect(0, 0, p.width, p.height);
    if (p.Empty())
        return true;
    // Picture row r (from the top) is stored row height - 1 - r.
    auto differs = [&](int x, int r)
    {
        const unsigned char* q = p.Row(p.height - 1 - r) + std::size_t(x) * 4;
        return std::abs(q[2] - red) > tolerance || std::abs(q[1] - green) > tolerance ||
               std::abs(q[0] - blue) > tolerance;
    };
    auto columnDiffers = [&](int x)
    {
        for (int r = 0; r < p.height; ++r)
            if (differs(x, r))
                return true;
        return false;
    };
    auto rowDiffers = [&](int r, int left, int right)
    {
        for (int x = left; x <= right; ++x)
            if (differs(x, r))
                return true;
        return false;
    };
    int left = 0;
    while (left < p.width && !columnDiffers(left))
        ++left;
    if (left == p.width)
        return true;
    int right = p.width - 1;
    while (right > left && !columnDiffers(right))
        --right;
    int top = 0;
    while (top < p.height - 1 && !rowDiffers(top, left, right))
        ++top;
    int bottom = p.height - 1;
    while (bottom > top && !rowDiffers(bottom, left, right))
        --bottom;
    const CRect found(left, top, right + 1, bottom + 1);
    if (!found.IsRectEmpty() && found != out)
        out = found;
    return true;
}

bool ZRBitmap::AutoCrop(unsigned long background, int tolerance, CRect* out)
{
    if (out)
        *out = CRect(0, 0, GetWidth(), GetHeight());
    // The word's components as the colour value holds them, compared as its bytes.
    auto channel = [](unsigned long word, int shift)
    {
        const float c = float(((word >> shift) & 0xff) / 255.0);
        return int(zr::ColorByte(c));
    };
    CRect rect;
    if (!AutoCropRectBytes(rect, channel(background, 0), channel(background, 8),
                           channel(background, 16), tolerance))
        return false;
    if (out)
        *out = rect;
    return Crop(rect);
}

bool ZRBitmap::CreateMipMaps()
{
    if (IsEmpty())
        return false;
    double w = GetWidth() * 0.5, h = GetHeight() * 0.5;
    try
    {
        while (w > 512 || h > 512)
        {
            const zr::Picture& last = m_mipMaps.empty() ? *m_picture : *m_mipMaps.back();
            auto level = std::make_shared<zr::Picture>();
            if (int(w) * 2 == last.width && int(h) * 2 == last.height &&
                HalveOpaqueBoxes(last, *level))
            {
                m_mipMaps.push_back(std::move(level));
                w *= 0.5;
                h *= 0.5;
                continue;
            }
            Magick::Image image = zr::PictureToImage(last, false);
            Magick::Geometry size(std::max(1, int(w)), std::max(1, int(h)));
            size.aspect(true);
            image.scale(size);
            m_mipMaps.push_back(std::make_shared<zr::Picture>(FromImage(image, last)));
            w *= 0.5;
            h *= 0.5;
        }
    }
    catch (Magick::Exception& e)
    {
        ZR_BITMAP_LOG("Magick::Error: %s\n", e.what());
        return false;
    }
    return true;
}

void ZRBitmap::DestroyMipMaps()
{
    m_mipMaps.clear();
}

CSize ZRBitmap::GetMipMapSize(int level) const
{
    if (level < 1 || level > GetMipMapCount())
        return CSize();
    const zr::Picture& p = *m_mipMaps[level - 1];
    return CSize(p.width, p.height);
}

CRect ZRBitmap::ComputeRectTargetFit(const CRect& target, bool shrink, bool enlarge) const
{
    return zr::ComputeTargetFit(GetWidth(), GetHeight(), target, shrink, enlarge);
}

CRect zr::ComputeTargetFit(int width, int height, const CRect& target, bool shrink, bool enlarge)
{
    const double W = width, H = height;
    const double tw = target.right - target.left, th = target.bottom - target.top;
    if (W <= 0 || H <= 0 || tw == 0 || th == 0)
        return target;
    CRect r = target;
    if (H > th || W > tw)
    {
        if (!shrink)
            return target;
    }
    else if (!enlarge)
    {
        r.left = long(std::trunc((target.left + target.right) / 2.0 - W / 2.0));
        r.right = r.left + long(W);
        r.top = long(std::trunc((target.top + target.bottom) / 2.0 - H / 2.0));
        r.bottom = r.top + long(H);
        return r;
    }
    const double at = std::fabs(tw) / std::fabs(th), ap = W / H;
    if (at > ap)
    {
        const double cx = (target.left + target.right) / 2.0;
        r.left = long(std::round(cx - std::fabs(th) * ap / 2.0));
        r.right = long(std::round(cx + std::fabs(th) * ap / 2.0));
    }
    else if (at < ap)
    {
        const double cy = (target.top + target.bottom) / 2.0;
        r.top = long(std::round(cy - std::fabs(tw) / ap / 2.0));
        r.bottom = long(std::round(cy + std::fabs(tw) / ap / 2.0));
    }
    return r;
}

bool ZRBitmap::Draw(ZRBitmap& destination, const CRect& destRect, const CRect& sourceRect)
{
    if (IsEmpty() || destination.IsEmpty() || destRect.Width() <= 0 || destRect.Height() <= 0 ||
        sourceRect.Width() <= 0 || sourceRect.Height() <= 0)
        return false;
    zr::Picture scaled;
    try
    {
        zr::Picture part;
        if (!CopyRegion(*m_picture, sourceRect.left, GetHeight() - sourceRect.bottom,
                        sourceRect.Width(), sourceRect.Height(), part))
            return false;
        Magick::Image image = zr::PictureToImage(part, false);
        Magick::Geometry size(destRect.Width(), destRect.Height());
        size.aspect(true);
        image.resize(size);
        zr::ImageToPicture(image, false, scaled);
    }
    catch (Magick::Exception& e)
    {
        ZR_BITMAP_LOG("Magick::Error: %s\n", e.what());
        return false;
    }
    zr::Picture& d = destination.Writable();
    const int x0 = std::max<int>(destRect.left, 0), x1 = std::min<int>(destRect.right, d.width);
    const int y0 = std::max<int>(destRect.top, 0), y1 = std::min<int>(destRect.bottom, d.height);
    const bool blend = m_alphaBlending;
#pragma omp parallel for schedule(static) if ((long long)(x1 - x0) * (y1 - y0) >                   \
                                              zr::kParallelPixels)
    for (int y = y0; y < y1; ++y)
    {
        const unsigned char* src = scaled.Row(y - destRect.top) + (x0 - destRect.left) * 4;
        unsigned char* dst = d.Row(y) + std::size_t(x0) * 4;
        if (!blend)
        {
            std::memcpy(dst, src, std::size_t(std::max(0, x1 - x0)) * 4);
            continue;
        }
        for (int x = x0; x < x1; ++x, src += 4, dst += 4)
        {
            const double w = 1.0 - src[3] / 255.0, v = 1.0 - w;
            for (int k = 0; k < 4; ++k)
                dst[k] = TruncByte(src[k] * w + dst[k] * v);
        }
    }
    return true;
}

bool ZRBitmap::DrawStretch(ZRBitmap& destination, const CRect& destRect)
{
    return Draw(destination, destRect, CRect(0, 0, GetWidth(), GetHeight()));
}

bool ZRBitmap::DrawFit(ZRBitmap& destination, const CRect& destRect, bool shrink, bool enlarge)
{
    return Draw(destination, ComputeRectTargetFit(destRect, shrink, enlarge),
                CRect(0, 0, GetWidth(), GetHeight()));
}
