// The bitmaps' drawing into device contexts: mip level choice, stretch modes and alpha.
#include "ZRBitmap.h"
#include "ZRBitmapDIB.h"

#include "CDC.h"
#include "ZRPicture.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// A header for bottom-up 32-bit rows of the size.
BITMAPINFO HeaderOf32(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Draws 32-bit rows (fourth byte alpha, 255 opaque) with the stretch mode of half-toning,
// restoring the context's mode.
bool DrawRows(CDC* dc, const unsigned char* rows, int width, int height, const CRect& dest,
              const CRect& source, bool halftone, bool alpha)
{
    const BITMAPINFO info = HeaderOf32(width, height);
    const int oldMode = dc->SetStretchBltMode(halftone ? HALFTONE : COLORONCOLOR);
    bool drawn;
    if (alpha)
        drawn = dc->AlphaBlendDIBits(dest.left, dest.top, dest.Width(), dest.Height(), source.left,
                                     source.top, source.Width(), source.Height(), rows, &info,
                                     255) != FALSE;
    else
        drawn = dc->StretchDIBits(dest.left, dest.top, dest.Width(), dest.Height(), source.left,
                                  source.top, source.Width(), source.Height(), rows, &info,
                                  DIB_RGB_COLORS, SRCCOPY) != 0;
    dc->SetStretchBltMode(oldMode);
    return drawn;
}
} // namespace

bool ZRBitmap::Draw(CDC* dc, const CRect& destRect, const CRect& sourceRect)
{
    if (dc == nullptr || IsEmpty() || destRect.Width() == 0 || destRect.Height() == 0 ||
        sourceRect.Width() == 0 || sourceRect.Height() == 0)
        return false;
    const zr::Picture* picture = m_picture.get();
    CRect source = sourceRect;
    // Large pictures are drawn from the smallest level still wider than the destination.
    if (!m_alphaBlending && m_mipMapping && (GetWidth() > 512 || GetHeight() > 512))
    {
        if (m_mipMaps.empty())
            CreateMipMaps();
        const double ratio = std::fabs(double(sourceRect.Width())) / std::abs(destRect.Width());
        int level = ratio > 0 ? int(std::ceil(std::log2(ratio))) - 1 : 0;
        if (level >= 1 && !m_mipMaps.empty())
        {
            if (level > int(m_mipMaps.size()))
                level = int(m_mipMaps.size());
            picture = m_mipMaps[size_t(level) - 1].get();
            const double scale = std::pow(0.5, level);
            source = CRect(long(sourceRect.left * scale), long(sourceRect.top * scale),
                           long(sourceRect.right * scale), long(sourceRect.bottom * scale));
        }
    }
    // The picture keeps opacity (0 opaque) in its fourth byte; the context takes alpha.
    std::vector<unsigned char> rows(picture->pixels);
    for (size_t i = 3; i < rows.size(); i += 4)
        rows[i] = static_cast<unsigned char>(255 - rows[i]);
    return DrawRows(dc, rows.data(), picture->width, picture->height, destRect, source,
                    m_halfToning, m_alphaBlending);
}

bool ZRBitmap::DrawStretch(CDC* dc, const CRect& destRect)
{
    return Draw(dc, destRect, CRect(0, 0, GetWidth(), GetHeight()));
}

bool ZRBitmap::DrawFit(CDC* dc, const CRect& destRect, bool shrink, bool enlarge)
{
    return Draw(dc, ComputeRectTargetFit(destRect, shrink, enlarge),
                CRect(0, 0, GetWidth(), GetHeight()));
}

bool ZRBitmapDIB::Draw(CDC* dc) const
{
    return Draw(dc, 0u, 0u);
}

bool ZRBitmapDIB::Draw(CDC* dc, unsigned x, unsigned y) const
{
    if (dc == nullptr || IsEmpty())
        return false;
    const std::vector<unsigned char> rows = Fetch(32);
    const CRect whole(0, 0, m_width, m_height);
    const CRect dest(static_cast<long>(x), static_cast<long>(y), static_cast<long>(x) + m_width,
                     static_cast<long>(y) + m_height);
    return DrawRows(dc, rows.data(), m_width, m_height, dest, whole, false, false);
}

bool ZRBitmapDIB::Draw(CDC* dc, const CRect& destRect, const CRect& sourceRect) const
{
    if (dc == nullptr || IsEmpty())
        return false;
    const std::vector<unsigned char> rows = Fetch(32);
    return DrawRows(dc, rows.data(), m_width, m_height, destRect, sourceRect, m_halftoning,
                    m_alphaBlending);
}

bool ZRBitmapDIB::DrawStretch(CDC* dc, const CRect& destRect) const
{
    return Draw(dc, destRect, CRect(0, 0, m_width, m_height));
}

bool ZRBitmapDIB::DrawFit(CDC* dc, const CRect& destRect, bool shrink, bool enlarge) const
{
    const long tw = destRect.Width();
    const long th = destRect.Height();
    if (!shrink && (m_width > tw || m_height > th))
    {
        // Unscaled and cut: the centred part of the picture of the target's size.
        const long left = long(std::trunc(m_width / 2.0 - tw / 2.0));
        const long top = long(std::trunc(m_height / 2.0 - th / 2.0));
        return Draw(dc, destRect, CRect(left, top, left + tw, top + th));
    }
    return Draw(dc, zr::ComputeTargetFit(m_width, m_height, destRect, shrink, enlarge),
                CRect(0, 0, m_width, m_height));
}
