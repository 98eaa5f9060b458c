// Bitmap resources read into the device-independent bitmap: whole, or one image of a strip.
#include "ZRBitmapDIB.h"

#include "CRect.h"
#include "GdiBitmaps.h"
#include "ZRResourceTable.h"

bool ZRBitmapDIB::Read(unsigned id)
{
    Destroy();
    const zr::BinaryResource* resource = zr::FindBinaryResource("BITMAP", id);
    if (resource == nullptr || resource->size == 0)
        return false;
    return Read(unsigned(resource->size), const_cast<unsigned char*>(resource->data),
                PICTURE_FORMAT_AUTO);
}

bool ZRBitmapDIB::ReadExtract(unsigned id, int index, int cellWidth)
{
    if (index < 0 || cellWidth < 0)
        return false;
    ZRBitmapDIB strip;
    if (!strip.Read(id))
        return false;
    HBITMAP mapped = strip.DetachHBitmap();
    if (mapped == nullptr)
        return false;
    MapBitmap3DColors(mapped);
    if (!strip.Create(mapped))
    {
        DeleteObject(mapped);
        return false;
    }
    const int width = cellWidth == 0 ? strip.GetWidth() : cellWidth;
    const long long left = (long long)(cellWidth)*index;
    if (left > 0x7FFFFFFF - width)
        return false;
    if (cellWidth != 0 && !strip.Crop(CRect(int(left), 0, int(left) + width, strip.GetHeight())))
        return false;
    return Copy(strip);
}
