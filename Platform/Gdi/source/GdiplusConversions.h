// The image encoders of the GDI+ stand-in and the conversion of a section into a GDI+ bitmap.
#pragma once

#include "GdiBitmaps.h"
#include "OleTypes.h"
#include "PlatformGdiExport.h"

namespace Gdiplus
{
typedef int PixelFormat;
constexpr PixelFormat PixelFormat24bppRGB = 0x00021808;
constexpr PixelFormat PixelFormat32bppRGB = 0x00022009;
constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;

// One image encoder: the picture formats of the kernel's picture writer, each under its MIME
// type. The low byte of the class identifier's Data1 is the writer's format number (1 BMP,
// 2 JPEG, 3 TIFF, 4 PNG, 5 TGA).
struct ImageCodecInfo
{
    CLSID Clsid;
    const wchar_t* MimeType;
    const wchar_t* FormatDescription;
    const wchar_t* FilenameExtension;
};

// The number of encoders and the bytes their records take.
PLATFORM_GDI_API Status GdipGetImageEncodersSize(unsigned* count, unsigned* size);
// Copies the records (count of them into size bytes); InvalidParameter when they do not fit.
PLATFORM_GDI_API Status GdipGetImageEncoders(unsigned count, unsigned size,
                                             ImageCodecInfo* encoders);

// The class identifier of the first encoder of that MIME type (exact comparison) and its
// index; -1 when there are no encoders or none matches.
PLATFORM_GDI_API int GetEncoderClsid(const wchar_t* mimeType, CLSID* clsid);

// A new GDI+ bitmap of the section's size and pixels in format; the section's rows are
// bottom-up, so flip turns them top-down. GenericError for a bitmap that cannot be read,
// InvalidParameter when the format's row size is not the section's (only the 32-bit formats
// match); *out is left alone on failure. With PixelFormat32bppRGB the pixels are opaque.
PLATFORM_GDI_API Status HBitmapToBitmap(HBITMAP bitmap, PixelFormat format, bool flip,
                                        Bitmap** out);
} // namespace Gdiplus
