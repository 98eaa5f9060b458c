// ZRMaterial's record in a project archive, in the current layout and the older one, with the
// pictures copied into the project when asked.
#include "ZRMaterial.h"

#include "CfxFile.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "ZRStreamFile.h"

namespace
{
constexpr unsigned kMaterialSchemaCurrent = 5;
const char* const kMaterialTextureFolder = "\\Textures\\Tex\\";
const char* const kMaterialPreviewFolder = "\\Textures\\Prv\\";

void WriteMaterialRgb(ZRIOStream& stream, const ZRColor& c)
{
    stream << c.r << c.g << c.b;
}

void ReadMaterialRgb(ZRIOStream& stream, ZRColor& c)
{
    stream >> c.r >> c.g >> c.b;
}
} // namespace

unsigned ZRMaterial::SchemaOfFileVersion(unsigned fileVersion)
{
    if (fileVersion < 70)
        return 1;
    if (fileVersion == 70)
        return 3;
    if (fileVersion < 80)
        return 4;
    return kMaterialSchemaCurrent;
}

void ZRMaterial::SetArchiveSchema(unsigned fileVersion)
{
    RUNTIME_CLASS(ZRMaterial)->m_wSchema = VERSIONABLE_SCHEMA | SchemaOfFileVersion(fileVersion);
}

void ZRMaterial::StoreBitmapInStream(ZRArchive& archive, const ZRString& file,
                                     const ZRString& stream)
{
    ZRStreamFile(file).CopyFileToArchive(archive, stream, true);
}

void ZRMaterial::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
    {
        const unsigned schema = GetRuntimeClass()->m_wSchema & ~VERSIONABLE_SCHEMA;
        if (m_bSerializeTextures && !m_strTexturePath.IsEmpty())
        {
            auto embed = [this, &archive](ZRString& path, const char* folder)
            {
                ZRString name;
                archive.GetUniqueStreamName(folder, name, CfxGetFileExtension(path));
                const ZRString streamPath = ZRString(folder) + name;
                StoreBitmapInStream(archive, path, streamPath);
                path = streamPath;
            };
            embed(m_strTexturePath, kMaterialTextureFolder);
            // An empty preview stays empty in either layout: a stream path to nothing would
            // keep the preview from ever being made again.
            if (!m_strPreviewPath.IsEmpty())
                embed(m_strPreviewPath, kMaterialPreviewFolder);
        }
        if (schema >= kMaterialSchemaCurrent)
            SerializeCurrent(archive, stream);
        else
            SerializeOld(archive, stream, schema);
        if (m_bSerializeTextures)
        {
            if (!m_strTexturePath.IsEmpty())
                CfxMakeStreamName(m_strTexturePath, m_strSerializeBasePath, m_strTexturePath);
            if (!m_strPreviewPath.IsEmpty())
                CfxMakeStreamName(m_strPreviewPath, m_strSerializeBasePath, m_strPreviewPath);
        }
        return;
    }

    unsigned schema = archive.GetObjectSchema();
    if (schema == 0xFFFFFFFFu || schema == 2)
        schema = 1;
    if (schema >= kMaterialSchemaCurrent)
        SerializeCurrent(archive, stream);
    else
        SerializeOld(archive, stream, schema);
    m_nRefCount = 0;
    if (m_bSerializeTextures)
    {
        const ZRString file = archive.GetFileName();
        if (!m_strTexturePath.IsEmpty())
            CfxMakeStreamName(m_strTexturePath, file, m_strTexturePath);
        if (!m_strPreviewPath.IsEmpty())
            CfxMakeStreamName(m_strPreviewPath, file, m_strPreviewPath);
    }
}

void ZRMaterial::SerializeCurrent(ZRArchive& archive, ZRIOStream& stream)
{
    ZRPropertyColl::Serialize(archive, stream);
    if (archive.IsStoring())
    {
        stream << m_strName << m_bSerializeTextures << m_strTexturePath << m_strPreviewPath;
        stream << m_TextureColor << m_AverageColor << true;
        stream << m_dScaleU << m_dScaleV << m_dOffsetU << m_dOffsetV << m_dRotation;
        stream << m_bAlternateU << m_bAlternateV << m_bMirror << m_bRandomMapping
               << m_bFitToExtents;
        stream << m_dDiffuse << m_dTransparency << m_dEmission << m_dSpecular << m_dReflect;
        stream << m_bFresnelOn << m_bMetallicOn << m_dRadiation << m_dRadiationVisible;
        stream << m_bTintOn << m_dTintHue << m_dTintSaturation << m_dTintLuminance;
        stream << m_bWavinessOn << m_dWavinessScale << m_dWavinessLength << m_dWavinessTurbulence;
        stream << m_bBumpMapOn << m_dBumpMapScale;
        stream << m_bBluescreenOn << m_BluescreenColor << m_dBluescreenDiff;
        stream << m_strDefinition;
        return;
    }
    bool ignored = false;
    stream >> m_strName >> m_bSerializeTextures >> m_strTexturePath >> m_strPreviewPath;
    stream >> m_TextureColor >> m_AverageColor >> ignored;
    stream >> m_dScaleU >> m_dScaleV >> m_dOffsetU >> m_dOffsetV >> m_dRotation;
    stream >> m_bAlternateU >> m_bAlternateV >> m_bMirror >> m_bRandomMapping >> m_bFitToExtents;
    stream >> m_dDiffuse >> m_dTransparency >> m_dEmission >> m_dSpecular >> m_dReflect;
    stream >> m_bFresnelOn >> m_bMetallicOn >> m_dRadiation >> m_dRadiationVisible;
    stream >> m_bTintOn >> m_dTintHue >> m_dTintSaturation >> m_dTintLuminance;
    stream >> m_bWavinessOn >> m_dWavinessScale >> m_dWavinessLength >> m_dWavinessTurbulence;
    stream >> m_bBumpMapOn >> m_dBumpMapScale;
    stream >> m_bBluescreenOn >> m_BluescreenColor >> m_dBluescreenDiff;
    stream >> m_strDefinition;
}

