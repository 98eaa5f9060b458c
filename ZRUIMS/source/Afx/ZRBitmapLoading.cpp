// The bitmap functions of the user interface over the GDI stand-ins' 32-bit sections; all
// decoding goes through the kernel's bitmap, except the hand reader of Windows bitmap files
// that catalogue previews fall back to.
#include "ZRBitmapLoading.h"

#include "CBCGPToolBarImages.h"

#include "CfxFile.h"
#include "RegistryInfo.h"
#include "ZRBitmap.h"
#include "ZRBitmapDIB.h"
#include "ZRFileSystem.h"
#include "ZRIOStream.h"
#include "ZRResourceTable.h"
#include "ZRString.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <new>
#include <vector>

namespace
{
// Sections larger than this many pixels are refused by the hand reader (a damaged header
// must not make us allocate gigabytes).
constexpr std::uint64_t kMaxPixels = std::uint64_t(1) << 28;

HBITMAP Fail(int& width, int& height)
{
    width = 0;
    height = 0;
    return nullptr;
}

// The kernel bitmap's pixels (blue, green, red, opacity; rows bottom-up) as a GDI+ bitmap.
Gdiplus::Bitmap* ToGdiplus(ZRBitmap& picture)
{
    unsigned char* pixels = picture.BeginPixelAccess();
    if (!pixels)
        return nullptr;
    const int w = picture.GetWidth(), h = picture.GetHeight();
    auto* result = new (std::nothrow) Gdiplus::Bitmap(w, h);
    if (result && result->GetLastStatus() == Gdiplus::Ok)
    {
        for (int y = 0; y < h; ++y)
        {
            const unsigned char* row = pixels + std::size_t(h - 1 - y) * w * 4;
            for (int x = 0; x < w; ++x)
            {
                const unsigned char* p = row + x * 4;
                result->SetPixel(x, y,
                                 (DWORD(255 - p[3]) << 24) | (DWORD(p[2]) << 16) |
                                     (DWORD(p[1]) << 8) | p[0]);
            }
        }
    }
    else
    {
        delete result;
        result = nullptr;
    }
    picture.EndPixelAccess(false);
    return result;
}

// A decoded picture as a section laid over white, as the catalogue previews are shown.
HBITMAP ToSection(Gdiplus::Bitmap* picture, int& width, int& height)
{
    HBITMAP bitmap = nullptr;
    if (!picture || picture->GetHBITMAP(0xFFFFFFFF, &bitmap) != Gdiplus::Ok || !bitmap)
    {
        delete picture;
        return Fail(width, height);
    }
    width = int(picture->GetWidth());
    height = int(picture->GetHeight());
    delete picture;
    return bitmap;
}

bool ReadFile(const char* path, std::vector<unsigned char>& bytes)
{
    std::ifstream in(zr::NativePath(path), std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::uint32_t Le32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t Le16(const unsigned char* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

// One channel of a masked pixel value scaled to 0..255.
DWORD MaskChannel(std::uint32_t value, std::uint32_t mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!(mask & 1))
    {
        mask >>= 1;
        ++shift;
    }
    const std::uint64_t max = mask;
    return DWORD((std::uint64_t((value >> shift) & mask) * 255 + max / 2) / max);
}
} // namespace

HBITMAP ZRLoadBitmap(const char* path, int& width, int& height)
{
    if (!path || !*path)
        return Fail(width, height);
    ZRBitmap picture;
    if (!picture.Read(ZRString(path)))
        return Fail(width, height);
    Gdiplus::Bitmap* decoded = ToGdiplus(picture);
    HBITMAP bitmap = ToSection(decoded, width, height);
    if (bitmap)
        for (DWORD& pixel : bitmap->pixels)
            pixel &= 0xFFFFFF; // files load as plain sections, top byte 0
    return bitmap;
}

HBITMAP ZRLoadBitmap(unsigned int id, int& width, int& height)
{
    const zr::BinaryResource* resource = zr::FindBinaryResource("BITMAP", id);
    if (!resource || !resource->size)
        return Fail(width, height);
    ZRBitmap picture;
    if (!picture.Read(unsigned(resource->size), const_cast<unsigned char*>(resource->data),
                      PICTURE_FORMAT_AUTO))
        return Fail(width, height);
    // The resource's bytes as they are, as a section of the resource keeps them: a picture with
    // alpha keeps it in the top byte (it is not laid over a background), one without has 0
    // there.
    const int w = picture.GetWidth(), h = picture.GetHeight();
    const bool alpha = picture.Matte();
    const unsigned char* pixels = picture.BeginPixelAccess();
    HBITMAP bitmap = pixels ? CreateBitmap32(w, h) : nullptr;
    if (!bitmap)
    {
        if (pixels)
            picture.EndPixelAccess(false);
        return Fail(width, height);
    }
    // Both are bottom-up rows of blue, green, red and a fourth byte (here opacity).
    for (std::size_t i = 0; i < bitmap->pixels.size(); ++i)
    {
        const unsigned char* p = pixels + i * 4;
        const DWORD top = alpha ? DWORD(255 - p[3]) << 24 : 0;
        bitmap->pixels[i] = top | DWORD(p[2]) << 16 | DWORD(p[1]) << 8 | p[0];
    }
    picture.EndPixelAccess(false);
    // The resource pictures are drawn in the classic greys; they take the desktop's 3D colours.
    MapBitmap3DColors(bitmap);
    width = w;
    height = h;
    return bitmap;
}

HBITMAP ZRLoadBitmap(ZRIOStream& stream, int& width, int& height)
{
    std::vector<unsigned char> bytes;
    try
    {
        const std::uint64_t length = stream.GetRemaining();
        if (length == 0 || length > (std::uint64_t(512) << 20))
            return Fail(width, height);
        bytes.resize(std::size_t(length));
        const unsigned got = stream.Read(bytes.data(), unsigned(length));
        if (got > length)
            return Fail(width, height);
        bytes.resize(got);
    }
    catch (...)
    {
        return Fail(width, height);
    }
    if (bytes.empty())
        return Fail(width, height);
    ZRBitmap picture;
    if (picture.Read(unsigned(bytes.size()), bytes.data(), PICTURE_FORMAT_AUTO))
        return ToSection(ToGdiplus(picture), width, height);
    return ZRReadBitmapFileBytes(bytes.data(), bytes.size(), width, height);
}

HBITMAP ZRReadBitmapFileBytes(const unsigned char* data, std::size_t size, int& width, int& height)
{
    constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;
    if (!data || size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M')
        return Fail(width, height);
    const unsigned char* info = data + kFileHeader;
    const std::int32_t w = std::int32_t(Le32(info + 4));
    const std::int32_t hRaw = std::int32_t(Le32(info + 8));
    const unsigned bits = Le16(info + 14);
    const std::uint32_t compression = Le32(info + 16);
    const std::uint32_t used = Le32(info + 32);
    if (Le32(info) < kInfoHeader || w <= 0 || hRaw == 0 ||
        hRaw == std::numeric_limits<std::int32_t>::min())
        return Fail(width, height);
    const std::int64_t h = hRaw < 0 ? -std::int64_t(hRaw) : hRaw;
    if (w > kMaxBitmapSide || h > kMaxBitmapSide ||
        std::uint64_t(w) * std::uint64_t(h) > kMaxPixels)
        return Fail(width, height);

    std::uint64_t entries = 0;
    switch (bits)
    {
    case 1:
    case 4:
    case 8:
        entries = std::uint64_t(1) << bits;
        break;
    case 16:
    case 24:
        break;
    case 32:
        entries = used;
        break;
    default:
        return Fail(width, height);
    }
    const bool masked = compression == 3 && (bits == 16 || bits == 32);
    if (compression != 0 && !masked)
        return Fail(width, height);

    std::size_t at = kFileHeader + kInfoHeader;
    if (entries > (size - at) / 4)
        return Fail(width, height);
    const unsigned char* table = data + at;
    at += std::size_t(entries) * 4;
    if (bits <= 8 && entries == 0)
        return Fail(width, height);

    std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (bits == 32)
    {
        masks[0] = 0xFF0000;
        masks[1] = 0xFF00;
        masks[2] = 0xFF;
    }
    if (masked)
    {
        if (size - at < 12)
            return Fail(width, height);
        for (int i = 0; i < 3; ++i)
            masks[i] = Le32(data + at + 4 * i);
        at += 12;
    }
    const std::uint64_t stride = ((std::uint64_t(w) * bits + 31) / 32) * 4;
    if (stride * std::uint64_t(h) > size - at)
        return Fail(width, height);
    const unsigned char* pixels = data + at;

    HBITMAP bitmap = CreateBitmap32(w, LONG(h));
    if (!bitmap)
        return Fail(width, height);
    for (std::int64_t row = 0; row < h; ++row)
    {
        // Stored rows run bottom-up unless the height is negative.
        const std::int64_t y = hRaw > 0 ? h - 1 - row : row;
        const unsigned char* line = pixels + stride * std::uint64_t(row);
        for (std::int32_t x = 0; x < w; ++x)
        {
            DWORD pixel = 0;
            if (bits <= 8)
            {
                const unsigned perByte = 8 / bits;
                const unsigned byte = line[x / perByte];
                const unsigned shift = 8 - bits * (x % perByte + 1);
                const unsigned index = (byte >> shift) & ((1u << bits) - 1);
                if (index < entries)
                    pixel = Le32(table + index * 4) & 0xFFFFFF;
            }
            else if (bits == 24)
            {
                const unsigned char* p = line + x * 3;
                pixel = DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16;
            }
            else
            {
                const std::uint32_t value = bits == 16 ? Le16(line + x * 2) : Le32(line + x * 4);
                pixel = MaskChannel(value, masks[0]) << 16 | MaskChannel(value, masks[1]) << 8 |
                        MaskChannel(value, masks[2]);
            }
            bitmap->At(x, LONG(y)) = pixel | 0xFF000000;
        }
    }
    width = w;
    height = int(h);
    return bitmap;
}

bool ZRConvertBitmapFile2Stream(const char* path, ZRIOStream& stream)
{
    if (!path || !*path)
        return false;
    std::vector<unsigned char> bytes;
    if (!ReadFile(path, bytes) || bytes.empty() ||
        bytes.size() > std::numeric_limits<unsigned>::max())
        return false;
    try
    {
        stream.Write(bytes.data(), unsigned(bytes.size()));
    }
    catch (...)
    {
        return false;
    }
    return true;
}

CPoint ZRCenteredBitmapOrigin(const CSize& client, int width, int height)
{
    const int x = (client.cx - width) / 2, y = (client.cy - height) / 2;
    return CPoint(x < 0 ? 0 : x, y < 0 ? 0 : y);
}

void ZRDrawBitmapTransparent(HBITMAP target, CBitmap* bitmap, int x, int y,
                             unsigned long transparent)
{
    if (bitmap)
        TransparentBltBitmap(target, x, y, bitmap->GetSafeHandle(), COLORREF(transparent));
}

bool ZRExtractBitmap(HBITMAP& out, HBITMAP strip, int width, int index)
{
    out = nullptr;
    if (!IsBitmapObject(strip))
        return false;
    const int w = width == 0 ? strip->Width() : width;
    const int from = width == 0 ? 0 : width * index;
    out = CreateBitmap32(w, strip->Height());
    if (out)
        BitBltBitmap(out, 0, 0, w, strip->Height(), strip, from, 0);
    return true;
}

bool ZRExtractBitmap(HBITMAP& out, unsigned int id, int width, int index)
{
    out = nullptr;
    int w = 0, h = 0;
    HBITMAP strip = ZRLoadBitmap(id, w, h);
    if (!strip)
        return false;
    const bool done = ZRExtractBitmap(out, strip, width, index);
    DeleteObject(strip);
    return done;
}

HBITMAP ZRExtractBitmap(CBCGPToolBarImages& images, int index)
{
    HBITMAP out = nullptr;
    ZRExtractBitmap(out, images.GetImageWell(), int(images.GetImageSize().cx), index);
    return out;
}

HBITMAP ZRReplaceColorBitmap(HBITMAP bitmap, unsigned long from, unsigned long to, HDC)
{
    if (!IsBitmapObject(bitmap))
        return nullptr;
    HBITMAP copy = CopyBitmap32(bitmap);
    if (!copy)
        return nullptr;
    const DWORD key = ColorRefToPixel(COLORREF(from));
    const DWORD value = ColorRefToPixel(COLORREF(to));
    for (DWORD& pixel : copy->pixels)
        if ((pixel & 0xFFFFFF) == key)
            pixel = (pixel & 0xFF000000) | value;
    return copy;
}

bool ZRCreateColorTable(CPalette& table, unsigned long* colours, int count)
{
    if (!colours || count < 1 || count > 0xFFFF || table.GetSafeHandle())
        return false;
    std::vector<unsigned char> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(count));
    auto* description = reinterpret_cast<LOGPALETTE*>(block.data());
    description->palVersion = kLogPaletteVersion;
    description->palNumEntries = WORD(count);
    PALETTEENTRY* entries = description->palPalEntry;
    for (int i = 0; i < count; ++i)
    {
        const unsigned long colour = colours[i];
        entries[i] = PALETTEENTRY{BYTE(colour & 0xFF), BYTE((colour >> 8) & 0xFF),
                                  BYTE((colour >> 16) & 0xFF), 0};
    }
    return table.CreatePalette(description) != FALSE;
}

HICON ZRZRBitmapToHICON(const ZRBitmapDIB& picture)
{
    ZRBitmapDIB copy;
    if (picture.IsEmpty() || !copy.Copy(picture))
        return nullptr;
    const int width = copy.GetWidth();
    const int height = copy.GetHeight();
    HBITMAP section = copy.DetachHBitmap();
    std::vector<DWORD> pixels =
        zr::IconPixelsFromBitmap(section, 0, width, height, true, RGB(255, 0, 0));
    DeleteObject(section);
    return zr::CreateIconFromPixels(width, height, std::move(pixels));
}

HICON ZRCBitmaptoHICON(CBitmap& bitmap)
{
    HBITMAP section = bitmap.GetSafeHandle();
    if (!IsBitmapObject(section))
        return nullptr;
    std::vector<DWORD> pixels =
        zr::IconPixelsFromBitmap(section, 0, section->Width(), section->Height(), false, 0);
    // The pixels of a bitmap handle carry no transparency here.
    for (DWORD& pixel : pixels)
        pixel |= 0xFF000000u;
    return zr::CreateIconFromPixels(section->Width(), section->Height(), std::move(pixels));
}

Gdiplus::Bitmap* ZRDecodeGdiplusBitmap(const unsigned char* data, std::size_t size)
{
    if (!data || !size || size > std::numeric_limits<unsigned>::max())
        return nullptr;
    ZRBitmap picture;
    if (!picture.Read(unsigned(size), const_cast<unsigned char*>(data), PICTURE_FORMAT_AUTO))
        return nullptr;
    return ToGdiplus(picture);
}

Gdiplus::Bitmap* ZRLoadPNGFromResource(unsigned int id, HINSTANCE)
{
    const zr::BinaryResource* resource = zr::FindBinaryResource("PNG", id);
    return resource ? ZRDecodeGdiplusBitmap(resource->data, resource->size) : nullptr;
}

Gdiplus::Bitmap* ZRLoadCompanyLogo()
{
    CString folder;
    RegistryInfo registry;
    registry.GetValue("Common\\Directories", "Frames", folder, "", false);
    for (const char* name : {"\\FirmenLogo.png", "\\FirmenLogo.bmp"})
    {
        const CString path = folder + name;
        if (!CfxFileExists(ZRString(path.GetString())))
            continue;
        // The file is read whole and closed before decoding, so it is never kept open.
        std::vector<unsigned char> bytes;
        if (!ReadFile(path.GetString(), bytes))
            return nullptr;
        Gdiplus::Bitmap* loaded = ZRDecodeGdiplusBitmap(bytes.data(), bytes.size());
        if (!loaded)
            return nullptr;
        auto* copy =
            new (std::nothrow) Gdiplus::Bitmap(int(loaded->GetWidth()), int(loaded->GetHeight()));
        if (copy && copy->GetLastStatus() == Gdiplus::Ok)
            copy->DrawImage(*loaded);
        else
        {
            delete copy;
            copy = nullptr;
        }
        delete loaded;
        return copy;
    }
    return nullptr;
}
