// Picture records of the dialog and property page bases and where their pictures go.
#include "ZRStaticBmp.h"

#include "ZRBitmapDIB.h"

ZRStaticBmp::ZRStaticBmp() = default;

ZRStaticBmp::ZRStaticBmp(ZRBitmapDIB* bitmap) : m_pBitmap(bitmap) {}

ZRStaticBmp::ZRStaticBmp(ZRStaticBmp&& other) noexcept = default;

ZRStaticBmp& ZRStaticBmp::operator=(ZRStaticBmp&& other) noexcept = default;

ZRStaticBmp::~ZRStaticBmp() = default;

void ZRStaticBmp::Reset(ZRBitmapDIB* bitmap)
{
    if (bitmap != m_pBitmap.get())
        m_pBitmap.reset(bitmap);
    m_pScaled.reset();
}

const ZRBitmapDIB* ZRStaticBmp::Scaled(int width, int height)
{
    if (m_pBitmap == nullptr || m_pBitmap->IsEmpty() || width < 1 || height < 1)
        return nullptr;
    if (width == m_pBitmap->GetWidth() && height == m_pBitmap->GetHeight())
        return m_pBitmap.get();
    if (m_pScaled == nullptr || m_pScaled->GetWidth() != width || m_pScaled->GetHeight() != height)
    {
        auto scaled = std::make_unique<ZRBitmapDIB>(*m_pBitmap);
        if (!scaled->Resize(width, height, false))
            return nullptr;
        m_pScaled = std::move(scaled);
    }
    return m_pScaled.get();
}

CRect zr::PlaceholderPictureRect(const CRect& area, int width, int height)
{
    const double roomWidth = area.Width() - 2;
    const double roomHeight = area.Height() - 2;
    if (width < 1 || height < 1 || roomWidth < 1 || roomHeight < 1)
        return CRect(0, 0, 0, 0);
    const double aspect = double(width) / double(height);
    double drawnWidth = 0;
    double drawnHeight = 0;
    if (double(width) / roomWidth > double(height) / roomHeight)
    {
        drawnWidth = roomWidth;
        drawnHeight = roomWidth / aspect;
    }
    else
    {
        drawnHeight = roomHeight;
        drawnWidth = roomHeight * aspect;
    }
    const int w = int(drawnWidth);
    const int h = int(drawnHeight);
    const int left = area.left + int((roomWidth - drawnWidth) * 0.5 + 1.5);
    const int top = area.top + int((roomHeight - drawnHeight) * 0.5 + 1.5);
    return CRect(left, top, left + w, top + h);
}
