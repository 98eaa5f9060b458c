// The realistic renderer without GL: construction, the settings and their defaults, the
// progress texts, the capability answers, the pass count and texture limit, and the values the
// face hook writes into the G-buffer.
#include "ZRRealisticEnumerator.h"

#include "CString.h"
#include "CfxFile.h"
#include "PhotonEmitter.h"
#include "RegistryInfo.h"
#include "StyledSettings.h"
#include "SampleKernel.h"
#include "ZRDisplayInterface.h"
#include "ZRMaterial.h"
#include "ZRTransformNode.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr const char* kRealisticProgramNames[ZRRealisticEnumerator::kProgramCount] = {
    "realistic_deferred_worldSpacePosition",
    "realistic_deferred_worldSpaceNormal",
    "realistic_deferred_materialColor",
    "realistic_deferred_materialParameter",
    "realistic_lightOmni",
    "realistic_lightDirectional",
    "realistic_lightSpot",
    "realistic_lightTube",
    "realistic_lightSpotTube",
    "realistic_lightLed",
    "realistic_lightLambert",
    "realistic_visibleLightOmni",
    "realistic_visibleLightDirectional",
    "realistic_visibleLightSpot",
    "realistic_visibleLightTube",
    "realistic_visibleLightSpotTube",
    "realistic_visibleLightLed",
    "realistic_visibleLightLambert",
    "realistic_ditheredShadow",
    "realistic_emission",
    "realistic_postProcess",
    "realistic_postProcess_exp",
    "realistic_bloom",
    "realistic_bloom_exp",
    "gaussianRGBA_rotatable9",
    "realistic_hle",
};

// Surfaces clearer than this are not drawn into the G-buffer.
constexpr double kRealisticInvisibleAbove = 0.9995;

} // namespace

const char* ZRRealisticEnumerator::ProgramName(int program)
{
    return program >= 0 && program < kProgramCount ? kRealisticProgramNames[program] : nullptr;
}

ZRRealisticEnumerator::ZRRealisticEnumerator(ZRDisplayInterface* di)
    : ZREnumeratorEx(di), m_pSampler(std::make_unique<SampleKernel>()),
      m_pEmitter(std::make_unique<PhotonEmitter>())
{
    ResetSettings();
    m_bStudioLight = ZRDisplayInterface::s_bDefaultStudioLightEnable;
    m_bVisibleLight = ZRDisplayInterface::s_bDefaultVisibleLightEnable;
    m_bExpToneMapping = ZRDisplayInterface::s_bDefaultExpToneMappingEnable;
    m_dBloomIntensity = ZRDisplayInterface::s_dDefaultBloomIntensity;
    m_dIndirectLight = ZRDisplayInterface::s_dDefaultIndirectLight;
    m_dLightAttenuation = ZRDisplayInterface::s_dDefaultLightAttenuation;
    m_bAutoExposure = ZRDisplayInterface::s_bDefaultAutoExposureEnable;
    m_dExposure = ZRDisplayInterface::s_dDefaultExposure;

    // The caption and the stage texts; an empty piece ends the list, and every stage has a
    // text, empty at worst.
    const ZRString texts(kProgressTextsId);
    const char* text = texts.GetString();
    const char* start = text;
    for (const char* p = text;; ++p)
    {
        if (*p == ';' || *p == '\0')
        {
            if (p == start)
                break;
            m_aProgressText.emplace_back(start, static_cast<int>(p - start));
            if (*p == '\0')
                break;
            start = p + 1;
        }
    }
    if (m_aProgressText.size() < 4)
        m_aProgressText.resize(4);

    m_pSampler->Build(this);
    m_pEmitter->Build(this);
}

ZRRealisticEnumerator::~ZRRealisticEnumerator() = default;

