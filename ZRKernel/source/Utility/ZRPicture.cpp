// Decoding and encoding of pictures through the image library, restricted to the system's formats.
#include "ZRPicture.h"

#include "ZRBitmapLog.h"
#include "ZRMagick.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

namespace zr
{
namespace
{

// Raised for data that no allowed reader takes; handled like the image library's
// missing-delegate error.
struct NoDecoder
{
};

const char* const kUnknownFormat = "no decode delegate for this image format";

// What decoding one picture may cost the image library, and what one pixel of its cache takes
// (four 16-bit channels).
constexpr unsigned long long kMaxDecodeBytes = 256ull << 20;
constexpr unsigned long long kCacheBytesPerPixel = 8;

bool StartsWith(const unsigned char* data, std::size_t size, const char* magic, std::size_t n)
{
    return size >= n && std::memcmp(data, magic, n) == 0;
}

// The allowed reader for data whose format is to be detected, from the data's signature;
// empty when none takes it. The image library's own detection is never used: it knows
// formats that run programs or read other files.
std::string DetectFormat(const unsigned char* d, std::size_t n)
{
    if (StartsWith(d, n, "\x89PNG\r\n\x1a\n", 8))
        return "PNG";
    if (StartsWith(d, n, "\xff\xd8\xff", 3))
        return "JPEG";
    if (StartsWith(d, n, "BM", 2) && n >= 26)
        return "BMP";
    if (StartsWith(d, n, "II*\0", 4) || StartsWith(d, n, "MM\0*", 4))
        return "TIFF";
    if (StartsWith(d, n, "GIF87a", 6) || StartsWith(d, n, "GIF89a", 6))
        return "GIF";
    if (n >= 128 && d[0] == 0x0a && (d[1] <= 5 && d[1] != 1) && d[2] == 1 &&
        (d[3] == 1 || d[3] == 2 || d[3] == 4 || d[3] == 8))
        return "PCX";
    return std::string();
}

// Whether every chunk of PNG data fits in the bytes there are. The PNG library allocates what
// a chunk's length field says before it reads the chunk, so a few hundred bytes could make it
// ask for gigabytes; such data is damaged and refused first.
bool PngChunksFit(const unsigned char* d, std::size_t n)
{
    std::size_t pos = 8;
    while (pos + 8 <= n)
    {
        const std::size_t length = (std::size_t(d[pos]) << 24) | (std::size_t(d[pos + 1]) << 16) |
                                   (std::size_t(d[pos + 2]) << 8) | d[pos + 3];
        if (length > n - pos - 8 || n - pos - 8 - length < 4)
            return false;
        const bool end = std::memcmp(d + pos + 4, "IEND", 4) == 0;
        pos += 12 + length;
        if (end)
            break;
    }
    return true;
}

// TGA data have no signature; a header that cannot be TGA is treated as an unknown format.
bool PlausibleTga(const unsigned char* d, std::size_t n)
{
    if (n < 18)
        return false;
    const unsigned mapType = d[1], type = d[2], mapBits = d[7], bits = d[16];
    const unsigned w = d[12] | (d[13] << 8), h = d[14] | (d[15] << 8);
    if (mapType > 1 || w == 0 || h == 0)
        return false;
    if (!(type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11))
        return false;
    if (!(bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32))
        return false;
    if (mapType == 1 && !(mapBits == 15 || mapBits == 16 || mapBits == 24 || mapBits == 32))
        return false;
    return true;
}

// Encoder names the system writes, besides the formats it decodes and keeps.
bool WritableFormat(const std::string& name)
{
    static const char* const names[] = {"BMP", "BMP3", "JPEG", "JPG", "TIFF",
                                        "PNG", "TGA",  "GIF",  "PCX"};
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* n) { return name == n; });
}

