// The artistic renderer's arithmetic of its light stage: the exposure of a frame, the share of
// each light list a sample draws, the reproducible shuffle of the lists and the reflection blur.
#include "ZRArtisticEnumerator.h"

#include "AfxMessageBox.h"
#include "LightClusters.h"
#include "Ray.h"
#include "ZRPhotonMap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

unsigned Count(std::size_t size) { return static_cast<unsigned>(size); }

// Byte 0 of the light rays' options (skip hidden triangles) for its lifetime.
class HiddenLightScope
{
public:
    explicit HiddenLightScope(bool skipHidden) : m_saved(g_nLightRayOptions)
    {
        g_nLightRayOptions[Ray::OptionVisibleOnly] = skipHidden ? 1 : 0;
    }
    ~HiddenLightScope() { g_nLightRayOptions = m_saved; }
    HiddenLightScope(const HiddenLightScope&) = delete;
    HiddenLightScope& operator=(const HiddenLightScope&) = delete;

private:
    RayOptions m_saved;
};

} // namespace

ZRArtisticEnumerator::ExposureKeys ZRArtisticEnumerator::NormaliseExposure(double estimate,
                                                                           double whiteKey,
                                                                           double blackKey)
{
    ExposureKeys keys;
    // An estimate that is no number says as little about the view as one of 0.
    if (estimate == 0.0 || std::isnan(estimate))
        return keys;
    const double limited = std::max(std::min(estimate, 6.0), 0.6);
    const double k = 2.0 * limited;
    keys.exposure = k * k;
    keys.whiteKey = whiteKey / k;
    keys.blackKey = blackKey / k;
    return keys;
}

void ZRArtisticEnumerator::LightShare(std::size_t count, int sample, int samples,
                                      std::size_t& first, std::size_t& last)
{
    first = last = 0;
    if (samples <= 0 || sample < 0 || sample >= samples)
        return;
    // Integer products give the truncated bounds exactly, where n x (k / N) in doubles can
    // land just below a whole number.
    const auto n = static_cast<unsigned long long>(count);
    first = static_cast<std::size_t>(n * static_cast<unsigned>(sample) /
                                     static_cast<unsigned>(samples));
    last = static_cast<std::size_t>(n * (static_cast<unsigned>(sample) + 1u) /
                                    static_cast<unsigned>(samples));
}

int ZRArtisticEnumerator::SpotProfileIndex(int spotType, int count)
{
    if (count <= 0)
        return -1;
    return std::clamp(spotType, 0, count - 1);
}

int ZRArtisticEnumerator::SpotShadowViewCount(double halfAngle)
{
    return halfAngle <= 0.25 * std::numbers::pi ? 1 : 4;
}

void ZRArtisticEnumerator::ShadowDepthRange(double distance, double radius, double& nearPlane,
                                            double& farPlane)
{
    nearPlane = distance - radius > 1.0 ? distance - radius : 1.0;
    farPlane = distance + radius;
}

std::size_t ZRArtisticEnumerator::UniformIndex(zr::RandGenerator& generator, std::size_t bound)
{
    if (bound <= 1)
        return 0;
    constexpr std::uint64_t kDraw = static_cast<std::uint64_t>(zr::RandMax) + 1;
    std::uint64_t range = kDraw;
    int draws = 1;
    // Four draws (60 bits) cover any list that fits in memory.
    while (range < bound && draws < 4)
    {
        range *= kDraw;
        ++draws;
    }
    // The largest multiple of the bound within the range: values at or above it would make
    // the low indices one draw more likely.
    const std::uint64_t limit = range - range % bound;
    for (;;)
    {
        std::uint64_t value = 0;
        for (int d = 0; d < draws; ++d)
            value = value * kDraw + static_cast<std::uint64_t>(generator.Next());
        if (value < limit || limit == 0)
            return static_cast<std::size_t>(value % bound);
    }
}

void ZRArtisticEnumerator::BlurReflectionMap(std::vector<std::uint8_t>& rgba, int width,
                                             int height)
{
    if (width <= 0 || height <= 0)
        return;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (rgba.size() < size)
        return;
    const auto at = [width](int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)) *
               4;
    };
    // (a + 2b + c) x 0.25 truncated: the sums are never negative, so integer division.
    const auto tap = [](int a, int b, int c) { return static_cast<std::uint8_t>((a + 2 * b + c) / 4); };
    std::vector<std::uint8_t> rows(size);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::size_t left = at(std::max(x - 1, 0), y);
            const std::size_t centre = at(x, y);
            const std::size_t right = at(std::min(x + 1, width - 1), y);
            for (int c = 0; c < 4; ++c)
                rows[centre + c] = tap(rgba[left + c], rgba[centre + c], rgba[right + c]);
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::size_t up = at(x, std::max(y - 1, 0));
            const std::size_t centre = at(x, y);
            const std::size_t down = at(x, std::min(y + 1, height - 1));
            for (int c = 0; c < 4; ++c)
                rgba[centre + c] = tap(rows[up + c], rows[centre + c], rows[down + c]);
        }
}

