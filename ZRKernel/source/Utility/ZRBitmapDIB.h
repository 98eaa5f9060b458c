// ZRBitmapDIB, a picture held as a plain device-independent bitmap section.
#pragma once

#include "CRect.h"
#include "GdiTypes.h"
#include "WinGdiTypes.h"
#include "ZRKernelExport.h"
#include "ZRPictureFormat.h"

#include <vector>

class ZRBitmap;
class CDC;
class CFile;
class ZRColor;
class ZRIOStream;
class ZRString;

// A bottom-up bitmap section of 8, 16, 24 or 32 bits per pixel, rows padded to 4 bytes.
// Pixel operations work on a 32-bit copy (blue, green, red, alpha; 255 opaque) that
// BeginPixelAccess fetches and EndPixelAccess writes back. No base class, no virtuals.
class ZRKERNEL_API ZRBitmapDIB
{
public:
    ZRBitmapDIB();
    ZRBitmapDIB(const ZRBitmapDIB& other);
    ZRBitmapDIB& operator=(const ZRBitmapDIB& other);
    ~ZRBitmapDIB();

    // A copy of the other's section (size, depth, pixels, resolution); false when it is empty.
    bool Copy(const ZRBitmapDIB& other);
    // The picture's pixels as a 32-bit section, opacity turned into alpha.
    bool Copy(const ZRBitmap& other);
    // Frees the section and an open pixel access; size and resolution 0, depth 32.
    void Destroy();

