// ZRBitmap, the raster picture that the image library decodes, encodes and resamples.
#pragma once

#include "CRect.h"
#include "GdiTypes.h"
#include "ZRKernelExport.h"
#include "ZRPictureFormat.h"

#include <memory>
#include <string>
#include <vector>

class ZRBitmapDIB;
class CFile;
class ZRColor;
class ZRIOStream;
class ZRString;

class CDC;

namespace zr
{
struct Picture;
// Where a picture of the size goes in the target rectangle, keeping its aspect (see
// ZRBitmap::ComputeRectTargetFit).
ZRKERNEL_API CRect ComputeTargetFit(int width, int height, const CRect& target, bool shrink,
                                    bool enlarge);
} // namespace zr

// A picture of 4 bytes per pixel (blue, green, red, opacity: 0 opaque, 255 transparent) with
// rows stored bottom-up. Copies share the pixels until one of them changes them. Files and
// encoded data are top-down; reading and writing flip. No operation throws: image-library
// problems are logged and give false.
class ZRKERNEL_API ZRBitmap
{
public:
    ZRBitmap();
    ZRBitmap(const ZRBitmap& other);
    ZRBitmap& operator=(const ZRBitmap& other);
    ~ZRBitmap();

    // Deletes this bitmap's parking file, then shares the other's picture and copies the three
    // flags; mip levels are not copied.
    bool Copy(const ZRBitmap& other);
    // The device-independent bitmap's pixels, made opaque (matte off).
    bool Copy(const ZRBitmapDIB& other);
    // Empties the picture, closes the pixel access and frees the mip levels; a parking path
    // stays.
    void Destroy();

    bool IsEmpty() const;
    int GetWidth() const;
    int GetHeight() const;
    CSize GetSize() const;

    void UseAlphaBlending(bool on) { m_alphaBlending = on; }
    bool IsAlphaBlending() const { return m_alphaBlending; }
    void UseHalfToning(bool on) { m_halfToning = on; }
    bool IsHalfToning() const { return m_halfToning; }
    void EnableMipMapping(bool on) { m_mipMapping = on; }
    bool MipMappingEnabled() const { return m_mipMapping; }

    // The alpha (matte) flag; switching it makes every pixel opaque.
    bool Matte() const;
    void SetMatte(bool on);
    // Pixels per inch, dpi x dpi (0 and 1 both give 1).
    void SetDpi(unsigned dpi);
    double GetPixelsPerMeterX() const;
    double GetPixelsPerMeterY() const;
    // "BMP", "JPG", "TIFF", "PNG", "TGA", "BMP3" for 1..6, else empty.
    static std::string GetPictureFileFormatAsMagickString(EPictureFileFormat format);

    // A white, fully transparent picture (every pixel byte 255); false for a size below 1.
    bool Create(int width, int height);
    // Rows of width x 3 (bits 24: blue, green, red) or width x 4 (bits 32: blue, green, red,
    // alpha) bytes without padding, the first row becoming the bottom; without data as the
    // previous. False for a size below 1 or other bits.
    bool Create(int width, int height, int bits, unsigned char* data);
    // The pixels of a bitmap handle (fourth byte as alpha, as for 32-bit data); false for no
    // handle. The handle stays the caller's.
    bool Create(HBITMAP bitmap);

    // Decodes encoded picture data (hint 0 detects the format; data no reader takes are
    // retried as TGA).
    bool Read(unsigned size, unsigned char* data, EPictureFileFormat hint);
    // The whole file (from its reported length), format detected.
    bool Read(CFile& file);
    // The whole stream (from its reported length), format detected.
    bool Read(ZRIOStream& stream);
    // A picture stream by stream name ("file;stream"), a picture file by path, or the first
    // readable picture among the files matching a pattern that ends with "*".
    bool Read(const ZRString& name);
    // The encoded bytes into the file or stream (no length, no header).
    bool Write(CFile& file, EPictureFileFormat format);
    bool Write(ZRIOStream& stream, EPictureFileFormat format);
    // Encodes into a new array (freed by the caller with delete[]).
    bool Write(unsigned& size, unsigned char*& data, EPictureFileFormat format);
    // Encodes into a file; the file is replaced only once the new content is complete.
    bool Write(const ZRString& path, EPictureFileFormat format);

    // The picture as a bottom-up 32-bit device-independent bitmap on the clipboard.
    bool WriteToClipboard();
    // A device-independent bitmap from the clipboard (formats 2 and 8), made opaque (matte
    // off).
    bool ReadFromClipboard(unsigned format);

