// Reading the display settings of the main program into the statics of the libraries.
#include "ZRAppSettings.h"

#include "RegistryInfo.h"
#include "ZRAngle.h"
#include "ZRCatalog.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRFrontObject.h"
#include "ZRModel.h"
#include "ZRObject.h"
#include "ZRPoint3D.h"
#include "ZRViewInfo.h"
#include "ZRWorkSpaceObject.h"

#include <algorithm>

namespace
{
constexpr const char* kDisplay = "Velmora\\Settings\\Display";
constexpr const char* kLighting = "Velmora\\Settings\\Display\\Lighting";
constexpr const char* kColors = "Velmora\\Settings\\Display\\Colors";

// Reads a value into a static, its current value being the default.
template <class T> void Read(RegistryInfo& reg, const char* key, const char* name, T& value)
{
    const T def = value;
    reg.GetValue(key, name, value, def, true);
}

// An enumeration stored as its number.
template <class E> void ReadEnum(RegistryInfo& reg, const char* key, const char* name, E& value)
{
    int number = static_cast<int>(value);
    Read(reg, key, name, number);
    value = static_cast<E>(number);
}
} // namespace

int ZRAppSettings::ReadDisplaySettings(int recentFileCount)
{
    RegistryInfo reg;
    using DI = ZRDisplayInterface;
    ReadEnum(reg, kDisplay, "AnimationMode", ZRViewInfo::s_eAnimationMode);
    Read(reg, kDisplay, "HLEUseSelfColor", DI::m_bUseSelfColor);
    Read(reg, kDisplay, "UseEdgeAttributes", DI::m_bUseEdgeAttribs);
    Read(reg, kDisplay, "UseTexture", DI::m_bTextureOn);
    Read(reg, kDisplay, "UseSmoothShading", DI::m_bSmoothShading);
    Read(reg, kDisplay, "SelectionDisplayBBox", DI::m_bSelectionDisplayBBox);
    Read(reg, kDisplay, "AntiAliasQuality", DI::m_nAntiAliasQuality);
    ReadEnum(reg, kDisplay, "AntiAliasMode", DI::m_eAntiAliasMode);
    Read(reg, kDisplay, "HardwareAcceleration", DI::m_bHardwareAcceleration);
    Read(reg, kDisplay, "ConstructionAmbientLight", DI::m_dConstructionAmbientLight);
    Read(reg, kDisplay, "ConstructionDiffuseLight", DI::m_dConstructionDiffuseLight);
    Read(reg, kDisplay, "PolygonOffset", DI::m_dPolygonOffset);
    Read(reg, kDisplay, "LaminaOffset", DI::m_dLaminaOffset);
    Read(reg, kDisplay, "BackPlaneDistance", ZRFrontObject::s_dBackPlaneOffset);
    Read(reg, kDisplay, "FrontPlaneDistance", ZRFrontObject::s_dFrontPlaneOffset);
    Read(reg, kDisplay, "HandleSize", DI::m_nHandleSize);
    Read(reg, kDisplay, "DragDimFontSize", DI::m_dDragDimFontSize);
    Read(reg, kDisplay, "DragDimDisplay", DI::m_bDragDimDisplay);
    Read(reg, kDisplay, "DrawWorkSpaceInAxono", DI::m_bDrawWorkSpaceInAxono);
    Read(reg, kDisplay, "DrawCrossHairCursor", DI::m_bDrawCrossHairCursor);
    Read(reg, kDisplay, "DrawPCS", DI::m_bDrawPCS);
    Read(reg, kDisplay, "BBoxGapSize", DI::m_dBBoxGapSize);
    Read(reg, kDisplay, "DisplayInsertPoint", DI::m_bDisplayInsertPoint);
    Read(reg, kDisplay, "UseDisplayLists", DI::m_bUseDisplayLists);

    const char* snap = "Velmora\\Settings\\Snap";
    Read(reg, snap, "Aperture", DI::m_nDefAperture);
    Read(reg, snap, "FaceBasedSelection", DI::m_bFaceBasedSelection);

    // The article number follows the material unless switched off, whatever the static says.
    reg.GetValue("Velmora\\Settings\\Interaction", "UseMaterialAsArtNo",
                 ZRObject::s_bUseMaterialAsArtNo, true, true);
    Read(reg, "Velmora\\Settings\\Views\\Front", "SideViewFromLeft",
         ZRFrontObject::s_bSideViewFromLeft);

    const char* workSpace = "Velmora\\Settings\\Views\\WorkSpace";
    Read(reg, workSpace, "Width", ZRWorkSpaceObject::s_cDefWorkSize.x);
    Read(reg, workSpace, "Depth", ZRWorkSpaceObject::s_cDefWorkSize.y);
    Read(reg, workSpace, "Height", ZRWorkSpaceObject::s_cDefWorkSize.z);
    Read(reg, workSpace, "ShowTilingOrigin", ZRWorkSpaceObject::s_bShowTilingOrigin);
    Read(reg, workSpace, "GridSpacing", ZRModel::m_sGridSpacing);

    const char* axono = "Velmora\\Settings\\Views\\Axonometric";
    Read(reg, axono, "AxonoAngleX", ZRWorkSpaceObject::s_dDefAxonoXAngle);
    Read(reg, axono, "AxonoAngleZ", ZRWorkSpaceObject::s_dDefAxonoZAngle);
    Read(reg, axono, "AutoHideWalls", DI::m_bAutoHideWalls);

    ReadLighting();
    ReadColors();

    Read(reg, "Velmora\\Settings\\VelmoraSave", "MaxRecentFiles", recentFileCount);
    recentFileCount = std::clamp(recentFileCount, 0, kMaxRecentFiles);

    bool version7 = false;
    reg.GetValue("Velmora\\Settings\\Browsers\\ObjectSave", "SaveInVersion7Format", version7, false,
                 true);
    ZRCatalog::SetSaveCatalogVersion7(version7);
    return recentFileCount;
}

