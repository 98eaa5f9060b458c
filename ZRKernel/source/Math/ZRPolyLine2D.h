// The plan polyline with a closed flag.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPolygon2D.h"

class ZRKERNEL_API ZRPolyLine2D : public ZRPolygon2D
{
public:
    // Closed, capacity 0.
    ZRPolyLine2D() : ZRPolygon2D(), m_closed(true) {}
    ZRPolyLine2D(unsigned short n, bool closed) : ZRPolygon2D(n), m_closed(closed) {}
    ZRPolyLine2D(const ZRPolygon2D& p, bool closed) : ZRPolygon2D(p), m_closed(closed) {}
    ZRPolyLine2D(unsigned short n, const ZRPoint2D* pts, bool closed)
        : ZRPolygon2D(n, pts), m_closed(closed)
    {
    }
    // x and y of the given points.
    ZRPolyLine2D(unsigned short n, const ZRPoint3D* pts, bool closed)
        : ZRPolygon2D(n, pts), m_closed(closed)
    {
    }
    ZRPolyLine2D(const ZRPolyLine2D& p) = default;
    ~ZRPolyLine2D() override;
    ZRPolyLine2D& operator=(const ZRPolyLine2D& p) = default;

    bool IsClose() const { return m_closed; }
    void Close(bool closed) { m_closed = closed; }

private:
    bool m_closed;
};
