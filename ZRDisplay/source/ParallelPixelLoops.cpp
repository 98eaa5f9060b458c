// The parallel pixel loops of the styled renderers.
#include "ParallelPixelLoops.h"

#include "HLRSegment.h"
#include "Ray.h"
#include "RayHit.h"
#include "RayPassGuard.h"
#include "SampleStore.h"
#include "TraceRay.h"
#include "ZRFrameInfo.h"
#include "ZRHybridHiddenLineEnumerator.h"
#include "ZRModmat.h"
#include "ZRPoint4D.h"
#include "ZRTransformNode.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

// The 256 answers, worked out once: f = b / 255 in single precision, squared in double
// precision, back to single precision, times 255, truncated.
const std::array<std::uint8_t, 256>& LinearLightTable()
{
    static const std::array<std::uint8_t, 256> table = []
    {
        std::array<std::uint8_t, 256> t{};
        for (int b = 0; b < 256; ++b)
        {
            const float f = static_cast<float>(b) / 255.0f;
            const auto square = static_cast<float>(static_cast<double>(f) * f);
            t[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(square * 255.0f);
        }
        return t;
    }();
    return table;
}

// The pixels of the frame that g_passPositions holds, four floats each.
long long PassPositionPixels(const ZRFrameInfo& frame)
{
    if (frame.m_nWidth <= 0 || frame.m_nHeight <= 0)
        return 0;
    const std::size_t pixels = static_cast<std::size_t>(frame.m_nWidth) * frame.m_nHeight;
    return static_cast<long long>(std::min(pixels, g_passPositions.size() / 4));
}

// Per axis: what a value is multiplied by and what is added after (decoding) or subtracted
// before (encoding); an axis of scale 0 is left alone.
struct AxisCoding
{
    double scale[3];
    double origin[3];
    bool active[3];
};

AxisCoding CodingOf(const ZRFrameInfo& frame)
{
    const ZRPoint3D& s = frame.m_vSceneInvSize;
    const ZRPoint3D& o = frame.m_ptSceneOrigin;
    return AxisCoding{{s.x, s.y, s.z}, {o.x, o.y, o.z}, {s.x != 0.0, s.y != 0.0, s.z != 0.0}};
}

} // namespace

namespace zrdisplay
{

std::uint8_t LinearLightByte(std::uint8_t b)
{
    return LinearLightTable()[b];
}

void LinearizeBytes(std::uint8_t* bytes, std::size_t count)
{
    const auto& table = LinearLightTable();
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = table[bytes[i]];
}

} // namespace zrdisplay

void LinearizeBackgroundImage()
{
    if (zrdisplay::IsRayPassRunning() || g_backgroundWidth <= 0 || g_backgroundHeight <= 0)
        return;
    const auto count = static_cast<long long>(std::min<std::size_t>(
        g_backgroundImage.size(),
        static_cast<std::size_t>(g_backgroundWidth) * g_backgroundHeight * 4));
    const auto& table = LinearLightTable();
    std::uint8_t* bytes = g_backgroundImage.data();
#pragma omp parallel for schedule(static)
    for (long long i = 0; i < count; ++i)
        bytes[i] = table[bytes[i]];
}

void SumImageDifference(double* sum, int width, int height, const float* reference,
                        const float* composed)
{
    if (sum == nullptr || reference == nullptr || composed == nullptr || width <= 0 || height <= 0)
        return;
    const long long pixels = static_cast<long long>(width) * height;
    const auto length = [](const float* p)
    {
        const double r = p[0];
        const double g = p[1];
        const double b = p[2];
        return std::sqrt(r * r + g * g + b * b);
    };
    double total = 0.0;
#pragma omp parallel for schedule(dynamic, 1) reduction(+ : total)
    for (long long i = 0; i < pixels; ++i)
    {
        const double o = 0.1 * length(composed + 3 * i) - 0.1 * length(reference + 3 * i);
        const double quotient = o / (std::exp(-1.5 * o) + o);
        // o = 0 gives 0 / 1; the quotient is negative exactly when o is.
        if (quotient > 0.0)
            total += std::sqrt(quotient);
    }
    *sum += total;
}

void TestEdgeVisibility(std::vector<lumo::HLRSegment*>& segments, const ZRModmat& inverse,
                        ZRHybridHiddenLineEnumerator& renderer)
{
    if (zrdisplay::IsRayPassRunning())
        return;
    constexpr unsigned char kActive = lumo::HLRSegment::Active;
    constexpr unsigned char kVisible = lumo::HLRSegment::Visible;
    const bool allVisible = renderer.m_bNoHiddenLineRemoval;
    const bool perspective = renderer.m_bPerspective;
    const ZRPoint3D eyePoint = renderer.m_ptEye;
    const ZRPoint3D backward = renderer.m_vViewAxis;
    const long long count = static_cast<long long>(segments.size());
    lumo::HLRSegment* const* records = segments.data();
    long long visible = 0;
#pragma omp parallel for schedule(dynamic, 1) reduction(+ : visible)
    for (long long i = 0; i < count; ++i)
    {
        lumo::HLRSegment& s = *records[i];
        if ((s.m_nFlags & kActive) == 0)
            continue;
        if (allVisible || (s.m_pNode != nullptr && (s.m_pNode->IsFlag(10) || s.m_pNode->IsFlag(5))))
        {
            s.m_nFlags |= kVisible;
            continue;
        }
        ZRPoint4D mid((s.m_Start.x + s.m_End.x) * 0.5, (s.m_Start.y + s.m_End.y) * 0.5,
                      (s.m_Start.z + s.m_End.z) * 0.5, 1.0);
        mid = mid * inverse;
        const ZRPoint3D m(mid.x / mid.w, mid.y / mid.w, mid.z / mid.w);
        const ZRPoint3D eye = perspective ? eyePoint : m + backward * 1000000.0;
        ZRPoint3D d = eye - m;
        const double length = d.Length();
        if (length > 0.0)
            d /= length;
        Ray ray;
        ray.Init(m + d * 0.0005, eye, g_nPrimaryRayOptions);
        if (TraceRay(ray, false, 0).hit)
            s.m_nFlags &= static_cast<unsigned char>(~kVisible);
        else
        {
            s.m_nFlags |= kVisible;
            ++visible;
        }
    }
    renderer.m_nVisibleCount += visible;
}

void DecodeWorldPositions(const ZRFrameInfo& frame)
{
    if (zrdisplay::IsRayPassRunning())
        return;
    const long long pixels = PassPositionPixels(frame);
    const AxisCoding coding = CodingOf(frame);
    float* positions = g_passPositions.data();
#pragma omp parallel for schedule(static)
    for (long long i = 0; i < pixels; ++i)
    {
        for (int a = 0; a < 3; ++a)
        {
            if (coding.active[a])
            {
                float& v = positions[4 * i + a];
                v = static_cast<float>(v / coding.scale[a] + coding.origin[a]);
            }
        }
    }
}

void EncodeWorldPositions(const ZRFrameInfo& frame)
{
    if (zrdisplay::IsRayPassRunning())
        return;
    const long long pixels = PassPositionPixels(frame);
    const AxisCoding coding = CodingOf(frame);
    float* positions = g_passPositions.data();
#pragma omp parallel for schedule(static)
    for (long long i = 0; i < pixels; ++i)
    {
        for (int a = 0; a < 3; ++a)
        {
            if (coding.active[a])
            {
                float& v = positions[4 * i + a];
                v = static_cast<float>((v - coding.origin[a]) * coding.scale[a]);
            }
        }
    }
}
