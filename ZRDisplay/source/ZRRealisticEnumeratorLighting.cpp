// The realistic renderer's preparation on the processor: the shadow casters of the scene, the
// lens of depth of field, the daylight of the emitter and the light solution with its exposure.
#include "ZRRealisticEnumerator.h"

#include "AfxMessageBox.h"
#include "LightClusters.h"
#include "PhotonEmitter.h"
#include "Ray.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "ZRDisplayInterface.h"
#include "ZRMaterial.h"
#include "ZRMessage.h"
#include "ZRPhotonMap.h"
#include "ZRPoint2D.h"
#include "ZRRandom.h"
#include "ZRTransformNode.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace
{

// Transmissions below this cast a full shadow, above the upper one none.
constexpr double kShadowOpaqueBelow = 0.0005;
constexpr double kShadowNoneAbove = 0.9995;
// Greatest number of hits traced per photon.
constexpr int kLightSolutionHits = 10;
// The light scale below which the scene counts as too dark for the auto exposure.
constexpr double kDarkSceneScale = 0.6;
constexpr double kBrightSceneScale = 6.0;
// Seconds the dark-scene message stays.
constexpr unsigned kDarkSceneMessageSeconds = 10;

void AppendCasterVertex(std::vector<float>& run, const ZRPoint3D& p)
{
    run.push_back(static_cast<float>(p.x));
    run.push_back(static_cast<float>(p.y));
    run.push_back(static_cast<float>(p.z));
}

// The run the next triangle goes into: a new one after every kTrianglesPerRun triangles.
std::vector<float>& CasterRun(std::vector<std::vector<float>>& runs, std::size_t floatsPerTriangle)
{
    const std::size_t full = floatsPerTriangle * ZRRealisticEnumerator::kTrianglesPerRun;
    if (runs.empty() || runs.back().size() >= full)
    {
        runs.emplace_back();
        runs.back().reserve(full);
    }
    return runs.back();
}

double UnitDot(const ZRPoint3D& n, const float* v)
{
    const double length =
        std::sqrt(double(v[0]) * v[0] + double(v[1]) * v[1] + double(v[2]) * v[2]);
    if (!(length > 0.0))
        return 0.0;
    return (n.x * v[0] + n.y * v[1] + n.z * v[2]) / length;
}

// A draw of the C library's generator over 0..bound - 1, from as many 15-bit draws as the
// bound needs.
std::size_t RandomBelow(std::size_t bound)
{
    std::size_t value = 0;
    for (std::size_t range = 1; range < bound; range *= static_cast<std::size_t>(zr::RandMax) + 1)
        value = value * (static_cast<std::size_t>(zr::RandMax) + 1) +
                static_cast<std::size_t>(zr::Rand());
    return bound > 0 ? value % bound : 0;
}

// The standard random shuffle: each element from the second on is exchanged with one at a
// drawn position up to its own.
template <class T> void ShuffleLights(std::vector<T>& lights)
{
    for (std::size_t k = 1; k < lights.size(); ++k)
        std::swap(lights[k], lights[RandomBelow(k + 1)]);
}

// Byte 0 of the light rays' options for its lifetime.
class LightRayOptionScope
{
public:
    explicit LightRayOptionScope(bool visibleOnly) : m_saved(g_nLightRayOptions)
    {
        g_nLightRayOptions[Ray::OptionVisibleOnly] = visibleOnly ? 1 : 0;
    }
    ~LightRayOptionScope() { g_nLightRayOptions = m_saved; }
    LightRayOptionScope(const LightRayOptionScope&) = delete;
    LightRayOptionScope& operator=(const LightRayOptionScope&) = delete;

private:
    RayOptions m_saved;
};

} // namespace

double ZRRealisticEnumerator::TriangleTransmission(const RaytraceTriangle& triangle) const
{
    const ZRTransformNode* owner = triangle.owner;
    if (owner == nullptr)
        return 0.0;
    double transparency = 0.0;
    double reflection = 0.0;
    if (const ZRMaterial* material = owner->GetMaterial())
    {
        transparency = m_bTransparencyEnable ? material->GetTransparency() : 0.0;
        reflection = m_bReflectionEnable ? material->GetReflect() : 0.0;
    }
    else if (m_bTransparencyEnable)
    {
        if (owner->IsFlag(1))
            transparency = 1.0;
        if (owner->GetColor().a > 0.0f)
            transparency = owner->GetColor().a;
    }
    if (transparency == 0.0)
        return 0.0;
    // Only a flat pane passes light on unchanged; a curved one bends it away.
    const ZRPoint3D& n = triangle.faceNormal;
    const double flatness =
        UnitDot(n, triangle.normalA) * UnitDot(n, triangle.normalB) * UnitDot(n, triangle.normalC);
    const double smoothness = std::pow(flatness, 100.0);
    return smoothness * (1.0 - reflection) * transparency;
}

