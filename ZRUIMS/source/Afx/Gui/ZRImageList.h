// ZRImageList: an image list loaded from one bitmap strip with a mask colour, handing out any
// of its images as a bitmap of its own.
#pragma once

#include "CImageList.h"
#include "GdiBitmaps.h"
#include "ZRUIMSExport.h"

// The strip is the "BITMAP" resource of the number, found through the resource modules; the
// list holds 32-bit images with a mask: pixels of the mask colour (0x00BBGGRR) are
// transparent.
class ZRUIMS_API ZRImageList : public CImageList
{
public:
    // The list of images width x height with the strip cut into them; false when the list
    // cannot be made or the bitmap cannot be loaded (the list then stays empty).
    BOOL CreateTC(UINT bitmapId, int width, int height, COLORREF mask);
    // Square images as high as the bitmap, white as mask.
    BOOL CreateTC(UINT bitmapId);
    // size x size images, white as mask.
    BOOL CreateTC(UINT bitmapId, int size);
    // size x size images.
    BOOL CreateTC(UINT bitmapId, int size, COLORREF mask);
    // width x height images, white as mask.
    BOOL CreateTC(UINT bitmapId, int width, int height);
    // Square images as high as the bitmap.
    BOOL CreateTC(UINT bitmapId, COLORREF mask);

    // The image as a new bitmap of the image size (the caller owns it), drawn normally with its
    // transparent pixels black; null for an index outside the list.
    CBitmap* GetImage(int index) const;
};
