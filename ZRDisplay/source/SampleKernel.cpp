// Building the sampling kernel of a renderer, and its settings.
#include "SampleKernel.h"

#include "AmbientOcclusionWorker.h"
#include "MirrorReflectionWorker.h"
#include "RayPassGuard.h"
#include "SampleTables.h"
#include "SecondaryRayWorker.h"

SampleKernel::SampleKernel()
{
    m_routines[PassAmbientOcclusion] = &AmbientOcclusionWorker;
    m_routines[PassMirrorReflection] = &MirrorReflectionWorker;
    m_routines[PassSecondaryRays] = &SecondaryRayWorker;
    m_routines[PassSecondaryRaysFromGBuffer] = &SecondaryRayWorkerFromGBuffer;
}

void SampleKernel::Build(ZRFrameInfo* frame)
{
    // Workers of a running pass read the tables.
    if (zrdisplay::IsRayPassRunning())
        return;
    m_pFrame = frame;
    zrdisplay::BuildSampleTables();
    m_nSamplingMode = SamplingPattern;
}

RayPassRoutine SampleKernel::GetPassRoutine(Pass pass) const
{
    return pass >= 0 && pass < PassCount ? m_routines[pass] : nullptr;
}

void SampleKernel::SetPassRoutine(Pass pass, RayPassRoutine routine)
{
    if (pass >= 0 && pass < PassCount)
        m_routines[pass] = routine;
}