void ZRRealisticEnumerator::SelectShadowCasters(ShadowCasterLists& lists) const
{
    lists.opaque.clear();
    lists.transmitting.clear();
    for (const RaytraceTriangle& t : g_sampleTriangles)
    {
        if ((t.flags & RaytraceTriangle::CastsShadow) == 0)
            continue;
        if ((t.flags & RaytraceTriangle::Visible) == 0 && m_bNotIlluminateHidden)
            continue;
        if (t.owner != nullptr && t.owner->IsFlag(21))
            continue;
        const double transmission = TriangleTransmission(t);
        if (transmission > kShadowNoneAbove)
            continue;
        // Small triangles are thinned at random; those of 10 square units and more stay.
        if (m_bOptPerfShadow &&
            static_cast<double>(zr::Rand()) / zr::RandMax > static_cast<double>(t.area) / 10.0)
            continue;
        if (transmission < kShadowOpaqueBelow)
        {
            std::vector<float>& run = CasterRun(lists.opaque, 9);
            AppendCasterVertex(run, t.a);
            AppendCasterVertex(run, t.b);
            AppendCasterVertex(run, t.c);
        }
        else
        {
            std::vector<float>& run = CasterRun(lists.transmitting, 12);
            for (const ZRPoint3D* p : {&t.a, &t.b, &t.c})
            {
                AppendCasterVertex(run, *p);
                run.push_back(static_cast<float>(transmission));
            }
        }
    }
}

void ZRRealisticEnumerator::PrepareDepthOfField()
{
    m_bDepthOfField = false;
    if (m_bDoFEnable && m_bPerspective)
    {
        m_bDepthOfField = true;
        m_dApertureSize = m_dDoFApertureSize;
        m_dFocusDistance =
            m_bDoFAutoFocus
                ? m_pEmitter->AutoFocusDistance(ZRPoint2D(m_dDoFAutoFocusX, m_dDoFAutoFocusY))
                : m_dDoFFocusDistance;
    }
    m_bDepthOfFieldPrepared = true;
}

void ZRRealisticEnumerator::FillDaylight()
{
    PhotonEmitter& emitter = *m_pEmitter;
    emitter.m_dQuality = std::isnan(m_dQuality) ? 0.1 : std::clamp(m_dQuality, 0.1, 1.0);
    const ZRDisplayInterface* di = m_pDisplayInterface;
    if (di == nullptr)
        return;
    // Display colours made linear and softened.
    const auto soften = [](const ZRColor& c, double* out)
    {
        for (int k = 0; k < 3; ++k)
        {
            const double v = k == 0 ? c.r : k == 1 ? c.g : c.b;
            out[k] = std::pow(v * v, 0.7);
        }
    };
    emitter.m_dSkyIntensity =
        di->GetModelDayLightEnable() ? di->GetModelDayLightIntensity(false) : 0.0;
    soften(di->GetModelDayLightColor(true), emitter.m_skyColour);
    emitter.m_dSunIntensity =
        di->GetModelDayLightSunEnable() ? di->GetModelDayLightSunIntensity(false) : 0.0;
    soften(di->GetModelDayLightSunColor(true), emitter.m_sunColour);
    emitter.m_vSunDirection = di->GetModelDayLightSunDirection();
    emitter.m_dSunHaze = di->GetModelDayLightSunHaze();
    emitter.m_dSunVisible = di->GetModelDayLightSunVisible();
}

void ZRRealisticEnumerator::ApplyExposure(ExposureState& state, bool autoExposure, double exposure)
{
    if (autoExposure)
    {
        // A metering that found nothing to measure (not a number) leaves the scale at its
        // darkest bound.
        const double c = std::isnan(state.lightScale)
                             ? kDarkSceneScale
                             : std::clamp(state.lightScale, kDarkSceneScale, kBrightSceneScale);
        state.whiteKey /= c;
        state.blackKey /= c;
        state.lightScale = c * c;
        return;
    }
    // An exposure of 0 (or a stored value that is not a number) would make every light
    // infinitely dim: it counts as 1.
    if (!(exposure > 0.0))
        exposure = 1.0;
    state.blackKey = 0.0;
    state.lightScale = 1.0 / exposure;
    state.whiteKey = 2.0 / exposure;
}

void ZRRealisticEnumerator::MeterExposure()
{
    m_pEmitter->MeterExposure(&m_exposure.lightScale, &m_exposure.whiteKey, &m_exposure.blackKey,
                              m_dFullProjection, m_dFullModelView, m_nFullWidth, m_nFullHeight,
                              m_dLightAttenuation);
}

