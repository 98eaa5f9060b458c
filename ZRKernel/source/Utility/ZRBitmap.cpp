// ZRBitmap: creation, copying, reading, writing, pixel access and parking.
#include "ZRBitmap.h"

#include "CfxFile.h"
#include "ZRBitmapDIB.h"
#include "ZRBitmapLog.h"
#include "ZRClipboard.h"
#include "ZRClipboardDib.h"
#include "WinGdiTypes.h"
#include "ZRPicture.h"
#include "ZRPictureFile.h"
#include "ZRString.h"

#include <algorithm>
#include <cstring>

ZRBitmap::ZRBitmap() : m_picture(std::make_shared<zr::Picture>()) {}

ZRBitmap::ZRBitmap(const ZRBitmap& other) : m_picture(std::make_shared<zr::Picture>())
{
    Copy(other);
}

ZRBitmap& ZRBitmap::operator=(const ZRBitmap& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

ZRBitmap::~ZRBitmap()
{
    if (!m_parkingFile.empty())
        zr::RemovePictureFile(m_parkingFile);
}

bool ZRBitmap::Copy(const ZRBitmap& other)
{
    if (this == &other)
        return true;
    if (!m_parkingFile.empty())
        zr::RemovePictureFile(m_parkingFile);
    Destroy();
    m_picture = other.m_picture;
    m_parkingFile.clear();
    m_halfToning = other.m_halfToning;
    m_alphaBlending = other.m_alphaBlending;
    m_mipMapping = other.m_mipMapping;
    return true;
}

bool ZRBitmap::Copy(const ZRBitmapDIB& other)
{
    Destroy();
    auto& dib = const_cast<ZRBitmapDIB&>(other);
    if (!dib.BeginPixelAccess())
        return false;
    zr::Picture picture;
    bool ok = picture.Allocate(dib.GetWidth(), dib.GetHeight(), 0);
    if (ok)
    {
        std::memcpy(picture.pixels.data(), dib.GetPixels(), picture.pixels.size());
        // The bitmap's fourth byte is alpha; without matte every pixel here is opaque.
        for (std::size_t i = 3; i < picture.pixels.size(); i += 4)
            picture.pixels[i] = 0;
        picture.matte = false;
        SetPicture(std::move(picture));
    }
    dib.EndPixelAccess(false);
    return ok;
}

void ZRBitmap::Destroy()
{
    zr::Picture empty;
    empty.unit = m_picture->unit;
    empty.densityX = m_picture->densityX;
    empty.densityY = m_picture->densityY;
    m_picture = std::make_shared<zr::Picture>(std::move(empty));
    m_accessOpen = false;
    m_access.clear();
    m_mipMaps.clear();
}

bool ZRBitmap::IsEmpty() const
{
    return m_picture->Empty();
}
int ZRBitmap::GetWidth() const
{
    return m_picture->width;
}
int ZRBitmap::GetHeight() const
{
    return m_picture->height;
}
CSize ZRBitmap::GetSize() const
{
    return CSize(m_picture->width, m_picture->height);
}

bool ZRBitmap::Matte() const
{
    return m_picture->matte;
}

void ZRBitmap::SetMatte(bool on)
{
    zr::Picture& p = Writable();
    if (p.matte == on)
        return;
    p.matte = on;
    for (std::size_t i = 3; i < p.pixels.size(); i += 4)
        p.pixels[i] = 0;
}

void ZRBitmap::SetDpi(unsigned dpi)
{
    zr::Picture& p = Writable();
    p.unit = zr::Picture::UnitPerInch;
    p.densityX = p.densityY = dpi < 1 ? 1 : dpi;
}

double ZRBitmap::GetPixelsPerMeterX() const
{
    const double r = m_picture->densityX;
    switch (m_picture->unit)
    {
    case zr::Picture::UnitPerCentimeter:
        return r * 100.0;
    case zr::Picture::UnitPerInch:
        return r * 100.0 / 2.54;
    default:
        return r;
    }
}

double ZRBitmap::GetPixelsPerMeterY() const
{
    // Both follow the horizontal resolution.
    return GetPixelsPerMeterX();
}

std::string ZRBitmap::GetPictureFileFormatAsMagickString(EPictureFileFormat format)
{
    return zr::PictureReadingName(unsigned(format));
}

zr::Picture& ZRBitmap::Writable()
{
    if (m_picture.use_count() > 1)
        m_picture = std::make_shared<zr::Picture>(*m_picture);
    return *m_picture;
}

bool ZRBitmap::SetPicture(zr::Picture&& picture)
{
    m_picture = std::make_shared<zr::Picture>(std::move(picture));
    return true;
}

bool ZRBitmap::Create(int width, int height)
{
    return Create(width, height, 32, nullptr);
}

bool ZRBitmap::Create(int width, int height, int bits, unsigned char* data)
{
    if (width < 1 || height < 1 || (bits != 24 && bits != 32))
        return false;
    zr::Picture picture;
    if (!picture.Allocate(width, height, 255))
    {
        ZR_BITMAP_LOG("Magick::Error: picture size %d x %d exceeds the limit\n", width, height);
        return false;
    }
    Destroy();
    // A blank canvas is white and transparent; 24-bit data have no alpha.
    picture.matte = !data || bits == 32;
    if (data)
    {
        const std::size_t count = std::size_t(width) * height;
        unsigned char* out = picture.pixels.data();
        if (bits == 24)
        {
            for (std::size_t i = 0; i < count; ++i, data += 3, out += 4)
            {
                out[0] = data[0];
                out[1] = data[1];
                out[2] = data[2];
                out[3] = 0;
            }
        }
        else
        {
            for (std::size_t i = 0; i < count; ++i, data += 4, out += 4)
            {
                out[0] = data[0];
                out[1] = data[1];
                out[2] = data[2];
                out[3] = 255 - data[3];
            }
        }
    }
    return SetPicture(std::move(picture));
}

bool ZRBitmap::Read(unsigned size, unsigned char* data, EPictureFileFormat hint)
{
    Destroy();
    zr::Picture picture;
    if (!data || !zr::DecodePicture(data, size, unsigned(hint), picture))
        return false;
    return SetPicture(std::move(picture));
}

bool ZRBitmap::Read(CFile& file)
{
    Destroy();
    std::vector<unsigned char> bytes;
    zr::Picture picture;
    if (!zr::ReadPictureFile(file, bytes) ||
        !zr::DecodePicture(bytes.data(), bytes.size(), 0, picture))
        return false;
    return SetPicture(std::move(picture));
}

bool ZRBitmap::Read(ZRIOStream& stream)
{
    Destroy();
    std::vector<unsigned char> bytes;
    zr::Picture picture;
    if (!zr::ReadPictureStream(stream, bytes) ||
        !zr::DecodePicture(bytes.data(), bytes.size(), 0, picture))
        return false;
    return SetPicture(std::move(picture));
}

bool ZRBitmap::Read(const ZRString& name)
{
    Destroy();
    std::vector<unsigned char> bytes;
    bool isStreamName = false;
    if (zr::ReadPictureStream(name.GetString(), bytes, isStreamName) || isStreamName)
    {
        zr::Picture picture;
        if (bytes.empty() || !zr::DecodePicture(bytes.data(), bytes.size(), 0, picture))
            return false;
        return SetPicture(std::move(picture));
    }
    for (const std::string& path : zr::PictureFileCandidates(name.GetString()))
    {
        if (!zr::ReadPictureFile(path, bytes))
            continue;
        zr::Picture picture;
        if (zr::DecodePicture(bytes.data(), bytes.size(), 0, picture))
            return SetPicture(std::move(picture));
    }
    return false;
}

bool ZRBitmap::Encode(EPictureFileFormat format, std::vector<unsigned char>& bytes)
{
    const std::string name = zr::PictureWritingName(unsigned(format));
    if (!name.empty() && !IsEmpty() && m_picture->magick != name)
        Writable().magick = name;
    return zr::EncodePicture(*m_picture, unsigned(format), bytes);
}

bool ZRBitmap::Write(CFile& file, EPictureFileFormat format)
{
    std::vector<unsigned char> bytes;
    return Encode(format, bytes) && zr::WritePictureFile(file, bytes);
}

bool ZRBitmap::Write(ZRIOStream& stream, EPictureFileFormat format)
{
    std::vector<unsigned char> bytes;
    return Encode(format, bytes) && zr::WritePictureStream(stream, bytes);
}

bool ZRBitmap::Write(unsigned& size, unsigned char*& data, EPictureFileFormat format)
{
    size = 0;
    data = nullptr;
    std::vector<unsigned char> bytes;
    if (!Encode(format, bytes))
        return false;
    data = new unsigned char[bytes.size()];
    std::memcpy(data, bytes.data(), bytes.size());
    size = unsigned(bytes.size());
    return true;
}

bool ZRBitmap::Write(const ZRString& path, EPictureFileFormat format)
{
    std::vector<unsigned char> bytes;
    if (!Encode(format, bytes))
        return false;
    return zr::WritePictureFile(path.GetString(), bytes);
}

unsigned char* ZRBitmap::BeginPixelAccess()
{
    return BeginPixelAccess(CRect(0, 0, GetWidth(), GetHeight()));
}

unsigned char* ZRBitmap::BeginPixelAccess(const CRect& region)
{
    const zr::Picture& p = *m_picture;
    if (m_accessOpen || p.Empty() || region.left < 0 || region.top < 0 || region.IsRectEmpty() ||
        region.right > p.width || region.bottom > p.height)
        return nullptr;
    const std::size_t rowBytes = std::size_t(region.Width()) * 4;
    m_access.resize(rowBytes * region.Height());
    for (int y = 0; y < region.Height(); ++y)
        std::memcpy(m_access.data() + y * rowBytes, p.Row(region.top + y) + region.left * 4,
                    rowBytes);
    m_accessRect = region;
    m_accessOpen = true;
    return m_access.data();
}

bool ZRBitmap::EndPixelAccess(bool writeBack)
{
    if (!m_accessOpen)
        return false;
    if (writeBack)
    {
        zr::Picture& p = Writable();
        const CRect& r = m_accessRect;
        const std::size_t rowBytes = std::size_t(r.Width()) * 4;
        for (int y = 0; y < r.Height(); ++y)
            std::memcpy(p.Row(r.top + y) + r.left * 4, m_access.data() + y * rowBytes, rowBytes);
    }
    m_accessOpen = false;
    m_access.clear();
    m_access.shrink_to_fit();
    return true;
}

bool ZRBitmap::Hibernate()
{
    if (IsHibernating() || IsEmpty())
        return false;
    m_parkingFile = CfxGetTempFileName().GetString();
    std::vector<unsigned char> bytes;
    if (m_parkingFile.empty() || !zr::EncodePicture(*m_picture, PICTURE_FORMAT_PNG, bytes) ||
        !zr::WritePictureFile(m_parkingFile, bytes))
    {
        if (!m_parkingFile.empty())
            zr::RemovePictureFile(m_parkingFile);
        m_parkingFile.clear();
        return false;
    }
    Destroy();
    return true;
}

bool ZRBitmap::WakeUp()
{
    if (!IsHibernating())
        return true;
    const std::string path = m_parkingFile;
    const bool ok = Read(ZRString(path.c_str()));
    if (ok)
        zr::RemovePictureFile(path);
    m_parkingFile.clear();
    return ok;
}

bool ZRBitmap::WriteToClipboard()
{
    zr::ClipboardService* service = zr::GetClipboardService();
    if (!service || IsEmpty())
        return false;
    const long ppm = long(GetPixelsPerMeterX());
    const std::vector<unsigned char> block =
        zr::MakeClipboardDib(GetWidth(), GetHeight(), ppm, ppm, m_picture->pixels.data());
    return service->SetBitmap(block.data(), block.size());
}

bool ZRBitmap::ReadFromClipboard(unsigned format)
{
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    if (!zr::ReadClipboardDib(format, w, h, pixels) || !Create(w, h, 32, pixels.data()))
        return false;
    // Clipboard bitmaps are opaque. Setting the fourth byte to 255 would make them fully
    // transparent here, where that byte is opacity; without matte every pixel is opaque.
    SetMatte(false);
    return true;
}
