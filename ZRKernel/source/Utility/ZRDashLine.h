// ZRDashLine, which draws dashed polylines by stepping each line pixel by pixel through a
// dash pattern, and the small drawing surface it draws on.
#pragma once

#include "ZRKernelExport.h"

class CDC;
struct POINT;

namespace zr
{
// Where dash lines draw: the pen moves of a device context. Window code adapts its device
// context to this; tests record the calls.
class ZRKERNEL_API LineCanvas
{
public:
    virtual ~LineCanvas();
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
};
} // namespace zr

class ZRKERNEL_API ZRDashLine
{
public:
    // Entries of the pattern are lengths in pixels along the major axis; even positions are
    // drawn, odd positions are gaps. An empty pattern draws solid lines.
    ZRDashLine(zr::LineCanvas& dc, const unsigned* pattern, unsigned count);
    // Draws on a device context with its current pen (window code: ZRDashLineDC.cpp).
    ZRDashLine(CDC& dc, const unsigned* pattern, unsigned count);
    ~ZRDashLine();
    ZRDashLine(const ZRDashLine&) = delete;
    ZRDashLine& operator=(const ZRDashLine&) = delete;

    // Takes a copy of the pattern and starts it from its first entry. An entry of 0 counts
    // as 1 pixel.
    void SetPattern(const unsigned* pattern, unsigned count);
    void MoveTo(int x, int y);
    void MoveTo(const POINT& p);
    // Continues the pattern where the previous line left it, so dashes run round corners.
    void LineTo(int x, int y);
    void LineTo(const POINT& p);

    // Writes a standard pattern (up to 8 entries) for the line style and returns its count:
    // style 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 and above dash and three
    // dots; styles 6 and above are 1 to 5 with doubled gaps.
    static unsigned GetPattern(unsigned* out, bool fine, unsigned unit, unsigned style);

protected:
    void Reset();
    void Bresenham(long x, long y);

private:
    zr::LineCanvas* m_dc;
    // The adapter of a device context, owned; null for a canvas given by the caller.
    zr::LineCanvas* m_ownedCanvas = nullptr;
    unsigned m_position = 0;
    unsigned m_count = 0;
    unsigned m_remaining = 0;
    unsigned* m_pattern = nullptr;
    int m_x = 0;
    int m_y = 0;
};