// Reads (or only pings) the blob with the reader; warnings and coder errors are logged and
// the image keeps what was decoded.
void ReadStage(Magick::Image& image, const Magick::Blob& blob, const std::string& coder,
               unsigned hint, bool ping)
{
    image.quiet(false);
    image.subImage(0);
    image.subRange(1);
    image.magick(coder);
    try
    {
        if (ping)
            image.ping(blob);
        else
            image.read(blob);
    }
    catch (Magick::ErrorCoder& e)
    {
        ZR_BITMAP_LOG("Magick::ErrorCoder: %s, FormatHint %u\n", e.what(), hint);
    }
    catch (Magick::WarningCoder& e)
    {
        ZR_BITMAP_LOG("Magick::WarningCoder: %s, FormatHint %u\n", e.what(), hint);
    }
    catch (Magick::Warning& e)
    {
        ZR_BITMAP_LOG("Magick::Warning: %s, FormatHint %u\n", e.what(), hint);
    }
}

void CheckSize(const Magick::Image& image)
{
    if (image.columns() == 0 || image.rows() == 0)
        throw Magick::ErrorCorruptImage("no pixels were decoded");
    if (!PictureSizeAllowed(image.columns(), image.rows()))
        throw Magick::ErrorResourceLimit("picture size exceeds the limit");
}

} // namespace

bool Picture::Allocate(int w, int h, unsigned char fill)
{
    if (!PictureSizeAllowed(w, h))
        return false;
    try
    {
        pixels.assign(std::size_t(w) * h * 4, fill);
    }
    catch (const std::bad_alloc&)
    {
        pixels.clear();
        width = height = 0;
        return false;
    }
    width = w;
    height = h;
    return true;
}

bool PictureSizeAllowed(long long w, long long h)
{
    return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide &&
           w * h <= kMaxPicturePixels;
}

std::string PictureReadingName(unsigned format)
{
    switch (format)
    {
    case 1:
        return "BMP";
    case 2:
        return "JPG";
    case 3:
        return "TIFF";
    case 4:
        return "PNG";
    case 5:
        return "TGA";
    case 6:
        return "BMP3";
    default:
        return std::string();
    }
}

std::string PictureWritingName(unsigned format)
{
    return format == 2 ? std::string("JPEG") : PictureReadingName(format);
}

void EnsureImageLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       Magick::InitializeMagick(nullptr);
                       // The program's own policy, whatever the machine's policy file says (it
                       // may be missing; limits set here can only lower it): a small file that
                       // declares a huge picture is refused before its pixel cache costs more
                       // than kMaxDecodeBytes in memory, mapped or on disk. No time limit is
                       // set: the library measures it from the first picture of the process
                       // and ends the whole process when it runs out.
                       Magick::ResourceLimits::width(kMaxPictureSide);
                       Magick::ResourceLimits::height(kMaxPictureSide);
                       Magick::ResourceLimits::area(kMaxDecodeBytes / kCacheBytesPerPixel);
                       Magick::ResourceLimits::memory(kMaxDecodeBytes);
                       Magick::ResourceLimits::map(kMaxDecodeBytes);
                       Magick::ResourceLimits::disk(kMaxDecodeBytes);
                       Magick::ResourceLimits::listLength(16);
                   });
}

Magick::Image PictureToImage(const Picture& picture, bool topDown)
{
    const unsigned char* data = picture.pixels.data();
    std::vector<unsigned char> flipped;
    if (topDown)
    {
        const std::size_t rowBytes = std::size_t(picture.width) * 4;
        flipped.resize(picture.pixels.size());
        for (int y = 0; y < picture.height; ++y)
            std::memcpy(flipped.data() + y * rowBytes, picture.Row(picture.height - 1 - y),
                        rowBytes);
        data = flipped.data();
    }
    Magick::Image image(picture.width, picture.height, "BGRO", Magick::CharPixel, data);
    image.depth(8);
    if (!picture.matte)
        image.matte(false);
    image.resolutionUnits(static_cast<Magick::ResolutionType>(picture.unit));
    image.density(Magick::Geometry(picture.densityX, picture.densityY));
    if (!picture.magick.empty())
        image.magick(picture.magick);
    return image;
}

