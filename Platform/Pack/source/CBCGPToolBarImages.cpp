// The UI pack's image list: a strip bitmap cut into images of one size.
#include "CBCGPToolBarImages.h"

CBCGPToolBarImages::~CBCGPToolBarImages()
{
    SetImageWell(nullptr);
}

BOOL CBCGPToolBarImages::SetImageSize(SIZE size)
{
    if (size.cx < 1 || size.cy < 1)
        return FALSE;
    m_sizeImage = size;
    return TRUE;
}

void CBCGPToolBarImages::SetImageWell(HBITMAP strip, BOOL copy)
{
    HBITMAP next = copy && strip != nullptr ? CopyBitmap32(strip) : strip;
    if (m_hbmImageWell != nullptr && m_hbmImageWell != next)
        DeleteBitmapObject(m_hbmImageWell);
    m_hbmImageWell = next;
}

int CBCGPToolBarImages::GetCount() const
{
    if (!IsBitmapObject(m_hbmImageWell))
        return 0;
    return int(m_hbmImageWell->Width() / m_sizeImage.cx);
}
