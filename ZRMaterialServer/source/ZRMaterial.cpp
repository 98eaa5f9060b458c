// ZRMaterial's fields, defaults, accessors, info values, reference counting and comparison.
#include "ZRMaterial.h"

#include "GMath.h"
#include "ZRBitmapDIB.h"
#include "ZRExtMaterialServer.h"
#include "ZRFileString.h"
#include "ZRFileSystem.h"
#include "ZRGLGarbageCollector.h"
#include "ZRParDefinition.h"
#include "ZRParFile.h"

#include <cmath>
#include <limits>

IMPLEMENT_SERIAL(ZRMaterial, ZRPropertyColl, VERSIONABLE_SCHEMA | 5)

ZRExtMaterialServer* ZRMaterial::s_pGlobalServer = nullptr;
bool ZRMaterial::s_bSoftwareEmulation = false;

ZRMaterial::ZRMaterial() : m_pTextureBitmap(nullptr), m_pPreviewBitmap(nullptr)
{
    Init();
}

ZRMaterial::ZRMaterial(const ZRString& name, const ZRColor& color)
    : m_pTextureBitmap(nullptr), m_pPreviewBitmap(nullptr)
{
    Init();
    m_TextureColor = color;
    m_dTransparency = color.a;
    m_strName = name;
}

ZRMaterial::ZRMaterial(const ZRMaterial& other)
    : ZRPropertyColl(), ZRObserverSubject(), m_pTextureBitmap(nullptr), m_pPreviewBitmap(nullptr)
{
    Init();
    Init(other);
    m_nRefCount = 0;
}

ZRMaterial::~ZRMaterial()
{
    NotifyObservers(OBSERVER_REMOVED);
    UnloadTexture();
    DeletePreview();
}

ZRMaterial& ZRMaterial::operator=(const ZRMaterial& other)
{
    if (this != &other)
        Init(other);
    return *this;
}

ZRMaterial* ZRMaterial::Clone() const
{
    return new ZRMaterial(*this);
}

void ZRMaterial::Init()
{
    m_pParFile = nullptr;
    m_strName.Empty();
    m_pTextureBitmap = nullptr;
    m_strTexturePath.Empty();
    m_TextureColor = ZRColor();
    m_AverageColor = ZRColor();
    m_bAverageColorStale = true;
    m_nGLTextureWidth = 0;
    m_nGLTextureHeight = 0;
    m_pPreviewBitmap = nullptr;
    m_strPreviewPath.Empty();
    m_strPrmPath.Empty();
    m_dScaleU = 1.0;
    m_dScaleV = 1.0;
    m_dOffsetU = 0.0;
    m_dOffsetV = 0.0;
    m_dRotation = 0.0;
    m_bAlternateU = false;
    m_bAlternateV = false;
    m_bFitToExtents = false;
    m_bMirror = false;
    m_bRandomMapping = false;
    m_dEmission = 0.0;
    m_dSpecular = 0.0;
    m_dReflect = 0.0;
    m_dTransparency = 0.0;
    m_dDiffuse = 0.0;
    m_dRadiation = 0.0;
    m_dRadiationVisible = 0.0;
    m_bBluescreenOn = false;
    m_BluescreenColor = ZRColor();
    m_dBluescreenDiff = 0.0;
    m_bBumpMapOn = false;
    m_dBumpMapScale = 0.001;
    m_bWavinessOn = false;
    m_dWavinessScale = 0.001;
    m_dWavinessLength = 0.05;
    m_dWavinessTurbulence = 0.5;
    m_bFresnelOn = false;
    m_bMetallicOn = false;
    m_bTintOn = false;
    m_dTintHue = 0.0;
    m_dTintSaturation = 0.0;
    m_dTintLuminance = 0.0;
    m_strDefinition.Empty();
    m_bLocal = false;
    m_bSerializeTextures = false;
    m_strSerializeBasePath.Empty();
    m_pServer = nullptr;
    m_nRefCount = 0;
    m_nGLTexture = 0;
    m_bGLTextureStale = true;
}