void ImageToPicture(const Magick::Image& image, bool flip, Picture& out)
{
    CheckSize(image);
    Picture p;
    if (!p.Allocate(int(image.columns()), int(image.rows()), 0))
        throw Magick::ErrorResourceLimit("not enough memory for the picture");
    const_cast<Magick::Image&>(image).write(0, 0, p.width, p.height, "BGRO", Magick::CharPixel,
                                            p.pixels.data());
    p.matte = image.matte();
    if (!p.matte)
        for (std::size_t i = 3; i < p.pixels.size(); i += 4)
            p.pixels[i] = 0;
    if (flip)
    {
        const std::size_t rowBytes = std::size_t(p.width) * 4;
        std::vector<unsigned char> row(rowBytes);
        for (int y = 0; y < p.height / 2; ++y)
        {
            std::memcpy(row.data(), p.Row(y), rowBytes);
            std::memcpy(p.Row(y), p.Row(p.height - 1 - y), rowBytes);
            std::memcpy(p.Row(p.height - 1 - y), row.data(), rowBytes);
        }
    }
    p.magick = image.magick();
    const int unit = image.resolutionUnits();
    p.unit = unit == 1 || unit == 2 ? Picture::Unit(unit) : Picture::UnitUndefined;
    p.densityX = image.xResolution();
    p.densityY = image.yResolution();
    out = std::move(p);
}

bool DecodePicture(const unsigned char* data, std::size_t size, unsigned hint, Picture& out)
{
    EnsureImageLibrary();
    out = Picture();
    try
    {
        std::string coder = PictureReadingName(hint);
        if (coder.empty())
            coder = DetectFormat(data, size);
        if (coder.empty() || (coder == "TGA" && !PlausibleTga(data, size)))
            throw NoDecoder();
        if (coder == "PNG" && !PngChunksFit(data, size))
            throw Magick::ErrorCorruptImage("a PNG chunk is longer than the data");
        const Magick::Blob blob(data, size);
        {
            // The header alone first: its size is checked before pixels are allocated.
            Magick::Image header;
            ReadStage(header, blob, coder, hint, true);
            CheckSize(header);
            if (static_cast<unsigned long long>(header.columns()) * header.rows() >
                kMaxDecodeBytes / kCacheBytesPerPixel)
                throw Magick::ErrorResourceLimit("picture too large to decode");
        }
        Magick::Image image;
        ReadStage(image, blob, coder, hint, false);
        if (image.colorSpace() == Magick::CMYKColorspace)
            image.colorSpace(Magick::sRGBColorspace);
        ImageToPicture(image, true, out);
        return true;
    }
    catch (const NoDecoder&)
    {
        ZR_BITMAP_LOG("Magick::Error: %s, FormatHint %u\n", kUnknownFormat, hint);
    }
    catch (Magick::ErrorDelegate& e)
    {
        ZR_BITMAP_LOG("Magick::Error: %s, FormatHint %u\n", e.what(), hint);
    }
    catch (Magick::ErrorMissingDelegate& e)
    {
        ZR_BITMAP_LOG("Magick::Error: %s, FormatHint %u\n", e.what(), hint);
    }
    catch (Magick::Exception& e)
    {
        ZR_BITMAP_LOG("Magick::Error: %s, FormatHint %u\n", e.what(), hint);
        out = Picture();
        return false;
    }
    catch (...)
    {
        out = Picture();
        return false;
    }
    // No reader took the data: it may be TGA, which has no signature.
    out = Picture();
    if (hint != 5)
        return DecodePicture(data, size, 5, out);
    ZR_BITMAP_LOG("Magick::Error: could not read unknown picture format from Magick::Blob\n");
    return false;
}

bool EncodePicture(const Picture& picture, unsigned format, std::vector<unsigned char>& out)
{
    EnsureImageLibrary();
    out.clear();
    try
    {
        if (picture.Empty())
            throw Magick::ErrorImage("no picture to encode");
        Magick::Image image = PictureToImage(picture, true);
        std::string name = PictureWritingName(format);
        if (name.empty())
            name = picture.magick;
        if (format == 2)
            image.quality(95);
        else if (format == 3)
            image.compressType(Magick::LZWCompression);
        if (!WritableFormat(name))
            throw Magick::ErrorMissingDelegate("no encoder for the picture's format");
        image.magick(name);
        Magick::Blob blob;
        image.write(&blob);
        const auto* bytes = static_cast<const unsigned char*>(blob.data());
        out.assign(bytes, bytes + blob.length());
        return true;
    }
    catch (Magick::Exception& e)
    {
        ZR_BITMAP_LOG("Magick::Error: %s\n", e.what());
    }
    catch (...)
    {
    }
    out.clear();
    return false;
}

} // namespace zr
