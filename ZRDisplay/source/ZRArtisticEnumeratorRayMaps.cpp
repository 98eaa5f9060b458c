// The artistic renderer's ray-traced maps on the processor: the ambient occlusion and the
// mirror colours of each frame sample's share of the texels.
#include "Ray.h"
#include "ZRArtisticEnumerator.h"

#include <cstddef>

namespace
{

// The secondary ray options for one pass, restored however the pass ends.
class SecondaryRayOptionScope
{
public:
    SecondaryRayOptionScope(bool skipHidden, bool occlusion) : m_saved(g_nSecondaryRayOptions)
    {
        g_nSecondaryRayOptions[Ray::OptionVisibleOnly] = skipHidden ? 1 : 0;
        if (occlusion)
            g_nSecondaryRayOptions[Ray::OptionShadowOnly] = 1;
    }
    ~SecondaryRayOptionScope() { g_nSecondaryRayOptions = m_saved; }
    SecondaryRayOptionScope(const SecondaryRayOptionScope&) = delete;
    SecondaryRayOptionScope& operator=(const SecondaryRayOptionScope&) = delete;

private:
    RayOptions m_saved;
};

std::size_t Texels(int width, int height)
{
    return width > 0 && height > 0
               ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height)
               : 0;
}

} // namespace

bool ZRArtisticEnumerator::TraceOcclusionShare(int sample, int samples)
{
    if (samples <= 0 || sample < 0 || sample >= samples)
        return false;
    const std::size_t texels = Texels(m_nOcclusionWidth, m_nOcclusionHeight);
    if (sample == 0 || m_occlusionBuffer.size() != texels)
        m_occlusionBuffer.assign(texels, 1.0f);
    {
        SecondaryRayOptionScope options(NotIlluminateHidden, true);
        if (EnableRaytracing && texels > 0)
            m_aoSampler.RunImageSpacePassThreaded(m_nOcclusionWidth, m_nOcclusionHeight,
                                                  m_occlusionBuffer.data(), sample, samples);
    }
    return sample == samples - 1;
}

bool ZRArtisticEnumerator::TraceReflectionShare(int sample, int samples)
{
    if (samples <= 0 || sample < 0 || sample >= samples)
        return false;
    const std::size_t texels = Texels(m_nReflectionWidth, m_nReflectionHeight);
    if (sample == 0 || m_reflectionBuffer.size() != 4 * texels)
        m_reflectionBuffer.assign(4 * texels, 255);
    {
        SecondaryRayOptionScope options(!ReflectHidden, false);
        if (EnableRaytracing && texels > 0)
            m_aoSampler.RunImageSpacePassThreaded2(m_nReflectionWidth, m_nReflectionHeight,
                                                   m_reflectionBuffer.data(), sample, samples);
    }
    if (sample != samples - 1)
        return false;
    BlurReflectionMap(m_reflectionBuffer, m_nReflectionWidth, m_nReflectionHeight);
    return true;
}
