// The design renderer without GL: construction, the settings and their defaults, the preset
// modes with the daylight they force and give back, and the answers to views and print code.
#include "ZRDesignEnumerator.h"

#include "CString.h"
#include "CfxFile.h"
#include "PhotonEmitter.h"
#include "RegistryInfo.h"
#include "StyledSettings.h"
#include "SampleKernel.h"
#include "Gui/Shader.h"
#include "ZRAngle.h"
#include "ZRDisplayInterface.h"
#include "ZRPoint3D.h"
#include "ZRRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ZRDesignEnumerator::ZRDesignEnumerator(ZRDisplayInterface* di)
    : ZREnumeratorEx(di), m_pSampler(std::make_unique<SampleKernel>()),
      m_pEmitter(std::make_unique<PhotonEmitter>())
{
    ResetSettings();
    m_bExpToneMapping = ZRDisplayInterface::s_bDefaultExpToneMappingEnable;
    m_dLightAttenuation = ZRDisplayInterface::s_dDefaultLightAttenuation;

    m_pSampler->Build(this);
    m_pEmitter->Build(this);
    // The daylight block is filled at the start of every frame.
    PhotonEmitter& emitter = *m_pEmitter;
    emitter.m_dSkyIntensity = 0.0;
    emitter.m_dSunIntensity = 0.0;
    std::fill(std::begin(emitter.m_skyColour), std::end(emitter.m_skyColour), 0.0);
    std::fill(std::begin(emitter.m_sunColour), std::end(emitter.m_sunColour), 0.0);
    emitter.m_vSunDirection = ZRPoint3D(0.0, 0.0, 0.0);
    emitter.m_dSunHaze = 0.0;
    emitter.m_dSunVisible = 0.0;
}

ZRDesignEnumerator::~ZRDesignEnumerator() = default;

void ZRDesignEnumerator::ResetSettings()
{
    m_nParameterVersion = kParameterVersion;
    m_bEnableTiming = false;
    m_bEnableLogging = false;
    m_bEnableMessages = false;
    m_bEnableDebugMessages = false;
    m_bShaderDebug = false;
    m_strShaderDirectory = "";
    m_nDiagnoseID = 0;
    m_dQuality = 0.5;
    m_bEnableTransparency = true;
    m_bEnableReflection = true;
    m_bEnableShadow = true;
    m_bEnableAmbientOcclusion = true;
    m_bEnableEdges = true;
    m_dEdgesIntensity = 0.25;
    m_dAmbientOcclusionIntensity = 0.5;
    m_bReflectHidden = true;
    m_bNotIlluminateHidden = true;
    m_bOptPerfShadow = false;
    m_bUse32BitFloatTextures = true;
    m_bEvaluateObjectsInWorkSpace = true;
    m_bUseDrawBuffers = true;
    m_nEnvironmentMapSize = 1024;
    m_bRaytraceReflections = false;
}

