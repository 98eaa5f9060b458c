// An accumulator that grows a plan rectangle point by point.
#pragma once

#include "ZRKernelExport.h"
#include "ZRRect.h"

// While the flag is set, the next Update replaces the rectangle instead of growing it.
class ZRKERNEL_API ZRExtent2D : public ZRRect
{
public:
    // The empty rectangle, flag set.
    ZRExtent2D() : ZRRect(), m_reset(true) {}
    // Flag set, then each of b's eight corners transformed by m is added (x and y).
    ZRExtent2D(const ZRCube& b, const ZRModmat& m);

    // Sets the flag; the coordinates stay until the next Update.
    void Reset() { m_reset = true; }
    void Update(const ZRPoint2D& p);
    void Update(const ZRRect& r);

private:
    bool m_reset;
};
