// ZRListBmpLoader: list thumbnails from loaded pictures.
#include "ZRListBmpLoader.h"

#include "AfxMessageBox.h"
#include "CString.h"
#include "ZRBitmapLoading.h"

#include <algorithm>

bool ZRListBmpLoader::LoadBitmapA(unsigned int id, CWnd*, bool overlay, int size)
{
    CloseBitmap();
    if (!ZRBmpLoader::LoadBitmapA(id))
        return false;
    HBITMAP bitmap = m_hBitmap;
    m_hBitmap = nullptr; // the rendering deletes the source and holds the canvas
    return RenderBitmap(bitmap, nullptr, overlay, m_nWidth, m_nHeight, size);
}

bool ZRListBmpLoader::LoadBitmapA(const CString& name, CWnd*, bool overlay, int size)
{
    HBITMAP before = m_hBitmap;
    if (ZRBmpLoader::LoadBitmapA(name.GetString(), nullptr) && m_hBitmap != before)
    {
        HBITMAP bitmap = m_hBitmap;
        m_hBitmap = nullptr;
        RenderBitmap(bitmap, nullptr, overlay, m_nWidth, m_nHeight, size);
    }
    return m_hBitmap != nullptr;
}

bool ZRListBmpLoader::RenderBitmap(HBITMAP bitmap, HDC, bool overlay, int width, int height,
                                   int size)
{
    if (!bitmap)
        return false;
    const int side = size == 0 ? 140 : size;
    HBITMAP canvas = CreateBitmap32(side, side, 0xFFFFFF);
    if (!canvas)
    {
        CString message;
        message.LoadString(3435);
        AfxMessageBox(message, MB_OK);
        DeleteObject(bitmap);
        return false;
    }
    int w = width, h = height;
    if (size != 140)
    {
        const double f = std::min({1.0, double(side) / width, double(side) / height});
        w = int(width * f);
        h = int(height * f);
    }
    const int x = side / 2 - w / 2, y = side / 2 - h / 2;
    if (size != 140)
        StretchBltBitmap(canvas, x, y, w, h, bitmap, 0, 0, width, height);
    else
        BitBltBitmap(canvas, x, y, w, h, bitmap, 0, 0);
    if (overlay)
    {
        int ow = 0, oh = 0;
        HBITMAP mark = ZRLoadBitmap(unsigned(m_nOverlayID & 0xFFFF), ow, oh);
        if (mark)
        {
            BitBltBitmap(canvas, 0, side - 11, 11, 11, mark, 0, 0);
            DeleteObject(mark);
        }
    }
    DeleteObject(bitmap);
    Hold(canvas, width, height);
    return true;
}
