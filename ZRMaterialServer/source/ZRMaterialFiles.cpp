// ZRMaterial's pictures: loading texture and preview, previews, the average colour, the tint,
// the picture files beside a catalogue and writing the material into a catalogue.
#include "ZRMaterial.h"

#include "CfxFile.h"
#include "MaterialPaths.h"
#include "ZRBitmap.h"
#include "ZRBitmapDIB.h"
#include "ZRExtMaterialServer.h"
#include "ZRFileString.h"
#include "ZRFileSystem.h"
#include "ZRGLGarbageCollector.h"
#include "ZRLogManager.h"
#include "ZRParFile.h"
#include "ZRStreamFile.h"
#include "ZRTextFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace
{
constexpr int kMaterialPreviewSize = 140;

std::vector<ZRString>& MaterialPictureSourceFolders()
{
    static std::vector<ZRString> folders;
    return folders;
}

double ClampMaterialUnit(double v)
{
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

// One pixel (blue, green, red; alpha untouched) turned in hue, saturation and luminance.
void TintMaterialPixel(const unsigned char* in, unsigned char* out, double hue, double saturation,
                       double luminance)
{
    const ZRColor color(in[2] / 255.0f, in[1] / 255.0f, in[0] / 255.0f, 0.0f);
    double h = 0.0;
    double s = 0.0;
    double v = 0.0;
    ZRColor::ColorDecomposeHSV(color, &h, &s, &v);
    h += hue;
    if (h < 0.0)
        h += 360.0;
    if (h > 360.0)
        h -= 360.0;
    s = ClampMaterialUnit(s + 0.5 * saturation);
    v = ClampMaterialUnit(v);
    const ZRColor tinted = ZRColor::ColorComposeHSV(h, s, v);
    const double channels[3] = {tinted.b, tinted.g, tinted.r};
    for (int i = 0; i < 3; ++i)
        out[i] =
            static_cast<unsigned char>(ClampMaterialUnit(channels[i] + 0.5 * luminance) * 255.0);
}

// Copies a picture file (or stream) unless source and target are the same file.
bool CopyMaterialPicture(const ZRString& from, const ZRString& to)
{
    if (zr::matpath::FoldKey(from) == zr::matpath::FoldKey(to))
        return CfxFileExists(to);
    return CfxCopyStreamFile(from, to);
}
} // namespace

const char* ZRMaterial::PlaceholderPath()
{
    // A line feed and the angle brackets keep it from being taken for a file name.
    return "<Bitmap im Speicher>\n";
}

void ZRMaterial::SetPictureSourceFolders(const std::vector<ZRString>& folders)
{
    MaterialPictureSourceFolders() = folders;
}

const std::vector<ZRString>& ZRMaterial::GetPictureSourceFolders()
{
    return MaterialPictureSourceFolders();
}

void ZRMaterial::PrepareBitmaps(bool texture, bool preview)
{
    if (texture && !m_pTextureBitmap)
        LoadTextureBmp();
    if (preview && !m_pPreviewBitmap)
        LoadPreviewBmp();
}

bool ZRMaterial::RepairFromGlobalServer(ZRBitmapDIB& bitmap, bool texture)
{
    if (!s_pGlobalServer)
        return false;
    ZRMaterial* other = nullptr;
    if (!s_pGlobalServer->GetMaterial(&other, m_strName, false, false) || !other)
        return false;
    bool ok = false;
    if (other != this)
    {
        const ZRString path = texture ? other->m_strTexturePath : other->m_strPreviewPath;
        if (!path.IsEmpty() && bitmap.Read(path))
        {
            (texture ? m_strTexturePath : m_strPreviewPath) = path;
            ok = true;
        }
    }
    other->Release();
    return ok;
}

bool ZRMaterial::LoadTextureBmp()
{
    if (m_strTexturePath.IsEmpty())
        return false;
    UnloadTexture();
    auto bitmap = std::make_unique<ZRBitmapDIB>();
    if (!bitmap->Read(m_strTexturePath) && !RepairFromGlobalServer(*bitmap, true))
    {
        UnloadTexture();
        return false;
    }
    m_pTextureBitmap = bitmap.release();
    if (m_bTintOn)
        ComputeTextureTint(m_pTextureBitmap, m_pTextureBitmap, m_dTintHue, m_dTintSaturation,
                           m_dTintLuminance);
    return true;
}

bool ZRMaterial::LoadPreviewBmp()
{
    if (IsColorMaterial())
    {
        DeletePreview();
        return false;
    }
    if (m_strPreviewPath.IsEmpty())
        return CreatePreviewBmp();
    DeletePreview();
    auto bitmap = std::make_unique<ZRBitmapDIB>();
    if (!bitmap->Read(m_strPreviewPath) && !RepairFromGlobalServer(*bitmap, false))
        return false;
    m_pPreviewBitmap = bitmap.release();
    if (m_bTintOn)
        ComputeTextureTint(m_pPreviewBitmap, m_pPreviewBitmap, m_dTintHue, m_dTintSaturation,
                           m_dTintLuminance);
    return true;
}

void ZRMaterial::UnloadTexture()
{
    if (m_nGLTexture)
        ZRGLAddTextureToGarbageCollector(m_nGLTexture);
    m_nGLTexture = 0;
    m_nGLTextureWidth = 0;
    m_nGLTextureHeight = 0;
    m_bGLTextureStale = true;
    DeleteTexture();
    m_bAverageColorStale = true;
}

void ZRMaterial::DeleteTexture()
{
    delete m_pTextureBitmap;
    m_pTextureBitmap = nullptr;
}

void ZRMaterial::UnloadPreview()
{
    DeletePreview();
}

void ZRMaterial::DeletePreview()
{
    delete m_pPreviewBitmap;
    m_pPreviewBitmap = nullptr;
}

void ZRMaterial::ResetPreviewBitmap()
{
    DeletePreview();
    m_strPreviewPath.Empty();
}

void ZRMaterial::SetTextureBitmap(const ZRBitmapDIB& bitmap)
{
    UnloadTexture();
    m_pTextureBitmap = new ZRBitmapDIB(bitmap);
    m_strTexturePath = PlaceholderPath();
    m_strPreviewPath = PlaceholderPath();
    CreatePreviewBmp();
}

bool ZRMaterial::CreatePreviewBmp()
{
    DeletePreview();
    auto preview = std::make_unique<ZRBitmapDIB>();
    if (m_pTextureBitmap)
    {
        if (!preview->Copy(*m_pTextureBitmap))
            return false;
    }
    else if (!preview->Read(m_strTexturePath))
        return false;
    preview->Resize(kMaterialPreviewSize);
    m_pPreviewBitmap = preview.release();
    if (m_bTintOn)
        ComputeTextureTint(m_pPreviewBitmap, m_pPreviewBitmap, m_dTintHue, m_dTintSaturation,
                           m_dTintLuminance);
    return true;
}

void ZRMaterial::CalculateAverageColor()
{
    if (!m_pPreviewBitmap)
        LoadPreviewBmp();
    if (!m_pPreviewBitmap || !m_pPreviewBitmap->BeginPixelAccess())
        return;
    const int n = std::min(m_pPreviewBitmap->GetWidth(), m_pPreviewBitmap->GetHeight());
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    for (int i = 0; i < n; ++i)
    {
        const RGBQUAD* p = m_pPreviewBitmap->GetPixels(i, i);
        red += p->rgbRed;
        green += p->rgbGreen;
        blue += p->rgbBlue;
    }
    m_pPreviewBitmap->EndPixelAccess(false);
    if (n < 1)
        return;
    // Divided by 256, not 255: a white diagonal averages 255/256.
    m_AverageColor = ZRColor(red / 256.0 / n, green / 256.0 / n, blue / 256.0 / n, 1.0);
    m_bAverageColorStale = false;
}

void ZRMaterial::ComputeTextureTint(ZRBitmapDIB* source, ZRBitmapDIB* destination, double hue,
                                    double saturation, double luminance)
{
    if (!source || !destination || source->GetWidth() != destination->GetWidth() ||
        source->GetHeight() != destination->GetHeight())
        return;
    if (!source->BeginPixelAccess())
        return;
    if (destination != source && !destination->BeginPixelAccess())
    {
        source->EndPixelAccess(false);
        return;
    }
    const unsigned char* in = source->GetPixels();
    unsigned char* out = destination->GetPixels();
    const long count = long(source->GetWidth()) * source->GetHeight();
    if (in && out)
    {
#pragma omp parallel for schedule(static)
        for (long i = 0; i < count; ++i)
        {
            if (in != out)
                out[4 * i + 3] = in[4 * i + 3];
            TintMaterialPixel(in + 4 * i, out + 4 * i, hue, saturation, luminance);
        }
    }
    if (destination != source)
        source->EndPixelAccess(false);
    destination->EndPixelAccess(true);
}

void ZRMaterial::ComputeTextureTint(ZRBitmap* bitmap, double hue, double saturation,
                                    double luminance)
{
    if (!bitmap)
        return;
    unsigned char* pixels = bitmap->BeginPixelAccess();
    if (!pixels)
        return;
    const long count = long(bitmap->GetWidth()) * bitmap->GetHeight();
#pragma omp parallel for schedule(static)
    for (long i = 0; i < count; ++i)
        TintMaterialPixel(pixels + 4 * i, pixels + 4 * i, hue, saturation, luminance);
    bitmap->EndPixelAccess(true);
}

ZRString ZRMaterial::CreatePath(const ZRString& parFile, const ZRString& folderExt,
                                const ZRString& path)
{
    if (path.IsEmpty())
        return ZRString();
    ZRString picture = path;
    if (CfxIsStreamName(picture))
    {
        const ZRString ext = CfxGetFileExtension(picture);
        if (CfxRemoveFileExt(picture))
            picture += "." + ext;
        ZRString file;
        ZRString stream;
        CfxParseStreamName(picture, file, stream);
        picture = stream;
    }
    ZRFileString folder(parFile);
    folder.SetExt(folderExt);
    const char separator = parFile.Find('\\') >= 0 ? '\\' : '/';
    return folder + ZRString(separator, 1) + ZRFileString(picture).GetFileDotExt();
}

ZRString ZRMaterial::CreateTexturePath(const ZRString& parFile) const
{
    return CreatePath(parFile, "tex", m_strTexturePath);
}

ZRString ZRMaterial::CreatePreviewPath(const ZRString& parFile) const
{
    return CreatePath(parFile, "prv", m_strPreviewPath);
}

ZRString ZRMaterial::CreatePrmPath(const ZRString& parFile) const
{
    return CreatePath(parFile, "prv", m_strPrmPath);
}

void ZRMaterial::CreateRelativeFileNames(const ZRString& parFile)
{
    const ZRString name = ZRFileString(parFile).GetFile();
    auto relative = [&name](ZRString& path, const char* folder)
    {
        if (path.IsEmpty() || CfxIsStreamName(path))
            return;
        path = ".\\" + name + folder + ZRFileString(path).GetFileDotExt();
    };
    relative(m_strTexturePath, ".tex\\");
    relative(m_strPreviewPath, ".prv\\");
    relative(m_strPrmPath, ".prv\\");
}

void ZRMaterial::ResolveRelativeFileNames(const ZRString& parFile)
{
    const ZRString folder = ZRFileString(parFile).GetDrivePath();
    for (ZRString* path : {&m_strTexturePath, &m_strPreviewPath, &m_strPrmPath})
        if (path->Left(2) == ".\\")
            *path = folder + path->Mid(1);
}

ZRString ZRMaterial::CreateValidFileName(const ZRString& name)
{
    ZRString valid = name;
    for (char c : {'/', '\\', ':', '*', '?', '"', '<', '>', '|'})
        valid.Replace(c, '_');
    return valid;
}

bool ZRMaterial::CopyTextureToJPGFile(const ZRString& target)
{
    if (m_strTexturePath.IsEmpty())
        return false;
    if (CfxFileExists(m_strTexturePath) && !CfxIsDirectory(m_strTexturePath) &&
        ZRFileString(m_strTexturePath).GetExt().CompareNoCase("JPG") == 0)
    {
        std::error_code ec;
        fs::copy_file(zr::NativePath(m_strTexturePath.GetString()),
                      zr::NativePath(target.GetString()), fs::copy_options::overwrite_existing, ec);
        return !ec;
    }
    if (!m_pTextureBitmap)
        LoadTextureBmp();
    return m_pTextureBitmap && m_pTextureBitmap->Write(target, PICTURE_FORMAT_JPG);
}

bool ZRMaterial::IsAllowedPictureSource(const ZRString& path, const ZRString& target) const
{
    // Pictures the user chose for a material made in the program may come from anywhere; a
    // catalogue's text names its pictures by any path, so those of a material read from a
    // catalogue come only from that catalogue's folders, the target's folders and the
    // material folders the program allows.
    if (!m_pParFile)
        return true;
    ZRString file = path;
    ZRString stream;
    if (CfxIsStreamName(path))
        CfxParseStreamName(path, file, stream);
    const fs::path resolved = zr::matpath::Resolved(file);
    std::vector<ZRString> folders = {zr::matpath::Companion(m_pParFile->GetPath(), "tex"),
                                     zr::matpath::Companion(m_pParFile->GetPath(), "prv"),
                                     zr::matpath::Companion(target, "tex"),
                                     zr::matpath::Companion(target, "prv")};
    for (const ZRString& folder : GetPictureSourceFolders())
        folders.push_back(folder);
    for (const ZRString& folder : folders)
        if (zr::matpath::IsInside(resolved, zr::matpath::Resolved(folder)))
            return true;
    return false;
}

bool ZRMaterial::WriteToParFile(ZRTextFile& file, bool keepParFiles)
{
    const ZRString catalogue = file.GetFilePath();
    const ZRString oldTexture = m_strTexturePath;
    const ZRString oldPreview = m_strPreviewPath;
    bool writeTexture = false;
    bool writePreview = false;
    if (m_strTexturePath.CompareNoCase(PlaceholderPath()) == 0)
    {
        m_strTexturePath = CreateValidFileName(m_strName) + ".jpg";
        writeTexture = true;
    }
    if ((m_strPreviewPath.CompareNoCase(PlaceholderPath()) == 0 || m_strPreviewPath.IsEmpty()) &&
        !m_strTexturePath.IsEmpty())
    {
        m_strPreviewPath = zr::matpath::Companion(m_strTexturePath, "pic");
        writePreview = true;
    }
    const ZRString t = CreateTexturePath(catalogue);
    const ZRString p = CreatePreviewPath(catalogue);
    const ZRString m = CreatePrmPath(catalogue);

    // The pictures go only where the catalogue's folder is, links followed: a picture folder
    // that is a link to a folder elsewhere receives nothing.
    const ZRString catalogueFolder = zr::matpath::CatalogueFolder(catalogue);
    auto mayWrite = [this, &catalogueFolder](const ZRString& to)
    {
        if (zr::matpath::IsWithinResolved(to, catalogueFolder))
            return true;
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                          "Picture of material %s not written to %s: it lies outside the "
                          "catalogue's folder %s",
                          m_strName.GetString(), to.GetString(), catalogueFolder.GetString());
        return false;
    };
    // A picture that may not be copied keeps its own path in the entry, so that the material
    // loses nothing; false for such a picture.
    auto copy = [this, &catalogue, &mayWrite](const ZRString& from, const ZRString& to)
    {
        if (!mayWrite(to))
            return false;
        if (!IsAllowedPictureSource(from, catalogue))
        {
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                              "Picture %s of material %s lies outside the catalogue's folders; "
                              "not copied to %s",
                              from.GetString(), m_strName.GetString(), to.GetString());
            return false;
        }
        if (!CopyMaterialPicture(from, to))
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                              "Picture %s of material %s could not be copied to %s",
                              from.GetString(), m_strName.GetString(), to.GetString());
        return true;
    };
    ZRString keptTexture;
    ZRString keptPreview;
    ZRString keptPrm;

    if (!writeTexture)
    {
        if (!copy(m_strTexturePath, t))
            keptTexture = m_strTexturePath;
    }
    else if (m_pTextureBitmap && mayWrite(t))
    {
        CfxCreateDirectory(ZRFileString(t).GetDrivePath());
        if (!m_pTextureBitmap->Write(t, PICTURE_FORMAT_JPG))
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                              "Texture of material %s could not be written to %s",
                              m_strName.GetString(), t.GetString());
    }
    else if (!m_pTextureBitmap)
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                          "Material %s has no texture picture to write to %s",
                          m_strName.GetString(), t.GetString());

    if (!writePreview)
    {
        if (!copy(m_strPreviewPath, p))
            keptPreview = m_strPreviewPath;
    }
    else
    {
        m_strPreviewPath.Empty();
        if (!m_pPreviewBitmap)
            LoadPreviewBmp();
        if (m_pPreviewBitmap && mayWrite(p))
        {
            CfxCreateDirectory(ZRFileString(p).GetDrivePath());
            if (!m_pPreviewBitmap->Write(p, PICTURE_FORMAT_TIFF))
                ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                                  "Preview of material %s could not be written to %s",
                                  m_strName.GetString(), p.GetString());
        }
        else if (!m_pPreviewBitmap)
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                              "Material %s has no preview picture to write to %s",
                              m_strName.GetString(), p.GetString());
    }
    if (!m.IsEmpty() && !copy(m_strPrmPath, m))
        keptPrm = m_strPrmPath;

    m_strTexturePath = t;
    m_strPreviewPath = p;
    m_strPrmPath = m;
    CreateRelativeFileNames(catalogue);
    if (!keptTexture.IsEmpty())
        m_strTexturePath = keptTexture;
    if (!keptPreview.IsEmpty())
        m_strPreviewPath = keptPreview;
    if (!keptPrm.IsEmpty())
        m_strPrmPath = keptPrm;
    BuildDefinition();
    file.WriteString(m_strDefinition + ",\n");
    if (keepParFiles)
        ResolveRelativeFileNames(catalogue);
    else
    {
        m_strTexturePath = oldTexture;
        m_strPreviewPath = oldPreview;
    }
    return true;
}