void ZRMaterial::Init(const ZRMaterial& other)
{
    ZRPropertyColl::operator=(other);
    UnloadTexture();
    DeletePreview();
    m_pParFile = other.m_pParFile;
    m_strName = other.m_strName;
    m_strTexturePath = other.m_strTexturePath;
    m_strPreviewPath = other.m_strPreviewPath;
    m_strPrmPath = other.m_strPrmPath;
    if (other.m_pTextureBitmap)
        m_pTextureBitmap = new ZRBitmapDIB(*other.m_pTextureBitmap);
    if (other.m_pPreviewBitmap)
        m_pPreviewBitmap = new ZRBitmapDIB(*other.m_pPreviewBitmap);
    m_nGLTextureWidth = other.m_nGLTextureWidth;
    m_nGLTextureHeight = other.m_nGLTextureHeight;
    m_TextureColor = other.m_TextureColor;
    m_dScaleU = other.m_dScaleU;
    m_dScaleV = other.m_dScaleV;
    m_dOffsetU = other.m_dOffsetU;
    m_dOffsetV = other.m_dOffsetV;
    m_dRotation = other.m_dRotation;
    m_bAlternateU = other.m_bAlternateU;
    m_bAlternateV = other.m_bAlternateV;
    m_bFitToExtents = other.m_bFitToExtents;
    m_bMirror = other.m_bMirror;
    m_bRandomMapping = other.m_bRandomMapping;
    m_dEmission = other.m_dEmission;
    m_dSpecular = other.m_dSpecular;
    m_dReflect = other.m_dReflect;
    m_dTransparency = other.m_dTransparency;
    m_dDiffuse = other.m_dDiffuse;
    m_dRadiation = other.m_dRadiation;
    m_dRadiationVisible = other.m_dRadiationVisible;
    m_bBluescreenOn = other.m_bBluescreenOn;
    m_BluescreenColor = other.m_BluescreenColor;
    m_dBluescreenDiff = other.m_dBluescreenDiff;
    m_bBumpMapOn = other.m_bBumpMapOn;
    m_dBumpMapScale = other.m_dBumpMapScale;
    m_bWavinessOn = other.m_bWavinessOn;
    m_dWavinessScale = other.m_dWavinessScale;
    m_dWavinessLength = other.m_dWavinessLength;
    m_dWavinessTurbulence = other.m_dWavinessTurbulence;
    m_bFresnelOn = other.m_bFresnelOn;
    m_bMetallicOn = other.m_bMetallicOn;
    m_bTintOn = other.m_bTintOn;
    m_dTintHue = other.m_dTintHue;
    m_dTintSaturation = other.m_dTintSaturation;
    m_dTintLuminance = other.m_dTintLuminance;
    m_AverageColor = other.m_AverageColor;
    m_bAverageColorStale = other.m_bAverageColorStale;
    m_strDefinition = other.m_strDefinition;
    m_nRefCount = other.m_nRefCount;
    m_bSerializeTextures = other.m_bSerializeTextures;
    m_pServer = other.m_pServer;
    m_bLocal = other.m_bLocal;
}

bool ZRMaterial::GetFileName(ZRString& out) const
{
    if (!m_pParFile)
        return false;
    out = ZRFileString(m_pParFile->GetPath()).GetFile();
    return true;
}

bool ZRMaterial::GetCatalogName(ZRString& out) const
{
    if (!m_pParFile || !s_pGlobalServer)
        return false;
    const ZRString folder = ZRFileString(m_pParFile->GetPath()).GetDrivePath();
    const int count = s_pGlobalServer->GetParFileRootCount();
    for (int i = 0; i < count; ++i)
    {
        const long length = zr::PathPrefixLength(
            folder.GetString(), s_pGlobalServer->GetParFileRootDir(i).GetString());
        if (length < 0)
            continue;
        out = s_pGlobalServer->GetParFileRootName(i) + " > " + folder.Mid(int(length));
        return true;
    }
    return false;
}

void ZRMaterial::SetTextureColor(float r, float g, float b)
{
    m_TextureColor.r = r;
    m_TextureColor.g = g;
    m_TextureColor.b = b;
}

