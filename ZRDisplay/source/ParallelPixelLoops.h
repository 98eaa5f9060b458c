// The data-parallel loops of the styled renderers that run on all processor cores: linear
// light of the captured background (with the byte squaring it shares with the texture copies),
// the exposure measure's difference sum, the visibility of hidden-line segments, and the coding
// of world positions in the read-back position buffer.
#pragma once

#include "ZRDisplayExport.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ZRHybridHiddenLineEnumerator;
class ZRModmat;
struct ZRFrameInfo;
namespace lumo
{
struct HLRSegment;
}

namespace zrdisplay
{

// A colour byte in linear light (gamma 2): trunc(255 · (b / 255)²), so 128 becomes 64, 200
// becomes 156, 255 stays 255 and 1 becomes 0.
ZRDISPLAY_API std::uint8_t LinearLightByte(std::uint8_t b);
// Every byte of the run in linear light, on the calling thread.
ZRDISPLAY_API void LinearizeBytes(std::uint8_t* bytes, std::size_t count);

} // namespace zrdisplay

// Every byte of g_backgroundImage (width × height × 4, alpha included) in linear light, shared
// among the threads of the default OpenMP team in contiguous ranges; returns when all are
// done. An image of no size leaves the loop without work.
ZRDISPLAY_API void LinearizeBackgroundImage();

// Adds to *sum, over the width × height pixels of two RGB float images (three floats per
// pixel), sqrt(o / (e^(-1.5 o) + o)) with o = 0.1 |composed| - 0.1 |reference| (Euclidean
// lengths in double precision). Each thread of the default team sums its pixels, taken one at
// a time, and the partial sums are added at the end. A pixel darker in the composed image, whose
// quotient is negative, adds 0 rather than a NaN that would spoil the whole sum.
ZRDISPLAY_API void SumImageDifference(double* sum, int width, int height, const float* reference,
                                      const float* composed);
// Decides for each segment whether it is seen, one segment at a time on the default team:
// a segment without the active bit is left as it is; with the renderer's
// m_bNoHiddenLineRemoval, or when its node has node flag 10 or 5, it is visible without a ray.
// Otherwise a ray (primary options, through TraceRay) runs from its midpoint, taken back to
// the world through inverse (the inverse of the world-to-clip matrix) and moved 0.0005 towards
// the eye, to the eye: the camera in a perspective view, 1000000 along the view's backward
// axis in a parallel one. A hit hides the segment; no hit shows it and adds 1 to the
// renderer's count of visible segments (the threads' counts are summed at the end). Nothing
// while a ray pass runs.
ZRDISPLAY_API void TestEdgeVisibility(std::vector<lumo::HLRSegment*>& segments,
                                      const ZRModmat& inverse,
                                      ZRHybridHiddenLineEnumerator& renderer);
// The first three floats of each of the frame's width × height pixels of g_passPositions taken
// from the scene's normalised coordinates back to world coordinates: value / scale + origin per
// axis (m_vSceneInvSize, m_ptSceneOrigin), in double precision; the fourth float stays. Contiguous
// ranges on the default team; an axis whose scale is 0 (no scene yet) is left as it is, and so
// are pixels beyond the buffer. This and the other two loops on the store's buffers do nothing
// while a ray pass runs.
ZRDISPLAY_API void DecodeWorldPositions(const ZRFrameInfo& frame);
// The reverse: (value - origin) · scale per axis.
ZRDISPLAY_API void EncodeWorldPositions(const ZRFrameInfo& frame);
