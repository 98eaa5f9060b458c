// The artistic renderer without GL: construction, the settings and their defaults, the
// progress texts, the capability answers, sample counts and map sizes, the triangle selection
// of the scene lists and the values the face hook writes.
#include "ZRArtisticEnumerator.h"

#include "CString.h"
#include "CfxFile.h"
#include "RaytraceTriangle.h"
#include "RegistryInfo.h"
#include "StyledSettings.h"
#include "SampleStore.h"
#include "ZRMaterial.h"
#include "ZRRect.h"
#include "ZRTransformNode.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr const char* kProgramNames[ZRArtisticEnumerator::kProgramCount] = {
    "bilateralRGBA_rotatable5",
    "gaussianRGBA_rotatable3",
    "gaussianRGBA_rotatable5",
    "gaussianRGBA_rotatable9",
    "min5x5",
    "max5x5",
    "unsharpMask",
    "artistic_colorMap_detail",
    "artistic_colorMap_ao",
    "artistic_watercolor",
    "artistic_contourGradient",
    "artistic_textureGradient",
    "artistic_hatchGradient",
    "realistic_deferred_worldSpacePosition",
    "realistic_deferred_worldSpaceNormal",
    "artistic_deferred_material",
    "realistic_lightOmni",
    "realistic_lightDirectional",
    "realistic_lightSpot",
    "realistic_lightTube",
    "realistic_lightSpotTube",
    "realistic_lightLed",
    "realistic_lightLambert",
    "realistic_ditheredShadow",
    "realistic_emission",
    "realistic_hle",
};

// Transparencies at or below which a surface counts as opaque, and above which it is not
// drawn at all.
constexpr double kOpaqueBelow = 0.0005;
constexpr double kInvisibleAbove = 0.9995;

void AppendVertex(std::vector<float>& batch, const ZRPoint3D& p)
{
    batch.push_back(static_cast<float>(p.x));
    batch.push_back(static_cast<float>(p.y));
    batch.push_back(static_cast<float>(p.z));
}

// The batch the next triangle goes into: a new one after every kTrianglesPerBatch triangles.
std::vector<float>& BatchFor(std::vector<std::vector<float>>& batches, size_t floatsPerTriangle)
{
    const size_t full = floatsPerTriangle * ZRArtisticEnumerator::kTrianglesPerBatch;
    if (batches.empty() || batches.back().size() >= full)
    {
        batches.emplace_back();
        batches.back().reserve(full);
    }
    return batches.back();
}

} // namespace

const char* ZRArtisticEnumerator::ProgramName(int program)
{
    return program >= 0 && program < kProgramCount ? kProgramNames[program] : nullptr;
}

ZRArtisticEnumerator::ZRArtisticEnumerator(ZRDisplayInterface* di)
    : ZREnumeratorEx(di), m_paperColor(0.975f, 0.96f, 0.93f, 0.0f)
{
    ResetSettings();
    m_detailLayer.mode = 0;
    m_aoLayer.mode = 1;
    // The application's texts split at ";", at least 16 of them.
    const ZRString texts(kProgressTextsId);
    const char* text = texts.GetString();
    const char* start = text;
    for (const char* p = text;; ++p)
    {
        if (*p == ';' || *p == '\0')
        {
            m_progressTexts.emplace_back(start, static_cast<int>(p - start));
            if (*p == '\0')
                break;
            start = p + 1;
        }
    }
    if (m_progressTexts.size() < 16)
        m_progressTexts.resize(16);
    m_aoSampler.Build(this);
    m_daylightSampler.Build(this);
}

ZRArtisticEnumerator::~ZRArtisticEnumerator() = default;

