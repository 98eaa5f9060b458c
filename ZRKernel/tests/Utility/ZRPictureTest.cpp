// Scope: decoding pictures from outside data: only the system's formats are read (no
// formats that run programs or read other files), header sizes are checked before pixels
// are allocated, and damaged pictures fail cleanly.
#include "ZRBitmap.h"
#include "ZRBitmapDIB.h"
#include "ByteHelpers.h"
#include "LogCapture.h"
#include "TempFolder.h"
#include "ZRBitmapTestSupport.h"
#include "ZRClipboard.h"
#include "ZRString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <chrono>
#include <cstdint>
#include <sys/resource.h>
#include <zlib.h>
#include <string>
#include <vector>

using zr::test::LogCapture;
using zr::test::TempFolder;

namespace
{

uint32_t Crc32(const unsigned char* p, std::size_t n)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i)
    {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutLE(std::vector<unsigned char>& v, std::size_t at, uint32_t x, int n)
{
    for (int i = 0; i < n; ++i)
        v[at + i] = static_cast<unsigned char>(x >> (8 * i));
}

void PutBE(std::vector<unsigned char>& v, std::size_t at, uint32_t x)
{
    for (int i = 0; i < 4; ++i)
        v[at + i] = static_cast<unsigned char>(x >> (8 * (3 - i)));
}

// A BMP header claiming w x h pixels of 24 bits, followed by a few bytes only.
std::vector<unsigned char> HugeBmp(uint32_t w, uint32_t h)
{
    std::vector<unsigned char> v(54 + 64, 0);
    v[0] = 'B';
    v[1] = 'M';
    PutLE(v, 2, uint32_t(v.size()), 4);
    PutLE(v, 10, 54, 4);
    PutLE(v, 14, 40, 4);
    PutLE(v, 18, w, 4);
    PutLE(v, 22, h, 4);
    PutLE(v, 26, 1, 2);
    PutLE(v, 28, 24, 2);
    return v;
}

// A PNG signature and IHDR chunk (correct CRC) claiming w x h RGBA pixels, then nothing.
std::vector<unsigned char> HugePng(uint32_t w, uint32_t h)
{
    std::vector<unsigned char> v = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> chunk(4 + 4 + 13 + 4, 0);
    PutBE(chunk, 0, 13);
    chunk[4] = 'I';
    chunk[5] = 'H';
    chunk[6] = 'D';
    chunk[7] = 'R';
    PutBE(chunk, 8, w);
    PutBE(chunk, 12, h);
    chunk[16] = 8; // bit depth
    chunk[17] = 6; // RGBA
    PutBE(chunk, 21, Crc32(chunk.data() + 4, 17));
    v.insert(v.end(), chunk.begin(), chunk.end());
    return v;
}

// An uncompressed true-colour TGA header of w x h pixels of 32 bits, then a few bytes.
std::vector<unsigned char> HugeTga(uint16_t w, uint16_t h)
{
    std::vector<unsigned char> v(18 + 16, 0);
    v[2] = 2;
    PutLE(v, 12, w, 2);
    PutLE(v, 14, h, 2);
    v[16] = 32;
    return v;
}

void AppendChunk(std::vector<unsigned char>& png, const char* type,
                 const std::vector<unsigned char>& data)
{
    std::vector<unsigned char> chunk(8 + data.size() + 4, 0);
    PutBE(chunk, 0, uint32_t(data.size()));
    std::copy(type, type + 4, chunk.begin() + 4);
    std::copy(data.begin(), data.end(), chunk.begin() + 8);
    PutBE(chunk, 8 + data.size(), uint32_t(crc32(0, chunk.data() + 4, uInt(4 + data.size()))));
    png.insert(png.end(), chunk.begin(), chunk.end());
}

// A complete, valid grey PNG of w x h pixels that are all zero: the rows compress to next to
// nothing, so a small file declares a huge picture.
std::vector<unsigned char> ZeroPng(uint32_t w, uint32_t h)
{
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header(13, 0);
    PutBE(header, 0, w);
    PutBE(header, 4, h);
    header[8] = 8; // bit depth; colour type 0 (grey)
    AppendChunk(png, "IHDR", header);
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<unsigned char> row(w + 1, 0), out(1 << 16), idat;
    for (uint32_t y = 0; y <= h; ++y)
    {
        z.next_in = row.data();
        z.avail_in = y < h ? uInt(row.size()) : 0;
        do
        {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            deflate(&z, y < h ? Z_NO_FLUSH : Z_FINISH);
            idat.insert(idat.end(), out.data(), z.next_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    AppendChunk(png, "IDAT", idat);
    AppendChunk(png, "IEND", {});
    return png;
}

bool Decodes(std::vector<unsigned char> data, EPictureFileFormat hint)
{
    ZRBitmap bitmap;
    return bitmap.Read(unsigned(data.size()), data.data(), hint);
}

} // namespace

TEST(ZRPictureTest, FormatsThatRunProgramsOrReadFilesAreRefused)
{
    TempFolder folder;
    const std::string written = folder.File("msl-written.png");
    const std::string payloads[] = {
        "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" "
        "height=\"4\"><image href=\"/etc/passwd\" width=\"4\" height=\"4\"/></svg>",
        "push graphic-context\nviewbox 0 0 4 4\nimage over 0,0 4,4 'text:/etc/passwd'\n"
        "pop graphic-context\n",
        "<?xml version=\"1.0\"?><image><read filename=\"/etc/passwd\"/>"
        "<write filename=\"" +
            written + "\"/></image>",
        "%!PS-Adobe-3.0\n(/etc/passwd) (r) file\nshowpage\n",
        "text:@/etc/passwd",
        "msl:/etc/passwd",
        "P1\n4 4\n0 1 0 1\n1 0 1 0\n0 1 0 1\n1 0 1 0\n"};
    for (const std::string& payload : payloads)
        for (int hint = 0; hint <= 7; ++hint)
            EXPECT_FALSE(Decodes(zr::test::Text(payload), EPictureFileFormat(hint)))
                << "hint " << hint << ": " << payload.substr(0, 20);
    EXPECT_FALSE(std::filesystem::exists(written));
}

TEST(ZRPictureTest, NamesArePathsNeverImageLibraryPrefixes)
{
    TempFolder folder;
    ZRBitmap source = zrtest::MakePicture(2, 2);
    const std::string png = folder.File("good.png");
    ASSERT_TRUE(source.Write(ZRString(png.c_str()), PICTURE_FORMAT_PNG));
    ZRBitmap bitmap;
    for (const std::string& name : {"png:" + png, "msl:" + png, "text:@" + png, "@" + png})
        EXPECT_FALSE(bitmap.Read(ZRString(name.c_str()))) << name;
    EXPECT_TRUE(bitmap.Read(ZRString(png.c_str())));
}

TEST(ZRPictureTest, HugeHeadersAreRefusedBeforePixelsAreAllocated)
{
    const auto start = std::chrono::steady_clock::now();
    LogCapture log;
    EXPECT_FALSE(Decodes(HugeBmp(100000, 100000), PICTURE_FORMAT_AUTO));
    EXPECT_FALSE(Decodes(HugeBmp(100000, 100000), PICTURE_FORMAT_BMP));
    EXPECT_FALSE(Decodes(HugePng(100000, 100000), PICTURE_FORMAT_AUTO));
    EXPECT_FALSE(Decodes(HugePng(60000, 60000), PICTURE_FORMAT_PNG));
    EXPECT_FALSE(Decodes(HugeTga(65535, 65535), PICTURE_FORMAT_TGA));
    EXPECT_GE(log.Count("Magick::Error: "), 5);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    ZRBitmap bitmap;
    EXPECT_FALSE(bitmap.Create(100000, 100000));
    ZRBitmapDIB dib;
    EXPECT_FALSE(dib.Create(100000, 100000, 32));
    ASSERT_TRUE(dib.Create(10, 10, 32));
    EXPECT_FALSE(dib.ResizeEx(60000, 60000));
    EXPECT_EQ(CSize(10, 10), dib.GetSize());
}

// The image library's limits are the program's own, not the machine's: a valid file of a few
// hundred kilobytes declaring 121 million pixels is refused without its cost in memory.
TEST(ZRPictureTest, SmallFileOfAHugePictureIsRefused)
{
    const std::vector<unsigned char> png = ZeroPng(11000, 11000);
    ASSERT_LT(png.size(), 1u << 20);
    LogCapture log;
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    for (EPictureFileFormat hint : {PICTURE_FORMAT_PNG, PICTURE_FORMAT_AUTO})
        EXPECT_FALSE(Decodes(png, hint));
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024); // kilobytes
    // A picture within the limits still reads.
    EXPECT_TRUE(Decodes(ZeroPng(2000, 1000), PICTURE_FORMAT_PNG));
}

// A chunk whose length field promises more than the file holds is refused before the PNG
// library allocates what the field asks for.
TEST(ZRPictureTest, PngChunkLongerThanTheFileIsRefused)
{
    std::vector<unsigned char> png = ZeroPng(5, 4);
    ASSERT_TRUE(Decodes(png, PICTURE_FORMAT_PNG));
    std::vector<unsigned char> text = zr::test::Text("date:create");
    text.push_back(0);
    const std::size_t iend = png.size() - 12;
    std::vector<unsigned char> chunk;
    AppendChunk(chunk, "tEXt", text);
    PutBE(chunk, 0, 0x6F000000u); // about 1.8 GB
    png.insert(png.begin() + std::ptrdiff_t(iend), chunk.begin(), chunk.end());
    LogCapture log;
    for (EPictureFileFormat hint : {PICTURE_FORMAT_PNG, PICTURE_FORMAT_AUTO})
        EXPECT_FALSE(Decodes(png, hint));
    EXPECT_GE(log.Count("chunk is longer"), 1);
}

TEST(ZRPictureTest, DamagedPicturesFailOrDecodeWithoutCrashing)
{
    ZRBitmap source = zrtest::MakePicture(24, 16);
    const EPictureFileFormat formats[] = {PICTURE_FORMAT_BMP, PICTURE_FORMAT_JPG,
                                          PICTURE_FORMAT_TIFF, PICTURE_FORMAT_PNG,
                                          PICTURE_FORMAT_TGA};
    LogCapture quiet;
    uint32_t seed = 12345;
    for (EPictureFileFormat format : formats)
    {
        unsigned size = 0;
        unsigned char* data = nullptr;
        ASSERT_TRUE(source.Write(size, data, format));
        const std::vector<unsigned char> good(data, data + size);
        delete[] data;
        for (int variant = 0; variant < 40; ++variant)
        {
            std::vector<unsigned char> bad = good;
            if (variant < 10)
                bad.resize(bad.size() * variant / 10); // cut short
            else
                for (int k = 0; k < 1 + variant % 4; ++k)
                {
                    seed = seed * 1103515245u + 12345u;
                    bad[(seed >> 8) % bad.size()] ^= static_cast<unsigned char>(1 + (seed >> 24));
                }
            for (EPictureFileFormat hint : {PICTURE_FORMAT_AUTO, format})
            {
                ZRBitmap bitmap;
                if (bitmap.Read(unsigned(bad.size()), bad.data(), hint))
                {
                    EXPECT_GT(bitmap.GetWidth(), 0);
                    EXPECT_LE(bitmap.GetWidth(), 65535);
                }
                else
                {
                    EXPECT_TRUE(bitmap.IsEmpty());
                }
            }
        }
    }
}

namespace
{
class BlockClipboard : public zr::ClipboardService
{
public:
    bool SetText(const char*, std::size_t) override { return false; }
    bool GetBitmap(std::vector<unsigned char>& out) override
    {
        out = block;
        return true;
    }
    std::vector<unsigned char> block;
};
} // namespace

TEST(ZRPictureTest, DamagedClipboardBitmapsAreRefused)
{
    BlockClipboard clipboard;
    zr::ClipboardService* previous = zr::SetClipboardService(&clipboard);
    std::vector<unsigned char> header(40, 0);
    PutLE(header, 0, 40, 4);
    PutLE(header, 12, 1, 2);
    struct Case
    {
        int32_t w, h;
        int bits;
        std::size_t pixelBytes;
        bool ok;
    };
    const Case cases[] = {
        {2, 2, 32, 16, true},  {2, -2, 32, 16, true},           {3, 1, 24, 12, true},
        {2, 2, 32, 15, false}, {100000, 100000, 32, 16, false}, {-2, 2, 32, 16, false},
        {2, 2, 8, 16, false},  {2, INT32_MIN, 32, 16, false}};
    for (const Case& c : cases)
    {
        clipboard.block = header;
        PutLE(clipboard.block, 4, uint32_t(c.w), 4);
        PutLE(clipboard.block, 8, uint32_t(c.h), 4);
        PutLE(clipboard.block, 14, uint32_t(c.bits), 2);
        clipboard.block.resize(40 + c.pixelBytes, 7);
        ZRBitmapDIB dib;
        ZRBitmap bitmap;
        EXPECT_EQ(c.ok, dib.ReadFromClipboard(8)) << c.w << "x" << c.h;
        EXPECT_EQ(c.ok, bitmap.ReadFromClipboard(8)) << c.w << "x" << c.h;
    }
    clipboard.block.resize(20);
    ZRBitmapDIB dib;
    EXPECT_FALSE(dib.ReadFromClipboard(8));
    zr::SetClipboardService(previous);
}