void ZRMaterial::SetBluescreenColor(float r, float g, float b)
{
    m_BluescreenColor = ZRColor(r, g, b, 0.0f);
}

ZRColor ZRMaterial::GetAverageColor()
{
    if (IsColorMaterial())
        return m_TextureColor;
    if (m_bAverageColorStale)
        CalculateAverageColor();
    return m_AverageColor;
}

int ZRMaterial::GetTextureSizeU() const
{
    return m_pTextureBitmap ? m_pTextureBitmap->GetWidth() : m_nGLTextureWidth;
}

int ZRMaterial::GetTextureSizeV() const
{
    return m_pTextureBitmap ? m_pTextureBitmap->GetHeight() : m_nGLTextureHeight;
}

int ZRMaterial::GetPreviewSizeU() const
{
    return m_pPreviewBitmap ? m_pPreviewBitmap->GetWidth() : 0;
}

int ZRMaterial::GetPreviewSizeV() const
{
    return m_pPreviewBitmap ? m_pPreviewBitmap->GetHeight() : 0;
}

namespace
{
double MaterialRepeatLength(double scale)
{
    if (std::fabs(scale) <= GMath::Tight)
        scale = 1.0;
    return 100.0 / scale;
}
} // namespace

double ZRMaterial::GetSizeU() const
{
    return IsColorMaterial() ? 0.0 : MaterialRepeatLength(m_dScaleU);
}

double ZRMaterial::GetSizeV() const
{
    return IsColorMaterial() ? 0.0 : MaterialRepeatLength(m_dScaleV);
}

void ZRMaterial::SetSizeU(double size)
{
    m_dScaleU = size > 0.0 ? 100.0 / size : 0.0;
}

void ZRMaterial::SetSizeV(double size)
{
    m_dScaleV = size > 0.0 ? 100.0 / size : 0.0;
}

double ZRMaterial::GetRadiation() const
{
    if (m_dRadiation < 0.0)
        return 0.0;
    if (m_dRadiation > std::numeric_limits<double>::max())
        return std::numeric_limits<double>::max();
    return m_dRadiation;
}

bool ZRMaterial::ParseDefinition()
{
    return ZRParDefinition::Parse(*this);
}

bool ZRMaterial::BuildDefinition()
{
    return ZRParDefinition::Build(*this);
}

void ZRMaterial::SetSerializeTextures(bool on, const ZRString& basePath)
{
    m_bSerializeTextures = on;
    m_strSerializeBasePath = basePath;
}

bool ZRMaterial::HasInfo(const char* key) const
{
    return key && HasProperty(key);
}

ZRString ZRMaterial::GetInfoAsString(const char* key) const
{
    ZRString value;
    if (key)
        Get(key, value);
    return value;
}

double ZRMaterial::GetInfoAsDouble(const char* key) const
{
    double value = 0.0;
    if (key)
        Get(key, value);
    return value;
}

int ZRMaterial::GetInfoAsInt(const char* key) const
{
    int value = 0;
    if (key)
        Get(key, value);
    return value;
}

bool ZRMaterial::GetInfoAsBool(const char* key) const
{
    bool value = false;
    if (key)
        Get(key, value);
    return value;
}

namespace
{
// An entry of another kind is replaced: the caller asked for this value under the key.
template <class T> void PutMaterialInfo(ZRPropertyColl& coll, const char* key, const T& value)
{
    if (!coll.Add(key, value))
    {
        coll.Delete(key);
        coll.Add(key, value);
    }
}
} // namespace

void ZRMaterial::SetInfo(const char* key, const ZRString& value)
{
    if (!key || !*key)
        return;
    if (value.IsEmpty())
        Delete(key);
    else
        PutMaterialInfo(*this, key, value);
}

void ZRMaterial::SetInfo(const char* key, double value)
{
    if (key && *key)
        PutMaterialInfo(*this, key, value);
}

void ZRMaterial::SetInfo(const char* key, int value)
{
    if (key && *key)
        PutMaterialInfo(*this, key, value);
}