void ZRArtisticEnumerator::ResetSettings()
{
    MaxThreads = 16;
    Quality = 0.5;
    TransparencyEnable = true;
    ReflectionEnable = true;
    PreviewEnable = true;
    ReflectHidden = true;
    NotIlluminateHidden = true;
    DoFEnable = false;
    DoFAutoFocus = true;
    DoFAutoFocusX = 0.0;
    DoFAutoFocusY = 0.0;
    DoFFocusDistance = 100.0;
    DoFApertureSize = 0.25;
    EnableTiming = false;
    EnableMessages = false;
    EnableDebugMessages = false;
    EnableLogging = false;
    ShaderDebug = false;
    RaytraceDebug = false;
    ShaderDirectory = "";
    DiagnoseID = 0;
    ParameterVersion = kParameterVersion;
    EnableRaytracing = true;
    RaytracingAORadius = 100.0;
    EnableWatercolor = true;
    WatercolorOpacity = 0.5;
    WCAbstractionOn = true;
    WCScheme = 0;
    WCEdgeDarkening = 0.3;
    WCEdgeJitter = 0.08;
    WCEdgeDiffusion = 0.3;
    WCGranulation = 0.5;
    PaperGrain = 0.5;
    ShadowOpacity = 0.5;
    ShadowColor = ZRColor(0.0f, 0.1f, 0.3f, 0.0f);
    LineContourOn = true;
    TextureContourOn = true;
    HatchingMode = 1;
    SketchStrokeMinDistance = 4.0;
    SketchStrokeOpacity = 0.4;
    SketchStrokeWidth = 0.1;
    SketchStrokeColor = ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
    SketchStrokeMinLength = 20.0;
    SketchCrosshatchTreshold = 0.3;
    SketchCrosshatchMinDistance = 4.0;
    FormatCorrection = 1.0;
    EnableEdges = false;
    EnablePaper = true;
    EnablePassepartout = true;
}

void ZRArtisticEnumerator::ReadSettings()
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

    // Each value with the member's current value as its default, written back when missing.
    const auto read = [&](const char* name, auto& value)
    { zrdisplay::ReadKeptValue(reg, key, name, value); };

    read("ParameterVersion", ParameterVersion);
    read("EnableLogging", EnableLogging);
    read("EnableMessages", EnableMessages);
    read("EnableDebugMessages", EnableDebugMessages);
    read("ShaderDebug", ShaderDebug);
    read("RaytraceDebug", RaytraceDebug);
    read("EnableTiming", EnableTiming);
    {
        CString folder;
        const ZRString def = ShaderDirectory;
        reg.GetValue(key, "ShaderDirectory", folder, def.GetString(), true);
        ShaderDirectory = folder.GetString();
    }
    read("DiagnoseID", DiagnoseID);
    read("MaxThreads", MaxThreads);
    read("Quality", Quality);
    read("TransparencyEnable", TransparencyEnable);
    read("ReflectionEnable", ReflectionEnable);
    read("PreviewEnable", PreviewEnable);
    read("ReflectHidden", ReflectHidden);
    read("NotIlluminateHidden", NotIlluminateHidden);
    read("EnableRaytracing", EnableRaytracing);
    read("RaytracingAORadius", RaytracingAORadius);
    read("EnableWatercolor", EnableWatercolor);
    read("WatercolorOpacity", WatercolorOpacity);
    read("WCAbstractionOn", WCAbstractionOn);
    read("WCScheme", WCScheme);
    read("ShadowColor", ShadowColor);
    read("ShadowOpacity", ShadowOpacity);
    read("WCEdgeDarkening", WCEdgeDarkening);
    read("WCEdgeJitter", WCEdgeJitter);
    read("WCEdgeDiffusion", WCEdgeDiffusion);
    read("WCGranulation", WCGranulation);
    read("PaperGrain", PaperGrain);
    read("LineContourOn", LineContourOn);
    read("TextureContourOn", TextureContourOn);
    read("HatchingMode", HatchingMode);
    read("SketchStrokeMinDistance", SketchStrokeMinDistance);
    read("SketchStrokeOpacity", SketchStrokeOpacity);
    read("SketchStrokeWidth", SketchStrokeWidth);
    read("SketchStrokeColor", SketchStrokeColor);
    read("SketchStrokeMinLength", SketchStrokeMinLength);
    read("SketchCrosshatchTreshold", SketchCrosshatchTreshold);
    read("SketchCrosshatchMinDistance", SketchCrosshatchMinDistance);
    read("FormatCorrection", FormatCorrection);
    read("EnableEdges", EnableEdges);
    read("EnablePaper", EnablePaper);
    read("EnablePassepartout", EnablePassepartout);
    read("DoFEnable", DoFEnable);
    read("DoFAutoFocus", DoFAutoFocus);
    read("DoFApertureSize", DoFApertureSize);
    if (DoFAutoFocus)
    {
        read("DoFAutoFocusX", DoFAutoFocusX);
        read("DoFAutoFocusY", DoFAutoFocusY);
    }
    else
        read("DoFFocusDistance", DoFFocusDistance);

    if (EnableLogging)
    {
        ZRString folder = CfxGetTempPath();
        while (!folder.IsEmpty() && folder[folder.GetLength() - 1] == '/')
            folder = folder.Left(folder.GetLength() - 1);
        lumo::g_strShaderLogFile = folder + "/GLSlang_log.txt";
    }
    else
        lumo::g_strShaderLogFile = "";
    lumo::g_strShaderDirectory = ShaderDebug ? ShaderDirectory : ZRString();
}

