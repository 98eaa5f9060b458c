// The image encoders of the GDI+ stand-in and the conversion of a section into a GDI+ bitmap.
#include "GdiplusConversions.h"

#include <cstring>
#include <cwchar>
#include <new>

namespace Gdiplus
{
namespace
{
constexpr CLSID GdiplusEncoderClsid(uint32_t format)
{
    // "ZRE" and the format number; the other parts are fixed.
    return CLSID{
        0x5A524500u | format, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0x5A, 0x52, 0x45, 0x4E}};
}

// In the writer's order of formats.
const ImageCodecInfo kGdiplusEncoders[] = {
    {GdiplusEncoderClsid(1), L"image/bmp", L"BMP", L"*.BMP;*.DIB"},
    {GdiplusEncoderClsid(2), L"image/jpeg", L"JPEG", L"*.JPG;*.JPEG"},
    {GdiplusEncoderClsid(3), L"image/tiff", L"TIFF", L"*.TIF;*.TIFF"},
    {GdiplusEncoderClsid(4), L"image/png", L"PNG", L"*.PNG"},
    {GdiplusEncoderClsid(5), L"image/x-tga", L"TGA", L"*.TGA"},
};
constexpr unsigned kGdiplusEncoderCount = sizeof kGdiplusEncoders / sizeof kGdiplusEncoders[0];

// Bytes of one row of the format, padded to four bytes.
long GdiplusStride(PixelFormat format, long width)
{
    const long bits = (format >> 8) & 0xFF;
    return (width * bits + 31) / 32 * 4;
}
} // namespace

Status GdipGetImageEncodersSize(unsigned* count, unsigned* size)
{
    if (count == nullptr || size == nullptr)
        return InvalidParameter;
    *count = kGdiplusEncoderCount;
    *size = unsigned(sizeof kGdiplusEncoders);
    return Ok;
}

Status GdipGetImageEncoders(unsigned count, unsigned size, ImageCodecInfo* encoders)
{
    if (encoders == nullptr || count != kGdiplusEncoderCount || size < sizeof kGdiplusEncoders)
        return InvalidParameter;
    std::memcpy(static_cast<void*>(encoders), kGdiplusEncoders, sizeof kGdiplusEncoders);
    return Ok;
}

int GetEncoderClsid(const wchar_t* mimeType, CLSID* clsid)
{
    unsigned count = 0, size = 0;
    if (mimeType == nullptr || GdipGetImageEncodersSize(&count, &size) != Ok || size == 0)
        return -1;
    ImageCodecInfo* list = static_cast<ImageCodecInfo*>(::operator new(size, std::nothrow));
    if (list == nullptr)
        return -1;
    int found = -1;
    if (GdipGetImageEncoders(count, size, list) == Ok)
        for (unsigned i = 0; i < count; ++i)
            if (std::wcscmp(list[i].MimeType, mimeType) == 0)
            {
                if (clsid != nullptr)
                    *clsid = list[i].Clsid;
                found = int(i);
                break;
            }
    ::operator delete(list);
    return found;
}

Status HBitmapToBitmap(HBITMAP bitmap, PixelFormat format, bool flip, Bitmap** out)
{
    BITMAP info;
    if (out == nullptr || GetObjectA(bitmap, sizeof info, &info) != int(sizeof info))
        return GenericError;
    Bitmap* result = new (std::nothrow) Bitmap(int(info.bmWidth), int(info.bmHeight));
    if (result == nullptr)
        return OutOfMemory;
    if (result->GetLastStatus() != Ok)
    {
        const Status status = result->GetLastStatus();
        delete result;
        return status;
    }
    if (GdiplusStride(format, info.bmWidth) != info.bmWidthBytes)
    {
        delete result;
        return InvalidParameter;
    }
    // The section's rows lie bottom-up; copied as they lie, the picture is upside down until
    // flipped.
    const size_t pixels = size_t(info.bmWidth) * size_t(info.bmHeight);
    std::memcpy(result->Scan0(), bitmap->pixels.data(), pixels * 4);
    if (format == PixelFormat32bppRGB)
        for (size_t i = 0; i < pixels; ++i)
            result->Scan0()[i] |= 0xFF000000u;
    if (flip)
    {
        ARGB* rows = result->Scan0();
        const size_t w = size_t(info.bmWidth);
        for (size_t top = 0, bottom = size_t(info.bmHeight) - 1; top < bottom; ++top, --bottom)
            for (size_t x = 0; x < w; ++x)
                std::swap(rows[top * w + x], rows[bottom * w + x]);
    }
    *out = result;
    return Ok;
}
} // namespace Gdiplus
