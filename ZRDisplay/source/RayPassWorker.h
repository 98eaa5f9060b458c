// The per-thread block of a ray pass, the way its workers share the rows of the image, and the
// primary ray and glossy perturbation that several workers use.
#pragma once

#include "MersenneTwister.h"
#include "RayHit.h"
#include "SampleColor.h"
#include "WinTypes.h"
#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"
#include "ZRRandom.h"

#include <atomic>
#include <cstdint>

class SampleKernel;
class ZRProgressBar;
struct Ray;

// Number of worker threads of the next pass (1 at first): the renderers set it from their
// "MaxThreads" setting. 0 or less starts no worker. Read and written on the rendering thread
// only; the launcher hands the count to every block.
extern ZRDISPLAY_API int g_nRayPassThreads;
// Seed of the next worker's generator (1 at first), counted on by one per worker and never
// reset, so that no two workers of the process draw the same sequence.
extern ZRDISPLAY_API int g_nRayPassSeed;

// One worker thread's block for one pass. The launcher makes and fills it on the rendering
// thread; from the start of the thread until its end only that thread reads and writes it.
// Buffers are row-major with the bottom row first (index = row x width + column) and belong to
// the caller, which sized them for the whole image.
struct ZRDISPLAY_API RayPassWorker
{
    // The generator seeded with 1, the first-surface hit and shading empty; the launcher
    // seeds the generator again and fills in the rest.
    RayPassWorker();

    // 0 to threadCount - 1.
    std::uint32_t threadIndex = 0;
    MersenneTwister random;

    // The ambient-occlusion and mirror passes: only pixels whose index modulo stride is phase
    // are touched; one float per pixel (ambient occlusion) or four bytes (mirror colours).
    int phase = 0;
    int stride = 1;
    float* occlusion = nullptr;
    std::uint8_t* mirrorColours = nullptr;
    int width = 0;
    int height = 0;
    SampleKernel* kernel = nullptr;
    // The pass's bar. Workers ask cancelled, never the bar, whose flag the main window writes.
    ZRProgressBar* progressBar = nullptr;
    // Where worker 0 posts its progress steps; null without a main window.
    HWND mainWnd = nullptr;

    // The reflection, refraction and design passes: 0 reflection, 1 refraction; four floats
    // per pixel in the first three buffers, four bytes in the parameters.
    int mode = 0;
    float* positions = nullptr;
    float* normals = nullptr;
    float* colours = nullptr;
    std::uint8_t* parameters = nullptr;
    // What the tracers record of the first surface a pixel's path meets.
    RayHit firstHit;
    SampleColor firstShading;
    // The renderer's antialiasing pass, and the pixel being worked on (for the perturbation).
    int pass = 0;
    int column = 0;
    int row = 0;

    // The pass's thread count: rows are shared by row modulo this.
    int threadCount = 1;
    // Set once the pass is cancelled; polled once per row.
    const std::atomic<bool>* cancelled = nullptr;
    // The 15-bit draws of the patterned perturbation; it starts as a new thread's would.
    zr::RandGenerator rand15;
};

// A thread routine of a pass: 0 when done, 1 for a null block.
using RayPassRoutine = unsigned (*)(RayPassWorker*);

namespace zrdisplay
{

// Message 1037 (one step of the progress bar) to the block's main window; nothing without one.
ZRDISPLAY_API void PostRowStep(const RayPassWorker& worker);
// Whether the pass has been cancelled.
ZRDISPLAY_API bool IsPassCancelled(const RayPassWorker& worker);

// The worker skeleton: for each row from 0 to height - 1, worker 0 first posts a step (when
// postSteps) for every row it reaches, its own or not; a cancelled pass ends the loop; a row
// whose number modulo the thread count is not the worker's index is skipped; else pixel(column,
// row) runs for the row's columns in order whose index modulo stride is phase, with the block's
// column and row set to it.
template <class PixelFunction>
void ForEachPassPixel(RayPassWorker& worker, PixelFunction&& pixel, bool postSteps = true)
{
    const int threads = worker.threadCount > 0 ? worker.threadCount : 1;
    const int stride = worker.stride > 0 ? worker.stride : 1;
    for (int row = 0; row < worker.height; ++row)
    {
        if (postSteps && worker.threadIndex == 0)
            PostRowStep(worker);
        if (IsPassCancelled(worker))
            break;
        if (row % threads != static_cast<int>(worker.threadIndex))
            continue;
        const long long rowStart = static_cast<long long>(row) * worker.width;
        for (int column = 0; column < worker.width; ++column)
        {
            if ((rowStart + column) % stride != worker.phase)
                continue;
            worker.column = column;
            worker.row = row;
            pixel(column, row);
        }
    }
}

// The primary ray of a window position (column, row, or the pixel's centre) through a pass's
// UnProjectMatrix over a width x height viewport: from the point at depth 0 to the point at
// depth 1, with the primary options, outside any medium. False when either point is at
// infinity.
ZRDISPLAY_API bool PrimaryRay(const double* inverse, int width, int height, double x, double y,
                              Ray& ray);

// The unit direction r of a glossy surface of blur b perturbed: r + 0.2 b o, not normalised
// again; r itself when b is at most 0.0005. The offset o by sampling mode: 0 a point of the
// unit ball from the worker's generator; 1 the sample-table vector for r at index 25 pass +
// 5 (row mod 5) + (column mod 5); 2 RotateAroundAxis(r, theta) with theta = 4 pi^2 (frac(column
// / 3 + 0.1 pass) / 3 + frac(row / 3 + 0.1 pass) - 0.5) scaled by a 15-bit draw / 32767 from
// the worker's rand15. Column, row and pass are the block's.
ZRDISPLAY_API ZRPoint3D PerturbGlossyDirection(RayPassWorker& worker, const ZRPoint3D& r,
                                               double blur, int samplingMode);

// The metallic tint of a reflection: colour multiplied component by component by surface over
// surface's largest component; colour itself when that is not above 0 (a black surface).
ZRDISPLAY_API ZRPoint3D MetallicTint(const ZRPoint3D& colour, const ZRPoint3D& surface);
// A fraction as a byte of the passes' outputs: 255 value truncated toward zero, held to
// 0..255 (a value that is not a number gives 0).
ZRDISPLAY_API std::uint8_t FractionToByte(double value);

} // namespace zrdisplay
