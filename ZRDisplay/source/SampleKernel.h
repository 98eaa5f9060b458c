// The sampling kernel that each image-space and styled renderer owns, through which it launches
// its threaded ray passes.
#pragma once

#include "RayPassWorker.h"
#include "ZRDisplayExport.h"

#include <cstdint>

struct ZRFrameInfo;

// Holds the frame record the passes read, how they perturb glossy directions, the
// ambient-occlusion radius and sample count, and the thread routine of each pass.
//
// The launchers run on the rendering thread and return when every worker has ended. Each shows
// a cancellable progress bar of one step per image row, starts g_nRayPassThreads workers (none
// for 0 or less) with generators seeded from g_nRayPassSeed, dispatches the messages posted to
// the main window while it waits (the workers' progress steps among them; the main window
// cancels the bar on Escape), then dispatches the steps still queued and removes the bar. A
// cancelled pass stops within a row per worker: pixels not reached keep the caller's values.
// While a pass runs, a further launch, the views' rendering and the writers of the sample
// store refuse (RayPassGuard.h). A pass whose routine is not set starts no worker.
class ZRDISPLAY_API SampleKernel
{
public:
    // Random offsets from the worker's generator, table directions per 5 x 5 pixel tile, or
    // angles patterned over 3 x 3 pixels with random radii.
    enum SamplingMode : int
    {
        SamplingRandom = 0,
        SamplingTable = 1,
        SamplingPattern = 2,
    };

    // The passes, each with a thread routine of its own.
    enum Pass : int
    {
        PassAmbientOcclusion = 0,
        PassMirrorReflection,
        PassSecondaryRays,
        PassSecondaryRaysFromGBuffer,
        PassDesignReflection,
        PassCount
    };

    // Ambient occlusion runs AmbientOcclusionWorker, the mirror colours MirrorReflectionWorker,
    // the reflection and transmission layers SecondaryRayWorker and
    // SecondaryRayWorkerFromGBuffer; the design reflections have no routine until their
    // renderer's code sets one.
    SampleKernel();

    // Keeps the frame record (not owned; it outlives the kernel's passes), selects the
    // patterned sampling and (re)builds the process-wide sample tables. On the rendering
    // thread; refused while a pass runs.
    void Build(ZRFrameInfo* frame);

    ZRFrameInfo* GetFrameInfo() const { return m_pFrame; }
    int GetSamplingMode() const { return m_nSamplingMode; }

    // Radius (scene units) and number of directions of the ambient-occlusion pass.
    double GetAmbientOcclusionRadius() const { return m_dAmbientOcclusionRadius; }
    void SetAmbientOcclusionRadius(double radius) { m_dAmbientOcclusionRadius = radius; }
    int GetAmbientOcclusionSamples() const { return m_nAmbientOcclusionSamples; }
    void SetAmbientOcclusionSamples(int samples) { m_nAmbientOcclusionSamples = samples; }

    RayPassRoutine GetPassRoutine(Pass pass) const;
    void SetPassRoutine(Pass pass, RayPassRoutine routine);

    // Ambient occlusion of the width x height image into one float per pixel, with the
    // matrices captured when the frame started; only pixels whose index modulo stride is
    // phase. Refused without a frame record, a buffer, a stride of at least 1 or a phase in
    // 0..stride - 1.
    void RunImageSpacePassThreaded(int width, int height, float* buffer, int phase, int stride);
    // The mirror colours, four bytes per pixel, likewise.
    void RunImageSpacePassThreaded2(int width, int height, std::uint8_t* buffer, int phase,
                                    int stride);
    // The reflection (mode 0) and transmission (mode 1) layers over the frame's whole image:
    // four floats of position, normal and colour and four bytes of parameters per pixel; the
    // G-buffer variant of the secondary-ray routine when fromGBuffer is set. Refused without a
    // frame record or any of the buffers.
    void RunReflectionPassThreaded(bool fromGBuffer, float* positions, float* normals,
                                   float* colours, std::uint8_t* parameters, int pass);
    void RunRefractionPassThreaded(bool fromGBuffer, float* positions, float* normals,
                                   float* colours, std::uint8_t* parameters, int pass);
    // The traced reflections of the design style (mode 0) over the frame's image.
    void RunDesignReflectionPassThreaded(float* positions, float* normals, float* colours,
                                         std::uint8_t* parameters, int pass);

private:
    void RunGBufferPass(RayPassRoutine routine, int mode, float* positions, float* normals,
                        float* colours, std::uint8_t* parameters, int pass);

    ZRFrameInfo* m_pFrame = nullptr;
    int m_nSamplingMode = SamplingRandom;
    double m_dAmbientOcclusionRadius = 100.0;
    int m_nAmbientOcclusionSamples = 32;
    RayPassRoutine m_routines[PassCount] = {};
};
