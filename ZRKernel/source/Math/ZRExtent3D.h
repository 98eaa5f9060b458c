// An accumulator that grows a box point by point.
#pragma once

#include "ZRCube.h"
#include "ZRKernelExport.h"

// While the flag is set, the next Update replaces the box instead of growing it.
class ZRKERNEL_API ZRExtent3D : public ZRCube
{
public:
    // The empty box, flag set.
    ZRExtent3D() : ZRCube(), m_reset(true) {}
    // b's coordinates, flag set: the box can be read, but the next Update starts afresh.
    explicit ZRExtent3D(const ZRCube& b) : ZRCube(b), m_reset(true) {}

    // Sets the flag; the coordinates stay until the next Update.
    void Reset() { m_reset = true; }
    void Update(const ZRPoint3D& p);
    // Flag set: the point box (x, y, 0); otherwise grows in x and y only.
    void Update(const ZRPoint2D& p);
    void Update(const ZRCube& b);

private:
    bool m_reset;
};