void ZRAppSettings::ReadLighting()
{
    RegistryInfo reg;
    int version = 0;
    reg.GetValue(kLighting, "ParameterVersion", version, 0, false);
    if (version != kLightingParameterVersion)
    {
        reg.DeleteKey(kLighting, true);
        reg.SetValue(kLighting, "ParameterVersion", kLightingParameterVersion);
    }
    using DI = ZRDisplayInterface;
    Read(reg, kLighting, "DefaultStudioLightEnable", DI::s_bDefaultStudioLightEnable);
    Read(reg, kLighting, "DefaultVisibleLightEnable", DI::s_bDefaultVisibleLightEnable);
    Read(reg, kLighting, "DefaultExpToneMappingEnable", DI::s_bDefaultExpToneMappingEnable);
    Read(reg, kLighting, "DefaultBloomIntensity", DI::s_dDefaultBloomIntensity);
    Read(reg, kLighting, "DefaultLightAttenuation", DI::s_dDefaultLightAttenuation);
    Read(reg, kLighting, "DefaultIndirectLight", DI::s_dDefaultIndirectLight);
    Read(reg, kLighting, "DefaultAutoExposureEnable", DI::s_bDefaultAutoExposureEnable);
    Read(reg, kLighting, "DefaultExposure", DI::s_dDefaultExposure);
    Read(reg, kLighting, "DefaultDayLightEnable", DI::s_bDefaultModelDayLightEnable);
    Read(reg, kLighting, "DefaultDayLightIntensity", DI::s_dDefaultModelDayLightIntensity);
    Read(reg, kLighting, "DefaultDayLightColor", DI::s_cDefaultModelDayLightColor);
    Read(reg, kLighting, "DefaultDayLightSunEnable", DI::s_bDefaultModelDayLightSunEnable);
    Read(reg, kLighting, "DefaultDayLightSunIntensity", DI::s_dDefaultModelDayLightSunIntensity);
    Read(reg, kLighting, "DefaultDayLightSunColor", DI::s_cDefaultModelDayLightSunColor);
    Read(reg, kLighting, "DefaultDayLightSunHaze", DI::s_dDefaultModelDayLightSunHaze);
    Read(reg, kLighting, "DefaultDayLightSunVisible", DI::s_dDefaultModelDayLightSunVisible);
    Read(reg, kLighting, "DefaultDayLightSunNorthAngle", DI::s_cDefaultModelDayLightSunNorthAngle);
    Read(reg, kLighting, "DefaultDayLightSunAltitudeAngle",
         DI::s_cDefaultModelDayLightSunAltitudeAngle);
    Read(reg, kLighting, "DefaultDayLightSunAzimuthAngle",
         DI::s_cDefaultModelDayLightSunAzimuthAngle);
    Read(reg, kLighting, "DefaultDayLightWhiteBalance", DI::s_bDefaultModelDayLightWhiteBalance);
    Read(reg, kLighting, "DefaultImageBrightness", DI::s_dDefaultModelBrightness);
    Read(reg, kLighting, "DefaultImageContrast", DI::s_dDefaultModelContrast);
    Read(reg, kLighting, "DefaultImageSaturation", DI::s_dDefaultModelSaturation);
}

void ZRAppSettings::ReadColors()
{
    RegistryInfo reg;
    using C = ZRColorValues;
    const struct
    {
        const char* name;
        ZRColor& value;
        const ZRColor& def;
    } colors[] = {
        {"Background", C::m_Background, C::m_DefaultBackground},
        {"ForeGround", C::m_Foreground, C::m_DefaultForeground},
        {"ObjectActive", C::m_ObjectActive, C::m_DefaultObjectActive},
        {"ObjectSelected", C::m_ObjectSelected, C::m_DefaultObjectSelected},
        {"ObjectHover", C::m_ObjectHover, C::m_DefaultObjectHover},
        {"BoundingBox", C::m_BoundingBox, C::m_DefaultBoundingBox},
        {"Handle", C::m_Handle, C::m_DefaultHandle},
        {"HandleObject", C::m_HandleObject, C::m_DefaultHandleObject},
        {"EdgeInvisible", C::m_EdgeInvisible, C::m_DefaultEdgeInvisible},
        {"EdgeProfile", C::m_EdgeProfile, C::m_DefaultEdgeProfile},
        {"EdgeOnEdge", C::m_EdgeOnEdge, C::m_DefaultEdgeOnEdge},
    };
    for (const auto& c : colors)
        reg.GetValue(kColors, c.name, c.value, c.def, true);
}
