// The rows of the mode table for the styled renderers of this library (mode 9, the artistic
// style), filled when the library loads.
#include "ZRArtisticEnumerator.h"
#include "ZRDisplayInterface.h"

namespace
{

ZREnumerator* StyledRenderModeMakeArtistic(ZRDisplayInterface* di)
{
    return new ZRArtisticEnumerator(di);
}

const bool g_styledRenderModeRows = []
{
    ZRDisplayInterface::SetRendererClass(9, StyledRenderModeMakeArtistic);
    return true;
}();

} // namespace