void ZRMaterial::SerializeOld(ZRArchive& archive, ZRIOStream& stream, unsigned schema)
{
    if (archive.IsStoring())
    {
        // The old layout lacks these values: they travel as info entries.
        SetInfo("PARFresnelOn", m_bFresnelOn);
        SetInfo("PARMetalOn", m_bMetallicOn);
        SetInfo("PARRadiationVisible", m_dRadiationVisible);
        SetInfo("PARTexTintOn", m_bTintOn);
        SetInfo("PARTexTintHue", m_dTintHue);
        SetInfo("PARTexTintSat", m_dTintSaturation);
        SetInfo("PARTexTintLum", m_dTintLuminance);
        SetInfo("PARWavOn", m_bWavinessOn);
        SetInfo("PARWavScale", m_dWavinessScale);
        SetInfo("PARWavLength", m_dWavinessLength);
        SetInfo("PARWavTurb", m_dWavinessTurbulence);
        ZRPropertyColl::Serialize(archive, stream);
        stream << m_strName << m_bSerializeTextures << m_strTexturePath;
        WriteMaterialRgb(stream, m_TextureColor);
        stream << m_strPreviewPath;
        stream << m_dScaleU << m_dScaleV << m_dOffsetU << m_dOffsetV << m_dRotation;
        stream << m_bAlternateU << m_bAlternateV;
        if (schema >= 3)
            stream << m_bMirror << m_bRandomMapping;
        if (schema >= 4)
        {
            stream << m_bFitToExtents << m_dDiffuse << m_dRadiation << int(0) << m_bBumpMapOn
                   << m_dBumpMapScale << m_AverageColor;
        }
        stream << m_dTransparency << m_dEmission << m_dSpecular << 0.0 << m_dReflect;
        stream << m_bBluescreenOn;
        WriteMaterialRgb(stream, m_BluescreenColor);
        stream << m_dBluescreenDiff << 1u << ZRString() << m_strDefinition;
        return;
    }
    ZRPropertyColl::Serialize(archive, stream);
    stream >> m_strName >> m_bSerializeTextures >> m_strTexturePath;
    ReadMaterialRgb(stream, m_TextureColor);
    stream >> m_strPreviewPath;
    stream >> m_dScaleU >> m_dScaleV >> m_dOffsetU >> m_dOffsetV >> m_dRotation;
    stream >> m_bAlternateU >> m_bAlternateV;
    if (schema >= 3)
        stream >> m_bMirror >> m_bRandomMapping;
    if (schema >= 4)
    {
        int ignoredInt = 0;
        stream >> m_bFitToExtents >> m_dDiffuse >> m_dRadiation >> ignoredInt >> m_bBumpMapOn >>
            m_dBumpMapScale >> m_AverageColor;
    }
    double ignoredDouble = 0.0;
    unsigned ignoredUnsigned = 0;
    ZRString ignoredText;
    stream >> m_dTransparency >> m_dEmission >> m_dSpecular >> ignoredDouble >> m_dReflect;
    stream >> m_bBluescreenOn;
    ReadMaterialRgb(stream, m_BluescreenColor);
    stream >> m_dBluescreenDiff >> ignoredUnsigned >> ignoredText >> m_strDefinition;

    Get("PARMetalOn", m_bMetallicOn);
    Get("PARRadiationVisible", m_dRadiationVisible);
    Get("PARTexTintOn", m_bTintOn);
    Get("PARTexTintHue", m_dTintHue);
    Get("PARTexTintSat", m_dTintSaturation);
    Get("PARTexTintLum", m_dTintLuminance);
    Get("PARWavOn", m_bWavinessOn);
    Get("PARWavScale", m_dWavinessScale);
    Get("PARWavLength", m_dWavinessLength);
    Get("PARWavTurb", m_dWavinessTurbulence);
    if (!Get("PARFresnelOn", m_bFresnelOn))
        m_bFresnelOn = m_dTransparency > 0.5;
}
