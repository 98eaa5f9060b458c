// ZRStdAttribs: the fixed texts, the optional properties with their defaults from the settings,
// and the object's identifier.
#include "ZRStdAttribs.h"

#include "RegistryInfo.h"
#include "RpcUuid.h"
#include "ZRArchive.h"
#include "ZRColor.h"
#include "ZRIOStream.h"

IMPLEMENT_SERIAL(ZRStdAttribs, ZRPropertyColl, VERSIONABLE_SCHEMA | 3)

namespace
{
constexpr const char* kUuidKey = "UUID";
constexpr unsigned long kUuidSize = 16;

ZRString StringProperty(const ZRStdAttribs& attribs, const char* key)
{
    ZRString value;
    attribs.Get(key, value);
    return value;
}

// Angles of the preview settings and the stored ones come back in (-180, 180] for the usual
// range of (180, 540]: one turn is taken off once.
double Normalised(double angle)
{
    return angle > 180.0 ? angle - 360.0 : angle;
}

double AngleProperty(const ZRStdAttribs& attribs, const char* key, const char* setting,
                     double fallback)
{
    double value = 0.0;
    if (!attribs.Get(key, value))
        RegistryInfo().GetValue(ZRStdAttribs::ViewSettingsKey, setting, value, fallback, true);
    return Normalised(value);
}

void ToBytes(const GUID& id, unsigned char* out)
{
    for (int i = 0; i < 4; ++i)
        out[i] = (unsigned char)(id.Data1 >> (8 * i));
    out[4] = (unsigned char)(id.Data2);
    out[5] = (unsigned char)(id.Data2 >> 8);
    out[6] = (unsigned char)(id.Data3);
    out[7] = (unsigned char)(id.Data3 >> 8);
    for (int i = 0; i < 8; ++i)
        out[8 + i] = id.Data4[i];
}

GUID FromBytes(const unsigned char* in)
{
    GUID id;
    id.Data1 =
        uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16 | uint32_t(in[3]) << 24;
    id.Data2 = uint16_t(in[4] | in[5] << 8);
    id.Data3 = uint16_t(in[6] | in[7] << 8);
    for (int i = 0; i < 8; ++i)
        id.Data4[i] = in[8 + i];
    return id;
}
} // namespace

ZRStdAttribs::ZRStdAttribs() : ZRPropertyColl(nullptr), m_strClassName("ZRObject") {}

ZRStdAttribs::ZRStdAttribs(const ZRString& name) : ZRStdAttribs()
{
    m_strName = name;
}

ZRStdAttribs::ZRStdAttribs(const ZRStdAttribs& other) : ZRStdAttribs()
{
    *this = other;
}

ZRStdAttribs::~ZRStdAttribs() = default;

ZRStdAttribs& ZRStdAttribs::operator=(const ZRStdAttribs& other)
{
    if (this == &other)
        return *this;
    ZRPropertyColl::operator=(other);
    m_strName = other.m_strName;
    m_strDeclText = other.m_strDeclText;
    m_strExplText = other.m_strExplText;
    m_strDllName = other.m_strDllName;
    m_strClassName = other.m_strClassName;
    m_strCatalogName = other.m_strCatalogName;
    m_strCatalogFileName = other.m_strCatalogFileName;
    m_strIconFileName = other.m_strIconFileName;
    m_strHelpFileName = other.m_strHelpFileName;
    m_strKey = other.m_strKey;
    m_strFamilyName = other.m_strFamilyName;
    m_strFamilyIndexName = other.m_strFamilyIndexName;
    m_cExtentsOriginal = other.m_cExtentsOriginal;
    return *this;
}

ZRStdAttribs* ZRStdAttribs::Duplicate() const
{
    return new ZRStdAttribs(*this);
}

void ZRStdAttribs::Init()
{
    m_nRefCount = 0;
    m_strClassName = "ZRObject";
}

