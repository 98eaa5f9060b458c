// The rows of the mode table for the styled renderers of this library (mode 8, the realistic
// style; mode 9, the artistic style; mode 15, the hybrid hidden lines), filled when the library
// loads.
#include "ZRArtisticEnumerator.h"
#include "ZRDisplayInterface.h"
#include "ZRHybridHiddenLineEnumerator.h"
#include "ZRRealisticEnumerator.h"

namespace
{

ZREnumerator* StyledRenderModeMakeRealistic(ZRDisplayInterface* di)
{
    return new ZRRealisticEnumerator(di);
}

ZREnumerator* StyledRenderModeMakeArtistic(ZRDisplayInterface* di)
{
    return new ZRArtisticEnumerator(di);
}

ZREnumerator* StyledRenderModeMakeHybridHiddenLine(ZRDisplayInterface* di)
{
    return new ZRHybridHiddenLineEnumerator(di);
}

const bool g_styledRenderModeRows = []
{
    ZRDisplayInterface::SetRendererClass(8, StyledRenderModeMakeRealistic);
    ZRDisplayInterface::SetRendererClass(9, StyledRenderModeMakeArtistic);
    ZRDisplayInterface::SetRendererClass(15, StyledRenderModeMakeHybridHiddenLine);
    return true;
}();

} // namespace