int ZRArtisticEnumerator::GetTileRenderOverlap(const ZRRect& rect, int maximum)
{
    const double width = std::fabs(rect.max.x - rect.min.x);
    m_nTileOverlap = std::min(1 + static_cast<int>(std::floor(width / 90.0)), maximum);
    return m_nTileOverlap;
}

bool ZRArtisticEnumerator::EnableVectorOutput(bool enable)
{
    m_bVectorsDisabled = !enable;
    return m_bVectorsDisabled;
}

void ZRArtisticEnumerator::ShowPreview(int) {}

int ZRArtisticEnumerator::SampleCount(int antiAliasQuality)
{
    return 1 << std::clamp(antiAliasQuality, 0, 6);
}

bool ZRArtisticEnumerator::IsPreviewSample(int sample, int samples)
{
    return sample % std::max(1, samples / 4) == 0;
}

int ZRArtisticEnumerator::PreviewLevel(int sample, int samples)
{
    return static_cast<int>((sample + 1) * 4.0 / samples + 1.0);
}

double ZRArtisticEnumerator::OutputDpi(int fullWidth, int fullHeight, double formatCorrection)
{
    // A format of no size (or a stored value that is not a number) would make every length
    // of the output infinite.
    if (!(formatCorrection > 0.0))
        formatCorrection = 1.0;
    return std::min(fullWidth, fullHeight) / (formatCorrection * 21.0 / 2.54);
}

void ZRArtisticEnumerator::OcclusionMapSize(int fullWidth, int fullHeight, int& width, int& height)
{
    width = 180;
    height = fullWidth > 0 ? static_cast<int>(180.0 * fullHeight / fullWidth) : 0;
    height = std::clamp(height, 1, 4096);
}

void ZRArtisticEnumerator::ReflectionMapSize(int fullWidth, int fullHeight, double dpi, int& width,
                                             int& height)
{
    const auto side = [dpi](int full)
    {
        // An output of no resolution renders at the map's limit.
        const double pixels = dpi > 0.0 ? std::round(full * 96.0 / dpi) : 4096.0;
        return std::max(1, static_cast<int>(std::min(pixels, 4096.0)) / 2);
    };
    width = side(fullWidth);
    height = side(fullHeight);
}

double ZRArtisticEnumerator::TriangleTransparency(const ZRTransformNode* placement) const
{
    if (placement == nullptr)
        return 0.0;
    double b = 0.0;
    double c = 0.0;
    if (const ZRMaterial* material = placement->GetMaterial())
    {
        b = TransparencyEnable ? material->GetTransparency() : 0.0;
        c = ReflectionEnable ? material->GetReflect() : 0.0;
    }
    else if (TransparencyEnable)
    {
        if (placement->IsFlag(1))
            b = 1.0;
        if (placement->GetColor().a > 0.0f)
            b = placement->GetColor().a;
    }
    return (1.0 - c) * b;
}