void ZRRealisticEnumerator::ResetSettings()
{
    m_nMaxThreads = 16;
    m_dQuality = 0.5;
    m_bTransparencyEnable = true;
    m_bReflectionEnable = true;
    m_bPreviewEnable = true;
    m_bEnableEdges = false;
    m_bReflectHidden = true;
    m_bNotIlluminateHidden = true;
    m_bDoFEnable = false;
    m_bDoFAutoFocus = true;
    m_dDoFAutoFocusX = 0.0;
    m_dDoFAutoFocusY = 0.0;
    m_dDoFFocusDistance = 100.0;
    m_dDoFApertureSize = 0.25;
    m_bOptPerfShadow = false;
    m_bOptPerfTransflection = true;
    m_bUse32BitFloatTextures = true;
    m_bEvaluateObjectsInWorkSpace = false;
    m_bEnableTiming = false;
    m_bEnableMessages = false;
    m_bEnableDebugMessages = false;
    m_bEnableLogging = false;
    m_bShaderDebug = false;
    m_strShaderDirectory = "";
    m_nDiagnoseID = 0;
    m_nParameterVersion = kParameterVersion;
}

void ZRRealisticEnumerator::ReadSettings()
{
    RegistryInfo reg;
    const char* key = kSettingsKey;
    int version = 0;
    reg.GetValue(key, "ParameterVersion", version, 0, true);
    if (version != kParameterVersion)
    {
        // Settings of another version mean nothing to this one: all of them go back to their
        // defaults, here and in the store.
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
    read("MaxThreads", m_nMaxThreads);
    read("Quality", m_dQuality);
    read("TransparencyEnable", m_bTransparencyEnable);
    read("ReflectionEnable", m_bReflectionEnable);
    read("EnableEdges", m_bEnableEdges);
    read("PreviewEnable", m_bPreviewEnable);
    read("ReflectHidden", m_bReflectHidden);
    read("NotIlluminateHidden", m_bNotIlluminateHidden);
    read("OptPerfShadow", m_bOptPerfShadow);
    read("OptPerfTransflection", m_bOptPerfTransflection);
    read("Use32BitFloatTextures", m_bUse32BitFloatTextures);
    read("EvaluateObjectsInWorkSpace", m_bEvaluateObjectsInWorkSpace);
    read("DoFEnable", m_bDoFEnable);
    read("DoFAutoFocus", m_bDoFAutoFocus);
    read("DoFApertureSize", m_dDoFApertureSize);
    if (m_bDoFAutoFocus)
    {
        read("DoFAutoFocusX", m_dDoFAutoFocusX);
        read("DoFAutoFocusY", m_dDoFAutoFocusY);
    }
    else
        read("DoFFocusDistance", m_dDoFFocusDistance);

    if (const ZRDisplayInterface* di = m_pDisplayInterface)
    {
        m_bStudioLight = di->GetModelStudioLightEnable();
        m_bVisibleLight = di->GetModelVisibleLightEnable();
        m_bExpToneMapping = di->GetModelExpToneMappingEnable();
        m_dBloomIntensity = di->GetModelBloomIntensity();
        m_dIndirectLight = di->GetModelIndirectLight();
        m_dLightAttenuation = di->GetModelLightAttenuation();
        m_bAutoExposure = di->GetModelAutoExposureEnable();
        m_dExposure = di->GetModelExposure();
    }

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

ZRColor ZRRealisticEnumerator::GetBackgroundColor()
{
    ZRColor color = ZREnumerator::GetBackgroundColor();
    color.r *= 1.5f;
    color.g *= 1.5f;
    color.b *= 1.5f;
    return color;
}

bool ZRRealisticEnumerator::IsSupported()
{
    return ZREnumeratorEx::IsSupported() && !m_bBuiltInProgramFailed;
}

int ZRRealisticEnumerator::AntiAliasPassCount(double quality)
{
    // A quality that is not a number renders one pass.
    const double steps = std::isnan(quality) ? 0.0 : std::clamp(quality * 6.0, 0.0, 6.0);
    const int n = static_cast<int>(steps);
    const int passes = static_cast<int>(std::ldexp(1.0, n) * 0.75);
    return passes < 2 ? 1 : passes;
}

int ZRRealisticEnumerator::TextureCacheSideLimit(double quality)
{
    // Qualities outside 0..1 (stored by hand) keep the copies between the smallest and the
    // largest side the limit gives.
    const double q = std::isnan(quality) ? 0.0 : std::clamp(quality, 0.0, 1.0);
    return static_cast<int>(std::pow(2.0 * q, 4.0) * 240.0 + 256.0);
}

bool ZRRealisticEnumerator::DiagnoseTarget(int id, int& layer, int& target)
{
    if (id < 1 || id > kLayerCount * kLayerTargetCount)
        return false;
    static constexpr int kOrder[kLayerTargetCount] = {TargetWorldPosition, TargetWorldNormal,
                                                      TargetMaterialColor, TargetMaterialParameter};
    layer = (id - 1) % kLayerCount;
    target = kOrder[(id - 1) / kLayerCount];
    return true;
}

bool ZRRealisticEnumerator::FaceTransparency(const ZRTransformNode* placement, double& transparency,
                                             double& reflection) const
{
    transparency = 0.0;
    reflection = 0.0;
    if (placement == nullptr)
        return true;
    const ZRMaterial* material = placement->GetMaterial();
    double raw = 0.0;
    if (material != nullptr)
        raw = material->GetTransparency();
    else if (placement->IsFlag(1))
        return false;
    else
        raw = placement->GetColor().a;
    // Whatever the settings say, a surface this clear is not drawn.
    if (raw > kRealisticInvisibleAbove)
        return false;
    if (material != nullptr)
    {
        transparency = m_bTransparencyEnable ? material->GetTransparency() : 0.0;
        reflection = m_bReflectionEnable ? material->GetReflect() : 0.0;
    }
    else if (m_bTransparencyEnable && raw > 0.0)
        transparency = raw;
    return true;
}

ZRColor ZRRealisticEnumerator::FaceColor(const ZRTransformNode* placement, int mode,
                                         double transparency, double reflection,
                                         bool textured) const
{
    const ZRMaterial* material = placement != nullptr ? placement->GetMaterial() : nullptr;
    const double flag9 = placement != nullptr && placement->IsFlag(9) ? 1.0 : 0.0;
    switch (mode)
    {
    case ModeMaterialColor:
    {
        ZRColor color = textured               ? ZRColor(1.0f, 1.0f, 1.0f, 1.0f)
                        : material             ? material->GetTextureColor()
                        : placement != nullptr ? placement->GetColor()
                                               : ZRColor(1.0f, 1.0f, 1.0f, 1.0f);
        color.a = 1.0f;
        return color;
    }
    case ModeMaterialParameter:
        if (material == nullptr)
            return ZRColor(0.0, 0.3, flag9, 0.0);
        return ZRColor(material->GetEmission(), material->GetSpecular(), flag9,
                       material->IsMetallicReflectionOn() ? 1.0 : 0.0);
    case ModeCoefficients:
        if (material == nullptr)
            return ZRColor(transparency, 0.0, 0.0, 0.0);
        return ZRColor(transparency, reflection, material->IsFresnelReflectionOn() ? 1.0 : 0.0,
                       0.0);
    case ModeNormalParameters:
    {
        if (material == nullptr)
            return ZRColor(0.5, 0.5, 0.0, 1.0);
        double bump = 0.0;
        double waves = 0.0;
        double length = 0.0;
        if (material->IsBumpMapOn())
            bump = std::clamp(material->GetBumpMapScale() * 100.0, -1.0, 1.0);
        if (material->IsWavinessOn())
        {
            waves = std::clamp(material->GetWavinessScale() * 100.0, -1.0, 1.0);
            length = material->GetWavinessLength();
        }
        return ZRColor(bump * 0.5 + 0.5, waves * 0.5 + 0.5, length, 1.0 - material->GetDiffuse());
    }
    default:
        return ZRColor(1.0f, 1.0f, 1.0f, 1.0f);
    }
}
