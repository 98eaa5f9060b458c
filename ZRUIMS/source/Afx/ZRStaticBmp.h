// ZRStaticBmp: a picture painted into a placeholder control of a dialog or property page.
#pragma once

#include "CRect.h"
#include "ZRUIMSExport.h"

#include <memory>

class ZRBitmapDIB;

// The record of one registered picture: the picture (owned; null for none) and the copy last
// drawn at a scaled size, kept so that repaints at the same size do not resample again. The
// picture itself is never scaled.
class ZRUIMS_API ZRStaticBmp
{
public:
    ZRStaticBmp();
    // Takes the picture over.
    explicit ZRStaticBmp(ZRBitmapDIB* bitmap);
    ZRStaticBmp(ZRStaticBmp&& other) noexcept;
    ZRStaticBmp& operator=(ZRStaticBmp&& other) noexcept;
    ZRStaticBmp(const ZRStaticBmp&) = delete;
    ZRStaticBmp& operator=(const ZRStaticBmp&) = delete;
    ~ZRStaticBmp();

    ZRBitmapDIB* GetBitmap() const { return m_pBitmap.get(); }
    // Replaces the picture (the old one is deleted) and forgets the scaled copy.
    void Reset(ZRBitmapDIB* bitmap);
    // The picture at width x height (the picture itself when that is its size); null without
    // a picture or for a size below 1.
    const ZRBitmapDIB* Scaled(int width, int height);

private:
    std::unique_ptr<ZRBitmapDIB> m_pBitmap;
    std::unique_ptr<ZRBitmapDIB> m_pScaled;
};

namespace zr
{
// Where a dialog draws a picture of width x height in a placeholder area: the room is the
// area less 2 pixels each way; the picture fills the room's width when it is relatively wider,
// else its height, keeping its aspect ratio (sizes truncated to whole pixels), and is centred
// (left = area left + int((room width - width) / 2 + 1.5), the same for the top). Empty for an
// empty picture or no room.
ZRUIMS_API CRect PlaceholderPictureRect(const CRect& area, int width, int height);
} // namespace zr
