// Building the sampling kernel of a renderer.
#include "SampleKernel.h"

#include "SampleTables.h"

void SampleKernel::Build()
{
    zrdisplay::BuildSampleTables();
    m_nSamplingMode = SamplingPattern;
}