    // Opens the pixel access on a working copy of all pixels (or of a region given in stored
    // rows, packed row after row); null when empty or an access is open already.
    unsigned char* BeginPixelAccess();
    unsigned char* BeginPixelAccess(const CRect& region);
    // Closes the access, copying the pixels into the picture when asked.
    bool EndPixelAccess(bool writeBack);

    // Parks the picture in a temporary PNG file and frees its memory.
    bool Hibernate();
    bool IsHibernating() const { return !m_parkingFile.empty(); }
    // Reads a parked picture back and deletes its file.
    bool WakeUp();

    // Pixel operations over all pixels.
    bool FillBackground(ZRBitmap& pattern);
    bool FillBackground(const ZRColor& color);
    bool ReplaceAlpha(ZRBitmap& other);
    bool ReplaceAlpha(double a);
    bool MultiplyAlpha(double f);
    bool PreComputeAlpha();
    bool InverseAlpha();
    bool AlphaBlend(ZRBitmap& other);
    // Blends the colour over the pixels by a mask of one byte per pixel in stored order.
    bool AlphaBlend(const ZRColor& color, unsigned char* mask);

    // Box scaling to the size (exact size without keep aspect); false for a size below 1.
    bool Resize(int width, int height, bool keepAspect);
    bool Resize(int size);
    // As Resize with point sampling.
    bool FastResize(int width, int height, bool keepAspect);
    // Counter-clockwise as displayed, by radians; the corners get the background colour.
    bool Rotate(double angle, const ZRColor& background);
    bool Mirror(bool topToBottom, bool leftToRight);
    // The rectangle in picture coordinates (rows from the top).
    bool Crop(const CRect& rect);
    // Crops to the part that differs from the background (an RGBQuad word 0xAABBGGRR).
    bool AutoCrop(unsigned long background, int tolerance, CRect* out);
    bool GetAutoCropRect(CRect& out, const ZRColor& background, int tolerance);

    // Halved copies while a side stays above 512 pixels.
    bool CreateMipMaps();
    void DestroyMipMaps();
    int GetMipMapCount() const { return int(m_mipMaps.size()); }
    // Size of mip level 1..count.
    CSize GetMipMapSize(int level) const;

    // Where the picture goes in the target rectangle, keeping its aspect.
    CRect ComputeRectTargetFit(const CRect& target, bool shrink, bool enlarge) const;
    // Draws the source rectangle (picture coordinates) into the destination rectangle (the
    // destination's stored rows), blending when alpha blending is on.
    bool Draw(ZRBitmap& destination, const CRect& destRect, const CRect& sourceRect);
    bool DrawStretch(ZRBitmap& destination, const CRect& destRect);
    bool DrawFit(ZRBitmap& destination, const CRect& destRect, bool shrink, bool enlarge);
    // Draws into a device context (window code, ZRBitmapDC.cpp): the source rectangle (picture
    // coordinates) into the destination rectangle, smoothed with half-toning, laid over by its
    // alpha with alpha blending; large pictures are drawn from their mip levels.
    bool Draw(CDC* dc, const CRect& destRect, const CRect& sourceRect);
    bool DrawStretch(CDC* dc, const CRect& destRect);
    bool DrawFit(CDC* dc, const CRect& destRect, bool shrink, bool enlarge);

private:
    zr::Picture& Writable();
    // Encodes as the format says; formats 1..6 become the picture's own format.
    bool Encode(EPictureFileFormat format, std::vector<unsigned char>& bytes);
    bool SetPicture(zr::Picture&& picture);
    bool FillBackgroundBytes(const unsigned char bgra[4]);
    bool RotateBytes(double angle, const unsigned char rgb[3]);
    bool AlphaBlendColor(float r, float g, float b, const unsigned char* mask);
    bool AutoCropRectBytes(CRect& out, int red, int green, int blue, int tolerance);
    bool Scale(int width, int height, bool keepAspect, bool sample);

    std::shared_ptr<zr::Picture> m_picture;
    std::vector<std::shared_ptr<zr::Picture>> m_mipMaps;
    std::string m_parkingFile;
    bool m_halfToning = true;
    bool m_alphaBlending = false;
    bool m_mipMapping = true;
    bool m_accessOpen = false;
    CRect m_accessRect;
    std::vector<unsigned char> m_access;
};
