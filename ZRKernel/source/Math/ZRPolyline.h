// The open or closed 3D polyline.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPolypointBase.h"

class ZRKERNEL_API ZRPolyline : public ZRPolypointBase<ZRPoint3D>
{
public:
    // Open, count 0, capacity n.
    explicit ZRPolyline(unsigned short n = 0) : ZRPolypointBase<ZRPoint3D>(n), m_closed(false) {}
    ZRPolyline(unsigned short n, const ZRPoint3D* pts)
        : ZRPolypointBase<ZRPoint3D>(n, pts), m_closed(false)
    {
    }
    ZRPolyline(const ZRPolyline& p) = default;
    ~ZRPolyline() override;
    ZRPolyline& operator=(const ZRPolyline& p) = default;

    bool IsClosed() const { return m_closed; }
    void Close(bool closed) { m_closed = closed; }

private:
    bool m_closed;
};
