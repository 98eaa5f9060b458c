// ZRBitmapDIB: the section, its pixel access, reading, writing and the clipboard.
#include "ZRBitmapDIB.h"

#include "ZRBitmap.h"
#include "ZRBitmapLog.h"
#include "ZRClipboard.h"
#include "ZRClipboardDib.h"
#include "ZRPicture.h"
#include "ZRPictureFile.h"
#include "ZRString.h"
#include "ZRWinError.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace
{

std::size_t Stride(int width, int bits)
{
    return ((std::size_t(width) * bits + 31) / 32) * 4;
}

// The decoded picture's pixels with opacity turned into alpha.
std::vector<unsigned char> AlphaPixels(const zr::Picture& picture)
{
    std::vector<unsigned char> px = picture.pixels;
    const long long count = (long long)px.size() / 4;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
        px[i * 4 + 3] = 255 - px[i * 4 + 3];
    return px;
}

void PutLE(std::vector<unsigned char>& out, std::size_t at, unsigned long v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

} // namespace

ZRBitmapDIB::ZRBitmapDIB() = default;

ZRBitmapDIB::ZRBitmapDIB(const ZRBitmapDIB& other)
{
    Copy(other);
}

ZRBitmapDIB& ZRBitmapDIB::operator=(const ZRBitmapDIB& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

ZRBitmapDIB::~ZRBitmapDIB() = default;

bool ZRBitmapDIB::Copy(const ZRBitmapDIB& other)
{
    if (this == &other)
        return true;
    Destroy();
    if (other.m_section.empty())
        return false;
    m_width = other.m_width;
    m_height = other.m_height;
    m_bitsPerPixel = other.m_bitsPerPixel;
    m_section = other.m_section;
    m_ppmX = other.m_ppmX;
    m_ppmY = other.m_ppmY;
    return true;
}

bool ZRBitmapDIB::Copy(const ZRBitmap& other)
{
    Destroy();
    auto& bitmap = const_cast<ZRBitmap&>(other);
    unsigned char* px = bitmap.BeginPixelAccess();
    if (!px)
        return false;
    const int w = bitmap.GetWidth(), h = bitmap.GetHeight();
    const bool ok = Create(w, h, 32, px);
    bitmap.EndPixelAccess(false);
    if (!ok)
        return false;
    // The picture's fourth byte is opacity; here it is alpha.
    unsigned char* q = m_section.data();
    const long long count = (long long)w * h;
#pragma omp parallel for schedule(static) if (count > zr::kParallelPixels)
    for (long long i = 0; i < count; ++i)
        q[i * 4 + 3] = 255 - q[i * 4 + 3];
    return true;
}

void ZRBitmapDIB::Destroy()
{
    m_section.clear();
    m_section.shrink_to_fit();
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    m_accessOpen = false;
    m_width = m_height = 0;
    m_ppmX = m_ppmY = 0;
    m_bitsPerPixel = 32;
}

unsigned char* ZRBitmapDIB::GetPixels() const
{
    return m_accessOpen ? const_cast<unsigned char*>(m_pixels.data()) : nullptr;
}

RGBQUAD* ZRBitmapDIB::GetPixels(int x, int y) const
{
    if (!m_accessOpen || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return nullptr;
    return reinterpret_cast<RGBQUAD*>(const_cast<unsigned char*>(m_pixels.data()) +
                                      (std::size_t(m_height - y - 1) * m_width + x) * 4);
}

bool ZRBitmapDIB::Create(int width, int height, int bits, unsigned char* data)
{
    if (width <= 0 || height <= 0 || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return false;
    Destroy();
    const std::size_t stride = Stride(width, bits);
    try
    {
        if (!zr::PictureSizeAllowed(width, height))
            throw std::bad_alloc();
        m_section.assign(stride * height, 0);
    }
    catch (const std::bad_alloc&)
    {
        m_section.clear();
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    m_width = width;
    m_height = height;
    m_bitsPerPixel = static_cast<unsigned short>(bits);
    if (data)
    {
        // The data are packed rows; the section's rows are padded to 4 bytes.
        const std::size_t rowBytes = std::size_t(width) * (bits / 8);
        for (int y = 0; y < height; ++y)
            std::memcpy(m_section.data() + y * stride, data + y * rowBytes, rowBytes);
    }
    return true;
}

std::vector<unsigned char> ZRBitmapDIB::Fetch(int bits) const
{
    const std::size_t stride = Stride(m_width, m_bitsPerPixel);
    const std::size_t outStride = Stride(m_width, bits);
    std::vector<unsigned char> out(outStride * m_height, 0);
    const int depth = m_bitsPerPixel;
    const int step = bits / 8;
#pragma omp parallel for schedule(static) if ((long long)m_width * m_height > zr::kParallelPixels)
    for (int y = 0; y < m_height; ++y)
    {
        const unsigned char* src = m_section.data() + y * stride;
        unsigned char* dst = out.data() + y * outStride;
        for (int x = 0; x < m_width; ++x, dst += step)
        {
            unsigned char b, g, r, a = 0;
            if (depth == 32)
            {
                b = src[x * 4];
                g = src[x * 4 + 1];
                r = src[x * 4 + 2];
                a = src[x * 4 + 3];
            }
            else if (depth == 24)
            {
                b = src[x * 3];
                g = src[x * 3 + 1];
                r = src[x * 3 + 2];
            }
            else if (depth == 16)
            {
                // 5 bits per channel, widened by repeating the top bits.
                const unsigned v = src[x * 2] | (src[x * 2 + 1] << 8);
                const unsigned rb = (v >> 10) & 31, gb = (v >> 5) & 31, bb = v & 31;
                r = static_cast<unsigned char>((rb << 3) | (rb >> 2));
                g = static_cast<unsigned char>((gb << 3) | (gb >> 2));
                b = static_cast<unsigned char>((bb << 3) | (bb >> 2));
            }
            else
            {
                // Sections of 8 bits have a grey colour table.
                b = g = r = src[x];
            }
            dst[0] = b;
            dst[1] = g;
            dst[2] = r;
            if (step == 4)
                dst[3] = a;
        }
    }
    return out;
}

void ZRBitmapDIB::Store(int bits, std::vector<unsigned char>&& rows)
{
    m_section = std::move(rows);
    m_bitsPerPixel = static_cast<unsigned short>(bits);
}

bool ZRBitmapDIB::ChangeColorFormat(EPictureColorFormat format)
{
    if (m_section.empty() || (format != PICTURE_COLOR_24 && format != PICTURE_COLOR_32))
        return false;
    const int bits = format == PICTURE_COLOR_24 ? 24 : 32;
    if (m_bitsPerPixel == bits)
        return true;
    Store(bits, Fetch(bits));
    return true;
}

BITMAPINFO* ZRBitmapDIB::PrepareRGBBitmapInfo24(unsigned short width, unsigned short height)
{
    auto* info = new BITMAPINFO();
    info->bmiHeader.biSize = 40;
    info->bmiHeader.biWidth = width;
    info->bmiHeader.biHeight = height;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = 24;
    info->bmiHeader.biCompression = BI_RGB;
    info->bmiHeader.biSizeImage = DWORD((width * 3 + 3) / 4 * 4) * height;
    return info;
}

BITMAPINFO* ZRBitmapDIB::PrepareRGBBitmapInfo32(unsigned short width, unsigned short height)
{
    BITMAPINFO* info = PrepareRGBBitmapInfo24(width, height);
    info->bmiHeader.biBitCount = 32;
    info->bmiHeader.biSizeImage = DWORD(width) * 4 * height;
    return info;
}

bool ZRBitmapDIB::BeginPixelAccess()
{
    if (m_section.empty())
        return false;
    m_pixels = Fetch(32);
    m_pixels.resize(m_pixels.size() + 4);
    m_accessOpen = true;
    return true;
}

bool ZRBitmapDIB::EndPixelAccess(bool writeBack)
{
    if (!m_accessOpen)
        return !writeBack;
    if (writeBack)
    {
        m_pixels.resize(std::size_t(m_width) * m_height * 4);
        Store(32, std::move(m_pixels));
    }
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    m_accessOpen = false;
    return true;
}

bool ZRBitmapDIB::Read(unsigned size, unsigned char* data, EPictureFileFormat hint)
{
    zr::Picture picture;
    if (!data || !zr::DecodePicture(data, size, unsigned(hint), picture))
        return false;
    std::vector<unsigned char> px = AlphaPixels(picture);
    return Create(picture.width, picture.height, 32, px.data());
}

bool ZRBitmapDIB::Read(CFile& file)
{
    std::vector<unsigned char> bytes;
    return zr::ReadPictureFile(file, bytes) &&
           Read(unsigned(bytes.size()), bytes.data(), PICTURE_FORMAT_AUTO);
}

bool ZRBitmapDIB::Read(ZRIOStream& stream)
{
    std::vector<unsigned char> bytes;
    return zr::ReadPictureStream(stream, bytes) &&
           Read(unsigned(bytes.size()), bytes.data(), PICTURE_FORMAT_AUTO);
}

bool ZRBitmapDIB::Read(const ZRString& name)
{
    Destroy();
    std::vector<unsigned char> bytes;
    bool isStreamName = false;
    if (zr::ReadPictureStream(name.GetString(), bytes, isStreamName) || isStreamName)
        return !bytes.empty() && Read(unsigned(bytes.size()), bytes.data(), PICTURE_FORMAT_AUTO);
    for (const std::string& path : zr::PictureFileCandidates(name.GetString()))
    {
        if (zr::ReadPictureFile(path, bytes) &&
            Read(unsigned(bytes.size()), bytes.data(), PICTURE_FORMAT_AUTO))
            return true;
    }
    return false;
}

namespace
{
// The section's pixels as a picture: alpha becomes opacity, only 32-bit bitmaps keep it.
bool ToPicture(ZRBitmapDIB& dib, bool fileResolution, zr::Picture& picture)
{
    if (!dib.BeginPixelAccess())
        return false;
    if (!picture.Allocate(dib.GetWidth(), dib.GetHeight(), 0))
    {
        dib.EndPixelAccess(false);
        return false;
    }
    std::memcpy(picture.pixels.data(), dib.GetPixels(), picture.pixels.size());
    dib.EndPixelAccess(false);
    picture.matte = dib.GetBitPerPixel() == 32;
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4)
        picture.pixels[i] = picture.matte ? 255 - picture.pixels[i] : 0;
    if (!fileResolution)
        picture.unit = zr::Picture::UnitUndefined;
    return true;
}
} // namespace

bool ZRBitmapDIB::Write(const ZRString& path, EPictureFileFormat format)
{
    zr::Picture picture;
    std::vector<unsigned char> bytes;
    return ToPicture(*this, true, picture) && zr::EncodePicture(picture, unsigned(format), bytes) &&
           zr::WritePictureFile(path.GetString(), bytes);
}

bool ZRBitmapDIB::Write(CFile& file, EPictureFileFormat format)
{
    zr::Picture picture;
    std::vector<unsigned char> bytes;
    return ToPicture(*this, true, picture) && zr::EncodePicture(picture, unsigned(format), bytes) &&
           zr::WritePictureFile(file, bytes);
}

bool ZRBitmapDIB::Write(ZRIOStream& stream, EPictureFileFormat format)
{
    zr::Picture picture;
    std::vector<unsigned char> bytes;
    return ToPicture(*this, true, picture) && zr::EncodePicture(picture, unsigned(format), bytes) &&
           zr::WritePictureStream(stream, bytes);
}

bool ZRBitmapDIB::Write(unsigned long& size, unsigned char*& data, EPictureFileFormat format)
{
    size = 0;
    data = nullptr;
    zr::Picture picture;
    std::vector<unsigned char> bytes;
    if (!ToPicture(*this, false, picture) || !zr::EncodePicture(picture, unsigned(format), bytes))
        return false;
    data = new unsigned char[bytes.size()];
    std::memcpy(data, bytes.data(), bytes.size());
    size = bytes.size();
    return true;
}

bool ZRBitmapDIB::WriteToClipboard()
{
    if (m_section.empty())
        return false;
    zr::ClipboardService* service = zr::GetClipboardService();
    if (!service)
        return false;
    // Header, a grey colour table for 8 bits, then the section's rows as they are.
    const std::size_t tableBytes = m_bitsPerPixel <= 8 ? (std::size_t(1) << m_bitsPerPixel) * 4 : 0;
    std::vector<unsigned char> block(40 + tableBytes + m_section.size(), 0);
    PutLE(block, 0, 40, 4);
    PutLE(block, 4, static_cast<unsigned long>(m_width), 4);
    PutLE(block, 8, static_cast<unsigned long>(m_height), 4);
    PutLE(block, 12, 1, 2);
    PutLE(block, 14, m_bitsPerPixel, 2);
    PutLE(block, 16, BI_RGB, 4);
    PutLE(block, 20, m_section.size(), 4);
    PutLE(block, 24, static_cast<unsigned long>(m_ppmX), 4);
    PutLE(block, 28, static_cast<unsigned long>(m_ppmY), 4);
    for (std::size_t i = 0; i < tableBytes / 4; ++i)
        block[40 + i * 4] = block[41 + i * 4] = block[42 + i * 4] = static_cast<unsigned char>(i);
    std::memcpy(block.data() + 40 + tableBytes, m_section.data(), m_section.size());
    return service->SetBitmap(block.data(), block.size());
}

bool ZRBitmapDIB::ReadFromClipboard(unsigned format)
{
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    if (!zr::ReadClipboardDib(format, w, h, pixels) || !Create(w, h, 32, pixels.data()))
        return false;
    // Bitmaps from the clipboard are opaque.
    for (std::size_t i = 3; i < m_section.size(); i += 4)
        m_section[i] = 255;
    return true;
}
