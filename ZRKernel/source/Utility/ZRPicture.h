// zr::Picture, the 8-bit pixel buffer behind a ZRBitmap, and its encoding and decoding.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zr
{

// A raster picture of 4 bytes per pixel in the order blue, green, red, opacity (0 opaque,
// 255 transparent), rows bottom-up without padding: pixel (x, stored row y) is at
// (y * width + x) * 4.
struct Picture
{
    // Resolution units as the image library counts them.
    enum Unit
    {
        UnitUndefined = 0,
        UnitPerInch = 1,
        UnitPerCentimeter = 2
    };

    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    // Whether the opacity bytes mean anything; without it every pixel is opaque.
    bool matte = false;
    // The image library's name of the format the picture was decoded from ("PNG" ...).
    std::string magick;
    Unit unit = UnitPerInch;
    double densityX = 72.0;
    double densityY = 72.0;

    bool Empty() const { return width <= 0 || height <= 0; }
    unsigned char* Row(int storedRow) { return pixels.data() + std::size_t(storedRow) * width * 4; }
    const unsigned char* Row(int storedRow) const
    {
        return pixels.data() + std::size_t(storedRow) * width * 4;
    }
    // A picture of the size with every byte set to `fill`; false when the size is refused.
    bool Allocate(int w, int h, unsigned char fill);
};

// The largest side and the largest number of pixels a picture may have. Sizes read from
// picture headers are checked against these before any pixel buffer is made.
constexpr int kMaxPictureSide = 65535;
constexpr long long kMaxPicturePixels = 1LL << 27;

// Pixel loops over fewer pixels run on one thread: starting the team costs more than it saves.
constexpr long long kParallelPixels = 1LL << 16;

// True when a picture of w x h pixels may be made.
bool PictureSizeAllowed(long long w, long long h);

// The reading name of a format value ("BMP", "JPG", "TIFF", "PNG", "TGA", "BMP3"); empty
// outside 1..6.
std::string PictureReadingName(unsigned format);

// The encoder name of a format value ("BMP", "JPEG", "TIFF", "PNG", "TGA", "BMP3"); empty
// outside 1..6.
std::string PictureWritingName(unsigned format);

// Decodes picture data. `hint` 0 (or a value outside 1..6) detects the format among the ones
// the system reads; other values name it. Data that no reader takes are retried once as TGA
// (which has no signature). Problems are logged with the hint; false on failure, with `out`
// left empty.
bool DecodePicture(const unsigned char* data, std::size_t size, unsigned hint, Picture& out);

// Encodes the picture (written top-down, as files are) in the format of `format` with the
// system's encoder options; 0 and other values keep the picture's own format. The picture's
// matte decides whether an alpha channel is written. False, logged, on failure.
bool EncodePicture(const Picture& picture, unsigned format, std::vector<unsigned char>& out);

// Makes sure the image library is started (once per process, from any thread).
void EnsureImageLibrary();

} // namespace zr