void ZRArtisticEnumerator::GatherLightsAndExposure()
{
    m_nStage = 206;
    const bool full = Quality == 1.0;
    const auto debug = [this](const char* format, auto... values)
    {
        if (!EnableDebugMessages)
            return;
        ZRString text;
        text.Format(format, values...);
        AfxMessageBox(text.GetString(), MB_OK);
    };
    const auto counts = [&](const char* format)
    {
        debug(format, Count(ZRPhotonMap::s_photons.size()), Count(ZRPhotonMap::s_skyLights.size()),
              Count(ZRPhotonMap::s_photonClusters.size()),
              Count(ZRPhotonMap::s_skyClusters.size()));
    };
    {
        HiddenLightScope hidden(NotIlluminateHidden);
        counts("start \n %u (%u) photons \n %u (%u) clusters");

        PhotonEmitter& engine = m_daylightSampler;
        // The photon energy follows the quality as in the realistic style.
        engine.m_dQuality = std::isnan(Quality) ? 0.5 : std::clamp(Quality, 0.1, 1.0);
        engine.m_dSkyIntensity = m_daylight.skyIntensity;
        engine.m_skyColour[0] = m_daylight.skyColor.r;
        engine.m_skyColour[1] = m_daylight.skyColor.g;
        engine.m_skyColour[2] = m_daylight.skyColor.b;
        engine.m_dSunIntensity = m_daylight.sunIntensity;
        engine.m_sunColour[0] = m_daylight.sunColor.r;
        engine.m_sunColour[1] = m_daylight.sunColor.g;
        engine.m_sunColour[2] = m_daylight.sunColor.b;
        engine.m_vSunDirection = m_daylight.sunDirection;
        engine.m_dSunHaze = m_daylight.sunHaze;
        engine.m_dSunVisible = m_daylight.sunVisibility;

        const int firstHit = full ? 0 : -1;
        const int maxHits = full ? 10 : -1;
        engine.EmitDaylight(m_ptTriangleMin, m_ptTriangleMax, firstHit, maxHits, 0.5);
        engine.EmitSceneLights(m_ptTriangleMin, m_ptTriangleMax, full ? 10 : 0, 0.5);
        if (full)
            engine.EmitLuminousSurfaces(0, 10, 0.5);
        BuildLightClusters();

        debug("omni %u \n sun %u \n tube %u \n spottube %u \n spot %u \n led %u",
              Count(ZRPhotonMap::s_omniLights.size()), Count(ZRPhotonMap::s_sunLights.size()),
              Count(ZRPhotonMap::s_tubeLights.size()), Count(ZRPhotonMap::s_spotTubeLights.size()),
              Count(ZRPhotonMap::s_spotLights.size()), Count(ZRPhotonMap::s_ledLights.size()));
        counts("before exposure \n %u (%u) photons \n %u (%u) clusters");

        double exposure = 0.0;
        double whiteKey = 0.0;
        double blackKey = 0.0;
        engine.MeterExposure(&exposure, &whiteKey, &blackKey, m_dFullProjection, m_dFullModelView,
                             m_nFullWidth, m_nFullHeight, 0.0);
        debug("exposure %f \n white/black key %f/%f", exposure, whiteKey, blackKey);
        m_exposure = NormaliseExposure(exposure, whiteKey, blackKey);

        const unsigned photons = Count(ZRPhotonMap::s_photons.size());
        const unsigned sky = Count(ZRPhotonMap::s_skyLights.size());
        ResampleByDensity(0.0, 0.1);
        const unsigned densityPhotons = Count(ZRPhotonMap::s_photons.size());
        const unsigned densitySky = Count(ZRPhotonMap::s_skyLights.size());
        ResampleHomogeneously(512, 512);
        debug("photon map %u (%u) \n density resampled photon map %u (%u) \n homogeniously "
              "resampled photon map %u (%u)",
              photons, sky, densityPhotons, densitySky, Count(ZRPhotonMap::s_photons.size()),
              Count(ZRPhotonMap::s_skyLights.size()));

        // A generator of the stage's own: every frame of a scene shuffles alike, whatever
        // the frame drew before.
        zr::RandGenerator generator(kLightShuffleSeed);
        ShuffleList(ZRPhotonMap::s_omniLights, generator);
        ShuffleList(ZRPhotonMap::s_sunLights, generator);
        ShuffleList(ZRPhotonMap::s_spotLights, generator);
        ShuffleList(ZRPhotonMap::s_ledLights, generator);
        ShuffleList(ZRPhotonMap::s_tubeLights, generator);
        ShuffleList(ZRPhotonMap::s_spotTubeLights, generator);
        ShuffleList(ZRPhotonMap::s_photons, generator);
        ShuffleList(ZRPhotonMap::s_skyLights, generator);
    }
    m_bLightsGathered = true;
    m_nStage = 200;
}
