// ZRMemDC: a flicker-free off-screen device context that is copied to its target at the end.
#pragma once

#include "CDC.h"
#include "CRect.h"
#include "ZRUIMSExport.h"

#include <memory>

class wxBitmap;
class wxMemoryDC;

// Drawing goes into a bitmap of the rectangle (the target's clip box, or its whole size when
// it clips nothing) in the target's logical coordinates; the destructor copies the rectangle
// to the target at the same place. A printer context (or a target without a wx context) is
// drawn on straight. In both cases the rectangle starts filled with the target's background.
class ZRUIMS_API ZRMemDC : public CDC
{
public:
    explicit ZRMemDC(CDC* target, const CRect* rect = nullptr);
    ~ZRMemDC() override;

    ZRMemDC* operator->() { return this; }
    operator ZRMemDC*() { return this; }

    // The rectangle drawn into, in the target's logical coordinates.
    const CRect& GetRect() const { return m_rect; }
    // FALSE when drawing goes straight to the target.
    BOOL IsBuffered() const { return m_bMemDC; }

private:
    std::unique_ptr<wxBitmap> m_bitmap;
    std::unique_ptr<wxMemoryDC> m_memDC;
    CDC* m_pDC;
    CRect m_rect;
    BOOL m_bMemDC = FALSE;
};