void ZRRealisticEnumerator::EmitStudioLight(double strength)
{
    m_pEmitter->EmitStudioLight(m_dFullProjection, m_dFullModelView, m_nFullWidth, m_nFullHeight,
                                kLightSolutionHits, strength);
    BuildLightClusters();
}

void ZRRealisticEnumerator::TraceLighting()
{
    StageScope stage(*this, kStageLighting);
    LightRayOptionScope options(m_bNotIlluminateHidden);
    const auto debug = [this](const char* format, auto... values)
    {
        if (!m_bEnableDebugMessages)
            return;
        ZRString text;
        text.Format(format, values...);
        AfxMessageBox(text.GetString(), MB_OK);
    };
    const auto counts = [](const char* format, const auto& debugMessage)
    {
        debugMessage(format, static_cast<unsigned>(ZRPhotonMap::s_photons.size()),
                     static_cast<unsigned>(ZRPhotonMap::s_skyLights.size()),
                     static_cast<unsigned>(ZRPhotonMap::s_photonClusters.size()),
                     static_cast<unsigned>(ZRPhotonMap::s_skyClusters.size()));
    };
    const auto exposureMessage = [&]
    {
        debug("exposure %f \n white/black key %f/%f", m_exposure.lightScale, m_exposure.whiteKey,
              m_exposure.blackKey);
    };

    const ZRPoint3D grow(100.0, 100.0, 100.0);
    const ZRPoint3D lo = m_ptTriangleMin - grow;
    const ZRPoint3D hi = m_ptTriangleMax + grow;
    const double indirect = m_dIndirectLight;
    counts("start \n %u (%u) photons \n %u (%u) clusters", debug);

    PhotonEmitter& emitter = *m_pEmitter;
    emitter.EmitDaylight(lo, hi, 0, kLightSolutionHits, indirect);
    emitter.EmitSceneLights(lo, hi, kLightSolutionHits, indirect);
    emitter.EmitLuminousSurfaces(0, kLightSolutionHits, indirect);
    BuildLightClusters();
    counts("before exposure \n %u (%u) photons \n %u (%u) clusters", debug);

    MeterExposure();
    exposureMessage();
    if (m_bStudioLight && m_bAutoExposure && m_exposure.lightScale < kDarkSceneScale)
    {
        // Too dark for the exposure to make up: white light from the viewer helps.
        ZRMessage message(kDarkSceneMessageId, kDarkSceneMessageId, IDOK, 0, 0,
                          ZRMessage::FLAG_NO_RETVAL);
        message.SetAutoCloseTime(kDarkSceneMessageSeconds, IDOK);
        message.ShowMessage(MB_OK | MB_ICONWARNING);
        EmitStudioLight((kDarkSceneScale - m_exposure.lightScale) / kDarkSceneScale);
        counts("before exposure (with studio light) \n %u (%u) photons \n %u (%u) clusters", debug);
        MeterExposure();
        exposureMessage();
        m_bShowMessageText = true;
    }
    ApplyExposure(m_exposure, m_bAutoExposure, m_dExposure);

    const double q = std::isnan(m_dQuality) ? 0.1 : std::clamp(m_dQuality, 0.1, 1.0);
    const unsigned photons = static_cast<unsigned>(ZRPhotonMap::s_photons.size());
    const unsigned sky = static_cast<unsigned>(ZRPhotonMap::s_skyLights.size());
    ResampleByDensity(0.0, 0.1);
    const unsigned densityPhotons = static_cast<unsigned>(ZRPhotonMap::s_photons.size());
    const unsigned densitySky = static_cast<unsigned>(ZRPhotonMap::s_skyLights.size());
    ResampleHomogeneously(static_cast<int>(q * 2048.0), static_cast<int>(q * 4096.0));
    debug("photon map %u (%u) \n density resampled photon map %u (%u) \n homogeniously resampled "
          "photon map %u (%u)",
          photons, sky, densityPhotons, densitySky,
          static_cast<unsigned>(ZRPhotonMap::s_photons.size()),
          static_cast<unsigned>(ZRPhotonMap::s_skyLights.size()));

    // Any share of a shuffled list is an unbiased sample: each antialiasing pass takes its own.
    ShuffleLights(ZRPhotonMap::s_omniLights);
    ShuffleLights(ZRPhotonMap::s_sunLights);
    ShuffleLights(ZRPhotonMap::s_spotLights);
    ShuffleLights(ZRPhotonMap::s_ledLights);
    ShuffleLights(ZRPhotonMap::s_tubeLights);
    ShuffleLights(ZRPhotonMap::s_spotTubeLights);
    ShuffleLights(ZRPhotonMap::s_photons);
    ShuffleLights(ZRPhotonMap::s_skyLights);
    m_bPhotonsTraced = true;
}
