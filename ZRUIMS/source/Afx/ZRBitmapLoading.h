// The bitmap functions of the user interface: loading bitmaps from files, resources and
// compound-file streams, cutting strips, replacing colours, transparent drawing, the company
// logo and PNG resources.
#pragma once

#include "CPoint.h"
#include "CSize.h"
#include "GdiBitmaps.h"
#include "GdiIcons.h"
#include "WinModules.h"
#include "ZRUIMSExport.h"

#include <cstddef>

class CBCGPToolBarImages;

class CWnd;
class ZRBitmapDIB;
class ZRIOStream;

// Results are owned by the caller (bitmaps freed with DeleteObject, GDI+ bitmaps with
// delete); a failed load gives null and 0 in both sizes. No function throws.

// The bitmap file (any format the image library reads) at its own size.
ZRUIMS_API HBITMAP ZRLoadBitmap(const char* path, int& width, int& height);
// The "BITMAP" resource id of the resource modules, its light grey, grey and dark grey shades
// mapped to the desktop's 3D colours (MapBitmap3DColors). A picture with alpha keeps it in the
// pixels' top byte; one without has 0 there. Null when no module holds it.
ZRUIMS_API HBITMAP ZRLoadBitmap(unsigned int id, int& width, int& height);
// A picture read from a stream of a compound file (the catalogues' previews): decoded by the
// image library, else read as a Windows bitmap file by ZRReadBitmapFileBytes.
ZRUIMS_API HBITMAP ZRLoadBitmap(ZRIOStream& stream, int& width, int& height);
// A Windows bitmap file (file header, 40-byte information header, colour table, optional
// colour masks, pixels of 1, 4, 8, 16, 24 or 32 bits, uncompressed) read from memory. Every
// size taken from the headers is checked against the bytes there are; damaged data give null.
ZRUIMS_API HBITMAP ZRReadBitmapFileBytes(const unsigned char* data, std::size_t size, int& width,
                                         int& height);
// Copies the whole file into the stream; false for a null or empty path, a file that cannot
// be read or an empty file (the stream then stays untouched).
ZRUIMS_API bool ZRConvertBitmapFile2Stream(const char* path, ZRIOStream& stream);

// Where a picture goes when centred in a client area: each coordinate 0 when the picture is
// larger.
ZRUIMS_API CPoint ZRCenteredBitmapOrigin(const CSize& client, int width, int height);
// Copies width x height pixels from the bitmap's top-left corner into the window's client
// area, centred (ZRCenteredBitmapOrigin). Nothing without a window or bitmap.
ZRUIMS_API void ZRDrawBitmap(CWnd* wnd, HBITMAP bitmap, int width, int height);
// Draws the bitmap at (x, y) of the target, leaving the target unchanged where the bitmap has
// the colour `transparent` (0x00BBGGRR).
ZRUIMS_API void ZRDrawBitmapTransparent(HBITMAP target, CBitmap* bitmap, int x, int y,
                                        unsigned long transparent);
// Image `index` of a horizontal strip of images `width` pixels wide (the whole strip for
// width 0) as a new bitmap in out; false without a strip. Columns beyond the strip are black.
ZRUIMS_API bool ZRExtractBitmap(HBITMAP& out, HBITMAP strip, int width, int index);
// The same from the "BITMAP" resource id; false when no module holds it.
ZRUIMS_API bool ZRExtractBitmap(HBITMAP& out, unsigned int id, int width, int index);
// Image `index` of the image list's strip, cut at the list's image width, as a new bitmap;
// null for an empty list.
ZRUIMS_API HBITMAP ZRExtractBitmap(CBCGPToolBarImages& images, int index);
// A new 32-bit copy in which every pixel of colour `from` (0x00BBGGRR) has colour `to`, its
// top byte kept; null for a null bitmap. The device context is not needed by these bitmaps.
ZRUIMS_API HBITMAP ZRReplaceColorBitmap(HBITMAP bitmap, unsigned long from, unsigned long to,
                                        HDC dc);

// A colour table (version 0x300) of `count` entries attached to `table`: red, green and blue
// of each entry are the low, second and third byte of its colour word, flags 0. False for a
// null array, a count below 1 or above 0xFFFF, or a table that already holds one.
ZRUIMS_API bool ZRCreateColorTable(CPalette& table, unsigned long* colours, int count);
// An icon of the picture's size (freed with DestroyIcon) in which the picture's red pixels
// (0x0000FF) are transparent; null for an empty picture.
ZRUIMS_API HICON ZRZRBitmapToHICON(const ZRBitmapDIB& picture);
// An opaque icon of the bitmap's pixels; null for a bitmap without handle.
ZRUIMS_API HICON ZRCBitmaptoHICON(CBitmap& bitmap);

// A picture decoded by the image library as a GDI+ bitmap; null when it does not decode.
ZRUIMS_API Gdiplus::Bitmap* ZRDecodeGdiplusBitmap(const unsigned char* data, std::size_t size);
// The "PNG" resource id decoded; the module is not needed (the resource modules are searched
// in their order). Null when no module has it or it does not decode.
ZRUIMS_API Gdiplus::Bitmap* ZRLoadPNGFromResource(unsigned int id, HINSTANCE module);
// The company logo of the print frames: "FirmenLogo.png", else "FirmenLogo.bmp", in the folder
// of the setting "Frames" under "Common\Directories"; a 32-bit ARGB copy, null when neither
// exists or decodes.
ZRUIMS_API Gdiplus::Bitmap* ZRLoadCompanyLogo();