void ZRDesignEnumerator::ReadSettings()
{
    RegistryInfo reg;
    const char* key = kSettingsKey;
    int version = 0;
    reg.GetValue(key, "ParameterVersion", version, 0, true);
    if (version != kParameterVersion)
    {
        // Values of another version mean nothing to this one: the key is written anew from
        // the defaults.
        reg.DeleteKey(key, true);
        ResetSettings();
        reg.SetValue(key, "ParameterVersion", kParameterVersion);
    }
    m_nParameterVersion = kParameterVersion;

    // Each value with the member's current value as its default, written back when missing.
    const auto read = [&](const char* name, auto& value)
    { zrdisplay::ReadKeptValue(reg, key, name, value); };

    read("EnableTiming", m_bEnableTiming);
    read("EnableLogging", m_bEnableLogging);
    read("EnableMessages", m_bEnableMessages);
    read("EnableDebugMessages", m_bEnableDebugMessages);
    read("ShaderDebug", m_bShaderDebug);
    {
        CString folder;
        const ZRString def = m_strShaderDirectory;
        reg.GetValue(key, "ShaderDirectory", folder, def.GetString(), true);
        m_strShaderDirectory = folder.GetString();
    }
    read("DiagnoseID", m_nDiagnoseID);
    read("Quality", m_dQuality);
    read("EnableTransparency", m_bEnableTransparency);
    read("EnableReflection", m_bEnableReflection);
    read("EnableShadow", m_bEnableShadow);
    read("EnableAmbientOcclusion", m_bEnableAmbientOcclusion);
    read("EnableEdges", m_bEnableEdges);
    read("EdgesIntensity", m_dEdgesIntensity);
    read("AmbientOcclusionIntensity", m_dAmbientOcclusionIntensity);
    read("ReflectHidden", m_bReflectHidden);
    read("NotIlluminateHidden", m_bNotIlluminateHidden);
    read("OptPerfShadow", m_bOptPerfShadow);
    read("Use32BitFloatTextures", m_bUse32BitFloatTextures);
    read("EvaluateObjectsInWorkSpace", m_bEvaluateObjectsInWorkSpace);
    read("UseDrawBuffers", m_bUseDrawBuffers);
    read("EnvironmentMapSize", m_nEnvironmentMapSize);
    read("RaytraceReflections", m_bRaytraceReflections);

    m_bAutoExposure = true;
    m_bExpToneMapping = true;
    m_dLightAttenuation = 0.25;

    if (m_bEnableLogging)
    {
        ZRString folder = CfxGetTempPath();
        while (!folder.IsEmpty() && folder[folder.GetLength() - 1] == '/')
            folder = folder.Left(folder.GetLength() - 1);
        lumo::g_strShaderLogFile = folder + "/GLSlang_log.txt";
    }
    else
        lumo::g_strShaderLogFile = "";
    lumo::g_strShaderDirectory = m_bShaderDebug ? m_strShaderDirectory : ZRString();
}

void ZRDesignEnumerator::SetPresetMode(int mode)
{
    if (mode == m_nPresetMode)
        return;
    // Another preset forces other settings and daylight: the scene and its light samples are
    // collected again, and the environment map is rendered again.
    if (m_pDisplayInterface != nullptr)
    {
        m_pDisplayInterface->SetAllLightDirtyFlags(true);
        m_pDisplayInterface->SetAllSceneDirtyFlags(true);
    }
    // A renderer used outside the display interface's table is marked as well.
    SetLightDirtyFlag(true);
    SetSceneDirtyFlag(true);
    m_bEnvironmentValid = false;
    m_nPresetMode = mode;
}

void ZRDesignEnumerator::SaveDaylight()
{
    const ZRDisplayInterface* di = m_pDisplayInterface;
    if (di == nullptr)
        return;
    DaylightValues& saved = m_SavedDaylight;
    saved.dayLight = di->GetModelDayLightEnable();
    saved.dayLightIntensity = di->GetModelDayLightIntensity(false);
    saved.dayLightColor = di->GetModelDayLightColor(false);
    saved.sun = di->GetModelDayLightSunEnable();
    saved.sunIntensity = di->GetModelDayLightSunIntensity(false);
    saved.sunColor = di->GetModelDayLightSunColor(false);
    saved.sunHaze = di->GetModelDayLightSunHaze();
    saved.sunVisible = di->GetModelDayLightSunVisible();
    saved.sunNorthAngle = di->GetModelDayLightSunNorthAngle().Rad();
    saved.sunAltitudeAngle = di->GetModelDayLightSunAltitudeAngle().Rad();
    saved.sunAzimuthAngle = di->GetModelDayLightSunAzimuthAngle().Rad();
    saved.whiteBalance = di->GetModelDayLightWhiteBalance();
    saved.brightness = di->GetModelBrightness();
    saved.contrast = di->GetModelContrast();
    saved.saturation = di->GetModelSaturation();
}