void ZRMaterial::SetInfo(const char* key, bool value)
{
    if (key && *key)
        PutMaterialInfo(*this, key, value);
}

void ZRMaterial::DeleteInfo(const char* key)
{
    if (key && *key)
        Delete(key);
}

bool ZRMaterial::GetInfoSize(double& u, double& v) const
{
    double su = 0.0;
    double sv = 0.0;
    if (Get("PARInfoSizeU", su) && Get("PARInfoSizeV", sv))
    {
        u = su;
        v = sv;
        return true;
    }
    u = GetSizeU();
    v = GetSizeV();
    return false;
}

unsigned long ZRMaterial::Release()
{
    if (m_nRefCount > 0)
        --m_nRefCount;
    const unsigned long count = m_nRefCount;
    // The server may delete this material: nothing of it is touched afterwards.
    if (m_pServer && count == 0)
        m_pServer->DeleteMaterial(this);
    return count;
}

bool ZRMaterial::CompareAttributes(const ZRMaterial& o, double tolerance) const
{
    auto within = [tolerance](double a, double b) { return std::fabs(a - b) < tolerance; };
    auto tight = [](double a, double b) { return std::fabs(a - b) < GMath::Tight; };
    if (m_strTexturePath.Compare(o.m_strTexturePath) != 0 ||
        m_strPreviewPath.Compare(o.m_strPreviewPath) != 0)
        return false;
    if (!(m_TextureColor == o.m_TextureColor))
        return false;
    if (!within(m_dScaleU, o.m_dScaleU) || !within(m_dScaleV, o.m_dScaleV) ||
        !within(m_dOffsetU, o.m_dOffsetU) || !within(m_dOffsetV, o.m_dOffsetV))
        return false;
    if (!tight(m_dRotation, o.m_dRotation))
        return false;
    if (m_bAlternateU != o.m_bAlternateU || m_bAlternateV != o.m_bAlternateV ||
        m_bMirror != o.m_bMirror || m_bRandomMapping != o.m_bRandomMapping ||
        m_bFitToExtents != o.m_bFitToExtents)
        return false;
    if (!within(m_dTransparency, o.m_dTransparency) || !within(m_dEmission, o.m_dEmission) ||
        !within(m_dSpecular, o.m_dSpecular) || !within(m_dReflect, o.m_dReflect) ||
        !within(m_dDiffuse, o.m_dDiffuse) || !within(m_dRadiation, o.m_dRadiation) ||
        !within(m_dRadiationVisible, o.m_dRadiationVisible))
        return false;
    if (m_bBluescreenOn != o.m_bBluescreenOn || !(m_BluescreenColor == o.m_BluescreenColor) ||
        !within(m_dBluescreenDiff, o.m_dBluescreenDiff))
        return false;
    if (m_bBumpMapOn != o.m_bBumpMapOn || !tight(m_dBumpMapScale, o.m_dBumpMapScale))
        return false;
    if (m_bWavinessOn != o.m_bWavinessOn || !tight(m_dWavinessScale, o.m_dWavinessScale) ||
        !tight(m_dWavinessLength, o.m_dWavinessLength) ||
        !tight(m_dWavinessTurbulence, o.m_dWavinessTurbulence))
        return false;
    if (m_bFresnelOn != o.m_bFresnelOn || m_bMetallicOn != o.m_bMetallicOn ||
        m_bTintOn != o.m_bTintOn)
        return false;
    if (!tight(m_dTintHue, o.m_dTintHue) || !tight(m_dTintSaturation, o.m_dTintSaturation) ||
        !tight(m_dTintLuminance, o.m_dTintLuminance))
        return false;
    if (!(m_AverageColor == o.m_AverageColor))
        return false;
    if (m_strDefinition.Compare(o.m_strDefinition) != 0)
        return false;
    return m_bSerializeTextures == o.m_bSerializeTextures && m_bLocal == o.m_bLocal &&
           m_pParFile == o.m_pParFile;
}

bool ZRMaterial::operator==(const ZRMaterial& other) const
{
    return m_strName.Compare(other.m_strName) == 0 && CompareAttributes(other, GMath::Tight);
}