void ZRStdAttribs::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    ZRString* const texts[] = {
        &m_strName,         &m_strDeclText,    &m_strExplText,        &m_strDllName,
        &m_strClassName,    &m_strCatalogName, &m_strCatalogFileName, &m_strIconFileName,
        &m_strHelpFileName, &m_strKey,         &m_strFamilyName,      &m_strFamilyIndexName};
    if (archive.IsStoring())
    {
        for (const ZRString* text : texts)
            stream << *text;
        stream << m_cExtentsOriginal;
    }
    else
    {
        // Records of schema 2 and older end their fixed part before the box.
        const unsigned schema = archive.GetObjectSchema();
        for (ZRString* text : texts)
            stream >> *text;
        if (schema > 2)
            stream >> m_cExtentsOriginal;
    }
    ZRPropertyColl::Serialize(archive, stream);
}

ZRString ZRStdAttribs::FamilyGroup() const
{
    return StringProperty(*this, "FamilyGroup");
}

ZRString ZRStdAttribs::ManufacturerName() const
{
    return StringProperty(*this, "Manufacturer");
}

ZRString ZRStdAttribs::ArticleNo() const
{
    return StringProperty(*this, "ArticleNo");
}

ZRString ZRStdAttribs::CountFlags() const
{
    return StringProperty(*this, "CountFlag");
}

ZRString ZRStdAttribs::Layer() const
{
    return StringProperty(*this, "Layer");
}

float ZRStdAttribs::LineWidth() const
{
    float width = 1.0f;
    Get("LineWidth", width);
    return width;
}

ZRColor ZRStdAttribs::LineColor() const
{
    ZRColor colour = ZRColorValues::m_Foreground;
    Get("LineColor", colour);
    return colour;
}

double ZRStdAttribs::AutoBitmapXAngle() const
{
    return AngleProperty(*this, "AutoBitmapXAngle", "x-angle", -70.0);
}

double ZRStdAttribs::AutoBitmapZAngle() const
{
    return AngleProperty(*this, "AutoBitmapZAngle", "z-angle", 30.0);
}

int ZRStdAttribs::AutoBitmapMode() const
{
    int mode = 0;
    if (!Get("AutoBitmapMode", mode))
        RegistryInfo().GetValue(ViewSettingsKey, "RenderMode", mode, 0, true);
    return mode;
}

void ZRStdAttribs::SetFamilyGroup(const ZRString& v)
{
    Add("FamilyGroup", v);
}

void ZRStdAttribs::SetManufacturerName(const ZRString& v)
{
    Add("Manufacturer", v);
}

void ZRStdAttribs::SetArticleNo(const ZRString& v)
{
    Add("ArticleNo", v);
}

void ZRStdAttribs::SetCountFlags(const ZRString& v)
{
    Add("CountFlag", v);
}

void ZRStdAttribs::SetLayer(const ZRString& v)
{
    Add("Layer", v);
}

void ZRStdAttribs::SetLineWidth(float width)
{
    Add("LineWidth", width);
}

void ZRStdAttribs::SetLineColor(const ZRColor& colour)
{
    Add("LineColor", colour);
}

void ZRStdAttribs::SetAutoBitmapXAngle(double angle)
{
    Add("AutoBitmapXAngle", angle);
}

void ZRStdAttribs::SetAutoBitmapZAngle(double angle)
{
    Add("AutoBitmapZAngle", angle);
}

void ZRStdAttribs::SetAutoBitmapMode(int mode)
{
    Add("AutoBitmapMode", mode);
}

bool ZRStdAttribs::GenUUID()
{
    GUID id;
    if (UuidCreateSequential(&id) == RPC_S_UUID_NO_ADDRESS)
        return false;
    unsigned char bytes[kUuidSize];
    ToBytes(id, bytes);
    Add(kUuidKey, kUuidSize, bytes);
    return true;
}

GUID ZRStdAttribs::GetUUID() const
{
    unsigned long length = 0;
    unsigned char* bytes = nullptr;
    // A record of another size is not an identifier this program wrote; it reads as none.
    if (!Get(kUuidKey, length, bytes) || length != kUuidSize || !bytes)
        return GUID();
    return FromBytes(bytes);
}

bool ZRStdAttribs::HasUUID() const
{
    return HasProperty(kUuidKey);
}

void ZRStdAttribs::ClearUUID()
{
    Delete(kUuidKey);
}
