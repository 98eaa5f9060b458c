// ZRListBmpLoader, a bitmap loader that renders its picture into a square list thumbnail.
#pragma once

#include "ZRBmpLoader.h"

class CString;
class CWnd;

// The thumbnail is a white square (140 pixels or the asked size) with the picture centred,
// optionally stamped with the top-left 11 x 11 pixels of the overlay bitmap resource at its
// bottom-left corner.
class ZRUIMS_API ZRListBmpLoader : public ZRBmpLoader
{
public:
    explicit ZRListBmpLoader(int overlayId) : m_nOverlayID(overlayId) {}

    // Loads the "BITMAP" resource id and renders it; false when it cannot be loaded.
    bool LoadBitmapA(unsigned int id, CWnd* wnd, bool overlay, int size);
    // Loads the name as ZRBmpLoader does and renders it; true when a bitmap is held afterwards.
    bool LoadBitmapA(const CString& name, CWnd* wnd, bool overlay, int size);

protected:
    // Renders the bitmap (deleted afterwards) into a new canvas that becomes the held bitmap;
    // width and height stay the source's. Pictures are scaled down to fit (never up) unless
    // the size is exactly 140, where they are copied unscaled and cut. False without a bitmap.
    bool RenderBitmap(HBITMAP bitmap, HDC dc, bool overlay, int width, int height, int size);

private:
    int m_nOverlayID;
};
