// The rows of the mode table for the everyday renderers (modes 0 to 5, 10, 11 and 14) and the
// selectors (modes 2 to 7), filled when the library loads.
#include "ZRCrossSectionEnumerator.h"
#include "ZRDisplayInterface.h"
#include "ZRFakeShadowEnumerator.h"
#include "ZRHleEnumerator.h"
#include "ZRHleShadeEnumerator.h"
#include "ZRPlainShadeEnumerator.h"
#include "ZRSelectionEnumerator.h"
#include "ZRShadeEnumerator.h"
#include "ZRStippleEnumerator.h"
#include "ZRWireFrameEnumerator.h"

namespace
{

template <class T> ZREnumerator* BasicRenderModeMake(ZRDisplayInterface* di)
{
    return new T(di);
}

template <class T> ZREnumerator* BasicSelectorMake(ZRDisplayInterface* di, int)
{
    return new T(di);
}

ZREnumerator* BasicObjectSelectorMake(ZRDisplayInterface* di, int kind)
{
    return new ZRObjectSelectionEnumerator(di, kind);
}

const bool g_basicRenderModeRows = []
{
    ZRDisplayInterface::SetRendererClass(0, BasicRenderModeMake<ZRWireFrameEnumerator>);
    ZRDisplayInterface::SetRendererClass(1, BasicRenderModeMake<ZRWireFrameEnumerator>);
    ZRDisplayInterface::SetRendererClass(2, BasicRenderModeMake<ZRHleEnumerator>);
    ZRDisplayInterface::SetRendererClass(3, BasicRenderModeMake<ZRShadeEnumerator>);
    ZRDisplayInterface::SetRendererClass(4, BasicRenderModeMake<ZRHleShadeEnumerator>);
    ZRDisplayInterface::SetRendererClass(5, BasicRenderModeMake<ZRStippleEnumerator>);
    ZRDisplayInterface::SetRendererClass(10, BasicRenderModeMake<ZRCrossSectionEnumerator>);
    ZRDisplayInterface::SetRendererClass(11, BasicRenderModeMake<ZRFakeShadowEnumerator>);
    ZRDisplayInterface::SetRendererClass(14, BasicRenderModeMake<ZRPlainShadeEnumerator>);
    for (int mode = 2; mode <= 4; ++mode)
        ZRDisplayInterface::SetSelectorClass(mode, BasicObjectSelectorMake);
    ZRDisplayInterface::SetSelectorClass(5, BasicSelectorMake<ZRFaceSelectionEnumerator>);
    ZRDisplayInterface::SetSelectorClass(6, BasicSelectorMake<ZREdgeSelectionEnumerator>);
    ZRDisplayInterface::SetSelectorClass(7, BasicSelectorMake<ZRPointSelectionEnumerator>);
    return true;
}();

} // namespace