    bool IsEmpty() const { return m_width == 0 && m_height == 0; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    CSize GetSize() const { return CSize(m_width, m_height); }
    unsigned short GetBitPerPixel() const { return m_bitsPerPixel; }
    long GetPixelsPerMeterX() const { return m_ppmX; }
    long GetPixelsPerMeterY() const { return m_ppmY; }
    void SetPixelsPerMeterX(long v) { m_ppmX = v; }
    void SetPixelsPerMeterY(long v) { m_ppmY = v; }
    // The open pixel access (null when none is open); with (x, y) the pixel of column x and
    // picture row y counted from the top.
    unsigned char* GetPixels() const;
    RGBQUAD* GetPixels(int x, int y) const;

    void SetAlphaBlending(bool on) { m_alphaBlending = on; }
    bool GetAlphaBlending() const { return m_alphaBlending; }
    void SetHalftoning(bool on) { m_halftoning = on; }
    bool GetHalftoning() const { return m_halftoning; }

    // A section of the size and depth (8, 16, 24, 32); with data, rows of width x bits / 8
    // bytes without padding, bottom row first. Sections of 8 bits use a grey colour table.
    bool Create(int width, int height, int bits, unsigned char* data = nullptr);
    // Takes a bitmap handle over (it is deleted here once its pixels are in the section; the
    // caller must not use it again); 32 bits per pixel. False for no handle.
    bool Create(HBITMAP bitmap);
    // Hands the picture to the caller as a new 32-bit bitmap handle (freed with DeleteObject),
    // then empties this object; null when it is empty.
    HBITMAP DetachHBitmap();
    // Converts to 24 (0) or 32 (1) bits per pixel.
    bool ChangeColorFormat(EPictureColorFormat format);
    // Headers for 24- and 32-bit pixel rows of the size (freed by the caller with delete).
    static BITMAPINFO* PrepareRGBBitmapInfo24(unsigned short width, unsigned short height);
    static BITMAPINFO* PrepareRGBBitmapInfo32(unsigned short width, unsigned short height);

    // Fetches the 32-bit pixels; EndPixelAccess writes them back when asked (the section then
    // holds 32 bits per pixel).
    bool BeginPixelAccess();
    bool EndPixelAccess(bool writeBack);

    // The "BITMAP" resource id of the resource modules (the module's own first); its alpha is
    // kept. False (the picture emptied) when no module has it or it does not decode.
    bool Read(unsigned id);
    // Image index of the "BITMAP" resource id, a strip of images cellWidth pixels wide (the
    // whole strip for 0), its classic greys mapped to the desktop's 3D colours
    // (MapBitmap3DColors); columns beyond the strip are black. False (picture unchanged) when
    // no module has the resource or it does not decode, or for a negative index or width.
    bool ReadExtract(unsigned id, int index, int cellWidth);
    bool Read(unsigned size, unsigned char* data, EPictureFileFormat hint);
    bool Read(CFile& file);
    bool Read(ZRIOStream& stream);
    bool Read(const ZRString& name);
    bool Write(const ZRString& path, EPictureFileFormat format);
    bool Write(CFile& file, EPictureFileFormat format);
    bool Write(ZRIOStream& stream, EPictureFileFormat format);
    // Encodes into a new array (freed by the caller with delete[]).
    bool Write(unsigned long& size, unsigned char*& data, EPictureFileFormat format);
    bool WriteToClipboard();
    bool ReadFromClipboard(unsigned format);

    bool Rotate(double angle, const ZRColor& background);
    bool Resize(int width, int height, bool keepAspect);
    bool Resize(int size);
    // Integer area-weighted resampling; refused when one side grows and the other shrinks.
    bool ResizeEx(int width, int height);
    bool Mirror(bool topToBottom, bool leftToRight);
    // The rectangle in picture coordinates (rows from the top); parts outside are black.
    bool Crop(const CRect& rect);
    // Background as a colour word 0x00BBGGRR.
    bool AutoCrop(unsigned long color, int tolerance, CRect* out);
    bool GetAutoCropRect(CRect& out, unsigned long color, int tolerance);

    // The colour word (blue in bits 0-7, green 8-15, red 16-23) blended by a mask of one byte
    // per pixel, rows from the top; false when the mask is smaller than the picture.
    bool AlphaBlend(unsigned long color, unsigned char* mask, unsigned maskSize);
    // The other picture (same size) laid over this one by its alpha.
    bool AlphaBlend(ZRBitmapDIB& other);
    // This picture laid over the colour; the result is opaque.
    bool AlphaBlend(const ZRColor& color);
    bool ReplaceAlpha(ZRBitmapDIB& other);
    bool ReplaceAlpha(double a);
    bool MultiplyAlpha(double f);
    bool InverseAlpha();
    bool PreComputeAlpha();

    // Drawing into a device context (window code, ZRBitmapDC.cpp); false without a picture or
    // context. The whole picture unscaled at (0, 0) or (x, y); the source rectangle (picture
    // coordinates) into the destination rectangle, smoothed with half-toning, laid over by its
    // alpha with alpha blending. DrawFit keeps the aspect; a picture larger than the target
    // without shrink is cut to the target's size around its centre.
    bool Draw(CDC* dc) const;
    bool Draw(CDC* dc, unsigned x, unsigned y) const;
    bool Draw(CDC* dc, const CRect& destRect, const CRect& sourceRect) const;
    bool DrawStretch(CDC* dc, const CRect& destRect) const;
    bool DrawFit(CDC* dc, const CRect& destRect, bool shrink, bool enlarge) const;

protected:
    void InitAlphaTable();
    void DeleteAlphaTable();
    // Row a (clamped to 0..255) of the blend table: T[a][v] = v x a / 255.
    unsigned char* AlphaLookupPointer(int a);
    // One blended byte: the source weighed by alpha over the destination.
    unsigned char AlphaBlendPixel(unsigned char alpha, unsigned char source,
                                  unsigned char destination);
    void AlphaBlendPixel(unsigned char alpha, const unsigned char* source,
                         unsigned char* destination);

    // A new section of the size with the resampled pixels (24-bit rows for shallower
    // sections); false when one side grows and the other shrinks.
    static bool ScaleBitmap(const ZRBitmapDIB& from, unsigned short width, unsigned short height,
                            ZRBitmapDIB& to);
    // Weights of one axis in 1/4096: 2 x n ints (first, second), freed with delete[].
    static int* CreateCoeffInt(int n, int m, int shrink);
    static void ShrinkDataInt(unsigned char* source, unsigned short sourceWidth,
                              unsigned short sourceHeight, unsigned char* destination,
                              unsigned short width, unsigned short height);
    static void ShrinkDataInt32(unsigned char* source, unsigned short sourceWidth,
                                unsigned short sourceHeight, unsigned char* destination,
                                unsigned short width, unsigned short height);
    static void EnlargeDataInt(unsigned char* source, unsigned short sourceWidth,
                               unsigned short sourceHeight, unsigned char* destination,
                               unsigned short width, unsigned short height);
    static void EnlargeDataInt32(unsigned char* source, unsigned short sourceWidth,
                                 unsigned short sourceHeight, unsigned char* destination,
                                 unsigned short width, unsigned short height);

private:
    // The section's pixels fetched as 24 (padded rows) or 32 bits per pixel.
    std::vector<unsigned char> Fetch(int bits) const;
    // Replaces the section by one of the given depth holding the rows (24: padded).
    void Store(int bits, std::vector<unsigned char>&& rows);
    bool AlphaLoop(bool parallelBlend, int kind, double value);
    bool MagickOperation(int kind, double a, double b, bool flag, const unsigned char* rgb);
    bool RotateBytes(double angle, const unsigned char rgb[3]);
    bool AlphaBlendColor(float r, float g, float b);

    bool m_halftoning = true;
    bool m_alphaBlending = false;
    int m_width = 0;
    int m_height = 0;
    unsigned short m_bitsPerPixel = 32;
    long m_ppmX = 0;
    long m_ppmY = 0;
    std::vector<unsigned char> m_section;
    bool m_accessOpen = false;
    std::vector<unsigned char> m_pixels;
    std::vector<unsigned char> m_alphaTable;
};
