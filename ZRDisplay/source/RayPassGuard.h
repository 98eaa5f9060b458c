// Whether a ray pass is running, and the scope that marks one.
#pragma once

#include "ZRDisplayExport.h"

namespace zrdisplay
{

// True while a ray pass's workers read the sample store. The rendering thread dispatches
// messages meanwhile; what it runs then must not render a view nor write the store, the
// tables or the pass's inputs: those refuse while this holds.
ZRDISPLAY_API bool IsRayPassRunning();

// Marks a ray pass as running for its lifetime. Made and ended on the rendering thread.
class ZRDISPLAY_API RayPassScope
{
public:
    RayPassScope();
    ~RayPassScope();
    RayPassScope(const RayPassScope&) = delete;
    RayPassScope& operator=(const RayPassScope&) = delete;
};

} // namespace zrdisplay