void ZRDesignEnumerator::RestoreDaylight()
{
    ZRDisplayInterface* di = m_pDisplayInterface;
    if (di == nullptr)
        return;
    const DaylightValues& saved = m_SavedDaylight;
    di->SetModelDayLightEnable(saved.dayLight);
    di->SetModelDayLightIntensity(saved.dayLightIntensity);
    di->SetModelDayLightColor(saved.dayLightColor);
    di->SetModelDayLightSunEnable(saved.sun);
    di->SetModelDayLightSunIntensity(saved.sunIntensity);
    di->SetModelDayLightSunColor(saved.sunColor);
    di->SetModelDayLightSunHaze(saved.sunHaze);
    di->SetModelDayLightSunVisible(saved.sunVisible);
    di->SetModelDayLightSunNorthAngle(ZRAngle(saved.sunNorthAngle));
    di->SetModelDayLightSunAltitudeAngle(ZRAngle(saved.sunAltitudeAngle));
    di->SetModelDayLightSunAzimuthAngle(ZRAngle(saved.sunAzimuthAngle));
    di->SetModelDayLightWhiteBalance(saved.whiteBalance);
    di->SetModelBrightness(saved.brightness);
    di->SetModelContrast(saved.contrast);
    di->SetModelSaturation(saved.saturation);
}

void ZRDesignEnumerator::ApplyPresetMode()
{
    switch (m_nPresetMode)
    {
    case PresetNormal:
    case PresetInitial:
        m_bRaytraceReflections = false;
        m_bPresetEnvironment = false;
        break;
    case PresetDaylight:
    {
        m_dQuality = 0.5;
        m_bAutoExposure = false;
        m_bEnableTransparency = true;
        m_bEnableReflection = true;
        m_bEnableShadow = true;
        m_bEnableAmbientOcclusion = true;
        m_bEnableEdges = true;
        m_dAmbientOcclusionIntensity = 0.3;
        m_dEdgesIntensity = 0.25;
        m_dExposureOffset = 0.0;
        m_bRaytraceReflections = false;
        m_bPresetEnvironment = true;
        // Each frame of this preset fills the environment map again from its picture.
        m_bEnvironmentValid = false;

        ZRDisplayInterface* di = m_pDisplayInterface;
        if (di == nullptr)
            break;
        di->SetModelDayLightEnable(true);
        di->SetModelDayLightColor(ZRColor(0.9f, 0.95f, 1.0f, 1.0f));
        di->SetModelDayLightIntensity(0.3);
        di->SetModelDayLightSunEnable(true);
        di->SetModelDayLightSunColor(ZRColor(1.0f, 0.95f, 0.9f, 1.0f));
        di->SetModelDayLightSunIntensity(0.1);
        di->SetModelDayLightSunHaze(0.2);
        di->SetModelBrightness(0.2);
        di->SetModelContrast(0.1);
        di->SetModelSaturation(0.1);
        // The sun follows the view: from a little to the side of the eye's direction.
        const ZRPoint3D direction = m_bPerspective ? m_vDirection : m_vViewAxis;
        double radius = 0.0;
        ZRAngle azimuth;
        ZRAngle elevation;
        direction.QuerySphere(radius, azimuth, elevation);
        di->SetModelDayLightSunNorthAngle(ZRAngle(azimuth.Rad() - std::numbers::pi / 8.0));
        di->SetModelDayLightSunAltitudeAngle(elevation);
        di->SetModelDayLightSunAzimuthAngle(ZRAngle(0.0));
        break;
    }
    default:
        // The antialiased preset and any other value keep the settings as read.
        break;
    }
}

int ZRDesignEnumerator::GetTileRenderOverlap(const ZRRect& tile, int maximum)
{
    const double width = std::fabs(tile.max.x - tile.min.x);
    m_nTileOverlap = std::min(1 + static_cast<int>(width * 0.1), maximum);
    return m_nTileOverlap;
}

ZRColor ZRDesignEnumerator::GetBackgroundColor()
{
    ZRColor color = ZREnumerator::GetBackgroundColor();
    color.r *= 1.5f;
    color.g *= 1.5f;
    color.b *= 1.5f;
    return color;
}