void ZRArtisticEnumerator::SelectTriangles(TriangleLists& lists) const
{
    lists.opaque.clear();
    lists.transparent.clear();
    for (const RaytraceTriangle& t : g_sampleTriangles)
    {
        if ((t.flags & RaytraceTriangle::CastsShadow) == 0)
            continue;
        if ((t.flags & RaytraceTriangle::Visible) == 0 && NotIlluminateHidden)
            continue;
        const double d = TriangleTransparency(t.owner);
        if (d < kOpaqueBelow)
        {
            std::vector<float>& batch = BatchFor(lists.opaque, 9);
            AppendVertex(batch, t.a);
            AppendVertex(batch, t.b);
            AppendVertex(batch, t.c);
        }
        else if (d <= kInvisibleAbove)
        {
            std::vector<float>& batch = BatchFor(lists.transparent, 12);
            for (const ZRPoint3D* p : {&t.a, &t.b, &t.c})
            {
                AppendVertex(batch, *p);
                batch.push_back(static_cast<float>(d));
            }
        }
    }
}

bool ZRArtisticEnumerator::FaceTransparency(const ZRTransformNode* placement, double& d,
                                            double& c) const
{
    d = 0.0;
    c = 0.0;
    if (placement == nullptr)
        return true;
    const ZRMaterial* material = placement->GetMaterial();
    double transparency = 0.0;
    if (material != nullptr)
        transparency = material->GetTransparency();
    else if (placement->IsFlag(1))
        return false;
    else
        transparency = placement->GetColor().a;
    // Whatever the settings say, a surface this clear is not drawn.
    if (transparency > kInvisibleAbove)
        return false;
    if (material != nullptr)
    {
        d = TransparencyEnable ? material->GetTransparency() : 0.0;
        c = ReflectionEnable ? material->GetReflect() : 0.0;
    }
    else if (TransparencyEnable && placement->GetColor().a > 0.0f)
        d = placement->GetColor().a;
    return true;
}

bool ZRArtisticEnumerator::PassesFaceFilters(double d, double c) const
{
    if (!m_bNewSample)
        return true;
    if (m_nFacePass == 2)
        return !((m_bSkipTransparent && d != 0.0) || (m_bSkipOpaque && d == 0.0) ||
                 (m_bReflectiveOnly && c == 0.0));
    return !((m_bSkipTransparent && d > 0.5) || (m_bSkipOpaque && d <= 0.5) ||
             (m_bReflectiveOnly && c == 0.0));
}

ZRColor ZRArtisticEnumerator::FaceColor(const ZRTransformNode* placement, double d, double c,
                                        bool textured) const
{
    const ZRMaterial* material = placement != nullptr ? placement->GetMaterial() : nullptr;
    const double flag9 = placement != nullptr && placement->IsFlag(9) ? 1.0 : 0.0;
    switch (m_nFacePass)
    {
    case 2:
    {
        ZRColor color = textured               ? ZRColor(1.0f, 1.0f, 1.0f, 1.0f)
                        : material             ? material->GetTextureColor()
                        : placement != nullptr ? placement->GetColor()
                                               : ZRColor(1.0f, 1.0f, 1.0f, 1.0f);
        // The alpha of the last filter set; 1 outside the selection and, since a colour is
        // set in any case, also when the selection runs with no filter set.
        double alpha = 1.0;
        if (m_bNewSample)
        {
            if (m_bSkipOpaque)
                alpha = 1.0 - d * d;
            if (m_bReflectiveOnly)
                alpha = c;
        }
        color.a = static_cast<float>(alpha);
        return color;
    }
    case 3:
        if (material == nullptr)
            return ZRColor(0.0, 0.3, flag9, 0.0);
        return ZRColor(material->GetEmission(), material->GetSpecular(), flag9,
                       material->IsMetallicReflectionOn() ? 1.0 : 0.0);
    case 4:
        if (material == nullptr)
            return ZRColor(d, 0.0, 0.0, 0.0);
        return ZRColor(d, c, material->IsFresnelReflectionOn() ? 1.0 : 0.0, 0.0);
    case 5:
    {
        if (material == nullptr)
            return ZRColor(0.5, 0.5, 0.0, 1.0);
        double e = 0.0;
        double length = 0.0;
        if (material->IsWavinessOn())
        {
            e = std::clamp(100.0 * material->GetWavinessScale(), -1.0, 1.0);
            length = material->GetWavinessLength();
        }
        return ZRColor(0.5, 0.5 + 0.5 * e, length, 1.0 - material->GetDiffuse());
    }
    default:
        return ZRColor(1.0f, 1.0f, 1.0f, 1.0f);
    }
}
